#pragma once
// JsonHelper: the priority document's reader and writer ({"Items":[...]})
// and cutting the object value of a key out of a JSON text by brace counting.
#include <optional>
#include <string>
#include <vector>

#include "services/static_game_data.h"

class JsonHelper {
 public:
  // The "Items" of a {"Items":[...]} text; nullopt when the text is not valid
  // JSON of that shape (a field of the wrong type included). Missing fields
  // stay empty.
  static std::optional<std::vector<AdsPriorityFillData>> FromJson(const std::string& json);
  // The items wrapped as {"Items":[...]}, compact, fields in declaration order.
  static std::string ToJson(const std::vector<AdsPriorityFillData>& array);

  // The whole object value of the first "handle": { ... }; nullopt when absent
  // (or when its braces never close).
  static std::optional<std::string> GetJsonObject(const std::string& jsonString, const std::string& handle);
  // The same for every occurrence, in text order; nullopt when none.
  static std::optional<std::vector<std::string>> GetJsonObjects(const std::string& jsonString,
                                                                const std::string& handle);
  // The objects of the first "handle": [ {..}, {..} ] array; nullopt when absent.
  static std::optional<std::vector<std::string>> GetJsonObjectArray(const std::string& jsonString,
                                                                    const std::string& handle);
};
