// A person's strokes: to every kind and length a person meets, on the
// stumps, at off stump and a ball's width outside it, the stroke the ball
// asks for (by its line and height at the bat, as the player model reads
// them), swiped or its shot button pressed, ending every 0.05 s from 0.1 to
// 0.4 s before the ball reaches the bat. Nine in ten of them meet the ball,
// swiped and pressed alike, and every one from 0.2 s.
#include <cstdio>
#include <sstream>

#include "field/shot_timing_table.h"
#include "lab_fixture.h"
#include "tests/player_model/strokes_asked.h"

namespace lab {
namespace person_strokes {

using L = BALL_LENGTH_TYPES;

constexpr float kLeads[] = {0.10f, 0.15f, 0.20f, 0.25f, 0.30f, 0.35f, 0.40f};
constexpr size_t kLeadCount = std::size(kLeads);
// The lines a person bowls: on the middle stump, at off stump, a ball's width outside it.
constexpr float kOffside[] = {0, 0.6f, 1.5f};

struct Tally {
  int strokes[kLeadCount] = {}, met[kLeadCount] = {};
  int all() const {
    int n = 0;
    for (int s : strokes) n += s;
    return n;
  }
  int allMet() const {
    int n = 0;
    for (int s : met) n += s;
    return n;
  }
};

class PersonStrokes : public DeliveryLab {
 protected:
  // One delivery with its stroke ending `endsAt` s after the release: swiped,
  // or the shot button `button` (a picture's name) pressed 0.07 s and let
  // go then. Whether the bat met the ball, and the stroke played.
  bool played(const Delivery& d, BATSMAN_STATES stroke, const char* button, float endsAt, BATSMAN_STATES& playedStroke) {
    GameManager::_instance->isButtonMode = button != nullptr;
    releaseDelivery(d, true);
    ctl->isDisplayHud = true;
    bat->isShotButtonVisible = true;
    const double released = eng::Time::realtimeSinceStartup();
    const std::vector<FingerEvent> swipe = button ? std::vector<FingerEvent>{} : personSwipe(stroke, endsAt);
    size_t next = 0;
    eng::Vec2 press;
    playedStroke = BATSMAN_STATES::NONE;
    for (double t = 0; t < kGiveUpAfter; t += eng::Time::kFixedDeltaTime) {
      if (button) {
        // The button's place as the last frame drew it; down, then up as a finger taps.
        if (next == 0 && t >= endsAt - 0.07 - 1e-4) {
          const eng::DrawCommand* c = draws().findTexture(button);
          if (!c) return false;
          press = {c->rect.x + c->rect.width / 2, c->rect.y + c->rect.height / 2};
          input_.pointerDown(press.x, press.y);
          next = 1;
        } else if (next == 1 && t >= endsAt - 1e-4) {
          input_.pointerUp(press.x, press.y);
          next = 2;
        }
      } else {
        for (; next < swipe.size() && swipe[next].at <= t + 1e-6; ++next) {
          const FingerEvent& e = swipe[next];
          if (e.kind == 0) input_.pointerDown(e.p.x, e.p.y, released + e.at);
          if (e.kind == 1) input_.pointerMove(e.p.x, e.p.y);
          if (e.kind == 2) input_.pointerUp(e.p.x, e.p.y, released + e.at);
        }
      }
      physicsStep();
      if (playedStroke == BATSMAN_STATES::NONE && isShotState(bat->currentState)) playedStroke = bat->currentState;
      if (ball->isHitToBat) return true;
      if (endedUnmet()) return false;
    }
    return false;
  }

  void TearDown() override {
    if (GameManager::_instance) GameManager::_instance->isButtonMode = false;
    DeliveryLab::TearDown();
  }
};

TEST_F(PersonStrokes, NineInTenMeetTheBallFromATenthToFourTenthsOfASecondBefore) {
  playsOut = true;
  difficulty = 0;
  reload();
  Tally swiped, pressed;
  std::ostringstream rows;
  rows.setf(std::ios::fixed);
  rows.precision(2);
  for (BOWLER_TYPE kind : kAllKinds)
    for (L length : {L::YORKER, L::FULL_PITCHED, L::GOOD_LENGTH, L::SHORT_PITCHED})
      for (float offside : kOffside) {
        const Delivery d{kind, length, 0, -offside, BATSMAN_TYPE::RH_BATSMAN};
        const Result left = bowl(d, true);
        ASSERT_GT(left.arrivalAt, 0) << describe(d) << ": never reached the bat";
        const float arrival = left.arrivalAt - left.releasedAt;
        // Where it comes to the bat, as the person reads it: to his off side (-x), how high.
        const float u = -left.atStriker.x, h = left.atStriker.y;
        const std::vector<BATSMAN_STATES> strokes = player_model::strokesAskedFor(u, h);
        const char* button = player_model::buttonAskedFor(u, h, false);
        for (size_t i = 0; i < kLeadCount; ++i) {
          for (BATSMAN_STATES stroke : strokes) {
            BATSMAN_STATES as = BATSMAN_STATES::NONE;
            const bool met = played(d, stroke, nullptr, arrival - kLeads[i], as);
            ++swiped.strokes[i];
            swiped.met[i] += met;
            rows << (met ? "   " : "!! ") << describe(d) << " (" << u << " off, " << h << " high) swiped "
                 << toString(stroke) << " " << kLeads[i] << " s before: " << toString(as) << '\n';
          }
          BATSMAN_STATES as = BATSMAN_STATES::NONE;
          const bool met = played(d, BATSMAN_STATES::NONE, button, arrival - kLeads[i], as);
          ++pressed.strokes[i];
          pressed.met[i] += met;
          rows << (met ? "   " : "!! ") << describe(d) << " (" << u << " off, " << h << " high) pressed " << button
               << " " << kLeads[i] << " s before: " << toString(as) << '\n';
        }
      }
  std::ostringstream table;
  for (size_t i = 0; i < kLeadCount; ++i)
    table << "| " << kLeads[i] << " s | " << swiped.strokes[i] << " | " << swiped.met[i] << " | " << pressed.strokes[i]
          << " | " << pressed.met[i] << " |\n";
  for (const Tally* t : {&swiped, &pressed}) {
    SCOPED_TRACE(t == &swiped ? "swiped" : "pressed");
    EXPECT_GE(t->allMet() * 10, t->all() * 9) << table.str() << rows.str();
    for (size_t i = 2; i < kLeadCount; ++i) EXPECT_EQ(t->met[i], t->strokes[i]) << kLeads[i] << " s\n" << table.str() << rows.str();
  }
  if (std::getenv("DELIVERY_LAB_TABLE")) std::printf("%s", table.str().c_str());
}

}  // namespace person_strokes
}  // namespace lab
