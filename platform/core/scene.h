#pragma once
// Scenes: registered by name with a builder function, loaded by replacing the
// current ones at the end of the frame, or additively and asynchronously.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"

namespace eng {

class GameObject;

class Scene {
 public:
  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> rootObjects() const;

 private:
  friend class SceneManager;
  std::string name_;
  int handle_ = 0;
  bool loaded_ = false;
};

// Polled by the caller; done once the scene is built.
class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : 0.0f; }

 private:
  friend class SceneManager;
  bool done_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  static void registerScene(std::string name, Builder builder);
  static bool hasScene(std::string_view name);
  // Replaces every loaded scene at the end of this frame.
  static void loadScene(std::string name);
  // Additive: built at the end of the next frame; single: as loadScene, one frame later.
  static std::shared_ptr<AsyncOperation> loadSceneAsync(std::string name, bool additive);
  static Scene* activeScene();
  static bool setActiveScene(std::string_view name);
  static Scene* getSceneByName(std::string_view name);
  static int sceneCount();
  // A load was requested and has not happened yet.
  static bool isLoading();

  static Event<const std::string&>& sceneLoaded();
  static Event<const std::string&>& sceneUnloaded();

  // Called by the frame loop at the end of the frame.
  static void applyPendingLoads();
  // The scene that holds objects kept across loads.
  static Scene* persistentScene();
  static void resetForTests();
};

}  // namespace eng
