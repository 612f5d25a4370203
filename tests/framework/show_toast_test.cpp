// Toasts and the clipboard through the phone bridge: the 3 s lock, the
// overlay and the platforms without a bridge.
#include <string>

#include "framework/show_toast.h"
#include "tests/framework/framework_fixture.h"

using eng::PhoneBridge;

// These tests send toasts and clipboard text through a ShowToast component and read what arrived
// at PhoneBridge. A shown toast leaves its text in mToastString, and while that is not empty
// further toasts are dropped. A timed step on the component clears it about 3 s later, so the
// tests move the clock with seconds() between requests.
class ShowToastTest : public FrameworkTest {
 protected:
  ShowToast* make() { return eng::GameObject::create("Toast")->addComponent<ShowToast>(); }
};

TEST_F(ShowToastTest, InstanceIsEmptyUntilOneIsCreated) {
  // The handle is static and can outlast a test, so it is cleared before the empty case is
  // checked.
  ShowToast::sInstance.reset();
  EXPECT_EQ(ShowToast::Instance(), nullptr);
  ShowToast* toast = make();
  EXPECT_EQ(ShowToast::Instance(), toast);
}

TEST_F(ShowToastTest, ToastLockDropsRequestsForThreeSecondsThenTheTimedStepReleasesIt) {
  ShowToast* toast = make();
  eng::LogCapture log;
  toast->ShowToastOnUiThread("NO ADS AVAILABLE");
  EXPECT_TRUE(log.contains("Toast (ShowToast): Running on UI thread"));
  seconds(1);
  toast->ShowToastOnUiThread("second");  // 1 s later: dropped
  ASSERT_EQ(PhoneBridge::toasts().size(), 1u);
  EXPECT_EQ(PhoneBridge::toasts()[0].text, "NO ADS AVAILABLE");
  EXPECT_TRUE(drewText("NO ADS AVAILABLE")) << "drawn as an overlay";

  // Just under 3 s after it was shown the lock still holds; just over, it is free.
  seconds(1.95);
  toast->ShowToastOnUiThread("at 2.95 s");
  EXPECT_FALSE(toast->mToastString.empty());
  EXPECT_EQ(PhoneBridge::toasts().size(), 1u);
  // 1 + 1.95 + 0.1 makes 3.05 s since the first toast, just past the release.
  seconds(0.1);
  EXPECT_TRUE(toast->mToastString.empty()) << "released by the timed step";
  toast->ShowToastOnUiThread("third");
  ASSERT_EQ(PhoneBridge::toasts().size(), 2u);
  EXPECT_EQ(PhoneBridge::toasts()[1].text, "third");
}

TEST_F(ShowToastTest, AnInactiveObjectShowsToastsWithoutTakingALockItCouldNotRelease) {
  ShowToast* toast = make();
  toast->gameObject().setActive(false);
  toast->ShowToastOnUiThread("first");
  EXPECT_TRUE(toast->mToastString.empty()) << "no timed release could start";
  toast->ShowToastOnUiThread("second");
  ASSERT_EQ(PhoneBridge::toasts().size(), 2u);
  EXPECT_EQ(PhoneBridge::toasts()[1].text, "second");

  // Active again: the lock and its release work as usual.
  toast->gameObject().setActive(true);
  toast->ShowToastOnUiThread("third");
  toast->ShowToastOnUiThread("dropped");
  EXPECT_EQ(PhoneBridge::toasts().size(), 3u);
  seconds(3.05);
  EXPECT_TRUE(toast->mToastString.empty());
}

TEST_F(ShowToastTest, ClipboardCopyWithinTheLockCopiesWithoutConfirmation) {
  ShowToast* toast = make();
  toast->ToAndroidClipBoard("CODE-1");
  EXPECT_EQ(PhoneBridge::clipboard(), "CODE-1");
  ASSERT_EQ(PhoneBridge::toasts().size(), 1u);
  EXPECT_EQ(PhoneBridge::toasts()[0].text, "Copied to clipboard: CODE-1");

  seconds(1);
  // The first copy's own toast took the lock. One second later the text is still copied, and just
  // the confirmation is dropped.
  toast->ToAndroidClipBoard("CODE-2");
  EXPECT_EQ(PhoneBridge::clipboard(), "CODE-2");
  EXPECT_EQ(PhoneBridge::toasts().size(), 1u);
}

TEST_F(ShowToastTest, PlatformsWithoutAPhoneBridgeDoNothing) {
  for (const char* platform : {"Android", "Linux", "iOS", "Windows"}) {
    SCOPED_TRACE(platform);
    // Clears the toasts and clipboard of the platform before, so the counts below belong to this
    // one.
    PhoneBridge::reset();
    PhoneBridge::setClock([] { return eng::Time::realtimeSinceStartup(); });
    eng::Application::setPlatformNameOverride(platform);
    eng::Engine::get().resetForTests();
    // A new component per platform starts unlocked; an old one could still hold the lock from the
    // last "hello".
    ShowToast* toast = make();
    toast->ShowToastOnUiThread("hello");
    toast->ToAndroidClipBoard("text");
    const bool bridge = std::string(platform) == "Android" || std::string(platform) == "Linux";
    // One toast, not two, where there is a bridge: "hello" holds the lock when the copy asks for
    // its confirmation.
    EXPECT_EQ(PhoneBridge::toasts().size(), bridge ? 1u : 0u);
    EXPECT_EQ(PhoneBridge::clipboard(), bridge ? "text" : "");
  }
  // Ends the loop's last override, so later tests do not go on running as Windows.
  eng::Application::setPlatformNameOverride("");
}
