// The layout check: every screen in its main states keeps the layout rules
// (tests/layout_check/layout_rules.h); a fault names the screen, the state
// and the two rectangles.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "platform/resources/texture.h"

#include "tests/layout_check/layout_rules.h"
#include "tests/layout_check/screen_cases.h"

namespace {

class LayoutCheck : public ScreenFixture, public ::testing::WithParamInterface<size_t> {};

}  // namespace

TEST_P(LayoutCheck, KeepsTheRules) {
  const ScreenCase& sc = screenCases()[GetParam()];
  sc.show(*this);
  const auto found = layout::faults(draws(), sc.screen, sc.state.empty() ? "opened" : sc.state);
  for (const std::string& f : found) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(, LayoutCheck, ::testing::Range<size_t>(0, screenCases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) { return screenCases()[info.param].name(); });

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
    gui::Label(500, 100, 60, 30, "MUCH TOO LONG", 20);  // one word per line, taller than the box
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
