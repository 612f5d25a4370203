/*
 * Turns authored poses into clip JSON. clipJson passes each pose key through withinWaistTwist,
 * sets the hips with groundedHipHeight and writes the result through track, keys and num. The
 * body's geometry comes from jointFrame, which chains rotations and offsets from the hips outward;
 * jointPoint and heldPoint use the same chain to tell pose authors where a point ends up. Times
 * stay normalised until they are written, when the clip's length scales them.
 */
#include "content/assetgen/clip_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

using namespace figure_rig;

namespace {

struct M3 {
  float m[3][3];
};

M3 mul(const M3& a, const M3& b) {
  M3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) r.m[i][j] += a.m[i][k] * b.m[k][j];
  return r;
}

V3 apply(const M3& a, V3 v) {
  return {a.m[0][0] * v.x + a.m[0][1] * v.y + a.m[0][2] * v.z, a.m[1][0] * v.x + a.m[1][1] * v.y + a.m[1][2] * v.z,
          a.m[2][0] * v.x + a.m[2][1] * v.y + a.m[2][2] * v.z};
}

// The game's Euler order: z, then x, then y (R = Ry * Rx * Rz), left-handed.
M3 euler(V3 e) {
  const float d = 3.14159265f / 180.0f;
  const float cx = std::cos(e.x * d), sx = std::sin(e.x * d);
  const float cy = std::cos(e.y * d), sy = std::sin(e.y * d);
  const float cz = std::cos(e.z * d), sz = std::sin(e.z * d);
  const M3 rx{{{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}}};
  const M3 ry{{{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}}};
  const M3 rz{{{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}}};
  // The rightmost matrix acts first. For example, x = -90 alone turns a hanging limb's (0, -1, 0)
  // to (0, 0, 1), straight ahead.
  return mul(ry, mul(rx, rz));
}

struct Frame {
  M3 r;
  V3 o;
};

// Recursion stops only at Hips, so every parent chain must lead there. The offset is turned by the
// parent's rotation, so a joint's own rotation moves its children but not its own origin.
Frame jointFrame(const Pose& p, Joint j, float hipsY) {
  if (j == Hips) return {euler(p[Hips]), {p.shiftX, hipsY, p.shiftZ}};
  const Frame parent = jointFrame(p, kJoints[j].parent, hipsY);
  const V3 off{kJoints[j].offset[0], kJoints[j].offset[1], kJoints[j].offset[2]};
  const V3 w = apply(parent.r, off);
  return {mul(parent.r, euler(p[j])), {parent.o.x + w.x, parent.o.y + w.y, parent.o.z + w.z}};
}

std::string num(float v) {
  // Tiny values snap to zero first, so rounding noise can't print as "-0.0000". Trimming then
  // stops at the point: 100 goes "100.0000", "100.", "100" and keeps its own zeros.
  if (std::fabs(v) < 5e-5f) v = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(v));
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

void keys(std::string& out, const char* prop, const std::vector<std::array<float, 4>>& k, float length) {
  if (k.empty()) return;
  out += ", \"";
  out += prop;
  out += "\": [";
  for (size_t i = 0; i < k.size(); ++i) {
    if (i) out += ", ";
    out += "[" + num(k[i][0] * length) + ", " + num(k[i][1]) + ", " + num(k[i][2]) + ", " + num(k[i][3]) + "]";
  }
  out += "]";
}

// The caller's flag runs across all tracks of a clip, so commas fall only between entries.
void track(std::string& out, const Track& t, float length, bool& first) {
  out += first ? "\n    " : ",\n    ";
  first = false;
  out += "{\"path\": \"" + t.path + "\", \"interpolation\": \"" + (t.hermite ? "hermite" : "linear") + "\"";
  keys(out, "localPosition", t.position, length);
  keys(out, "localEulerAngles", t.euler, length);
  keys(out, "localScale", t.scale, length);
  out += "}";
}

}  // namespace

ClipDoc clipFrom(const clip_timings::ClipSpec& spec) {
  ClipDoc c;
  c.name = std::string(spec.name);
  c.length = spec.length;
  c.wrap = spec.wrap;
  return c;
}

