#include "content/assetgen/kit_textures.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "content/kit_atlas.h"
#include "shell/team_list.h"

namespace assetgen {

namespace {

using kit_atlas::Band;

void band(Canvas& c, Band b, const Paint& p) {
  c.fillRect(0, static_cast<float>(b.top), static_cast<float>(kit_atlas::kSize), static_cast<float>(b.bottom - b.top), p);
}

struct Kit {
  const char* path;  // under TEXTURES/CricketTeamTextures/
  const char* props;
  uint32_t shirt, trim, trousers, cap;
  bool plain = false;  // no stripe or number panel (the umpire, costumes)
};

// Team colours (shirt, trim, trousers, cap) in team-index order; the kit
// pictures are named after the team list.
struct TeamColours {
  uint32_t shirt, trim, trousers, cap;
};
constexpr TeamColours kTeamColours[team_list::kTeams.size()] = {
    {0x1f5fbf, 0xf28c28, 0x1a3f80, 0x1a3f80},  // INDIA
    {0x0b7a35, 0xe8f0e0, 0x0a5a28, 0x0a5a28},  // PAKISTAN
    {0x0a7a3c, 0xf2c919, 0x0a5030, 0x0a5030},  // SOUTH AFRICA
    {0x17388a, 0xf2c919, 0x102a66, 0x102a66},  // SRI LANKA
    {0xf2c919, 0x0b6e3a, 0xd9a80f, 0x0b6e3a},  // AUSTRALIA
    {0x2a4fa8, 0xd62a2a, 0x1a2f66, 0x1a2f66},  // ENGLAND
    {0x1e1e1e, 0xb8c0c8, 0x141414, 0x141414},  // NEW ZEALAND
    {0x7a1230, 0xf2b81a, 0x5a0c22, 0x5a0c22},  // WEST INDIES
};

// The other kits: weekly, fun, the umpire's, the cheerleaders'.
constexpr Kit kKits[] = {
    {"WeeklyTourTex/WeeklyCricket_Yellow", "WeeklyTourTex/weekly_Props_yellow", 0xf4d21e, 0x2a2a2a, 0xd4b010, 0x2a2a2a},
    {"WeeklyTourTex/WeeklyCricket_Red", "WeeklyTourTex/weekly_Props_red", 0xd42a2a, 0xf2f2f2, 0x9a1a1a, 0xf2f2f2},
    {"FunTex/fun_Player1", "FunTex/fun_Props", 0xff7a1a, 0x1a1aff, 0x2a2a80, 0x1a1aff},
    {"FunTex/fun_Player2", nullptr, 0x1ac8ff, 0xff2a9a, 0x1a4a80, 0xff2a9a},
    // The umpire: white coat over dark trousers, white hat.
    {"Umpire/Cricket_Umpire", nullptr, 0xf4f4ee, 0x20283a, 0x20283a, 0xf4f4ee, true},
    // ... and the coloured coat of the weekly and league matches.
    {"Umpire/Cricket_Umpire_Weekly", nullptr, 0x2b2f3a, 0xe8d26a, 0x1c1f28, 0x2b2f3a, true},
    // The cheerleaders' costume.
    {"CheerGirls/CheerGirls", nullptr, 0xff3a8a, 0xffe14a, 0xff3a8a, 0xffe14a, true},
};

Canvas kitPicture(const Kit& k) {
  using namespace kit_atlas;
  Canvas c(kSize, kSize);
  const Rgba shirt = hex(k.shirt), trim = hex(k.trim);
  band(c, kShirt, vgradient(kShirt.top, shade(shirt, 1.08f), kShirt.bottom, shade(shirt, 0.92f)));
  // Team shirts: a diagonal trim stripe across the chest and the number's
  // panel on the back; the umpire's coat and costumes stay plain.
  if (!k.plain) {
    c.fill(polygon({{0, 30}, {256, 8}, {256, 26}, {0, 48}}), solid(trim));
    c.fill(roundRect(150, 52, 60, 34, 6), solid(shade(shirt, 0.8f)));
  }
  band(c, kTrim, solid(trim));
  band(c, kTrousers, solid(hex(k.trousers)));
  if (!k.plain) c.fillRect(0, kTrousers.top + 20, kSize, 5, solid(trim));  // a side stripe
  band(c, kSkin, solid(hex(0xc98e62)));
  band(c, kHair, solid(hex(0x2a1c12)));
  band(c, kShoes, solid(hex(0xf0f0f0)));
  c.fillRect(0, kShoes.top + 16, kSize, 8, solid(hex(0x303030)));
  band(c, kCap, solid(hex(k.cap)));
  return c;
}

Canvas propsPicture(const Kit& k) {
  using namespace kit_atlas;
  Canvas c(kSize, kSize);
  const Rgba shirt = hex(k.shirt), trim = hex(k.trim);
  band(c, kHelmet, vgradient(kHelmet.top, shade(hex(k.cap), 1.2f), kHelmet.bottom, shade(hex(k.cap), 0.85f)));
  c.fillRect(0, 40, kSize, 6, solid(trim));
  band(c, kGrill, solid(hex(0x5a5f66)));
  for (int x = 0; x < kSize; x += 16) c.fillRect(static_cast<float>(x), kGrill.top, 3, 32, solid(hex(0x2a2d31)));
  band(c, kPads, solid(hex(0xf6f6f2)));
  for (int x = 0; x < kSize; x += 32) c.fillRect(static_cast<float>(x), kPads.top, 4, 64, solid(hex(0xdedcd4)));
  c.fillRect(0, kPads.top + 10, kSize, 6, solid(shirt));
  c.fillRect(0, kPads.top + 44, kSize, 6, solid(shirt));
  band(c, kGloves, solid(hex(0xf4f4f0)));
  c.fillRect(0, kGloves.top + 20, kSize, 8, solid(shirt));
  band(c, kBlade, hgradient(0, hex(0xe8d3a0), kSize, hex(0xd8bd82)));
  c.fillRect(0, kBlade.top + 6, kSize, 10, solid(trim));  // the maker's sticker
  band(c, kGrip, solid(shade(shirt, 0.9f)));
  return c;
}

// A sky face: day gradient with soft clouds, or night with stars. The night
// is finer (512 px) so a star stretched over the sky box stays a point.
Canvas skyFace(bool night, int face, bool side) {
  const uint32_t seed = 0x9e3779b9u * static_cast<uint32_t>(face + (night ? 11 : 1));
  if (night) {
    constexpr int kNight = 512;
    Canvas c(kNight, kNight);
    c.fill(roundRect(-10, -10, kNight + 20, kNight + 20, 0),
           vgradient(0, hex(0x050a1e), kNight, side ? hex(0x1a2a4a) : hex(0x050a1e)));
    uint32_t s = seed;
    for (int i = 0; i < 260; ++i) {
      s = s * 1664525u + 1013904223u;
      const float x = static_cast<float>(s % kNight);
      s = s * 1664525u + 1013904223u;
      const float y = static_cast<float>(s % (side ? kNight * 7 / 10 : kNight));
      const float r = 0.45f + static_cast<float>((s >> 8) % 10) / 14.0f;
      c.fill(circle(x, y, r), solid(hex(0xf8f4e0, 0.55f + static_cast<float>((s >> 12) % 5) / 11.0f)));
    }
    return c;
  }
  Canvas c(128, 128);
  {
    c.fill(roundRect(-10, -10, 148, 148, 0), side ? vgradient(0, hex(0x2f6fd0), 128, hex(0xcfe4f6)) : solid(hex(0x3a7ad8)));
    uint32_t s = seed;
    for (int i = 0; i < (side ? 7 : 4); ++i) {
      s = s * 1664525u + 1013904223u;
      const float x = static_cast<float>(s % 128);
      s = s * 1664525u + 1013904223u;
      const float y = side ? 20.0f + static_cast<float>(s % 60) : static_cast<float>(s % 128);
      for (int k = 0; k < 4; ++k)
        c.fill(circle(x + k * 7.0f - 10, y + (k % 2) * 3.0f, 6.0f + (k % 3) * 2.0f), solid(hex(0xffffff, 0.55f)));
    }
  }
  return c;
}

// Ground surfaces: mown stripes, the pitch's dry strip with its wear, seats.
Canvas grassStripes() {
  Canvas c(128, 128);
  for (int i = 0; i < 8; ++i)
    c.fillRect(0, i * 16.0f, 128, 16, solid(i % 2 ? hex(0xd8d8d8) : hex(0xffffff)));
  return c;
}

Canvas pitchStrip() {
  Canvas c(64, 256);
  c.fill(roundRect(-2, -2, 68, 260, 0), vgradient(0, hex(0xc8b27a), 256, hex(0xbea66c)));
  uint32_t s = 12345;
  for (int i = 0; i < 260; ++i) {  // speckled dry soil
    s = s * 1664525u + 1013904223u;
    const float x = static_cast<float>(s % 64);
    s = s * 1664525u + 1013904223u;
    const float y = static_cast<float>(s % 256);
    c.fill(circle(x, y, 0.8f), solid(hex(0x9a8350, 0.6f)));
  }
  // Worn patches where the bowlers land and the batsmen stand.
  for (float y : {22.0f, 60.0f, 196.0f, 234.0f}) c.fill(circle(32, y, 14), solid(hex(0x8f7a4a, 0.35f)));
  return c;
}

Canvas seats(uint32_t colour) {
  Canvas c(64, 64);
  c.clear(shade(hex(colour), 0.55f));
  for (int y = 0; y < 64; y += 8)
    for (int x = 0; x < 64; x += 8) c.fill(roundRect(x + 1.0f, y + 1.0f, 6, 5, 1.5f), solid(hex(colour)));
  return c;
}

// The crowd: rows of people in mixed shirt colours, seen from the field.
Canvas crowd(uint32_t seed) {
  Canvas c(128, 64);
  c.clear(hex(0x2a2a30));
  uint32_t s = seed;
  const uint32_t shirts[] = {0xd8d8d8, 0x2a5bb8, 0xc83a2a, 0xf2c919, 0x1d7a3a, 0x7a1230, 0x202020, 0xff8a2a};
  for (int row = 0; row < 4; ++row)
    for (int i = 0; i < 16; ++i) {
      s = s * 1664525u + 1013904223u;
      const float x = i * 8.0f + 4 + ((row % 2) ? 4 : 0), y = row * 16.0f + 10;
      c.fill(roundRect(x - 3, y - 1, 6, 7, 2), solid(hex(shirts[(s >> 16) % 8])));
      c.fill(circle(x, y - 4, 2.3f), solid(hex((s >> 20) % 3 ? 0xc98e62 : 0x6a4630)));
    }
  return c;
}

// The pitch marker: a 5 x 5 sheet of a target pulsing out and back. Seen on
// the pitch from the bowler's end it is squeezed to a flat ellipse, so the
// rings are broad and set on a dark disc to stand out from the tan pitch.
Canvas markerSheet() {
  Canvas c(320, 320);
  for (int i = 0; i < 25; ++i) {
    const float cx = (i % 5) * 64.0f + 32, cy = (i / 5) * 64.0f + 32;
    const float pulse = 0.5f + 0.5f * std::sin(i / 25.0f * 6.2831853f);
    c.fill(circle(cx, cy, 30), solid(hex(0x10141c, 0.55f)));
    c.fill(outline(circle(cx, cy, 22 + 4 * pulse), 5), solid(hex(0xffd21a)));
    c.fill(outline(circle(cx, cy, 22 + 4 * pulse), 6.5f), solid(hex(0x2a1a00, 0.5f)));
    c.fill(outline(circle(cx, cy, 22 + 4 * pulse), 4.5f), solid(hex(0xffe14a)));
    c.fill(outline(circle(cx, cy, 11 + 2 * pulse), 4), solid(hex(0xff3a2a)));
    c.fill(circle(cx, cy, 4), solid(hex(0xffffff)));
  }
  return c;
}

// A digit of the 3D coin counter, seven-segment style in gold on clear.
Canvas digit(int d) {
  static const uint8_t segs[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  // Segments a..g: top, upper right, lower right, bottom, lower left, upper left, middle.
  static const float rects[7][4] = {{8, 3, 16, 5}, {24, 7, 5, 16}, {24, 27, 5, 16}, {8, 42, 16, 5},
                                    {3, 27, 5, 16}, {3, 7, 5, 16},  {8, 22, 16, 5}};
  Canvas c(32, 50);
  for (int s = 0; s < 7; ++s)
    if (segs[d] & (1 << s)) c.fill(roundRect(rects[s][0], rects[s][1], rects[s][2], rects[s][3], 2), solid(hex(0xffc62e)));
  return c;
}

// The spin-to-win reel: a 4 x 2 sheet of a prize wheel turning, 11.25 degrees
// a cell. Its colours repeat every quarter turn, so the eighth cell runs on
// into the first; no cell shows a figure a player could take for the outcome.
Canvas reelSheet() {
  constexpr float kPi = 3.14159265f;
  constexpr int kCell = 128;
  Canvas c(4 * kCell, 2 * kCell);
  const uint32_t colours[4] = {0xe53935, 0xffc62e, 0x1e88e5, 0x43a047};
  for (int i = 0; i < 8; ++i) {
    const float cx = (i % 4) * kCell + kCell / 2.0f, cy = (i / 4) * kCell + kCell / 2.0f + 4, r = 52;
    const float turn = i * kPi / 16;
    for (int seg = 0; seg < 16; ++seg) {
      std::vector<Pt> pts{{cx, cy}};
      for (int k = 0; k <= 4; ++k) {
        const float a = turn + (seg + k / 4.0f) * kPi / 8;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
      }
      c.fill(polygon(pts), solid(hex(colours[seg % 4])));
    }
    c.fill(outline(circle(cx, cy, r), 3.5f), solid(hex(0xffffff)));
    c.fill(circle(cx, cy, 9), solid(hex(0xffffff)));
    // The pointer stays at the top.
    c.fill(polygon({{cx - 10, cy - r - 10}, {cx + 10, cy - r - 10}, {cx, cy - r + 10}}), solid(hex(0xffffff)));
  }
  return c;
}

// A lamp of the machine: lit and dim, side by side.
Canvas lampSheet() {
  Canvas c(64, 32);
  c.fill(circle(16, 16, 13), radial({16, 16}, 13, hex(0xffffff), hex(0xffc62e)));
  c.fill(circle(48, 16, 13), solid(hex(0x5a4a20)));
  return c;
}

}  // namespace

std::vector<std::pair<std::string, Canvas>> paint3dTextures() {
  std::vector<std::pair<std::string, Canvas>> out;
  for (size_t i = 0; i < team_list::kTeams.size(); ++i) {
    const std::string name(team_list::kTeams[i].upper), team = "Team/" + name, props = "Props/" + name;
    const TeamColours& t = kTeamColours[i];
    const Kit k{team.c_str(), props.c_str(), t.shirt, t.trim, t.trousers, t.cap};
    out.emplace_back("CricketTeamTextures/" + team, kitPicture(k));
    out.emplace_back("CricketTeamTextures/" + props, propsPicture(k));
  }
  for (const Kit& k : kKits) {
    out.emplace_back(std::string("CricketTeamTextures/") + k.path, kitPicture(k));
    if (k.props) out.emplace_back(std::string("CricketTeamTextures/") + k.props, propsPicture(k));
  }
  static const char* faces[6] = {"Front", "Back", "Left", "Right", "Up", "Down"};
  for (int night = 0; night < 2; ++night)
    for (int f = 0; f < 6; ++f)
      out.emplace_back(std::string("SkyBox/") + (night ? "StarryNight_" : "Sunny3_") + faces[f], skyFace(night, f, f < 4));
  out.emplace_back("Ground/GrassStripes", grassStripes());
  out.emplace_back("Ground/Pitch", pitchStrip());
  out.emplace_back("Ground/SeatsBlue", seats(0x2a5bb8));
  out.emplace_back("Ground/SeatsRed", seats(0xb52a2a));
  out.emplace_back("Ground/SeatsGreen", seats(0x1d7a3a));
  out.emplace_back("Ground/Crowd", crowd(777));
  out.emplace_back("Ground/PitchMarker", markerSheet());
  for (int d = 0; d < 10; ++d) out.emplace_back("Digits/" + std::to_string(d), digit(d));
  out.emplace_back("Gacha/Reel", reelSheet());
  out.emplace_back("Gacha/Lamp", lampSheet());
  return out;
}

}  // namespace assetgen
