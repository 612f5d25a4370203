#pragma once
// A stable sort that allocates nothing (std::stable_sort takes a buffer), for
// the short lists a frame orders: cameras by depth, blended things by distance.
// Lists kept in order from frame to frame cost one pass.
#include <iterator>
#include <utility>

namespace eng {

template <class It, class Less>
void insertionSort(It first, It last, Less less) {
  if (first == last) return;
  for (It i = std::next(first); i != last; ++i) {
    auto value = std::move(*i);
    It j = i;
    for (; j != first && less(value, *std::prev(j)); --j) *j = std::move(*std::prev(j));
    *j = std::move(value);
  }
}

}  // namespace eng
