#pragma once
// GUIManager: the root driver of the interface, on the shell object. Each
// frame it turns the back key (Escape on the desktop) into gui.isBackKeyPressed;
// each GUI pass it runs ScreenDispatch: the canvas scale, the current
// screen's handler, the back key by screen (the exit popup on the main menu,
// the return-to-main-menu question elsewhere), the message popup, the exit
// popup, the loading overlay and the welcome hook. Every screen of the game
// is drawn from inside this pass. ReturnQuestionLayer, beside it on the same
// object, draws the return question once it is up.
#include <array>
#include <functional>

#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

class GUIManager : public eng::Behaviour {
 public:
  using Welcome = std::function<void()>;

  // The exit popup is up; the main menu draws nothing while it is.
  bool store_popup_exit = false;
  // Back presses taken on the main menu; 0 again after NO or the second-press close.
  int backkeypresscount = 0;
  // Which loading tip the loading overlay shows.
  int _CurrLoadingTextIndex = 0;

  // Run at the end of every pass. Add with a key and remove with removeKey,
  // also from inside the handler.
  static inline eng::Event<> OnWelcome;
  static const std::array<const char*, 7> LoadingMessages;
  static inline int msgIndex = 0;
  static inline eng::Ref<GUIManager> _instance;

  // The live GUIManager (cached); nullptr when there is none.
  static GUIManager* SharedInstance();

  void awake() override;   // adds the return question's layer beside it
  void start() override;   // the toolkit's one-time set-up
  void update() override;  // the back-key poll
  void onGUI() override;   // ScreenDispatch

  void ScreenDispatch();
  void PopUp_Exit();
  // True (and the press swallowed) while a store popup is up.
  bool HandleStoreBackButton();
  // False only on the pause menu while the shell exists.
  bool ExtraBackCondionPass();
  void SetRandomLoadingText();
  void displayMessage();
  // The return question is up and still waits for its answer.
  bool returnQuestionUp() const;

 private:
  // The return-to-main-menu question was up on the last pass; a pass that
  // opens it counts the back presses afresh.
  bool returnQuestionUp_ = false;
};

// The return-to-main-menu question, once the root pass has opened it: drawn
// above every screen and overlay of the game but the toasts, and modal, so
// its YES and NO are the only controls that take a tap until it closes. The
// screen under it, a control chooser or a result panel with answers of its
// own, the match's HUD, stays drawn but takes nothing.
class ReturnQuestionLayer : public eng::Behaviour {
 public:
  static constexpr int kGuiDepth = -200;
  void awake() override { setGuiDepth(kGuiDepth); }
  void onGUI() override;

 private:
  bool shown_ = false;  // drawn on the last pass
};
