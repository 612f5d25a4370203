// The pitch marker in the real scene: the player's drag can put it on every
// length marker (they all lie inside the marker's band), and a marker left
// there bowls that length.
#include <cmath>

#include "field/ball_cursor.h"
#include "lab_fixture.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"

namespace lab {

TEST_F(DeliveryLab, TheMarkerDraggedOntoEachLengthBowlsThatLength) {
  reload();
  ctl->isPlayerBatting = false;
  // The view the player sets the marker in: the match's own SHOW_PITCH.
  ctl->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
  physicsStep();
  ctl->currentState = INGAME_STATES::SET_BALL_CURSOR;
  BallCursor* cursor = BallCursor::SharedInstance();
  eng::Camera* camera = eng::Camera::main();

  ASSERT_TRUE(cursor && camera);
  eng::Transform& marker = indicator->BallCursorTrans->transform();
  for (size_t i = 0; i < indicator->BallLengthTypes.size(); ++i) {
    const auto length = static_cast<BALL_LENGTH_TYPES>(i);
    SCOPED_TRACE(toString(length));
    const float target = indicator->BallLengthTypes[i]->transform().position().z;
    // The finger on the marker, then up or down the screen a few pixels a
    // frame until the marker stands on the length or moves no further.
    const eng::Vec3 at = camera->worldToScreenPoint(marker.position());
    float x = at.x, y = static_cast<float>(eng::Screen::height()) - at.y;
    input_.pointerDown(x, y);
    physicsStep();
    cursor->BallCursorUpdate();
    float last = marker.position().z;
    for (int step = 0; step < 400 && std::fabs(marker.position().z - target) > 0.5f; ++step) {
      y += marker.position().z < target ? -2.0f : 2.0f;
      input_.pointerMove(x, y);
      physicsStep();
      cursor->BallCursorUpdate();
      if (step % 50 == 49) {
        if (std::fabs(marker.position().z - last) < 0.01f) break;  // held at the end of its band
        last = marker.position().z;
      }
    }
    input_.pointerUp(x, y);
    physicsStep();
    cursor->BallCursorUpdate();
    EXPECT_NEAR(marker.position().z, target, 0.5f) << "the drag cannot bring the marker there";
    EXPECT_EQ(indicator->GetBallLengthType(), length);
  }
}

}  // namespace lab
