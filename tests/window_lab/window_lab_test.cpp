// The window lab: the delivery lab's timed swipes made on the game's real
// window under a virtual display, as pointer events through the X server
// (XTest), at the window's own frame rate (20, 30 and 60 a second, paced on
// the wall clock), each swipe's lead measured against the ball's drawn arrival
// (the first frame that draws the ball at the bat). Beside each rate the same
// swipes reach the headless game through the test's input with their exact
// moments, at the same frame rate: the window must connect as often.
// Run by `make window-lab` (ctest -L window_lab), under Xvfb.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

#include "field/shot_timing_table.h"
#include "platform/device/window.h"
#include "tests/delivery_lab/lab_fixture.h"
#include "tests/player_model/strokes_asked.h"
#include "tests/window_lab/x_pointer.h"

namespace window_lab {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kLeads[] = {0.15f, 0.20f, 0.25f, 0.30f, 0.35f};  // seconds before the drawn arrival
constexpr size_t kLeadCount = std::size(kLeads);

struct Rate {
  const char* name;
  int fps;
};
void PrintTo(const Rate& r, std::ostream* os) { *os << r.name; }

// The swipes of one way of playing, by lead: each in the band of the nearest
// lead (0.025 s either side), or none when the finger was that far off its
// moment (a loaded machine can wake its thread late).
struct Tally {
  int swipes[kLeadCount] = {}, connected[kLeadCount] = {};
  int offSchedule = 0;
  void add(double lead, bool met) {
    for (size_t i = 0; i < kLeadCount; ++i)
      if (std::abs(lead - kLeads[i]) < 0.025) {
        ++swipes[i];
        connected[i] += met;
        return;
      }
    ++offSchedule;
  }
  int all(const int (&v)[kLeadCount]) const {
    int s = 0;
    for (int x : v) s += x;
    return s;
  }
};

Clock::time_point after(Clock::time_point start, double seconds) {
  return start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, seconds)));
}
double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

class WindowLab : public lab::DeliveryLab, public ::testing::WithParamInterface<Rate> {
 protected:
  using Event = FingerEvent;  // the lab's swipes and presses
  struct Flight {
    bool met = false;
    double drawnArrival = -1;  // seconds after the release of the first frame drawing the ball at the bat
    double lifted = -1;        // seconds after the release at which the swipe lifted
    BATSMAN_STATES stroke = BATSMAN_STATES::NONE;
    float strokeFromZ = 0;  // where the ball was when the stroke began
  };

