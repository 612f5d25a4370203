/*
 * Takes objects and components through their lives. ObjectWorld owns the objects, each object owns
 * its components, and a flat list of raw component pointers serves searches across the world. An
 * attached component is awoken at once or when a construction batch ends, enabled while its object
 * is active, and started later by runPendingStarts. Destruction has two stages: destroyNow runs
 * the hooks and marks the life tokens dead, and releaseDead frees the memory afterwards, so raw
 * pointers last through the callbacks. Ordinary destroy requests wait in queues for flushDestroys.
 */
#include "platform/core/object.h"

#include <algorithm>
#include <cxxabi.h>

#include "platform/core/live_list.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/scheduler.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace eng {

// The token is shared, so whoever still holds it can read that the object is gone after its memory
// is freed.
Object::~Object() { life_->alive = false; }

// ---- GameObject ----

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}
GameObject::~GameObject() = default;

GameObject* GameObject::create(std::string name) { return ObjectWorld::get().createObject(std::move(name)); }

// Needs the parent's flag to be right already, so it works from the top down. A child switched off
// itself stays inactive when its parent is activated, and the walk stops there.
void GameObject::updateActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  const bool active = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (active == activeInHierarchy_) return;  // the subtree below follows this one already
  activeInHierarchy_ = active;
  if (active) ObjectWorld::get().noteActivity();
  for (Transform* c : transform_.children()) c->gameObject().updateActiveInHierarchy();
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active || !alive()) return;
  activeSelf_ = active;
  // Settles the flags of the whole subtree before any callback runs, so an onEnable that looks at
  // a child or parent sees the new state.
  updateActiveInHierarchy();
  ObjectWorld::get().refreshHierarchy(*this);
}

void GameObject::attach(std::unique_ptr<Component> c) { ObjectWorld::get().attach(*this, std::move(c)); }

namespace {
template <class Pred>
GameObject* findFirst(Pred pred) {
  // Walks in creation order, so with duplicate names or tags the oldest active match wins; null
  // when there is none.
  for (auto& o : ObjectWorld::get().objects())
    if (!o->isDestroying() && o->activeInHierarchy() && pred(*o)) return o.get();
  return nullptr;
}
}  // namespace

GameObject* GameObject::find(std::string_view name) {
  return findFirst([&](const GameObject& o) { return o.name() == name; });
}

GameObject* GameObject::findWithTag(std::string_view tag) {
  return findFirst([&](const GameObject& o) { return o.tag() == tag; });
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (auto& o : ObjectWorld::get().objects())
    if (!o->isDestroying() && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
  return out;
}

// ---- Component ----

Component::Component() = default;
// Defined here because RoutineSet and InvokeSet are only declared in the header, and unique_ptr
// needs the full types to delete them.
Component::~Component() = default;

void Component::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  if (e) ObjectWorld::get().noteActivity();
  // Before awake only the flag changes; awakeNow calls refreshComponent itself and picks it up
  // then.
  if (owner_ && awoken_) ObjectWorld::get().refreshComponent(*this);
}

std::string Component::describe() const {
  int status = 0;
  const char* mangled = typeid(*this).name();
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string type = (status == 0 && demangled) ? demangled : mangled;
  // __cxa_demangle allocates its result with malloc, so it is released with free; a null from a
  // failed call is fine here.
  std::free(demangled);
  // Keeps what follows the last scope mark: in eng::Camera it is found at 3, so the text from 5
  // on, Camera, remains.
  const size_t colon = type.rfind("::");
  if (colon != std::string::npos) type = type.substr(colon + 2);
  return (owner_ ? owner_->name() : std::string("?")) + " (" + type + ")";
}

RoutineHandle Component::startRoutine(Routine routine) { return startRoutine(std::string(), std::move(routine)); }

RoutineHandle Component::startRoutine(std::string name, Routine routine) {
  auto state = routine.release();
  if (!state) return {};
  // Tests the object's active flag but not enabled_, so a disabled component can still start
  // routines.
  if (!alive() || destroying_ || !owner_ || !owner_->activeInHierarchy()) {
    // Like the engines we mirror: an inactive object cannot start routines.
    log::warning("Routine \"" + name + "\" not started: " + describe() + " is inactive");
    // The coroutine frame will never run, so it is destroyed here and its pointer cleared; the
    // caller gets a handle to a cancelled state, not an empty one.
    if (state->handle) state->handle.destroy();
    state->handle = nullptr;
    state->cancelled = true;
    return RoutineHandle(state);
  }
  if (!routines_) routines_ = std::make_unique<RoutineSet>();
  return RoutineHandle(routines_->start(*this, std::move(name), std::move(state)));
}

