// Lofted hits in the real scene: every one, however steep and hard, is over
// the boundary or in a fielder's hands within a few seconds and its outcome
// booked, none flies over the rope unseen or over the stadium for long, nor
// lies unsignalled on a fielder beyond it.
#include <cmath>

#include "lab_fixture.h"

namespace lab {

TEST_F(DeliveryLab, EveryLoftedHitIsBookedSoonAfterItLeavesTheBat) {
  // A flat one taken by a deep fielder is booked once his take has played through.
  constexpr float kBookedWithin = 8;
  playsOut = true;
  reload();
  // The hardest hit of the power table (49 at the scene's speed factor, for
  // one physics step) at the stroke lofts' angles, up to the scoop's steepest.
  const float kHardest = 49.0f * static_cast<float>(indicator->bowlingMaxSpeed) * eng::Time::kFixedDeltaTime;
  Table table;
  for (float loft : {12.0f, 30.0f, 50.0f}) {
    // Every way round but straight back into the striker's own legs.
    for (float heading = 30; heading < 360; heading += 30) {
      readyForDelivery({}, false);
      putInPlay(*ball);  // bowled: in play, its delivery log open
      ball->isHitToBat = true;
      ball->setRendererON();
      ball->body()->setIsKinematic(false);
      ball->transform().setPosition(bat->pos->transform().position());
      const float up = loft * kDegToRad, round = heading * kDegToRad;
      ball->body()->setVelocity(
          eng::Vec3{std::sin(round) * std::cos(up), std::sin(up), std::cos(round) * std::cos(up)} * kHardest);
      const std::string line = playOut(kBookedWithin);
      std::ostringstream hit;
      hit << "lofted " << loft << " degrees, heading " << heading;
      const size_t at = line.find(" outcome=");
      table.add(hit.str(), line.empty() ? "not booked" : line.substr(at + 1),
                line.empty() ? "not booked within " + std::to_string(kBookedWithin) + " s" : "");
    }
  }
  EXPECT_EQ(0, table.failed()) << table.str();
  table.report();
}


// A six that comes down on a fielder standing on the rope, as a chaser who
// ran in under it stands: off his shoulder it falls to the grass, on the top
// of his head it lies still there, never grounded; either is a six, signalled.
TEST_F(DeliveryLab, ASixComingDownOnAFielderOnTheRopeIsBooked) {
  constexpr float kBookedWithin = 5;
  const eng::Vec3 onTheRope{298.5f, 0, -135.9f};  // 328 from the middle, inside the rope's zone
  playsOut = true;
  reload();
  Table table;
  for (float offHisHead : {0.0f, 0.8f}) {
    readyForDelivery({}, false);
    Fielder* fielder = nullptr;
    for (Fielder* f : eng::findObjectsOfType<Fielder>())
      if (!f->Bowler) fielder = f;
    ASSERT_TRUE(fielder);
    fielder->transform().setPosition(onTheRope);
    physicsStep();
    putInPlay(*ball);  // bowled: in play, its delivery log open
    ball->isHitToBat = true;
    ball->setRendererON();
    ball->body()->setIsKinematic(false);
    ball->transform().setPosition({onTheRope.x + offHisHead, 20, onTheRope.z});
    ball->body()->setVelocity({0, -5, 0});
    const std::string outcome = outcomeOf(playOut(kBookedWithin));
    const eng::Vec3 p = ball->transform().position();
    std::ostringstream drop, result;
    drop << "falling " << offHisHead << " off his head";
    result << outcome << ", the ball at (" << p.x << ", " << p.y << ", " << p.z << ")";
    table.add(drop.str(), result.str(), outcome == "outcome=SIX runs=6" ? "" : "not booked a six");
  }
  EXPECT_EQ(0, table.failed()) << table.str();
  table.report();
}

// Six runs come only off the bat: a ball that flies over the keeper, or off
// the pad, and clears the rope before it lands is four byes or leg byes.
TEST_F(DeliveryLab, ByesOverTheRopeAreFour) {
  constexpr float kBookedWithin = 8;
  playsOut = true;
  reload();
  Table table;
  for (bool offThePad : {false, true}) {
    readyForDelivery({}, false);
    putInPlay(*ball);  // bowled: in play, its delivery log open
    ball->isHitToBody = offThePad;
    ball->setRendererON();
    ball->body()->setIsKinematic(false);
    ball->transform().setPosition({0, 17, field_layout::kStumpsZ + 14});
    // High over the keeper's head and on over the rope behind him.
    ball->body()->setVelocity(eng::Vec3{0.2f, 0.6f, 1}.normalized() * 160);
    const std::string line = playOut(kBookedWithin);
    const std::string outcome = outcomeOf(line);
    table.add(offThePad ? "off the pad" : "over the keeper", line.empty() ? "not booked" : outcome,
              outcome == "outcome=BYES runs=4" ? "" : "not four byes");
  }
  EXPECT_EQ(0, table.failed()) << table.str();
  table.report();
}

}  // namespace lab
