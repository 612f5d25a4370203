/*
 * Formats a rectangle as one line of text with each field rounded to one decimal place.
 */
#include "platform/math/rect.h"

#include <cstdio>

namespace eng {

std::string Rect::toString() const {
  char buf[128];
  std::snprintf(buf, sizeof buf, "(x:%.1f, y:%.1f, width:%.1f, height:%.1f)", static_cast<double>(x),
                static_cast<double>(y), static_cast<double>(width), static_cast<double>(height));
  return buf;
}

}  // namespace eng
