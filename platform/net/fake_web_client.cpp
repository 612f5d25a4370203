/*
 * Logs each request as it is made and queues it, then finishes the queue in deliver() with a
 * refusal or a scripted reply. The reply is looked up at delivery, so a script may be set after
 * the request was sent. One-time replies go first, then the standing one, then the default.
 */
#include "platform/net/fake_web_client.h"

namespace eng {

WebRequestPtr FakeWebClient::post(const std::string& url, const Bytes& body, const WebHeaders& headers) {
  return record(WebMethod::Post, url, body, headers);
}

WebRequestPtr FakeWebClient::get(const std::string& url, const WebHeaders& headers) {
  return record(WebMethod::Get, url, {}, headers);
}

WebRequestPtr FakeWebClient::record(WebMethod method, const std::string& url, const Bytes& body,
                                    const WebHeaders& headers) {
  // Refused requests are logged as well, so sent() shows them.
  sent_.push_back({method, url, headers, body});
  auto r = std::make_shared<WebRequest>(method, url);
  std::string refusal = checkHeaders(headers);
  if (!isWebUrl(url)) refusal = "only http and https addresses are fetched";
  pending_.push_back({r, std::move(refusal)});
  return r;
}

void FakeWebClient::respond(const std::string& url, FakeWebReply reply) { standing_[url] = std::move(reply); }

void FakeWebClient::respondOnce(const std::string& url, FakeWebReply reply) { once_[url].push_back(std::move(reply)); }

FakeWebReply FakeWebClient::replyFor(const std::string& url) {
  // A used-up queue stays in the map, hence the empty test. With A and B queued once and S
  // standing, four requests get A, B, S, S.
  if (auto it = once_.find(url); it != once_.end() && !it->second.empty()) {
    FakeWebReply r = std::move(it->second.front());
    it->second.pop_front();
    return r;
  }
  if (auto it = standing_.find(url); it != standing_.end()) return it->second;
  return default_;
}

int FakeWebClient::deliver() {
  if (holding_) return 0;
  // Emptied first, so requests made while these finish wait for the next deliver().
  auto ready = std::move(pending_);
  pending_.clear();
  for (auto& [r, refusal] : ready) {
    // A refusal uses up no scripted reply.
    if (!refusal.empty()) {
      r->finishWithFailure(WebErrorKind::InvalidRequest, refusal);
      continue;
    }
    FakeWebReply reply = replyFor(r->url());
    if (!reply.failure.empty()) r->finishWithFailure(reply.failureKind, reply.failure);
    else r->finishWithReply(reply.code, reply.text);
  }
  return static_cast<int>(ready.size());
}

void FakeWebClient::onInput(double) { deliver(); }

}  // namespace eng
