// The openers, next-batter and bowler screens: the player's choice by row
// taps and Continue, the computer's seeded choice and its delay, the over
// limit, and empty candidate lists.
#include <set>

#include "match_screens_fixture.h"

namespace {

class SelectionScreens : public MatchScreensTest {
 protected:
  // Canvas y of the top row of each list while the list is scrolled to it.
  static constexpr float kOpenersRowY = 590;
  static constexpr float kBowlingRowY = 560;

  void tapContinue() { tap(850, 110); }
  // Scrolls the openers list so that row i is at its top, then taps it.
  void tapOpenerRow(int i) {
    gm->scrollPosition_Player.y = 82.f * static_cast<float>(i);
    tap(400, kOpenersRowY);
  }
};

}  // namespace

TEST_F(SelectionScreens, PlayerPicksOpenersWithTheRoleToggle) {
  playerBats(true);
  show(GAME_STATE::START_BATSMAN_SELECT_SCREEN);
  EXPECT_EQ(gm->BatsManIndex, 0);
  EXPECT_EQ(gm->RunnerIndex, 1);
  EXPECT_TRUE(drewTexture("TEX_CHOOSE_BATSMAN"));
  EXPECT_TRUE(drewText("P0"));
  tapOpenerRow(3);  // toggle on: the striker
  EXPECT_EQ(gm->BatsManIndex, 3);
  tapOpenerRow(1);  // the non-striker's own row stays the non-striker
  EXPECT_EQ(gm->BatsManIndex, 3);
  EXPECT_EQ(gm->RunnerIndex, 1);
  tap(600, 120);  // the toggle: rows now choose the non-striker
  EXPECT_FALSE(gm->selectOpener);
  tapOpenerRow(5);
  EXPECT_EQ(gm->RunnerIndex, 5);
  tapOpenerRow(3);  // never both roles for one player
  EXPECT_EQ(gm->RunnerIndex, 5);
  EXPECT_EQ(gm->BatsManIndex, 3);
  tapContinue();
  EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
  EXPECT_TRUE(gm->selectBatsman);
}

TEST_F(SelectionScreens, ComputerOpenersBoundAtOnceListReadOnly) {
  playerBats(false);
  gm->BatsManIndex = 7;
  show(GAME_STATE::START_BATSMAN_SELECT_SCREEN);
  EXPECT_EQ(gm->BatsManIndex, 0);
  EXPECT_EQ(gm->RunnerIndex, 1);
  EXPECT_FALSE(gm->selectBatsman);
  tap(400, kOpenersRowY);  // a tap on the computer's list changes nothing
  tap(400, 300);
  EXPECT_EQ(gm->BatsManIndex, 0);
  EXPECT_EQ(gm->RunnerIndex, 1);
  EXPECT_EQ(GameStates::currentState, GAME_STATE::START_BATSMAN_SELECT_SCREEN);
  seconds(1.3);
  EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
}

TEST_F(SelectionScreens, ComputerBowlerUniformOverBowlersWithOversLeft) {
  playerBats(true);
  gm->OpponentTeam[7]->isBowlerAvailable = false;  // reached the over limit
  gm->OpponentTeam[8]->isBowlerAvailable = false;
  std::set<int> chosen;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    eng::Random::seed(seed);
    gm->selectBowler = true;
    show(GAME_STATE::BOWLER_SELECT_SCREEN);
    chosen.insert(gm->BowlerIndex);
    GameStates::SetCurrent_State_TO(GAME_STATE::NONE);
  }
  EXPECT_EQ(chosen, (std::set<int>{6, 9, 10}));
  EXPECT_TRUE(gm->isQuickmatchStart);  // "MATCH_START" went with the first one
  EXPECT_FALSE(gm->isQuickMatch);
}

