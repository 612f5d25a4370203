/*
 * Builds the window in steps that each need the one before: SDL video, GL attributes, SDL window,
 * context, then the texture release hook and Screen. open() fills a half-built Window as it goes,
 * so an early return lets the destructor undo what was reached. A frame then runs pollEvents(),
 * the drawing, perhaps readPixels(), and swap(). Sizes are asked of SDL on each call, and
 * pollEvents() passes them to Screen when they change.
 */
#include "platform/device/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstring>

#include "platform/core/log.h"
#include "platform/device/application.h"
#include "platform/device/screen.h"
#include "platform/input/input_system.h"
#include "platform/resources/texture.h"

namespace eng {

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::error(std::string("Window: SDL video init failed: ") + SDL_GetError());
    return nullptr;
  }
  // With no display SDL may fall back to a driver that draws into nothing: a
  // window nobody can see is no window.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    // The name is copied because SDL owns the string and the driver is shut down before the
    // message is built. The error is set after the shutdown so that the shutdown can't replace it.
    const std::string name = driver;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetError("no display: the '%s' video driver shows nothing", name.c_str());
    log::error(std::string("Window: ") + SDL_GetError());
    return nullptr;
  }
  // SDL uses these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  int w = options.width > 0 ? options.width : 960;
  int h = options.height > 0 ? options.height : 640;

  std::unique_ptr<Window> win(new Window());
  win->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!win->window_) {
    log::error(std::string("Window: cannot create the window: ") + SDL_GetError());
    return nullptr;  // the destructor shuts SDL video down again
  }
  win->context_ = SDL_GL_CreateContext(win->window_);
  if (!win->context_) {
    log::error(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
    return nullptr;  // the destructor closes the window
  }
  SDL_GL_MakeCurrent(win->window_, win->context_);
  // While this context lives, dying textures free their GL copies.
  Texture::setGpuRelease([](unsigned handle) {
    GLuint id = handle;
    glDeleteTextures(1, &id);
  });
  if (SDL_GL_SetSwapInterval(1) != 0) log::info(std::string("Window: vsync unavailable: ") + SDL_GetError());

  // The size is read back from SDL, since a fullscreen window takes the desktop's size and not the
  // one asked for.
  Screen::setSize(win->width(), win->height());
  Screen::setFullscreen(options.fullscreen);
  log::info("Window: " + std::to_string(win->width()) + "x" + std::to_string(win->height()) + ", OpenGL " +
            reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return win;
}

Window::~Window() {
  // The hook goes first: a texture that dies after the context must not call into GL. open()
  // installs it only once a context exists, so the two are undone together.
  if (context_) {
    Texture::setGpuRelease(nullptr);
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void Window::pollEvents(InputSystem& input) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: Application::quit(); break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED: Screen::setSize(width(), height()); break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
            // Minimising can send both events; the check on paused_ cancels the touches once, on
            // the first.
            if (!paused_) input.cancelTouches();
            paused_ = true;
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED: paused_ = false; break;
          default: break;
        }
        break;
      default: input.handleSdlEvent(e); break;
    }
  }
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

std::vector<uint8_t> Window::readPixels() const {
  int w = width(), h = height();
  if (w <= 0 || h <= 0) return {};
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
  // Framebuffer 0 is the window itself, in case an off-screen one was bound. That earlier binding
  // isn't put back.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows run bottom-up.
  const size_t row = static_cast<size_t>(w) * 4;
  std::vector<uint8_t> tmp(row);
  // Swaps rows from the outside in: with h = 5, rows 0 and 4 change places, then 1 and 3, and row
  // 2 stays.
  for (int y = 0; y < h / 2; ++y) {
    uint8_t* a = pixels.data() + y * row;
    uint8_t* b = pixels.data() + (h - 1 - y) * row;
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
  return pixels;
}

}  // namespace eng
