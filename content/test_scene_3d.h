#pragma once
// The 3D test scene: a lit ground under a sky, a ball dropped to bounce through
// a trigger zone, a jointed figure of primitives playing a clip, two cameras.
// Window and headless tests, and `--scene TestScene3D`, use it.

inline constexpr const char* kTestScene3D = "TestScene3D";
void registerTestScene3D();
// How often something entered the scene's trigger zone (-1 without the scene).
int testSceneTriggerEntries();
