#include "app/runner.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/frame_services.h"
#include "content/game_scenes.h"
#include "content/test_scene_3d.h"
#include "platform/audio/audio_system.h"
#include "app/profile_notice.h"
#include "platform/core/engine.h"
#include "platform/core/folder_lock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/application.h"
#include "platform/device/phone_bridge.h"
#include "platform/device/screen.h"
#include "platform/device/window.h"
#include "platform/gui/gl_gui_renderer.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input_script.h"
#include "platform/net/web_client.h"
#include "platform/input/input_system.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/render_system.h"
#include "platform/resources/image_io.h"
#include "platform/resources/resources.h"
#include "platform/settings/settings.h"
#include "platform/vendor/vendors.h"
#include "shell/saved_match_check.h"

#ifndef ENG_DEFAULT_ASSET_DIR
#define ENG_DEFAULT_ASSET_DIR "assets"
#endif
#ifndef ENG_DEFAULT_SETTINGS_FILE
#define ENG_DEFAULT_SETTINGS_FILE "settings.json"
#endif

namespace app {

namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;

std::string assetDir(const Options& o) {
  if (!o.assetDir.empty()) return o.assetDir;
  return ENG_DEFAULT_ASSET_DIR;
}

// Everything a run needs, created in dependency order and torn down in reverse.
struct Services : FrameServices {
  eng::DesktopVendors vendors;
  std::unique_ptr<eng::Window> window;
  std::unique_ptr<eng::GlGuiRenderer> guiRenderer;
};

bool saveScreenshot(const eng::Window& window, const std::string& file) {
  const auto pixels = window.readPixels();
  // writePng replaces the file atomically: a full disk keeps an older screenshot whole.
  if (pixels.empty() || !eng::writePng(file, window.width(), window.height(), pixels)) {
    eng::log::error("Could not save the screenshot to " + file);
    return false;
  }
  eng::log::info("Screenshot saved to " + file);
  return true;
}

// Told on stderr, and in a window run in a message box of its own, as the
// only thing this start does.
void refuseSecondGame(const std::string& dataDir, bool headless) {
  const std::string where = eng::log::loggableText(dataDir, 200);
  const char* what = "the game is already running with this profile";
  const char* todo = "Only one game at a time can use it: go back to the one that is running, or close it and "
                     "start again.";
  std::fprintf(stderr, "cricket: %s (%s). %s\n", what, where.c_str(), todo);
  if (headless) return;
  const std::string box = "The game is already running with this profile:\n" + where + "\n\n" + todo;
  // SDL tries the zenity program first, then a box of its own drawn on the X
  // display with a core font; its error is zenity's even where the X box failed
  // (no display, one that refuses the game, no core font on it), so the line
  // names both.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Cricket", box.c_str(), nullptr) != 0)
    std::fprintf(stderr,
                 "cricket: no message box could be shown (neither zenity nor an X display with a core font): %s\n",
                 SDL_GetError());
}

}  // namespace