TEST_F(SelectionScreens, ComputerBowlerDelayMovesTheMatchOn) {
  playerBats(true);
  show(GAME_STATE::BOWLER_SELECT_SCREEN);
  EXPECT_EQ(GameStates::currentState, GAME_STATE::BOWLER_SELECT_SCREEN);
  seconds(4.2);
  EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
  EXPECT_TRUE(gm->selectBowler);
}

TEST_F(SelectionScreens, NoBowlerLeftNeverIndexesAnEmptyList) {
  playerBats(true);
  for (auto& p : gm->OpponentTeam) p->isBowlerAvailable = false;
  show(GAME_STATE::BOWLER_SELECT_SCREEN);  // any bowler may bowl
  EXPECT_GE(gm->BowlerIndex, 6);
  for (auto& p : gm->OpponentTeam) p->BowlerBowlingType = BOWLER_TYPE::NONE;
  gm->BowlerIndex = 4;
  gm->selectBowler = true;
  show(GAME_STATE::NONE);
  show(GAME_STATE::BOWLER_SELECT_SCREEN);  // no bowler at all: the current one stays
  EXPECT_EQ(gm->BowlerIndex, 4);
  playerBats(false);
  for (auto& p : gm->PlayerTeam) p->BowlerBowlingType = BOWLER_TYPE::NONE;
  gm->selectBowler = true;
  show(GAME_STATE::NONE);
  show(GAME_STATE::BOWLER_SELECT_SCREEN);
  EXPECT_EQ(gm->BowlerIndex, 4);
  step(3);
}

TEST_F(SelectionScreens, PlayerPicksAnAvailableBowler) {
  playerBats(false);
  gm->PlayerTeam[6]->isBowlerAvailable = false;
  show(GAME_STATE::BOWLER_SELECT_SCREEN);
  EXPECT_EQ(gm->BowlerIndex, 7);  // the first bowler with overs left
  EXPECT_TRUE(drewText("P6"));    // shown, though he may not bowl
  EXPECT_FALSE(drewText("P0"));   // no bowling kind: not in the list
  tap(400, kBowlingRowY);         // P6's row
  EXPECT_EQ(gm->BowlerIndex, 7);
  gm->scrollPosition_PlayerBowling.y = 160;  // P8 at the top
  tap(400, kBowlingRowY);
  EXPECT_EQ(gm->BowlerIndex, 8);
  tapContinue();
  EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
}

TEST_F(SelectionScreens, NextBatterAfterAWicket) {
  playerBats(true);
  for (int i : {0, 1, 2}) gm->PlayerTeam[static_cast<size_t>(i)]->isAvailable = false;
  gm->PlayerTeam[0]->isOut = true;
  gm->PlayerTeam[0]->outStatus = "b O6";
  show(GAME_STATE::BATSMAN_SELECT_SCREEN);
  EXPECT_EQ(gm->BatsManIndex, 3);  // the first still to bat
  EXPECT_TRUE(drewText("b O6"));
  gm->OverChange = true;
  tapContinue();
  EXPECT_EQ(GameStates::currentState, GAME_STATE::BOWLER_SELECT_SCREEN);

  // The computer's choice is uniform over its batters still to come.
  playerBats(false);
  gm->OpponentTeam[4]->isAvailable = false;
  std::set<int> chosen;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    eng::Random::seed(seed);
    gm->selectBatsman = true;
    show(GAME_STATE::NONE);
    show(GAME_STATE::BATSMAN_SELECT_SCREEN);
    chosen.insert(gm->BatsManIndex);
  }
  EXPECT_EQ(chosen.count(4), 0u);
  EXPECT_GE(chosen.size(), 6u);
}

