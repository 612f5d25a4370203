#include "tests/player_model/batting_play.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "field/batsman_states.h"
#include "tests/player_model/strokes_asked.h"

namespace player_model {

namespace {

using Stroke = BATSMAN_STATES;
using Screen = GAME_STATE;
using Step = INGAME_STATES;

constexpr float kDegToRad = 3.14159265f / 180;
// He settles on a stroke no sooner than this after the release (he needs to see the ball fly).
constexpr double kFirstLook = 0.12;
// A fielder this near the ball has it or is about to.
constexpr float kFielderHasIt = 10;
// A ball coming back in this fast has been thrown: it is a fielder's.
constexpr float kThrownIn = 20;
// A loose ball near the middle, worth a quick run: on the ground, slower
// than this (units a second); nearer him than kOffTheBat (dropped at his
// feet, off the bat or the pad) it needs less room from the fielders.
constexpr float kLooseSpeed = 15, kOffTheBat = 10;
// Within this of the wide guideline (units) a ball is near it.
constexpr float kNearTheLine = 1;
// A ball higher than this, still, is in someone's hands.
constexpr float kOnTheGround = 1;
// How far his swipe's direction strays from the one he means (one spread,
// degrees; a stroke's sector is 25 wide).
constexpr float kAimError = 7;
// His misjudgement of a ball's line and of where it will pitch (one spread, units).
constexpr float kLineError = 0.35f, kLengthError = 1.5f;

// The HUD's figures he reads: the number a label at this place of the
// canvas starts with, or -1 when none is drawn there.
int hudNumber(const Sight& s, float x, float y) {
  for (const auto& c : s.screen().commands)
    if (c.kind == eng::DrawKind::Text && std::fabs(c.local.x - x) < 2 && std::fabs(c.local.y - y) < 4 && !c.text.empty()) {
      const std::string t = c.text.substr(c.text.find_first_not_of(' '));
      if (t.empty() || !std::isdigit(static_cast<unsigned char>(t[0]))) return -1;
      return std::stoi(t);
    }
  return -1;
}

float fold360(float a) {
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360 : a;
}

// The screen direction of a swipe (degrees, y up) that asks for stroke sector k:
// 25 degrees a sector from the right; a left-hander's run the other way round.
float swipeAngle(int k, bool leftHanded) {
  if (!leftHanded) return 25.0f * static_cast<float>(k) + 12.5f;
  return fold360(25.0f * (12.5f - static_cast<float>(k)) - 180);
}

// The joystick's direction (degrees, y up) for sector k.
float joystickAngle(int k, bool leftHanded) {
  const float a = leftHanded ? fold360(25.0f * (13.5f - static_cast<float>(k)) - 180) : 25.0f * static_cast<float>(k) + 12.5f;
  const float yaw = (80 - a) * kDegToRad;  // the knob points along (sin yaw, cos yaw)
  return std::atan2(std::cos(yaw), std::sin(yaw)) / kDegToRad;
}

eng::Vec2 along(float degrees, float length) {
  return {std::cos(degrees * kDegToRad) * length, -std::sin(degrees * kDegToRad) * length};
}

// The stroke he plays to a ball on this line (units to his off side of the
// middle stump at the bat) and at this height: a BATSMAN_STATES value of the
// fourteen plain strokes, or -1 when he leaves it (`line`: the wide
// guideline as he sees it, on the same scale; none seen, no leave).
int strokeFor(float u, float h, std::optional<float> line, Person& p) {
  // Beyond the guideline, on the side it is painted (where the umpire calls
  // wides): mostly let go, and as wide of the other side too (out of his
  // reach, though no wide is called there); going past it or near it,
  // often, for the umpire to call it.
  const float wideOff = line ? std::fabs(*line) : 1e9f;
  const float towardLine = line && *line > 0 ? u : -u;
  if (std::fabs(u) > wideOff && p.chance(0.9)) return -1;
  if (towardLine > wideOff - kNearTheLine && p.chance(0.5)) return -1;
  if (h > kBouncerHeight && p.chance(0.25)) return -1;  // ducks under it
  // He picks among the strokes that meet such a ball, to place it.
  const std::vector<Stroke> strokes = strokesAskedFor(u, h);
  const size_t pick = strokes.size() > 1 ? static_cast<size_t>(p.pick(static_cast<int>(strokes.size()))) : 0;
  return static_cast<int>(strokes[pick]);
}

}  // namespace

void BattingPlay::meet(const Moment& m) {
  met_ = true;
  batAhead_ = static_cast<float>(m.person.uniform(2, 4.5));
  runFrom_ = static_cast<float>(m.person.uniform(1.0, 1.5));
  looseGap_ = static_cast<float>(m.person.uniform(30, 50));
  dabGap_ = static_cast<float>(m.person.uniform(14, 20));
}

void BattingPlay::newBall(const Moment& m) {
  if (!met_) meet(m);
  watch_.reset();
  looks_.clear();
  last_.reset();
  decided_ = false;
  loftLooked_ = false;
  contactLearnt_ = false;
  try_ = -1;
  runSeen_ = -1;
  lead_ = m.person.uniform(profile_.leadFrom, profile_.leadTo);
  delay_ = m.person.uniform(kDelayFrom, kDelayTo);
  lineError_ = static_cast<float>(m.person.normal(0, kLineError));
  lengthError_ = static_cast<float>(m.person.normal(0, kLengthError));
  switch (control_) {
    case Control::Swipe: gesture_ = m.person.uniform(0.07, 0.15); break;
    case Control::Buttons: gesture_ = m.person.tapHold(); break;
    // The knob pushed over (a tenth of a second), then the stroke button.
    case Control::Joystick: gesture_ = 0.12 + m.person.tapHold(); break;
  }
}

void BattingPlay::see(const Moment& m) {
  const Sight& s = m.sight;
  if (s.screenShown() != Screen::INGAME) return;
  const Step step = s.matchStep();
  if (step != lastStep_) {
    if (step == Step::START_BOWLING) newBall(m);
    lastStep_ = step;
  }
  if (!s.playerBats() || (step != Step::START_BOWLING && step != Step::READY_TO_PLAY)) return;
  // What the ground shows him, kept while it is out of the picture.
  if (const std::optional<eng::Vec3> at = s.striker(); at && step == Step::START_BOWLING) {
    striker_ = *at;
    leftHanded_ = s.strikerLeftHanded();
  }
  if (const std::optional<float> line = s.wideGuideline()) guideline_ = line;
  if (const auto ends = s.stumps()) pitchLength_ = eng::Vec3::distance(ends->first, ends->second);
  maybeLoft(m);
  if (const std::optional<eng::Vec3> ball = s.ball()) looks_.push_back({m.now, *ball});
  // He takes in each look a person's delay after it.
  size_t taken = 0;
  while (taken < looks_.size() && looks_[taken].t <= m.now - delay_) perceive(looks_[taken++]);
  looks_.erase(looks_.begin(), looks_.begin() + static_cast<std::ptrdiff_t>(taken));
  if (step != Step::READY_TO_PLAY) return;
  if (!decided_) playStroke(m);
  // Played, or gone past him: whether there is a run in it.
  if (watch_.played() || (last_ && last_->at.z > striker_.z + 2)) run(m);
}

void BattingPlay::perceive(const Look& look) {
  watch_.saw(look.t, look.at);
  noteArrival(look);
  last_ = look;
}

bool BattingPlay::wantsLoft(const Moment& m) const {
  // Chasing, the HUD shows the runs needed and the balls left.
  const int needed = hudNumber(m.sight, 826, 56), balls = hudNumber(m.sight, 905, 56);
  if (needed > 0 && balls > 0) return static_cast<float>(needed) * 6 / static_cast<float>(balls) > kLoftRate && m.person.chance(0.6);
  // Batting first, he goes big now and then in the last over of three.
  if (needed < 0) return hudNumber(m.sight, 915, 12) >= 2 && m.person.chance(0.3);
  return false;
}

void BattingPlay::maybeLoft(const Moment& m) {
  if (loftLooked_ || !m.hand.idle()) return;
  const eng::DrawCommand* toggle = m.sight.picture("BTN_LOFT_NORMAL");
  if (!toggle) return;
  loftLooked_ = true;
  if (!wantsLoft(m)) return;
  m.tapOn(*toggle, 8);
}

void BattingPlay::noteArrival(const Look& look) {
  const float z = batZ();
  if (watch_.played()) {
    // Met in front of where he thought the bat was: the bat is there.
    if (!contactLearnt_ && last_ && try_ >= 0 && strokes[static_cast<size_t>(try_)].stroke >= 0) {
      contactLearnt_ = true;
      const float ahead = striker_.z - last_->at.z;
      if (ahead > 0.5f && ahead < 8) batAhead_ = 0.8f * batAhead_ + 0.2f * ahead;
    }
  }
  if (!last_ || last_->at.z >= z || look.at.z < z) {
    if (try_ >= 0 && watch_.played() && last_) {
      StrokeTry& t = strokes[static_cast<size_t>(try_)];
      if (t.arrivedAt < 0) {
        // Met before the bat's depth: it came to the bat between the last two looks.
        t.arrivedAt = (last_->t + look.t) / 2;
        t.line = last_->at.x;
      }
    }
    return;
  }
  // Between the last two looks, where it crossed the bat's depth: how high
  // it came for where it pitched, and when and where it came to his bat.
  const float k = (z - last_->at.z) / (look.at.z - last_->at.z);
  const float height = last_->at.y + (look.at.y - last_->at.y) * k;
  if (const std::optional<eng::Vec3> pitch = watch_.pitchedAt(); pitch && !watch_.played())
    feel_.learn(z - pitch->z, height);
  if (try_ < 0) return;
  StrokeTry& t = strokes[static_cast<size_t>(try_)];
  if (t.arrivedAt >= 0) return;
  t.arrivedAt = last_->t + (look.t - last_->t) * k;
  t.line = last_->at.x + (look.at.x - last_->at.x) * k;
}

void BattingPlay::playStroke(const Moment& m) {
  if (!watch_.released() || !last_ || last_->t - watch_.releasedAt() < kFirstLook || watch_.played()) return;
  const float z = batZ();
  std::optional<BallWatch::Judgement> j = watch_.judge(z, feel_, lengthError_);
  if (!j || j->arrival - lead_ - gesture_ > m.now + 0.03) return;
  decided_ = true;
  j->line += lineError_;
  const bool left = leftHanded_;
  const float offside = left ? j->line : -j->line;  // a right-hander's off side is -x
  StrokeTry t;
  t.judgedArrival = j->arrival;
  t.meantLead = lead_;
  t.judgedLine = j->line;
  t.judgedHeight = j->height;
  // Broken batting plays any of the fourteen swiped strokes, at every ball.
  // The guideline on his scale of the off side (a right-hander's is -x).
  std::optional<float> line;
  if (guideline_) line = left ? *guideline_ : -*guideline_;
  t.stroke = randomStroke_ ? m.person.pick(14) : strokeFor(offside, j->height, line, m.person);
  // He means to finish the stroke a lead before the ball arrives, and misses that moment a little.
  const double end = std::max(j->arrival - lead_ + m.person.normal(0, profile_.timingError), m.now + 0.04);
  t.strokeAt = end;
  strokes.push_back(t);
  try_ = static_cast<int>(strokes.size()) - 1;
  if (t.stroke < 0) return;
  switch (control_) {
    case Control::Swipe: swipe(m, t.stroke, end, left); break;
    case Control::Buttons: button(m, offside, j->height, end, left); break;
    case Control::Joystick: joystick(m, t.stroke, end, left); break;
  }
}

void BattingPlay::swipe(const Moment& m, int stroke, double end, bool left) {
  const float angle = swipeAngle(stroke, left) + static_cast<float>(m.person.normal(0, kAimError));
  const float length = static_cast<float>(m.person.uniform(90, 150));
  // He swipes in the open middle of the screen, clear of the score and the buttons.
  eng::Vec2 from = m.person.near({480, 380}, 30);
  const eng::Vec2 to0 = from + along(angle, length);
  const eng::Vec2 shift{std::clamp(to0.x, 200.0f, 760.0f) - to0.x, std::clamp(to0.y, 240.0f, 520.0f) - to0.y};
  from = from + shift;
  const double start = std::max(m.now + 0.005, end - gesture_);
  m.hand.swipe(start, from, from + along(angle, length), std::max(0.03, end - start));
}

void BattingPlay::button(const Moment& m, float u, float h, double end, bool left) {
  const eng::DrawCommand* c = m.sight.picture(buttonAskedFor(u, h, left));
  if (!c) return;
  const double hold = gesture_;
  m.hand.tap(std::max(m.now + 0.005, end - hold), m.person.near(Sight::middle(*c), 8), hold);
}

void BattingPlay::joystick(const Moment& m, int stroke, double end, bool left) {
  const eng::DrawCommand* base = nullptr;
  const eng::DrawCommand* knob = nullptr;
  for (const auto& c : m.sight.screen().commands) {
    if (c.texture.find("JOYSTICK_BASE") != std::string::npos) base = &c;
    if (c.texture.find("JOYSTICK_KNOB") != std::string::npos) knob = &c;
  }
  const eng::DrawCommand* play = m.sight.picture("BTN_HUD_PLAY_SHOT_NORMAL");
  if (!base || !knob || !play) return;
  const eng::Vec2 centre = Sight::middle(*knob);
  const float reach = base->rect.width / 2 * static_cast<float>(m.person.uniform(0.75, 0.95));
  const float angle = joystickAngle(stroke, left) + static_cast<float>(m.person.normal(0, kAimError));
  const double hold = m.person.tapHold();
  const double tapAt = std::max(m.now + 0.12, end - hold);
  const double knobAt = std::max(m.now + 0.005, tapAt - 0.12);
  m.hand.swipe(knobAt, m.person.near(centre, 3), centre + along(angle, reach), 0.1);
  m.hand.tap(tapAt, m.person.near(Sight::middle(*play), 6), hold);
}

void BattingPlay::run(const Moment& m) {
  const std::optional<eng::Vec3> ball = m.sight.ball();
  if (!ball) return;
  // Its way across the ground, between his looks.
  const eng::Vec3 going = runSeen_ >= 0 && m.now > runSeen_ ? (*ball - runBall_) * static_cast<float>(1 / (m.now - runSeen_))
                                                            : eng::Vec3{};
  runBall_ = *ball;
  runSeen_ = m.now;
  if (!m.hand.idle() || m.now < nextRunLook_ || pitchLength_ <= 0) return;
  const eng::DrawCommand* runButton = m.sight.picture("BTN_TAKE_RUN_NORMAL");
  if (!runButton) return;
  const float out = std::hypot(ball->x, ball->z);
  float nearest = 1e9f;
  for (const eng::Vec3& f : m.sight.fielders()) nearest = std::min(nearest, std::hypot(f.x - ball->x, f.z - ball->z));
  if (nearest < kFielderHasIt) return;
  // On its way back in: thrown.
  if (out > 1 && -(going.x * ball->x + going.z * ball->z) / out > kThrownIn) return;
  // Well away from the middle, or loose near it: slow, off his bat's reach,
  // and none of the fielders he sees near it.
  const bool away = out > runFrom_ * pitchLength_;
  const float speed = std::hypot(going.x, going.z);
  const bool grounded = ball->y < kOnTheGround, offTheBat = std::hypot(ball->x - striker_.x, ball->z - striker_.z) > kOffTheBat;
  const bool loose = grounded && speed < kLooseSpeed && nearest > (offTheBat ? looseGap_ : dabGap_);
  if (!away && !loose) return;
  m.hand.tap(m.now + m.person.uniform(kDelayFrom, kDelayTo), m.person.near(Sight::middle(*runButton), 8),
             m.person.tapHold());
  ++runCalls;
  nextRunLook_ = m.now + 1.0;
}

}  // namespace player_model
