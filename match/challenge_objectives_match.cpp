// The quick-challenge objectives in the running match: the live check between
// balls, the final check at booking, the one-run-per-ball over and the texts.
#include <array>

#include "field/batsman_script.h"
#include "framework/swipe_scrollable_objects.h"
#include "match/challenge_objectives.h"
#include "match/in_gamecontroller.h"
#include "match/sub_challenges_unlock.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/parts/challenge_tables.h"
#include "shell/parts/ladder_state.h"
#include "shell/parts/match_result.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/squad_state.h"
#include "shell/player_details.h"

using eng::Prefs;

namespace challenge {

namespace {

using M = InGamecontroller;
constexpr std::array<int M::*, kRounds> kStarCounters{
    &M::SC1_First_StarCounter,    &M::SC1_Second_StarCounter,   &M::SC1_Third_StarCounter,
    &M::SC1_Four_StarCounter,     &M::SC1_Five_StarCounter,     &M::SC1_Six_StarCounter,
    &M::SC1_Seven_StarCounter,    &M::SC1_Eight_StarCounter,    &M::SC1_Nine_StarCounter,
    &M::SC1_Ten_StarCounter,      &M::SC1_Eleven_StarCounter,   &M::SC1_Tweleve_StarCounter,
    &M::SC1_Thirteen_StarCounter, &M::SC1_Fourteen_StarCounter, &M::SC1_Fifteen_StarCounter};

int currentRound() { return SwipeScrollableObjects2::currentSelectedOption; }

int currentLeague() {
  const MatchSetup* setup = GameManager::SharedInstance();
  return setup ? setup->LeagueSelectedNo : 0;
}

std::string bestStarsKey(int league, int round) {
  return std::string(league == 1 ? "SC_First_StarCount" : "SC_Second_StarCount") + std::to_string(round + 1);
}

// Opens a round of the league through the scene's unlock registry; without
// one, its key is written directly (the same key the registry writes).
void openRound(const ChallengeTables& tables, int league, int round) {
  if (round < 0 || round >= kRounds) return;
  if (SubChallenges_Unlock* registry = SubChallenges_Unlock::SharedInstance()) {
    if (league == 1)
      registry->UnLock(static_cast<SUBCHALLENGE_ONE>(round));
    else
      registry->UnLock_Second(static_cast<SUBCHALLENGE_TWO>(round));
    return;
  }
  const auto& keys = league == 1 ? tables.SubChallengeOneIcons : tables.SubChallengeTwoIcons;
  Prefs::setInt(keys[static_cast<size_t>(round)], 1);
}

// The live check of one league: objectives seen met are latched on the
// match; nothing is cleared and no star is counted here.
void liveCheck(M& m, int league) {
  const int round = currentRound();
  if (league != currentLeague()) return;
  const Met met = Evaluate(league, round, Read(m), Latch{m.secondaryObj1, m.secondaryObj2});
  m.primaryObj = m.primaryObj || met.primary;
  m.secondaryObj1 = m.secondaryObj1 || met.secondary1;
  m.secondaryObj2 = m.secondaryObj2 || met.secondary2;
}

}  // namespace

int LegalBalls(const InGamecontroller& m) {
  int legal = 0;
  for (BALL_TYPE t : m.BallsTypeList)
    if (t == BALL_TYPE::GOOD_BALL) ++legal;
  return m.NoOfOversDone * 6 + legal;
}

int* StarCounter(InGamecontroller& m, int round) {
  if (round < 0 || round >= kRounds) return nullptr;
  return &(m.*kStarCounters[static_cast<size_t>(round)]);
}

bool OpenSecondLeagueOnStars(const ChallengeTables& tables, const LadderState& ladder) {
  const std::string& leagueKey = tables.QuickChallengeIconsDetail_Prefs[1];
  if (ladder.QC_Total_Star_First != 45 || Prefs::getInt(leagueKey) == 1) return false;
  Prefs::setInt(leagueKey, 1);
  openRound(tables, 2, 0);
  return true;
}

Counters Read(const InGamecontroller& m) {
  Counters c;
  c.runs = m.CurrentMatchRuns;
  c.balls = LegalBalls(m);
  c.fours = m.fourHitCount_SC_FIRST;
  c.sixes = m.sixHitCount_SC_FIRST;
  c.fourHatTricks = m.FourHatrickCount;
  c.sixHatTricks = m.SixHatrickCount;
  c.partnership = m.MatchPartnerShip;
  c.overSixes = m.sixHitCount_ThunderBlade;
  c.overRuns25 = m.Check_BALL_BLASTER ? m.CurrentMatchRuns - m.Achievement_RunsAtStartOfOver_20 : -1;
  c.overRuns30 = m.Check_GOLDEN_OVER_BAT ? m.CurrentMatchRuns - m.Achievement_RunsAtStartOfOver_30 : -1;
  if (const BatsmanScript* batsman = BatsmanScript::SharedInstance()) {
    if (batsman->BatsmanObject) c.strikerRuns = batsman->BatsmanObject->BatsmanRuns;
    if (batsman->RunnerObject) c.nonStrikerRuns = batsman->RunnerObject->BatsmanRuns;
  }
  if (const SquadState* squads = GameManager::SharedInstance())
    for (size_t k = 0; k < c.orderRuns.size() && k < squads->PlayerTeam.size(); ++k)
      if (squads->PlayerTeam[k]) c.orderRuns[k] = squads->PlayerTeam[k]->BatsmanRuns;
  c.oneRunEachOver = m.isSixBallOneRunEach;
  return c;
}

}  // namespace challenge

