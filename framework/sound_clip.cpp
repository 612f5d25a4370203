/*
 * Converts sound clips to names and back through a table expanded from the same list as the enum,
 * so a value is its name's index: BALL_HIT is 1.
 */
#include "framework/sound_clip.h"

#include <iterator>

#include "framework/enum_names.h"

namespace {

constexpr const char* kSoundClipNames[] = {
#define X(name) #name,
#include "framework/sound_clip_list.h"
#undef X
};
// Fails the build if table and enum ever differ in length.
static_assert(std::size(kSoundClipNames) == static_cast<size_t>(SOUND_CLIP_COUNT));

}  // namespace

const char* toString(SOUND_CLIP value) { return enum_names::nameOf(kSoundClipNames, static_cast<int32_t>(value)); }

std::optional<SOUND_CLIP> parseSOUND_CLIP(std::string_view name) {
  if (auto v = enum_names::valueOf(kSoundClipNames, name)) return static_cast<SOUND_CLIP>(*v);
  return std::nullopt;
}
