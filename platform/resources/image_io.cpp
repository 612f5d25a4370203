/*
 * Converts between image file bytes and 8-bit RGBA pixels through the stb libraries. decodeImage
 * has decodeImageSize vet the header first, so no pixel memory is requested for dimensions out of
 * range. encodePng and writePng both demand a buffer that matches its dimensions exactly, then
 * collect the encoder's output in a vector through appendBytes.
 */
#include "platform/resources/image_io.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "platform/core/files.h"
#include "platform/core/log.h"

namespace eng {

namespace {
// Far above any texture the game uses; keeps a corrupt header from asking for gigabytes.
constexpr int kMaxImageSide = 16384;

// The signs are tested before the casts, which would turn a negative side into a huge number. A
// 2x3 picture must have exactly 2 * 3 * 4 = 24 bytes.
bool sizeOk(int width, int height, size_t bytes) {
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4u == bytes;
}

// Callback for stb_image_write, which may deliver one picture in several pieces; context is the
// vector they are appended to in order.
void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  auto* p = static_cast<const uint8_t*>(data);
  out->insert(out->end(), p, p + size);
}
}  // namespace

// Reads only the header and fills in width and height; no pixels are decoded.
std::optional<Image> decodeImageSize(const std::vector<uint8_t>& bytes, const std::string& what) {
  // stb_image takes the length as an int, so this must come before the casts here and in
  // decodeImage.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    log::error(what + ": no image data");
    return std::nullopt;
  }
  int w = 0, h = 0, comp = 0;
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &comp)) {
    log::error(what + ": not a readable image (" + std::string(stbi_failure_reason()) + ")");
    return std::nullopt;
  }
  if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) {
    log::error(what + ": image size " + std::to_string(w) + "x" + std::to_string(h) +
               " out of range");
    return std::nullopt;
  }
  Image image;
  image.width = w;
  image.height = h;
  return image;
}

std::optional<Image> decodeImage(const std::vector<uint8_t>& bytes, const std::string& what) {
  const std::optional<Image> size = decodeImageSize(bytes, what);
  if (!size) return std::nullopt;
  int w = 0, h = 0, comp = 0;
  // The last argument forces four channels whatever the file holds. comp still reports the file's
  // own count, so the copy below has to multiply by 4, not by comp.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &comp, 4);
  if (!pixels) {
    log::error(what + ": decode failed (" + std::string(stbi_failure_reason()) + ")");
    return std::nullopt;
  }
  Image image;
  image.width = w;
  image.height = h;
  image.rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  // The pixels belong to stb_image and are released once assign has copied them.
  stbi_image_free(pixels);
  return image;
}

std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& rgba) {
  std::vector<uint8_t> out;
  if (!sizeOk(width, height, rgba.size())) {
    log::error("encodePng: " + std::to_string(rgba.size()) + " bytes do not fit " +
               std::to_string(width) + "x" + std::to_string(height) + " RGBA");
    return out;
  }
  if (!stbi_write_png_to_func(appendBytes, &out, width, height, 4, rgba.data(), width * 4)) {
    log::error("encodePng: encoder failed");
    // Pieces may have arrived before the failure; clearing them makes an empty result the sign of
    // an error.
    out.clear();
  }
  return out;
}

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              bool bottomRowFirst) {
  if (!sizeOk(width, height, rgba.size())) {
    log::error("writePng " + path + ": " + std::to_string(rgba.size()) + " bytes do not fit " +
               std::to_string(width) + "x" + std::to_string(height) + " RGBA");
    return false;
  }
  std::error_code ec;
  const auto parent = std::filesystem::path(path).parent_path();
  // With ec passed in, a failure to create the directory does not throw; the return value comes
  // from the write at the end.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);

  const uint8_t* rows = rgba.data();
  std::vector<uint8_t> flipped;
  // PNG stores the top row first, so the rows are copied in reverse: at height 3, output row 0
  // takes source row 2. flipped lives outside this block because rows points into it until the
  // encoder is done.
  if (bottomRowFirst) {
    const size_t stride = static_cast<size_t>(width) * 4;
    flipped.resize(rgba.size());
    for (int y = 0; y < height; ++y)
      std::memcpy(flipped.data() + static_cast<size_t>(y) * stride,
                  rgba.data() + static_cast<size_t>(height - 1 - y) * stride, stride);
    rows = flipped.data();
  }
  std::vector<uint8_t> png;
  // Encoding goes to memory first, so a failure here leaves the file at path untouched.
  if (!stbi_write_png_to_func(appendBytes, &png, width, height, 4, rows, width * 4)) {
    log::error("writePng " + path + ": encoder failed");
    return false;
  }
  // Whole and atomically: a full disk keeps the old picture.
  return writeFileAtomically(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                             "The picture");
}

}  // namespace eng