  // One delivery at `fps` frames a second with `events` made as they fall
  // due: on the window, through the X server by a finger that keeps its own
  // time (when `window`), else into the headless input with their moments.
  Flight fly(const lab::Delivery& d, BATSMAN_STATES swiped, const std::vector<Event>& events, int fps, bool window) {
    releaseDelivery(d, true);
    Flight f;
    const Clock::time_point wall0 = Clock::now();
    const double engine0 = eng::Time::realtimeSinceStartup();
    // A person's finger moves whatever the frames are doing: a thread of its
    // own makes each event at its moment; the game reads them at its next poll.
    std::thread finger;
    if (window)
      finger = std::thread([&] {
        for (const Event& e : events) {
          std::this_thread::sleep_until(after(wall0, e.at));
          if (e.kind == 0) pointer_->press(e.p.x, e.p.y);
          if (e.kind == 1) pointer_->move(e.p.x, e.p.y);
          if (e.kind == 2) {
            pointer_->release(e.p.x, e.p.y);
            f.lifted = since(wall0);
          }
        }
      });
    size_t next = 0;
    double frameAt = 0;
    for (int k = 1; frameAt < kGiveUpAfter; ++k) {
      const double target = static_cast<double>(k) / fps;
      for (; !window && next < events.size() && events[next].at < target; ++next) {
        const Event& e = events[next];
        if (e.kind == 0) input_.pointerDown(e.p.x, e.p.y, engine0 + e.at);
        if (e.kind == 1) input_.pointerMove(e.p.x, e.p.y);
        if (e.kind == 2) {
          input_.pointerUp(e.p.x, e.p.y, engine0 + e.at);
          f.lifted = e.at;
        }
      }
      double now = target;
      if (window) {
        // As the game's own loop: poll, then a frame as long as the time since the last.
        std::this_thread::sleep_until(after(wall0, target));
        now = since(wall0);
        window_->pollEvents(input_);
      }
      eng::Engine::get().frame(now - frameAt);
      frameAt = now;
      if (window) window_->swap();
      eng::Vec3 drawn;
      eng::Quat turn;
      runner_.physics().drawnPose(ball->transform(), drawn, turn);
      if (f.drawnArrival < 0 && drawn.z >= kStrikerContactZ) f.drawnArrival = frameAt;
      if (f.stroke == BATSMAN_STATES::NONE && isShotState(bat->currentState)) {
        f.stroke = bat->currentState;
        f.strokeFromZ = ball->transform().position().z;
      }
      if (swiped != BATSMAN_STATES::NONE && isShotState(bat->currentState) && bat->currentState != swiped)
        break;  // another stroke
      if (ball->isHitToBat) {
        f.met = true;
        break;
      }
      if (endedUnmet()) break;
    }
    if (finger.joinable()) {
      finger.join();
      // What the finger made after the end reaches the window now; the next
      // delivery's reset drops it.
      for (int i = 0; i < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        window_->pollEvents(input_);
      }
    }
    return f;
  }

  static std::string describe(const Flight& f) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(3);
    s << (f.met ? "met" : "missed") << " (stroke "
      << (f.stroke == BATSMAN_STATES::NONE ? "none" : toString(f.stroke)) << " from ball z " << f.strokeFromZ << ")";
    return s.str();
  }

  // A shot button tapped as a finger taps it: down 0.07 s, lifted at `endsAt`.
  static std::vector<Event> pressOf(eng::Vec2 at, double endsAt) { return {{endsAt - 0.07, 0, at}, {endsAt, 2, at}}; }

  // Every kind and length, a straight ball, the stroke played to it, swiped
  // to lift each lead before the ball's drawn arrival (taken from the ball
  // left alone at the rate): in the window and in the headless game.
  void timedSwipes(int fps, Tally& inWindow, Tally& headless, std::string& rows) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(3);
    for (BOWLER_TYPE kind : lab::kAllKinds)
      for (BALL_LENGTH_TYPES length : lab::kLengths) {
        const lab::Delivery d{kind, length, 0, 0, BATSMAN_TYPE::RH_BATSMAN};
        const BATSMAN_STATES stroke = lab::straightStroke(length);
        const BATSMAN_STATES swiped = remapShotForLength(stroke, static_cast<int>(length));
        const double arrival = fly(d, swiped, {}, fps, false).drawnArrival;
        ASSERT_GT(arrival, 0) << lab::describe(d) << ": the ball left alone is never drawn at the bat";
        for (size_t i = 0; i < kLeadCount; ++i) {
          const std::vector<Event> swipe = personSwipe(stroke, arrival - kLeads[i]);
          const Flight h = fly(d, swiped, swipe, fps, false);
          const Flight w = fly(d, swiped, swipe, fps, true);
          headless.add(arrival - h.lifted, h.met);
          inWindow.add(arrival - w.lifted, w.met);
          out << "  " << lab::describe(d) << " lead " << kLeads[i] << ": headless " << describe(h) << ", window "
              << describe(w) << ", lifted " << arrival - w.lifted << " s before the drawn arrival\n";
        }
      }
    rows = out.str();
  }

  void SetUp() override {
    lab::DeliveryLab::SetUp();
    if (window_) return;
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (ctest -L window_lab gives it a virtual one)";
    XPointer::allowThreads();
    window_ = eng::Window::open({});
    ASSERT_TRUE(window_);
    pointer_ = XPointer::open(window_->sdlWindow());
    ASSERT_TRUE(pointer_) << "no XTest extension on the display";
    pointer_->move(10, 10);  // the pointer is on the window before the first swipe
  }
  static void TearDownTestSuite() {
    pointer_.reset();
    window_.reset();
    SDL_Quit();
  }

  // One window for every test (the lab's reload runs SetUp again).
  static inline std::unique_ptr<eng::Window> window_;
  static inline std::unique_ptr<XPointer> pointer_;
};