int run(const Options& options) {
  if (options.seed) eng::Random::seed(*options.seed);

  std::error_code ec;
  if (!std::filesystem::is_directory(assetDir(options), ec)) {
    std::fprintf(stderr, "cricket: no asset folder at '%s'\n", eng::log::loggableText(assetDir(options), 200).c_str());
    return 2;
  }
  eng::Resources::setAssetRoot(assetDir(options));
  eng::Settings::load(ENG_DEFAULT_SETTINGS_FILE);

  std::optional<eng::InputScript> script;
  if (!options.inputFile.empty()) {
    auto parsed = eng::loadInputScript(options.inputFile);
    if (!parsed.ok) {
      std::fprintf(stderr, "cricket: %s\n", parsed.error.c_str());
      return 2;
    }
    script = std::move(parsed.script);
  }

  content::registerGameScenes();
  registerTestScene3D();
  const std::string first = options.scene.empty() ? std::string(content::kFirstScene) : options.scene;
  if (!eng::SceneManager::hasScene(first)) {
    std::fprintf(stderr, "cricket: no scene named '%s'\n", first.c_str());
    return 2;
  }

  // The data folder is the game's alone for the whole run: a second start on
  // it (a double click) is refused before it reads or writes anything there.
  // A folder that is there is taken before the window opens, so a refused
  // start opens none; a new one is made, and taken, only once nothing can
  // refuse the run any more.
  if (!options.dataDir.empty()) eng::Application::setPersistentDataPath(options.dataDir);
  const std::string dataDir = eng::Application::dataFolder();
  std::optional<eng::FolderLock> dataLock;
  // Every file of the data folder is made and opened in the folder taken,
  // wherever it goes while the game runs, until the lock goes.
  struct ForgetHeldFolder {
    ~ForgetHeldFolder() { eng::Application::setHeldDataFolder(""); }
  } forgetHeldFolder;
  // False where another game holds the folder.
  auto takeDataFolder = [&dataLock, &dataDir] {
    dataLock.emplace(dataDir);
    if (dataLock->state() == eng::FolderLock::State::NotLocked)
      eng::log::warning("The data folder is not locked (" + dataLock->why() + "); a second game on it is not stopped");
    if (dataLock->state() == eng::FolderLock::State::HeldElsewhere) return false;
    const eng::FolderReach held = dataLock->reach();
    eng::Application::setHeldDataFolder(held.path);
    if (held.path != dataDir)
      eng::log::info("The data folder " + eng::log::loggableText(dataDir, 200) + " is reached as " + held.path +
                     " while the game runs");
    return true;
  };
  if (std::filesystem::is_directory(dataDir, ec) && !takeDataFolder()) {
    refuseSecondGame(dataDir, options.headless);
    return 1;
  }

  // Toasts expire on the game's real-time clock (virtual in headless runs).
  eng::PhoneBridge::setClock([] { return eng::Time::realtimeSinceStartup(); });

  Services s;
  eng::Screen::setSize(options.width, options.height);
  if (options.headless) {
    eng::Application::setOpenUrlRecordOnly(true);
    s.audio = eng::AudioSystem::createNull();
    s.render = eng::RenderSystem::createHeadless();
    eng::Resources::setTexturePixels(false);  // nothing draws them
  } else {
    eng::WindowOptions wo;
    wo.width = options.width;
    wo.height = options.height;
    wo.fullscreen = options.fullscreen;
    s.window = eng::Window::open(wo);
    if (!s.window) {
      std::fprintf(stderr, "cricket: could not open a window (%s); try --headless\n", SDL_GetError());
      return 1;
    }
    eng::Screen::setSize(s.window->width(), s.window->height());
    s.render = eng::RenderSystem::createGl();
    if (!s.render) s.render = eng::RenderSystem::createHeadless();
    s.guiRenderer = std::make_unique<eng::GlGuiRenderer>();
    s.gui.setRenderer(s.guiRenderer.get());
    s.audio = eng::AudioSystem::createMixer();
  }
  if (script) s.input.playScript(std::move(*script));

  if (!dataLock && std::filesystem::is_directory(eng::Application::persistentDataPath(), ec) && !takeDataFolder()) {
    refuseSecondGame(dataDir, options.headless);
    return 1;
  }
  // The profile is opened, and opened again after a full disk, only in the
  // folder taken. A new folder there was no room to make (no inode left) is
  // made by the store's first save once there is, and taken before anything
  // is written in it; the run cannot be refused any more by then, so a game
  // that took it meanwhile keeps it and this one saves nothing.
  auto reachDataFolder = [&takeDataFolder, &dataLock, &dataDir]() -> eng::FolderReach {
    if (!dataLock) {
      if (const int err = eng::Application::makeDataFolder()) return {"", err, std::string("making it: ") + std::strerror(err)};
      if (!takeDataFolder()) {
        eng::log::error("Another game took the data folder " + eng::log::loggableText(dataDir, 200) +
                        "; this game's progress is not saved");
        return {"", EWOULDBLOCK, "another game took it"};
      }
    }
    return dataLock->reach();
  };
  if (!dataLock) eng::Application::setHeldDataFolder(eng::Application::kNoDataFolderYet);
  eng::prefs().open((std::filesystem::path(dataDir) / "prefs.sqlite").string(), reachDataFolder);

  auto& engine = eng::Engine::get();
  s.addTo(engine);
  eng::Web::setClient(&s.web);
  s.vendors.install();
  engine.setGuiDriver(&s.gui);
  eng::SceneManager::loadScene(first);
  // A profile that could not be read, or cannot be saved, is never a silent loss.
  ProfileNotice notice;
  if (eng::prefs().openProblem() != eng::PrefsStore::OpenProblem::None) {
    notice.show(eng::prefs().problemMessage());
    eng::prefs().problemTold();  // a kill before this tells it again at the next start
  }

  bool screenshotTaken = options.screenshotAt < 0;
  uint64_t last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!eng::Application::quitRequested()) {
    const double now = eng::Time::realtimeSinceStartup();
    if (options.seconds >= 0 && now >= options.seconds - 1e-9) break;
    double dt = kHeadlessFrame;
    if (s.window) {
      s.window->pollEvents(s.input);
      if (s.window->paused() != engine.applicationPaused()) engine.setApplicationPaused(s.window->paused());
      const uint64_t t = SDL_GetPerformanceCounter();
      dt = static_cast<double>(t - last) / freq;
      last = t;
      eng::Screen::setSize(s.window->width(), s.window->height());
    }
    engine.frame(dt);
    // A failed save is told once while saves keep failing, on the same card.
    if (std::string lost = eng::prefs().takeSaveProblem(); !lost.empty()) notice.show(std::move(lost));
    // So is a saved match that could not be resumed.
    if (std::string refused = takeRefusedMatchNotice(); !refused.empty()) notice.show(std::move(refused));
    if (s.window) {
      if (!screenshotTaken && eng::Time::realtimeSinceStartup() >= options.screenshotAt) {
        saveScreenshot(*s.window, options.screenshotFile);
        screenshotTaken = true;
      }
      s.window->swap();
    }
  }

  engine.shutdown();
  s.removeFrom(engine);
  s.vendors.uninstall();
  eng::Web::setClient(nullptr);
  engine.setGuiDriver(nullptr);
  eng::prefs().close();
  const bool hadWindow = s.window != nullptr;
  s.guiRenderer.reset();  // GL objects go before the context
  s.render.reset();
  s.window.reset();
  if (hadWindow) SDL_Quit();
  return 0;
}

}  // namespace app
