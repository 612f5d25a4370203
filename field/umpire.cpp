/*
 * Books the umpire's decisions on the score and plays their signals. setUmpireDecisionTo changes
 * runs, extras and flags, starts a named completion step and plays the clip; the step polls until
 * the clip has ended and then sets the next decision or match state. One ball can so run through a
 * chain such as NO_BALL, FOUR, FREE_HIT, IDLE, with showFourDecision, showSixDecision,
 * showFreeHitDecision and ShoulderNoBall carrying what is still due. The score itself is kept in
 * InGameMatch and the player records. UmpireStart finds the clip player and should come before the
 * first signal.
 */
#include "field/umpire.h"

#include <string>

#include "field/ball_indicator_script.h"
#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/bowler_script.h"
#include "field/camera_manager.h"
#include "field/effects.h"
#include "field/ingame_match.h"
#include "field/stumps.h"
#include "field/umpire_striker_out_flag.h"
#include "framework/my_sound.h"
#include "platform/animation/animation.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/material.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture.h"
#include "shell/game_manager.h"
#include "shell/player_details.h"

namespace {

// The clip speed every signal but IDLE, NODDING and the unused ones plays at.
constexpr float kSignalSpeed = 0.8f;
// Completion steps poll the umpire's animation this often.
constexpr float kPollPeriod = 0.1f;

constexpr const char* kKitMaterial = "Materials/Cricket_Umpire_01";
constexpr const char* kKitTexture = "TEXTURES/CricketTeamTextures/Umpire/Cricket_Umpire";
constexpr const char* kKitTextureWeekly = "TEXTURES/CricketTeamTextures/Umpire/Cricket_Umpire_Weekly";

// The last entry of a per-ball list (the current delivery's); nothing for an empty list.
template <class List, class V>
void setLast(List& list, V value) {
  if (list.empty()) {
    eng::log::warning("Umpire: a per-ball list is empty, its last entry is not set");
    return;
  }
  list.back() = value;
}

void showBanner(EFFECTS effect) {
  if (Effects* fx = Effects::SharedInstance()) fx->DisplayEffect(effect);
}

void showCamera(CAMERA_TYPES type) {
  if (CameraManager* cam = CameraManager::SharedInstance()) cam->setCurrentCameraTypeTo(type);
}

void cameraOutsideFunMode(CAMERA_TYPES type) {
  const GameManager* gm = GameManager::SharedInstance();
  if (!(gm && gm->isFunMode)) showCamera(type);
}

void moveMatchTo(INGAME_STATES state) {
  if (InGameMatch* ctl = InGameMatch::SharedInstance()) ctl->setCurrentInGameStateTo(state);
}

// Without a match controller this reads as NONE, so a test for a certain state fails quietly.
INGAME_STATES matchState() {
  InGameMatch* ctl = InGameMatch::SharedInstance();
  return ctl ? ctl->currentState : INGAME_STATES::NONE;
}

Player_Details* bowlerRecord() {
  BowlerScript* bowler = BowlerScript::SharedInstance();
  return bowler ? bowler->BowlerObject.get() : nullptr;
}

}  // namespace

Umpire* Umpire::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<Umpire>();
  return _instance.get();
}

void Umpire::onDestroy() {
  // An umpire that goes after another has taken its place must not clear the newer one's entry.
  if (_instance.get() == this) _instance.reset();
}

void Umpire::UmpireStart() {
  const GameManager* gm = GameManager::SharedInstance();
  const bool weeklyKit = gm && (gm->isPlayingWeekly_Tournament || gm->isPlayingIPL);
  umpireMaterial = eng::Resources::load<eng::Material>(kKitMaterial);
  if (umpireMaterial)
    umpireMaterial->setMainTexture(eng::Resources::load<eng::Texture>(weeklyKit ? kKitTextureWeekly : kKitTexture));
  // Has to come before the IDLE decision below, which plays a clip on this player.
  if (!animaton) animaton = getComponent<eng::Animation>();
  setUmpireDecisionTo(UMPIRE_DECISION::IDLE);
  eng::Vec3 p = transform().position();
  p.y = 0;
  transform().setPosition(p);
}

