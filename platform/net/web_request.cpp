/*
 * Holds the state of one request from creation to its single end: a reply, a failure or a cancel,
 * whichever comes first. Later attempts to finish it are ignored. Replies and failures go through
 * complete(), which runs the waiting callbacks; cancel() drops them instead.
 */
#include "platform/net/web_request.h"

#include <cctype>

namespace eng {

const char* webMethodName(WebMethod method) { return method == WebMethod::Post ? "POST" : "GET"; }

const char* webErrorKindName(WebErrorKind kind) {
  switch (kind) {
    case WebErrorKind::None: return "None";
    case WebErrorKind::InvalidRequest: return "InvalidRequest";
    case WebErrorKind::Unreachable: return "Unreachable";
    case WebErrorKind::Timeout: return "Timeout";
    case WebErrorKind::Tls: return "Tls";
    case WebErrorKind::Transport: return "Transport";
    case WebErrorKind::HttpStatus: return "HttpStatus";
    case WebErrorKind::Cancelled: return "Cancelled";
  }
  // Reached only by a value outside the enum.
  return "?";
}

bool isWebUrl(std::string_view url) {
  // Only the address is lowered, so the prefix must be given in lower case.
  auto startsWithNoCase = [&](std::string_view prefix) {
    if (url.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  size_t hostAt = 0;
  if (startsWithNoCase("http://")) hostAt = 7;
  else if (startsWithNoCase("https://")) hostAt = 8;
  else return false;
  for (char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7F) return false;
  }
  return hostAt < url.size() && url[hostAt] != '/' && url[hostAt] != '?' && url[hostAt] != '#';
}

void WebRequest::onDone(DoneFn fn) {
  if (!fn) return;
  if (done_) fn(*this);
  else callbacks_.push_back(std::move(fn));
}

void WebRequest::finishWithReply(long code, std::string body) {
  if (done_) return;
  code_ = code;
  text_ = std::move(body);
  if (code >= 400) {
    errorKind_ = WebErrorKind::HttpStatus;
    error_ = "HTTP error " + std::to_string(code);
  }
  complete();
}

void WebRequest::finishWithFailure(WebErrorKind kind, std::string message, long code) {
  if (done_) return;
  code_ = code;
  // A failure must not carry None, which callers read as delivered.
  errorKind_ = kind == WebErrorKind::None ? WebErrorKind::Transport : kind;
  error_ = message.empty() ? std::string(webErrorKindName(errorKind_)) : std::move(message);
  complete();
}

void WebRequest::cancel() {
  if (done_) return;
  errorKind_ = WebErrorKind::Cancelled;
  error_ = "request cancelled";
  done_ = true;
  // Also frees whatever the callbacks captured.
  callbacks_.clear();
}

void WebRequest::complete() {
  done_ = true;
  // With done_ set and the list moved out first, a callback may call onDone on this request: the
  // new function runs at once and the vector being walked stays untouched.
  auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (auto& fn : callbacks) fn(*this);
}

}  // namespace eng
