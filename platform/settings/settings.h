#pragma once
// Service ids, keys and web addresses, read from one settings file (JSON) and
// overridable per key by an environment variable: "CRICKET_" + the key in
// upper snake case (analytics_service_base_url -> CRICKET_ANALYTICS_SERVICE_BASE_URL).
//
// Precedence: a test override, then the environment, then the file. Values are
// strings; a key may also hold a map of strings (a JSON object in the file, a
// JSON object text in the environment variable). Values are never logged, only
// key names, since several of them are secrets.
#include <map>
#include <string>
#include <string_view>

namespace eng {

class Settings {
 public:
  // Replaces what was loaded before. A missing or malformed file leaves every
  // key empty and returns false (logged); environment overrides still apply.
  static bool load(const std::string& path);

  // The value of a key; "" when it is not set anywhere (or holds a map).
  static std::string get(std::string_view key);
  // A key holding a map (e.g. the achievement ids); empty when unset.
  static std::map<std::string, std::string> getMap(std::string_view key);
  // Set to a non-empty value somewhere.
  static bool has(std::string_view key);

  // Overrides one key (beats the environment and the file) until reset().
  static void setForTests(std::string_view key, std::string value);
  static void setMapForTests(std::string_view key, std::map<std::string, std::string> value);
  // Forgets the loaded file and every test override.
  static void reset();

  // "CRICKET_" + key in upper snake case: "adsFill" and "ads_fill" -> CRICKET_ADS_FILL.
  static std::string environmentName(std::string_view key);
  // The path last passed to load() ("" before).
  static const std::string& loadedPath();
};

}  // namespace eng
