#pragma once
// A scripted web client for tests: records every request (method, url,
// headers, body bytes) and answers from per-address scripts. Answers are
// handed out in deliver() (also run by onInput when registered with the
// Engine), so, as with the real client, nothing is done before a frame.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/core/subsystem.h"
#include "platform/net/web_client.h"

namespace eng {

struct FakeWebReply {
  long code = 200;
  std::string text;
  // Non-empty: no reply at all; the request fails with this message and kind.
  std::string failure;
  WebErrorKind failureKind = WebErrorKind::Unreachable;

  static FakeWebReply ok(std::string text = "") { return {200, std::move(text), "", WebErrorKind::None}; }
  static FakeWebReply status(long code, std::string text = "") { return {code, std::move(text), "", WebErrorKind::None}; }
  static FakeWebReply unreachable(std::string message = "Couldn't connect to server") {
    return {0, "", std::move(message), WebErrorKind::Unreachable};
  }
};

class FakeWebClient : public WebClient, public FrameSubsystem {
 public:
  struct Sent {
    WebMethod method;
    std::string url;
    WebHeaders headers;
    Bytes body;
    std::string bodyText() const { return toText(body); }
  };

  WebRequestPtr post(const std::string& url, const Bytes& body, const WebHeaders& headers) override;
  WebRequestPtr get(const std::string& url, const WebHeaders& headers = {}) override;

  // The answer for an address from now on.
  void respond(const std::string& url, FakeWebReply reply);
  // Answers used once each, in order, before the standing answer.
  void respondOnce(const std::string& url, FakeWebReply reply);
  // The answer for addresses without a script (default: 200, empty body).
  void setDefaultReply(FakeWebReply reply) { default_ = std::move(reply); }
  // Hold answers back until deliver() is called again with holding off.
  void setHolding(bool hold) { holding_ = hold; }

  // Finishes every request still pending (unless holding). Returns how many.
  int deliver();
  size_t pendingCount() const { return pending_.size(); }

  const std::vector<Sent>& sent() const { return sent_; }
  void clearSent() { sent_.clear(); }

  void onInput(double realTime) override;

 private:
  WebRequestPtr record(WebMethod method, const std::string& url, const Bytes& body, const WebHeaders& headers);
  FakeWebReply replyFor(const std::string& url);

  std::map<std::string, FakeWebReply> standing_;
  std::map<std::string, std::deque<FakeWebReply>> once_;
  FakeWebReply default_ = FakeWebReply::ok();
  bool holding_ = false;
  std::vector<Sent> sent_;
  struct Pending {
    WebRequestPtr request;
    std::string refusal;  // why the real client would refuse it
  };
  std::vector<Pending> pending_;
};

}  // namespace eng
