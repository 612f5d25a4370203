#pragma once
// MessagePopupsCalls: the message popup and the welcome banner, as code
// outside the shell's popup file calls them.

class MessagePopupsCalls {
 public:
  virtual void PopUpManager() = 0;
  virtual void WelcomeScreen() = 0;

 protected:
  ~MessagePopupsCalls() = default;
};
