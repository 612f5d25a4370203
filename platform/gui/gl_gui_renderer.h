#pragma once
// Draws a frame's GUI draw list with OpenGL: the vertex builder's quads
// (gui_vertices.h) in one vertex buffer per frame, one draw per batch, clipped
// with the scissor (axis-aligned bounds, so rotated groups clip
// approximately), text from the builder's glyph atlas pages.
// Needs a current GL 3.3 core (or ES 3.0) context from construction to
// destruction; the window creates it, headless runs never do.
#include "platform/gui/gui_renderer.h"
#include "platform/gui/gui_vertices.h"

namespace eng {

class Texture;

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
  bool init();
  unsigned textureFor(const Texture& texture);
  unsigned textureFor(const GlyphPage& page);

  GuiVertexBuilder builder_;
  bool triedInit_ = false;
  unsigned program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
  size_t indexedQuads_ = 0;  // quads the index buffer covers
  int uScreen_ = -1, uTex_ = -1, uAlphaOnly_ = -1;
};

}  // namespace eng
