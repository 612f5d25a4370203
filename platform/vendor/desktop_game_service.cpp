/*
 * Keeps scores and achievements in two maps backed by one JSON file. activate() fills the maps, a
 * report merges its value into them and rewrites the whole file, and the overlay screens draw
 * straight from them. Reports are refused until a sign-in has been delivered. Completions go
 * through the queue, so they run in deliver() and not inside the call that caused them.
 */
#include "platform/vendor/desktop_game_service.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/device/application.h"
#include "platform/device/screen.h"
#include "platform/gui/gui.h"
#include "platform/settings/settings.h"

namespace eng {

DesktopGameService::DesktopGameService() : hook_([this] { deliver(); }) {}

std::string DesktopGameService::filePath() const {
  return (std::filesystem::path(Application::persistentDataPath()) / kFileName).string();
}

// Calling this again rereads the file and replaces what is in memory.
void DesktopGameService::activate() {
  activated_ = true;
  load();
}

// The maps are emptied first, so each early return below leaves an empty but usable state. A
// missing file is the normal first start and is not logged.
void DesktopGameService::load() {
  scores_.clear();
  achievements_.clear();
  const FileRead file = readFileBounded(filePath(), kMaxFileBytes);
  if (file.status == ReadStatus::Missing) return;
  if (!file.ok()) {
    log::warning("Game service (desktop): " + filePath() + " " + readStatusText(file.status) + "; starting empty");
    return;
  }
  // The last argument turns exceptions off: broken text gives a discarded value, which fails the
  // object check just as a valid array or number does.
  const auto j = nlohmann::json::parse(file.bytes, nullptr, false);
  if (!j.is_object()) {
    // Kept aside, not overwritten by the next save.
    const std::string kept = moveAside(filePath(), "unreadable");
    log::warning("Game service (desktop): " + filePath() + " is unreadable; starting empty" +
                 (kept.empty() ? std::string() : ", the old file kept as " + kept));
    return;
  }
  // Entries are checked one by one, so a value of the wrong type costs that entry and not the
  // file. A score of 12.5 is skipped because it is not an integer.
  if (auto it = j.find("scores"); it != j.end() && it->is_object())
    for (auto s = it->begin(); s != it->end(); ++s)
      if (s->is_number_integer()) scores_[s.key()] = s->get<long>();
  if (auto it = j.find("achievements"); it != j.end() && it->is_object())
    for (auto a = it->begin(); a != it->end(); ++a)
      if (a->is_number()) achievements_[a.key()] = a->get<double>();
}

// Replaced whole and atomically: a full disk or a crash keeps the old file.
bool DesktopGameService::save() const {
  // Building or dumping the JSON can throw, for instance on an id that is not valid UTF-8; the
  // exception becomes a false result for the caller's completion.
  try {
    const nlohmann::json j = {{"scores", scores_}, {"achievements", achievements_}};
    return writeFileAtomically(filePath(), j.dump(2), "Game service (desktop): the leaderboard scores and achievements");
  } catch (const std::exception& e) {
    log::error(std::string("Game service (desktop): the leaderboard scores and achievements not saved: ") + e.what());
    return false;
  }
}

void DesktopGameService::complete(Done done, bool ok) {
  if (done) queue_.post([done = std::move(done), ok] { done(ok); });
}

void DesktopGameService::authenticate(Done done) {
  // Loads the saved data if activate() was not called before. The check keeps a repeated sign-in
  // from reloading the maps.
  if (!activated_) activate();
  const bool ok = Settings::get("game_service_sign_in") != "fail";
  // The signed-in state changes on delivery, not in the call, so a score reported right after
  // authenticate() is still refused. It is set before done runs, so done itself may report scores.
  queue_.post([this, ok, done = std::move(done)] {
    signedIn_ = ok;
    log::info(std::string("Game service (desktop): sign-in ") + (ok ? "succeeded" : "failed"));
    if (done) done(ok);
  });
}

void DesktopGameService::signOut() { signedIn_ = false; }

void DesktopGameService::reportScore(long score, const std::string& leaderboardId, Done done) {
  if (!signedIn_) {
    complete(std::move(done), false);
    return;
  }
  auto it = scores_.find(leaderboardId);
  // A board's first score is stored whatever its value, even a negative one; after that only a
  // higher one replaces it.
  if (it == scores_.end() || score > it->second) scores_[leaderboardId] = score;
  // The file is written even when the best score stands, so true means the data was saved, not
  // that a record was set.
  complete(std::move(done), save());
}

void DesktopGameService::reportProgress(const std::string& achievementId, double progress, Done done) {
  // NaN and infinity are refused before the clamp, which would otherwise turn infinity into a full
  // 100.
  if (!signedIn_ || !std::isfinite(progress)) {
    complete(std::move(done), false);
    return;
  }
  progress = std::clamp(progress, 0.0, 100.0);
  // A new id starts at 0, so even a report of 0 creates an entry that the screen lists. With 40
  // kept, a report of 25 leaves 40 and one of 120 stores 100.
  double& kept = achievements_[achievementId];
  kept = std::max(kept, progress);  // progress never goes back
  complete(std::move(done), save());
}

void DesktopGameService::showLeaderboardUI() { openScreen(View::Leaderboard, ""); }
void DesktopGameService::showLeaderboardUI(const std::string& leaderboardId) {
  openScreen(View::Leaderboard, leaderboardId);
}
void DesktopGameService::setDefaultLeaderboardForUI(const std::string& leaderboardId) { defaultBoard_ = leaderboardId; }
void DesktopGameService::showAchievementsUI() { openScreen(View::Achievements, ""); }

void DesktopGameService::openScreen(View s, const std::string& board) {
  view_ = s;
  // No board given means the default one; if that is empty too, the screen lists all boards.
  screenBoard_ = board.empty() && s == View::Leaderboard ? defaultBoard_ : board;
  overlay_.show([this] { drawScreen(); });
}

void DesktopGameService::closeScreen() {
  view_ = View::None;
  overlay_.hide();
}

// A list over a dark panel: scores by leaderboard, or achievements with their progress.
void DesktopGameService::drawScreen() {
  const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
  const Color saved = Gui::color();
  Gui::setColor(Color{0.02f, 0.08f, 0.05f, 0.95f});
  Gui::box({0, 0, w, h});
  Gui::setColor(saved);
  GuiStyle text = Gui::skin().label;
  text.normal.textColor = Color::white();
  text.fontSize = 32;
  text.alignment = TextAnchor::MiddleCenter;
  const bool boards = view_ == View::Leaderboard;
  Gui::label({0, 20, w, 50}, boards ? "LEADERBOARD" : "ACHIEVEMENTS", text);
  text.fontSize = 18;
  text.alignment = TextAnchor::MiddleLeft;
  float y = 90;
  auto row = [&](const std::string& name, const std::string& value) {
    // Rows that would run into the bottom area are dropped, as the list does not scroll. With h =
    // 720 the limit is 630, so 20 rows fit, the last at y = 622.
    if (y > h - 90) return;
    Gui::label({w * 0.15f, y, w * 0.5f, 26}, name, text);
    Gui::label({w * 0.65f, y, w * 0.2f, 26}, value, text);
    y += 28;
  };
  if (boards) {
    for (const auto& [board, score] : scores_)
      if (screenBoard_.empty() || board == screenBoard_) row(board.empty() ? "(leaderboard)" : board, std::to_string(score));
    // y still at 90 means no row was drawn, which also covers a chosen board without a score.
    if (y == 90) row("No scores yet", "");
  } else {
    // The percentage is cut, not rounded: 99.9 shows as 99%, so 100% is never shown for an
    // achievement still locked.
    for (const auto& [id, progress] : achievements_)
      row(id, progress >= 100.0 ? "UNLOCKED" : std::to_string(static_cast<int>(progress)) + "%");
    if (y == 90) row("No achievements yet", "");
  }
  // Comes before the full-screen button below, which would otherwise take its click.
  if (Gui::button({w * 0.5f - 80, h - 70, 160, 50}, "CLOSE")) closeScreen();
  static const GuiStyle invisible;  // takes every other pointer event: the screen is modal
  Gui::button({0, 0, w, h}, GuiContent::none(), invisible);
}

}  // namespace eng
