#pragma once
// A list of handles kept to find the live objects of a kind later (every
// renderer, every camera). Readers drop the dead handles as they walk it; a
// list nobody walks (a headless run draws nothing) drops them whenever it is
// full, so it never holds more than about twice its most live entries.
#include <vector>

#include "platform/core/ref.h"

namespace eng {

template <class T>
void dropDead(std::vector<Ref<T>>& list) {
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

template <class T>
void addLive(std::vector<Ref<T>>& list, T* object) {
  if (list.size() == list.capacity()) dropDead(list);
  list.emplace_back(object);
}

}  // namespace eng
