/*
 * Holds a file's contents as one string, filled through create() because the constructor is
 * private, and readable as text or as a byte view.
 */
#pragma once
// The contents of a .txt/.json/.bytes file, unparsed (binary-safe).
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/resources/asset.h"

namespace eng {

class TextAsset : public Asset {
 public:
  static std::shared_ptr<TextAsset> create(std::string name, std::string text) {
    std::shared_ptr<TextAsset> asset(new TextAsset());
    asset->setName(std::move(name));
    asset->text_ = std::move(text);
    return asset;
  }
  const std::string& text() const { return text_; }
  // The span points into text_, so it must not outlive the asset.
  std::span<const uint8_t> bytes() const {
    return {reinterpret_cast<const uint8_t*>(text_.data()), text_.size()};
  }

 private:
  TextAsset() = default;
  std::string text_;
};

}  // namespace eng
