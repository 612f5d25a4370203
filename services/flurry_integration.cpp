/*
 * Finds the scene's analytics facade, writes one kind of event to the log, fills a numbered table
 * of event names and reads the service key from the settings. These parts share no state: the
 * facade does not consult the name table or the key.
 */
#include "services/flurry_integration.h"

#include "platform/core/log.h"
#include "platform/settings/settings.h"

FlurryIntegration* FlurryIntegration::SharedInstance() {
  // The search runs again whenever the reference is empty, so a facade from a newly loaded scene
  // is picked up.
  if (!_instance) _instance = eng::findObjectOfType<FlurryIntegration>();
  return _instance.get();
}

// The parameters are dropped; the log line carries the event name alone.
void FlurryIntegration::LogEventWithParams(const std::string& eventName, const std::map<std::string, std::string>&) {
  eng::log::info("Flurry LogEventWithParams " + eventName);
}

void FlurryEventNames::start() {
  static const char* const kNames[] = {
      "MAINMENU", "SPRING_BAT", "VAMPIRE_BATSMAN", "BAT_MAD_UMPIRE", "JUMP_TO_SEMIFINAL", "FIRE_BALL", "SPEED_BALL",
      "BALL_MAD_UMPIRE", "YOUWIN", "YOULOSE", "SEMIFINAL", "INGAME", "SERIAL_HITTER", "BOUNDARY_BLASTER",
      "POWER_HITTER", "THUNDER_BLADE", "BALL_BLASTER", "GOLDEN_OVER_BAT", "QUICK_HITTER", "RAISE_TO_BAT",
      "RUN_MACHINE", "MASTER_BLASTER", "LITTLE_MASTER", "BLADE_MASTER", "GOD_OF_CRICKET", "BATSMEN_DILEMMA",
      "BATSMEN_NIGHTMARE", "THE_WRECKING_BALL", "MASTER_OF_THE_BALL", "WICKET_SLAYER", "WICKET_MASTER",
      "THE_GOLDEN_HAND", "RAISE_TO_BALL", "THE_BOWL_NATOR", "DOT_KING", "GOLDEN_OVER_BALL", "NUKER", "FINAL_MATCH",
      "COINS_1500", "COINS_3500", "COINS_5000", "COINS_10000", "QUICK_PLAY_BATTING", "QUICK_PLAY_BOWLING",
      "QUICK_PLAY_BATTING", "QUICK_PLAY_BATTING/BOWLING", "TOURNAMENT", "FACEBOOK_POST", "OVERS_3", "OVERS_5",
      "OVERS_10", "OVERS_20", "OVERS_50", "FACEBOOK_PAGE_LIKE", "CAMERA_FRONT_VIEW", "CAMERA_BACK_VIEW",
      "BAT_POWER_MULTIPLIER_BAT1", "BAT_POWER_MULTIPLIER_BAT2", "WEEKLY_TOURNAMENT",
      "WEEKLY_TOURNAMENT_2000RUNS_COMPLETE", "NONE"};
  static_assert(std::size(kNames) == 61);
  std::map<int, std::string> fresh;
  // Keys start at 1, not 0: "MAINMENU" is 1 and "NONE" is 61. "QUICK_PLAY_BATTING" stands at both
  // 43 and 45, which works because the number is the key.
  for (size_t i = 0; i < std::size(kNames); ++i) fresh[static_cast<int>(i) + 1] = kNames[i];
  events = std::move(fresh);
}

std::string Credentials::FLURRY_API_KEY() { return eng::Settings::get("flurry_api_key"); }
