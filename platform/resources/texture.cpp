/*
 * Builds and edits in-memory RGBA images, checking the size against the data before anything is
 * stored. Replacing the pixels raises the version, through which needsUpload() reports a stale GL
 * copy. The destructor hands a non-zero handle to one process-wide release function, which must be
 * set by then for the GL memory to be freed.
 */
#include "platform/resources/texture.h"

#include "platform/core/log.h"

namespace eng {

namespace {
// Signs are tested before the casts, which would turn -1 into a huge number. The 64-bit product
// cannot wrap even for the largest int sizes; 40000x40000 gives 6400000000. A 0x0 image with no
// bytes passes.
bool sizeMatches(int width, int height, size_t bytes) {
  return width >= 0 && height >= 0 &&
         static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4u == bytes;
}
}  // namespace

std::shared_ptr<Texture> Texture::create(std::string name, int width, int height,
                                         std::vector<uint8_t> rgba) {
  if (!sizeMatches(width, height, rgba.size())) {
    log::error("Texture::create '" + name + "': " + std::to_string(rgba.size()) +
               " bytes do not fit " + std::to_string(width) + "x" + std::to_string(height) +
               " RGBA");
    return nullptr;
  }
  std::shared_ptr<Texture> texture(new Texture());
  texture->setName(std::move(name));
  texture->width_ = width;
  texture->height_ = height;
  texture->pixels_ = std::move(rgba);
  return texture;
}

std::shared_ptr<Texture> Texture::createSizeOnly(std::string name, int width, int height) {
  if (width < 0 || height < 0) {
    log::error("Texture::createSizeOnly '" + name + "': " + std::to_string(width) + "x" + std::to_string(height));
    return nullptr;
  }
  std::shared_ptr<Texture> texture(new Texture());
  texture->setName(std::move(name));
  texture->width_ = width;
  texture->height_ = height;
  return texture;
}

namespace {
Texture::GpuRelease g_gpuRelease = nullptr;
}  // namespace

void Texture::setGpuRelease(GpuRelease release) { g_gpuRelease = release; }

Texture::~Texture() {
  // Screens reload their textures on every switch; without this each switch would leak GL memory.
  if (glHandle != 0 && g_gpuRelease) g_gpuRelease(glHandle);
}

std::array<uint8_t, 4> Texture::pixel(int x, int y) const {
  // A size-only texture can pass the range tests yet has no pixels, hence the empty() check.
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return {0, 0, 0, 0};
  // Rows are packed without padding: in an image 4 wide, x=1, y=2 starts at (2*4+1)*4 = 36.
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

bool Texture::setPixels(int width, int height, std::vector<uint8_t> rgba) {
  if (!sizeMatches(width, height, rgba.size())) {
    log::error("Texture::setPixels '" + name() + "': " + std::to_string(rgba.size()) +
               " bytes do not fit " + std::to_string(width) + "x" + std::to_string(height) +
               " RGBA");
    return false;
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  ++version_;
  return true;
}

}  // namespace eng
