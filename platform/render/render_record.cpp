/*
 * Looks things up in a recorded frame by scanning its draws from first to last, so results keep
 * the order of recording. Draws come back as pointers into the record's own vector: they go stale
 * when draws is cleared or grows, which the render system does at each new render.
 */
#include "platform/render/render_record.h"

namespace eng {

const char* renderKindName(RenderKind kind) {
  switch (kind) {
    case RenderKind::Sky: return "Sky";
    case RenderKind::Mesh: return "Mesh";
    case RenderKind::Shadow: return "Shadow";
    case RenderKind::Trail: return "Trail";
    case RenderKind::Particles: return "Particles";
    case RenderKind::Text: return "Text";
  }
  // Reached just for a value outside the enum; with no default case, compilers can warn about a
  // kind left out above.
  return "?";
}

std::vector<std::string> FrameRecord::cameraNames() const {
  std::vector<std::string> out;
  for (const auto& c : cameras) out.push_back(c.name);
  return out;
}

std::vector<const DrawRecord*> FrameRecord::drawsOf(std::string_view camera) const {
  std::vector<const DrawRecord*> out;
  for (const auto& d : draws)
    if (camera.empty() || d.camera == camera) out.push_back(&d);
  return out;
}

const DrawRecord* FrameRecord::find(std::string_view object, std::string_view camera) const {
  for (const auto& d : draws)
    if (d.object == object && (camera.empty() || d.camera == camera)) return &d;
  return nullptr;
}

const DrawRecord* FrameRecord::find(std::string_view object, RenderKind kind, std::string_view camera) const {
  for (const auto& d : draws)
    if (d.object == object && d.kind == kind && (camera.empty() || d.camera == camera)) return &d;
  return nullptr;
}

}  // namespace eng
