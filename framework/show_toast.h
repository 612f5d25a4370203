#pragma once
// ShowToast: short toast messages and clipboard copies through the phone's
// own code (the phone bridge). A toast locks further toasts for 3 s; requests
// made meanwhile are dropped, not queued. On the desktop the phone bridge
// stand-in takes the phone's part, so toasts show there too, drawn by this
// component as a short overlay; on any other platform everything is a no-op.
#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class ShowToast : public eng::Behaviour {
 public:
  static constexpr float kToastLockSeconds = 3;
  static constexpr float kToastShowSeconds = 2;  // the phone's short toast
  static constexpr const char* kClipLabel = "kappaNib";

  static inline eng::Ref<ShowToast> sInstance;
  // The toast being shown; while it is not empty, new toasts are refused.
  std::string mToastString;
  // The text last given to copy to the clipboard.
  std::string mInput;

  // The component stored when it was created; no search.
  static ShowToast* Instance();
  // Whether this platform has the phone's toast and clipboard (the phone
  // itself, or the desktop's stand-in for it).
  static bool hasPhoneBridge();

  void awake() override;
  void onGUI() override;

  void ShowToastOnUiThread(const std::string& toastString);
  // Copies the text of a text input control, then confirms with a toast.
  void ToAndroidClipBoard(const std::string& txtField);

 private:
  // The work the phone runs on its UI thread; each takes its text by value.
  void showToast(std::string text);
  void ToClipBoardOnUiThread(std::string text);
  eng::Routine ResetToast();
};