// Each call books afresh, so a decision must be set once per event: two calls with WIDE would add
// two extras.
void Umpire::setUmpireDecisionTo(UMPIRE_DECISION decision) {
  const GameManager* gm = GameManager::SharedInstance();
  InGameMatch* ctl = InGameMatch::SharedInstance();
  BatsmanScript* bat = BatsmanScript::SharedInstance();
  BallScript* ball = BallScript::SharedInstance();
  BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance();
  const bool funMode = (gm && gm->isFunMode);

  if (ball) ball->bookDeliverySignal(decision);
  if (bat) bat->isLastBallRunComplete = false;
  currentDecision = decision;
  // IDLE leaves the match state alone. A signal that follows another, such as FOUR after NO_BALL,
  // finds the state already set and does not enter it again.
  if (decision != UMPIRE_DECISION::IDLE && ctl && ctl->currentState != INGAME_STATES::UMPIRE_DECISION) {
    ctl->setCurrentInGameStateTo(INGAME_STATES::UMPIRE_DECISION);
    if (!funMode) showCamera(CAMERA_TYPES::SHOW_UMPIRE_DECISION);
  }
  if (ctl && ctl->currentState != INGAME_STATES::INNING_END && ctl->currentState != INGAME_STATES::MATCH_END)
    ctl->spawnFielders();

  Player_Details* batsman = bat ? bat->BatsmanObject.get() : nullptr;
  // Takes back the ball just counted as faced (an extra is not a ball faced).
  auto takeBackBallFaced = [&](bool save) {
    if (ball) ball->takeBackBallFaced();
    if (save) Save_UmpireRuns();
  };
  // A boundary replaces the runs already run on the ball.
  auto bookBoundary = [&](int n) {
    // The runs already run are in both totals. With 2 run and a four, the match total rises by 4 -
    // 2 = 2, and the batsman loses 2 and then gains 4.
    const int run = bat ? bat->RunningRuns : 0;
    if (ctl) {
      ctl->CurrentMatchRuns += n - run;
      ctl->MatchPartnerShip += n - run;
    }
    if (batsman) batsman->BatsmanRuns -= run;
    // This stores match totals and ball counters, not the batsman's runs, so it may stand between
    // the two changes to BatsmanRuns.
    Save_UmpireRuns();
    if (batsman) batsman->BatsmanRuns += n;
  };
  auto bookExtraRun = [&] {
    if (!ctl) return;
    ctl->CurrentMatchRuns += 1;
    ctl->MatchPartnerShip += 1;
  };

  switch (decision) {
    case UMPIRE_DECISION::IDLE:
      animationSpeed = idleAnimationSpeed;
      // Just an idle that ends a signal leads on to the bowler's return; an idle set in another
      // match state only plays its clip.
      if (matchState() == INGAME_STATES::UMPIRE_DECISION) startCompletion("OnIdleDecisionComplete", &Umpire::OnIdleDecisionComplete);
      // Asks for the status check once the total has reached the target. The two state tests keep
      // an innings or match that is already over from being checked again.
      if (ctl && ctl->NoOfBallsThrown >= 2 && ctl->CurrentMatchRuns >= ctl->TargetRuns &&
          ctl->currentState != INGAME_STATES::INNING_END && ctl->currentState != INGAME_STATES::MATCH_END)
        ctl->CheckGameStatus();
      break;
    case UMPIRE_DECISION::SIX:
      animationSpeed = kSignalSpeed;
      bookBoundary(6);
      if (batsman) batsman->Sixes += 1;
      if (ctl) {
        ctl->sixHitCount_POWER_HITTER += 1;
        ctl->sixHitCount_ThunderBlade += 1;
        ctl->sixHitCount_SC_FIRST += 1;
        // The last entry belongs to the current ball and is overwritten, while RunsSequenceList
        // gets a new entry for the six.
        setLast(ctl->SixSequenceList, 1);
        ctl->RunsSequenceList.push_back(6);
        ctl->checkForSixHatrick();
      }
      if (bat) bat->isStrikeChanged = false;
      startCompletion("SixFourDecisionComplete", &Umpire::SixFourDecisionComplete);
      break;
    case UMPIRE_DECISION::FOUR:
      animationSpeed = kSignalSpeed;
      bookBoundary(4);
      if (batsman) batsman->Fours += 1;
      if (bat) bat->isStrikeChanged = false;
      if (ctl) {
        ctl->fourHitCount_serialHitter += 1;
        ctl->fourHitCount_BoundaryBlaster += 1;
        ctl->fourHitCount_SC_FIRST += 1;
        setLast(ctl->FourSequenceList, 1);
        ctl->checkForFoursHatrick();
        ctl->RunsSequenceList.push_back(4);
      }
      startCompletion("SixFourDecisionComplete", &Umpire::SixFourDecisionComplete);
      break;
    case UMPIRE_DECISION::OUT:
      animationSpeed = kSignalSpeed;
      if (ball && ball->ishitToStump) {
        showBanner(EFFECTS::EFFECT_OUT);
        ball->setBallVelocitToZero();
      }
      if (ctl) {
        if (funMode) {
          ctl->stopCoroutine = true;
          ctl->stopAllRoutines();
        }
        ctl->AIRunDecision = false;
        ctl->takeRunDecision = false;
      }
      if (!funMode) showCamera(CAMERA_TYPES::SHOW_UMPIRE_DECISION);
      // An out on a no-ball leads to a free hit: showFreeHitDecision makes OutDecisionComplete
      // signal FREE_HIT instead of going on to the celebration. With ShoulderNoBall set the flag
      // is not raised here.
      if (indicator && indicator->isNoBall) {
        indicator->isNoBall = false;
        if (!ShoulderNoBall) showFreeHitDecision = true;
        Save_UmpireRuns();
      }
      if (ctl) {
        ctl->MatchPartnerShip = 0;
        ctl->RunsSequenceList.push_back(0);
      }
      startCompletion("OutDecisionComplete", &Umpire::OutDecisionComplete);
      // Comes after the partnership and the run list have changed, so that the save does not miss
      // them.
      if (ctl) ctl->SaveIngameMatchPrefs();
      MySound::playSound(SOUND_CLIP::CROWD_MEDIUM, &gameObject(), false);
      break;
    case UMPIRE_DECISION::NO_BALL:
      animationSpeed = kSignalSpeed;
      if (!funMode) showCamera(CAMERA_TYPES::SHOW_UMPIRE_DECISION);
      if (ball && ball->ishitToStump) showBanner(EFFECTS::EFFECT_FREE_HITS);
      // With ShoulderNoBall the extra is booked here, for the match and for the bowler, and this
      // branch promises no free hit. The other kind gets the free hit and must not be charged a
      // second time.
      if (ShoulderNoBall) {
        if (ctl) {
          setLast(ctl->BallsTypeList, BALL_TYPE::NO_BALL);
          ctl->TotalGameExtras += 1;
        }
        if (Player_Details* b = bowlerRecord()) b->BowlerExtras += 1;
        bookExtraRun();
      } else {
        showFreeHitDecision = true;  // the release already booked this no-ball's extra
      }
      if (batsman) batsman->outStatus = "Not out";
      takeBackBallFaced(true);
      startCompletion("NoBallDecisionComplete", &Umpire::NoBallDecisionComplete);
      break;
    case UMPIRE_DECISION::WIDE:
      animationSpeed = kSignalSpeed;
      showBanner(EFFECTS::EFFECT_WIDE);
      if (ctl) {
        setLast(ctl->BallsTypeList, BALL_TYPE::WIDE_BALL);
        ctl->TotalGameExtras += 1;
      }
      if (Player_Details* b = bowlerRecord()) b->BowlerExtras += 1;
      bookExtraRun();
      // A wide that was also marked as a no-ball adds a second run, so the match total rises by 2.
      // The mark is cleared so that a later decision does not count it again.
      if (indicator && indicator->isNoBall) {
        indicator->isNoBall = false;
        bookExtraRun();
      }
      if (ball) ball->isWideBall = true;
      takeBackBallFaced(true);
      startCompletion("WideBallDecisionComplete", &Umpire::WideBallDecisionComplete);
      break;
    // animationSpeed is not set in this case, so the nod plays at the speed left by the signal
    // before it.
    case UMPIRE_DECISION::NODDING: {
      if (!funMode) showCamera(CAMERA_TYPES::SHOW_UMPIRE_DECISION);
      if (indicator && indicator->isNoBall) {
        indicator->isNoBall = false;
        showFreeHitDecision = true;
        Save_UmpireRuns();
      }
      startCompletion("onNoddingDecisionComplete", &Umpire::onNoddingDecisionComplete);
      if (batsman) batsman->outStatus = "Not out";
      // The template is checked first because ReplaceBrokenSet destroys the broken set before it
      // makes the new one; an unknown template would leave the crease without stumps.
      if (ctl && eng::Templates::has(ctl->stumps)) Stumps::ReplaceBrokenSet(ctl->stumps);
      break;
    }
    case UMPIRE_DECISION::POWER_PLAY:
      showBanner(EFFECTS::EFFECT_POWER_PLAY);
      break;
    case UMPIRE_DECISION::FREE_HIT:
      animationSpeed = kSignalSpeed;
      // Cleared as the free hit is granted; left set, the completion step of the next boundary,
      // out or nod would grant another.
      showFreeHitDecision = false;
      if (ctl) {
        ctl->isFreeHit = true;
        ctl->isResetFreeHitFlag = false;  // the next SHOW_PITCH keeps the free hit
      }
      startCompletion("OnFreeHitDecisionComplete", &Umpire::OnFreeHitDecisionComplete);
      break;
    // As with POWER_PLAY, no completion step starts here: the clip plays, and nothing in this
    // class leads on from it.
    case UMPIRE_DECISION::BYE:
    case UMPIRE_DECISION::LEG_BYE:
    case UMPIRE_DECISION::THIRD_UMPIRE:
      break;
  }

  // Played last because the switch picks the speed. The completion step is already pending, but
  // its first poll comes 0.1 s later, when the clip is running.
  playSignalClip(decision);
  if (decision != UMPIRE_DECISION::IDLE && !funMode && !(gm && gm->isButtonMode) && ctl)
    ctl->isDisplayHud = false;
}

