#pragma once
// An RGBA8 image in memory (row 0 is the top row). Whoever draws it first
// uploads it to GL and stores the handle; a version counter tells the
// uploader that the pixels changed since.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources/asset.h"

namespace eng {

class Texture : public Asset {
 public:
  // nullptr (and a logged error) when the sizes are negative or rgba is not w*h*4 bytes.
  static std::shared_ptr<Texture> create(std::string name, int width, int height,
                                         std::vector<uint8_t> rgba);
  // A texture nothing will draw (headless runs): the size and no pixels;
  // pixel() reads zeros. nullptr (logged) for negative sizes.
  static std::shared_ptr<Texture> createSizeOnly(std::string name, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }  // empty for a size-only texture
  // RGBA of one pixel, x from the left, y from the top; zeros when out of range.
  std::array<uint8_t, 4> pixel(int x, int y) const;

  // Replaces the image (size may change) and bumps version(); false and
  // unchanged when the data does not match the size.
  bool setPixels(int width, int height, std::vector<uint8_t> rgba);
  // Same size, new contents.
  bool setPixels(std::vector<uint8_t> rgba) { return setPixels(width_, height_, std::move(rgba)); }

  // Starts at 1, grows with every setPixels.
  unsigned version() const { return version_; }
  // True when never uploaded or uploaded before the latest setPixels.
  bool needsUpload() const { return glHandle == 0 || uploadedVersion != version_; }

  // Set by whoever uploads it to GL first (GUI or renderer); 0 = not uploaded.
  mutable unsigned glHandle = 0;
  // The version() that the GL texture holds; the uploader sets it.
  mutable unsigned uploadedVersion = 0;

  // Frees the GL texture of a dying Texture. Set by whoever owns the GL context
  // while it is current (the window); null: nothing to free.
  using GpuRelease = void (*)(unsigned glHandle);
  static void setGpuRelease(GpuRelease release);
  ~Texture() override;

 private:
  Texture() = default;
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  unsigned version_ = 1;
};

}  // namespace eng
