// The lab's timed swipes played at a window's frame rates: frames of uneven
// length around 20, 30 and 60 a second, the swipe's press, moves and release
// reaching the game in the first frame after they happen, as a window's
// events do (and, as the player model's, stamped with their moment). What a
// swipe does must not depend on the frame rate: it plays the stroke swiped,
// and connects as often at every rate as it does on the lab's fixed steps.
#include <cstdio>
#include <random>
#include <sstream>

#include "field/shot_timing_table.h"
#include "lab_fixture.h"

namespace lab {
namespace swipe_frame_rate {

using L = BALL_LENGTH_TYPES;

struct FrameRate {
  const char* name;
  double meanSeconds;    // 0: the lab's frames, one physics step each
  bool stamped = false;  // presses and lifts carry their moment
};
void PrintTo(const FrameRate& r, std::ostream* os) { *os << r.name; }

// How the swipes ending in one band of time before the ball fared.
struct Band {
  const char* name;
  float from, to;  // seconds before the ball reaches the bat
  int swipes = 0, connected = 0;
};

struct Tally {
  Band bands[3] = {{"0.40 s or more", 0.40f, 99}, {"0.15 to 0.40 s", 0.15f, 0.40f}, {"under 0.15 s", 0, 0.15f}};
  int swipes = 0, connected = 0;
  void add(float before, bool met) {
    ++swipes;
    connected += met;
    for (Band& b : bands)
      if (before >= b.from && before < b.to) {
        ++b.swipes;
        b.connected += met;
      }
  }
};

class SwipeFrameRate : public DeliveryLab, public ::testing::WithParamInterface<FrameRate> {
 protected:
  // One delivery with a swipe of `stroke` whose release comes `endsAt`
  // seconds after the ball's: whether the swiped stroke met the ball.
  // Frames are drawn from `frames` (the lab's own steps when the rate is 0).
  bool swipedDelivery(const Delivery& d, BATSMAN_STATES stroke, float endsAt, const FrameRate& rate,
                      std::mt19937& frames) {
    releaseDelivery(d, true);
    const double released = eng::Time::realtimeSinceStartup();

    const std::vector<FingerEvent> events = personSwipe(stroke, endsAt);
    const BATSMAN_STATES swiped = remapShotForLength(stroke, static_cast<int>(d.length));

    std::uniform_real_distribution<double> spread(0.6, 1.4);
    size_t next = 0;
    double now = 0;  // real seconds since the release
    while (now < kGiveUpAfter) {
      const double dt = rate.meanSeconds > 0 ? rate.meanSeconds * spread(frames) : eng::Time::kFixedDeltaTime;
      now += dt;
      for (; next < events.size() && events[next].at <= now + 1e-9; ++next) {
        const FingerEvent& e = events[next];
        const double at = rate.stamped ? released + e.at : -1;
        if (e.kind == 0) input_.pointerDown(e.p.x, e.p.y, at);
        if (e.kind == 1) input_.pointerMove(e.p.x, e.p.y);
        if (e.kind == 2) input_.pointerUp(e.p.x, e.p.y, at);
      }
      eng::Engine::get().frame(dt);
      if (isShotState(bat->currentState) && bat->currentState != swiped) return false;  // another stroke
      if (ball->isHitToBat) return true;
      if (endedUnmet()) return false;
    }
    return false;
  }

  // Every kind and length, straight, swipes ending every 0.05 s from the
  // release until a step before the ball reaches the bat, at both the lab's
  // steps and the rate. When the ball reaches the bat comes from the ball
  // left alone on the lab's steps.
  void timedSwipes(const FrameRate& rate, Tally& lab, Tally& atRate, std::string& rows) {
    reload();
    std::mt19937 frames(7);
    std::ostringstream out;
    for (BOWLER_TYPE kind : kAllKinds)
      for (L length : kLengths) {
        const Delivery d{kind, length, 0, 0, BATSMAN_TYPE::RH_BATSMAN};
        const Result left = bowl(d, true);
        const float arrival = left.arrivalAt - left.releasedAt;
        for (float end = 0.05f; end < arrival - eng::Time::kFixedDeltaTime + 1e-3f; end += 0.05f) {
          const bool onSteps = swipedDelivery(d, straightStroke(length), end, {"", 0}, frames);
          const bool met = swipedDelivery(d, straightStroke(length), end, rate, frames);
          lab.add(arrival - end, onSteps);
          atRate.add(arrival - end, met);
          out << "  " << describe(d) << " swipe " << end << " s after the release, " << arrival - end
              << " s before the ball: " << (onSteps ? "met" : "missed") << " on the lab's steps, "
              << (met ? "met" : "missed") << " at " << rate.name << '\n';
        }
      }
    rows = out.str();
  }
};

TEST_P(SwipeFrameRate, TimedSwipesPlayTheStrokeSwipedAndConnectAsOnTheLabsSteps) {
  const FrameRate rate = GetParam();
  Tally lab, atRate;
  std::string rows;
  timedSwipes(rate, lab, atRate, rows);
  std::ostringstream table;
  for (size_t i = 0; i < std::size(lab.bands); ++i)
    table << rate.name << " | " << lab.bands[i].name << " | " << lab.bands[i].swipes << " | "
          << lab.bands[i].connected << " | " << atRate.bands[i].connected << '\n';
  // Swipes a player times well play their stroke and connect, every one, as on the lab's steps.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(lab.bands[i].connected, lab.bands[i].swipes) << table.str() << rows;
    EXPECT_EQ(atRate.bands[i].connected, atRate.bands[i].swipes) << table.str() << rows;
  }
  // Later ones connect by the luck of the step, alike at every rate: within 5 in 100 of the lab's share.
  EXPECT_LE(std::abs(atRate.connected - lab.connected) * 100, 5 * lab.swipes) << table.str() << rows;
  if (std::getenv("DELIVERY_LAB_TABLE")) std::printf("%s", table.str().c_str());
}

INSTANTIATE_TEST_SUITE_P(UnevenFrames, SwipeFrameRate,
                         ::testing::Values(FrameRate{"20 fps", 1.0 / 20}, FrameRate{"30 fps", 1.0 / 30},
                                           FrameRate{"60 fps", 1.0 / 60},
                                           FrameRate{"20 fps, stamped", 1.0 / 20, true}),
                         [](const ::testing::TestParamInfo<FrameRate>& info) {
                           return std::to_string(static_cast<int>(1 / info.param.meanSeconds + 0.5)) + "fps" +
                                  (info.param.stamped ? "Stamped" : "");
                         });

}  // namespace swipe_frame_rate
}  // namespace lab