void Umpire::playSignalClip(UMPIRE_DECISION decision) {
  const auto i = static_cast<size_t>(decision);
  // A negative decision turns into a huge index and fails the range test. The completion step
  // still runs without a clip, and goes on as soon as nothing else is playing.
  if (!animaton || i >= animationClip.size() || !animationClip[i]) {
    eng::log::warning(std::string("Umpire: no clip for the signal ") + toString(decision));
    return;
  }
  const std::string& name = animationClip[i]->name();
  if (eng::AnimationState* s = animaton->state(name)) s->setSpeed(animationSpeed);
  animaton->crossFade(name);
}

void Umpire::startCompletion(const char* name, void (Umpire::*step)()) {
  // One pending step of a name at a time: a second start replaces the first.
  cancelInvoke(name);
  // The step repeats until it cancels itself by name, so name has to match the string in that
  // step's cancelInvoke exactly.
  invokeRepeating(name, kPollPeriod, kPollPeriod, [this, step] { (this->*step)(); });
}

// False without a clip player, so the completion steps then go on at their first poll instead of
// waiting for ever.
bool Umpire::signalPlaying() const { return animaton && animaton->isPlaying(); }

void Umpire::OnIdleDecisionComplete() {
  if (signalPlaying()) return;
  cancelInvoke("OnIdleDecisionComplete");
  moveMatchTo(INGAME_STATES::BOWLER_RETURN_BACK);
}

