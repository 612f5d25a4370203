#pragma once
// The new striker's walk-in: he walks along his own forward axis for as long
// as his walk-in clip plays, so his start point follows from where he should
// stop. He comes in from the off side along his crease and stops beside the
// stumps, clear of the crease zones (a zone he walked into would stop his
// walk and the match would wait for ever). Read by the scene (his start point)
// and by the clip generator (the entering camera keeps him in view).
// Dependency-free, as the generator includes it.
#include <cmath>

#include "content/field_layout.h"
#include "field/clip_timings.h"
#include "field/ground_speeds.h"

namespace walk_in_path {

struct Point {
  float x, y, z;
};

// Yaw of his walk (degrees; 90 walks along +x) and where the clip leaves him.
inline constexpr float kYaw = 95.0f;
inline constexpr Point kEnd{-11.0f, 0, field_layout::kStumpsZ - 3};
inline constexpr float kSeconds = clip_timings::kBatsmanClips[39].length;
static_assert(clip_timings::kBatsmanClips[39].name == ground_speeds::kWalkIn.clip, "the striker's walk-in clip");
inline constexpr float kDistance = ground_speeds::kWalkIn.groundSpeed * kSeconds;

// Where he is `t` seconds into his walk (held at the end after it).
inline Point at(float t) {
  const float rad = kYaw / 57.2957795f;
  const float back = kDistance - ground_speeds::kWalkIn.groundSpeed * std::fmin(std::fmax(t, 0.0f), kSeconds);
  return {kEnd.x - back * std::sin(rad), kEnd.y, kEnd.z - back * std::cos(rad)};
}
inline Point start() { return at(0); }

// The entering camera, `t` seconds into its clip: beside him on his right and
// a little ahead, keeping pace and closing in as he nears the stumps, looking
// at his chest. Its clip outlasts his walk and holds on him standing, so it is
// still on when the match moves on.
struct CameraPose {
  Point from, to;
};
inline CameraPose cameraAt(float t) {
  constexpr Point far{18, 7, -20}, near{14, 6, -15};  // from the batsman
  constexpr float kLookHeight = 4.5f;
  const float k = std::fmin(std::fmax(t, 0.0f) / kSeconds, 1.0f);
  const Point p = at(t);
  return {{p.x + far.x + (near.x - far.x) * k, p.y + far.y + (near.y - far.y) * k, p.z + far.z + (near.z - far.z) * k},
          {p.x, p.y + kLookHeight, p.z}};
}

}  // namespace walk_in_path