// Grounds the pose but does not limit the waist; to match the written clip, pass the pose through
// withinWaistTwist first, as aimAtZone does.
V3 jointPoint(const Pose& p, Joint j, V3 local) {
  const Frame f = jointFrame(p, j, groundedHipHeight(p));
  const V3 w = apply(f.r, local);
  return {f.o.x + w.x, f.o.y + w.y, f.o.z + w.z};
}

// The held rotation turns the point about the grip, then the forearm's frame carries both.
V3 heldPoint(const Pose& p, V3 local) {
  const V3 r = apply(euler(p.held), local);
  return jointPoint(p, RightForeArm, {kGripOffset[0] + r.x, kGripOffset[1] + r.y, kGripOffset[2] + r.z});
}

float groundedHipHeight(const Pose& p) {
  float lowest = 1e9f;
  for (Joint shin : {LeftShin, RightShin}) {
    const Frame f = jointFrame(p, shin, 0);
    const float sole = -(kShinLength + kFootHeight);
    for (float z : {-kFootBack, kFootForward}) lowest = std::min(lowest, f.o.y + apply(f.r, {0, sole, z}).y);
  }
  return p.lift - lowest;
}

Pose withinWaistTwist(Pose p) {
  // A waist turns about 70 degrees against the pelvis; a stroke that turns
  // the shoulders further turns the pelvis with them. When the pelvis only
  // yaws, moving yaw from the spine to the hips leaves the upper body where
  // it was, and the legs turned back by it keep their direction.
  constexpr float kMaxTwist = 70;
  const float twist = p[Spine].y;
  if (std::fabs(twist) <= kMaxTwist || std::fabs(p[Hips].x) > 1e-3f || std::fabs(p[Hips].z) > 1e-3f) return p;
  // A twist of 95 moves 25 to the hips and leaves 70; -95 moves -25. Yaw is the outermost turn, so
  // the legs' opposite yaw cancels the pelvis exactly.
  const float move = twist - std::copysign(kMaxTwist, twist);
  p[Hips].y += move;
  p[Spine].y -= move;
  p[LeftLeg].y -= move;
  p[RightLeg].y -= move;
  return p;
}

std::string clipJson(const ClipDoc& c) {
  std::string out = "{\n  \"length\": " + num(c.length) + ",\n  \"frameRate\": 30,\n  \"wrapMode\": \"" +
                    (c.wrap == clip_timings::Wrap::Loop ? "Loop" : "Once") + "\",\n  \"transforms\": [";
  bool first = true;
  if (!c.poses.empty()) {
    for (int j = 0; j < kJointCount; ++j) {
      Track t;
      t.path = std::string(kJoints[j].path);
      for (const PoseKey& k : c.poses) {
        const Pose pose = withinWaistTwist(k.pose);
        const V3 r = pose.rot[j];
        t.euler.push_back({k.t, r.x, r.y, r.z});
        // Only the hips get position keys, with the height taken from the same limited pose whose
        // rotations are written.
        if (j == Hips) t.position.push_back({k.t, pose.shiftX, groundedHipHeight(pose), pose.shiftZ});
      }
      track(out, t, c.length, first);
    }
    if (!c.heldPath.empty()) {
      Track t;
      t.path = c.heldPath;
      for (const PoseKey& k : c.poses) t.euler.push_back({k.t, k.pose.held.x, k.pose.held.y, k.pose.held.z});
      track(out, t, c.length, first);
    }
  }
  for (const Track& t : c.tracks) track(out, t, c.length, first);
  out += "\n  ]";
  if (!c.events.empty()) {
    out += ",\n  \"events\": [";
    for (size_t i = 0; i < c.events.size(); ++i) {
      const ClipEvent& e = c.events[i];
      out += (i ? ",\n    " : "\n    ");
      out += "{\"time\": " + num(e.t * c.length) + ", \"function\": \"" + e.function + "\"";
      if (!e.parameter.empty()) out += ", \"parameter\": \"" + e.parameter + "\"";
      out += "}";
    }
    out += "\n  ]";
  }
  out += "\n}\n";
  return out;
}

}  // namespace assetgen