void Umpire::SixFourDecisionComplete() {
  if (signalPlaying()) return;
  // A free hit still due from a no-ball is signalled after the boundary; the FREE_HIT case lowers
  // the flag, so it happens once.
  if (showFreeHitDecision) {
    showBanner(EFFECTS::EFFECT_FREE_HITS);
    setUmpireDecisionTo(UMPIRE_DECISION::FREE_HIT);
  } else {
    setUmpireDecisionTo(UMPIRE_DECISION::IDLE);
  }
  // Both flags end with the boundary; left set, the next no-ball would book the same boundary
  // again.
  showFourDecision = false;
  showSixDecision = false;
  if (InGameMatch* ctl = InGameMatch::SharedInstance()) ctl->CheckGameStatus();
  cancelInvoke("SixFourDecisionComplete");
}

void Umpire::WideBallDecisionComplete() {
  if (signalPlaying()) return;
  setUmpireDecisionTo(UMPIRE_DECISION::IDLE);
  cancelInvoke("WideBallDecisionComplete");
}

void Umpire::NoBallDecisionComplete() {
  if (signalPlaying()) return;
  // The boundary goes before the free hit, because SixFourDecisionComplete grants a free hit that
  // is still due. The other order would lose the boundary, as nothing after FREE_HIT looks at
  // these two flags.
  if (showFourDecision) {
    setUmpireDecisionTo(UMPIRE_DECISION::FOUR);
  } else if (showSixDecision) {
    setUmpireDecisionTo(UMPIRE_DECISION::SIX);
  } else if (showFreeHitDecision) {
    setUmpireDecisionTo(UMPIRE_DECISION::FREE_HIT);
  } else if (ShoulderNoBall) {
    ShoulderNoBall = false;
    setUmpireDecisionTo(UMPIRE_DECISION::IDLE);
  }
  // The mark ends with the no-ball's own signal, so that a later OUT, WIDE or NODDING does not act
  // on it.
  if (BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance()) indicator->isNoBall = false;
  cancelInvoke("NoBallDecisionComplete");
}

