/*
 * Collects form fields and turns them into a request body, as text or as the same text in bytes.
 * Names and values are encoded before they are joined, so an '=' or '&' inside a field cannot be
 * taken for a separator.
 */
#include "platform/net/web_form.h"

namespace eng {

void WebForm::addField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }

std::string WebForm::encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Without the cast a byte above 0x7F could be negative, and c >> 4 would index before kHex.
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
        c == '.' || c == '_') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      // High half first: byte 0xC3 gives "%C3".
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string WebForm::dataText() const {
  std::string out;
  for (size_t i = 0; i < fields_.size(); ++i) {
    if (i) out += '&';
    out += encode(fields_[i].first);
    out += '=';
    out += encode(fields_[i].second);
  }
  return out;
}

Bytes WebForm::data() const { return toBytes(dataText()); }

WebHeaders WebForm::headers() const { return {{"Content-Type", "application/x-www-form-urlencoded"}}; }

}  // namespace eng
