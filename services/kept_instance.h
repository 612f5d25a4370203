#pragma once
// The one-copy rule of the services that live for the whole run: the first
// copy registers itself and survives scene loads; a later copy (a scene
// loaded again) destroys its object during its own awake, so it gets no
// further callback.
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace kept_instance {

// The registered copy, else the first live one found (then kept over loads);
// null when there is none.
template <class T>
T* find(eng::Ref<T>& slot) {
  if (!slot) {
    slot = eng::findObjectOfType<T>();
    if (slot) eng::dontDestroyOnLoad(&slot->gameObject());
  }
  return slot.get();
}

// For awake: registers self and keeps it over loads (true), or, when another
// copy is registered, destroys self's object at once (false: awake stops).
template <class T>
bool claim(eng::Ref<T>& slot, T& self) {
  if (slot && slot.get() != &self) {
    eng::destroyImmediate(&self.gameObject());
    return false;
  }
  slot = &self;
  eng::dontDestroyOnLoad(&self.gameObject());
  return true;
}

}  // namespace kept_instance
