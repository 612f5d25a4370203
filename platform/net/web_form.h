#pragma once
// A URL-encoded form (application/x-www-form-urlencoded): fields in the order
// added, encoded as "name=value" pairs joined by '&'. Empty values are kept
// ("name="). Encoding: ASCII letters, digits and "*-._" stay, a space becomes
// '+', every other byte (UTF-8 of non-ASCII text included) is %XX, upper-case hex.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/web_types.h"

namespace eng {

class WebForm {
 public:
  void addField(std::string name, std::string value);
  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }

  // The encoded body.
  Bytes data() const;
  std::string dataText() const;
  // A fresh map holding "Content-Type: application/x-www-form-urlencoded".
  WebHeaders headers() const;

  static std::string encode(std::string_view text);

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace eng
