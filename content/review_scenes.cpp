/*
 * Registers still scenes for looking over grounds, figures and poses: one for each known ground,
 * and several close-ups and pose sheets. A scene's callback sets up a backdrop, places figures
 * through one posing helper and aims a main camera. Each figure carries a small behaviour that
 * pins its clip at a chosen moment, so the picture does not move. The ground scenes and the
 * batsman close-up share one line-up, which instantiates the stumps template, so the match
 * templates must be registered before those scenes are built.
 */
#include "content/review_scenes.h"

#include <string>
#include <vector>

#include "content/field_layout.h"
#include "content/figure_builder.h"
#include "content/ground_looks.h"
#include "content/ground_scenes.h"
#include "content/match_templates.h"
#include "content/scene_parts.h"
#include "field/clip_timings.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/primitives.h"
#include "platform/render/render_settings.h"
#include "platform/resources/resources.h"

namespace content {

using eng::Vec3;
using namespace field_layout;
using namespace clip_timings;

namespace {

// Holds a figure's clip at one normalised time (or plays it when t < 0).
class PoseHold : public eng::Behaviour {
 public:
  std::string clip;
  // Normalised, so 0.5 is halfway through whatever the clip's length; 0 holds the first frame and
  // does not mean "play".
  float t = 0;
  void start() override {
    auto* anim = getComponent<eng::Animation>();
    // Without an Animation or the named clip the figure is left in the pose it was built with.
    if (!anim || !anim->hasClip(clip)) return;
    anim->play(clip);
    if (t >= 0) hold(*anim);
  }
  // Holding once in start() would not last, because the playing clip's time runs on; it is set
  // back on every frame.
  void lateUpdate() override {
    auto* anim = getComponent<eng::Animation>();
    if (anim && t >= 0 && anim->hasClip(clip)) hold(*anim);
  }

