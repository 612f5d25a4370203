#pragma once
// A list of handles kept to find the live objects of a kind later (every
// renderer, every camera). Readers drop the dead handles as they walk it; a
// list nobody walks (a headless run draws nothing) drops them whenever it is
// full, so it never holds more than about twice its most live entries.
#include <functional>
#include <vector>

#include "platform/core/ref.h"

namespace eng {

namespace live_list_detail {
void onReset(std::function<void()> reset);
}

template <class T>
class LiveList {
 public:
  LiveList() {
    live_list_detail::onReset([this] { std::vector<Ref<T>>().swap(refs_); });
  }
  LiveList(const LiveList&) = delete;
  LiveList& operator=(const LiveList&) = delete;

  void add(T* object) {
    if (refs_.size() == refs_.capacity()) dropDead();
    refs_.emplace_back(object);
  }
  // The handles, the dead ones dropped first.
  const std::vector<Ref<T>>& live() {
    dropDead();
    return refs_;
  }
  // The handles as they stand: a dead one reads as empty.
  const std::vector<Ref<T>>& all() const { return refs_; }

 private:
  void dropDead() {
    std::erase_if(refs_, [](const Ref<T>& r) { return !r; });
  }
  std::vector<Ref<T>> refs_;
};

// Empties every LiveList and frees the room it had grown to. The room is
// kept for the life of a run; a test starts from none, whatever ran before
// it (ObjectWorld::resetForTests, once every object is gone).
void resetLiveLists();

}  // namespace eng
