#pragma once
// Plain types shared by the web client, its requests and its fakes.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

using Bytes = std::vector<uint8_t>;
using WebHeaders = std::map<std::string, std::string>;

enum class WebMethod { Get, Post };
const char* webMethodName(WebMethod method);

// Why a request failed; None when it was delivered.
enum class WebErrorKind {
  None,
  InvalidRequest,  // refused before sending: not an http(s) address, a bad header
  Unreachable,     // no connection: name not resolved, connection refused
  Timeout,
  Tls,             // certificate or handshake failure
  Transport,       // any other failure before a whole reply arrived
  HttpStatus,      // a reply with status 400 or above
  Cancelled,       // the client shut down first
};
const char* webErrorKindName(WebErrorKind kind);

// True for an absolute http:// or https:// address with a host and no
// whitespace or control characters.
bool isWebUrl(std::string_view url);

inline Bytes toBytes(std::string_view s) { return Bytes(s.begin(), s.end()); }
inline std::string toText(const Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace eng
