/*
 * Puts a Texture's pixels into OpenGL on demand and deletes them again, keeping the GL name and
 * the uploaded version on the Texture itself.
 */
#include "platform/render/gl_texture.h"

#include <epoxy/gl.h>

#include "platform/resources/texture.h"

namespace eng {

unsigned glTextureFor(const Texture& tex) {
  if (!tex.needsUpload()) return tex.glHandle;
  // With no pixels the answer is 0, while a GL name from an earlier upload stays until
  // glReleaseTexture.
  if (tex.width() <= 0 || tex.height() <= 0 || tex.pixels().empty()) return 0;
  GLuint id = tex.glHandle;
  // A changed texture is refilled under its existing name.
  if (id == 0) {
    glGenTextures(1, &id);
    if (id == 0) return 0;
  }
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex.width(), tex.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               tex.pixels().data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  tex.glHandle = id;
  tex.uploadedVersion = tex.version();
  return id;
}

void glReleaseTexture(const Texture& tex) {
  if (tex.glHandle == 0) return;
  GLuint id = tex.glHandle;
  glDeleteTextures(1, &id);
  tex.glHandle = 0;
  tex.uploadedVersion = 0;
}

}  // namespace eng
