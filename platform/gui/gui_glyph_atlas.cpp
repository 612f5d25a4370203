/*
 * Rasterises glyphs on demand, packs them in rows on square pages and remembers each by codepoint,
 * so a second request costs only a lookup. glyph() asks place() for room, copies the bitmap in at
 * the pen and moves the pen on. startFrame() belongs between frames: it is the one step that
 * empties pages, so texture coordinates handed out during a frame stay valid until the next.
 */
#include "platform/gui/gui_glyph_atlas.h"

#include <algorithm>

#include "platform/gui/font_face.h"

namespace eng {

namespace {
uint64_t gSerials = 0;
}  // namespace

GuiGlyphAtlas::GuiGlyphAtlas(std::shared_ptr<const FontFace> face, int pixelSize)
    : face_(face), pixelSize_(pixelSize), serial_(++gSerials) {}

GuiGlyphAtlas::~GuiGlyphAtlas() = default;

void GuiGlyphAtlas::startFrame() {
  // The limit is tested only here, so one frame may run past kMaxPages; the extra pages are kept
  // and refilled too.
  if (pages_.size() < kMaxPages) return;
  // Every page is kept (and its texture with it), emptied, and filled again from the first.
  for (auto& page : pages_) {
    std::fill(page->pixels.begin(), page->pixels.end(), 0);
    ++page->version;
  }
  glyphs_.clear();
  std::fill(std::begin(asciiKnown_), std::end(asciiKnown_), false);
  penX_ = penY_ = 1;
  rowHeight_ = 0;
  filled_ = 0;
  ++generation_;
}

bool GuiGlyphAtlas::place(int width, int height) {
  const int size = pixelSize_ > 96 ? 2048 : 1024;
  // With the one-pixel border, 1021 is the widest glyph a 1024 page takes; a bigger one is refused
  // before the pen moves.
  if (width + 2 >= size || height + 2 >= size) return false;
  if (!pages_.empty()) {
    if (penX_ + width + 1 > size) {
      penX_ = 1;
      penY_ += rowHeight_ + 1;
      rowHeight_ = 0;
    }
    if (penY_ + height + 1 <= size) return true;
    ++filled_;
  }
  // The first page, or the current one is full: the next page, kept from an earlier start or new.
  if (filled_ >= pages_.size()) {
    auto page = std::make_unique<GlyphPage>();
    page->size = size;
    page->pixels.assign(static_cast<size_t>(size) * size, 0);
    pages_.push_back(std::move(page));
  }
  penX_ = penY_ = 1;
  rowHeight_ = 0;
  return true;
}

const GuiGlyphAtlas::Glyph& GuiGlyphAtlas::glyph(const FontFace& face, char32_t cp) {
  const bool ascii = cp < 128;
  if (ascii && asciiKnown_[cp]) return ascii_[cp];
  if (!ascii) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
  }
  GlyphBitmap bm = face.rasterize(cp, static_cast<float>(pixelSize_));
  Glyph g;
  g.width = bm.width;
  g.height = bm.height;
  g.offsetX = bm.offsetX;
  g.offsetY = bm.offsetY;
  if (bm.width > 0 && bm.height > 0 && place(bm.width, bm.height)) {
    GlyphPage& page = *pages_[filled_];
    for (int y = 0; y < bm.height; ++y)
      std::copy_n(&bm.pixels[static_cast<size_t>(y) * bm.width], bm.width,
                  &page.pixels[static_cast<size_t>(penY_ + y) * page.size + penX_]);
    const float inv = 1.0f / static_cast<float>(page.size);
    g.u0 = static_cast<float>(penX_) * inv;
    g.v0 = static_cast<float>(penY_) * inv;
    g.u1 = static_cast<float>(penX_ + bm.width) * inv;
    g.v1 = static_cast<float>(penY_ + bm.height) * inv;
    g.page = static_cast<uint32_t>(filled_);
    g.present = true;
    ++page.version;
    // The extra pixel keeps neighbours apart on the page.
    penX_ += bm.width + 1;
    rowHeight_ = std::max(rowHeight_, bm.height);
  }
  // Cached even when nothing was placed, so a space or an oversized glyph is not rasterised at
  // each request.
  if (ascii) {
    asciiKnown_[cp] = true;
    return ascii_[cp] = g;
  }
  return glyphs_.emplace(cp, g).first->second;
}

}  // namespace eng
