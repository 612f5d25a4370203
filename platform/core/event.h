#pragma once
// A multicast event: handlers are called in the order added; invoking runs over
// a snapshot, so a handler may add or remove handlers (itself included) while it runs.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = uint64_t;

  // `key` lets an owner remove all its handlers at once (e.g. in onDisable).
  Id add(Handler h, const void* key = nullptr) {
    auto e = std::make_shared<Entry>(Entry{++next_, key, std::move(h), true});
    entries_.push_back(e);
    return e->id;
  }
  void remove(Id id) { erase([id](const Entry& e) { return e.id == id; }); }
  void removeKey(const void* key) { erase([key](const Entry& e) { return e.key == key; }); }
  void clear() {
    for (auto& e : entries_) e->live = false;
    entries_.clear();
  }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }

  void invoke(Args... args) const {
    const auto snapshot = entries_;
    for (const auto& e : snapshot)
      if (e->live) e->handler(args...);
  }
  void operator()(Args... args) const { invoke(args...); }

 private:
  struct Entry {
    Id id;
    const void* key;
    Handler handler;
    bool live;
  };
  template <class Pred>
  void erase(Pred pred) {
    for (auto& e : entries_)
      if (pred(*e)) e->live = false;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->live; }),
                   entries_.end());
  }
  std::vector<std::shared_ptr<Entry>> entries_;
  Id next_ = 0;
};

}  // namespace eng
