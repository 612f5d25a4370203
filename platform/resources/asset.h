#pragma once
// Base of everything the resource cache hands out: textures, fonts, sounds,
// text and whatever other modules register (materials, clips, templates).
#include <string>

namespace eng {

class Asset {
 public:
  virtual ~Asset() = default;

  // Last path component without its extension ("TEXTURES/BTN_PLAY" -> "BTN_PLAY").
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

 protected:
  Asset() = default;
  explicit Asset(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

}  // namespace eng
