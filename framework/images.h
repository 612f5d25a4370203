#pragma once
// Images: the cache through which the interface fetches its pictures. A
// texture is loaded on first use and kept until the next screen change
// empties the cache, so only the current screen's pictures stay in memory.
#include <map>
#include <memory>
#include <string>

#include "framework/image_type.h"
#include "platform/resources/texture.h"

class Images {
 public:
  // The cached texture of IMAGE_ID, loaded from TextureResourcePath on a miss
  // or when the entry is empty; nullptr when the resource is missing (it is
  // looked up again on the next call) or IMAGE_ID is outside the enum.
  static std::shared_ptr<eng::Texture> getTexture(IMAGE_TYPE IMAGE_ID);

  // Empties the cache and, when it held anything, unloads every asset that
  // nobody holds any more. Every screen transition calls it.
  static void ReleaseAllImages();

  // "TEXTURES/" + the member name; "" for a value outside the enum.
  static std::string TextureResourcePath(IMAGE_TYPE IMAGE_ID);

  // Entries are nullptr for pictures whose resource was missing at the last try.
  static std::map<IMAGE_TYPE, std::shared_ptr<eng::Texture>>& imageCache();
};
