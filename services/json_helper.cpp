/*
 * Converts the ad priority records to and from JSON, and separately cuts objects out of raw JSON
 * text. FromJson and ToJson go through the nlohmann library, and FromJson refuses the whole
 * document on the first bad field. The three GetJson methods do not parse: findHandles locates the
 * key by comparing characters, and cutObject then counts braces to the end of the value. Positions
 * passed between these helpers point just after an opening brace, so counting starts at depth 1.
 */
#include "services/json_helper.h"

#include <cctype>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Returns true for a missing or null key and leaves out as it was; false means a wrong type.
// Elements are appended as they are checked, so after a false result out may be partly filled, and
// FromJson then discards the record.
template <class T>
bool readArray(const json& item, const char* key, std::vector<T>& out) {
  auto it = item.find(key);
  if (it == item.end() || it->is_null()) return true;
  if (!it->is_array()) return false;
  for (const auto& v : *it) {
    if constexpr (std::is_same_v<T, int>) {
      if (!v.is_number_integer()) return false;
      // Read as 64 bits first, so that 3000000000 is refused here and not cut down to some other
      // int. A number written as 3.0 has already failed the integer test above.
      const auto n = v.get<long long>();
      if (n < INT32_MIN || n > INT32_MAX) return false;
      out.push_back(static_cast<int>(n));
    } else {
      if (!v.is_string()) return false;
      out.push_back(v.get<std::string>());
    }
  }
  return true;
}

// Length of `"handle"\s*:\s*` followed by `open` at text[from..], or npos.
size_t matchHandle(const std::string& text, size_t at, const std::string& handle, bool arrayOfObjects) {
  // With handle a and the text {"a" : {"b":1}}, the match starts at 1, the colon is at 5 and the
  // brace at 7, so the result is 8.
  const std::string quoted = "\"" + handle + "\"";
  if (text.compare(at, quoted.size(), quoted) != 0) return std::string::npos;
  size_t i = at + quoted.size();
  auto skipSpace = [&] {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  };
  skipSpace();
  if (i >= text.size() || text[i] != ':') return std::string::npos;
  ++i;
  skipSpace();
  if (arrayOfObjects) {
    if (i >= text.size() || text[i] != '[') return std::string::npos;
    ++i;
    skipSpace();
  }
  if (i >= text.size() || text[i] != '{') return std::string::npos;
  return i + 1;  // just after the opening brace
}

// Every position just after a match's opening brace, in text order.
std::vector<size_t> findHandles(const std::string& text, const std::string& handle, bool arrayOfObjects) {
  std::vector<size_t> out;
  // The search resumes one character on, not after the matched value, so a key nested inside a
  // value of the same name is found too: {"a":{"a":{}}} gives two positions.
  for (size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at + 1)) {
    const size_t after = matchHandle(text, at, handle, arrayOfObjects);
    if (after != std::string::npos) out.push_back(after);
  }
  return out;
}

