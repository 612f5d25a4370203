// The named enums: sizes, the positions other code computes with, and the
// name tables both ways.
#include <gtest/gtest.h>

#include <string>

#include "framework/game_state.h"
#include "framework/image_type.h"
#include "framework/sound_clip.h"

namespace {

// The tests compare enum members as plain integers through this cast, so a failed check prints
// both positions as numbers.
template <class E>
int32_t num(E value) {
  return static_cast<int32_t>(value);
}

// Every value names itself, the name parses back to it, and names are unique
// (a duplicate would parse to its first occurrence and fail the trip back).
template <class E, class Parse>
void expectRoundTrips(int32_t count, Parse parse) {
  // Casting each index to E only works while the members are numbered 0 to count - 1 without gaps;
  // a hole would give an empty name and stop the loop there.
  for (int32_t i = 0; i < count; ++i) {
    const E value = static_cast<E>(i);
    const std::string name = toString(value);
    ASSERT_FALSE(name.empty()) << i;
    const auto back = parse(name);
    // This has to be an ASSERT because the next line dereferences the optional. It leaves only
    // this helper, so the caller still goes on to its next enum.
    ASSERT_TRUE(back.has_value()) << name;
    EXPECT_EQ(num(*back), i) << name;
  }
  // The loop stays inside the range, so both edges are tried here: -1 and count (74 for
  // GAME_STATE) must give an empty string, not a null pointer, which EXPECT_STREQ would tell
  // apart.
  EXPECT_STREQ(toString(static_cast<E>(-1)), "");
  EXPECT_STREQ(toString(static_cast<E>(count)), "");
}

TEST(NamedEnums, Counts) {
  // The totals are written out as literals, so adding or removing a member fails here until the
  // number is changed on purpose.
  EXPECT_EQ(GAME_STATE_COUNT, 74);
  EXPECT_EQ(IMAGE_TYPE_COUNT, 635);
  EXPECT_EQ(SOUND_CLIP_COUNT, 35);
  // Ties each count to the end of its list: NONE must sit at 73 when the count is 74, so a member
  // appended after it breaks this line.
  EXPECT_EQ(num(GAME_STATE::NONE), GAME_STATE_COUNT - 1);
  EXPECT_EQ(num(IMAGE_TYPE::TEXT_STORE_MENU), IMAGE_TYPE_COUNT - 1);
  EXPECT_EQ(num(SOUND_CLIP::GACHA_BGMUSIC), SOUND_CLIP_COUNT - 1);
}

TEST(NamedEnums, RoundTripEveryMember) {
  expectRoundTrips<GAME_STATE>(GAME_STATE_COUNT, parseGAME_STATE);
  expectRoundTrips<IMAGE_TYPE>(IMAGE_TYPE_COUNT, parseIMAGE_TYPE);
  expectRoundTrips<SOUND_CLIP>(SOUND_CLIP_COUNT, parseSOUND_CLIP);
}

TEST(NamedEnums, GameStatePositions) {
  // Samples spread over the list show roughly where a shift began: a member inserted between
  // MAIN_MENU (3) and INGAME (13) leaves the first two rows passing and fails every later one.
  const struct {
    GAME_STATE value;
    int32_t number;
    const char* name;
  } cases[] = {
      {GAME_STATE::LOADING, 0, "LOADING"},
      {GAME_STATE::MAIN_MENU, 3, "MAIN_MENU"},
      {GAME_STATE::INGAME, 13, "INGAME"},
      {GAME_STATE::PAUSE_MENU, 14, "PAUSE_MENU"},
      {GAME_STATE::OTHER_SELECTIONTOUR, 20, "OTHER_SELECTIONTOUR"},
      {GAME_STATE::BATSMAN_SELECT_SCREEN, 25, "BATSMAN_SELECT_SCREEN"},
      {GAME_STATE::BOWLER_SELECT_SCREEN, 26, "BOWLER_SELECT_SCREEN"},
      {GAME_STATE::TRK_LOGO, 31, "TRK_LOGO"},
      {GAME_STATE::TRIBUTE_SCREEN, 34, "TRIBUTE_SCREEN"},
      {GAME_STATE::SETTINGS, 42, "SETTINGS"},
      {GAME_STATE::QUICK_CHALLANGES, 62, "QUICK_CHALLANGES"},
      {GAME_STATE::HIT_N_SCORE_SUB_MENU, 70, "HIT_N_SCORE_SUB_MENU"},
      {GAME_STATE::NONE, 73, "NONE"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(num(c.value), c.number) << c.name;
    EXPECT_STREQ(toString(c.value), c.name);
  }
}

TEST(NamedEnums, SoundClipPositions) {
  EXPECT_EQ(num(SOUND_CLIP::BUTTON_CLICK), 0);
  EXPECT_EQ(num(SOUND_CLIP::MAIN_MENU), 9);
  EXPECT_EQ(num(SOUND_CLIP::COMMENTARY_INTRO), 12);
  EXPECT_EQ(num(SOUND_CLIP::SPLASH_SOUND), 24);
  EXPECT_STREQ(toString(SOUND_CLIP::COMMENTARY_CATCHOUT), "COMMENTARY_CATCHOUT");
}

// Screens index these runs by page or effect number, so each must be
// contiguous, in order and where the callers expect it.
TEST(NamedEnums, ImageTypeNumberedRuns) {
  // The first suffix is kept apart from the position because guide pages count from 1 and help
  // pages from 0. The batting run ends at 449, directly before the bowling run at 450.
  const struct {
    IMAGE_TYPE first;
    int32_t firstNumber;
    int32_t length;
    const char* prefix;
    int32_t firstSuffix;
  } runs[] = {
      {IMAGE_TYPE::TEX_GUIDE_1, 366, 10, "TEX_GUIDE_", 1},
      {IMAGE_TYPE::TEX_HELP_BATTING_0, 442, 8, "TEX_HELP_BATTING_", 0},
      {IMAGE_TYPE::TEX_HELP_BOWLING_0, 450, 7, "TEX_HELP_BOWLING_", 0},
  };
  for (const auto& run : runs) {
    EXPECT_EQ(num(run.first), run.firstNumber) << run.prefix;
    for (int32_t i = 0; i < run.length; ++i) {
      // For the guide run, i = 9 reaches value 375 and expects "TEX_GUIDE_10".
      EXPECT_EQ(toString(run.first + i), run.prefix + std::to_string(run.firstSuffix + i));
    }
  }
  // The value after the last guide page, 376, must not carry the prefix, which proves the run is
  // no longer than 10. rfind with position 0 returns 0 only when the name starts with the prefix.
  EXPECT_NE(std::string(toString(IMAGE_TYPE::TEX_GUIDE_1 + 10)).rfind("TEX_GUIDE_", 0), 0u);

  // These names have no regular suffix to compute (4 runs is followed by 6), so the order is
  // spelled out: offset 4 is value 274, "TEX_EFFECT_6_RUNS".
  const char* effects[] = {"TEX_EFFECT_1_RUN",   "TEX_EFFECT_2_RUNS",   "TEX_EFFECT_3_RUNS",  "TEX_EFFECT_4_RUNS",
                           "TEX_EFFECT_6_RUNS",  "TEX_EFFECT_50_RUNS",  "TEX_EFFECT_100_RUNS", "TEX_EFFECT_FREE_HITS",
                           "TEX_EFFECT_NO_BALL", "TEX_EFFECT_NOT_OUT",  "TEX_EFFECT_OUT",      "TEX_EFFECT_POWER_PLAY",
                           "TEX_EFFECT_RUN_OUT", "TEX_EFFECT_WIDE"};
  EXPECT_EQ(num(IMAGE_TYPE::TEX_EFFECT_1_RUN), 270);
  // The bound must match the length of the array above.
  for (int32_t e = 0; e < 14; ++e) EXPECT_STREQ(toString(IMAGE_TYPE::TEX_EFFECT_1_RUN + e), effects[e]);
}

TEST(NamedEnums, ImageTypeNamesKeepTheirSpelling) {
  const struct {
    IMAGE_TYPE value;
    int32_t number;
    const char* name;
  } cases[] = {
      {IMAGE_TYPE::BTN_PLAY_ACTIVE, 0, "BTN_PLAY_ACTIVE"},
      {IMAGE_TYPE::BTN_ACHIEVMENT_ACTIVE, 17, "BTN_ACHIEVMENT_ACTIVE"},
      {IMAGE_TYPE::BTN_BACK_NORMAL, 39, "BTN_BACK_NORMAL"},
      {IMAGE_TYPE::BTN_BACK_RIGHT_NORMAL, 87, "BTN_BACK_RIGHT_NORMAL"},
      {IMAGE_TYPE::TEX_COUNTRY_NAME_LEFT_ALLIGN, 189, "TEX_COUNTRY_NAME_LEFT_ALLIGN"},
      {IMAGE_TYPE::TEX_COUNTRY_NAME_CENTER_171x112, 190, "TEX_COUNTRY_NAME_CENTER_171x112"},
      {IMAGE_TYPE::BTN_SPRING_BAT_NORMAL, 296, "BTN_SPRING_BAT_NORMAL"},
      {IMAGE_TYPE::TEXT_NIDDLE, 465, "TEXT_NIDDLE"},
      {IMAGE_TYPE::BG_TERMS, 492, "BG_TERMS"},
      {IMAGE_TYPE::TEX_T20_LEADERBOARD_BG_HATRICK_SCREEN, 546, "TEX_T20_LEADERBOARD_BG_HATRICK_SCREEN"},
      {IMAGE_TYPE::TEXT_STORE_MENU, 634, "TEXT_STORE_MENU"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(num(c.value), c.number) << c.name;
    EXPECT_STREQ(toString(c.value), c.name);
  }
}

// The families of picture names, counted over the whole table: a member
// lost, doubled or mangled while editing the list shows up here.
TEST(NamedEnums, ImageTypeNameFamilies) {
  int btn = 0, tex = 0, text = 0, bg = 0;
  for (int32_t i = 0; i < IMAGE_TYPE_COUNT; ++i) {
    const std::string name = toString(static_cast<IMAGE_TYPE>(i));
    // The order of these tests doesn't matter: "TEX_" and "TEXT_" differ at their fourth
    // character, so a name can match only one prefix.
    if (name.rfind("BTN_", 0) == 0) ++btn;
    else if (name.rfind("TEX_", 0) == 0) ++tex;
    else if (name.rfind("TEXT_", 0) == 0) ++text;
    else if (name.rfind("BG_", 0) == 0) ++bg;
    else ADD_FAILURE() << "unexpected name " << name;
  }
  // The four totals add up to 635, the whole table, so a new picture changes one of them as well
  // as IMAGE_TYPE_COUNT.
  EXPECT_EQ(btn, 296);
  EXPECT_EQ(tex, 327);
  EXPECT_EQ(text, 10);
  EXPECT_EQ(bg, 2);
}

TEST(NamedEnums, ParseRejectsAnythingButAnExactName) {
  // Covers wrong case, stray spaces on either side, a bare prefix of a real name, the number after
  // the last guide page, a name from other enums and a position given as text.
  for (const char* bad : {"", "btn_play_active", "BTN_PLAY_ACTIVE ", " BTN_PLAY_ACTIVE", "BTN_PLAY", "TEX_GUIDE_11",
                          "MAIN_MENU", "0"}) {
    EXPECT_FALSE(parseIMAGE_TYPE(bad).has_value()) << '"' << bad << '"';
  }
  EXPECT_FALSE(parseGAME_STATE("QUICK_CHALLENGES").has_value());  // the member keeps its misspelling
  EXPECT_FALSE(parseGAME_STATE("main_menu").has_value());
  // The explicit length of 10 keeps the trailing NUL in the view; without it the view would end
  // after nine characters and be the valid name.
  EXPECT_FALSE(parseGAME_STATE(std::string_view("MAIN_MENU\0", 10)).has_value());
  EXPECT_FALSE(parseSOUND_CLIP("BTN_PLAY_ACTIVE").has_value());
  // The same name may belong to two enums, each with its own value.
  EXPECT_EQ(num(*parseGAME_STATE("MAIN_MENU")), 3);
  EXPECT_EQ(num(*parseSOUND_CLIP("MAIN_MENU")), 9);
}

}  // namespace
