// The player at the crease, batting by swipe: each of the twenty strokes,
// swiped as the ball leaves the bowler's hand at a delivery it is played to,
// meets the ball and sends it off into the stroke's sector; and swipes timed
// every 0.05 s from the release to the ball's arrival show when a swipe still
// connects.
#include <cmath>
#include <sstream>

#include "lab_fixture.h"

namespace lab {
namespace {

using S = BATSMAN_STATES;
using L = BALL_LENGTH_TYPES;

struct StrokeCase {
  S stroke;  // what is played
  S swiped;  // the sector swiped (the stroke before its variant for a rising ball); NONE: no swipe plays it
  L length;
  float x;  // the pitch marker's x for a right-hander
};

// A delivery each stroke is played to, with the computer's table's line.
const StrokeCase kStrokes[] = {
    {S::HOOK, S::HOOK, L::GOOD_LENGTH, 2.6f},
    {S::LEG_GLANCE, S::LEG_GLANCE, L::GOOD_LENGTH, 4.5f},
    {S::BYE_AREA, S::BYE_AREA, L::GOOD_LENGTH, 4.5f},
    {S::SCOOP, S::SCOOP, L::FULL_PITCHED, 0},
    {S::LATE_CUT, S::LATE_CUT, L::GOOD_LENGTH, -2.7f},
    {S::SQUARE_CUT, S::SQUARE_CUT, L::GOOD_LENGTH, -4.5f},
    {S::FRONTFOOT_COVER_DRIVE, S::FRONTFOOT_COVER_DRIVE, L::FULL_PITCHED, -2},
    {S::COVER_DRIVE, S::COVER_DRIVE, L::GOOD_LENGTH, -2},
    {S::FRONTFOOT_OFF_DRIVE, S::FRONTFOOT_OFF_DRIVE, L::FULL_PITCHED, -1},
    {S::OFF_DRIVE, S::OFF_DRIVE, L::GOOD_LENGTH, -1},
    {S::STRAIGHT_DRIVE, S::STRAIGHT_DRIVE, L::GOOD_LENGTH, -0.4f},
    {S::ON_DRIVE, S::ON_DRIVE, L::GOOD_LENGTH, 0.2f},
    {S::BIG_SHOT, S::BIG_SHOT, L::GOOD_LENGTH, 1},
    {S::PULL, S::PULL, L::GOOD_LENGTH, 2},
    {S::HOOK_BOUNCE, S::HOOK, L::BOUNCER, 2.5f},
    {S::PULL_BOUNCE, S::PULL, L::SHORT_PITCHED, 3.5f},
    {S::LEG_GLANCE_BOUNCE, S::LEG_GLANCE, L::BOUNCER, 4},
    {S::SQUARE_CUT_BOUNCE, S::SQUARE_CUT, L::SHORT_PITCHED, -3},
    {S::LATE_CUT_BOUNCE, S::NONE, L::BOUNCER, -1},
    {S::UPPER_CUT, S::LATE_CUT, L::SHORT_PITCHED, -1},
};

// Some swipe of the hand gives the sector.
bool swipeable(int sector, bool leftHanded) {
  int angles = 0;
  for (float a = 0; a < 360; a += 0.5f) angles += SwipeControl::swipeSector(a, leftHanded) == sector;
  return angles > 4;
}

}  // namespace

TEST_F(DeliveryLab, EveryStrokeSwipedAtTheReleaseSendsTheBallIntoItsSector) {
  reload();
  Table table;
  for (BATSMAN_TYPE hand : {BATSMAN_TYPE::RH_BATSMAN, BATSMAN_TYPE::LH_BATSMAN}) {
    const float side = hand == BATSMAN_TYPE::LH_BATSMAN ? -1.0f : 1.0f;
    for (const StrokeCase& c : kStrokes) {
      const Delivery d{BOWLER_TYPE::FAST_BOWLER, c.length, 0, side * c.x, hand};
      std::function<void(float)> batting;
      // A left-hander's swipe never gives PULL (the swipe rule's own gap).
      const bool swiped = c.swiped != S::NONE && swipeable(static_cast<int>(c.swiped), side < 0);
      if (swiped) {
        batting = [this, &c, started = false](float t) mutable {
          if (!started) swipe_ = swipeEndingAt(static_cast<int>(c.swiped), 0.06f);
          started = true;
          swipe_(t);
        };
      } else {
        // No swipe plays it (the computer's stroke at a bouncer, a
        // left-hander's pull): entered as the ball leaves the hand, as a
        // swipe would be.
        batting = [this, &c, started = false](float) mutable {
          if (!started) bat->setCurrentStateTo(c.swiped == S::NONE ? c.stroke : c.swiped);
          started = true;
        };
      }
      const Result r = bowl(d, true, batting);
      std::string problem;
      if (r.stroke != c.stroke) {
        problem = std::string("played ") + (r.stroke == S::NONE ? "nothing" : toString(r.stroke));
      } else if (r.contact != "bat") {
        problem = "missed";
      } else {
        // The sector the stroke aims into: the swipe's own, 25 degrees wide.
        const float aimed = heading(r.shotDirection), went = heading(r.hitVelocity);
        float off = std::fmod(std::fabs(aimed - went), 360.0f);
        off = std::min(off, 360 - off);
        if (off > 2) problem = "left the bat " + std::to_string(off) + " degrees off the stroke's aim";
        if (swiped) {
          // The aim itself lies in the swiped sector: the indicator turns 70 - angle.
          const float sectorMid = 70 - sectorAngle(static_cast<int>(c.swiped), side < 0);
          float fromMid = std::fmod(std::fabs(aimed - sectorMid) + 720, 360.0f);
          fromMid = std::min(fromMid, 360 - fromMid);
          if (fromMid > 12.5f + 1e-3f) problem = "aimed outside its sector";
        }
      }
      std::ostringstream row;
      row << toString(c.stroke) << " to " << describe(d);
      table.add(row.str(), describe(r) + " heading " + std::to_string(heading(r.hitVelocity)), problem);
    }
  }
  EXPECT_EQ(0, table.failed()) << table.str();
  table.report();
}

namespace {

// A swipe ending this long before the ball reaches the bat still connects.
// Later ones may: the swing is scrubbed from where the ball stood at the last
// physics step (two units a step), and a touch counts only in the last 0.1 of
// clip time before the contact, so the ball must be some 10 x the contact
// time x 2.5 units away when the stroke starts (about 13 for these strokes,
// 0.13 s at the bounce's speed), plus the step that reads the swipe.
constexpr float kLatestConnectingSwipe = 0.15f;

// Swipes ending every 0.05 s from the release until the ball reaches the
// bat: a stroke entered while the ball is in the shot window connects unless
// the ball is already so near that the swing cannot pass its bat-off point
// (the scrub's own rule: contact counts from the contact time less 0.1), and
// the stroke's state is entered in the first physics step after the swipe.
void swipeEveryTime(DeliveryLab& lab, std::initializer_list<BOWLER_TYPE> kinds) {
  lab.reload();
  Table table;
  for (BOWLER_TYPE kind : kinds) {
    for (L length : kLengths) {
      const Delivery d{kind, length, 0, 0, BATSMAN_TYPE::RH_BATSMAN};
      const Result left = lab.bowl(d, true);
      const float arrival = left.arrivalAt - left.releasedAt;
      const S stroke = straightStroke(length);
      // The last swipe ends a physics step before the ball reaches the bat.
      for (float end = 0.05f; end < arrival - eng::Time::kFixedDeltaTime + 1e-3f; end += 0.05f) {
        lab.swipeEndedAt_ = -1;
        bool inWindow = false, entered = false;
        float ballAway = 0;  // how far the ball still had to come at the stroke's start
        const Result r = lab.bowl(d, true, lab.swipeEndingAt(static_cast<int>(stroke), end), [&](const eng::Vec3& p) {
          if (!entered && isShotState(lab.bat->currentState)) {
            entered = true;
            inWindow = lab.ball->isInAccuracyZone;
            ballAway = DeliveryLab::kStrikerContactZ - p.z;
          }
        });
        const float lag = r.strokeAt - lab.swipeEndedAt_;
        const float before = arrival - end;
        std::ostringstream row, what;
        row << describe(d) << " swipe ending " << end << " s after the release, " << before << " s before the ball";
        what.setf(std::ios::fixed);
        what.precision(2);
        what << toString(r.stroke) << " entered +" << lag << " s after the swipe"
             << (inWindow ? " in the window" : " outside the window") << ", ball " << ballAway << " away, contact "
             << r.contact << ", grade " << toString(r.grade);
        std::string problem;
        if (!isShotState(r.stroke)) problem = "no stroke";
        else if (lag > eng::Time::kFixedDeltaTime + 1e-3f) problem = "the stroke started late";
        else if (!inWindow) problem = "the window was shut";
        else if (before >= kLatestConnectingSwipe && r.contact != "bat") problem = "missed";
        table.add(row.str(), what.str(), problem);
      }
    }
  }
  EXPECT_EQ(0, table.failed()) << table.str();
  table.report();
}

}  // namespace

TEST_F(DeliveryLab, TimedPaceSwipesFromTheReleaseToTheBallsArrival) { swipeEveryTime(*this, kPace); }

TEST_F(DeliveryLab, TimedSlowerSwipesFromTheReleaseToTheBallsArrival) { swipeEveryTime(*this, kSlower); }


}  // namespace lab
