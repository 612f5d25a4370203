#include "platform/gui/gl_gui_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/gui/draw_list.h"
#include "platform/gui/font_face.h"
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

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

GlGuiRenderer::GlGuiRenderer() = default;

GlGuiRenderer::~GlGuiRenderer() {
  for (auto& [key, atlas] : atlases_)
    if (atlas.texture) glDeleteTextures(1, &atlas.texture);
  if (white_) glDeleteTextures(1, &white_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
}

bool GlGuiRenderer::init() {
  triedInit_ = true;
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
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
  glBindVertexArray(0);

  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return true;
}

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

GlGuiRenderer::Atlas& GlGuiRenderer::atlasFor(const std::shared_ptr<const FontFace>& face, int pixelSize) {
  // A face freed and another made at the same address must not reuse its glyphs.
  auto known = atlasFaces_.find(face.get());
  if (known != atlasFaces_.end() && known->second.lock() != face) {
    for (auto it = atlases_.begin(); it != atlases_.end();) {
      if (it->first.face == face.get()) {
        if (it->second.texture) glDeleteTextures(1, &it->second.texture);
        it = atlases_.erase(it);
      } else {
        ++it;
      }
    }
  }
  atlasFaces_[face.get()] = face;
  Atlas& a = atlases_[AtlasKey{face.get(), pixelSize}];
  if (a.pixels.empty()) {
    a.size = pixelSize > 96 ? 2048 : 1024;
    a.pixels.assign(static_cast<size_t>(a.size) * a.size, 0);
    a.dirty = true;
  }
  return a;
}

const GlGuiRenderer::Glyph& GlGuiRenderer::glyph(Atlas& a, const FontFace& face, int pixelSize, char32_t cp) {
  auto it = a.glyphs.find(cp);
  if (it != a.glyphs.end()) return it->second;
  GlyphBitmap bm = face.rasterize(cp, static_cast<float>(pixelSize));
  Glyph g{};
  g.width = bm.width;
  g.height = bm.height;
  g.offsetX = bm.offsetX;
  g.offsetY = bm.offsetY;
  if (bm.width > 0 && bm.width + 2 < a.size && bm.height + 2 < a.size) {
    if (a.penX + bm.width + 1 > a.size) {
      a.penX = 1;
      a.penY += a.rowHeight + 1;
      a.rowHeight = 0;
    }
    if (a.penY + bm.height + 1 > a.size) {
      // Full: start over; glyphs drawn earlier this frame were already batched with the old pixels.
      flush();
      std::fill(a.pixels.begin(), a.pixels.end(), 0);
      a.glyphs.clear();
      a.penX = a.penY = 1;
      a.rowHeight = 0;
    }
    for (int y = 0; y < bm.height; ++y)
      std::copy_n(&bm.pixels[static_cast<size_t>(y) * bm.width], bm.width,
                  &a.pixels[static_cast<size_t>(a.penY + y) * a.size + a.penX]);
    const float inv = 1.0f / static_cast<float>(a.size);
    g.u0 = static_cast<float>(a.penX) * inv;
    g.v0 = static_cast<float>(a.penY) * inv;
    g.u1 = static_cast<float>(a.penX + bm.width) * inv;
    g.v1 = static_cast<float>(a.penY + bm.height) * inv;
    g.present = true;
    a.penX += bm.width + 1;
    a.rowHeight = std::max(a.rowHeight, bm.height);
    a.dirty = true;
  }
  return a.glyphs.emplace(cp, g).first->second;
}

void GlGuiRenderer::setBatch(unsigned texture, bool alphaOnly, bool clipped, const float* clip) {
  const bool sameClip = clipped == batchClipped_ &&
                        (!clipped || std::equal(clip, clip + 4, batchClip_));
  if (texture == batchTexture_ && alphaOnly == batchAlpha_ && sameClip) return;
  flush();
  batchTexture_ = texture;
  batchAlpha_ = alphaOnly;
  batchClipped_ = clipped;
  if (clipped) std::copy(clip, clip + 4, batchClip_);
}

void GlGuiRenderer::flush() {
  if (vertices_.empty()) return;
  if (batchClipped_) {
    glEnable(GL_SCISSOR_TEST);
    const int x0 = static_cast<int>(std::floor(batchClip_[0]));
    const int y0 = static_cast<int>(std::floor(batchClip_[1]));
    const int x1 = static_cast<int>(std::ceil(batchClip_[2]));
    const int y1 = static_cast<int>(std::ceil(batchClip_[3]));
    glScissor(x0, viewportH_ - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, batchTexture_ ? batchTexture_ : white_);
  glUniform1i(uAlphaOnly_, batchAlpha_ ? 1 : 0);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  vertices_.clear();
}

void GlGuiRenderer::quad(const DrawCommand& c, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                         float v1, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  const Vec2 p00 = c.transform.apply({x0, y0}), p10 = c.transform.apply({x1, y0});
  const Vec2 p11 = c.transform.apply({x1, y1}), p01 = c.transform.apply({x0, y1});
  const Vertex v[6] = {{p00.x, p00.y, u0, v0, r, g, b, a}, {p10.x, p10.y, u1, v0, r, g, b, a},
                       {p11.x, p11.y, u1, v1, r, g, b, a}, {p00.x, p00.y, u0, v0, r, g, b, a},
                       {p11.x, p11.y, u1, v1, r, g, b, a}, {p01.x, p01.y, u0, v1, r, g, b, a}};
  vertices_.insert(vertices_.end(), std::begin(v), std::end(v));
}

void GlGuiRenderer::drawText(const DrawList& frame, const DrawCommand& c) {
  if (!c.font || c.fontSize <= 0) return;
  const FontFace& face = *c.font;
  const float k = std::max(c.transform.scale(), 1e-3f);
  const int pixelSize = std::clamp(static_cast<int>(std::lround(static_cast<float>(c.fontSize) * k)), 1, 256);
  Atlas& atlas = atlasFor(c.font, pixelSize);
  const float size = static_cast<float>(c.fontSize);
  const float ascent = face.ascent(size);
  const uint8_t r = toByte(c.color.r), g = toByte(c.color.g), b = toByte(c.color.b), a = toByte(c.color.a);
  const float clip[4] = {c.clip.x, c.clip.y, c.clip.xMax(), c.clip.yMax()};
  auto upload = [&] {
    flush();  // what is batched was laid out against the old pixels
    if (!atlas.texture) glGenTextures(1, &atlas.texture);
    glBindTexture(GL_TEXTURE_2D, atlas.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.size, atlas.size, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    atlas.dirty = false;
  };
  // Bake every missing glyph first, so the atlas uploads once per text at most.
  for (const TextLine& line : frame.linesOf(c)) {
    for (size_t i = line.begin; i < line.end;) glyph(atlas, face, pixelSize, decodeUtf8(c.text.data(), line.end, i));
  }
  if (atlas.dirty) upload();
  for (const TextLine& line : frame.linesOf(c)) {
    float pen = line.x;
    const float baseline = line.y + ascent;
    size_t i = line.begin;
    while (i < line.end) {
      const char32_t cp = decodeUtf8(c.text.data(), line.end, i);
      if (cp == '\r') continue;
      const Glyph& gl = glyph(atlas, face, pixelSize, cp);
      if (gl.present) {
        if (atlas.dirty) upload();  // only after the atlas filled up and started over
        setBatch(atlas.texture, true, c.clipped, clip);
        const float x0 = pen + static_cast<float>(gl.offsetX) / k;
        const float y0 = baseline + static_cast<float>(gl.offsetY) / k;
        quad(c, x0, y0, x0 + static_cast<float>(gl.width) / k, y0 + static_cast<float>(gl.height) / k, gl.u0, gl.v0,
             gl.u1, gl.v1, r, g, b, a);
      }
      pen += face.advance(cp, size);
    }
  }
}

void GlGuiRenderer::render(const DrawList& frame) {
  if (!triedInit_ && !init()) log::error("GUI: the GL back-end is off (shader failed)");
  if (!program_ || frame.empty()) return;
  GLint vp[4] = {0, 0, 1, 1};
  glGetIntegerv(GL_VIEWPORT, vp);
  viewportW_ = std::max(1, vp[2]);
  viewportH_ = std::max(1, vp[3]);

  glUseProgram(program_);
  glUniform2f(uScreen_, static_cast<float>(viewportW_), static_cast<float>(viewportH_));
  glUniform1i(uTex_, 0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  batchTexture_ = 0;
  batchAlpha_ = false;
  batchClipped_ = false;

  for (const DrawCommand& c : frame.commands) {
    // Scrolled out of its view (or clipped away): nothing to draw.
    if (c.clipped && !c.rect.overlaps(c.clip) && !(c.kind == DrawKind::Text && c.textBounds.overlaps(c.clip))) continue;
    if (c.kind == DrawKind::Text) {
      drawText(frame, c);
      continue;
    }
    if (!c.image) continue;
    const unsigned tex = textureFor(*c.image);
    const float clip[4] = {c.clip.x, c.clip.y, c.clip.xMax(), c.clip.yMax()};
    setBatch(tex, false, c.clipped, clip);
    quad(c, c.local.x, c.local.y, c.local.xMax(), c.local.yMax(), c.uv.x, c.uv.y, c.uv.xMax(), c.uv.yMax(),
         toByte(c.color.r), toByte(c.color.g), toByte(c.color.b), toByte(c.color.a));
  }
  flush();
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace eng
