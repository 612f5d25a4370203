/*
 * Turns a row of the ground-looks table into a scene of static meshes. Registration stores one
 * callback per ground, which calls buildGround when its scene is built; that looks up the row and
 * hands it to five builders, each hanging its objects under the one stadium root. Boxes are merged
 * into mesh builders by material, so a whole ring of stands costs a few objects, not hundreds.
 * Positions around the ground come from an angle a as (r sin a, r cos a) in x and z, so angle 0
 * lies on +z, the line of the pitch.
 */
#include "content/ground_scenes.h"

#include <cmath>
#include <string>

#include "content/field_layout.h"
#include "content/ground_looks.h"
#include "content/mesh_shapes.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/math/matrix.h"
#include "platform/math/quaternion.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/primitives.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture.h"

namespace content {

using eng::Color;
using eng::Vec3;
using namespace field_layout;

namespace {

constexpr float kPi = 3.14159265f;

// Splits 0xRRGGBB into bytes by shifting: 0x2a5bb8 gives 42, 91, 184.
Color rgb(uint32_t c) {
  return Color::fromBytes(static_cast<uint8_t>((c >> 16) & 255), static_cast<uint8_t>((c >> 8) & 255), static_cast<uint8_t>(c & 255));
}

std::shared_ptr<eng::Texture> texture(const std::string& path) {
  return eng::Resources::load<eng::Texture>("TEXTURES/" + path);
}

// The parent is set before the position, so pos is read in the parent's space.
eng::GameObject* meshObject(const std::string& name, eng::GameObject* parent, std::shared_ptr<eng::Mesh> mesh,
                            std::shared_ptr<eng::Material> material, Vec3 pos = {}) {
  auto* go = eng::GameObject::create(name);
  go->transform().setParent(&parent->transform(), false);
  go->transform().setLocalPosition(pos);
  auto* r = go->addComponent<eng::MeshRenderer>();
  r->setMesh(std::move(mesh));
  r->setSharedMaterial(std::move(material));
  return go;
}

// A material with no picture, just a colour. Lines, boards, lamps and the rope pass lit = false to
// show that colour whatever the lighting.
std::shared_ptr<eng::Material> flat(const std::string& name, uint32_t colour, bool lit = true) {
  auto m = eng::Material::create(name, rgb(colour));
  m->setLit(lit);
  return m;
}

// A plain box placed with a yaw about the centre, appended to a batch.
void placedBox(eng::MeshBuilder& b, Vec3 centre, Vec3 size, float yawDeg, eng::Vec2 uv = {1, 1}) {
  // The box is built around the origin first, so the yaw turns it about its own middle before it
  // is moved to its place.
  eng::MeshBuilder one;
  shapes::plainBox(one, {0, 0, 0}, size, uv);
  auto mesh = one.build("piece");
  if (mesh) b.addMesh(*mesh, eng::Mat4::trs(centre, eng::Quat::euler(0, yawDeg, 0), {1, 1, 1}));
}

// One stand section facing the middle: `tiers` steps rising outward from
// radius r0, each step a row of seats with its crowd.
struct StandBatch {
  eng::MeshBuilder structure, seats, crowd, roof;
};

// Appends one section to the batch without making any object; buildStands turns the batch into
// objects once every section is in.
void standSection(StandBatch& s, float angleDeg, float widthDeg, float r0, int tiers, float stepHeight, bool roof) {
  const float a = angleDeg / 180 * kPi;
  // The chord of the section's arc at r0: widthDeg / 360 * pi is half the arc in radians. The 0.98
  // leaves a thin gap between neighbours.
  const float width = 2 * r0 * std::sin(widthDeg / 360 * kPi) * 0.98f;
  const float yaw = angleDeg + 180;  // faces the centre
  for (int t = 0; t < tiers; ++t) {
    // Steps are 14 deep and r is the middle of one, so step 0 covers r0 to r0 + 14. Each box
    // reaches from the ground to its full height h, which leaves no hollow under the upper steps.
    // The 4% widening per step partly follows the growing circle.
    const float r = r0 + t * 14.0f + 7, h = (t + 1) * stepHeight;
    const Vec3 c{r * std::sin(a), h / 2, r * std::cos(a)};
    placedBox(s.structure, c, {width * (1 + t * 0.04f), h, 14}, yaw);
    // Seats on the step's top, the crowd sitting on them as a tilted card.
    const Vec3 top{r * std::sin(a), h + 0.2f, r * std::cos(a)};
    // The picture repeats once per 16 units of base width, so seats keep about the same size in
    // narrow and wide sections. The crowd card does the same with 24.
    placedBox(s.seats, top, {width * (1 + t * 0.04f), 0.4f, 13}, yaw, {width / 16, 1});
    eng::MeshBuilder card;
    // The card's lower edge is at the origin, so the tilt swings it about its foot. It then moves
    // 3 units towards the middle of the ground from the centre of the step.
    shapes::plainBox(card, {0, 2.2f, 0}, {width * (1 + t * 0.04f), 4.4f, 0.3f}, {width / 24, 1});
    if (auto m = card.build("crowd"))
      s.crowd.addMesh(*m, eng::Mat4::trs(top - Vec3{std::sin(a), 0, std::cos(a)} * 3.0f, eng::Quat::euler(-15, yaw, 0), {1, 1, 1}));
  }
  // Back wall and, where the ground has one, a canopy over the top tier.
  const float rBack = r0 + tiers * 14.0f + 2, hBack = tiers * stepHeight + 12;
  // The wall is 4 thick and centred 2 behind the last step, so it touches that step's back edge.
  // It rises 12 above the top step: three steps of 6 give a wall of 30.
  placedBox(s.structure, {rBack * std::sin(a), hBack / 2, rBack * std::cos(a)}, {width * (1 + tiers * 0.04f), hBack, 4}, yaw);
  if (roof) {
    // Before its tilt the canopy spans r0 - 1 to r0 + 14 * tiers + 9, covering every step and
    // passing over the back wall.
    const float rRoof = r0 + tiers * 7.0f + 4;
    eng::MeshBuilder canopy;
    shapes::plainBox(canopy, {0, 0, 0}, {width * (1 + tiers * 0.04f), 1.5f, tiers * 14.0f + 10}, {1, 1});
    if (auto m = canopy.build("roof"))
      s.roof.addMesh(*m, eng::Mat4::trs({rRoof * std::sin(a), hBack + 2, rRoof * std::cos(a)}, eng::Quat::euler(-8, yaw, 0), {1, 1, 1}));
  }
}

void buildStands(eng::GameObject* stadium, const ground_looks::Look& look) {
  StandBatch s;
  using ground_looks::Stands;
  switch (look.stands) {
    case Stands::Bowl:  // one low continuous bowl, a taller pavilion at one end
      for (int i = 0; i < 32; ++i) {
        const float ang = i * 360.0f / 32;
        // The remainder gives the signed distance from 180 degrees. Sections are 11.25 degrees
        // apart, so three pass: 168.75, 180 and 191.25.
        const bool pavilion = std::fabs(std::remainder(ang - 180, 360.0f)) < 20;
        standSection(s, ang, 360.0f / 32, kStandInnerRadius, pavilion ? 5 : 3, pavilion ? 9.0f : 6.0f, pavilion);
      }
      break;
    case Stands::Tiers:  // two tall covered stands along the sides, lower ends
      for (int i = 0; i < 36; ++i) {
        const float ang = i * 10.0f;
        // Large where the section lies towards +x or -x, beside the pitch. Above 0.6 are the
        // sections from 40 to 140 and from 220 to 320 degrees; the others form the low ends.
        const float side = std::fabs(std::sin(ang / 180 * kPi));
        const bool tall = side > 0.6f;
        standSection(s, ang, 10, kStandInnerRadius, tall ? 6 : 3, tall ? 10.0f : 7.0f, tall);
      }
      break;
    case Stands::Segments:  // separate stands with gaps between them
      // Four 8 degree sections, at -12, -4, 4 and 12 about the stand's middle, make a 32 degree
      // stand. Stands are about 51.4 degrees apart, leaving gaps of about 19.4.
      for (int i = 0; i < 7; ++i)
        for (int k = 0; k < 4; ++k) standSection(s, i * (360.0f / 7) + k * 8.0f - 12, 8, kStandInnerRadius, 4, 8.0f, false);
      break;
  }
  auto structure = flat(std::string(look.name) + "_Stands", look.accentColour);
  meshObject("Stands", stadium, s.structure.build("Stands"), structure);
  auto seatMat = eng::Material::create(std::string(look.name) + "_Seats", rgb(look.seatColour), texture("Ground/SeatsBlue"));
  meshObject("Seats", stadium, s.seats.build("Seats"), seatMat);
  auto crowdMat = eng::Material::create(std::string(look.name) + "_Crowd", Color::white(), texture("Ground/Crowd"));
  meshObject("Crowd", stadium, s.crowd.build("Crowd"), crowdMat);
  // Layouts without a canopy leave this builder empty, and then no Roof object is made.
  if (s.roof.vertexCount() > 0) meshObject("Roof", stadium, s.roof.build("Roof"), flat(std::string(look.name) + "_Roof", look.roofColour));
}

void buildBoundary(eng::GameObject* stadium, const ground_looks::Look& look) {
  // The rope, the boards behind it and the two sight screens.
  auto rope = eng::primitives::ring(kBoundaryRadius - 0.8f, kBoundaryRadius + 0.8f, 96);
  meshObject("BoundaryRope", stadium, rope, flat("BoundaryRope", 0xf4f4f4, false), {0, 0.12f, 0});
  eng::MeshBuilder boards, boards2;
  // Odd boards take the ground's accent colour and even ones yellow. The count must stay even, or
  // two boards of one colour would meet where the ring closes.
  for (int i = 0; i < 64; ++i) {
    const float ang = i * 360.0f / 64, a = ang / 180 * kPi, r = kBoundaryRadius + 14;
    placedBox(i % 2 ? boards : boards2, {r * std::sin(a), 2.2f, r * std::cos(a)}, {2 * r * std::sin(kPi / 64) * 0.96f, 4.4f, 0.6f}, ang);
  }
  meshObject("Boards", stadium, boards.build("Boards"), flat("BoardsA", look.accentColour, false));
  meshObject("BoardsAlt", stadium, boards2.build("BoardsAlt"), flat("BoardsB", 0xf2c919, false));
  eng::MeshBuilder screens;
  // One screen behind each end of the pitch, 10 units beyond the boards. Its centre is at half its
  // height, so it stands on the ground.
  for (float z : {-1.0f, 1.0f}) placedBox(screens, {0, 14, z * (kBoundaryRadius + 24)}, {70, 28, 2}, 0);
  meshObject("SightScreens", stadium, screens.build("SightScreens"), flat("SightScreen", 0xf8f8f8, false));
}

void buildFloodlights(eng::GameObject* stadium, const ground_looks::Look& look) {
  eng::MeshBuilder towers, lamps;
  for (int i = 0; i < look.floodlights; ++i) {
    // Towers are evenly spaced from 45 degrees, so four of them stand on the diagonals, clear of
    // the sight screens.
    const float ang = 45.0f + i * 360.0f / look.floodlights, a = ang / 180 * kPi, r = kStandInnerRadius + 80;
    placedBox(towers, {r * std::sin(a), 80, r * std::cos(a)}, {4, 160, 4}, ang);
    // The lamp panel spans heights 158 to 172, overlapping the top of the 160 high tower so that
    // no gap shows.
    placedBox(lamps, {r * std::sin(a), 165, r * std::cos(a)}, {26, 14, 3}, ang);
  }
  meshObject("FloodlightTowers", stadium, towers.build("Towers"), flat("Towers", 0x8a8f96));
  meshObject("FloodlightLamps", stadium, lamps.build("Lamps"), flat("Lamps", 0xfff6d8, false));
}

void buildSurroundings(eng::GameObject* stadium, const ground_looks::Look& look) {
  // Beyond the stands: trees (green looks) or blocks of town (grey looks).
  eng::MeshBuilder around;
  // Trees need green above 0x40 and red below 0x50. 0x4b5a40 passes; 0x6e6a66 fails on its red and
  // gets town blocks. A new surround colour therefore also picks the shapes.
  const bool trees = (look.surround & 0x00ff00) > 0x004000 && (look.surround >> 16) < 0x50;
  for (int i = 0; i < 40; ++i) {
    const float ang = i * 9.0f + 4, a = ang / 180 * kPi;
    const float r = kStandInnerRadius + 150 + (i % 3) * 35;
    // Sizes vary by index rather than by random numbers, so a ground looks the same on each load.
    // Town blocks run 40, 76, 112, 58, 94 and repeat.
    const float h = trees ? 30.0f + (i % 4) * 8 : 40.0f + ((i * 37) % 5) * 18;
    if (trees) {
      shapes::blob(around, {r * std::sin(a), h, r * std::cos(a)}, {22, h * 0.8f, 22}, kit_atlas::kShirt, 8, 5);
    } else {
      placedBox(around, {r * std::sin(a), h / 2, r * std::cos(a)}, {50, h, 40}, ang);
    }
  }
  meshObject("Surroundings", stadium, around.build("Surroundings"), flat(std::string(look.name) + "_Around", look.surround));
}

// The flat layers lie at slightly different heights, from the outfield at 0 through 0.02, 0.03 and
// 0.05 to the creases at 0.08. At equal heights they would flicker through one another.
void buildField(eng::GameObject* stadium, const ground_looks::Look& look) {
  // The outfield with its mowing stripes, a darker apron beyond the rope.
  auto grass = eng::Material::create(std::string(look.name) + "_Grass", rgb(look.grass), texture("Ground/GrassStripes"));
  grass->setMainTextureScale({5, 5});
  meshObject("Outfield", stadium, eng::primitives::disc(kOutfieldRadius, 64), grass);
  // The apron runs 2 units under the first step of the stands, hiding the seam between them.
  auto apron = eng::primitives::ring(kOutfieldRadius, kStandInnerRadius + 2, 64);
  meshObject("Apron", stadium, apron, flat(std::string(look.name) + "_Apron", 0x3a6e32), {0, 0.02f, 0});
  // The square: a lighter block of pitches around the match strip.
  meshObject("Square", stadium, eng::primitives::plane(60, 130, 1), flat(std::string(look.name) + "_Square", 0x6fa552),
             {0, 0.03f, 0});
  auto pitch = eng::Material::create("Pitch", Color::white(), texture("Ground/Pitch"));
  meshObject("Pitch", stadium, eng::primitives::plane(2 * kPitchHalfWidth, 2 * kPitchHalfLength, 1), pitch, {0, 0.05f, 0});
  // Creases: bowling, popping and return creases at both ends.
  eng::MeshBuilder creases;
  for (float end : {-1.0f, 1.0f}) {
    placedBox(creases, {0, 0.08f, end * kStumpsZ}, {2 * kPitchHalfWidth - 1, 0.02f, 0.35f}, 0);
    placedBox(creases, {0, 0.08f, end * kPoppingCreaseZ}, {2 * kPitchHalfWidth, 0.02f, 0.35f}, 0);
    // Each return crease runs from kStumpsZ - 9.4 to kStumpsZ + 3.2, mirrored at the other end by
    // the factor end.
    for (float x : {-kReturnCreaseX, kReturnCreaseX})
      placedBox(creases, {x, 0.08f, end * (kStumpsZ - 3.1f)}, {0.35f, 0.02f, 12.6f}, 0);
  }
  meshObject("Creases", stadium, creases.build("Creases"), flat("Creases", 0xfafafa, false));
}

}  // namespace

void buildGround(std::string_view name) {
  // The match is exact, and an unknown name returns before any object is made, leaving the scene
  // untouched.
  const ground_looks::Look* look = ground_looks::lookOf(name);
  if (!look) return;
  auto* stadium = eng::GameObject::create(std::string(name));
  stadium->setTag("Stadium");
  buildField(stadium, *look);
  buildBoundary(stadium, *look);
  buildStands(stadium, *look);
  buildFloodlights(stadium, *look);
  buildSurroundings(stadium, *look);
}

void registerGroundScenes() {
  for (const auto& look : ground_looks::kLooks) {
    const std::string name(look.name);
    // The callback keeps its own copy of the name, as it runs after this loop has ended.
    eng::SceneManager::registerScene(name, [name](eng::Scene&) { buildGround(name); });
  }
}

void registerMaterials3D() {
  for (auto [path, prefix] : {std::pair{"SkyBox/Sunny3 Skybox", "Sunny3_"}, std::pair{"SkyBox/StarryNight Skybox", "StarryNight_"}}) {
    const std::string p = path, pre = prefix;
    // The pictures are loaded inside the factory, not at registration. For "_FrontTex" the substr
    // drops the underscore and "Tex", so Sunny3 loads "TEXTURES/SkyBox/Sunny3_Front".
    eng::Resources::registerBuiltin<eng::Material>(p, [p, pre] {
      auto m = eng::Material::create(p);
      // Each face's picture is named by its slot: "_FrontTex" -> "<prefix>Front".
      for (std::string_view face : eng::RenderSettings::kSkyFaces)
        m->setTexture(face, texture("SkyBox/" + pre + std::string(face.substr(1, face.size() - 4))));
      m->setLit(false);
      return m;
    });
  }
  eng::Resources::registerBuiltin<eng::Material>("Materials/Cricket_Umpire_01", [] {
    return eng::Material::create("Cricket_Umpire_01", Color::white(), texture("CricketTeamTextures/Umpire/Cricket_Umpire"));
  });
}

}  // namespace content