// The match pump asks for the texts on every pass; they are rebuilt only
// when a counter they show has moved.
void InGamecontroller::buildObjectiveTexts() {
  static const InGamecontroller* builtFor = nullptr;
  static challenge::Counters builtFrom;
  const challenge::Counters c = challenge::Read(*this);
  const bool built = ObjectiveTexts_First.size() == challenge::kRounds &&
                     ObjectiveTexts_Second.size() == challenge::kRounds;
  if (built && builtFor == this && builtFrom == c) return;
  builtFor = this;
  builtFrom = c;
  ObjectiveTexts_First.resize(challenge::kRounds);
  ObjectiveTexts_Second.resize(challenge::kRounds);
  for (int r = 0; r < challenge::kRounds; ++r) {
    ObjectiveTexts_First[static_cast<size_t>(r)] = challenge::ObjectiveText(1, r, c);
    ObjectiveTexts_Second[static_cast<size_t>(r)] = challenge::ObjectiveText(2, r, c);
  }
}

void InGamecontroller::isChallengesAchieved_1() { challenge::liveCheck(*this, 1); }
void InGamecontroller::isChallengesAchieved_2() { challenge::liveCheck(*this, 2); }

// The booking's check: one evaluation gives the flags, the stars (and with
// them the coins of the reward step) and the panel's figures alike. What
// holds at the end counts; objectives of one over count once seen.
void InGamecontroller::checkForQuickChallenges() {
  eng::log::error("checkForQuickChallenges");
  if (!isPlayerBatting) return;
  MatchResult* result = GameManager::SharedInstance();
  ChallengeTables* challenges = GameManager::SharedInstance();
  LadderState* ladder = GameManager::SharedInstance();
  const int league = challenge::currentLeague(), round = challenge::currentRound();
  int* counter = challenge::StarCounter(*this, round);
  if (!result || (league != 1 && league != 2) || !counter) return;

  const challenge::Met met =
      challenge::Evaluate(league, round, challenge::Read(*this), challenge::Latch{secondaryObj1, secondaryObj2});
  primaryObj = met.primary;
  secondaryObj1 = met.secondary1;
  secondaryObj2 = met.secondary2;
  *counter = met.stars();

  if (primaryObj) {
    result->isGemsEarned = true;
    challenge::openRound(*challenges, league, round + 1);
  }
  const std::string bestKey = challenge::bestStarsKey(league, round);
  if (Prefs::getInt(bestKey) < *counter) Prefs::setInt(bestKey, *counter);
  CurrentStarCount = *counter;
  result->isQuickChallengeWin = primaryObj;

  if (league == 1) {
    isAllSubChallengeUnlock = true;
    for (const std::string& key : challenges->SubChallengeOneIcons)
      if (Prefs::getInt(key) != 1) {
        isAllSubChallengeUnlock = false;
        break;
      }
    if (isAllSubChallengeUnlock) {
      challenge::openRound(*challenges, 2, 0);
      Prefs::setInt(challenges->QuickChallengeIconsDetail_Prefs[1], 1);
      ladder->QuickChallengeIconsDetail_2 = Prefs::getInt(challenges->QuickChallengeIconsDetail_Prefs[1]);
    }
  }
  Prefs::save();
}

void InGamecontroller::Load_Star_For_Subchallenges() {
  const int league = challenge::currentLeague(), round = challenge::currentRound();
  const int* counter = challenge::StarCounter(*this, round);
  if ((league != 1 && league != 2) || !counter) return;
  const std::string key = challenge::bestStarsKey(league, round);
  if (Prefs::getInt(key) < *counter) Prefs::setInt(key, *counter);
}

// An over of six legal deliveries each scoring exactly one run: six entries
// of one completed run each, and no no-ball whose runs could stand among them.
void InGamecontroller::CheckPerBallRuns() {
  int legal = 0;
  bool noBall = false;
  for (BALL_TYPE t : BallsTypeList) {
    if (t == BALL_TYPE::GOOD_BALL) ++legal;
    if (t == BALL_TYPE::NO_BALL) noBall = true;
  }
  bool singles = RunsSequenceList.size() == 6;
  for (int runs : RunsSequenceList)
    if (runs != 1) singles = false;
  isOneRun = singles && legal == 6 && !noBall;
}
