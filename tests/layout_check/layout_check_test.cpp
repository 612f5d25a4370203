// The layout check: every screen in its main states keeps the layout rules
// (tests/layout_check/layout_rules.h); a fault names the screen, the state
// and the two rectangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "match/match_screens.h"
#include "menus/menu_screens.h"
#include "platform/gui/gui.h"
#include "platform/resources/texture.h"
#include "shell/register_game_states.h"

#include "tests/layout_check/expected_failures.h"
#include "tests/layout_check/layout_rules.h"
#include "tests/layout_check/screen_cases.h"

namespace {

class LayoutCheck : public ScreenFixture, public ::testing::WithParamInterface<size_t> {};

}  // namespace

// A case on the expected-failure list passes while its listed faults show
// (they are printed) and fails on any other fault, or once a listed fault
// has gone, so the entry is taken off the list with the screen's mend.
TEST_P(LayoutCheck, KeepsTheRules) {
  const ScreenCase& sc = screenCases()[GetParam()];
  sc.show(*this);
  const std::string state = sc.state.empty() ? "opened" : sc.state;
  auto found = layout::faults(draws(), sc.screen, state);
  if (sc.pressedAt.x >= 0)
    for (std::string& f : layout::underThePress(draws(), sc.pressedAt, sc.screen, state)) found.push_back(std::move(f));
  layout::expectOnlyListed(sc.name(), found);
}

INSTANTIATE_TEST_SUITE_P(, LayoutCheck, ::testing::Range<size_t>(0, screenCases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) { return screenCases()[info.param].name(); });

// The cases are listed before main runs: a screen table filled after that
// would leave the match's and the menus' screens without a first-open case,
// and the suite would pass a screen it never opened. With the table filled
// as the game fills it at start, every row with a routine has its case.
TEST(LayoutCheckCases, EveryFilledRowOfTheScreenTableHasItsFirstOpenCase) {
  match_screens::install();
  menu_screens::install();
  std::set<std::string> opened;
  for (const ScreenCase& c : screenCases())
    if (c.state.empty()) opened.insert(c.screen);
  for (GAME_STATE filled : {GAME_STATE::LOADING, GAME_STATE::INGAME, GAME_STATE::MAIN_MENU})
    EXPECT_TRUE(std::any_of(ScreenRegistrationTable().begin(), ScreenRegistrationTable().end(),
                            [filled](const ScreenRegistration& r) { return r.state == filled && r.handler; }))
        << "the shell's, the match's and the menus' rows are filled: " << toString(filled);
  for (const ScreenRegistration& row : ScreenRegistrationTable())
    EXPECT_TRUE(!row.handler || opened.count(toString(row.state))) << toString(row.state) << " has no first-open case";
}

// The check itself, on a stand-in screen: two buttons apart pass, the same
// button moved onto the other fails with both rectangles named.
TEST_F(LayoutCheck, AButtonMovedOntoAnotherFails) {
  float backX = 113;
  overBackdrop([&backX] {
    gui::Button(backX, 560, 163, 68, IMAGE_TYPE::BTN_BACK_NORMAL, IMAGE_TYPE::BTN_BACK_ACTIVE, true, nullptr, "");
    gui::Button(670, 560, 211, 68, IMAGE_TYPE::BTN_CONTINUE_NORMAL, IMAGE_TYPE::BTN_CONTINUE_ACTIVE, true, nullptr, "");
  });
  EXPECT_TRUE(layout::faults(draws(), "STANDIN", "apart").empty());
  backX = 600;
  step();
  const auto found = layout::faults(draws(), "STANDIN", "moved");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0],
            "STANDIN [moved] control-over-control: \"Button:BTN_BACK_NORMAL\" (600, 560, 163, 68) and "
            "\"Button:BTN_CONTINUE_NORMAL\" (670, 560, 211, 68)");
}

