/*
 * Polls the completed-over count each frame and asks the phone activity for an ad at a new
 * multiple of 3.
 */
#include "services/buzzcity_plugin.h"

#include "platform/device/phone_bridge.h"

BuzzcityPlugin* BuzzcityPlugin::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<BuzzcityPlugin>();
  return _instance.get();
}

void BuzzcityPlugin::start() {
  jo = true;  // the phone bridge stands in for the current activity
  previousAdsoverno = 0;
}

void BuzzcityPlugin::update() {
  if (!NoOfOversDoneSource) return;
  const std::optional<int> overs = NoOfOversDoneSource();
  if (!overs) return;
  const int n = *overs;
  // With previousAdsoverno at 3, counts 4 and 5 fail the remainder test; 6 passes once, then fails
  // 6 > 6 on later frames.
  if (n != 0 && n % 3 == 0 && n > previousAdsoverno) {
    previousAdsoverno = n;
    showBuzzcityAds();
  }
}

void BuzzcityPlugin::showBuzzcityAds() {
  if (jo) eng::PhoneBridge::callActivity("CallAds");
}
