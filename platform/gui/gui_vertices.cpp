/*
 * Turns the commands of a DrawList, in order, into quads and batches. build resets the counts,
 * settles the atlases, then hands each command that is not clipped away to addText or addImage.
 * Both get a batch from batchFor and room from reserveQuads, write the corners, then raise the
 * batch's quadCount and quads_ together; they must stay in step, because a new batch starts at
 * quads_. For text, atlasFor finds the glyph atlas and makeGlyphs runs only when the stored glyph
 * quads do not fit the current draw.
 */
#include "platform/gui/gui_vertices.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gui/draw_list.h"
#include "platform/gui/font_face.h"
#include "platform/gui/text_glyphs.h"

namespace eng {

namespace {

uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

uint32_t rgba(const Color& c) {
  const uint8_t b[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
  // Copying the bytes, rather than shifting them together, keeps r, g, b, a in memory order on
  // either endianness.
  uint32_t out;
  std::memcpy(&out, b, sizeof out);
  return out;
}

// Interiors intersect; both rects have no negative size (as commands keep them).
bool overlaps(const Rect& a, const Rect& b) {
  // Strict comparisons: rects that only share an edge do not overlap.
  return b.x + b.width > a.x && b.x < a.x + a.width && b.y + b.height > a.y && b.y < a.y + a.height;
}

// One quad's four corners in GUI space through the transform.
void writeQuad(GuiVertex* v, const GuiTransform& t, float x0, float y0, float x1, float y1, float u0, float v0,
               float u1, float v1, uint32_t c) {
  const Vec2 p00 = t.apply({x0, y0}), p10 = t.apply({x1, y0});
  const Vec2 p11 = t.apply({x1, y1}), p01 = t.apply({x0, y1});
  v[0] = {p00.x, p00.y, u0, v0, c};
  v[1] = {p10.x, p10.y, u1, v0, c};
  v[2] = {p11.x, p11.y, u1, v1, c};
  v[3] = {p01.x, p01.y, u0, v1, c};
}

// Glyph quads of one line under an unrotated transform: x' = sx * x + ox, y' = sy * y + oy.
void writeGlyphs(GuiVertex* v, const GlyphQuad* q, size_t n, float sx, float ox, float sy, float oy, uint32_t c) {
  // Only scale and offset are applied here, so a rotated transform has to go through writeQuad
  // instead.
  for (size_t i = 0; i < n; ++i, v += 4) {
    const float x0 = sx * q[i].x0 + ox, x1 = sx * q[i].x1 + ox;
    const float y0 = sy * q[i].y0 + oy, y1 = sy * q[i].y1 + oy;
    v[0] = {x0, y0, q[i].u0, q[i].v0, c};
    v[1] = {x1, y0, q[i].u1, q[i].v0, c};
    v[2] = {x1, y1, q[i].u1, q[i].v1, c};
    v[3] = {x0, y1, q[i].u0, q[i].v1, c};
  }
}

}  // namespace

GuiVertexBuilder::GuiVertexBuilder() : scratch_(std::make_unique<TextGlyphs>()) {}
// Defined here, where TextGlyphs is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
GuiVertexBuilder::~GuiVertexBuilder() = default;

std::vector<unsigned> GuiVertexBuilder::takeReleasedTextures() {
  std::vector<unsigned> out;
  // The swap leaves released_ empty, so each handle is handed out once.
  out.swap(released_);
  return out;
}

// Only collects the handles, since no GL call is made here. Must run before the atlas is
// destroyed; pages with handle 0 have no texture to give back.
void GuiVertexBuilder::releasePages(const GuiGlyphAtlas& atlas) {
  for (const auto& p : atlas.pages())
    if (p->glHandle) released_.push_back(p->glHandle);
}

// Returns room for n quads after those already counted, without counting them. Growing moves the
// buffer, so pointers from an earlier call become invalid, and only the first quads_ quads are
// copied: count what was written before reserving again. With 1000 quads in a capacity of 1024,
// asking for 100 grows it to 2048.
GuiVertex* GuiVertexBuilder::reserveQuads(size_t n) {
  if (quads_ + n > capacity_) {
    const size_t grown = std::max({capacity_ * 2, quads_ + n, size_t(1024)});
    auto bigger = std::make_unique<GuiVertex[]>(grown * 4);
    if (quads_) std::memcpy(bigger.get(), vertices_.get(), quads_ * 4 * sizeof(GuiVertex));
    vertices_ = std::move(bigger);
    capacity_ = grown;
  }
  return vertices_.get() + quads_ * 4;
}

// Only the last batch is considered for joining, which keeps the quads in drawing order. Call it
// before quads_ counts the new quad, because a new batch takes quads_ as its first. The reference
// holds until the next batch is added.
GuiBatch& GuiVertexBuilder::batchFor(const Texture* image, const GlyphPage* glyphs, const DrawCommand& c) {
  const float clip[4] = {c.clip.x, c.clip.y, c.clip.xMax(), c.clip.yMax()};
  if (!batches_.empty()) {
    GuiBatch& last = batches_.back();
    if (last.image == image && last.glyphs == glyphs && last.clipped == c.clipped &&
        (!c.clipped || std::equal(clip, clip + 4, last.clip)))
      return last;
  }
  GuiBatch& b = batches_.emplace_back();
  b.image = image;
  b.glyphs = glyphs;
  b.clipped = c.clipped;
  if (c.clipped) std::copy(clip, clip + 4, b.clip);
  b.firstQuad = static_cast<uint32_t>(quads_);
  return b;
}

// Tries the atlas used last before searching, as neighbouring texts often share one. lastAtlas_
// points at the atlas itself, not at its slot in the vector, so it survives the vector growing.
GuiGlyphAtlas& GuiVertexBuilder::atlasFor(const std::shared_ptr<const FontFace>& face, int pixelSize) {
  if (lastAtlas_ && lastAtlas_->pixelSize() == pixelSize && lastAtlas_->isFor(face)) return *lastAtlas_;
  for (auto& a : atlases_)
    if (a->pixelSize() == pixelSize && a->isFor(face)) return *(lastAtlas_ = a.get());
  return *(lastAtlas_ = atlases_.emplace_back(std::make_unique<GuiGlyphAtlas>(face, pixelSize)).get());
}

void GuiVertexBuilder::makeGlyphs(const DrawList& frame, const DrawCommand& c, GuiGlyphAtlas& atlas, float scale,
                                  TextGlyphs& out) {
  ++runsMade_;
  const FontFace& face = *c.font;
  const float size = static_cast<float>(c.fontSize);
  const float ascent = face.ascent(size);
  // Atlas glyphs are measured in screen pixels, the quads in GUI units. At font size 16 and scale
  // 2 the atlas is made at 32 pixels; a glyph 20 pixels wide is stored as 10 units, and the
  // transform brings it back to 20.
  const float inv = 1.0f / scale;
  out.quads.clear();
  out.lineEnd.clear();
  for (const TextLine& line : frame.linesOf(c)) {
    float pen = 0;
    size_t i = line.begin;
    while (i < line.end) {
      const char32_t cp = decodeUtf8(c.text.data(), line.end, i);
      // Takes no width, matching how the line breaker measures it.
      if (cp == '\r') continue;
      const GuiGlyphAtlas::Glyph& g = atlas.glyph(face, cp);
      if (g.present) {
        const float x0 = pen + static_cast<float>(g.offsetX) * inv;
        const float y0 = ascent + static_cast<float>(g.offsetY) * inv;
        out.quads.push_back({x0, y0, x0 + static_cast<float>(g.width) * inv, y0 + static_cast<float>(g.height) * inv,
                             g.u0, g.v0, g.u1, g.v1, g.page});
      }
      // The pen moves even when the glyph has no quad, so blanks keep their space.
      pen += face.advance(cp, size);
    }
    out.lineEnd.push_back(static_cast<uint32_t>(out.quads.size()));
  }
  out.onePage = std::all_of(out.quads.begin(), out.quads.end(),
                            [&](const GlyphQuad& q) { return q.page == out.quads.front().page; });
  // These stamps are what addText compares to decide whether the quads can be used again.
  out.atlas = atlas.serial();
  out.generation = atlas.generation();
  out.scale = scale;
}

void GuiVertexBuilder::addText(const DrawList& frame, const DrawCommand& c) {
  if (!c.font || c.fontSize <= 0 || c.lineCount == 0) return;
  // The lower bound keeps makeGlyphs from dividing by zero when the matrix collapses to nothing.
  const float k = std::max(c.transform.scale(), 1e-3f);
  const int pixelSize = std::clamp(static_cast<int>(std::lround(static_cast<float>(c.fontSize) * k)), 1, 256);
  GuiGlyphAtlas& atlas = atlasFor(c.font, pixelSize);
  TextGlyphs& g = c.glyphs ? *c.glyphs : *scratch_;
  // Colour and line positions are not part of the test, as they are applied below; a text that
  // only moves or changes colour keeps its quads. The scratch quads belong to whichever text used
  // them last, so they are always remade.
  if (!c.glyphs || g.atlas != atlas.serial() || g.generation != atlas.generation() || g.scale != k ||
      g.lineEnd.size() != c.lineCount)
    makeGlyphs(frame, c, atlas, k, g);
  if (g.quads.empty()) return;

  const uint32_t color = rgba(c.color);
  const auto& pages = atlas.pages();
  // Reserved for the whole text at once, so v stays valid through both paths below.
  GuiVertex* v = reserveQuads(g.quads.size());
  const GuiTransform& t = c.transform;
  const auto lines = frame.linesOf(c);
  if (g.onePage && t.isAxisAligned()) {
    // The common case: one batch, each line's quads moved and scaled.
    GuiBatch& batch = batchFor(nullptr, pages[g.quads.front().page].get(), c);
    uint32_t from = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
      const TextLine& line = lines[l];
      const uint32_t end = g.lineEnd[l];
      // The line's position is folded into the offset. With t.a = 2, line.x = 10 and t.tx = 5 the
      // offset is 25, so a quad at x0 = 3 lands on 31, the same as 2 * (10 + 3) + 5.
      writeGlyphs(v + size_t(from) * 4, g.quads.data() + from, end - from, t.a, t.a * line.x + t.tx, t.d,
                  t.d * line.y + t.ty, color);
      from = end;
    }
    batch.quadCount += static_cast<uint32_t>(g.quads.size());
    quads_ += g.quads.size();
    return;
  }
  size_t q = 0;
  for (size_t l = 0; l < lines.size(); ++l) {
    const TextLine& line = lines[l];
    for (const size_t end = g.lineEnd[l]; q < end; ++q, v += 4) {
      const GlyphQuad& gq = g.quads[q];
      // Looked up for each quad because the page can change within a line; quads_ rises with each
      // one, so a new batch starts at the right quad.
      GuiBatch& batch = batchFor(nullptr, pages[gq.page].get(), c);
      writeQuad(v, t, line.x + gq.x0, line.y + gq.y0, line.x + gq.x1, line.y + gq.y1, gq.u0, gq.v0, gq.u1, gq.v1,
                color);
      ++batch.quadCount;
      ++quads_;
    }
  }
}

void GuiVertexBuilder::addImage(const DrawCommand& c) {
  if (!c.image) return;
  GuiBatch& b = batchFor(c.image.get(), nullptr, c);
  writeQuad(reserveQuads(1), c.transform, c.local.x, c.local.y, c.local.xMax(), c.local.yMax(), c.uv.x, c.uv.y,
            c.uv.xMax(), c.uv.yMax(), rgba(c.color));
  ++b.quadCount;
  ++quads_;
}

void GuiVertexBuilder::build(const DrawList& frame) {
  // Only the count is reset; the buffer keeps its capacity for the next frame.
  quads_ = 0;
  batches_.clear();
  // Atlases of faces that are gone go with them; the rest start over when grown too big.
  for (auto it = atlases_.begin(); it != atlases_.end();) {
    // Done before any text is added, so the generation addText compares is the one this frame
    // draws with. The handles are saved before the erase, and lastAtlas_ is cleared so it cannot
    // point at a destroyed atlas.
    if ((*it)->faceGone()) {
      releasePages(**it);
      if (lastAtlas_ == it->get()) lastAtlas_ = nullptr;
      it = atlases_.erase(it);
    } else {
      (*it)->startFrame();
      ++it;
    }
  }
  for (const DrawCommand& c : frame.commands) {
    // Scrolled out of its view (or clipped away): nothing to draw.
    if (c.clipped && !overlaps(c.rect, c.clip) && !(c.kind == DrawKind::Text && overlaps(c.textBounds, c.clip)))
      continue;
    if (c.kind == DrawKind::Text)
      addText(frame, c);
    else
      addImage(c);
  }
}

}  // namespace eng
