#pragma once
// The object template "Prefabs/ImageDisplay": the help-page carousel (an
// ImageDisplay over a SwipeControl1) with its two page-dot pictures.

inline constexpr const char* kImageDisplayTemplate = "Prefabs/ImageDisplay";
// Registers the template; call once at start-up (and after Engine::resetForTests).
void registerImageDisplayTemplate();
