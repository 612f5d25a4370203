#pragma once
// The view from behind the striker while the player bats with the back-view
// camera: where its clip starts and where it comes to rest. The rest place is
// the clip's end and the camera director's place for every later ball of
// hit-and-score. From it the striker (about 9 tall, at his stance 26 ahead)
// stands whole in the lower half of the view, with the pitch and the bowler
// ahead of him; the keeper, crouched behind the stumps, stays under the
// bottom edge. Read by the scene (the director's pitch-camera place) and by
// the clip generator (the back-view clip). Dependency-free.
namespace back_view_camera {

struct Point {
  float x, y, z;
};
struct Pose {
  Point from, to;
};

// Higher, over the keeper, gliding down to the rest place in the clip (the
// slips stay beside the view).
inline constexpr Pose kStart{{-0.02f, 26, 80}, {0, 2, 0}};
inline constexpr Pose kRest{{-0.02f, 20, 72}, {-0.02f, 2, 0}};

}  // namespace back_view_camera
