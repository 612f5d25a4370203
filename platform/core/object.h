#pragma once
// The scene object model: objects with a name, tag, layer, active flag, a
// transform and components; components with lifecycle callbacks, routines and
// invokes. See docs/engine.md for the callback order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/check.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"

namespace eng {

class Component;
class GameObject;
class Scene;
class Collider;
struct Collision;

// Base of everything that can be destroyed and held by a Ref.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();
  const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
  bool alive() const { return life_->alive; }

 private:
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

// Destroy at the end of this frame (or after `delay` seconds of game time).
void destroy(GameObject* object, float delay = 0);
void destroy(Component* component, float delay = 0);
// Destroy now: callbacks run at once and handles read empty at once; the memory
// is released at the end of the frame.
void destroyImmediate(GameObject* object);
void destroyImmediate(Component* component);
// Keeps a root object (and its children) alive across scene loads.
void dontDestroyOnLoad(GameObject* object);

class GameObject : public Object {
 public:
  // Creates an active, empty object in the active scene.
  static GameObject* create(std::string name = "GameObject");

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  // 0..31 (layer masks have 32 bits); another value is a programmer error.
  void setLayer(int l) {
    ENG_ASSERT(l >= 0 && l < 32, "a layer outside 0-31");
    layer_ = l;
    transform_.noteChanged();
  }

  bool activeSelf() const { return activeSelf_; }
  // Active itself and every parent up to the root (kept up to date on
  // activation and on reparenting).
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  // Destroyed, or waiting to be destroyed at the end of the frame: finds skip it.
  bool isDestroying() const { return destroying_ || !alive(); }

  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return alive() && raw->alive() ? raw : nullptr;
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && t->alive()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && t->alive()) out.push_back(t);
    return out;
  }
  // This object first, then its children depth-first in order.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    visit(includeInactive, [&](const GameObject& o) {
      if (!found) found = o.getComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    visit(includeInactive, [&](const GameObject& o) {
      for (T* t : o.getComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Finds among live, active objects of every loaded scene.
  static GameObject* find(std::string_view name);
  static GameObject* findWithTag(std::string_view tag);
  static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

  ~GameObject() override;

 private:
  friend class ObjectWorld;
  friend class Transform;
  friend class Component;
  friend void dontDestroyOnLoad(GameObject*);
  explicit GameObject(std::string name);
  void attach(std::unique_ptr<Component> c);
  // Recomputes activeInHierarchy here and below from the parent's.
  void updateActiveInHierarchy();
  // Visits this object and its descendants; `fn` returns false to stop.
  template <class Fn>
  bool visit(bool includeInactive, Fn&& fn) const {
    if (isDestroying() || (!includeInactive && !activeInHierarchy())) return true;
    if (!fn(*this)) return false;
    for (size_t i = 0; i < transform_.childCount(); ++i)
      if (!transform_.getChild(i)->gameObject().visit(includeInactive, fn)) return false;
    return true;
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool inAwake_ = false;
  bool dontDestroy_ = false;
  Scene* scene_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

class RoutineSet;
class InvokeSet;

// Base of every component. Built-in components and game behaviours override
// the callbacks they need; callbacks left at their defaults cost nothing per frame.
class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const { return owner_->transform(); }
  const std::string& name() const { return owner_->name(); }
  const std::string& tag() const { return owner_->tag(); }
  bool compareTag(std::string_view t) const { return owner_->compareTag(t); }
  template <class T>
  T* getComponent() const {
    return owner_->getComponent<T>();
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    return owner_->getComponentInChildren<T>(includeInactive);
  }

  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  // Enabled, alive and on an active object that is not being destroyed; the
  // frame asks it of every component in every phase, so the flags come first.
  bool isActiveAndEnabled() const {
    return enabled_ && !destroying_ && owner_ && owner_->activeInHierarchy() && !owner_->isDestroying() && alive();
  }
  // "<object name> (<Type>)", as log lines describe a component.
  std::string describe() const;

  // Lifecycle callbacks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() { hooks_ &= ~kFixedUpdate; }
  virtual void update() { hooks_ &= ~kUpdate; }
  virtual void lateUpdate() { hooks_ &= ~kLateUpdate; }
  virtual void onGUI() { hooks_ &= ~kGui; }
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool paused) { (void)paused; }
  virtual void onApplicationQuit() {}
  // Physics callbacks, after the step.
  virtual void onCollisionEnter(const Collision& c) { (void)c; }
  virtual void onCollisionExit(const Collision& c) { (void)c; }
  virtual void onTriggerEnter(Collider& other) { (void)other; }
  virtual void onTriggerExit(Collider& other) { (void)other; }

  // Routines: run at once up to their first wait; stopped by name or all at
  // once; deactivating the object stops them, disabling the component does not.
  RoutineHandle startRoutine(Routine routine);
  RoutineHandle startRoutine(std::string name, Routine routine);
  void stopRoutine(std::string_view name);
  void stopAllRoutines();
  int runningRoutineCount() const;

  // Invokes by name in game time; a separate family from routines.
  void invoke(std::string name, float delay, std::function<void()> fn);
  void invokeRepeating(std::string name, float delay, float period, std::function<void()> fn);
  void cancelInvoke(std::string_view name);
  void cancelInvoke();
  bool isInvoking(std::string_view name) const;
  bool isInvoking() const;

  int guiDepth() const { return guiDepth_; }
  void setGuiDepth(int d) { guiDepth_ = d; }
  // Default onGUI was seen: the GUI passes skip this component.
  bool usesGui() const { return hooks_ & kGui; }

 private:
  friend class GameObject;
  friend class ObjectWorld;
  friend class Engine;
  enum : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kGui = 8 };
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // onEnable ran and onDisable has not
  bool started_ = false;
  bool destroying_ = false;
  unsigned hooks_ = kFixedUpdate | kUpdate | kLateUpdate | kGui;
  int guiDepth_ = 0;
  long order_ = 0;  // creation order across the run
  std::unique_ptr<RoutineSet> routines_;
  std::unique_ptr<InvokeSet> invokes_;
};

// Base class for the game's scripts.
class Behaviour : public Component {};

// Every live component, in creation order (destroyed ones are skipped).
const std::vector<Component*>& allComponents();

// First live component of type T on an active object (or any object with
// includeInactive), in creation order, across every loaded scene.
template <class T>
T* findObjectOfType(bool includeInactive = false) {
  for (Component* c : allComponents())
    if (auto* t = dynamic_cast<T*>(c); t && t->alive() && !t->gameObject().isDestroying() &&
                                       (includeInactive || t->gameObject().activeInHierarchy()))
      return t;
  return nullptr;
}

template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (Component* c : allComponents())
    if (auto* t = dynamic_cast<T*>(c); t && t->alive() && !t->gameObject().isDestroying() &&
                                       (includeInactive || t->gameObject().activeInHierarchy()))
      out.push_back(t);
  return out;
}

}  // namespace eng
