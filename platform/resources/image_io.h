#pragma once
// PNG/JPEG decoding and PNG writing (screenshots, the asset generator).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width*height*4 bytes, row 0 = top
};

// Decodes PNG/JPEG (anything stb_image reads) to RGBA8; nullopt for bad or
// oversized data (the reason goes to the log, prefixed with `what`).
std::optional<Image> decodeImage(const std::vector<uint8_t>& bytes, const std::string& what = "image");
// The size from the header alone, with no pixels (rgba empty); the same refusals.
std::optional<Image> decodeImageSize(const std::vector<uint8_t>& bytes, const std::string& what = "image");

// Writes rgba (width*height*4 bytes, row 0 = top, or bottom when
// bottomRowFirst, as glReadPixels gives) as a PNG file, creating missing
// parent folders. False (and logged) on bad sizes or I/O failure.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              bool bottomRowFirst = false);

// The PNG file bytes in memory; empty on failure.
std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace eng
