#pragma once
// Every screen the game registers, each in its main states, set up on the
// booted headless shell: the one list the layout check walks and the
// screen pictures are taken from.
#include <functional>
#include <string>
#include <vector>

#include "platform/math/vector.h"

#include "tests/match_screens/match_screens_fixture.h"

class ScreenFixture : public MatchScreensTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // What the cases of screen_cases.cpp use.
  using MatchScreensTest::addGui;
  using MatchScreensTest::gm;
  using MatchScreensTest::match;
  using MatchScreensTest::playerBats;
  using MatchScreensTest::pressBack;
  using MatchScreensTest::seconds;
  using MatchScreensTest::step;
  using MatchScreensTest::tap;
  // Shows a screen (from the main menu, so its "previous screen" is one).
  void open(GAME_STATE s);
  // A screen drawn by a match routine over the plain backdrop.
  void overBackdrop(std::function<void()> draw);
  // A screen drawn over the match's 3D scene, which the window tests leave
  // black: what the screen leaves bare shows whatever the scene has there.
  void overMatchScene(std::function<void()> draw);
  std::function<void()> drawing;
  static constexpr int kBalance = 88888;
  static constexpr int kLongestTeam = 2;  // SOUTH AFRICA

 private:
  void over(bool backdrop, std::function<void()> draw);
  bool backdrop_ = true;
};

struct ScreenCase {
  std::string screen;  // the registered screen, or the match routine drawn
  std::string state;   // "" for the screen as it first opens
  std::function<void(ScreenFixture&)> show;
  // Where the press that led to this state was, when a player may still be
  // pressing there as it comes up (x < 0: no such press).
  eng::Vec2 pressedAt{-1, -1};
  std::string name() const;  // screen and state, for test and file names
};

// The middles of the buttons whose press leads on to a state with new
// controls: the match's TAP TO PLAY (and RUN) and the machine's SPIN.
inline constexpr eng::Vec2 kPlayButtonMiddle{781 + 179 / 2.0f, 560 + 80 / 2.0f};
inline constexpr eng::Vec2 kSpinButtonMiddle{418 + 132 / 2.0f, 495 + 75 / 2.0f};

const std::vector<ScreenCase>& screenCases();