// Both batsman choosers stand alike (the after-wicket one once stood about
// 50 px left of and above the openers'), and scrolled to its end each list
// shows its last row whole, inside its view and above the canvas's bottom
// (a view reaching past the canvas hid the last row for good).
TEST_F(SelectionScreens, BothBatsmanChoosersStandAlikeAndScrollToTheirLastRow) {
  playerBats(true);
  const auto inView = [](const eng::DrawCommand* d) {
    const eng::Rect& t = d ? d->textBounds : eng::Rect{};
    return d && d->clipped && t.y >= d->clip.y && t.y + t.height <= d->clip.y + d->clip.height &&
           d->clip.y + d->clip.height < 640;
  };
  show(GAME_STATE::START_BATSMAN_SELECT_SCREEN);
  const eng::Rect openersCard = draws().findText("P0")->rect;
  gm->scrollPosition_Player.y = 100000;
  step();
  EXPECT_TRUE(inView(draws().findText("P10"))) << "openers";

  GameStates::SetCurrent_State_TO(GAME_STATE::NONE);
  gm->selectBatsman = true;
  show(GAME_STATE::BATSMAN_SELECT_SCREEN);
  ASSERT_EQ(gm->BatsManIndex, 0);
  gm->scrollPosition_PlayerAfterOut.y = 0;  // it opens on its list; its cards at the top
  step();
  const eng::Rect afterCard = draws().findText("P0")->rect;
  EXPECT_EQ(openersCard.x, afterCard.x);
  EXPECT_EQ(openersCard.y, afterCard.y);
  gm->scrollPosition_PlayerAfterOut.y = 100000;
  step();
  EXPECT_TRUE(inView(draws().findText("P10"))) << "after a wicket";
}

// After a wicket the player's chooser opens on the list he picks from, down
// to the batter chosen first: rows of it show whole, not one row under the
// cards at the bottom edge.
TEST_F(SelectionScreens, TheNextBatterChooserOpensOnItsList) {
  playerBats(true);
  const auto rowsInView = [this] {
    int n = 0;
    for (const auto& p : gm->PlayerTeam) {
      const eng::DrawCommand* d = nullptr;
      for (const auto& c : draws().commands)  // the list row, not the card above it
        if (c.kind == eng::DrawKind::Text && c.text == p->Name && c.fontSize == 22) d = &c;
      const eng::Rect& t = d ? d->textBounds : eng::Rect{};
      n += d && d->clipped && t.y >= d->clip.y && t.yMax() <= d->clip.yMax();
    }
    return n;
  };
  for (int out : {3, 8}) {
    SCOPED_TRACE(std::to_string(out) + " out");
    for (int i = 0; i < out; ++i) {
      gm->PlayerTeam[static_cast<size_t>(i)]->isAvailable = false;
      gm->PlayerTeam[static_cast<size_t>(i)]->isOut = true;
    }
    GameStates::SetCurrent_State_TO(GAME_STATE::NONE);
    gm->selectBatsman = true;
    show(GAME_STATE::BATSMAN_SELECT_SCREEN);
    step();
    EXPECT_EQ(gm->BatsManIndex, out);
    EXPECT_GE(rowsInView(), 4);
    const eng::DrawCommand* chosen = nullptr;
    for (const auto& c : draws().commands)
      if (c.kind == eng::DrawKind::Text && c.text == gm->PlayerTeam[static_cast<size_t>(out)]->Name && c.fontSize == 22)
        chosen = &c;
    ASSERT_NE(chosen, nullptr);
    EXPECT_LE(chosen->textBounds.yMax(), chosen->clip.yMax()) << "the batter chosen first shows";
  }
}

TEST_F(SelectionScreens, ComputerNextBatterWithNobodyLeftKeepsTheIndex) {
  playerBats(false);
  for (auto& p : gm->OpponentTeam) p->isAvailable = false;
  gm->BatsManIndex = 9;
  show(GAME_STATE::BATSMAN_SELECT_SCREEN);
  EXPECT_EQ(gm->BatsManIndex, 9);
}

TEST_F(SelectionScreens, BackKeyDoesNothing) {
  playerBats(true);
  show(GAME_STATE::BOWLER_SELECT_SCREEN);
  pressBack();
  EXPECT_EQ(GameStates::currentState, GAME_STATE::BOWLER_SELECT_SCREEN);
  EXPECT_FALSE(gui::isBackKeyPressed);
}