TEST_F(LayoutCheck, TextOverTextTextOutsideItsBoxAndOffCanvasFail) {
  overBackdrop([] {
    gui::Label(100, 100, 300, 40, "FIRST", 20);
    gui::Label(110, 105, 300, 40, "SECOND", 20);
    gui::Label(500, 100, 70, 30, "MUCH TOO LONG", 20);  // one word per line, taller than the box
    gui::Label(930, 300, 200, 40, "EDGE", 20);
  });
  const auto found = layout::faults(draws(), "STANDIN", "s");
  std::set<std::string> rules;
  for (const auto& f : found) rules.insert(f.substr(f.find("] ") + 2, f.find(':') - f.find("] ") - 2));
  EXPECT_EQ(rules, (std::set<std::string>{"text-over-text", "text-outside-box", "off-canvas"})) << ::testing::PrintToString(found);
}

// A 64 x 64 picture: a background, optionally letters (white, outlined in
// black) across the middle, optionally four coloured stripes below them.
std::vector<uint8_t> card(bool caption, bool stripes) {
  std::vector<uint8_t> px;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      std::array<uint8_t, 4> c{30, 60, 110, 255};
      if (caption && y >= 28 && y < 36 && x >= 8 && x < 56) c = (x % 4 == 0 || y == 28) ? std::array<uint8_t, 4>{0, 0, 0, 255}
                                                                                        : std::array<uint8_t, 4>{255, 255, 255, 255};
      static constexpr std::array<uint8_t, 4> kStripes[4] = {{255, 153, 51, 255}, {19, 136, 8, 255}, {200, 16, 46, 255},
                                                             {255, 205, 0, 255}};
      if (stripes && y >= 40) c = kStripes[x / 16];
      px.insert(px.end(), c.begin(), c.end());
    }
  return px;
}

TEST_F(LayoutCheck, FlatPicturesFail) {
  const struct {
    const char* name;
    bool caption, stripes, flat;
  } cases[] = {
      {"ONE_COLOUR", false, false, true},
      {"ONLY_A_CAPTION", true, false, true},
      {"A_PICTURE", true, true, false},
  };
  for (const auto& c : cases) {
    const auto image = eng::Texture::create(c.name, 64, 64, card(c.caption, c.stripes));
    overBackdrop([image] { gui::DrawTexture(100, 100, 200, 200, image); });
    const auto found = layout::faults(draws(), "STANDIN", c.name);
    EXPECT_EQ(found.size(), c.flat ? 1u : 0u) << c.name << ": " << ::testing::PrintToString(found);
  }
}

namespace {

// The rules of the faults found, in order.
std::vector<std::string> rulesOf(const std::vector<std::string>& found) {
  std::vector<std::string> rules;
  for (const auto& f : found) rules.push_back(f.substr(f.find("] ") + 2, f.find(':') - f.find("] ") - 2));
  return rules;
}

// A 64 x 16 plate, opaque in its left `opaque` fraction and clear beyond.
std::shared_ptr<eng::Texture> plate(const char* name, float opaque) {
  std::vector<uint8_t> px;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool on = static_cast<float>(x) < opaque * 64;
      px.insert(px.end(), {40, 70, 120, static_cast<uint8_t>(on ? 255 : 0)});
    }
  return eng::Texture::create(name, 64, 16, px);
}

}  // namespace

// A word too wide for its box is broken inside itself (as the pause menu's
// "PAUSED" in a box half as wide would be); words wrapped at their spaces or
// at the text's own line feeds pass.
TEST_F(LayoutCheck, AWordBrokenOverTwoLinesFails) {
  const struct {
    const char* text;
    float width;
    const char* fault;  // null: none
  } cases[] = {
      {"PAUSED", 300, nullptr},
      {"PAUSED", 150, "STANDIN [PAUSED] word-broken: \"text:PAUSED\" (100, 100, 122, 140) as \"PAU|SED\" in its box "
                      "(100, 100, 150, 300)"},
      {"GAME PAUSED", 250, nullptr},
      {"GAME\nPAUSED", 300, nullptr},
  };
  for (const auto& c : cases) {
    overBackdrop([&c] { gui::Label(100, 100, c.width, 300, c.text, 60); });
    const auto found = layout::faults(draws(), "STANDIN", c.text);
    if (c.fault) EXPECT_EQ(found, std::vector<std::string>{c.fault}) << c.text << " in " << c.width;
    else EXPECT_TRUE(found.empty()) << c.text << " in " << c.width << ": " << ::testing::PrintToString(found);
  }
}

