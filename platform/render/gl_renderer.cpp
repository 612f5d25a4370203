/*
 * Draws frames with OpenGL behind the RenderBackend interface. init() links the shader programs
 * and makes the shared buffers and samplers; a frame is then beginFrame(), a drawCamera() for each
 * camera, and endFrame(). drawCamera() has prep_ turn the pass into draw lists, then draws sky,
 * opaque meshes, shadows, transparent meshes and effects into the camera's rectangle, and blurs
 * the result if asked. Mesh buffers are made on first use and kept on the mesh, tagged with the
 * backend that made them. The steps share global GL state, so their order matters.
 */
#include "platform/render/gl_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/check.h"
#include "platform/core/log.h"
#include "platform/render/blur_effect.h"
#include "platform/render/camera.h"
#include "platform/render/gl_shaders.h"
#include "platform/render/gl_texture.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_pass_builder.h"
#include "platform/resources/texture.h"

namespace eng {

namespace {

// Buffers of one mesh, kept in Mesh::gpuData. They are only deleted while
// the backend that made them (and so its context) is alive.
struct GlMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  // Shared with the backend, which sets the flag to false in its destructor. A mesh that outlives
  // the backend then skips its GL deletes.
  std::shared_ptr<bool> contextAlive;
  // Tells buffers made by another backend from our own, since GL names mean nothing outside the
  // context that made them.
  unsigned backendId = 0;
  ~GlMesh() {
    if (!contextAlive || !*contextAlive) return;
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
  }
};

// Attributes 3..6 carry an instance's model matrix, 7..9 its normal matrix;
// 10 and 11 a skinned vertex's bones and weights.
constexpr GLuint kInstanceAttrib = 3;
constexpr GLuint kBonesAttrib = 10, kWeightsAttrib = 11;

// Returns 0 on failure, after logging the GL message under the name in what. The header comes
// first because GLSL wants #version before any other code; prefix holds declarations that several
// bodies share.
GLuint compile(GLenum type, const char* body, const char* what, const char* prefix = "") {
  const char* sources[] = {gl_shaders::glslHeader(), prefix, body};
  GLuint s = glCreateShader(type);
  glShaderSource(s, 3, sources, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[2048] = {};
    glGetShaderInfoLog(s, sizeof(info) - 1, nullptr, info);
    log::error(std::string("Renderer: shader '") + what + "' does not compile: " + info);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// Returns a linked program, or 0 after logging. Both shaders are compiled before either is
// checked, so one run reports the errors of both.
GLuint link(const char* vs, const char* fs, const char* what, const char* vsPrefix = "") {
  GLuint v = compile(GL_VERTEX_SHADER, vs, what, vsPrefix), f = compile(GL_FRAGMENT_SHADER, fs, what);
  if (!v || !f) {
    if (v) glDeleteShader(v);
    if (f) glDeleteShader(f);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // The shaders are still attached, so GL only marks them here and frees them together with the
  // program. This covers the failed link too.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[2048] = {};
    glGetProgramInfoLog(p, sizeof(info) - 1, nullptr, info);
    log::error(std::string("Renderer: program '") + what + "' does not link: " + info);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// Owns the GL objects of one context, which must be current for each call that reaches GL, the
// destructor included.
class GlBackend : public RenderBackend {
 public:
  bool init();
  ~GlBackend() override;
  bool drawsPixels() const override { return true; }
  void beginFrame(int w, int h) override;
  void drawCamera(const CameraPass& pass) override;
  void endFrame() override;
  bool readPixels(std::vector<unsigned char>& rgba, int& width, int& height) override;

 private:
  struct MeshProgram {
    GLuint id = 0;
    // bones stays -1 in mesh_, which has no palette; init() fills it for skinned_ alone. The rest
    // are set for both programs.
    GLint viewProj, uvST, tex, color, lit, toSun, sunColor, ambient, bones = -1;
  };
  struct DynProgram {
    GLuint id = 0;
    GLint viewProj, tex;
  };
  struct SkyProgram {
    GLuint id = 0;
    GLint invViewProj, cube, cubeTex, tint, top, horizon, bottom;
  };
  struct BlurProgram {
    GLuint id = 0;
    GLint tex, step;
  };
  struct RenderTarget {
    // Colour only, with no depth attachment; applyBlur() needs nothing more.
    GLuint fbo = 0, tex = 0;
  };

  const GlMesh* upload(const Mesh& mesh);
  // A draw without a texture gets the white one, so texture times colour leaves just the colour
  // and the shaders need no untextured variant.
  GLuint textureOf(const Texture* t) { return t ? glTextureFor(*t) : glTextureFor(*white_); }
  void setViewport(const CameraPass& pass);
  void drawSky();
  GLuint cubeFor(const Material& sky);
  void drawMeshes(const std::vector<SceneMeshDraw>& draws, bool blended);
  void useMeshProgram(const MeshProgram& prog);
  void drawVertices(const SceneVertexDraw& draw);
  void applyBlur(const CameraPass& pass);
  void ensureTargets(int w, int h);

  MeshProgram mesh_, skinned_;
  DynProgram dyn_;
  SkyProgram sky_;
  BlurProgram blur_;
  // emptyVao_ has no attributes. The fullscreen triangle is built from gl_VertexID alone, but a
  // core profile still wants a vertex array bound to draw.
  GLuint dynVao_ = 0, dynVbo_ = 0, emptyVao_ = 0, instanceVbo_ = 0;
  // Size of the storage behind instanceVbo_, not of the data now in it.
  size_t instanceBytes_ = 0;
  GLuint repeatSampler_ = 0, clampSampler_ = 0;
  std::shared_ptr<Texture> white_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // 0 until init() has found a usable context; the destructor reads it to know whether there is
  // anything in GL to delete.
  unsigned id_ = 0;
  int screenW_ = 1, screenH_ = 1;
  // The sky cube is rebuilt when the sky material or any face changes.
  struct {
    // Only compared with the material in use, never followed.
    const Material* material = nullptr;
    std::array<const Texture*, 6> faces{};
    // Catches a face whose pixels changed while its Texture object stayed the same.
    std::array<unsigned, 6> versions{};
    GLuint tex = 0;
  } cube_;
  RenderTarget targets_[2];
  int targetW_ = 0, targetH_ = 0;
  ScenePassBuilder prep_;  // the frame's CPU work, for each camera
};

// Counts from 1, which leaves 0 free to mean no backend.
unsigned nextBackendId() {
  static unsigned n = 0;
  return ++n;
}

bool GlBackend::init() {
  if (epoxy_gl_version() < 30) {
    log::error("Renderer: no OpenGL 3 context is current");
    return false;
  }
  // Set before the first GL object is made, so that if a later step fails the destructor still
  // deletes what exists so far.
  id_ = nextBackendId();
  mesh_.id = link(gl_shaders::kMeshVertex, gl_shaders::kMeshFragment, "mesh", gl_shaders::kMeshVertexInputs);
  skinned_.id =
      link(gl_shaders::kSkinnedVertex, gl_shaders::kMeshFragment, "skinned mesh", gl_shaders::kMeshVertexInputs);
  dyn_.id = link(gl_shaders::kDynamicVertex, gl_shaders::kDynamicFragment, "dynamic");
  sky_.id = link(gl_shaders::kFullscreenVertex, gl_shaders::kSkyFragment, "sky");
  blur_.id = link(gl_shaders::kFullscreenVertex, gl_shaders::kBlurFragment, "blur");
  // Checked after all five links, so one failed start logs each broken program.
  if (!mesh_.id || !skinned_.id || !dyn_.id || !sky_.id || !blur_.id) return false;

  auto u = [](GLuint p, const char* n) { return glGetUniformLocation(p, n); };
  // Both programs use the same fragment shader and vertex prefix, so one set of uniform names
  // serves the two. A uniform the compiler dropped gives -1, which glUniform calls ignore.
  for (MeshProgram* mp : {&mesh_, &skinned_}) {
    mp->viewProj = u(mp->id, "uViewProj");
    mp->uvST = u(mp->id, "uUvST");
    mp->tex = u(mp->id, "uTex");
    mp->color = u(mp->id, "uColor");
    mp->lit = u(mp->id, "uLit");
    mp->toSun = u(mp->id, "uToSun");
    mp->sunColor = u(mp->id, "uSunColor");
    mp->ambient = u(mp->id, "uAmbient");
  }
  skinned_.bones = u(skinned_.id, "uBones");
  dyn_.viewProj = u(dyn_.id, "uViewProj");
  dyn_.tex = u(dyn_.id, "uTex");
  sky_.invViewProj = u(sky_.id, "uInvViewProj");
  sky_.cube = u(sky_.id, "uCube");
  sky_.cubeTex = u(sky_.id, "uCubeTex");
  sky_.tint = u(sky_.id, "uTint");
  sky_.top = u(sky_.id, "uTop");
  sky_.horizon = u(sky_.id, "uHorizon");
  sky_.bottom = u(sky_.id, "uBottom");
  blur_.tex = u(blur_.id, "uTex");
  blur_.step = u(blur_.id, "uStep");

  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &dynVao_);
  glGenBuffers(1, &dynVbo_);
  glGenBuffers(1, &instanceVbo_);
  glBindVertexArray(dynVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynVbo_);
  // SceneVertex must start with three position, two uv and four colour floats in this order: the
  // uv begins at byte 3 * 4 = 12 and the colour at byte 5 * 4 = 20. The pointers keep dynVbo_ as
  // their source, so drawCamera() can refill that buffer without touching this array.
  const auto stride = static_cast<GLsizei>(sizeof(SceneVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
  glBindVertexArray(0);

  // A bound sampler overrides the texture's own wrap and filter settings, so one texture can tile
  // on a mesh and clamp in an effect. The repeating sampler reads mipmaps and needs a texture with
  // a full chain; the clamping one reads level 0 only, which is all the blur targets have.
  glGenSamplers(1, &repeatSampler_);
  glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glSamplerParameteri(repeatSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glSamplerParameteri(repeatSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glGenSamplers(1, &clampSampler_);
  glSamplerParameteri(clampSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(clampSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(clampSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(clampSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

  white_ = Texture::create("White", 1, 1, {255, 255, 255, 255});
  // One check serves the whole setup, because GL holds an error until it is read.
  const GLenum err = glGetError();
  if (err != GL_NO_ERROR) {
    log::error("Renderer: GL error " + std::to_string(err) + " while setting up");
    return false;
  }
  return true;
}

// Clears the shared flag before anything else, so a GlMesh destroyed from here on makes no GL
// calls.
GlBackend::~GlBackend() {
  *alive_ = false;
  // init() never got past its version check, so no GL call may be made.
  if (!id_) return;
  for (GLuint p : {mesh_.id, skinned_.id, dyn_.id, sky_.id, blur_.id})
    if (p) glDeleteProgram(p);
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteVertexArrays(1, &dynVao_);
  glDeleteBuffers(1, &dynVbo_);
  glDeleteBuffers(1, &instanceVbo_);
  glDeleteSamplers(1, &repeatSampler_);
  glDeleteSamplers(1, &clampSampler_);
  if (cube_.tex) glDeleteTextures(1, &cube_.tex);
  for (auto& t : targets_) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.tex) glDeleteTextures(1, &t.tex);
  }
  if (white_) glReleaseTexture(*white_);
  glReleaseTexture(prep_.softDisc());
}

// Returns the mesh's buffers, filling them only when they are missing, belong to another backend,
// or are older than mesh.version(). A changed mesh keeps its GL names and gets new contents. The
// pointer belongs to the mesh and lasts until its gpuData is replaced.
const GlMesh* GlBackend::upload(const Mesh& mesh) {
  auto* gm = static_cast<GlMesh*>(mesh.gpuData.get());
  if (gm && gm->backendId == id_ && mesh.gpuVersion == mesh.version()) return gm;
  if (!gm || gm->backendId != id_) {
    auto fresh = std::make_shared<GlMesh>();
    fresh->contextAlive = alive_;
    fresh->backendId = id_;
    glGenVertexArrays(1, &fresh->vao);
    glGenBuffers(1, &fresh->vbo);
    glGenBuffers(1, &fresh->ibo);
    gm = fresh.get();
    mesh.gpuData = std::move(fresh);
  }
  const size_t n = mesh.vertexCount();
  const bool skinned = mesh.isSkinned();
  // Vertices are interleaved: position 3, normal 3, uv 2, and for a skinned mesh 4 bone indices
  // and 4 weights. That is 8 floats or 32 bytes plain, 16 floats or 64 bytes skinned.
  const size_t floats = skinned ? 16 : 8;
  std::vector<float> data(n * floats);
  for (size_t i = 0; i < n; ++i) {
    // Normals and uvs are read for each vertex, so both arrays must be at least as long as the
    // positions.
    const Vec3 p = mesh.vertices()[i], nn = mesh.normals()[i];
    const Vec2 uv = mesh.uvs()[i];
    float* d = &data[i * floats];
    d[0] = p.x, d[1] = p.y, d[2] = p.z, d[3] = nn.x, d[4] = nn.y, d[5] = nn.z, d[6] = uv.x, d[7] = uv.y;
    if (!skinned) continue;
    const BoneWeight& w = mesh.boneWeights()[i];
    // Bone indices travel as floats and the vertex shader turns them back with int(), so the
    // attribute setup is the same for all data.
    for (int k = 0; k < 4; ++k) d[8 + k] = w.bone[k], d[12 + k] = w.weight[k];
  }
  glBindVertexArray(gm->vao);
  glBindBuffer(GL_ARRAY_BUFFER, gm->vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  // The index buffer binding is stored in the bound vertex array, so this has to come after
  // glBindVertexArray(), and the draw later needs only the array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gm->ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(uint32_t)),
               mesh.indices().data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(floats * sizeof(float));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  if (skinned) {
    glEnableVertexAttribArray(kBonesAttrib);
    glVertexAttribPointer(kBonesAttrib, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
    glEnableVertexAttribArray(kWeightsAttrib);
    glVertexAttribPointer(kWeightsAttrib, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12 * sizeof(float)));
  } else {
    // The vertex array is reused when a mesh changes, so one that was skinned before may still
    // have these two enabled, pointing past its new, shorter vertices.
    glDisableVertexAttribArray(kBonesAttrib);
    glDisableVertexAttribArray(kWeightsAttrib);
  }
  // Seven attributes, 3 to 9: four model columns and three normal matrix columns. Divisor 1 moves
  // them on once per instance instead of once per vertex. Their pointers are set in drawMeshes(),
  // since they depend on the draw.
  for (GLuint a = kInstanceAttrib; a < kInstanceAttrib + 7; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
  gm->indexCount = static_cast<GLsizei>(mesh.indices().size());
  mesh.gpuVersion = mesh.version();
  return gm;
}

// Clears the whole window to black before any camera draws. glClear obeys the scissor box and the
// write masks, so those are reset first. Sizes below 1 become 1, which keeps the viewport and
// readPixels() valid for a minimised window.
void GlBackend::beginFrame(int w, int h) {
  screenW_ = std::max(w, 1);
  screenH_ = std::max(h, 1);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, screenW_, screenH_);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glFrontFace(GL_CW);  // our front faces wind clockwise on screen
  glCullFace(GL_BACK);
  glDepthFunc(GL_LEQUAL);
}

void GlBackend::endFrame() {
  // Leave plain state for the GUI that draws next.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
  glViewport(0, 0, screenW_, screenH_);
  glBindVertexArray(0);
  glUseProgram(0);
  // A sampler left on unit 0 would override the filter and wrap settings of the next user's
  // textures.
  glBindSampler(0, 0);
}

void GlBackend::setViewport(const CameraPass& p) {
  // Rounds the edges and subtracts, rather than rounding the width, so neighbours meet without gap
  // or overlap. Rects 0 to 400.5 and 400.5 to 801 become 0 to 401 and 401 to 801; rounding each
  // width would give 401 twice, one pixel too many.
  const int x = static_cast<int>(std::lround(p.pixelRect.x)), y = static_cast<int>(std::lround(p.pixelRect.y));
  const int w = static_cast<int>(std::lround(p.pixelRect.xMax())) - x;
  const int h = static_cast<int>(std::lround(p.pixelRect.yMax())) - y;
  glViewport(x, y, w, h);
  // The viewport does not limit glClear, so the scissor box is what keeps one camera's clear out
  // of another's rectangle.
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
}

void GlBackend::drawCamera(const CameraPass& p) {
  if (p.pixelRect.width < 1 || p.pixelRect.height < 1) return;
  // Must come first: the sky, the draw lists, the vertices and the light values read below all
  // come from this build and are replaced by the next camera's.
  prep_.build(p);
  setViewport(p);
  const Camera& cam = *p.camera;
  // Depth is only cleared while depth writes are on.
  glDepthMask(GL_TRUE);
  const Color bg = cam.backgroundColor();
  glClearColor(bg.r, bg.g, bg.b, bg.a);
  switch (cam.clearFlags()) {
    case CameraClearFlags::Skybox:
      // With a sky in the pass only depth is cleared; without one the background colour fills the
      // rectangle as well.
      glClear(p.sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::SolidColor: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
  }
  // Drawn before the meshes and without touching depth, so everything after it covers it.
  if (prep_.hasSky()) drawSky();

  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  if (!p.instances.empty()) {
    // The buffer only grows, so a steady frame writes into the same storage.
    const size_t bytes = p.instances.size() * sizeof(MeshInstance);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    if (bytes > instanceBytes_) {
      // At least doubles, so a slowly growing scene seldom reallocates: with 1000 bytes held and
      // 1200 needed, 2000 are allocated.
      instanceBytes_ = std::max(bytes, instanceBytes_ * 2);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBytes_), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), p.instances.data());
  }
  // Shadows and effects share one upload of their vertices.
  const auto& verts = prep_.vertices();
  if (!verts.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, dynVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(SceneVertex)), verts.data(),
                 GL_STREAM_DRAW);
  }
  drawMeshes(prep_.opaqueDraws(), false);
  // Shadows blend over the opaque meshes, which must already be in colour and depth. They write no
  // depth themselves, so they cannot hide what follows.
  if (prep_.shadows().vertexCount) {
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the shadows slightly towards the viewer in depth, so they pass the test against the
    // surface they lie on instead of flickering with it.
    glPolygonOffset(-1, -1);
    drawVertices(prep_.shadows());
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  glEnable(GL_BLEND);
  // Blended surfaces are tested against the opaque depth but leave none of their own, so one does
  // not cut out another drawn after it. Their result then depends on the order of the lists.
  glDepthMask(GL_FALSE);
  drawMeshes(prep_.transparentDraws(), true);
  // drawMeshes() leaves culling as its last draw set it, while effects are to show from both
  // sides.
  glDisable(GL_CULL_FACE);
  for (const SceneVertexDraw& e : prep_.effects()) drawVertices(e);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // Comes last because it reads back what has been drawn in this rectangle, earlier cameras'
  // pixels included.
  if (p.blur) applyBlur(p);
}

// Returns the cube texture for a sky material, uploading the six faces again only when the
// material, a face or a face's version differs from the last call. One cube is kept, so two sky
// materials in the same frame replace each other's. It binds to the active texture unit, which
// drawSky() has set to 1.
GLuint GlBackend::cubeFor(const Material& sky) {
  std::array<const Texture*, 6> faces{};
  std::array<unsigned, 6> versions{};
  for (int i = 0; i < 6; ++i) {
    faces[i] = sky.getTexture(RenderSettings::kSkyFaces[i]).get();
    versions[i] = faces[i] ? faces[i]->version() : 0;
  }
  if (cube_.tex && cube_.material == &sky && cube_.faces == faces && cube_.versions == versions) return cube_.tex;
  if (!cube_.tex) glGenTextures(1, &cube_.tex);
  glBindTexture(GL_TEXTURE_CUBE_MAP, cube_.tex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Face order +x -x +y -y +z -z; in our left-handed world the direction
  // itself picks the texel with each image upright, top row first.
  for (int i = 0; i < 6; ++i)
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i, 0, GL_RGBA8, faces[i]->width(), faces[i]->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, faces[i]->pixels().data());
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  cube_.material = &sky;
  cube_.faces = faces;
  cube_.versions = versions;
  return cube_.tex;
}

// Fills the viewport with the sky, as a gradient or from the cube, using prep_.sky(). It changes
// the depth, cull and blend state, and drawCamera() sets what it needs again afterwards.
void GlBackend::drawSky() {
  const ScenePassBuilder::Sky& sky = prep_.sky();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glUseProgram(sky_.id);
  glUniformMatrix4fv(sky_.invViewProj, 1, GL_FALSE, sky.invViewProj.data());
  glUniform1i(sky_.cube, sky.cube ? 1 : 0);
  glActiveTexture(GL_TEXTURE1);
  // cubeFor() runs before this bind and may itself bind the cube while uploading, so unit 1 has to
  // be active already.
  glBindTexture(GL_TEXTURE_CUBE_MAP, sky.cube ? cubeFor(*sky.material) : 0);
  // No sampler on this unit, so the filter and clamp settings made in cubeFor() apply.
  glBindSampler(1, 0);
  glUniform1i(sky_.cubeTex, 1);
  // The other draws expect unit 0 to be active.
  glActiveTexture(GL_TEXTURE0);
  auto set = [](GLint loc, const Color& c) { glUniform4f(loc, c.r, c.g, c.b, c.a); };
  set(sky_.tint, sky.tint);
  set(sky_.top, sky.top);
  set(sky_.horizon, sky.horizon);
  set(sky_.bottom, sky.bottom);
  glBindVertexArray(emptyVao_);
  // Vertex ids 0, 1 and 2 become (-1,-1), (3,-1) and (-1,3), one triangle that covers the whole
  // viewport once clipped.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

// Sets the values shared by all draws of a camera. Uniforms belong to a program, so this is needed
// for each of the two mesh programs, and again for each camera.
void GlBackend::useMeshProgram(const MeshProgram& prog) {
  glUseProgram(prog.id);
  glUniformMatrix4fv(prog.viewProj, 1, GL_FALSE, prep_.viewProj().data());
  const Vec3& toSun = prep_.toSun();
  glUniform3f(prog.toSun, toSun.x, toSun.y, toSun.z);
  const Color &sun = prep_.sunColor(), &amb = prep_.ambient();
  glUniform3f(prog.sunColor, sun.r, sun.g, sun.b);
  glUniform3f(prog.ambient, amb.r, amb.g, amb.b);
  glUniform1i(prog.tex, 0);
}

// Draws a list in the order given, one instanced call per entry. The caller sets blending and
// depth writes; blended only tells whether the blend function has to follow each draw. The caches
// start empty on each call, so nothing is assumed about the state left by earlier drawing.
void GlBackend::drawMeshes(const std::vector<SceneMeshDraw>& draws, bool blended) {
  if (draws.empty()) return;
  const MeshProgram* prog = nullptr;
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, repeatSampler_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // Only what changes from one draw to the next is set again.
  int cull = -1, mirrored = -1, additive = -1;
  GLuint boundTexture = 0;
  const Mat4* boundBones = nullptr;  // a figure's sub-meshes share its palette
  for (const SceneMeshDraw& d : draws) {
    const GlMesh* gm = upload(*d.mesh);
    const MeshProgram& want = d.bones ? skinned_ : mesh_;
    if (prog != &want) {
      prog = &want;
      useMeshProgram(want);
    }
    // The palette stays in skinned_ while plain meshes are drawn between, so it is only sent again
    // when the pointer changes. This relies on a palette keeping its contents during the call.
    if (d.bones && d.bones != boundBones) {
      glUniformMatrix4fv(skinned_.bones, static_cast<GLsizei>(d.boneCount), GL_FALSE, d.bones[0].data());
      boundBones = d.bones;
    }
    if (int(d.cull) != cull) {
      if (d.cull) glEnable(GL_CULL_FACE);
      else glDisable(GL_CULL_FACE);
      cull = d.cull;
    }
    if (int(d.mirrored) != mirrored) {
      // A mirroring matrix reverses the winding on screen. Swapping the front face keeps culling
      // right, and also gl_FrontFacing, by which the fragment shader turns normals.
      glFrontFace(d.mirrored ? GL_CCW : GL_CW);
      mirrored = d.mirrored;
    }
    if (blended && int(d.additive) != additive) {
      glBlendFunc(GL_SRC_ALPHA, d.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
      additive = d.additive;
    }
    glUniform4fv(prog->uvST, 1, d.uvST);
    glUniform4f(prog->color, d.color.r, d.color.g, d.color.b, d.color.a);
    glUniform1i(prog->lit, d.lit ? 1 : 0);
    const GLuint tex = textureOf(d.texture);
    if (tex != boundTexture) {
      glBindTexture(GL_TEXTURE_2D, tex);
      boundTexture = tex;
    }
    glBindVertexArray(gm->vao);
    // GL 3.3 has no base instance: the instance attributes start at this draw's first one.
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    // Byte offset of the draw's first instance. The model matrix must be the first member of
    // MeshInstance, four floats a column, so column 2 starts 2 * 4 * 4 = 32 bytes past base; the
    // normal matrix has three floats a column.
    const size_t base = size_t(d.firstInstance) * sizeof(MeshInstance);
    for (GLuint i = 0; i < 4; ++i)
      glVertexAttribPointer(kInstanceAttrib + i, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + i * 4 * sizeof(float)));
    for (GLuint i = 0; i < 3; ++i)
      glVertexAttribPointer(kInstanceAttrib + 4 + i, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + offsetof(MeshInstance, normal) + i * 3 * sizeof(float)));
    // The index offset is in bytes: a sub-mesh starting at index 300 reads from byte 300 * 4 =
    // 1200.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(d.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(size_t(d.firstIndex) * sizeof(uint32_t)),
                            static_cast<GLsizei>(d.instanceCount));
  }
  // Puts back the winding that beginFrame() chose, in case the last draw was mirrored.
  glFrontFace(GL_CW);
}

// Draws one range of the vertices that drawCamera() put in dynVbo_. The positions are already in
// world space, so only the camera matrix is applied. Blending, depth and culling are left to the
// caller.
void GlBackend::drawVertices(const SceneVertexDraw& d) {
  glBlendFunc(GL_SRC_ALPHA, d.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(dyn_.id);
  glUniformMatrix4fv(dyn_.viewProj, 1, GL_FALSE, prep_.viewProj().data());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textureOf(d.texture));
  glBindSampler(0, d.repeat ? repeatSampler_ : clampSampler_);
  glUniform1i(dyn_.tex, 0);
  glBindVertexArray(dynVao_);
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(d.firstVertex), static_cast<GLsizei>(d.vertexCount));
}

// Makes both blur targets exactly w by h and does nothing if they already are. Cameras that blur
// at different sizes in one frame therefore reallocate them each time. Leaves the window's
// framebuffer bound.
void GlBackend::ensureTargets(int w, int h) {
  if (w == targetW_ && h == targetH_ && targets_[0].fbo) return;
  for (auto& t : targets_) {
    if (!t.fbo) glGenFramebuffers(1, &t.fbo);
    if (!t.tex) glGenTextures(1, &t.tex);
    glBindTexture(GL_TEXTURE_2D, t.tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.tex, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  targetW_ = w;
  targetH_ = h;
}

// Blurs the camera's rectangle in place. Each iteration is a horizontal pass from target 0 to 1
// and a vertical one back, so target 0 holds the result after any number of iterations, and a
// plain copy after none.
void GlBackend::applyBlur(const CameraPass& p) {
  const int x = static_cast<int>(std::lround(p.pixelRect.x)), y = static_cast<int>(std::lround(p.pixelRect.y));
  const int w = static_cast<int>(std::lround(p.pixelRect.xMax())) - x;
  const int h = static_cast<int>(std::lround(p.pixelRect.yMax())) - y;
  if (w <= 0 || h <= 0) return;
  ensureTargets(w, h);
  // The scissor box is in window coordinates; it would clip both the copy and the passes into the
  // targets, whose origin is 0,0.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // Copy what the camera drew, then ping-pong between the two targets.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets_[0].fbo);
  glBlitFramebuffer(x, y, x + w, y + h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glUseProgram(blur_.id);
  glUniform1i(blur_.tex, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, clampSampler_);
  glBindVertexArray(emptyVao_);
  glViewport(0, 0, w, h);
  const float spread = p.blur->spread();
  for (int i = 0; i < p.blur->iterations(); ++i) {
    glBindFramebuffer(GL_FRAMEBUFFER, targets_[1].fbo);
    glBindTexture(GL_TEXTURE_2D, targets_[0].tex);
    // The step is in texture coordinates: a spread of 1 on a target 800 wide is 1 / 800 = 0.00125,
    // one texel.
    glUniform2f(blur_.step, spread / static_cast<float>(w), 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindFramebuffer(GL_FRAMEBUFFER, targets_[0].fbo);
    glBindTexture(GL_TEXTURE_2D, targets_[1].tex);
    glUniform2f(blur_.step, 0, spread / static_cast<float>(h));
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(x, y, w, h);
  glBindTexture(GL_TEXTURE_2D, targets_[0].tex);
  // With a zero step all five taps read the same texel, and as their weights add up to 1 the pass
  // is a plain copy back to the window.
  glUniform2f(blur_.step, 0, 0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glEnable(GL_SCISSOR_TEST);
}

// Reads the window at the size given to the last beginFrame() and returns it as tightly packed
// RGBA, top row first.
bool GlBackend::readPixels(std::vector<unsigned char>& rgba, int& width, int& height) {
  width = screenW_;
  height = screenH_;
  std::vector<unsigned char> raw(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  // GL gives the bottom row first.
  rgba.resize(raw.size());
  const size_t row = static_cast<size_t>(width) * 4;
  // With a height of 3, output row 0 comes from raw row 2, row 1 from row 1 and row 2 from row 0.
  for (int r = 0; r < height; ++r)
    std::copy_n(&raw[static_cast<size_t>(height - 1 - r) * row], row, &rgba[static_cast<size_t>(r) * row]);
  return glGetError() == GL_NO_ERROR;
}

}  // namespace

std::unique_ptr<RenderBackend> makeGlBackend() {
  auto b = std::make_unique<GlBackend>();
  // On failure the backend is destroyed here, which frees whatever init() had made, so the context
  // must still be current.
  if (!b->init()) return nullptr;
  return b;
}

}  // namespace eng
