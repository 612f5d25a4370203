// The ball's part of the delivery's log line: the record opened at the
// release, booked by the umpire's signal or at the delivery's end.
#include <algorithm>
#include <string>

#include "field/ball_indicator_script.h"
#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/bowler_script.h"
#include "field/ingame_match.h"
#include "field/umpire.h"
#include "shell/player_details.h"

namespace {

// What the umpire gave the striker out for: bowled when the delivery broke
// the stumps, else the record's out status.
const char* dismissal(const BatsmanScript* bat, bool stumpsHit) {
  if (stumpsHit) return "BOWLED";
  const Player_Details* striker = bat ? bat->BatsmanObject.get() : nullptr;
  const std::string status = striker ? striker->outStatus : std::string();
  if (status == "Caught out") return "CAUGHT";
  if (status == "Run out") return "RUN_OUT";
  return "OUT";
}

}  // namespace

void BallScript::openDeliveryLog() {
  DeliveryLog::Record r;
  if (auto* ctl = InGameMatch::SharedInstance()) {
    r.over = ctl->NoOfOversDone;
    int legal = 0;
    for (BALL_TYPE kind : ctl->BallsTypeList)
      if (kind != BALL_TYPE::NO_BALL && kind != BALL_TYPE::WIDE_BALL) ++legal;
    r.ball = legal + 1;
    r.playerBats = ctl->isPlayerBatting;
  }
  if (auto* bat = BatsmanScript::SharedInstance(); bat && bat->BatsmanObject) r.striker = bat->BatsmanObject->PlayerId;
  // Opened before the release books the delivery, by the same rule.
  r.noBall = BowlerScript::releaseBooksNoBall();
  if (auto* bowler = BowlerScript::SharedInstance()) r.kind = bowler->bowlerType;
  if (auto* indicator = BallIndicatorScript::SharedInstance()) {
    r.length = indicator->ballLenghtType;
    r.spin = indicator->ballSpinDirection;
  }
  hitRunsBooked_ = 0;
  ballFacedCounted_ = false;
  ballFacedBy_.reset();
  deliveryLog.open(r);
}

DeliveryLog::Contacts BallScript::deliveryContacts() const {
  DeliveryLog::Contacts c;
  c.bat = isHitToBat || isHitRunsBooked;
  c.body = isHitToBody;
  c.stumps = ishitToStump;
  c.keeper = isBallAtWicketKeeper && !isBallThrownAtWeeketKeeper;
  c.fielder = isBallInFielderHand || isBallThrownAtWeeketKeeper;
  return c;
}

void BallScript::bookDeliverySignal(UMPIRE_DECISION decision) {
  if (!deliveryLog.isOpen()) return;
  const BatsmanScript* bat = BatsmanScript::SharedInstance();
  const BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance();
  const Umpire* umpire = Umpire::SharedInstance();
  const int ran = bat ? bat->RunningRuns : 0;
  const DeliveryLog::Contacts c = deliveryContacts();
  // The no-ball's extra was booked at the release; the flag may be cleared
  // since (a not-out throw clears it), the record keeps it.
  const bool noBall = deliveryLog.record().noBall;
  switch (decision) {
    case UMPIRE_DECISION::FOUR:
      deliveryLog.book(c.bat ? "FOUR" : "BYES", 4, c);
      break;
    case UMPIRE_DECISION::SIX:
      deliveryLog.book(c.bat ? "SIX" : "BYES", 6, c);
      break;
    case UMPIRE_DECISION::OUT: {
      const char* how = dismissal(bat, ishitToStump && !isBallThrownAtWeeketKeeper);
      // A catch takes back the runs run; a run-out after more than two takes one back.
      const std::string_view out = how;
      const int kept = out == "CAUGHT" ? 0 : out == "RUN_OUT" && ran > 2 ? ran - 1 : ran;
      // Out off a no-ball (run out): no legal ball, its extra booked at the
      // release. Said so, or the next ball's repeated number reads as a
      // ball not counted.
      if (noBall)
        deliveryLog.book(how, kept + 1, c, "NO_BALL");
      else
        deliveryLog.book(how, kept, c);
      break;
    }
    case UMPIRE_DECISION::WIDE:
      // The wide's run, one more while the no-ball flag stands, and the
      // no-ball's extra booked at the release.
      deliveryLog.book("WIDE", 1 + (indicator && indicator->isNoBall ? 1 : 0) + (noBall ? 1 : 0), c);
      break;
    case UMPIRE_DECISION::NO_BALL: {
      const int boundary = umpire && umpire->showFourDecision ? 4 : umpire && umpire->showSixDecision ? 6 : ran;
      deliveryLog.book("NO_BALL", 1 + boundary, c);
      break;
    }
    default:  // the other signals leave the delivery to its end
      break;
  }
}

void BallScript::bookDeliveryEnd() {
  if (!deliveryLog.isOpen()) return;
  const BatsmanScript* bat = BatsmanScript::SharedInstance();
  const int ran = std::max(bat ? bat->RunningRuns : 0, hitRunsBooked_);
  const DeliveryLog::Contacts c = deliveryContacts();
  if (deliveryLog.record().noBall)
    deliveryLog.book("NO_BALL", 1 + ran, c);
  else if (ran == 0)
    deliveryLog.book("DOT", 0, c);
  else
    deliveryLog.book(c.bat ? "RUNS" : "BYES", ran, c);
}
