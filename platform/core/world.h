#pragma once
// Internal to core: the registry of every live object and component, and the
// lifecycle machinery (batched awake, starts, enable transitions, destroys).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/object.h"

namespace eng {

class ObjectWorld {
 public:
  static ObjectWorld& get();

  GameObject* createObject(std::string name);
  void attach(GameObject& go, std::unique_ptr<Component> c);

  // While a construction batch is open (scene build, template instantiation),
  // new components wait; closing the outermost batch awakes them in order.
  void beginConstruction() { ++constructionDepth_; }
  void endConstruction();

  // Re-evaluates onEnable/onDisable for a component or a whole subtree.
  void refreshComponent(Component& c);
  void refreshHierarchy(GameObject& go);
  void runPendingStarts();

  void requestDestroy(GameObject& go);
  void requestDestroy(Component& c);
  void destroyNow(GameObject& go);
  void destroyNow(Component& c);
  void scheduleDestroy(GameObject* go, Component* c, double atGameTime);
  void runDelayedDestroys(double gameTime);
  // End of frame: destroys requested this frame happen.
  void flushDestroys();
  // Frees the memory of everything destroyed so far.
  void releaseDead();
  // Destroys every object of the given scene (nullptr: every object at all).
  void destroyScene(const Scene* scene);

  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  // Components in creation order (destroyed ones stay until releaseDead).
  const std::vector<Component*>& components() const { return components_; }
  // Counts up whenever a component may have become active and enabled (made,
  // awoken, enabled, or its object or a parent activated or moved) or memory
  // was released: while it stands still, no component joins the ones that are,
  // so a list of them made at that count needs only its members checked again.
  uint64_t activityStamp() const { return activityStamp_; }
  void noteActivity() { ++activityStamp_; }
  // Fills `out` with a snapshot of the components, reusing its storage.
  void snapshot(std::vector<Component*>& out) const { out.assign(components_.begin(), components_.end()); }

  void resetForTests();

 private:
  void awakeNow(Component& c);
  void collectSubtree(GameObject& go, std::vector<GameObject*>& out);
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;
  std::vector<Ref<Component>> pendingAwake_;
  // Awoken and not started yet; a destroyed one stays until releaseDead frees it.
  std::vector<Component*> pendingStart_;
  std::vector<Ref<GameObject>> pendingDestroyObjects_;
  std::vector<Ref<Component>> pendingDestroyComponents_;
  struct Delayed {
    double at;
    Ref<GameObject> object;
    Ref<Component> component;
  };
  std::vector<Delayed> delayed_;
  uint64_t activityStamp_ = 1;
  uint64_t startsStamp_ = 0;  // activityStamp_ at the last look over the pending starts
  int constructionDepth_ = 0;
  long nextOrder_ = 0;
  bool anyDead_ = false;
};

}  // namespace eng
