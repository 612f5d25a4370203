#pragma once
// The text the message box shows for a kind ("" for NONE or a value outside
// POP_TYPE; the PUSHMESSAGE box shows GameManager::pushMessage).
#include <string>

#include "shell/pop_type.h"

const char* MessageBoxText(POP_TYPE kind);

class GameManager;

// MessagePopups: the message popup and the welcome banner.
class MessagePopups {
 public:
  explicit MessagePopups(GameManager& gm) : gm(gm) {}

  void PopUpManager();
  void GetFBData(const std::string& score1);
  void WelcomeScreen();
  void Checkconnection();
  void GetFbDataformServer();
  void GetDataFromServerForSignUpValidity();

 private:
  GameManager& gm;
};
