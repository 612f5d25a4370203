/*
 * Remembers the wanted visibility at each call, but passes it to SDL only while video is
 * initialised.
 */
#include "platform/device/cursor.h"

#include <SDL.h>

namespace eng {

namespace {
bool g_visible = true;
}  // namespace

bool Cursor::visible() { return g_visible; }

void Cursor::setVisible(bool visible) {
  g_visible = visible;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace eng
