/*
 * Keeps one table of 32 layer names, filled with the built-in ones on first use and shared by
 * lookups, renames and the reset. Layers outside the table read as unnamed and cannot be renamed.
 */
#include "platform/physics/layer_mask.h"

#include <array>

namespace eng {

namespace {
std::array<std::string, LayerMask::kLayerCount> makeDefaults() {
  std::array<std::string, LayerMask::kLayerCount> n{};
  n[0] = "Default";
  n[1] = "TransparentFX";
  n[2] = "Ignore Raycast";
  n[4] = "Water";
  n[5] = "UI";
  return n;
}
std::array<std::string, LayerMask::kLayerCount>& names() {
  static auto n = makeDefaults();
  return n;
}
}  // namespace

int LayerMask::nameToLayer(std::string_view name) {
  // An empty name would otherwise match the first unnamed layer, 3 by default.
  if (name.empty()) return -1;
  // With duplicate names the lowest layer wins.
  for (int i = 0; i < kLayerCount; ++i)
    if (names()[i] == name) return i;
  return -1;
}

std::string LayerMask::layerToName(int layer) {
  return (layer >= 0 && layer < kLayerCount) ? names()[layer] : std::string();
}

void LayerMask::setLayerName(int layer, std::string name) {
  if (layer >= 0 && layer < kLayerCount) names()[layer] = std::move(name);
}

void LayerMask::resetNames() { names() = makeDefaults(); }

}  // namespace eng
