#pragma once
// FunModeSetupCalls: the hit-and-score match's set-up, as the menus and the
// resume call it.

class FunModeSetupCalls {
 public:
  virtual void setFunModeParameters() = 0;

 protected:
  ~FunModeSetupCalls() = default;
};
