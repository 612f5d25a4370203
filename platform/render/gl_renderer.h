#pragma once
// Internal to the render module: the OpenGL backend behind RenderSystem::createGl.
#include <memory>

#include "platform/render/render_backend.h"

namespace eng {

// nullptr (logged) when no usable GL 3.3 context is current or a shader fails.
std::unique_ptr<RenderBackend> makeGlBackend();

}  // namespace eng
