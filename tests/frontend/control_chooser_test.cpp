// The control chooser of a new player's first ball at the crease: each
// button stores its control, and the chooser goes.
#include "content/control_chooser.h"
#include "platform/core/templates.h"
#include "platform/prefs/prefs_store.h"
#include "tests/boot/boot_fixture.h"

namespace {

using eng::Prefs;
using Panel = content::ControlChooserPanel;

// Boots the shell, creates the tutorial prefab and taps three chooser buttons in turn. After each
// tap the panel object must be gone, the button's index and the shown flag stored in the prefs,
// and the manager's two mode flags set to match.
class ControlChooserTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    gm = bootShell();
  }
  GameManager* gm = nullptr;
};

TEST_F(ControlChooserTest, EachButtonStoresItsControlAndTheChooserGoes) {
  struct Case {
    int button;
    bool buttons, joystick;
  };
  for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}}) {
    // The check after the tap expects 1 here and the round before left 1 behind, so each case
    // starts again from 0.
    Prefs::setInt("ShowControlBattingTutorial", 0);
    ASSERT_NE(nullptr, eng::Templates::instantiate("Prefabs/Tutorial/PfTutorial"));
    step();
    ASSERT_NE(nullptr, eng::findObjectOfType<Panel>());
    EXPECT_TRUE(drewText(Panel::kTitle));
    // The four numbers are x, y, width and height, so the tap lands on the button's centre.
    const float* r = Panel::kButtons[c.button];
    tap(r[0] + r[2] / 2, r[1] + r[3] / 2);
    step();
    EXPECT_EQ(nullptr, eng::findObjectOfType<Panel>()) << Panel::kCaptions[c.button];
    EXPECT_EQ(1, Prefs::getInt("ShowControlBattingTutorial")) << Panel::kCaptions[c.button];
    EXPECT_EQ(c.button, Prefs::getInt("controlCount")) << Panel::kCaptions[c.button];
    EXPECT_EQ(c.buttons, gm->isButtonMode) << Panel::kCaptions[c.button];
    EXPECT_EQ(c.joystick, gm->isJoyStickMode) << Panel::kCaptions[c.button];
  }
}

}  // namespace
