/*
 * Carries each request as a heap-allocated job that passes from queue to queue: start() files it,
 * run() drives it through libcurl on the worker, and poll() turns the outcome into a reply or a
 * failure. A job has one owner at a time, so the mutex guards just stop_ and the two queues both
 * threads use, not the job's fields. Jobs refused up front skip the worker and wait in a
 * main-thread queue. Shutdown joins the worker first, then cancels whatever poll() has not handed
 * over.
 */
#include "platform/net/curl_web_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>

#include "platform/core/log.h"

namespace eng {

// libcurl is given pointers to the body, the error buffer and the job itself, so a job must stay
// at one address until its handle is released. Moving the unique_ptr between queues keeps that
// address.
struct CurlWebClient::Job {
  WebRequestPtr request;  // touched on the main thread only
  WebMethod method = WebMethod::Get;
  std::string url;
  Bytes body;
  WebHeaders headers;
  size_t maxBytes = 0;
  // Filled on the worker thread.
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  std::string reply;
  bool tooLarge = false;
  CURLcode result = CURLE_OK;
  // Stays 0 when no HTTP response came, for instance after a failed connection.
  long code = 0;
  WebErrorKind refusedKind = WebErrorKind::None;
  std::string refusedMessage;
};

namespace {

// The once flag lets several clients share one libcurl initialisation, done before the first
// handle exists.
void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t writeBody(char* data, size_t size, size_t count, void* user) {
  auto* job = static_cast<CurlWebClient::Job*>(user);
  const size_t n = size * count;
  // The limit is inclusive and checked before appending: with maxBytes at 16777216 and 16777000
  // bytes held, a chunk of 216 is kept and one of 217 ends the transfer.
  if (job->reply.size() + n > job->maxBytes) {
    job->tooLarge = true;
    return 0;  // aborts the transfer with CURLE_WRITE_ERROR
  }
  job->reply.append(data, n);
  return n;
}

WebErrorKind kindOf(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return WebErrorKind::Unreachable;
    case CURLE_OPERATION_TIMEDOUT:
      return WebErrorKind::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return WebErrorKind::Tls;
    // A redirect to a scheme outside the allowed list also ends here, although start() accepted
    // the first address.
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return WebErrorKind::InvalidRequest;
    // Codes not listed land here, among them the CURLE_FAILED_INIT that run() sets when a job
    // cannot be started.
    default:
      return WebErrorKind::Transport;
  }
}

// Sets up the easy handle; false when libcurl refuses an option.
bool configure(CurlWebClient::Job& job, const CurlWebClientOptions& o) {
  CURL* e = job.easy;
  bool ok = true;
  // One refused option makes ok false for good; later options are still tried, but run() then
  // drops the job without sending it.
  auto set = [&](CURLcode c) { ok = ok && c == CURLE_OK; };
  set(curl_easy_setopt(e, CURLOPT_URL, job.url.c_str()));
  set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
  set(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
  set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L));
  set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L));
  set(curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs));
  set(curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, o.totalTimeoutMs));
  set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
  set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job.errorBuffer));
  set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, writeBody));
  set(curl_easy_setopt(e, CURLOPT_WRITEDATA, &job));
  set(curl_easy_setopt(e, CURLOPT_PRIVATE, &job));
  // CURLOPT_POSTFIELDS does not copy, so job.body must stay unchanged until the transfer ends. An
  // empty body still passes a non-null pointer, because with null libcurl would ask a read
  // callback for the data.
  if (job.method == WebMethod::Post) {
    set(curl_easy_setopt(e, CURLOPT_POST, 1L));
    set(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size())));
    set(curl_easy_setopt(e, CURLOPT_POSTFIELDS, job.body.empty() ? "" : reinterpret_cast<const char*>(job.body.data())));
    set(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L));
  } else {
    set(curl_easy_setopt(e, CURLOPT_HTTPGET, 1L));
    set(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L));
    set(curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(o.maxRedirects)));
  }
  // No "Expect: 100-continue" round trip; our bodies are small.
  job.headerList = curl_slist_append(job.headerList, "Expect:");
  // libcurl takes "Name:" with nothing after it as an order to leave that header out, which is how
  // the Expect line above works. A header to be sent with an empty value needs the form "Name;"
  // instead.
  for (const auto& [name, value] : job.headers) {
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    job.headerList = curl_slist_append(job.headerList, line.c_str());
  }
  set(curl_easy_setopt(e, CURLOPT_HTTPHEADER, job.headerList));
  return ok;
}

// The handle goes before the header list it refers to. Nulling both pointers makes a second call
// harmless, which the destructor relies on for jobs the worker has already released. A handle
// added to the multi handle must be removed from it first.
void release(CurlWebClient::Job& job) {
  if (job.easy) curl_easy_cleanup(job.easy);
  job.easy = nullptr;
  if (job.headerList) curl_slist_free_all(job.headerList);
  job.headerList = nullptr;
}

}  // namespace

CurlWebClient::CurlWebClient(CurlWebClientOptions options) : options_(options) {
  globalInit();
  multi_ = curl_multi_init();
  if (!multi_) {
    log::error("Web: could not start the web client");
    return;
  }
  // Started last, in the body, so that multi_, the mutex and the queues exist before run() touches
  // them.
  worker_ = std::thread([this] { run(); });
}

