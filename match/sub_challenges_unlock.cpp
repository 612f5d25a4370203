#include "match/sub_challenges_unlock.h"

#include <array>
#include <string>

#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/parts/challenge_tables.h"

using eng::Prefs;

namespace {

// The unlock key of round `id` in one of the shell's round-key arrays; null
// outside 0..14 or without a shell.
const std::string* roundKey(int32_t id, std::array<std::string, 15> ChallengeTables::*keys) {
  ChallengeTables* tables = GameManager::SharedInstance();
  if (!tables || id < 0 || id >= 15) return nullptr;
  return &(tables->*keys)[static_cast<size_t>(id)];
}

// Writes the key once: the list grows only when a round really opens.
template <class Id>
void open(Id id, std::array<std::string, 15> ChallengeTables::*keys, std::vector<Id>& opened) {
  const std::string* key = roundKey(static_cast<int32_t>(id), keys);
  if (!key || Prefs::getInt(*key) == 1) return;
  Prefs::setInt(*key, 1);
  opened.push_back(id);
}

}  // namespace

SubChallenges_Unlock* SubChallenges_Unlock::SharedInstance() {
  if (!_instance) _instance = eng::Ref<SubChallenges_Unlock>(eng::findObjectOfType<SubChallenges_Unlock>());
  return _instance.get();
}

void SubChallenges_Unlock::UnLock(SUBCHALLENGE_ONE id) { open(id, &ChallengeTables::SubChallengeOneIcons, subChallengesList); }

void SubChallenges_Unlock::UnLock_Second(SUBCHALLENGE_TWO id) {
  open(id, &ChallengeTables::SubChallengeTwoIcons, subChallengesList_2);
}

bool SubChallenges_Unlock::isUnLock(SUBCHALLENGE_ONE id) {
  const std::string* key = roundKey(static_cast<int32_t>(id), &ChallengeTables::SubChallengeOneIcons);
  return key && Prefs::getInt(*key) == 1;
}