// From just after an opening brace (depth 1), the text up to and including
// the brace that closes it; nullopt when it never closes.
std::optional<std::string> cutObject(const std::string& text, size_t from, size_t* end = nullptr) {
  int depth = 1;
  for (size_t i = from; i < text.size(); ++i) {
    if (text[i] == '{') ++depth;
    if (text[i] == '}' && --depth == 0) {
      if (end) *end = i + 1;
      // The opening brace lies before from, so it is put back by hand. For {"a" : {"b":1}} with
      // from 8, the closing brace is at 13; six characters are copied and the result is {"b":1}.
      return "{" + text.substr(from, i + 1 - from);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<AdsPriorityFillData>> JsonHelper::FromJson(const std::string& text) {
  // With exceptions off, a syntax error comes back as a discarded value, which the next line turns
  // into nullopt.
  const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  auto items = doc.find("Items");
  if (items == doc.end() || !items->is_array()) return std::nullopt;
  std::vector<AdsPriorityFillData> out;
  for (const auto& item : *items) {
    if (!item.is_object()) return std::nullopt;
    AdsPriorityFillData d;
    bool ok = readArray(item, "_NetworkName", d._NetworkName) && readArray(item, "_PriorityAndroid", d._PriorityAndroid) &&
              readArray(item, "_PriorityiOS", d._PriorityiOS) && readArray(item, "_AndroidRam", d._AndroidRam) &&
              readArray(item, "_iOSRam", d._iOSRam) && readArray(item, "_AndroidOS", d._AndroidOS) &&
              readArray(item, "_iOSOS", d._iOSOS);
    if (!ok) return std::nullopt;
    if (auto c = item.find("_CountryName"); c != item.end() && !c->is_null()) {
      if (!c->is_string()) return std::nullopt;
      d._CountryName = c->get<std::string>();
    }
    out.push_back(std::move(d));
  }
  return out;
}

std::string JsonHelper::ToJson(const std::vector<AdsPriorityFillData>& array) {
  // Written by hand so the keys keep the record's declaration order.
  std::string out = "{\"Items\":[";
  for (size_t i = 0; i < array.size(); ++i) {
    const auto& d = array[i];
    std::string item = "{";
    auto field = [&](const char* key, const json& value) {
      // item starts as a lone "{", so a size above 1 means a field is already there and a comma is
      // needed.
      if (item.size() > 1) item += ",";
      // dump quotes and escapes the strings. It throws on text that is not valid UTF-8, so the
      // records must hold valid UTF-8.
      item += json(key).dump() + ":" + value.dump();
    };
    field("_NetworkName", d._NetworkName);
    field("_PriorityAndroid", d._PriorityAndroid);
    field("_PriorityiOS", d._PriorityiOS);
    field("_AndroidRam", d._AndroidRam);
    field("_iOSRam", d._iOSRam);
    field("_AndroidOS", d._AndroidOS);
    field("_iOSOS", d._iOSOS);
    field("_CountryName", d._CountryName);
    item += "}";
    if (i) out += ",";
    out += item;
  }
  return out + "]}";
}

std::optional<std::string> JsonHelper::GetJsonObject(const std::string& jsonString, const std::string& handle) {
  const auto at = findHandles(jsonString, handle, false);
  if (at.empty()) return std::nullopt;
  return cutObject(jsonString, at.front());
}

std::optional<std::vector<std::string>> JsonHelper::GetJsonObjects(const std::string& jsonString,
                                                                   const std::string& handle) {
  const auto at = findHandles(jsonString, handle, false);
  if (at.empty()) return std::nullopt;
  std::vector<std::string> out;
  for (size_t from : at)
    if (auto o = cutObject(jsonString, from)) out.push_back(std::move(*o));
  // An occurrence whose braces never close is skipped. If that holds for all of them the result is
  // an empty vector, while nullopt means the key was not found.
  return out;
}

std::optional<std::vector<std::string>> JsonHelper::GetJsonObjectArray(const std::string& jsonString,
                                                                       const std::string& handle) {
  // The match needs an object right after the bracket, so an empty array gives nullopt, just like
  // a missing key.
  const auto at = findHandles(jsonString, handle, true);
  if (at.empty()) return std::nullopt;
  std::vector<std::string> out;
  size_t from = at.front();
  int bracketDepth = 1;
  while (true) {
    // A bracket standing right after an object's opening brace moves the depth.
    if (from < jsonString.size() && jsonString[from] == '[') ++bracketDepth;
    if (from < jsonString.size() && jsonString[from] == ']') --bracketDepth;
    size_t end = 0;
    auto object = cutObject(jsonString, from, &end);
    if (!object) break;
    out.push_back(std::move(*object));
    // On to the next object, unless the array closes first.
    size_t i = end;
    bool closed = false;
    for (; i < jsonString.size() && jsonString[i] != '{'; ++i) {
      if (jsonString[i] == ']' && bracketDepth == 1) {
        closed = true;
        break;
      }
    }
    // For {"h":[{"x":1},{"x":2}]} the first object ends at 13 and the next brace is at 14, so from
    // becomes 15. After the second object the "]" at 21 ends the loop with two results.
    if (closed || i >= jsonString.size()) break;
    from = i + 1;
  }
  return out;
}
