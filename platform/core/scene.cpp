/*
 * Queues scene loads by name and carries them out together in applyPendingLoads, so a request
 * never tears down objects in the middle of the caller's work. A single load destroys the loaded
 * scenes, then makes an empty Scene, points active at it and runs the registered builder; an
 * additive load skips the destruction and hands active back afterwards. Everything shared sits in
 * one SceneState, whose active pointer refers into loaded and must be cleared whenever that list
 * is emptied.
 */
#include "platform/core/scene.h"

#include <algorithm>
#include <map>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace eng {

namespace {
struct PendingLoad {
  std::string name;
  bool additive = false;
  long requestFrame = 0;
  bool waitOneFrame = false;
  std::shared_ptr<AsyncOperation> op;
};

struct SceneState {
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  std::vector<std::unique_ptr<Scene>> loaded;
  std::unique_ptr<Scene> persistent;
  Scene* active = nullptr;
  std::vector<PendingLoad> pending;
  int nextHandle = 1;
  Event<const std::string&> loadedEvent;
  Event<const std::string&> unloadedEvent;
};

SceneState& S() {
  static SceneState s;
  return s;
}
}  // namespace

std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : ObjectWorld::get().objects())
    if (!o->isDestroying() && o->scene() == this && !o->transform().parent()) out.push_back(o.get());
  return out;
}

void SceneManager::registerScene(std::string name, Builder builder) { S().builders[std::move(name)] = std::move(builder); }
bool SceneManager::hasScene(std::string_view name) { return S().builders.find(name) != S().builders.end(); }

void SceneManager::loadScene(std::string name) {
  if (!hasScene(name)) {
    log::error("Scene '" + name + "' is not registered");
    return;
  }
  // The operation goes to no caller, but applyPendingLoads sets done_ on each entry's op without a
  // null check.
  S().pending.push_back({std::move(name), false, Time::frameCount(), false, std::make_shared<AsyncOperation>()});
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string name, bool additive) {
  auto op = std::make_shared<AsyncOperation>();
  if (!hasScene(name)) {
    log::error("Scene '" + name + "' is not registered");
    return op;  // never done, as with an unknown scene elsewhere
  }
  S().pending.push_back({std::move(name), additive, Time::frameCount(), true, op});
  return op;
}

Scene* SceneManager::activeScene() {
  auto& s = S();
  if (!s.active) {
    // Objects made before any scene is loaded live in an untitled scene.
    auto sc = std::make_unique<Scene>();
    sc->handle_ = s.nextHandle++;
    sc->loaded_ = true;
    s.active = sc.get();
    s.loaded.push_back(std::move(sc));
  }
  return s.active;
}

bool SceneManager::setActiveScene(std::string_view name) {
  if (Scene* sc = getSceneByName(name)) {
    S().active = sc;
    return true;
  }
  return false;
}

Scene* SceneManager::getSceneByName(std::string_view name) {
  for (auto& sc : S().loaded)
    if (sc->name_ == name) return sc.get();
  return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(S().loaded.size()); }
bool SceneManager::isLoading() { return !S().pending.empty(); }
Event<const std::string&>& SceneManager::sceneLoaded() { return S().loadedEvent; }
Event<const std::string&>& SceneManager::sceneUnloaded() { return S().unloadedEvent; }

// Kept apart from loaded, so a single load does not destroy it, and sceneCount() and
// getSceneByName() pass it over.
Scene* SceneManager::persistentScene() {
  auto& s = S();
  if (!s.persistent) {
    s.persistent = std::make_unique<Scene>();
    s.persistent->name_ = "DontDestroyOnLoad";
    s.persistent->handle_ = -1;
    s.persistent->loaded_ = true;
  }
  return s.persistent.get();
}

void SceneManager::applyPendingLoads() {
  auto& s = S();
  if (s.pending.empty()) return;
  const long frame = Time::frameCount();
  std::vector<PendingLoad> now;
  std::vector<PendingLoad> later;
  // An async load asked for in frame 10 waits until the call in frame 11; loadScene entries run in
  // the first call.
  for (auto& p : s.pending) (p.waitOneFrame && frame <= p.requestFrame ? later : now).push_back(p);
  // Set before any hook or builder runs, so loads they request collect here for the next call.
  s.pending = later;
  for (auto& p : now) {
    auto it = s.builders.find(p.name);
    if (it == s.builders.end()) continue;
    if (!p.additive) {
      // Destroy hooks of the old scenes run now and may request more loads.
      auto old = std::move(s.loaded);
      s.loaded.clear();
      s.active = nullptr;
      for (auto& sc : old) ObjectWorld::get().destroyScene(sc.get());
      ObjectWorld::get().flushDestroys();
      for (auto& sc : old) {
        sc->loaded_ = false;
        // The untitled scene from activeScene() has no name and raises no event.
        if (!sc->name_.empty()) s.unloadedEvent.invoke(sc->name_);
      }
      ObjectWorld::get().releaseDead();
    }
    auto sc = std::make_unique<Scene>();
    sc->name_ = p.name;
    sc->handle_ = s.nextHandle++;
    sc->loaded_ = true;
    Scene* raw = sc.get();
    s.loaded.push_back(std::move(sc));
    Scene* previousActive = s.active;
    s.active = raw;  // the builder's objects go to the new scene
    // Only a single load restarts timeSinceLevelLoad().
    if (!p.additive) Time::state().levelLoadTime = Time::state().gameTime;
    ObjectWorld::get().beginConstruction();
    it->second(*raw);
    ObjectWorld::get().endConstruction();
    // With no scene active before, the additive one stays active.
    if (p.additive && previousActive) s.active = previousActive;
    // Set before the event, so handlers already see isDone().
    p.op->done_ = true;
    s.loadedEvent.invoke(p.name);
  }
}

// The persistent scene and the handle counter are kept, so handles go on rising across resets.
void SceneManager::resetForTests() {
  auto& s = S();
  s.builders.clear();
  s.loaded.clear();
  s.active = nullptr;
  s.pending.clear();
  s.loadedEvent.clear();
  s.unloadedEvent.clear();
}

}  // namespace eng
