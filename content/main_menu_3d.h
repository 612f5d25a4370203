#pragma once
// The 3D side of the main-menu scene: the turning stadium backdrop, the
// result staging (the ground diorama, its three cameras, the duck, the
// challenge plane) and the objects of the front end's 3D carousels; and the
// spin-to-win scene "MINI_GAME_GECHA".
namespace eng {
class Camera;
}

namespace content {

inline constexpr const char* kGachaScene = "MINI_GAME_GECHA";

// Adds the backdrop, result staging and carousels to the main menu around its camera.
void buildMainMenu3D(eng::Camera& menuCamera);
// The store's item carousel ("InAppSelection") with a carousel camera of the
// given depth that runs only while the items show, for the match scenes,
// whose pause menu opens the store too.
void buildStoreCarousel3D(int cameraDepth);
void registerGachaScene();

}  // namespace content
