#pragma once
// Layers are 0..31 and live on the GameObject; a mask has one bit per layer.
// Names are optional and only help the game and logs.
#include <string>
#include <string_view>

namespace eng {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kAll = ~0;
  // Every layer except "Ignore Raycast": what casts hit when no mask is given.
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycast);

  static constexpr int bit(int layer) { return (layer >= 0 && layer < kLayerCount) ? int(1u << layer) : 0; }
  static constexpr bool contains(int mask, int layer) { return (mask & bit(layer)) != 0; }

  // -1 for an unknown name.
  static int nameToLayer(std::string_view name);
  // "" for an unnamed layer.
  static std::string layerToName(int layer);
  static void setLayerName(int layer, std::string name);
  // Mask of the named layers; unknown names are skipped.
  template <class... Names>
  static int getMask(Names... names) {
    int m = 0;
    ((m |= bit(nameToLayer(names))), ...);
    return m;
  }
  // Back to the built-in names ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI").
  static void resetNames();
};

}  // namespace eng
