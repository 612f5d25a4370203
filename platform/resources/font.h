#pragma once
// A TrueType/OpenType font file kept as its bytes; the GUI rasterises from them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources/asset.h"

namespace eng {

class Font : public Asset {
 public:
  static std::shared_ptr<Font> create(std::string name, std::vector<uint8_t> data) {
    std::shared_ptr<Font> font(new Font());
    font->setName(std::move(name));
    font->data_ = std::move(data);
    return font;
  }
  const std::vector<uint8_t>& data() const { return data_; }

 private:
  Font() = default;
  std::vector<uint8_t> data_;
};

}  // namespace eng
