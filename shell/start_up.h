#pragma once
// StartUp: the consent gate of the game's first scene. Until the player has
// accepted once it shows the consent panel (accept, quit, privacy policy);
// afterwards it goes straight on to "MainMenu", where the shell boots.
//
// TutorialCanvas: the batting-control chooser the match shows the first time
// the player bats; a button stores the chosen control and removes the chooser.
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "services/consent_pref.h"

class StartUp : public eng::Behaviour {
 public:
  // The preference int that records the player's acceptance (1).
  static constexpr const char* kConsentPref = kConsentPrefKey;

  // The consent panel with its three buttons; set by the scene, hidden until needed.
  eng::Ref<eng::GameObject> consentScreen;

  void start() override;  // the gate

  void LoadMainMenu();
  void ShowConsentScreen(bool bActivate);
  void AcceptButtonClicked();
  void QuitButtonClicked();
  void PrivacyButtonClicked();
};

class TutorialCanvas : public eng::Behaviour {
 public:
  // index: 0 swipe, 1 on-screen buttons, 2 joystick.
  void OnTutorialButtonCliked(int index);
};
