#pragma once
// GLSL sources of the renderer. Bodies keep to what GLSL ES 3.00 also has
// (no fixed function, no geometry shaders); glslHeader() supplies the
// version line, the only part that differs between desktop and ES.
namespace eng::gl_shaders {

const char* glslHeader();

// The mesh vertex shaders are kMeshVertexInputs followed by one of these.
extern const char* const kMeshVertexInputs;
extern const char* const kMeshVertex;
extern const char* const kSkinnedVertex;
extern const char* const kMeshFragment;
extern const char* const kDynamicVertex;
extern const char* const kDynamicFragment;
extern const char* const kFullscreenVertex;
extern const char* const kSkyFragment;
extern const char* const kBlurFragment;

}  // namespace eng::gl_shaders
