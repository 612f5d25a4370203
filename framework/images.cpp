#include "framework/images.h"

#include "platform/core/log.h"
#include "platform/resources/resources.h"

std::map<IMAGE_TYPE, std::shared_ptr<eng::Texture>>& Images::imageCache() {
  // Built on first use, so a static initialiser elsewhere may already draw.
  static std::map<IMAGE_TYPE, std::shared_ptr<eng::Texture>> cache;
  return cache;
}

std::string Images::TextureResourcePath(IMAGE_TYPE IMAGE_ID) {
  const std::string name = toString(IMAGE_ID);
  return name.empty() ? std::string() : "TEXTURES/" + name;
}

std::shared_ptr<eng::Texture> Images::getTexture(IMAGE_TYPE IMAGE_ID) {
  // A loaded picture is found by its id alone: controls ask on every GUI pass.
  auto& cache = imageCache();
  if (auto it = cache.find(IMAGE_ID); it != cache.end() && it->second) return it->second;
  const std::string path = TextureResourcePath(IMAGE_ID);
  if (path.empty()) {
    // Index arithmetic ran past a numbered run; draw nothing rather than
    // load the folder name itself.
    eng::log::debug("Images: no picture for value " + std::to_string(static_cast<int32_t>(IMAGE_ID)));
    return nullptr;
  }
  std::shared_ptr<eng::Texture>& entry = cache[IMAGE_ID];
  if (!entry) entry = eng::Resources::load<eng::Texture>(path);
  return entry;
}

void Images::ReleaseAllImages() {
  auto& cache = imageCache();
  if (cache.empty()) return;
  cache.clear();
  eng::Resources::unloadUnused();
}