 private:
  void hold(eng::Animation& anim) {
    anim.state(clip)->setNormalizedTime(t);
    // Setting the time only moves the clip's clock; sampling puts the pose on the figure at once.
    anim.sample();
  }
};

std::shared_ptr<eng::Material> kit(const std::string& picture) {
  // The prefix gives these materials names of their own, apart from those made for the match.
  return texturedMaterial("Review_" + picture, "CricketTeamTextures/" + picture);
}

FigureMaterials team(const std::string& name) {
  // The team's prop picture fills both remaining material slots.
  return {kit("Team/" + name), kit("Props/" + name), kit("Props/" + name)};
}

Figure posed(const std::string& name, FigureKind kind, const FigureMaterials& m, Vec3 at, float yaw, const std::string& clip,
             float t) {
  Figure f = buildFigure(name, kind, m);
  // Place and heading go on the root, while the pose is driven from the model below it.
  f.root->transform().setPosition(at);
  f.root->transform().setEulerAngles({0, yaw, 0});
  addClips(*f.animation, {clip});
  // PoseHold looks for the Animation on its own object, so it has to go on the model and not on
  // the root. Its clip and time are filled in after it is added and must be there before start()
  // runs.
  auto* hold = f.model->addComponent<PoseHold>();
  hold->clip = clip;
  hold->t = t;
  return f;
}

void sky() { eng::RenderSettings::setSkybox(eng::Resources::load<eng::Material>("SkyBox/Sunny3 Skybox")); }

eng::Camera* view(Vec3 from, Vec3 to, float fov) {
  eng::Camera* c = parts::camera("Main Camera", from, to, fov, true);
  c->gameObject().setTag("MainCamera");
  c->setClearFlags(eng::CameraClearFlags::Skybox);
  // Returned so that a scene can replace the skybox background, as the plain-floor scenes do.
  return c;
}

// The match in its opening moment: batsman at the crease, keeper, umpire,
// bowler at the top of his run and the nine fielders of a normal field.
void matchLineUp() {
  eng::Templates::instantiate(kStumpsTemplate, {0, 0, kStumpsZ});
  auto umpireMat = eng::Resources::load<eng::Material>("Materials/Cricket_Umpire_01");
  posed("Batsman", FigureKind::Batsman, team("INDIA"), {kRhStance[0], 0, kRhStance[2]}, kStrikerYaw, "IDLE_TAP", 0.1f);
  posed("Runner", FigureKind::Batsman, team("INDIA"), {kRunLaneX, 0, -kRunStartZ}, 0, "RUNNER_STAND", 0.2f);
  posed("Keeper", FigureKind::Keeper, team("AUSTRALIA"), {-1, 0, kStumpsZ + 12}, 180, std::string(kKeeperClips[0].name), 0.2f);
  posed("Umpire", FigureKind::Umpire, {umpireMat, nullptr, nullptr}, {0, 0, -kStumpsZ - 10}, 0, std::string(kUmpireClips[0].name), 0.3f);
  // The release delay is a time and PoseHold wants a fraction, hence the division by the clip's
  // length: a delay of 0.5 in a clip of length 2 would give 0.25.
  posed("Bowler", FigureKind::Bowler, team("AUSTRALIA"), {-kBowlerSideX, 0, kDeliveryZ - 4}, 0, std::string(kBowlerClips[3].name),
        kFastReleaseDelay / kBowlerClips[3].length);
  for (size_t i = 0; i < kFieldersPerSetting; ++i) {
    // A setting holds indices into the table of spots, not positions.
    const Spot& s = kSpots[kSettings[0][i]];
    // Each fielder is a tenth of the clip further on than the one before, so they do not stand in
    // identical poses: fielder 3 is held at 0.3.
    posed("Fielder" + std::to_string(i), FigureKind::Fielder, team("AUSTRALIA"), {s.x, 0, s.z}, 180,
          std::string(kFielderClips[0].name), 0.1f * static_cast<float>(i));
  }
}

}  // namespace

void registerReviewScenes() {
  for (const auto& g : ground_looks::kLooks) {
    const std::string name(g.name);
    // The name is captured by value because the callback runs after the loop's own string is gone.
    eng::SceneManager::registerScene("Review/Ground " + name, [name](eng::Scene&) {
      sky();
      buildGround(name);
      matchLineUp();
      view({0, 26, -135}, {0, 5, kStumpsZ - 6}, 30);
    });
  }
  eng::SceneManager::registerScene("Review/Batsman", [](eng::Scene&) {
    sky();
    buildGround("BRIT OVAL");
    matchLineUp();
    // A field of view of only 8 degrees from far down the pitch fills the picture with the
    // batsman, with the same line-up around him.
    view({-1, 17, -110}, {kRhStance[0], 4, kRhStance[2]}, 8);
  });
  eng::SceneManager::registerScene("Review/PickUp", [](eng::Scene&) {
    sky();
    buildGround("EDGBASTON");
    // The throw entry supplies both the clip, through its state index, and the moment to hold, so
    // the pose follows the table if it is retimed.
    const FielderThrow& t = kFielderThrows[0];
    posed("Fielder", FigureKind::Fielder, team("AUSTRALIA"), {-90, 0, -8}, 120, std::string(kFielderClips[t.state].name),
          t.scrubScale);
    // Placed by hand near the fielder, 2.6 along x and 1.6 along z from his spot; moving him means
    // moving the ball too. Its height equals the sphere's size of 0.36, so it rests on the ground.
    parts::mesh("Ball", nullptr, eng::primitives::sphere(0.36f, 12, 8), parts::flat("Ball", eng::Color::fromBytes(176, 22, 26)),
                {-87.4f, 0.36f, -6.4f});
    view({-74, 6, -24}, {-89, 3, -7}, 30);
  });
  eng::SceneManager::registerScene("Review/UmpireSix", [](eng::Scene&) {
    sky();
    buildGround("SWALEC");
    auto umpireMat = eng::Resources::load<eng::Material>("Materials/Cricket_Umpire_01");
    posed("Umpire", FigureKind::Umpire, {umpireMat, nullptr, nullptr}, {0, 0, -kStumpsZ - 10}, 0,
          std::string(kUmpireClips[1].name), 0.5f);
    // The camera stands 18 units in front of the umpire and looks back at him, so both depths are
    // written from kStumpsZ and move together.
    view({3, 7, -kStumpsZ + 8}, {0, 6.5f, -kStumpsZ - 10}, 40);
  });
  eng::SceneManager::registerScene("Review/Strokes", [](eng::Scene&) {
    // Every stroke at its contact moment, two rows of ten, as the bowler sees them.
    eng::Camera* c = view({0, 9, -70}, {0, 5, 0}, 40);
    // Must come after view(), which has just chosen the skybox.
    c->setClearFlags(eng::CameraClearFlags::SolidColor);
    c->setBackgroundColor(eng::Color::fromBytes(52, 58, 70));
    parts::mesh("Floor", nullptr, eng::primitives::plane(200, 80, 1), parts::flat("Floor", eng::Color::fromBytes(70, 120, 64)));
    for (size_t i = 0; i < kShotCount; ++i) {
      const ShotContact& s = kShotContacts[i];
      // Columns are 6.5 apart and centred: stroke 0 stands at x -29.25 and stroke 9 at 29.25. The
      // second row is nearer the camera and shifted by half a step, so stroke 10 stands at -26.
      // The layout holds 20 strokes; number 20 would land on the place of number 10.
      const float x = (static_cast<float>(i % 10) - 4.5f) * 6.5f + (i < 10 ? 0.0f : 3.25f), z = i < 10 ? 10.0f : -8.0f;
      posed(std::string(kBatsmanClips[s.state].name), FigureKind::Batsman, team("INDIA"), {x, 0, z}, kStrikerYaw,
            std::string(kBatsmanClips[s.state].name), s.contactAt);
    }
  });
  eng::SceneManager::registerScene("Review/Figures", [](eng::Scene&) {
    // Every kind of figure in its key poses on a plain floor: two rows, the back one set between the front.
    eng::Camera* c = view({0, 25, -64}, {0, 2, 4}, 36);
    c->setClearFlags(eng::CameraClearFlags::SolidColor);
    c->setBackgroundColor(eng::Color::fromBytes(52, 58, 70));
    parts::mesh("Floor", nullptr, eng::primitives::plane(200, 80, 1), parts::flat("Floor", eng::Color::fromBytes(70, 120, 64)));
    auto umpireMat = eng::Resources::load<eng::Material>("Materials/Cricket_Umpire_01");
    struct Pose {
      const char* who;
      FigureKind kind;
      std::string clip;
      float t;
    };
    // Clips picked by number depend on the order of the clip tables, so a reordered table changes
    // the pose under an unchanged label. Some neighbours show one clip at two moments: pick-up and
    // throw, or release and follow-through. Lookups 7 and 13 must find an entry, as their result
    // is read directly.
    const std::vector<Pose> front = {
        {"Stance", FigureKind::Batsman, "IDLE_TAP", 0},
        {"Cover drive", FigureKind::Batsman, "COVER_DRIVE", shotContact(7)->contactAt},
        {"Pull", FigureKind::Batsman, "PULL", shotContact(13)->contactAt},
        {"Big shot", FigureKind::Batsman, "BIG_SHOT", 0.95f},
        {"Run", FigureKind::Batsman, "RUN", 0.25f},
        {"Release", FigureKind::Bowler, std::string(kBowlerClips[3].name), kFastReleaseDelay / kBowlerClips[3].length},
        {"Follow-through", FigureKind::Bowler, std::string(kBowlerClips[3].name), 0.75f},
        {"Pick-up", FigureKind::Fielder, std::string(kFielderClips[2].name), kFielderThrows[0].scrubScale},
        {"Throw", FigureKind::Fielder, std::string(kFielderClips[2].name), kFielderThrows[0].releaseAt},
        {"Umpire out", FigureKind::Umpire, std::string(kUmpireClips[2].name), 0.5f},
        {"Umpire six", FigureKind::Umpire, std::string(kUmpireClips[1].name), 0.5f},
    };
    const std::vector<Pose> back = {
        {"Run-up", FigureKind::Bowler, std::string(kBowlerClips[2].name), 0.25f},
        {"Fielder run", FigureKind::Fielder, std::string(kFielderClips[1].name), 0.25f},
        {"Catch", FigureKind::Fielder, std::string(kFielderClips[5].name), kFielderCatchAt},
        {"Dive", FigureKind::Fielder, std::string(kFielderClips[9].name), 0.45f},
        {"Keeper stance", FigureKind::Keeper, std::string(kKeeperClips[0].name), 0.2f},
        {"Keeper take", FigureKind::Keeper, std::string(kKeeperClips[1].name), kKeeperScrubScale},
        {"Stumping", FigureKind::Keeper, std::string(kKeeperClips[5].name), kKeeperStumpingDecisionAt},
        {"Umpire wide", FigureKind::Umpire, std::string(kUmpireClips[4].name), 0.5f},
        {"Umpire four", FigureKind::Umpire, std::string(kUmpireClips[6].name), 0.5f},
        {"Cheer", FigureKind::CheerGirl, std::string(kCheerGirlsDance.name), 0.25f},
    };
    for (int row = 0; row < 2; ++row) {
      const auto& line = row == 0 ? front : back;
      for (size_t i = 0; i < line.size(); ++i) {
        const Pose& p = line[i];
        // The sides match the line-up: batsmen in one team's kit, and bowler, fielders and keeper
        // in the other's. Umpire and cheerleader have no prop materials.
        FigureMaterials m = p.kind == FigureKind::Umpire      ? FigureMaterials{umpireMat, nullptr, nullptr}
                            : p.kind == FigureKind::CheerGirl ? FigureMaterials{kit("CheerGirls/CheerGirls"), nullptr, nullptr}
                            : p.kind == FigureKind::Batsman   ? team("INDIA")
                                                              : team("AUSTRALIA");
        // Centres the row on x = 0 with steps of 6. Eleven in front run from -30 to 30 and ten
        // behind from -27 to 27, so the back figures stand in the gaps; that works only while one
        // count is odd and the other even.
        const float x = (static_cast<float>(i) - (line.size() - 1) / 2.0f) * 6.0f;
        // A yaw of 180 would face the camera squarely; batsmen are turned 20 degrees to one side
        // of that and the others 20 degrees to the other.
        posed(p.who, p.kind, m, {x, 0, row == 0 ? -9.0f : 13.0f}, p.kind == FigureKind::Batsman ? 200.0f : 160.0f, p.clip,
              p.t);
      }
    }
  });
}

}  // namespace content
