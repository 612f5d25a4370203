#pragma once
// After a scene has been replaced by a single load, drops the cached assets
// that nothing holds any more (the old scene's meshes, clips, pictures) and
// hands the freed heap back to the system, so a long session keeps the
// memory of the scene it is in, not of every scene it has left. Runs at the
// end of that frame, once the new scene is built, so what the new scene
// shares with the old one stays loaded. One info line per release.
#include <string>

#include "platform/core/subsystem.h"

namespace eng {

class AssetReleaser : public FrameSubsystem {
 public:
  AssetReleaser();
  ~AssetReleaser() override;
  AssetReleaser(const AssetReleaser&) = delete;
  AssetReleaser& operator=(const AssetReleaser&) = delete;

  void onEndOfFrame() override;

  // Memory figures in kB for the log line; -1 where the system does not tell.
  static long residentKb();
  static long heapInUseKb();

 private:
  std::string left_;  // names of the scenes left this frame, "" = none
};

}  // namespace eng