// Text running off the picture it is drawn on (its opaque part, not its
// rectangle), cut by the group that holds it, or past the canvas edge.
TEST_F(LayoutCheck, TextCutByItsPictureItsGroupOrTheCanvasFails) {
  const auto solid = plate("SOLID_PLATE", 1), clearEnd = plate("CLEAR_ENDED_PLATE", 0.75f);
  const struct {
    const char* name;
    std::function<void()> draw;
    std::vector<std::string> rules;
  } cases[] = {
      {"on its plate", [&] {
         gui::DrawTexture(100, 100, 400, 60, solid);
         gui::Label(110, 110, 380, 40, "ON ITS PLATE", 24);
       }, {}},
      {"past its plate", [&] {
         gui::DrawTexture(100, 100, 200, 60, solid);
         gui::Label(110, 110, 500, 40, "RUNS ON PAST THE PLATE", 24);
       }, {"text-cut"}},
      {"onto the clear end of its plate", [&] {
         gui::DrawTexture(100, 100, 400, 60, clearEnd);
         gui::Label(110, 110, 380, 40, "INTO THE CLEAR PART", 24, eng::Color::white(), eng::TextAnchor::MiddleRight);
       }, {"text-cut"}},
      {"cut by its group", [&] {
         gui::BeginGroup(100, 300, 150, 40, "");
         gui::Label(0, 0, 400, 40, "CUT BY ITS GROUP", 24);
         gui::EndGroup();
       }, {"text-cut"}},
      {"past the canvas edge", [&] {
         gui::BeginGroup(850, 400, 300, 40, "");
         gui::Label(0, 0, 300, 40, "PAST THE EDGE", 24);
         gui::EndGroup();
       }, {"off-canvas"}},
  };
  for (const auto& c : cases) {
    overBackdrop(c.draw);
    const auto found = layout::faults(draws(), "STANDIN", c.name);
    EXPECT_EQ(rulesOf(found), c.rules) << c.name << ": " << ::testing::PrintToString(found);
  }
  // The fault names the picture and where its opaque part ends.
  overBackdrop(cases[2].draw);
  const auto found = layout::faults(draws(), "STANDIN", "clear end");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0].find("and \"CLEAR_ENDED_PLATE\" (100, 100, 300, 60)"), std::string::npos) << found[0];
}

// A popup's opaque plate hides the screen's text beneath it, so the popup's
// own text over that text is no fault; a see-through dim between them hides
// nothing.
TEST_F(LayoutCheck, TextUnderAnOpaquePopupPlateIsHidden) {
  const auto solid = plate("SOLID_PLATE", 1), half = plate("HALF_PLATE", 0.5f);
  const struct {
    const char* name;
    std::shared_ptr<eng::Texture> between;
    float alpha;
    std::vector<std::string> rules;
  } cases[] = {
      {"opaque plate", solid, 1, {}},
      {"plate drawn faint", solid, 0.5f, {"text-over-text"}},
      {"plate clear where the text is", half, 1, {"text-over-text", "text-cut"}},
      {"nothing between", nullptr, 1, {"text-over-text"}},
  };
  for (const auto& c : cases) {
    overBackdrop([&] {
      gui::Label(300, 200, 300, 40, "ROW UNDER THE POPUP", 24);
      if (c.between) {
        eng::Gui::setColor({1, 1, 1, c.alpha});
        gui::DrawTexture(100, 150, 600, 200, c.between);
        eng::Gui::setColor(eng::Color::white());
      }
      gui::Label(310, 205, 300, 40, "POPUP TEXT", 24);
    });
    const auto found = layout::faults(draws(), "STANDIN", c.name);
    EXPECT_EQ(rulesOf(found), c.rules) << c.name << ": " << ::testing::PrintToString(found);
  }
}