void Umpire::OutDecisionComplete() {
  const GameManager* gm = GameManager::SharedInstance();
  if (signalPlaying()) return;
  if (showFreeHitDecision) {
    // Tells OnFreeHitDecisionComplete to send the batsman off once the free hit has been
    // signalled, instead of going back to idle.
    freeHitAfterOutDecision = true;
    if (BallScript* ball = BallScript::SharedInstance()) ball->takeBackBallFaced();
    setUmpireDecisionTo(UMPIRE_DECISION::FREE_HIT);
    showBanner(EFFECTS::EFFECT_FREE_HITS);
  } else if (InGameMatch* ctl = InGameMatch::SharedInstance()) {
    // Has to come before the MatchEnd test, since a match found to be over must not be moved on to
    // the celebration.
    ctl->CheckGameStatus();
    if (!ctl->MatchEnd) {
      cameraOutsideFunMode(CAMERA_TYPES::SHOW_PITCH);
      ctl->setCurrentInGameStateTo((gm && gm->isFunMode) ? INGAME_STATES::RESET_FUN_MODE
                                                                 : INGAME_STATES::BOWLER_CELEBRATION);
    }
  }
  cancelInvoke("OutDecisionComplete");
}

void Umpire::onNoddingDecisionComplete() {
  if (signalPlaying()) return;
  if (showFreeHitDecision) {
    if (BallScript* ball = BallScript::SharedInstance()) ball->takeBackBallFaced();
    setUmpireDecisionTo(UMPIRE_DECISION::FREE_HIT);
    showBanner(EFFECTS::EFFECT_FREE_HITS);
  }
  moveMatchTo(INGAME_STATES::BOWLER_RETURN_BACK);
  // A pending idle step would move the match to BOWLER_RETURN_BACK as well, so it is stopped along
  // with this one.
  cancelInvoke("OnIdleDecisionComplete");
  cancelInvoke("onNoddingDecisionComplete");
}

void Umpire::OnFreeHitDecisionComplete() {
  if (signalPlaying()) return;
  if (freeHitAfterOutDecision) {
    freeHitAfterOutDecision = false;
    moveMatchTo(INGAME_STATES::BATSMAN_EXIT_GROUND);
  } else {
    setUmpireDecisionTo(UMPIRE_DECISION::IDLE);
  }
  cancelInvoke("OnFreeHitDecisionComplete");
}

// Moves the match to UMPIRE_DECISION at once but books the decision after sec seconds. If the
// state still holds by then, setUmpireDecisionTo skips its entry block, camera included, which is
// why OUT, NO_BALL and NODDING switch the camera in their own cases.
void Umpire::setUmpireDecisionAfter(UMPIRE_DECISION decision, float sec) {
  if (decision != UMPIRE_DECISION::IDLE) moveMatchTo(INGAME_STATES::UMPIRE_DECISION);
  if (decision == UMPIRE_DECISION::OUT) {
    // An out is marked before the wait, so that it can be seen while the decision is still
    // pending.
    if (BatsmanScript* bat = BatsmanScript::SharedInstance()) bat->isBatsManOut = true;
    StrikerOutFlag::Write();
  }
  // Lowered so that an earlier stop does not cancel this decision; raising it during the wait
  // makes wait drop the decision.
  stopCoroutine = false;
  startRoutine("wait", wait(sec, decision));
}

eng::Routine Umpire::wait(float sec, UMPIRE_DECISION decision) {
  co_await eng::WaitForSeconds{sec};
  if (!stopCoroutine) setUmpireDecisionTo(decision);
}

void Umpire::Save_UmpireRuns() {
  const GameManager* gm = GameManager::SharedInstance();
  InGameMatch* ctl = InGameMatch::SharedInstance();
  if (!ctl) return;
  // The weekly tournament keeps its own set of keys under "W", so it does not overwrite the values
  // of another mode's prefix.
  const std::string prefix = (gm && gm->isPlayingWeekly_Tournament) ? "W" : eng::Prefs::getString("DataPrefix");
  eng::Prefs::setInt(prefix + "CurrentMatchRunsSET", ctl->CurrentMatchRuns);
  eng::Prefs::setInt(prefix + "NoOfOversDone", ctl->NoOfOversDone);
  eng::Prefs::setInt(prefix + "goodBallCnt", ctl->goodBallCnt);
  eng::Prefs::setInt(prefix + "NoOfBallsThrown", ctl->NoOfBallsThrown);
  // Each counter just written is copied to a second key ending in SET: with prefix "W",
  // WNoOfOversDone goes to WNoOfOversDoneSET. The loop reads the stored values back, so it has to
  // follow the writes above.
  for (const char* key : {"NoOfOversDone", "goodBallCnt", "NoOfBallsThrown"})
    eng::Prefs::setInt(prefix + key + "SET", eng::Prefs::getInt(prefix + key));
}
