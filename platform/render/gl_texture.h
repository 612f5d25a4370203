#pragma once
// Getting a Texture into OpenGL; shared by everything that draws textures
// (renderer, GUI). Needs a current GL context.
//
// The pixels go up as they lie in memory: row 0 (the image's top) at t = 0,
// so a shader whose v runs upwards samples at 1 - v. Mipmaps are built; the
// texture's own state is clamp-to-edge with linear filtering (no mipmaps),
// which suits the GUI; the 3D renderer overrides wrap and filtering with
// sampler objects, so either side may upload first.
namespace eng {

class Texture;

// Uploads tex if it was never uploaded or changed since (needsUpload), and
// returns its GL name; 0 when tex has no pixels or GL refuses.
unsigned glTextureFor(const Texture& tex);
// Deletes tex's GL texture and resets its handle, e.g. before dropping it.
void glReleaseTexture(const Texture& tex);

}  // namespace eng