void Component::stopRoutine(std::string_view name) {
  if (routines_) routines_->stop(name);
}
void Component::stopAllRoutines() {
  if (routines_) routines_->stopAll();
}
int Component::runningRoutineCount() const { return routines_ ? routines_->count() : 0; }

void Component::invoke(std::string name, float delay, std::function<void()> fn) {
  if (!invokes_) invokes_ = std::make_unique<InvokeSet>();
  // Stores an absolute due time: a delay of 2 asked for at game time 10 falls due at 12. The set
  // is made on first use, so components without invokes carry just a null pointer.
  invokes_->add(std::move(name), Time::time() + delay, 0, false, std::move(fn));
}

void Component::invokeRepeating(std::string name, float delay, float period, std::function<void()> fn) {
  if (!invokes_) invokes_ = std::make_unique<InvokeSet>();
  invokes_->add(std::move(name), Time::time() + delay, period, true, std::move(fn));
}

void Component::cancelInvoke(std::string_view name) {
  if (invokes_) invokes_->cancel(name);
}
void Component::cancelInvoke() {
  if (invokes_) invokes_->cancelAll();
}
bool Component::isInvoking(std::string_view name) const { return invokes_ && invokes_->has(name); }
bool Component::isInvoking() const { return invokes_ && invokes_->any(); }

// ---- free functions ----

void destroy(GameObject* object, float delay) {
  // A repeated request is dropped, also for a child whose parent is already on its way out, since
  // requestDestroy marks the whole subtree.
  if (!object || object->isDestroying()) return;
  if (delay > 0)
    ObjectWorld::get().scheduleDestroy(object, nullptr, Time::time() + delay);
  else
    ObjectWorld::get().requestDestroy(*object);
}

void destroy(Component* component, float delay) {
  if (!component || !component->alive()) return;
  if (delay > 0)
    ObjectWorld::get().scheduleDestroy(nullptr, component, Time::time() + delay);
  else
    ObjectWorld::get().requestDestroy(*component);
}

void destroyImmediate(GameObject* object) {
  if (object && object->alive()) ObjectWorld::get().destroyNow(*object);
}
void destroyImmediate(Component* component) {
  if (component && component->alive()) ObjectWorld::get().destroyNow(*component);
}

void dontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Called on a child, this keeps the whole tree above and around it. destroyScene chooses by the
  // root's scene, so the root has to move too.
  GameObject& root = object->transform().root()->gameObject();
  root.dontDestroy_ = true;
  std::vector<Transform*> stack{&root.transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject().scene_ = SceneManager::persistentScene();
    for (Transform* c : t->children()) stack.push_back(c);
  }
}

const std::vector<Component*>& allComponents() { return ObjectWorld::get().components(); }

// ---- ObjectWorld ----

ObjectWorld& ObjectWorld::get() {
  static ObjectWorld w;
  return w;
}

GameObject* ObjectWorld::createObject(std::string name) {
  // The constructor is private, which rules out make_unique.
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
  GameObject* go = objects_.back().get();
  go->scene_ = SceneManager::activeScene();
  return go;
}

// Ownership passes to the object, while the world keeps a raw pointer that releaseDead must remove
// before the component is freed.
void ObjectWorld::attach(GameObject& go, std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = &go;
  raw->order_ = nextOrder_++;
  go.components_.push_back(std::move(c));
  components_.push_back(raw);
  noteActivity();
  if (go.isDestroying()) {
    // Added to an object on its way out: it goes with it, without callbacks.
    raw->destroying_ = true;
    raw->lifeToken()->alive = false;
    anyDead_ = true;
    return;
  }
  if (constructionDepth_ > 0)
    pendingAwake_.push_back(raw);
  else
    awakeNow(*raw);
}

// Runs awake even on an inactive object; onEnable and start wait until the component is active and
// enabled.
void ObjectWorld::awakeNow(Component& c) {
  GameObject& go = c.gameObject();
  if (!c.alive() || go.isDestroying()) return;
  c.awoken_ = true;
  // An awake may add a component to the same object, whose awake then runs nested. Restoring the
  // old value keeps the flag set until the outer awake returns.
  const bool wasInAwake = go.inAwake_;
  go.inAwake_ = true;
  c.awake();
  go.inAwake_ = wasInAwake;
  // Destroyed during its own awake: no further callback at all.
  if (!c.alive() || go.isDestroying() || c.destroying_) return;
  pendingStart_.push_back(&c);
  noteActivity();
  refreshComponent(c);
}