namespace {

// A picture of one colour throughout, `alpha` opaque.
std::shared_ptr<eng::Texture> filled(const char* name, int w, int h, std::array<uint8_t, 4> rgba) {
  std::vector<uint8_t> px;
  for (int i = 0; i < w * h; ++i) px.insert(px.end(), rgba.begin(), rgba.end());
  return eng::Texture::create(name, w, h, px);
}

}  // namespace

// The rules added for what a player met and the first rules missed, each on
// a stand-in: the faulty form fails with its rule, the mended form passes.
TEST_F(LayoutCheck, EachRuleForWhatAPlayerMetFailsItsStandIn) {
  const auto dim = filled("DIM_PAGE", 16, 16, {0, 0, 0, 184});
  const auto plate = filled("POPUP_PLATE", 64, 32, {30, 60, 110, 255});
  const auto blue = filled("BLUE_PANEL", 64, 32, {23, 52, 96, 255});
  const auto striped = eng::Texture::create("STRIPED_PICTURE", 64, 64, card(true, true));
  const eng::Color grey{0.53f, 0.53f, 0.56f, 1};
  const struct {
    const char* name;
    std::function<void()> draw;
    std::vector<std::string> rules;
    bool backdrop = true;  // false: over the match scene, black in the check
  } cases[] = {
      {"two buttons sharing a corner", [] {
         gui::Button(100, 100, 163, 68, IMAGE_TYPE::BTN_BACK_NORMAL, IMAGE_TYPE::BTN_BACK_ACTIVE, true, nullptr, "");
         gui::Button(250, 150, 211, 68, IMAGE_TYPE::BTN_CONTINUE_NORMAL, IMAGE_TYPE::BTN_CONTINUE_ACTIVE, true, nullptr, "");
       }, {"control-over-control"}},
      {"the one beneath not pressable", [] {
         eng::Gui::setEnabled(false);
         gui::Button(100, 100, 163, 68, IMAGE_TYPE::BTN_BACK_NORMAL, IMAGE_TYPE::BTN_BACK_ACTIVE, true, nullptr, "");
         eng::Gui::setEnabled(true);
         gui::Button(250, 150, 211, 68, IMAGE_TYPE::BTN_CONTINUE_NORMAL, IMAGE_TYPE::BTN_CONTINUE_ACTIVE, true, nullptr, "");
       }, {}},
      {"a backdrop drawn 25 px left", [] { gui::DrawTexture(-25, 0, 960, 640, IMAGE_TYPE::TEX_WEEKLY_TOUR_BG); },
       {"bare-strip"}, false},
      {"a backdrop drawn wide enough", [] { gui::DrawTexture(-25, 0, 985, 640, IMAGE_TYPE::TEX_WEEKLY_TOUR_BG); }, {},
       false},
      {"a question on the dim", [&] {
         gui::DrawTexture(0, 0, 960, 640, dim);
         gui::Label(300, 250, 360, 40, "LEAVE THE MATCH?", 24);
       }, {"no-panel"}},
      {"a question on its plate", [&] {
         gui::DrawTexture(0, 0, 960, 640, dim);
         gui::DrawTexture(250, 200, 460, 200, plate);
         gui::Label(300, 250, 360, 40, "LEAVE THE MATCH?", 24);
       }, {}},
      {"a mark wrapped alone", [] { gui::Label(300, 250, 250, 150, "Are You Sure You Want To Purchase ? ", 26); },
       {"mark-alone"}},
      {"a mark on a line of its own", [] { gui::Label(300, 250, 250, 150, "Are You Sure You\nWant To Purchase\n?", 26); },
       {}},
      {"a gap left empty", [] { gui::Label(100, 300, 600, 40, "Pay               coins now", 22); }, {"empty-gap"}},
      {"a gap filled", [&] {
         gui::Label(100, 300, 600, 40, "Pay               coins now", 22);
         gui::Label(142, 300, 90, 40, "20000", 22);
         gui::DrawTexture(210, 300, 30, 26, plate);
       }, {}},
      {"a picture pulled out of shape", [&] { gui::DrawTexture(100, 100, 300, 100, striped); }, {"stretched"}},
      {"a heading grey on blue", [&] {
         gui::DrawTexture(100, 100, 400, 80, blue);
         gui::Label(120, 120, 360, 40, "3 OVERS MATCH", 24, grey);
       }, {"low-contrast"}},
      {"a heading white on blue", [&] {
         gui::DrawTexture(100, 100, 400, 80, blue);
         gui::Label(120, 120, 360, 40, "3 OVERS MATCH", 24, eng::Color::white());
       }, {}},
      {"a number run to its plate's end", [&] {
         gui::DrawTexture(100, 100, 200, 40, plate);
         gui::Label(275, 105, 100, 30, "15", 20);
       }, {"text-at-edge"}},
  };
  for (const auto& c : cases) {
    if (c.backdrop) overBackdrop(c.draw);
    else overMatchScene(c.draw);
    const auto found = layout::faults(draws(), "STANDIN", c.name);
    EXPECT_EQ(rulesOf(found), c.rules) << c.name << ": " << ::testing::PrintToString(found);
  }
}

