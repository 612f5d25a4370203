#pragma once
// The eight teams in team-index order (the index is what the profile and the
// saved matches store). `upper` is the name the game keys by everywhere
// (squads, fixtures, groups, saved records, asset names); `display` is the
// mixed-case form. Only standard headers: the asset generator reads it too.
#include <array>
#include <string_view>

namespace team_list {

struct Team {
  std::string_view upper;
  std::string_view display;
};

inline constexpr std::array<Team, 8> kTeams{{
    {"INDIA", "India"},
    {"PAKISTAN", "Pakistan"},
    {"SOUTH AFRICA", "South Africa"},
    {"SRI LANKA", "Sri Lanka"},
    {"AUSTRALIA", "Australia"},
    {"ENGLAND", "England"},
    {"NEW ZEALAND", "New Zealand"},
    {"WEST INDIES", "West Indies"},
}};

// The cup's two groups: group B is the first four teams, group A the last four.
inline constexpr std::size_t kGroupSize = 4;

}  // namespace team_list
