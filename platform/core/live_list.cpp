/*
 * Keeps a type-erased reset callback for each LiveList constructed; the function-local static is
 * ready even during static initialization.
 */
#include "platform/core/live_list.h"

#include <utility>

namespace eng {

namespace {
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> list;
  return list;
}
}  // namespace

void live_list_detail::onReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetLiveLists() {
  for (auto& reset : resets()) reset();
}

}  // namespace eng