TEST_P(WindowLab, TimedSwipesConnectAsInTheHeadlessGame) {
  const Rate rate = GetParam();
  Tally inWindow, headless;
  std::string rows;
  timedSwipes(rate.fps, inWindow, headless, rows);
  if (HasFatalFailure()) return;
  // rate | lead | swipes | headless connected | window connected (docs/field-batting.md)
  // rate | lead | headless: swipes, connected | window: swipes, connected (docs/field-batting.md)
  std::ostringstream table;
  for (size_t i = 0; i < kLeadCount; ++i)
    table << "| " << rate.name << " | " << kLeads[i] << " s | " << headless.swipes[i] << " | " << headless.connected[i]
          << " | " << inWindow.swipes[i] << " | " << inWindow.connected[i] << " |\n";
  table << rate.name << ": " << inWindow.offSchedule << " window swipes lifted off their moment\n";
  std::printf("%s", table.str().c_str());
  // Within 10 in 100 of the headless game over the leads a player times well.
  const int headlessSwipes = headless.all(headless.swipes), windowSwipes = inWindow.all(inWindow.swipes);
  ASSERT_GT(windowSwipes, headlessSwipes * 3 / 4) << "the finger kept its moments too rarely\n" << table.str() << rows;
  const double headlessShare = static_cast<double>(headless.all(headless.connected)) / headlessSwipes;
  const double windowShare = static_cast<double>(inWindow.all(inWindow.connected)) / windowSwipes;
  EXPECT_LE(std::abs(windowShare - headlessShare), 0.10) << table.str() << rows;
}

