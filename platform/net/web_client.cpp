/*
 * Forwards the static get and post calls to one installed client, kept as a raw pointer that the
 * client's own destructor clears. Without a client the caller still receives a request object,
 * already failed, so there is no null result to handle.
 */
#include "platform/net/web_client.h"

#include <memory>

namespace eng {
namespace {
// Returns a reference, so setClient can assign through it.
WebClient*& current() {
  static WebClient* client = nullptr;
  return client;
}

bool isTokenChar(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= 'a' && c <= 'z') return true;
  if (c >= '0' && c <= '9') return true;
  // The view's length leaves out the literal's closing NUL, so a zero byte in a name is not found
  // and is refused.
  return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}
}  // namespace

WebClient::~WebClient() {
  // A client that was already replaced must leave its successor installed.
  if (Web::client() == this) Web::setClient(nullptr);
}

WebClient* Web::client() { return current(); }
void Web::setClient(WebClient* client) { current() = client; }

WebRequestPtr Web::post(const std::string& url, const Bytes& body, const WebHeaders& headers) {
  if (auto* c = current()) return c->post(url, body, headers);
  auto r = std::make_shared<WebRequest>(WebMethod::Post, url);
  // Finished before it is returned, so an onDone added later runs at once.
  r->finishWithFailure(WebErrorKind::Unreachable, "no web client");
  return r;
}

WebRequestPtr Web::get(const std::string& url, const WebHeaders& headers) {
  if (auto* c = current()) return c->get(url, headers);
  auto r = std::make_shared<WebRequest>(WebMethod::Get, url);
  r->finishWithFailure(WebErrorKind::Unreachable, "no web client");
  return r;
}

std::string checkHeaders(const WebHeaders& headers) {
  for (const auto& [name, value] : headers) {
    if (name.empty()) return "empty header name";
    for (char c : name)
      if (!isTokenChar(static_cast<unsigned char>(c))) return "bad header name '" + name + "'";
    for (char c : value)
      if (c == '\r' || c == '\n' || c == '\0') return "bad value for header '" + name + "'";
  }
  return "";
}

}  // namespace eng
