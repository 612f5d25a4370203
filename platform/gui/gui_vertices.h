#pragma once
// The CPU half of drawing a frame's GUI: turns the draw list into one vertex
// buffer of textured quads (4 vertices each, in the order top-left, top-right,
// bottom-right, bottom-left of the unrotated quad) and the batches that draw
// it, split where the texture, mode or clip changes. Each command's GUI matrix
// is applied (rotation included); text takes its glyphs from per-face,
// per-size atlases and keeps its glyph quads with its cached layout. No GL
// here, so it runs (and is measured) without a window; the GL back-end
// uploads what this built. Nothing is allocated once the buffers have grown.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/gui/gui_glyph_atlas.h"
#include "platform/gui/gui_renderer.h"

namespace eng {

class Texture;
struct DrawCommand;
struct TextGlyphs;

struct GuiVertex {
  float x, y, u, v;  // screen pixels (top-left origin); texture coordinates
  uint32_t rgba;     // colour bytes r, g, b, a in memory order
};

struct GuiBatch {
  const Texture* image = nullptr;     // image quads (null with no page: plain white)
  const GlyphPage* glyphs = nullptr;  // text quads: coverage in the page's one channel
  bool clipped = false;
  float clip[4] = {0, 0, 0, 0};  // screen pixels: x0, y0, x1, y1
  uint32_t firstQuad = 0, quadCount = 0;
};

class GuiVertexBuilder : public GuiRenderer {
 public:
  GuiVertexBuilder();
  ~GuiVertexBuilder() override;
  GuiVertexBuilder(const GuiVertexBuilder&) = delete;
  GuiVertexBuilder& operator=(const GuiVertexBuilder&) = delete;

  // Builds the frame's vertices and batches (what render does).
  void build(const DrawList& frame);
  void render(const DrawList& frame) override { build(frame); }

  std::span<const GuiVertex> vertices() const { return {vertices_.get(), quads_ * 4}; }
  size_t quadCount() const { return quads_; }
  const std::vector<GuiBatch>& batches() const { return batches_; }

  // Every atlas page (for the back-end to release its textures).
  template <class Fn>
  void forEachPage(Fn&& fn) const {
    for (const auto& a : atlases_)
      for (const auto& p : a->pages()) fn(*p);
  }
  // GL textures of pages dropped with their atlas since the last call; the back-end deletes them.
  std::vector<unsigned> takeReleasedTextures();

  // Texts whose glyph quads were made (not found with their layout), so far.
  uint64_t glyphRunsMade() const { return runsMade_; }

 private:
  GuiGlyphAtlas& atlasFor(const std::shared_ptr<const FontFace>& face, int pixelSize);
  void makeGlyphs(const DrawList& frame, const DrawCommand& c, GuiGlyphAtlas& atlas, float scale, TextGlyphs& out);
  void addText(const DrawList& frame, const DrawCommand& c);
  void addImage(const DrawCommand& c);
  GuiBatch& batchFor(const Texture* image, const GlyphPage* glyphs, const DrawCommand& c);
  GuiVertex* reserveQuads(size_t n);
  void releasePages(const GuiGlyphAtlas& atlas);

  std::unique_ptr<GuiVertex[]> vertices_;
  size_t quads_ = 0, capacity_ = 0;  // in quads
  std::vector<GuiBatch> batches_;
  std::vector<std::unique_ptr<GuiGlyphAtlas>> atlases_;
  GuiGlyphAtlas* lastAtlas_ = nullptr;
  std::vector<unsigned> released_;
  std::unique_ptr<TextGlyphs> scratch_;  // glyphs of texts drawn without a cached layout
  uint64_t runsMade_ = 0;
};

}  // namespace eng
