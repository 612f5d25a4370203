/*
 * Converts delivery kinds to and from their names through a table generated from the enum's own
 * list, and turns stored numbers back into kinds.
 */
#include "field/ball_type.h"

#include <iterator>
#include <string>

#include "framework/enum_names.h"
#include "platform/core/log.h"
#include "shell/saved_match_check.h"

namespace {

constexpr const char* kBallTypeNames[] = {
#define X(name) #name,
#include "field/ball_type_list.h"
#undef X
};
// The names are looked up by enum value, so the table needs one entry per member.
static_assert(std::size(kBallTypeNames) == static_cast<size_t>(BALL_TYPE_COUNT));
// A saved over's deliveries are checked by these numbers.
static_assert(BALL_TYPE_COUNT == kSavedBallKinds && static_cast<int>(BALL_TYPE::GOOD_BALL) == kSavedGoodBall);

}  // namespace

const char* toString(BALL_TYPE value) { return enum_names::nameOf(kBallTypeNames, static_cast<int32_t>(value)); }

std::optional<BALL_TYPE> parseBALL_TYPE(std::string_view name) {
  if (auto v = enum_names::valueOf(kBallTypeNames, name)) return static_cast<BALL_TYPE>(*v);
  return std::nullopt;
}

// The range check comes before the cast, so -1 or BALL_TYPE_COUNT itself logs a warning and falls
// back instead of becoming an unnamed enum value.
BALL_TYPE ballTypeFromStored(int value) {
  if (value >= 0 && value < BALL_TYPE_COUNT) return static_cast<BALL_TYPE>(value);
  eng::log::warning("Stored delivery kind " + std::to_string(value) + " is not known; a good ball is counted");
  return BALL_TYPE::GOOD_BALL;
}
