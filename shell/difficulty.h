#pragma once
// DIFFICULTY: how well the computer plays and what a match asks and pays.
// Stored as the int "DifficultyIndex": 0 easy, 1 medium, 2 hard. Every table
// read by it has one row per level (ByDifficulty, made by byDifficulty, which
// fails the build on a row more or less), so a level more is a member here and
// a row in each table: the level band and the target and coins
// (match/match_rules.cpp), the hit's power (field/ball_hit.cpp), the
// computer's connect (field/computer_batting.cpp) and loft
// (field/swipe_control.cpp).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

enum class DIFFICULTY : int32_t { EASY, MEDIUM, HARD };

// The number of levels: the last member and one.
inline constexpr int32_t DIFFICULTY_COUNT = static_cast<int32_t>(DIFFICULTY::HARD) + 1;

// One rule for a stored value: the level it names, nullopt for a value
// outside 0 .. DIFFICULTY_COUNT - 1 (only a store edited by hand holds one).
// What a table does then is its own: the target and the coins read it as
// EASY, the hit's power is kept, the computer never connects nor lofts.
constexpr std::optional<DIFFICULTY> difficultyOf(int index) {
  if (index < 0 || index >= DIFFICULTY_COUNT) return std::nullopt;
  return static_cast<DIFFICULTY>(index);
}

// A table with one row per level, read by the level.
template <class Row>
struct ByDifficulty {
  std::array<Row, DIFFICULTY_COUNT> rows;
  constexpr const Row& operator[](DIFFICULTY d) const { return rows[static_cast<std::size_t>(d)]; }
};

// The table of the rows given, in DIFFICULTY's order.
template <class Row, std::size_t N>
constexpr ByDifficulty<Row> byDifficulty(const Row (&rows)[N]) {
  static_assert(N == DIFFICULTY_COUNT, "a difficulty table needs one row per level");
  return {std::to_array(rows)};
}
