/*
 * Answers settings lookups from three layers: values set by tests, environment variables and one
 * JSON file. load() parses the file outside the lock and then swaps the result in. get(), getMap()
 * and has() go through lookup(), which takes the first layer that knows the key and copies its
 * value out. Layers are not merged, so a map from the environment hides the file's whole map.
 */
#include "platform/settings/settings.h"

#include <cctype>
#include <cstdlib>
#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/files.h"
#include "platform/core/log.h"

namespace eng {
namespace {

using Map = std::map<std::string, std::string>;

// Either a text or a map: an engaged map, even an empty one, marks the value as a map and makes
// get() return "".
struct Value {
  std::string text;
  std::optional<Map> map;
};

struct State {
  std::mutex mutex;  // get() may be called from any thread
  std::string path;
  std::map<std::string, Value, std::less<>> file;
  std::map<std::string, Value, std::less<>> tests;
};
State& state() {
  static State s;
  return s;
}

// A settings file is a flat object of strings and maps of strings: far below
// these limits. Anything past them is not ours, and deep nesting would
// exhaust the stack of anything that walks it.
constexpr size_t kMaxFileBytes = 1u << 20;
constexpr int kMaxDepth = 16;

// The deepest nesting of arrays and objects, counted outside strings, without
// building anything; stops counting past the limit.
int nestingDepth(std::string_view text) {
  // {"a":[1]} gives 2. A backslash inside a string skips the next character, so an escaped quote
  // does not end the string. Stray closers can take depth below zero, but the parser refuses such
  // text anyway.
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > kMaxDepth) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// Parses a JSON text within the limits; a discarded value when it is not.
nlohmann::json parseBounded(std::string_view text) {
  if (text.size() > kMaxFileBytes || nestingDepth(text) > kMaxDepth) return nlohmann::json::value_t::discarded;
  // The false argument turns exceptions off: bad JSON comes back as a discarded value, for which
  // is_object() is false.
  return nlohmann::json::parse(text, nullptr, false);
}

// Numbers and booleans become their JSON text (5 gives "5", true gives "true"); null becomes
// empty.
std::string scalarText(const nlohmann::json& j) {
  if (j.is_string()) return j.get<std::string>();
  if (j.is_null()) return "";
  return j.dump();
}

Value fromJson(const nlohmann::json& j) {
  Value v;
  if (j.is_object()) {
    Map m;
    // Maps are one level deep: an object or array inside one is kept as its JSON text.
    for (auto it = j.begin(); it != j.end(); ++it) m[it.key()] = scalarText(it.value());
    v.map = std::move(m);
  } else {
    v.text = scalarText(j);
  }
  return v;
}

std::optional<Value> fromEnvironment(std::string_view key) {
  const std::string name = Settings::environmentName(key);
  const char* raw = std::getenv(name.c_str());
  // Only an unset variable falls through to the file; one set to an empty text still hides the
  // file's value.
  if (!raw) return std::nullopt;
  Value v;
  v.text = raw;
  if (!v.text.empty() && v.text.front() == '{') {
    auto j = parseBounded(v.text);
    if (j.is_object()) return fromJson(j);
    // The raw text is still returned below, so get() shows it while getMap() gives an empty map.
    log::warning("Settings: " + name + " is not a JSON object; ignored as a map");
  }
  return v;
}

// Test override, then environment, then file.
std::optional<Value> lookup(std::string_view key) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  if (auto it = s.tests.find(key); it != s.tests.end()) return it->second;
  if (auto env = fromEnvironment(key)) return env;
  if (auto it = s.file.find(key); it != s.file.end()) return it->second;
  return std::nullopt;
}

}  // namespace

// "musicVolume2X" becomes CRICKET_MUSIC_VOLUME2_X: a capital after a lowercase letter or digit
// starts a new word, while capitals in a row stay together. Other characters become '_', so "a.b"
// and "aB" share the name CRICKET_A_B.
std::string Settings::environmentName(std::string_view key) {
  std::string out = "CRICKET_";
  for (size_t i = 0; i < key.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(key[i]);
    if (std::isupper(c) && i > 0 && (std::islower(static_cast<unsigned char>(key[i - 1])) ||
                                     std::isdigit(static_cast<unsigned char>(key[i - 1]))))
      out += '_';
    out += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
  }
  return out;
}

bool Settings::load(const std::string& path) {
  auto& s = state();
  std::map<std::string, Value, std::less<>> values;
  bool ok = false;
  try {
    const FileRead file = readFileBounded(path, kMaxFileBytes);
    if (file.status == ReadStatus::Missing) {
      log::warning("Settings: no settings file at " + path + "; every setting is empty");
    } else if (!file.ok()) {
      log::error("Settings: " + path + " " + readStatusText(file.status) + "; ignored, every setting is empty");
    } else {
      auto j = parseBounded(file.bytes);
      if (!j.is_object()) {
        log::error("Settings: " + path +
                   " is not a JSON object of settings (or is nested too deeply); ignored, every setting is empty");
      } else {
        for (auto it = j.begin(); it != j.end(); ++it) values[it.key()] = fromJson(it.value());
        ok = true;
      }
    }
  } catch (const std::exception& e) {
    // Drops entries converted before the exception, so a file counts whole or not at all.
    values.clear();
    log::error("Settings: " + path + " cannot be read (" + e.what() + "); ignored, every setting is empty");
  }
  {
    // Reached after a failure too, so a bad file clears the values of an earlier load. Test values
    // stay.
    std::lock_guard lock(s.mutex);
    s.path = path;
    s.file = std::move(values);
  }
  if (ok) {
    log::info("Settings: loaded " + std::to_string(state().file.size()) + " keys from " + path);
    for (const auto& [key, value] : state().file)
      if (std::getenv(environmentName(key).c_str()))
        log::info("Settings: " + key + " taken from " + environmentName(key));
  }
  return ok;
}

std::string Settings::get(std::string_view key) {
  auto v = lookup(key);
  return v && !v->map ? v->text : std::string();
}

std::map<std::string, std::string> Settings::getMap(std::string_view key) {
  auto v = lookup(key);
  return v && v->map ? *v->map : Map{};
}

// "0" and "false" count as present; an empty text, a JSON null or an empty map does not.
bool Settings::has(std::string_view key) {
  auto v = lookup(key);
  return v && (v->map ? !v->map->empty() : !v->text.empty());
}

// An empty value still overrides the other layers, so a test can make a setting look absent.
void Settings::setForTests(std::string_view key, std::string value) {
  std::lock_guard lock(state().mutex);
  state().tests[std::string(key)] = Value{std::move(value), std::nullopt};
}

void Settings::setMapForTests(std::string_view key, std::map<std::string, std::string> value) {
  std::lock_guard lock(state().mutex);
  state().tests[std::string(key)] = Value{"", std::move(value)};
}

// Environment variables are read at each lookup, so they still apply afterwards.
void Settings::reset() {
  std::lock_guard lock(state().mutex);
  state().path.clear();
  state().file.clear();
  state().tests.clear();
}

const std::string& Settings::loadedPath() { return state().path; }

}  // namespace eng
