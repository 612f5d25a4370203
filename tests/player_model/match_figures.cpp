/*
 * Turns a match's log lines into typed records and sums those over many matches. MatchLines::read
 * sorts the lines into deliveries, strokes and the decision; Figures::add then passes one match's
 * records on to the totals by side and by stroke. releaseLine and strokeLine write formats that
 * read scans for, so the two ends must change together. writeLines and readLines carry lines
 * through a file.
 */
#include "tests/player_model/match_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace player_model {

// Words after the head are taken as key=value in any order; other words and unknown keys are
// skipped. Without both batting and outcome the line is refused and out is left as it was. A
// number that does not parse becomes 0, through atoi.
bool parseDelivery(const std::string& line, DeliveryLine& out) {
  static const std::string kHead = "Delivery: ";
  if (line.compare(0, kHead.size(), kHead) != 0) return false;
  std::istringstream words(line.substr(kHead.size()));
  std::string word;
  DeliveryLine d;
  bool batting = false, outcome = false;
  while (words >> word) {
    const size_t eq = word.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
    if (key == "over") d.over = value;
    else if (key == "kind") d.kind = value;
    else if (key == "length") d.length = value;
    else if (key == "stroke") d.stroke = value;
    else if (key == "contact") d.contact = value;
    else if (key == "extra") d.extra = value;
    else if (key == "striker") d.striker = std::atoi(value.c_str());
    else if (key == "batting") {
      d.playerBats = value == "player";
      batting = true;
    } else if (key == "outcome") {
      d.outcome = value;
      outcome = true;
    } else if (key == "runs") d.runs = std::atoi(value.c_str());
  }
  if (!batting || !outcome) return false;
  out = d;
  return true;
}

std::string releaseLine(const std::optional<float>& lineAtStumps) {
  char buf[64];
  if (lineAtStumps) std::snprintf(buf, sizeof buf, "Release: line=%.3f", *lineAtStumps);
  else std::snprintf(buf, sizeof buf, "Release: line=none");
  return buf;
}

std::string strokeLine(const StrokeLine& s) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "Stroke: lead=%.3f met=%d", s.lead, s.met ? 1 : 0);
  return buf;
}

// Releases are gathered afresh on each call while deliveries pile up, so a match's lines need to
// come in one call for the pairing at the end to hold.
void MatchLines::read(const std::vector<std::string>& lines) {
  std::vector<std::optional<float>> releases;
  for (const std::string& line : lines) {
    DeliveryLine d;
    if (parseDelivery(line, d)) {
      deliveries.push_back(d);
      continue;
    }
    float x = 0;
    if (std::sscanf(line.c_str(), "Release: line=%f", &x) == 1) {
      releases.emplace_back(x);
      continue;
    }
    // line=none has no number to scan but still takes a place in the list, or the later releases
    // would pair with the wrong deliveries.
    if (line.rfind("Release: ", 0) == 0) {
      releases.emplace_back();
      continue;
    }
    double lead = 0;
    int met = 0;
    if (std::sscanf(line.c_str(), "Stroke: lead=%lf met=%d", &lead, &met) == 2) {
      strokes.push_back({lead, met != 0});
      continue;
    }
    char result[8] = {};
    if (std::sscanf(line.c_str(), "Match decision: %7s player %d/%d opponent %d/%d", result, &playerRuns,
                    &playerWickets, &opponentRuns, &opponentWickets) == 5) {
      decided = true;
      this->result = result;
    }
  }
  // The n-th release is the n-th delivery's.
  if (releases.size() == deliveries.size())
    for (size_t i = 0; i < releases.size(); ++i) deliveries[i].lineAtStumps = releases[i];
}

bool isWicket(const std::string& outcome) {
  return outcome == "BOWLED" || outcome == "CAUGHT" || outcome == "RUN_OUT" || outcome == "OUT";
}

void SideFigures::add(const DeliveryLine& d) {
  ++balls;
  const bool wide = d.outcome == "WIDE";
  if (d.legal()) ++legalBalls;
  // The side's runs take in the extras, unlike strikerRuns.
  runs += d.runs;
  if (isWicket(d.outcome)) ++wickets;
  if (d.outcome == "RUN_OUT") ++runOuts;
  if (d.contact == "bat") {
    ++batContacts;
    if (d.runs > 0) ++batContactsWithRuns;
  }
  if (wide) ++wides;
  // A no-ball may stand in extra beside another outcome, so both fields are asked.
  if (d.outcome == "NO_BALL" || d.extra == "NO_BALL") ++noBalls;
  if (d.outcome == "BYES") ++(d.contact == "body" ? legByes : byes);
  if (d.outcome == "BOWLED") ++bowled;
  if (d.outcome == "CAUGHT") ++caught;
  if (d.outcome == "FOUR") ++fours;
  if (d.outcome == "SIX") ++sixes;
  if (d.legal() && d.runs == 0) ++dots;
  if (d.length == "GOOD_LENGTH" && d.lineAtStumps && std::fabs(*d.lineAtStumps) <= kOnTheStumps) {
    ++goodOnStumps;
    goodOnStumpsSixes += d.outcome == "SIX";
  }
}

void StrokeFigures::add(const StrokeLine& s) {
  // A lead of 0.12 s falls in band 2; 0.72 s would be band 14 and is held to 10; a negative lead
  // goes to band 0.
  const int band = std::clamp(static_cast<int>(s.lead / kBand), 0, kBands - 1);
  ++strokes[band];
  met[band] += s.met;
  if (s.lead >= 0.1 && s.lead <= 0.4) {
    ++inSpread;
    metInSpread += s.met;
  }
}

void Figures::add(const MatchLines& m) {
  ++matches;
  if (m.decided) ++decided;
  if (m.result == "WIN") ++wins;
  // Flags rather than counts: a match with three byes adds 1 to matchesWithByes, and a side with
  // no delivery lines adds no innings.
  bool playerInnings = false, computerInnings = false;
  bool byes = false, legByes = false;
  for (const DeliveryLine& d : m.deliveries) {
    (d.playerBats ? player : computer).add(d);
    (d.playerBats ? playerInnings : computerInnings) = true;
    if (d.outcome == "BYES") (d.contact == "body" ? legByes : byes) = true;
  }
  matchesWithByes += byes;
  matchesWithLegByes += legByes;
  for (const StrokeLine& s : m.strokes) strokes.add(s);
  player.innings += playerInnings;
  computer.innings += computerInnings;
}

bool writeLines(const std::string& path, const std::vector<std::string>& lines) {
  // Written beside the target and renamed over it after the block has closed the stream, so a
  // write that stops midway leaves the old file in place.
  const std::string part = path + ".part";
  {
    std::ofstream out(part, std::ios::trunc);
    for (const std::string& l : lines) out << l << '\n';
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(part, path, ec);
  return !ec;
}

std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> lines;
  // A file that can't be opened gives an empty list, the same as an empty file.
  std::ifstream in(path);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

}  // namespace player_model