CurlWebClient::~CurlWebClient() {
  if (worker_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    // Without the wakeup the join could wait until the worker's poll times out, up to a second.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
  }
  std::vector<std::unique_ptr<Job>> left;
  {
    std::lock_guard lock(mutex_);
    for (auto* list : {&incoming_, &finished_})
      for (auto& j : *list) left.push_back(std::move(j));
    incoming_.clear();
    finished_.clear();
  }
  // Needs no lock: this queue belongs to the main thread.
  for (auto& j : refused_) left.push_back(std::move(j));
  for (auto& j : left) {
    release(*j);
    j->request->cancel();
  }
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

WebRequestPtr CurlWebClient::post(const std::string& url, const Bytes& body, const WebHeaders& headers) {
  return start(WebMethod::Post, url, &body, headers);
}

WebRequestPtr CurlWebClient::get(const std::string& url, const WebHeaders& headers) {
  return start(WebMethod::Get, url, nullptr, headers);
}

WebRequestPtr CurlWebClient::start(WebMethod method, const std::string& url, const Bytes* body,
                                   const WebHeaders& headers) {
  auto request = std::make_shared<WebRequest>(method, url);
  auto job = std::make_unique<Job>();
  job->request = request;
  job->method = method;
  job->url = url;
  if (body) job->body = *body;
  job->headers = headers;
  job->maxBytes = options_.maxResponseBytes;
  // Counted before the checks because poll() subtracts one for refused jobs too.
  ++pending_;

  // Refusals are still handed back by poll(), like every other result.
  std::string bad = checkHeaders(headers);
  // A bad address replaces a header complaint, so one message is reported when both are wrong.
  if (!isWebUrl(url)) bad = "only http and https addresses are fetched";
  if (bad.empty() && !multi_) bad = "web client not running";
  if (!bad.empty()) {
    job->refusedKind = WebErrorKind::InvalidRequest;
    job->refusedMessage = bad;
    refused_.push_back(std::move(job));
    return request;
  }
  {
    std::lock_guard lock(mutex_);
    incoming_.push_back(std::move(job));
  }
  // The wakeup is remembered if the worker is not polling yet, so a job queued just before it
  // sleeps is still picked up at once.
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  return request;
}

void CurlWebClient::run() {
  auto* multi = static_cast<CURLM*>(multi_);
  std::map<CURL*, std::unique_ptr<Job>> active;
  std::vector<std::unique_ptr<Job>> done;
  for (;;) {
    std::vector<std::unique_ptr<Job>> fresh;
    {
      std::lock_guard lock(mutex_);
      // Leaving here skips the handover below; jobs still in done are passed on after the loop.
      if (stop_) break;
      fresh.swap(incoming_);
      for (auto& j : done) finished_.push_back(std::move(j));
      done.clear();
    }
    for (auto& job : fresh) {
      job->easy = curl_easy_init();
      // The checks run in order and stop at the first failure, so a job that fails was never
      // attached to the multi handle and can be released directly.
      if (!job->easy || !configure(*job, options_) || curl_multi_add_handle(multi, job->easy) != CURLM_OK) {
        job->result = CURLE_FAILED_INIT;
        release(*job);
        done.push_back(std::move(job));
        continue;
      }
      CURL* easy = job->easy;
      active[easy] = std::move(job);
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = active.find(msg->easy_handle);
      if (it == active.end()) continue;
      auto job = std::move(it->second);
      active.erase(it);
      // The result must be read before the handle is removed, since removal invalidates msg. The
      // response code likewise has to be fetched before release() destroys the handle.
      job->result = msg->data.result;
      curl_easy_getinfo(job->easy, CURLINFO_RESPONSE_CODE, &job->code);
      curl_multi_remove_handle(multi, job->easy);
      release(*job);
      done.push_back(std::move(job));
    }
    if (!done.empty()) continue;  // hand them over before sleeping
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  // Shutting down: unfinished transfers go back as they are (cancelled by the destructor).
  std::lock_guard lock(mutex_);
  for (auto& [easy, job] : active) {
    curl_multi_remove_handle(multi, easy);
    release(*job);
    finished_.push_back(std::move(job));
  }
  for (auto& j : done) finished_.push_back(std::move(j));
}

int CurlWebClient::poll() {
  std::vector<std::unique_ptr<Job>> ready;
  // Swapping the queue out, and holding the lock only while moving jobs, means a request started
  // while results are being handed out joins a later poll() instead of changing the list being
  // walked.
  ready.swap(refused_);
  {
    std::lock_guard lock(mutex_);
    for (auto& j : finished_) ready.push_back(std::move(j));
    finished_.clear();
  }
  for (auto& job : ready) {
    --pending_;
    WebRequest& r = *job->request;
    if (job->refusedKind != WebErrorKind::None) {
      r.finishWithFailure(job->refusedKind, job->refusedMessage);
    } else if (job->result == CURLE_OK) {
      // The worker has let go of the job by now, so its text can be moved out rather than copied.
      r.finishWithReply(job->code, std::move(job->reply));
    } else if (job->tooLarge) {
      r.finishWithFailure(WebErrorKind::Transport, "reply too large", job->code);
    } else {
      // libcurl may leave the buffer empty, for instance when setup failed; the general text for
      // the code is used then.
      std::string message = job->errorBuffer[0] ? job->errorBuffer : curl_easy_strerror(job->result);
      r.finishWithFailure(kindOf(job->result), std::move(message), job->code);
    }
  }
  return static_cast<int>(ready.size());
}

void CurlWebClient::onInput(double) { poll(); }

}  // namespace eng