void ObjectWorld::endConstruction() {
  if (--constructionDepth_ > 0) return;
  // Awakes may add components (and open batches) themselves: loop by index.
  for (size_t i = 0; i < pendingAwake_.size(); ++i)
    if (Component* c = pendingAwake_[i].get()) awakeNow(*c);
  pendingAwake_.clear();
}

// Compares the wanted state with what the component was last told, so onEnable and onDisable
// strictly alternate and repeated calls do nothing. The flag changes before the callback: if
// onEnable disables its own component, the nested call sees true and runs onDisable.
void ObjectWorld::refreshComponent(Component& c) {
  if (!c.awoken_) return;
  const bool shouldBeEnabled = c.isActiveAndEnabled();
  if (shouldBeEnabled && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    c.onEnable();
  } else if (!shouldBeEnabled && c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.onDisable();
  }
}

void ObjectWorld::refreshHierarchy(GameObject& go) {
  std::vector<GameObject*> subtree;
  collectSubtree(go, subtree);
  const bool active = go.activeInHierarchy();
  for (GameObject* o : subtree) {
    // Copy: callbacks may add components.
    std::vector<Component*> comps;
    for (auto& c : o->components_) comps.push_back(c.get());
    for (Component* c : comps) {
      // Routines stop before onDisable runs, and also on components that are themselves disabled.
      if (!active) c->stopAllRoutines();
      refreshComponent(*c);
    }
  }
}

void ObjectWorld::runPendingStarts() {
  // Nothing pending can have become startable since the last look.
  if (startsStamp_ == activityStamp_) return;
  // Taken before the loop, so if a start moves the activity stamp, the next call looks again.
  startsStamp_ = activityStamp_;
  // Starts may add components (and pending starts): loop by index.
  bool anyStarted = false;
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    // Components that are not active and enabled stay in the list until they are.
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    // Set before the call, so a nested pass cannot start the component twice.
    c->started_ = true;
    anyStarted = true;
    c->start();
  }
  if (anyStarted) std::erase_if(pendingStart_, [](const Component* c) { return c->started_; });
}

// Lists parents before their children, which sets the callback order in refreshHierarchy and
// destroyNow.
void ObjectWorld::collectSubtree(GameObject& go, std::vector<GameObject*>& out) {
  out.push_back(&go);
  for (size_t i = 0; i < go.transform().childCount(); ++i) collectSubtree(go.transform().getChild(i)->gameObject(), out);
}

void ObjectWorld::requestDestroy(GameObject& go) {
  if (go.inAwake_) {  // the duplicate-singleton rule: gone at once, silently
    destroyNow(go);
    return;
  }
  std::vector<GameObject*> subtree;
  collectSubtree(go, subtree);
  // Searches skip the subtree and isActiveAndEnabled turns false from here on, though the hooks
  // run only at the flush. Queuing the root is enough, as destroyNow collects the subtree again.
  for (GameObject* o : subtree) o->destroying_ = true;
  go.transform().noteChanged();
  pendingDestroyObjects_.push_back(&go);
}

void ObjectWorld::requestDestroy(Component& c) {
  // A component dropped during its object's awake, before it was enabled or started, goes at once.
  // Otherwise it is only queued, stays unmarked and keeps running until the flush.
  if (c.gameObject().inAwake_ && !c.started_ && !c.enabledCalled_) {
    destroyNow(c);
    return;
  }
  pendingDestroyComponents_.push_back(&c);
}

void ObjectWorld::destroyNow(Component& c) {
  // Makes duplicate requests harmless and stops an onDisable or onDestroy that destroys its own
  // component from recursing.
  if (!c.alive() || c.destroying_) return;
  c.destroying_ = true;
  c.stopAllRoutines();
  c.cancelInvoke();
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.onDisable();
  }
  // onDestroy is owed only to components that were awoken, and is left out while the object is in
  // awake.
  if (c.awoken_ && !c.gameObject().inAwake_) c.onDestroy();
  // Cleared after the hooks, so the component still counts as alive inside them.
  c.lifeToken()->alive = false;
  anyDead_ = true;
}

