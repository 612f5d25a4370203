/*
 * Turns a squad member's figures into one line of text and back, and ranks members by runs or
 * wickets. Write joins the values in a fixed order and Parse picks them out by position, so the
 * two must change together. Parse fills a separate Restored and gives it out only when the whole
 * line is good; Read then passes it to Apply, which is why a bad line cannot leave a player half
 * overwritten.
 */
#include "shell/player_details.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace {

constexpr char kSeparator = '-';

// Comparing instead of subtracting cannot overflow. 30 against 50 gives 1, so the 50 goes first;
// std::sort wants a bool, so a caller there has to test for a result below 0.
int compareDescending(int first, int second) {
  if (second > first) return 1;
  if (second < first) return -1;
  return 0;
}

const char* boolText(bool v) { return v ? "True" : "False"; }

// Whole floats print without a decimal point ("0", "2"), others as short as
// they round-trip.
std::string floatText(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general);
  if (ec != std::errc()) return "0";
  // to_chars writes no terminating zero, so the string is built from the range it filled.
  return std::string(buf, end);
}

// Text values must not carry the separator, or every later value would shift.
std::string textValue(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c == kSeparator) c = ' ';
  return out;
}

// Empty values are kept: "a--b" gives "a", "" and "b", and an empty line gives one empty part. The
// parts point into the text of line and must not outlive it.
std::vector<std::string_view> split(std::string_view line) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  while (true) {
    size_t at = line.find(kSeparator, from);
    if (at == std::string_view::npos) {
      parts.push_back(line.substr(from));
      return parts;
    }
    parts.push_back(line.substr(from, at - from));
    from = at + 1;
  }
}

// The whole text has to be the number: "12" passes, while "", "12x" and "2.5" fail. "12x" still
// leaves 12 in out, so out counts only when the result is true.
bool parseInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool parseBool(std::string_view s, bool& out) {
  if (equalsNoCase(s, "true")) {
    out = true;
    return true;
  }
  if (equalsNoCase(s, "false")) {
    out = false;
    return true;
  }
  return false;
}

// Only the three real styles come back; anything else (ALL_ROUNDER too) is NONE.
BOWLER_TYPE storedBowlerType(std::string_view s) {
  if (s == "FAST_BOWLER") return BOWLER_TYPE::FAST_BOWLER;
  if (s == "MEDIUM_FAST_BOWLER") return BOWLER_TYPE::MEDIUM_FAST_BOWLER;
  if (s == "SPIN_BOWLER") return BOWLER_TYPE::SPIN_BOWLER;
  return BOWLER_TYPE::NONE;
}

}  // namespace

int Player_Details::CompareByRuns(const Player_Details& player1, const Player_Details& player2) {
  return compareDescending(player1.BatsmanRuns, player2.BatsmanRuns);
}

int Player_Details::CompareByWickets(const Player_Details& player1, const Player_Details& player2) {
  return compareDescending(player1.Wickets, player2.Wickets);
}

namespace PlayerDetailsRecord {

std::string Write(const Player_Details& p) {
  // The order here is the stored format: Wickets is the eighteenth value and Parse reads it as
  // v[17]. One value too many does not compile, but a dropped one does: those after it move up and
  // the last string stays empty.
  const std::string values[kValueCount] = {
      toString(p.batsManType),
      std::to_string(p.PlayerId),
      std::to_string(p.BatsmanRuns),
      std::to_string(p.Centuries),
      std::to_string(p.Half_Centuries),
      std::to_string(p.Fours),
      std::to_string(p.Sixes),
      std::to_string(p.BallsPlayed),
      boolText(p.isOut),
      boolText(p.isAvailable),
      textValue(p.Name),
      textValue(p.outStatus),
      textValue(p.BatsmanTypeLabel),
      textValue(p.Run_Rate),
      boolText(p.isRightHanded_Batsman),
      toString(p.BowlerBowlingType),
      textValue(p.BowlerBowlingTypeLabel),
      std::to_string(p.Wickets),
      std::to_string(p.Maidens),
      std::to_string(p.BowlerExtras),
      std::to_string(p.BowlerRuns),
      std::to_string(p.goodBallsThrown),
      floatText(p.Overs),
      floatText(p.Bowler_average),
      floatText(p.OverCount),
      boolText(p.isBowlerAvailable),
  };
  std::string line;
  for (int i = 0; i < kValueCount; ++i) {
    if (i) line += kSeparator;
    line += values[i];
  }
  return line;
}

std::optional<Restored> Parse(std::string_view line) {
  const auto v = split(line);
  // The count must match exactly, so a line with more values is refused as well.
  if (v.size() != static_cast<size_t>(kValueCount)) return std::nullopt;
  Restored r;
  // Both over figures are read as whole numbers: floatText writes 2.0 as "2", which passes, while
  // "2.5" refuses the line.
  int overs = 0, overCount = 0;
  // Values read neither here nor below, such as v[1] and v[3], may hold anything without refusing
  // the line.
  const bool ok = parseInt(v[2], r.BatsmanRuns) && parseInt(v[5], r.Fours) && parseInt(v[6], r.Sixes) &&
                  parseInt(v[7], r.BallsPlayed) && parseBool(v[8], r.isOut) && parseBool(v[9], r.isAvailable) &&
                  parseInt(v[17], r.Wickets) && parseInt(v[18], r.Maidens) && parseInt(v[20], r.BowlerRuns) &&
                  parseInt(v[21], r.goodBallsThrown) && parseInt(v[22], overs) && parseInt(v[24], overCount) &&
                  parseBool(v[25], r.isBowlerAvailable);
  if (!ok) return std::nullopt;
  r.Name = std::string(v[10]);
  r.outStatus = std::string(v[11]);
  // An unknown style does not refuse the line: it becomes NONE, and Apply then puts that over the
  // entry's own style.
  r.BowlerBowlingType = storedBowlerType(v[15]);
  r.Overs = static_cast<float>(overs);
  r.OverCount = static_cast<float>(overCount);
  return r;
}

void Apply(const Restored& r, Player_Details& p) {
  p.BatsmanRuns = r.BatsmanRuns;
  p.Fours = r.Fours;
  p.Sixes = r.Sixes;
  p.BallsPlayed = r.BallsPlayed;
  p.isOut = r.isOut;
  p.isAvailable = r.isAvailable;
  p.Name = r.Name;
  p.outStatus = r.outStatus;
  p.BowlerBowlingType = r.BowlerBowlingType;
  p.Wickets = r.Wickets;
  p.Maidens = r.Maidens;
  p.BowlerRuns = r.BowlerRuns;
  p.goodBallsThrown = r.goodBallsThrown;
  p.Overs = r.Overs;
  p.OverCount = r.OverCount;
  p.isBowlerAvailable = r.isBowlerAvailable;
}

bool Read(std::string_view line, Player_Details& p) {
  const auto r = Parse(line);
  if (!r) return false;
  Apply(*r, p);
  return true;
}

}  // namespace PlayerDetailsRecord
