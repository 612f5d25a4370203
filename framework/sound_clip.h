#pragma once
// SOUND_CLIP: every sound the game plays. The member name is the clip's
// resource name: SOUNDS/<name>.
// Members come from framework/sound_clip_list.h, the one list of them.
#include <cstdint>
#include <optional>
#include <string_view>

enum class SOUND_CLIP : int32_t {
#define X(name) name,
#include "framework/sound_clip_list.h"
#undef X
};

// How many members SOUND_CLIP has (values run 0 .. SOUND_CLIP_COUNT - 1).
inline constexpr int32_t SOUND_CLIP_COUNT = 0
#define X(name) +1
#include "framework/sound_clip_list.h"
#undef X
    ;

// The member name, as spelled in the list; "" for a value outside the enum.
const char* toString(SOUND_CLIP value);
// The member spelled exactly like name (case matters); nullopt for anything else.
std::optional<SOUND_CLIP> parseSOUND_CLIP(std::string_view name);
