#pragma once
// SignInCalls: the account steps other screens run: a guest's fresh profile
// and the flags every log-out writes back.

class SignInCalls {
 public:
  // A guest's fresh start: 4000 coins, level 1, no runs or power-ups, out of
  // any match; stored and flushed.
  virtual void resetGuestProfile() = 0;
  // The account flags every log-out writes back.
  virtual void clearSignInFlags() = 0;

 protected:
  ~SignInCalls() = default;
};
