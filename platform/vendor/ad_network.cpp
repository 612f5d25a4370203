/*
 * Drops one owner's handlers from all the events in a single pass; the list is written out by
 * hand, so an event added to the struct needs its own line here, or its handlers outlive their
 * owner.
 */
#include "platform/vendor/ad_network.h"

namespace eng {

void AdNetworkEvents::removeKey(const void* key) {
  interstitialReady.removeKey(key);
  interstitialLoadFailed.removeKey(key);
  interstitialShowSucceeded.removeKey(key);
  interstitialShowFailed.removeKey(key);
  interstitialClicked.removeKey(key);
  interstitialOpened.removeKey(key);
  interstitialClosed.removeKey(key);
  rewardedAvailabilityChanged.removeKey(key);
  rewardedOpened.removeKey(key);
  rewarded.removeKey(key);
  rewardedClosed.removeKey(key);
  rewardedStarted.removeKey(key);
  rewardedEnded.removeKey(key);
  rewardedShowFailed.removeKey(key);
}

}  // namespace eng
