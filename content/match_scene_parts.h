#pragma once
// The parts of a match scene, built in order by buildMatchScene: what the
// actors need from each other is handed along in MatchSceneRefs.
namespace eng {
class GameObject;
}

namespace content::match_parts {

struct MatchSceneRefs {
  eng::GameObject* controller = nullptr;
  eng::GameObject* ball = nullptr;
  eng::GameObject* mainCamera = nullptr;
  eng::GameObject* swipeMarker = nullptr;  // gives the hit ball's line of travel
  eng::GameObject* creaseLineWK = nullptr;
  eng::GameObject* creaseLineUmpire = nullptr;
  eng::GameObject* joystick = nullptr;  // "Controllers_MJ"
  eng::GameObject* keeperGloves = nullptr;
  eng::GameObject* pitchCollider = nullptr;
  eng::GameObject* cheerGirls = nullptr;
  eng::GameObject* bowler = nullptr;
};

// Ground collider, pitch, stumps, creases, running points, every tagged zone
// and the field settings.
void buildField(MatchSceneRefs& r, bool fun);
// The ball, its shadow and accuracy markers, the pitch marker and the bowling controls.
void buildBall(MatchSceneRefs& r);
// Batsmen, runner, slow-motion model, bowler, fielders, keeper, umpire, cheerleaders.
void buildActors(MatchSceneRefs& r, bool fun);
// The main camera with the camera director and every named camera.
void buildCameras(MatchSceneRefs& r);
// Banners' 3D effect, swipe trail and the decorations with small scripts.
void buildEffects(MatchSceneRefs& r, bool fun);

}  // namespace content::match_parts
