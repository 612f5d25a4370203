#pragma once
// ENG_ASSERT(condition, message): a programmer error (a call the API forbids,
// never bad data) stops the program at once with the message, file and line,
// so a test or a sanitizer run fails where the fault is. Compiled in when
// ENG_CHECKS is defined (debug, sanitizer and test builds); otherwise it
// evaluates nothing. Bad data (a missing resource, a parse failure) keeps
// its log-and-degrade path and never asserts.
#include <cstdlib>
#include <string>

#include "platform/core/log.h"

#if defined(ENG_CHECKS)
#define ENG_ASSERT(condition, message)                                                                  \
  do {                                                                                                  \
    if (!(condition)) {                                                                                 \
      ::eng::log::error(std::string("Assertion failed: ") + (message) + " (" #condition ") at " __FILE__ \
                        ":" + std::to_string(__LINE__));                                                \
      std::abort();                                                                                     \
    }                                                                                                   \
  } while (false)
#else
#define ENG_ASSERT(condition, message) \
  do {                                 \
  } while (false)
#endif

namespace eng {
// True when ENG_ASSERT and the other programmer-error checks are compiled in.
inline constexpr bool kChecksOn =
#if defined(ENG_CHECKS)
    true;
#else
    false;
#endif
}  // namespace eng
