/*
 * Gathers the names of unloaded scenes as they are announced and answers them with one release at
 * the end of the frame. The cache is emptied of unused assets before the heap is trimmed, because
 * only freed memory can go back, and the figures are read last so the log shows the outcome.
 */
#include "platform/resources/asset_releaser.h"

#include <cstdio>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/resources/resources.h"

namespace eng {

namespace {

// Freed chunks in the middle of the heap stay resident until trimmed; a scene
// change frees megabytes at once, so this is where they go back.
void returnFreedHeap() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

AssetReleaser::AssetReleaser() {
  // Registered under this as key, which the destructor uses to remove the handler before left_ is
  // gone.
  SceneManager::sceneUnloaded().add(
      [this](const std::string& name) { left_ += (left_.empty() ? "" : ", ") + name; }, this);
}

AssetReleaser::~AssetReleaser() { SceneManager::sceneUnloaded().removeKey(this); }

void AssetReleaser::onEndOfFrame() {
  if (left_.empty()) return;
  const std::string left = std::move(left_);
  // A moved-from string has no guaranteed value; without this the next frame might release again.
  left_.clear();
  const size_t unloaded = Resources::unloadUnused();
  returnFreedHeap();
  log::info("Scene " + left + " left: " + std::to_string(unloaded) + " unused assets unloaded, heap " +
            std::to_string(heapInUseKb()) + " kB, resident " + std::to_string(residentKb()) + " kB");
}

long AssetReleaser::residentKb() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return -1;
  long size = 0, resident = -1;
  if (std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = -1;
  std::fclose(f);
  // statm counts pages: 1000 pages of 4096 bytes give 4000 kB.
  return resident < 0 ? -1 : resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long AssetReleaser::heapInUseKb() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
  const struct mallinfo2 m = mallinfo2();
  // hblkhd adds the large blocks that malloc maps separately, which uordblks leaves out.
  return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
#else
  return -1;
#endif
}

}  // namespace eng
