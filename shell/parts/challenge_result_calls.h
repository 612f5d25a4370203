#pragma once
// ChallengeResultCalls: the quick challenge's result steps, as the result
// booking calls them.

class ChallengeResultCalls {
 public:
  virtual void QuickChallengesAftergamedecision() = 0;
  virtual void Quick_Challenge_CoinsEarned() = 0;

 protected:
  ~ChallengeResultCalls() = default;
};
