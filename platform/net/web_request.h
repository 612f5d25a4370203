#pragma once
// One web request as the caller sees it, polled once a frame: isDone() turns
// true on the main thread (in the client's frame hook), never in between.
// error() is empty when the reply was delivered with a status below 400.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/web_types.h"

namespace eng {

class WebRequest {
 public:
  using DoneFn = std::function<void(const WebRequest&)>;

  WebRequest(WebMethod method, std::string url) : method_(method), url_(std::move(url)) {}

  WebMethod method() const { return method_; }
  const std::string& url() const { return url_; }

  bool isDone() const { return done_; }
  // "" = delivered. Set on a transport failure and on an HTTP status >= 400.
  const std::string& error() const { return error_; }
  WebErrorKind errorKind() const { return errorKind_; }
  // The HTTP status of the reply; 0 when no reply arrived.
  long responseCode() const { return code_; }
  // The reply body (bytes as received; also kept for error statuses).
  const std::string& text() const { return text_; }

  // Runs once on the main thread when the request is done (at once if it already is).
  void onDone(DoneFn fn);

  // --- For web clients, on the main thread ---
  // A reply arrived: error set when code >= 400.
  void finishWithReply(long code, std::string body);
  // No (whole) reply. `code` is a status that arrived before the failure, if any.
  void finishWithFailure(WebErrorKind kind, std::string message, long code = 0);
  // Done without running callbacks (client shutting down).
  void cancel();

 private:
  void complete();
  WebMethod method_;
  std::string url_;
  bool done_ = false;
  std::string error_;
  WebErrorKind errorKind_ = WebErrorKind::None;
  long code_ = 0;
  std::string text_;
  std::vector<DoneFn> callbacks_;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace eng
