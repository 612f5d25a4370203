#pragma once
// The web client on libcurl. Transfers run on one worker thread (curl multi);
// finished ones are handed to their requests in poll(), which the frame loop
// calls once a frame (onInput), so every result arrives on the main thread.
// Certificates and host names are checked; only http and https are spoken.
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/subsystem.h"
#include "platform/net/web_client.h"

namespace eng {

struct CurlWebClientOptions {
  long connectTimeoutMs = 10000;
  long totalTimeoutMs = 30000;
  size_t maxResponseBytes = 16u << 20;  // a larger reply fails rather than filling memory
  int maxRedirects = 5;                 // GET only; a POST is never redirected
};

class CurlWebClient : public WebClient, public FrameSubsystem {
 public:
  explicit CurlWebClient(CurlWebClientOptions options = {});
  ~CurlWebClient() override;  // in-flight requests end as cancelled, without callbacks
  CurlWebClient(const CurlWebClient&) = delete;
  CurlWebClient& operator=(const CurlWebClient&) = delete;

  WebRequestPtr post(const std::string& url, const Bytes& body, const WebHeaders& headers) override;
  WebRequestPtr get(const std::string& url, const WebHeaders& headers = {}) override;

  // Hands finished transfers to their requests (main thread). Returns how many.
  int poll();
  // Requests sent and not yet handed back by poll().
  size_t pendingCount() const { return pending_; }

  void onInput(double realTime) override;

  struct Job;

 private:
  WebRequestPtr start(WebMethod method, const std::string& url, const Bytes* body, const WebHeaders& headers);
  void run();  // worker thread

  CurlWebClientOptions options_;
  void* multi_ = nullptr;  // CURLM*
  std::thread worker_;
  std::mutex mutex_;
  bool stop_ = false;
  std::vector<std::unique_ptr<Job>> incoming_;  // guarded by mutex_
  std::vector<std::unique_ptr<Job>> finished_;  // guarded by mutex_
  std::vector<std::unique_ptr<Job>> refused_;   // main thread only: failed before sending
  size_t pending_ = 0;                          // main thread only
};

}  // namespace eng
