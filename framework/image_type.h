#pragma once
// IMAGE_TYPE: every 2D picture of the interface. The member name is the
// texture's resource name: TEXTURES/<name>. Screens pick pictures by
// arithmetic on numbered runs (TEX_GUIDE_1 + page, TEX_EFFECT_1_RUN + effect),
// which operator+ below keeps readable.
// Members come from framework/image_type_list.h, the one list of them.
#include <cstdint>
#include <optional>
#include <string_view>

enum class IMAGE_TYPE : int32_t {
#define X(name) name,
#include "framework/image_type_list.h"
#undef X
};

// How many members IMAGE_TYPE has (values run 0 .. IMAGE_TYPE_COUNT - 1).
inline constexpr int32_t IMAGE_TYPE_COUNT = 0
#define X(name) +1
#include "framework/image_type_list.h"
#undef X
    ;

// The member name, as spelled in the list; "" for a value outside the enum.
const char* toString(IMAGE_TYPE value);
// The member spelled exactly like name (case matters); nullopt for anything else.
std::optional<IMAGE_TYPE> parseIMAGE_TYPE(std::string_view name);

// base + offset, for the numbered runs: IMAGE_TYPE::TEX_HELP_BATTING_0 + page.
// The result may lie outside the enum; toString and the texture cache treat
// such a value as having no picture.
constexpr IMAGE_TYPE operator+(IMAGE_TYPE base, int32_t offset) {
  return static_cast<IMAGE_TYPE>(static_cast<int32_t>(base) + offset);
}
