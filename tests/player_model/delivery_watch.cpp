/*
 * Watches the live match objects frame by frame and collects a text row for a ball whose
 * guideline, wide call or byes do not fit where things stood. A release or a wide is found by
 * comparing the match's counter and the ball's flag with the values kept from the frame before. A
 * release clears what was kept of the previous ball; the pass by the keeper is then recorded in
 * flight and judged when the delivery's log line arrives.
 */
#include "tests/player_model/delivery_watch.h"

#include <cmath>
#include <cstdio>

#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/match_scene_tags.h"
#include "field/wicket_keeper.h"
#include "match/in_gamecontroller.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "tests/player_model/match_figures.h"

namespace player_model {

namespace {

std::string at(const eng::Vec3& p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return buf;
}

// The wide rule's side for the striker in: beyond him on his leg side, +x
// for a right-hander (he faces -x), -x for a left-hander.
float wideSideOf(const BatsmanScript& bat) { return bat.batsManType == BATSMAN_TYPE::LH_BATSMAN ? -1.0f : 1.0f; }

// The umpire's line on the striker's `side`: the inner edge of the wide zone there.
std::optional<float> umpiresLine(float side) {
  for (eng::GameObject* zone : eng::GameObject::findGameObjectsWithTag(MatchSceneTags::Wide)) {
    const eng::BoxCollider* box = zone->getComponent<eng::BoxCollider>();
    if (!box) continue;
    const float x = zone->transform().position().x + box->center().x;
    // The inner edge is half the box's width nearer the middle, given as a distance without sign:
    // a zone centred at x -6 and 4 wide gives 4 for side -1.
    if (x * side > 0) return std::fabs(x) - box->size().x / 2;
  }
  return std::nullopt;
}

}  // namespace

void DeliveryWatch::afterFrame(const std::vector<std::string>& newLines) {
  const InGamecontroller* match = InGamecontroller::SharedInstance();
  const BallScript* ball = BallScript::SharedInstance();
  if (!match || !ball) return;
  // A counter that falls back to 0 is no release. This comes before the wide test, since atRelease
  // clears wide_, and before watchKeeper, which needs this ball's keeperAt_.
  if (match->NoOfBallsThrown != thrown_ && match->NoOfBallsThrown > 0) atRelease();
  thrown_ = match->NoOfBallsThrown;
  if (ball->isWideBall && !wide_) atWide();
  wide_ = ball->isWideBall;
  watchKeeper();
  // Booked last, so that a pass found in this very frame counts for the byes logged in it.
  for (const std::string& l : newLines) booked(l);
}

std::vector<DeliveryWatch::Line> DeliveryWatch::paintShown() const {
  std::vector<Line> out;
  for (const eng::Renderer* r : eng::Renderer::all()) {
    if (!r->isVisible() || r->gameObject().name() != "WideGuideline") continue;
    const eng::Vec3 p = r->transform().position();
    const auto* mesh = dynamic_cast<const eng::MeshRenderer*>(r);
    // Without a mesh the line is taken as having no width, and its middle serves as its edge.
    const float halfWidth = mesh && mesh->mesh() ? mesh->mesh()->boundsSize().x * r->transform().lossyScale().x / 2 : 0;
    // At the bowler's end no wide is called: marked by no inner edge.
    out.push_back({p.x, p.z < 0 ? -1 : std::fabs(p.x) - halfWidth});
  }
  return out;
}

void DeliveryWatch::atRelease() {
  ++releases_;
  wide_ = false;
  lastBall_.reset();
  pastKeeper_.reset();
  const WicketKeeper* keeper = WicketKeeper::SharedInstance();
  // Kept for the whole ball: the pass is measured from where he stood at release, however he moves
  // afterwards.
  keeperAt_ = keeper ? std::optional<eng::Vec3>(keeper->transform().position()) : std::nullopt;
  const BatsmanScript* bat = BatsmanScript::SharedInstance();
  if (!bat) return;
  const float side = wideSideOf(*bat);
  const std::optional<float> line = umpiresLine(side);
  const std::string ball = "ball " + std::to_string(releases_) + ": ";
  for (const Line& l : paintShown()) {
    if (l.inner < 0) fault(ball + "a guideline shown at the bowler's end, where no wide is called");
    else if (l.x * side <= 0) fault(ball + "a guideline shown at x " + std::to_string(l.x) + ", the side no wide is called for this striker");
    else if (!line || std::fabs(std::fabs(l.x) - *line) > 0.2f)
      fault(ball + "a guideline shown at x " + std::to_string(l.x) + ", off the umpire's line" +
            (line ? " at " + std::to_string(*line) : std::string()));
  }
}

void DeliveryWatch::atWide() {
  ++wides_;
  const BallScript* ball = BallScript::SharedInstance();
  const eng::Vec3 p = ball->transform().position();
  const eng::SphereCollider* body = ball->getComponent<eng::SphereCollider>();
  // The ball's outer edge reaching the line is enough: at x 3.8 with radius 0.3 it is at 4.1, past
  // an inner edge of 4.
  const float edge = std::fabs(p.x) + (body ? body->radius() : 0);
  for (const Line& l : paintShown())
    if (l.inner >= 0 && l.x * p.x > 0 && edge >= l.inner) return;
  fault("ball " + std::to_string(releases_) + ": a wide called with the ball at " + at(p) +
        ", where no guideline shows the line");
}

void DeliveryWatch::watchKeeper() {
  const BallScript* ball = BallScript::SharedInstance();
  const eng::Vec3 p = ball->transform().position();
  const bool untouched = !ball->isHitToBat && !ball->isHitToBody && !ball->ishitToStump && !ball->isBallAtWicketKeeper &&
                         !ball->isBallThrownAtWeeketKeeper && !ball->isBallInFielderHand;
  // A touch forgets the last place, so no path is drawn from before it to after it. pastKeeper_
  // itself stays until the next release, for the line still to be booked.
  if (!keeperAt_ || !untouched || pastKeeper_) {
    lastBall_.reset();
    return;
  }
  const float kz = keeperAt_->z;
  if (lastBall_ && lastBall_->z < kz && p.z >= kz) {
    // The share of the frame's path at which the ball reached his depth: from z 48 to 52 with him
    // at 50, k is 0.5. The test above keeps the divisor positive.
    const float k = (kz - lastBall_->z) / (p.z - lastBall_->z);
    pastKeeper_ = *lastBall_ + (p - *lastBall_) * k - eng::Vec3{keeperAt_->x, keeperAt_->y, kz};
  }
  lastBall_ = p;
}

void DeliveryWatch::booked(const std::string& text) {
  DeliveryLine d;
  if (!parseDelivery(text, d) || d.outcome != "BYES" || d.contact != "none") return;
  ++byes_;
  if (!pastKeeper_)
    fault("byes off a ball not seen passing the keeper: " + text);
  else if (std::fabs(pastKeeper_->x) <= kKeeperSideReach)
    fault("byes off a ball passing the keeper " + std::to_string(pastKeeper_->x) + " aside, " +
          std::to_string(pastKeeper_->y) + " high, within his reach: " + text);
}

void DeliveryWatch::fault(const std::string& what) { faults_.push_back(what); }

}  // namespace player_model
