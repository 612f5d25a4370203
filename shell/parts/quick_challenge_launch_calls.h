#pragma once
// QuickChallengeLaunchCalls: the coin check before a quick challenge, as the
// ladder and the challenge result call it.

class QuickChallengeLaunchCalls {
 public:
  virtual void CheckCoinsForQuickChallenges() = 0;

 protected:
  ~QuickChallengeLaunchCalls() = default;
};
