#pragma once
// Every screen the game registers, each in its main states, set up on the
// booted headless shell: the one list the layout check walks and the
// screen pictures are taken from.
#include <functional>
#include <string>
#include <vector>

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
  std::function<void()> drawing;
};

struct ScreenCase {
  std::string screen;  // the registered screen, or the match routine drawn
  std::string state;   // "" for the screen as it first opens
  std::function<void(ScreenFixture&)> show;
  std::string name() const;  // screen and state, for test and file names
};

const std::vector<ScreenCase>& screenCases();
