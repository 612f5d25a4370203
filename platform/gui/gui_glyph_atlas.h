#pragma once
// The GUI's glyphs of one face at one pixel size, rasterised when first asked
// for and packed in rows onto 8-bit pages. A page that fills up stays as it is
// (what was drawn from it this frame stays right) and a new one is started;
// an atlas that has grown to kMaxPages starts over at the next frame, bumping
// its generation so glyph quads made against it are made again. No GL here:
// the back-end uploads a page whose version moved on.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class FontFace;

struct GlyphPage {
  int size = 1024;  // square, in pixels
  std::vector<uint8_t> pixels;
  unsigned version = 1;  // bumped with every change of the pixels
  // The GL back-end's texture and the version it holds.
  mutable unsigned glHandle = 0;
  mutable unsigned uploadedVersion = 0;
  bool needsUpload() const { return glHandle == 0 || uploadedVersion != version; }
};

class GuiGlyphAtlas {
 public:
  static constexpr size_t kMaxPages = 4;

  // Where a glyph sits at the atlas's pixel size: its box relative to the pen
  // on the baseline (pixels, y down) and its place on a page.
  struct Glyph {
    int width = 0, height = 0, offsetX = 0, offsetY = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    uint32_t page = 0;
    bool present = false;  // false for spaces and glyphs too big for a page
  };

  GuiGlyphAtlas(std::shared_ptr<const FontFace> face, int pixelSize);
  ~GuiGlyphAtlas();
  GuiGlyphAtlas(const GuiGlyphAtlas&) = delete;
  GuiGlyphAtlas& operator=(const GuiGlyphAtlas&) = delete;

  // Never the same for two atlases of a run.
  uint64_t serial() const { return serial_; }
  uint32_t generation() const { return generation_; }
  int pixelSize() const { return pixelSize_; }
  // The face the glyphs are of: the same object while it lives (compared
  // without touching its reference count).
  bool isFor(const std::shared_ptr<const FontFace>& face) const {
    return !face_.owner_before(face) && !face.owner_before(face_);
  }
  bool faceGone() const { return face_.expired(); }

  const Glyph& glyph(const FontFace& face, char32_t codepoint);
  const std::vector<std::unique_ptr<GlyphPage>>& pages() const { return pages_; }
  // At the start of a frame: starts over if the atlas has grown to kMaxPages.
  void startFrame();

 private:
  bool place(int width, int height);  // moves the pen to room for a glyph, on a new page if need be

  std::weak_ptr<const FontFace> face_;
  int pixelSize_;
  uint64_t serial_;
  uint32_t generation_ = 1;
  std::vector<std::unique_ptr<GlyphPage>> pages_;
  size_t filled_ = 0;  // the page being filled
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
  Glyph ascii_[128];  // the common case without a lookup
  bool asciiKnown_[128] = {};
};

}  // namespace eng
