// The steps every mode launcher shares: the squad builder, the stake, and
// the save-and-load of the match scene.
#include <string>
#include <vector>

#include "framework/gui_manager.h"
#include "framework/my_sound.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "shell/parts/match_launch.h"
#include "shell/player_details.h"

using eng::Prefs;

namespace {

// Empty fields are kept so that positions stay aligned between the tables: "A##B" gives "A", ""
// and "B". An empty string gives one empty field, not an empty list.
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

// The name list sets the squad's size and the other three lists are matched to it by position. An
// index outside TEAMS gives an empty squad, while a team without a name entry gives one player
// with an empty name.
Squad MatchLaunch::GetTeamInfo(int TeamIndex) {
  Squad squad;
  if (TeamIndex < 0 || TeamIndex >= static_cast<int>(TEAMS.size())) return squad;
  const std::string& team = TEAMS[static_cast<size_t>(TeamIndex)];
  const auto names = splitHash(entry(Team, team));
  const auto batting = splitHash(entry(BatsMan_Type, team));
  const auto kinds = splitHash(entry(Bowler_Bowling_Type, team));
  const auto hands = splitHash(entry(Bowler_Type, team));
  // A list shorter than the names yields empty labels in place of a read past its end.
  auto at = [](const std::vector<std::string>& v, size_t i) { return i < v.size() ? v[i] : std::string(); };
  for (size_t i = 0; i < names.size(); ++i) {
    auto p = std::make_shared<Player_Details>();
    p->PlayerId = static_cast<int>(i);
    p->Name = names[i];
    p->BatsmanTypeLabel = at(batting, i);
    // Any label other than "RH", an empty one included, makes a left-hander.
    p->batsManType = p->BatsmanTypeLabel == "RH" ? BATSMAN_TYPE::RH_BATSMAN : BATSMAN_TYPE::LH_BATSMAN;
    p->BowlerBowlingTypeLabel = at(kinds, i);
    // A label that matches none of the three leaves the type as Player_Details was created with.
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

// Callers set the prefix and isPlayingTournament first: the one names the key, the other picks the
// stake table.
void MatchLaunch::ResetBets() {
  OverIndex = 0;
  BetIndex = 0;
  Prefs::setInt(DataPrefix + "BetValue", isPlayingTournament ? bet_Tournament[0] : bet_QuickMatch[0]);
}

void MatchLaunch::BetDeduction() {
  // The stake is read back from the store, not from BetIndex, so the launcher has to write
  // "BetValue" under the same prefix beforehand.
  Total_Coins -= Prefs::getInt(DataPrefix + "BetValue");
  Prefs::setInt("Initial_coin", Total_Coins);
}

// The order matters: everything the match scene needs is written first, then saved, and the scene
// is loaded last.
void MatchLaunch::LoadLevel(const std::string& LevelName) {
  if (eng::Camera* cam = eng::Camera::main()) MySound::StopSound(SOUND_CLIP::MAIN_MENU, &cam->gameObject());
  if (GUIManager* root = GUIManager::SharedInstance()) root->SetRandomLoadingText();
  isLoading = true;
  Prefs::setString("DataPrefix", DataPrefix);
  SetGameLevel();
  saveGroupTable();
  Prefs::save();
  OnApplicationKill();
  eng::SceneManager::loadScene(LevelName);
}
