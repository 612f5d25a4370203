/*
 * Turns bowler states into their member names and back, generating both directions from the one
 * state list so they always agree.
 */
#include "field/bowler_states.h"

const char* toString(BOWLER_STATES value) {
  switch (value) {
#define X(name, v) \
  case BOWLER_STATES::name: return #name;
#include "field/bowler_states_list.h"
#undef X
  }
  return "";
}

std::optional<BOWLER_STATES> parseBOWLER_STATES(std::string_view name) {
#define X(member, v) \
  if (name == #member) return BOWLER_STATES::member;
#include "field/bowler_states_list.h"
#undef X
  return std::nullopt;
}
