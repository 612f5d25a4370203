// The steps every mode launcher shares: the squad builder, the stake, and
// the save-and-load of the match scene.
#include <string>
#include <vector>

#include "framework/gui_manager.h"
#include "framework/my_sound.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "shell/game_manager.h"
#include "shell/match_launch.h"
#include "shell/match_save_data.h"
#include "shell/player_details.h"

using eng::Prefs;

namespace {

// Empty fields are kept so that positions still line up: "A##B" gives "A", "", "B", and an empty
// string gives one empty entry.
std::vector<std::string> splitHash(const std::string& s) {
  std::vector<std::string> out;
  size_t from = 0;
  while (true) {
    const size_t at = s.find('#', from);
    out.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return out;
    from = at + 1;
  }
}

std::string entry(const std::map<std::string, std::string>& table, const std::string& team) {
  const auto it = table.find(team);
  return it == table.end() ? std::string() : it->second;
}

}  // namespace

// The four '#' lists are parallel: entry i of each describes player i. The name list alone sets
// the squad's size, which the resume code also uses as the number of stored records to read. An
// index outside TEAMS gives an empty squad.
Squad MatchLaunch::GetTeamInfo(int TeamIndex) {
  Squad squad;
  if (TeamIndex < 0 || TeamIndex >= static_cast<int>(gm.TEAMS.size())) return squad;
  const std::string& team = gm.TEAMS[static_cast<size_t>(TeamIndex)];
  const auto names = splitHash(entry(gm.Team, team));
  const auto batting = splitHash(entry(gm.BatsMan_Type, team));
  const auto kinds = splitHash(entry(gm.Bowler_Bowling_Type, team));
  const auto hands = splitHash(entry(gm.Bowler_Type, team));
  // A list shorter than the names yields empty labels instead of reading past its end.
  auto at = [](const std::vector<std::string>& v, size_t i) { return i < v.size() ? v[i] : std::string(); };
  for (size_t i = 0; i < names.size(); ++i) {
    auto p = std::make_shared<Player_Details>();
    p->PlayerId = static_cast<int>(i);
    p->Name = names[i];
    p->BatsmanTypeLabel = at(batting, i);
    // Any label but "RH", an empty one included, counts as left-handed.
    p->batsManType = p->BatsmanTypeLabel == "RH" ? BATSMAN_TYPE::RH_BATSMAN : BATSMAN_TYPE::LH_BATSMAN;
    p->BowlerBowlingTypeLabel = at(kinds, i);
    // An unmatched label leaves the type as Player_Details initialises it.
    if (p->BowlerBowlingTypeLabel == "Fast")
      p->BowlerBowlingType = BOWLER_TYPE::FAST_BOWLER;
    else if (p->BowlerBowlingTypeLabel == "Medium Fast")
      p->BowlerBowlingType = BOWLER_TYPE::MEDIUM_FAST_BOWLER;
    else if (p->BowlerBowlingTypeLabel == "Spin")
      p->BowlerBowlingType = BOWLER_TYPE::SPIN_BOWLER;
    p->BowlerHandType = at(hands, i) == "Right-Hand" ? BOWLER_HAND_TYPE::RH_BOWLER : BOWLER_HAND_TYPE::LH_BOWLER;
    squad.push_back(std::move(p));
  }
  return squad;
}

// DataPrefix and isPlayingTournament, as they stand at the call, pick the key and the table whose
// first entry becomes the stake.
void MatchLaunch::ResetBets() {
  gm.OverIndex = 0;
  gm.BetIndex = 0;
  Prefs::setInt(gm.DataPrefix + "BetValue", gm.isPlayingTournament ? gm.bet_Tournament[0] : gm.bet_QuickMatch[0]);
}

// A balance of 500 with a stake of 100 becomes 400, in memory and in the store. Nothing is flushed
// here; LoadLevel does that.
void MatchLaunch::BetDeduction() {
  gm.Total_Coins -= Prefs::getInt(gm.DataPrefix + "BetValue");
  Prefs::setInt("Initial_coin", gm.Total_Coins);
}

// Callers set the teams, squads and player indexes first, because the launch's save snapshots
// them.
void MatchLaunch::LoadLevel(const std::string& LevelName) {
  if (eng::Camera* cam = eng::Camera::main()) MySound::StopSound(SOUND_CLIP::MAIN_MENU, &cam->gameObject());
  if (GUIManager* root = GUIManager::SharedInstance()) root->SetRandomLoadingText();
  gm.isLoading = true;
  Prefs::setString("DataPrefix", gm.DataPrefix);
  gm.SetGameLevel();
  gm.saveGroupTable();
  Prefs::save();
  // Must come before the scene load, while gm still holds the match as set up.
  MatchSaveData(gm).OnApplicationKill();
  eng::SceneManager::loadScene(LevelName);
}
