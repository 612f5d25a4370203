#pragma once
// What makes each ground recognisable: the stands' shape and colours, a roof,
// the surroundings and the fly-over's sweep. Keyed by the ground's scene name
// (the shell's ground list); read by the ground builders and by the clip
// generator (the "<GROUND>_GroundView" fly-overs). Dependency-free.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ground_looks {

enum class Stands { Bowl, Tiers, Segments };

struct Look {
  std::string_view name;
  Stands stands;
  uint32_t seatColour;    // 0xRRGGBB
  uint32_t accentColour;  // stand fronts, boards
  uint32_t roofColour;
  bool roof;              // a canopy over the upper tier
  int floodlights;        // towers around the ground
  uint32_t grass;         // outfield base colour
  uint32_t surround;      // what lies beyond the stands (trees, town)
  float flyStartDeg;      // where the fly-over begins, about the centre
  float flySweepDeg;
  float flyHeight;
};

inline constexpr Look kLooks[] = {
    // An old oval: a low brick bowl all round, gasholder-grey surroundings, a pavilion.
    {"BRIT OVAL", Stands::Bowl, 0x2a5bb8, 0x8c2f24, 0xd8d8d0, false, 4, 0x3f8f3a, 0x6e6a66, 30, 200, 150},
    // Tall modern tiers on two sides under white canopies, red seats.
    {"EDGBASTON", Stands::Tiers, 0xb52a2a, 0x1f2d4f, 0xf2f2f2, true, 6, 0x3a8a45, 0x4b5a40, 120, 220, 180},
    // Separate stands with gaps between them, green seats, trees and a river side.
    {"SWALEC", Stands::Segments, 0x1d7a3a, 0xd9b02a, 0x9aa3ab, false, 4, 0x46953f, 0x2f5e2c, 250, 180, 130},
};
inline constexpr std::size_t kLookCount = sizeof(kLooks) / sizeof(kLooks[0]);

constexpr const Look* lookOf(std::string_view ground) {
  for (const auto& l : kLooks)
    if (l.name == ground) return &l;
  return nullptr;
}

}  // namespace ground_looks
