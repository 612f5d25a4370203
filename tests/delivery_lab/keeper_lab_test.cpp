// The keeper in the real scene: a ball that comes to him along the ground,
// off the pad or the edge, is gathered, however slowly it arrives: he takes
// it into his hands and stands up from his crouch, and the match moves on;
// one dying in front of the stumps is not his to step up to.
#include "field/fielder_steps.h"
#include "platform/animation/animation.h"
#include "lab_fixture.h"

namespace lab {

TEST_F(DeliveryLab, ABallReachingTheKeeperAlongTheGroundIsGathered) {
  constexpr float kGatheredWithin = 4;  // seconds from the deflection
  playsOut = true;
  reload();
  Table table;
  for (bool offTheBat : {false, true})
    // From dying before his reach, through stopping in it, to reaching his gloves.
    for (float speed : {0.5f, 1.0f, 1.5f, 2.0f, 8.0f}) {
      readyForDelivery({}, false);
      putInPlay(*ball);  // bowled: in play, its delivery log open
      (offTheBat ? ball->isHitToBat : ball->isHitToBody) = true;
      ball->useTranslate = -1;
      ball->isBallGrounded = true;
      ball->setRendererON();
      ball->body()->setIsKinematic(false);
      ball->transform().setPosition({0, 0.5f, field_layout::kStumpsZ + 5});
      ball->body()->setVelocity({0, 0, speed});
      const float from = eng::Time::time();
      float gathered = -1;
      while (gathered < 0 && eng::Time::time() - from < kGatheredWithin) {
        physicsStep();
        // In his hands, and his take played through: he is back on his feet.
        if (ball->isBallAtWicketKeeper && ball->body()->isKinematic() && keeper->currentState == WICKET_KEEPER_STATES::IDLE)
          gathered = eng::Time::time() - from;
      }
      const eng::Vec3 p = ball->transform().position(), k = keeper->transform().position();
      const eng::AnimationState* clip = fielder_steps::clipState(keeper->animaton.get(), keeper->clipName);
      std::ostringstream row, result;
      row << (offTheBat ? "off the edge" : "off the pad") << " at " << speed << " a second";
      result << "ball at (" << p.x << ", " << p.z << "), keeper at (" << k.x << ", " << k.z << ") in "
             << toString(keeper->currentState) << " at clip time " << (clip ? clip->normalizedTime() : -1);
      if (gathered >= 0) result << ", gathered after " << gathered << " s";
      result << " -> " << outcomeOf(playOut());
      table.add(row.str(), result.str(), gathered < 0 ? "not gathered" : "");
    }
  EXPECT_EQ(0, table.failed()) << table.str();
  table.report();
}


// ...but he comes no nearer the stumps than his spot there (where he waits
// for a throw), which clears the striker following his stroke through: a
// ball dying in front of the stumps, in the striker's ground, is not his,
// and one just behind them he reaches for from that spot. Each row starts
// him at a stumping spot (4 behind, beside the stumps), from where a ball
// dying in front of them is within his reach: there he must not step to it.
TEST_F(DeliveryLab, TheKeeperComesNoNearerTheStumpsThanHisSpotForADyingBall) {
  playsOut = true;
  reload();
  ASSERT_TRUE(keeper->StumpPosition && keeper->RH_StumpingPosition && keeper->LH_StumpingPosition);
  const float spotZ = keeper->StumpPosition->transform().position().z;
  Table table;
  for (const eng::GameObject* from : {keeper->RH_StumpingPosition.get(), keeper->LH_StumpingPosition.get()})
    for (float behind : {-1.5f, 1.0f}) {  // beside the stumps, in front of them or behind
      readyForDelivery({}, false);
      putInPlay(*ball);  // bowled: in play, its delivery log open
      ball->isHitToBody = true;
      ball->useTranslate = -1;
      ball->isBallGrounded = true;
      ball->setRendererON();
      ball->body()->setIsKinematic(false);
      const eng::Vec3 start = from->transform().position();
      keeper->transform().setPosition(start);
      ball->transform().setPosition({2, 0.5f, field_layout::kStumpsZ + behind});
      ball->body()->setVelocity(eng::Vec3::zero());
      float nearest = start.z, aside = 0;
      for (int i = 0; i < 50; ++i) {
        physicsStep();
        nearest = std::min(nearest, keeper->transform().position().z);
        aside = std::max(aside, std::fabs(keeper->transform().position().x - start.x));
      }
      std::ostringstream row, result;
      row << "a ball at rest " << behind << " behind the stumps, the keeper at " << from->name();
      result << "the keeper from (" << start.x << ", " << start.z << ") came to z " << nearest << ", " << aside
             << " aside" << (ball->isBallAtWicketKeeper ? ", took it" : "");
      // In the striker's ground the ball is none of his: he does not step to it, not even along his spot.
      const bool strikersGround = behind < 0;
      const bool withinReach = eng::Vec3::distance(start, {2, 0, field_layout::kStumpsZ + behind}) < 8;
      table.add(row.str(), result.str(),
                !withinReach                                       ? "the ball is out of his reach: nothing is tested"
                : nearest < std::min(start.z, spotZ) - 0.01f       ? "nearer the stumps than he stood"
                : strikersGround && (aside > 0.01f || nearest < start.z - 0.01f) ? "stepped to a ball in the striker's ground"
                                                                   : "");
    }
  EXPECT_EQ(0, table.failed()) << table.str();
  table.report();
}

}  // namespace lab
