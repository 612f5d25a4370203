/*
 * Exercises PhoneBridge's toasts, clipboard text, activity calls and permission requests through
 * its static interface. That state is shared by the whole process, so the fixture resets it before
 * and after each test. Toast times come from a clock the test moves by hand, so nothing sleeps.
 */
#include "platform/device/phone_bridge.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

class PhoneBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PhoneBridge::reset();
    // The lambda reads the fixture's member when called, so assigning to now moves the bridge's
    // time at once.
    PhoneBridge::setClock([this] { return now; });
  }
  void TearDown() override { PhoneBridge::reset(); }
  double now = 10.0;
};

TEST_F(PhoneBridgeTest, ToastsAreRecordedAndExpire) {
  PhoneBridge::showToast("Saved", 2.0f);
  ASSERT_TRUE(PhoneBridge::currentToast());
  EXPECT_EQ(PhoneBridge::currentToast()->text, "Saved");
  EXPECT_DOUBLE_EQ(PhoneBridge::currentToast()->expiresAt, 12.0);
  now = 11.9;
  EXPECT_TRUE(PhoneBridge::currentToast());
  // The end time is exclusive: 10.0 + 2.0 gives 12.0, still up at 11.9 and gone at exactly 12.0.
  now = 12.0;
  EXPECT_FALSE(PhoneBridge::currentToast());

  PhoneBridge::showToast("First", 3.0f);
  now = 13.0;
  PhoneBridge::showToast("Second", 1.0f);  // replaces the one on show
  EXPECT_EQ(PhoneBridge::currentToast()->text, "Second");
  now = 14.5;
  EXPECT_FALSE(PhoneBridge::currentToast());  // "First" does not come back
  PhoneBridge::showToast("Never shown", -1.0f);
  EXPECT_FALSE(PhoneBridge::currentToast());

  // The record keeps expired, replaced and never visible toasts alike. "First" keeps its planned
  // end of 12 + 3 = 15 although "Second" replaced it at 13.
  ASSERT_EQ(PhoneBridge::toasts().size(), 4u);
  EXPECT_EQ(PhoneBridge::toasts()[1].text, "First");
  EXPECT_DOUBLE_EQ(PhoneBridge::toasts()[1].shownAt, 12.0);
  EXPECT_DOUBLE_EQ(PhoneBridge::toasts()[1].expiresAt, 15.0);
}

TEST_F(PhoneBridgeTest, ClipboardActivitiesAndPermissions) {
  EXPECT_EQ(PhoneBridge::clipboard(), "");
  PhoneBridge::setClipboard("CODE-123");
  EXPECT_EQ(PhoneBridge::clipboard(), "CODE-123");  // in memory: no video subsystem here

  PhoneBridge::callActivity("rateApp");
  PhoneBridge::callActivity("shareScore");
  EXPECT_EQ(PhoneBridge::activityCalls(), (std::vector<std::string>{"rateApp", "shareScore"}));

  EXPECT_FALSE(PhoneBridge::permissionGranted("android.permission.INTERNET"));
  // One call is recorded as one request holding both names, and both count as granted straight
  // away.
  PhoneBridge::requestPermissions({"android.permission.INTERNET", "android.permission.VIBRATE"});
  ASSERT_EQ(PhoneBridge::permissionRequests().size(), 1u);
  EXPECT_EQ(PhoneBridge::permissionRequests()[0].size(), 2u);
  EXPECT_TRUE(PhoneBridge::permissionGranted("android.permission.INTERNET"));
  EXPECT_TRUE(PhoneBridge::permissionGranted("android.permission.VIBRATE"));
}

}  // namespace
}  // namespace eng