// A control that comes up where the press that led to its state was, and a
// match view in which no camera drew.
TEST_F(LayoutCheck, AControlUnderThePressAndABlackMatchViewFail) {
  overBackdrop([] {
    gui::Button(420, 495, 132, 75, IMAGE_TYPE::BTN_OK_NORMAL, IMAGE_TYPE::BTN_OK_ACTIVE, true, nullptr, "");
  });
  EXPECT_EQ(layout::underThePress(draws(), {484, 532}, "STANDIN", "popup").size(), 1u);
  EXPECT_TRUE(layout::underThePress(draws(), {484, 620}, "STANDIN", "popup").empty());

  overMatchScene([] { gui::Button(73, 563, 150, 68, IMAGE_TYPE::BTN_SKIP_NORMAL, IMAGE_TYPE::BTN_SKIP_ACTIVE, true, nullptr, ""); });
  EXPECT_EQ(rulesOf(layout::matchViewFaults(draws(), 0, "STANDIN", "black")), std::vector<std::string>{"nothing-drawn"});
  EXPECT_TRUE(layout::matchViewFaults(draws(), 1, "STANDIN", "a camera drew").empty());
  overBackdrop([] {});
  EXPECT_TRUE(layout::matchViewFaults(draws(), 0, "STANDIN", "a page of its own").empty());
}

// The lost panel's words and stumps stand on the middle of the canvas, as
// the banner above them does; the picture itself is laid out left of it.
TEST_F(LayoutCheck, TheLostPanelStandsOnTheMiddle) {
  const auto& cases = screenCases();
  const auto lost = std::find_if(cases.begin(), cases.end(), [](const ScreenCase& c) { return c.name() == "GAME_DECISION_lost"; });
  ASSERT_NE(lost, cases.end());
  lost->show(*this);
  for (const char* picture : {"TEX_LOSE", "TEX_LOSE1"}) {
    const eng::DrawCommand* c = draws().findTexture(picture);
    ASSERT_NE(c, nullptr) << picture;
    const eng::Rect ink = layout::inkOf(*c);
    EXPECT_NEAR(ink.center().x, 480, 12) << picture << " shows from x " << ink.x << " to " << ink.xMax();
  }
}
