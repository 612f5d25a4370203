#pragma once
// BuzzcityPlugin: the bridge to the banner network, reached through the
// game's phone activity. During a match it calls the activity's "CallAds"
// each time the completed-over count reaches a multiple of 3 above the count
// of its last call. Acts only where a match controller exists.
#include <functional>
#include <optional>

#include "platform/core/object.h"
#include "platform/core/ref.h"

class BuzzcityPlugin : public eng::Behaviour {
 public:
  // The match controller's completed-over count (NoOfOversDone), or nullopt
  // when no match controller exists. Set by the match code; unset = no match.
  static inline std::function<std::optional<int>()> NoOfOversDoneSource;

  // The scene's plugin, found on first use (not kept over loads).
  static BuzzcityPlugin* SharedInstance();

  bool jo = false;  // the activity was taken before the first frame
  bool callonce = false;
  int previousAdsoverno = 0;

  void start() override;
  void update() override;
  void showBuzzcityAds();

 private:
  static inline eng::Ref<BuzzcityPlugin> _instance;
};