void ObjectWorld::destroyNow(GameObject& go) {
  if (!go.alive()) return;
  // Read before any hook runs; an object destroyed in its own awake gets neither onDisable nor
  // onDestroy.
  const bool silent = go.inAwake_;
  std::vector<GameObject*> subtree;
  collectSubtree(go, subtree);
  for (GameObject* o : subtree) o->destroying_ = true;
  go.transform().noteChanged();
  std::vector<Component*> comps;
  for (GameObject* o : subtree)
    for (auto& c : o->components_)
      if (c->alive() && !c->destroying_) comps.push_back(c.get());
  // Marks all of them before the first hook, so a hook that destroys a sibling component does not
  // run that sibling's hooks twice.
  for (Component* c : comps) {
    c->destroying_ = true;
    c->stopAllRoutines();
    c->cancelInvoke();
  }
  if (!silent) {
    // Every onDisable in the subtree runs before the first onDestroy.
    for (Component* c : comps)
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
      }
    for (Component* c : comps)
      if (c->awoken_) c->onDestroy();
  }
  // Every component goes with its object, also one whose own destroy is under way.
  for (GameObject* o : subtree)
    for (auto& c : o->components_) {
      c->destroying_ = true;
      c->lifeToken()->alive = false;
    }
  // Only the top is unhooked here; links inside the subtree last until releaseDead.
  go.transform().detachFromParent();
  for (GameObject* o : subtree) o->lifeToken()->alive = false;
  anyDead_ = true;
}

void ObjectWorld::scheduleDestroy(GameObject* go, Component* c, double at) {
  delayed_.push_back({at, go, c});
}

void ObjectWorld::runDelayedDestroys(double gameTime) {
  if (delayed_.empty()) return;
  // Works on a copy, because a destroy can run hooks that schedule more. Entries not yet due go
  // back: one due at 12 stays at 11.9 and is requested at 12.
  auto due = delayed_;
  delayed_.clear();
  for (auto& d : due) {
    if (gameTime < d.at) {
      delayed_.push_back(d);
      continue;
    }
    // The entry holds handles, so a target destroyed in the meantime reads empty and is skipped.
    if (GameObject* go = d.object.get()) requestDestroy(*go);
    if (Component* c = d.component.get()) requestDestroy(*c);
  }
}

void ObjectWorld::flushDestroys() {
  // Destroy hooks may request more destroys: drain until quiet.
  while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
    // Moves the queue out first, so hooks can add requests without disturbing this loop; those are
    // handled in the next round. Components go before objects.
    auto comps = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    for (auto& r : comps)
      if (Component* c = r.get()) destroyNow(*c);
    auto objs = std::move(pendingDestroyObjects_);
    pendingDestroyObjects_.clear();
    for (auto& r : objs)
      if (GameObject* go = r.get()) destroyNow(*go);
  }
}

void ObjectWorld::destroyScene(const Scene* scene) {
  // Null means every scene, the persistent one included. Roots are gathered first because hooks
  // may create objects and grow objects_ during the walk.
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (o->alive() && !o->transform().parent() && (!scene || o->scene() == scene)) roots.push_back(o.get());
  for (GameObject* r : roots) destroyNow(*r);
}

void ObjectWorld::releaseDead() {
  if (!anyDead_) return;
  anyDead_ = false;
  noteActivity();  // lists made at the last count may hold what is freed here
  // Reads the component and its owner, so both raw lists must be swept before anything is freed
  // below.
  auto dead = [](const Component* c) { return !c->alive() || !c->owner_->alive(); };
  components_.erase(std::remove_if(components_.begin(), components_.end(), dead), components_.end());
  std::erase_if(pendingStart_, dead);
  for (auto& o : objects_) {
    auto& cs = o->components_;
    cs.erase(std::remove_if(cs.begin(), cs.end(), [](const auto& c) { return !c->alive(); }), cs.end());
  }
  // Dead objects were detached from their parents; unhook any dead children too.
  for (auto& o : objects_)
    if (!o->alive()) {
      // A surviving child would otherwise point at a freed parent. It walks a copy because
      // detaching changes the list of children.
      for (Transform* ch : std::vector<Transform*>(o->transform().children())) ch->detachFromParent();
      o->transform().detachFromParent();
    }
  // Frees objects only after every dead one is unhooked, since detaching touches the transforms at
  // both ends.
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->alive(); }),
                 objects_.end());
}

void ObjectWorld::resetForTests() {
  destroyScene(nullptr);
  // Cleared after the destroy, so requests made by its hooks are dropped as well.
  pendingAwake_.clear();
  pendingStart_.clear();
  pendingDestroyObjects_.clear();
  pendingDestroyComponents_.clear();
  delayed_.clear();
  constructionDepth_ = 0;
  // Forces the sweep even if nothing was marked dead.
  anyDead_ = true;
  releaseDead();
  resetLiveLists();
}

}  // namespace eng
