#pragma once
// Draws a frame's GUI draw list with OpenGL: textured quads batched into one
// vertex buffer, transformed by each command's GUI matrix (rotation included),
// clipped with the scissor (axis-aligned bounds, so rotated groups clip
// approximately), text from per-font, per-size glyph atlases baked on demand.
// Needs a current GL 3.3 core (or ES 3.0) context from construction to
// destruction; the window creates it, headless runs never do.
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gui/gui_renderer.h"

namespace eng {

class FontFace;
class Texture;
struct DrawCommand;

class GlGuiRenderer : public GuiRenderer {
 public:
  GlGuiRenderer();
  ~GlGuiRenderer() override;
  GlGuiRenderer(const GlGuiRenderer&) = delete;
  GlGuiRenderer& operator=(const GlGuiRenderer&) = delete;

  // Draws into the current viewport (its size is the screen in GUI pixels).
  void render(const DrawList& frame) override;

  // False when the shader could not be built (logged once; render draws nothing).
  bool ok() const { return program_ != 0; }

 private:
  struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
  };
  struct Glyph {
    float u0, v0, u1, v1;
    int width, height, offsetX, offsetY;
    bool present = false;
  };
  // Glyphs of one face at one pixel size, packed in rows into one texture.
  struct Atlas {
    unsigned texture = 0;
    int size = 1024;
    int penX = 1, penY = 1, rowHeight = 0;
    std::vector<uint8_t> pixels;
    bool dirty = false;
    std::unordered_map<char32_t, Glyph> glyphs;
  };
  struct AtlasKey {
    const FontFace* face;
    int pixelSize;
    bool operator<(const AtlasKey& o) const {
      return face != o.face ? face < o.face : pixelSize < o.pixelSize;
    }
  };

  bool init();
  unsigned textureFor(const Texture& texture);
  Atlas& atlasFor(const std::shared_ptr<const FontFace>& face, int pixelSize);
  const Glyph& glyph(Atlas& atlas, const FontFace& face, int pixelSize, char32_t cp);
  void quad(const DrawCommand& c, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
            uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  void drawText(const DrawList& frame, const DrawCommand& c);
  // Draws what is batched when the texture, mode or clip changes.
  void setBatch(unsigned texture, bool alphaOnly, bool clipped, const float* clip);
  void flush();

  bool triedInit_ = false;
  unsigned program_ = 0, vao_ = 0, vbo_ = 0, white_ = 0;
  int uScreen_ = -1, uTex_ = -1, uAlphaOnly_ = -1;
  int viewportW_ = 1, viewportH_ = 1;
  std::vector<Vertex> vertices_;
  unsigned batchTexture_ = 0;
  bool batchAlpha_ = false, batchClipped_ = false;
  float batchClip_[4] = {0, 0, 0, 0};
  std::map<AtlasKey, Atlas> atlases_;
  std::map<const FontFace*, std::weak_ptr<const FontFace>> atlasFaces_;
};

}  // namespace eng
