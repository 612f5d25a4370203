#pragma once
// HelpScreensCalls: the help screen and the three tutorials, as code outside
// the help screen's file opens them.

class HelpScreensCalls {
 public:
  virtual void help() = 0;
  virtual void battingTutorial() = 0;
  virtual void bowlingTutorial() = 0;
  virtual void funModeTutorial() = 0;

 protected:
  ~HelpScreensCalls() = default;
};
