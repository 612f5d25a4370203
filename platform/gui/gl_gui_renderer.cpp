/*
 * Draws a DrawList with OpenGL as textured, tinted quads. builder_ turns the list into vertices
 * and batches, each batch a run of quads sharing one texture and one clip; render() uploads what
 * changed and issues one draw call per batch, in order. GL objects are made on the first render()
 * and kept between frames, and texture handles are stored on the textures and glyph pages
 * themselves. The GL context must be current for render() and still be current when the renderer
 * is destroyed.
 */
#include "platform/gui/gl_gui_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/gui/draw_list.h"
#include "platform/resources/texture.h"

namespace eng {

namespace {

// The body is shared; the header picks desktop GL 3.3 core or ES 3.0.
const char* kVertexBody = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Glyph pages hold coverage in the red channel alone. With uAlphaOnly set it becomes the alpha of
// a white texel, so the vertex colour gives the text its colour: coverage 0.5 under opaque red
// yields (1, 0, 0, 0.5).
const char* kFragmentBody = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uAlphaOnly;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTex, vUV);
  if (uAlphaOnly == 1) t = vec4(1.0, 1.0, 1.0, t.r);
  fragColor = t * vColor;
}
)";

// Returns 0 on failure, with the log written and the shader already deleted, so the caller has
// only the successful ones to free.
GLuint compile(GLenum type, const std::string& source) {
  GLuint s = glCreateShader(type);
  const char* src = source.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetShaderInfoLog(s, sizeof(info), nullptr, info);
    log::error(std::string("GUI shader: ") + info);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlGuiRenderer::GlGuiRenderer() = default;

GlGuiRenderer::~GlGuiRenderer() {
  // The pages belong to builder_, which is destroyed after this body, so their textures are freed
  // while they can still be reached.
  builder_.forEachPage([](const GlyphPage& p) {
    if (p.glHandle) glDeleteTextures(1, &p.glHandle);
    p.glHandle = 0;
  });
  for (unsigned t : builder_.takeReleasedTextures()) glDeleteTextures(1, &t);
  if (white_) glDeleteTextures(1, &white_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
}

// program_ is set only after a successful link, and render() takes 0 to mean that drawing is off.
// triedInit_ is set first, so a failure is logged once and not retried every frame.
bool GlGuiRenderer::init() {
  triedInit_ = true;
  // The version line must come first in the source, hence the prefix. ES has no default float
  // precision in fragment shaders, so it is declared there.
  const std::string header =
      epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\nprecision mediump float;\n";
  GLuint vs = compile(GL_VERTEX_SHADER, header + kVertexBody);
  GLuint fs = compile(GL_FRAGMENT_SHADER, header + kFragmentBody);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // GL only marks attached shaders for deletion; they go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint linked = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &linked);
  if (!linked) {
    char info[1024] = {};
    glGetProgramInfoLog(p, sizeof(info), nullptr, info);
    log::error(std::string("GUI shader link: ") + info);
    glDeleteProgram(p);
    return false;
  }
  program_ = p;
  uScreen_ = glGetUniformLocation(p, "uScreen");
  uTex_ = glGetUniformLocation(p, "uTex");
  uAlphaOnly_ = glGetUniformLocation(p, "uAlphaOnly");

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  // The vertex array records the attribute layout together with the buffer bound at each
  // glVertexAttribPointer call, so vbo_ has to be bound before those calls.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);  // kept with the vertex array
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GuiVertex), reinterpret_cast<void*>(offsetof(GuiVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GuiVertex), reinterpret_cast<void*>(offsetof(GuiVertex, u)));
  glEnableVertexAttribArray(2);
  // Normalised: the bytes 0 to 255 reach the shader as 0.0 to 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GuiVertex), reinterpret_cast<void*>(offsetof(GuiVertex, rgba)));
  glBindVertexArray(0);

  // Batches without an image sample this one white texel, so the same shader outputs their plain
  // vertex colour.
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return true;
}

// Uploads only when the texture asks for it, reusing its handle, and then records the version so
// that the next call is a plain lookup. A texture without pixels draws as white.
unsigned GlGuiRenderer::textureFor(const Texture& t) {
  if (t.width() <= 0 || t.height() <= 0) return white_;
  if (!t.needsUpload()) return t.glHandle;
  if (t.glHandle == 0) glGenTextures(1, &t.glHandle);
  glBindTexture(GL_TEXTURE_2D, t.glHandle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  t.uploadedVersion = t.version();
  return t.glHandle;
}

unsigned GlGuiRenderer::textureFor(const GlyphPage& page) {
  if (!page.needsUpload()) return page.glHandle;
  if (page.glHandle == 0) glGenTextures(1, &page.glHandle);
  glBindTexture(GL_TEXTURE_2D, page.glHandle);
  // Rows are one byte per pixel and tightly packed. With an alignment of 4, a page 510 wide would
  // be read as if its rows were 512 bytes long.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.size, page.size, 0, GL_RED, GL_UNSIGNED_BYTE, page.pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  page.uploadedVersion = page.version;
  return page.glHandle;
}

void GlGuiRenderer::render(const DrawList& frame) {
  if (!triedInit_ && !init()) log::error("GUI: the GL back-end is off (shader failed)");
  if (!program_) return;
  for (unsigned t : builder_.takeReleasedTextures()) glDeleteTextures(1, &t);
  builder_.build(frame);
  const size_t quads = builder_.quadCount();
  if (quads == 0) return;
  // The viewport's size maps pixels to clip space and flips the scissor box. It is kept at 1 or
  // more because the shader divides by it.
  GLint vp[4] = {0, 0, 1, 1};
  glGetIntegerv(GL_VIEWPORT, vp);
  const int viewportW = std::max(1, vp[2]), viewportH = std::max(1, vp[3]);

  // Pages and images first, so nothing is bound or uploaded between the draws.
  for (const GuiBatch& b : builder_.batches()) {
    // Needed for glyph pages in particular: the draw loop uses their glHandle directly and would
    // bind 0 for a page not yet uploaded.
    if (b.glyphs) textureFor(*b.glyphs);
    else if (b.image) textureFor(*b.image);
  }
  glUseProgram(program_);
  glUniform2f(uScreen_, static_cast<float>(viewportW), static_cast<float>(viewportH));
  glUniform1i(uTex_, 0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto vertices = builder_.vertices();
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
  // The indices are the same every frame, so they are rebuilt only when too few. At least doubling
  // keeps that rare: 100 indexed and 120 needed gives 200, while 250 needed gives 250.
  if (quads > indexedQuads_) {
    // Two triangles a quad (corners 0 1 2 and 0 2 3); grows only with the busiest frame.
    indexedQuads_ = std::max(quads, indexedQuads_ * 2);
    std::vector<uint32_t> indices(indexedQuads_ * 6);
    for (uint32_t q = 0; q < indexedQuads_; ++q) {
      // Quad 2 starts at vertex 8 and gets 8 9 10 and 8 10 11.
      const uint32_t v = q * 4;
      const uint32_t corners[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
      std::copy_n(corners, 6, &indices[size_t(q) * 6]);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
  }
  // Earlier drawing may have left these on. Without the depth test the batch order alone decides
  // what is on top, and without culling mirrored quads still show.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  // -1 stands for not known yet, so the first batch sets both states and later ones only on a
  // change.
  int alphaOnly = -1, scissor = -1;
  for (const GuiBatch& b : builder_.batches()) {
    if (b.quadCount == 0) continue;
    if (b.clipped) {
      if (scissor != 1) glEnable(GL_SCISSOR_TEST);
      scissor = 1;
      // Rounded outwards so that partly covered pixels stay in: 10.4 to 20.2 becomes 10 to 21. GL
      // counts scissor rows from the bottom, so in a viewport 600 high y 10 to 110 starts at 490.
      // The sizes are held at 0 because GL rejects negative ones.
      const int x0 = static_cast<int>(std::floor(b.clip[0])), y0 = static_cast<int>(std::floor(b.clip[1]));
      const int x1 = static_cast<int>(std::ceil(b.clip[2])), y1 = static_cast<int>(std::ceil(b.clip[3]));
      glScissor(x0, viewportH - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else if (scissor != 0) {
      glDisable(GL_SCISSOR_TEST);
      scissor = 0;
    }
    const int alpha = b.glyphs ? 1 : 0;
    if (alpha != alphaOnly) glUniform1i(uAlphaOnly_, alphaOnly = alpha);
    glBindTexture(GL_TEXTURE_2D, b.glyphs ? b.glyphs->glHandle : b.image ? textureFor(*b.image) : white_);
    // The last argument is a byte offset into ibo_: firstQuad = 3 gives 3 * 6 * 4 = 72.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.quadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(b.firstQuad) * 6 * sizeof(uint32_t)));
  }
  // A scissor box left on would also limit the next glClear. Unbinding the vertex array keeps
  // later buffer bindings from changing it.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace eng