// A person's strokes on the window at its frame rate: to the fastest and
// the slowest kind at every length but the bouncer, on the stumps and a
// ball's width outside off, the stroke the ball asks for (by its line and
// height at the bat) swiped, or its shot button pressed, lifted 0.1 to 0.4 s
// before the ball's drawn arrival. Nine in ten meet it at 60 frames a second.
TEST_P(WindowLab, APersonsStrokesMeetTheBallNineInTen) {
  const Rate rate = GetParam();
  playsOut = true;  // the match screen's passes, which draw the shot buttons
  constexpr float kLeads[] = {0.10f, 0.15f, 0.20f, 0.25f, 0.30f, 0.35f, 0.40f};
  int strokes[2][std::size(kLeads)] = {}, met[2][std::size(kLeads)] = {};
  std::ostringstream rows;
  rows.setf(std::ios::fixed);
  rows.precision(3);
  for (BOWLER_TYPE kind : {BOWLER_TYPE::FAST_BOWLER, BOWLER_TYPE::SPIN_BOWLER})
    for (BALL_LENGTH_TYPES length : {BALL_LENGTH_TYPES::YORKER, BALL_LENGTH_TYPES::FULL_PITCHED,
                                     BALL_LENGTH_TYPES::GOOD_LENGTH, BALL_LENGTH_TYPES::SHORT_PITCHED})
      for (float offside : {0.0f, 1.5f}) {
        const lab::Delivery d{kind, length, 0, -offside, BATSMAN_TYPE::RH_BATSMAN};
        // Where it comes to the bat, as the person reads it, and when he sees it there.
        const lab::Result seen = bowl(d, true);
        const double arrival = fly(d, BATSMAN_STATES::NONE, {}, rate.fps, false).drawnArrival;
        ASSERT_GT(arrival, 0) << lab::describe(d) << ": the ball left alone is never drawn at the bat";
        const float u = -seen.atStriker.x, h = seen.atStriker.y;
        const BATSMAN_STATES stroke = player_model::strokesAskedFor(u, h).front();
        const char* button = player_model::buttonAskedFor(u, h, false);
        for (int pressed = 0; pressed < 2; ++pressed) {
          GameManager::_instance->isButtonMode = pressed == 1;
          // The button's place, as the match screen draws it while the ball is bowled.
          releaseDelivery(d, true);
          ctl->isDisplayHud = true;
          bat->isShotButtonVisible = true;
          physicsStep();
          const eng::DrawCommand* c = pressed ? draws().findTexture(button) : nullptr;
          ASSERT_TRUE(!pressed || c) << button << " is not drawn";
          const eng::Vec2 at = c ? eng::Vec2{c->rect.x + c->rect.width / 2, c->rect.y + c->rect.height / 2} : eng::Vec2{};
          for (size_t i = 0; i < std::size(kLeads); ++i) {
            const double endsAt = arrival - kLeads[i];
            const std::vector<Event> finger = pressed ? pressOf(at, endsAt) : personSwipe(stroke, endsAt);
            const Flight w = fly(d, pressed ? BATSMAN_STATES::NONE : remapShotForLength(stroke, static_cast<int>(length)),
                                 finger, rate.fps, true);
            ++strokes[pressed][i];
            met[pressed][i] += w.met;
            rows << (w.met ? "   " : "!! ") << lab::describe(d) << (pressed ? " pressed " : " swiped ")
                 << (pressed ? button : toString(stroke)) << " " << kLeads[i] << " s before: " << describe(w)
                 << ", lifted " << arrival - w.lifted << " s before the drawn arrival\n";
          }
        }
        GameManager::_instance->isButtonMode = false;
      }
  std::ostringstream table;
  int all[2] = {}, allMet[2] = {};
  for (size_t i = 0; i < std::size(kLeads); ++i) {
    table << "| " << rate.name << " | " << kLeads[i] << " s | " << strokes[0][i] << " | " << met[0][i] << " | "
          << strokes[1][i] << " | " << met[1][i] << " |\n";
    for (int k = 0; k < 2; ++k) {
      all[k] += strokes[k][i];
      allMet[k] += met[k][i];
    }
  }
  std::printf("%s", table.str().c_str());
  // A window's touch has no moment of its own: it counts from the frame
  // that reads it, and a swipe lifted 0.1 s before the ball's drawn arrival
  // (itself up to a frame late) at 20 frames a second can end only 0.05 s
  // before the ball. A shot button clicks in the GUI pass of the frame that
  // reads its lift, after that frame's physics steps, so its stroke starts
  // up to two frames after the finger left the glass. Nine in ten meet the
  // ball at 60 frames a second, swiped and pressed; the slower rates lose
  // some of the strokes lifted 0.1 to 0.15 s before.
  const int swipedShare = rate.fps < 30 ? 85 : 90;
  const int pressedShare = rate.fps < 30 ? 70 : rate.fps < 60 ? 80 : 90;
  EXPECT_GE(allMet[0] * 100, all[0] * swipedShare) << "swiped\n" << table.str() << rows.str();
  EXPECT_GE(allMet[1] * 100, all[1] * pressedShare) << "pressed\n" << table.str() << rows.str();
  // A quarter of a second or more before the ball, every one meets it.
  for (size_t i = 0; i < std::size(kLeads); ++i) {
    if (kLeads[i] < 0.25f - 1e-4f) continue;
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(met[k][i], strokes[k][i]) << kLeads[i] << " s\n" << table.str() << rows.str();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rates, WindowLab,
                         ::testing::Values(Rate{"20 fps", 20}, Rate{"30 fps", 30}, Rate{"60 fps", 60}),
                         [](const ::testing::TestParamInfo<Rate>& info) {
                           return std::to_string(info.param.fps) + "fps";
                         });

}  // namespace window_lab
