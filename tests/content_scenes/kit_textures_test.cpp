// The 3D pictures the match loads by path: every team's kit and props, the
// weekly and fun kits, the umpire's kit behind its material, and both skies
// with all six faces.
#include <string>

#include "content/ground_scenes.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"
#include "platform/resources/resources.h"
#include "platform/resources/text_asset.h"
#include "platform/resources/texture.h"
#include "shell/team_list.h"
#include <algorithm>
#include "tests/content_scenes/scene_fixture.h"

namespace {

// Loads the match's assets by resource path and checks that each arrives in usable form. One test
// gathers picture paths from a fixed list and the team table, then loads them all under a common
// base folder. The others check the sky materials and the text of the league targets. No scene is
// loaded; the fixture's set-up is enough.
class KitTextures : public SceneTest {};

TEST_F(KitTextures, EveryKitPictureTheMatchNamesLoads) {
  const std::string base = "TEXTURES/CricketTeamTextures/";
  std::vector<std::string> paths = {"WeeklyTourTex/WeeklyCricket_Yellow", "WeeklyTourTex/weekly_Props_yellow",
                                    "WeeklyTourTex/WeeklyCricket_Red",    "WeeklyTourTex/weekly_Props_red",
                                    "FunTex/fun_Player1",                 "FunTex/fun_Player2",
                                    "FunTex/fun_Props",                   "Umpire/Cricket_Umpire",
                                    "Umpire/Cricket_Umpire_Weekly"};
  // Both paths use the same upper string, so a team added to the table needs a picture of exactly
  // that name under Team/ and another under Props/.
  for (const team_list::Team& team : team_list::kTeams) {
    paths.push_back("Team/" + std::string(team.upper));
    paths.push_back("Props/" + std::string(team.upper));
  }
  for (const auto& p : paths) {
    auto t = eng::Resources::load<eng::Texture>(base + p);
    ASSERT_TRUE(t) << p;
    EXPECT_EQ(t->width(), 256) << p;
  }
  auto umpire = eng::Resources::load<eng::Material>("Materials/Cricket_Umpire_01");
  ASSERT_TRUE(umpire);
  EXPECT_TRUE(umpire->mainTexture());
}

TEST_F(KitTextures, BothSkiesAreWholeCubes) {
  for (const char* sky : {"SkyBox/Sunny3 Skybox", "SkyBox/StarryNight Skybox"}) {
    auto m = eng::Resources::load<eng::Material>(sky);
    ASSERT_TRUE(m) << sky;
    EXPECT_TRUE(eng::RenderSettings::isCubeSky(*m)) << sky;
  }
}

TEST_F(KitTextures, EveryLeagueHasItsFifteenRoundTargets) {
  for (int league = 1; league <= 5; ++league) {
    auto t = eng::Resources::load<eng::TextAsset>("SubChallenges_" + std::to_string(league));
    ASSERT_TRUE(t) << league;
    const std::string& s = t->text();
    // Slashes separate the targets, so fifteen need fourteen; a trailing slash would make fifteen
    // and fail.
    EXPECT_EQ(std::count(s.begin(), s.end(), '/'), 14) << s;
  }
  // Searching backwards from position 0 can match only at the start, so this is a starts-with
  // test.
  EXPECT_EQ(eng::Resources::load<eng::TextAsset>("SubChallenges_1")->text().rfind("SCORE ", 0), 0u);
}

}  // namespace
