// The back key's return question over the screens that have answers of their
// own: once up, it is painted over everything and only its YES and NO take a
// tap; NO closes it and the screen under it takes taps again. And the
// screens where the back key does nothing: it opens nothing there and their
// own buttons keep working.
#include <functional>
#include <string>
#include <vector>

#include "content/control_chooser.h"
#include "framework/swipe_scrollable_objects.h"
#include "platform/core/templates.h"
#include "platform/prefs/prefs_store.h"
#include "match_screens_fixture.h"

using eng::Prefs;
using G = GAME_STATE;
using S = INGAME_STATES;

namespace {

constexpr const char* kQuestion = "DO YOU WANT TO RETURN \nTO\nMAIN MENU?";

struct Point {
  float x, y;
};
constexpr Point kQuestionNo{420 + 76, 415 + 34};

class ReturnQuestion : public MatchScreensTest {
 protected:
  // The hit-and-score result as the match draws it: its handler on the match screen.
  void hitAndScoreResult(bool newBest) {
    gm->isFunMode = true;
    gm->DataPrefix = match->DataPrefix = "H";
    match->CurrentMatchRuns = 12;
    match->no_FunBallsPlayed = 9;
    match->facebookpostflag = newBest;
    match->installHandler(&InGamecontroller::resetFunMode);
    show(G::INGAME);
  }
  // The match between balls, its HUD up, the player to bat.
  void matchAtThePitch() {
    playerBats(true);
    match->isDisplayHud = true;
    match->currentState = S::SHOW_PITCH;
    show(G::INGAME);
  }
  // Where in the last frame's paint order a text was drawn, or a texture
  // over a point; -1 if not.
  int paintedAt(const std::string& what, Point over = {-1, -1}) const {
    const auto& commands = draws().commands;
    for (size_t i = commands.size(); i-- > 0;) {
      const eng::DrawCommand& c = commands[i];
      if (c.text == what || (c.texture == what && c.rect.contains(eng::Vec2{over.x, over.y}))) return static_cast<int>(i);
    }
    return -1;
  }
};

}  // namespace

TEST_F(ReturnQuestion, StandsAloneOverAScreenWithAnswersOfItsOwn) {
  struct Case {
    const char* screen;
    std::function<void()> show;
    const char* answerPicture;  // the screen's own answer, painted under the question
    Point answer;
    std::function<bool()> answered;
  };
  const float* chooserButtons = content::ControlChooserPanel::kButtons[1];
  const std::vector<Case> cases{
      {"the control chooser (HOW DO YOU WANT TO BAT?)",
       [this] {
         matchAtThePitch();
         content::registerControlChooserTemplate();
         eng::Templates::instantiate("Prefabs/Tutorial/PfTutorial");
         gm->_IsBattingTutorialShown = true;
         step();
       },
       "BTN_STORE_BUY_NORMAL", {chooserButtons[0] + chooserButtons[2] / 2, chooserButtons[1] + chooserButtons[3] / 2},
       [] { return Prefs::getInt("ShowControlBattingTutorial") == 1; }},
      {"hit-and-score's result (Try Again ?)", [this] { hitAndScoreResult(false); },
       "BTN_YES_NORMAL", {291 + 76, 405 + 34},
       [this] { return match->CurrentMatchRuns == 0; }},
      {"hit-and-score's new best", [this] { hitAndScoreResult(true); }, "BTN_OK_NORMAL",
       {390 + 75, 480 + 34}, [this] { return !match->facebookpostflag; }},
      {"the challenge round's unlock offer",
       [this] {
         gm->LeagueSelectedNo = 1;
         gm->Total_Coins = 5000;
         SwipeScrollableObjects2::currentSelectedOption = 5;
         show(G::COMPLETE_PREVIOUS_QUICK_CHALLANGES);
       },
       "BTN_YES_NORMAL", {275 + 20, 345 + 34}, [this] { return gm->Total_Coins < 5000; }},
      {"the match's HUD between balls (its settings button)", [this] { matchAtThePitch(); },
       "BTN_SETTING_INGAME_NORMAL", {26 + 20, 20 + 20},
       [] { return GameStates::currentState == G::SETTINGS; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    TearDown();
    SetUp();
    c.show();
    const G screen = GameStates::currentState;
    ASSERT_GE(paintedAt(c.answerPicture, c.answer), 0);
    const uint64_t mismatches = gui_.controlSequenceMismatches();

    pressBack();
    step();
    ASSERT_TRUE(drewText(kQuestion));
    EXPECT_GT(paintedAt(kQuestion), paintedAt(c.answerPicture, c.answer)) << "the question is painted over the screen";
    EXPECT_EQ(0.0f, eng::Time::timeScale());

    tap(c.answer.x, c.answer.y);
    step();
    EXPECT_FALSE(c.answered()) << "the screen under the question took a tap";
    EXPECT_EQ(screen, GameStates::currentState);
    EXPECT_TRUE(drewText(kQuestion));

    // While it is up, every pass makes the controls its Layout pass made.
    EXPECT_EQ(mismatches, gui_.controlSequenceMismatches());

    tap(kQuestionNo.x, kQuestionNo.y);
    step();
    EXPECT_FALSE(drewText(kQuestion));
    EXPECT_FALSE(GameManager::isPop);
    tap(c.answer.x, c.answer.y);
    step();
    EXPECT_TRUE(c.answered()) << "the screen takes its taps again once the question is answered";
  }
}

// The back key does nothing on a question of the game's own (the resume
// question), the help screen and the spin-to-win pack screen: use their buttons.
TEST_F(ReturnQuestion, NeverOpensWhereTheBackKeyDoesNothing) {
  struct Case {
    const char* screen;
    std::function<void()> show;
    Point button;
    G after;  // where the screen's own button leads
  };
  const std::vector<Case> cases{
      {"the resume question",
       [this] {
         gm->Total_Coins = 1000;
         Prefs::setInt("QuickMatchSelected", 1);
         Prefs::setInt("QisShowGameSaveDataPopup", 1);
         show(G::GAMEDATASAVE_POPUP);
       },
       {420 + 76, 415 + 34}, G::SELECT_TEAM},  // NO: a new quick match
      {"the main menu's help screen (HOW TO PLAY)",
       [this] {
         InGamecontroller::_instance.reset();  // no match: CLOSE goes back to the menu
         show(G::HELP);
       },
       {796 + 65, 578 + 21}, G::MAIN_MENU},
      {"the spin-to-win pack screen", [this] { show(G::SPIN_TO_WIN); }, {93 + 81, 542 + 41},
       G::HIT_N_SCORE_SUB_MENU},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    TearDown();
    SetUp();
    GameStates::SetCurrent_State_TO(G::MAIN_MENU);
    c.show();
    const G screen = GameStates::currentState;
    pressBack();
    step(2);
    EXPECT_FALSE(drewText(kQuestion));
    EXPECT_FALSE(GameManager::isPop);
    EXPECT_EQ(screen, GameStates::currentState);
    tap(c.button.x, c.button.y);
    step();
    EXPECT_EQ(c.after, GameStates::currentState) << toString(GameStates::currentState);
  }
}
