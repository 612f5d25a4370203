/*
 * Builds a form record for each session start and game event, posts it and follows it to a reply,
 * a drop or the offline queue. A record passes through SendWWWRequest, startRequest and
 * WaitForRequest; open_ holds those with a running request, waiting_ those without a slot, and
 * update() moves them across. Failed live records are queued by SaveOffLineAnalytic. One flush a
 * run sends stored records down the same path marked offline, so that a reply or a final refusal
 * removes the entry and another failure leaves it.
 */
#include "services/analytics_check.h"

#include <exception>
#include <random>

#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/core/time.h"
#include "platform/device/application.h"
#include "platform/net/reachability_checker.h"
#include "platform/net/web_client.h"
#include "platform/settings/settings.h"
#include "services/consent_pref.h"
#include "services/kept_instance.h"
#include "services/service_hooks.h"
#include "services/text_cut.h"

namespace {

std::string sessionId() { return ServiceHooks::get().sessionId(); }

std::string timeStamp() {
  const std::time_t now = AnalyticsCheck::clock ? AnalyticsCheck::clock() : std::time(nullptr);
  return AnalyticsCheck::FormatLocalTime(now, "%Y-%m-%d %H:%M:%S");
}

std::string baseUrl() {
  // The request paths begin with a slash, so trailing ones are cut here. A setting of slashes
  // alone ends up empty, which Configured() takes as not set.
  std::string base = eng::Settings::get(AnalyticsCheck::kBaseUrlSetting);
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

// What makes a base address unusable; "" when it is fine. The paths are
// appended to it, so a query or fragment would swallow them.
std::string addressProblem(const std::string& base) {
  // The cast matters where char is signed: a byte such as 0xC3 would be negative, fall below 0x20
  // and be refused as a control character.
  for (char c : base)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == ' ') return "has spaces or control characters";
  if (!eng::isWebUrl(base)) return "is not an http:// or https:// address";
  if (base.find_first_of("?#") != std::string::npos) return "has a query or fragment";
  // In an https address the separator sits at 5, so the host starts at 8. The search stops at the
  // next slash, which leaves an @ in the path allowed.
  const size_t host = base.find("://") + 3;
  const size_t hostEnd = base.find('/', host);
  if (base.substr(host, hostEnd == std::string::npos ? std::string::npos : hostEnd - host).find('@') !=
      std::string::npos)
    return "has a user name or password";
  return "";
}

std::string keyProblem(const std::string& key) {
  for (char c : key)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return "has spaces or control characters";
  return "";
}

// Each unusable value is reported once, by setting name only (never the value).
bool usable(const char* setting, const std::string& value, const std::string& problem) {
  // Holds a hash per setting, so the value itself is not kept. Configured() runs on each frame
  // until the flush starts, and without this table a bad value would be logged every time. A
  // changed bad value is logged again, and a good one clears the entry.
  static std::map<std::string, size_t> reported;
  if (problem.empty()) {
    reported.erase(setting);
    return true;
  }
  const size_t hash = std::hash<std::string>{}(value);
  auto [it, fresh] = reported.try_emplace(setting, hash);
  if (fresh || it->second != hash) {
    it->second = hash;
    eng::log::error(std::string("Settings: ") + setting + " " + problem + "; analytics is off");
  }
  return false;
}

}  // namespace

AnalyticsCheck* AnalyticsCheck::Instance() { return kept_instance::find(sInstance); }

void AnalyticsCheck::awake() {
  if (!kept_instance::claim(sInstance, *this)) return;
  Configured();  // reports an unusable address or key at start
  // The checker on this object asks nothing until the player has agreed.
  if (auto* c = gameObject().getComponent<eng::ReachabilityChecker>())
    c->setGate([] { return ConsentGiven() && Configured(); });
}

void AnalyticsCheck::start() {
  startRoutine("StartSession", StartSession());
  checker();
  if (Configured()) worker().repair();
}

// Made on first use; queueOnWorkerThread is read just then, so changing it later has no effect on
// this client.
OfflineQueueWorker& AnalyticsCheck::worker() {
  if (!worker_) worker_ = std::make_unique<OfflineQueueWorker>(mOfflineFileName, queueOnWorkerThread);
  return *worker_;
}

void AnalyticsCheck::drainQueue() {
  if (worker_) worker_->drain();
}

// Offline records are skipped because their entries are still in the queue. Saving comes before
// the last drain, which waits for the file work. With open_ cleared, a WaitForRequest that still
// runs finds nothing and stops, so no record is queued twice.
void AnalyticsCheck::onDestroy() {
  // Records on their way are queued before the game goes: a record whose
  // reply never came is sent again next run rather than lost.
  for (auto& [id, out] : open_)
    if (!out.offline) SaveOffLineAnalytic(out.type, out.body, out.headers, out.key);
  for (auto& out : waiting_)
    if (!out.offline) SaveOffLineAnalytic(out.type, out.body, out.headers, out.key);
  open_.clear();
  waiting_.clear();
  if (worker_) worker_->drain();
}

void AnalyticsCheck::InitAnalytic() { startRoutine("StartSession", StartSession()); }

eng::ReachabilityChecker* AnalyticsCheck::checker() {
  // Looked up lazily (and not every frame while absent): it may come later.
  if (!internetcheck && eng::Time::frameCount() >= nextCheckerLookup_) {
    internetcheck = eng::findObjectOfType<eng::ReachabilityChecker>();
    // After a miss at frame 100 the next search is at frame 130, although update() may ask on
    // every frame.
    nextCheckerLookup_ = eng::Time::frameCount() + 30;
  }
  return internetcheck.get();
}

void AnalyticsCheck::update() {
  if (worker_) worker_->poll();
  while (static_cast<int>(open_.size()) < kMaxOpenRequests && !waiting_.empty()) {
    Outgoing next = std::move(waiting_.front());
    waiting_.pop_front();
    startRequest(std::move(next));
  }
  if (flushStarted_ || !Configured()) return;
  if (auto* c = checker(); c && c->verified()) CheckForOfflineEntry();
}

bool AnalyticsCheck::Configured() {
  const std::string base = baseUrl();
  // An empty address simply means analytics is off and is not reported.
  if (base.empty()) return false;
  const std::string key = eng::Settings::get(kApiKeySetting);
  // Both results are worked out before they are combined, so a bad address and a bad key are
  // reported in the same call.
  const bool addressOk = usable(kBaseUrlSetting, base, addressProblem(base));
  const bool keyOk = usable(kApiKeySetting, key, keyProblem(key));
  return addressOk && keyOk;
}

bool AnalyticsCheck::ConsentGiven() { return eng::Prefs::getInt(kConsentPrefKey) >= 1; }
std::string AnalyticsCheck::SessionURL() { return baseUrl() + kSessionPath; }
std::string AnalyticsCheck::EventURL() { return baseUrl() + kEventPath; }
std::string AnalyticsCheck::AnalyticKey() { return "key=" + eng::Settings::get(kApiKeySetting); }

std::string AnalyticsCheck::SystemLanguage() { return eng::Application::systemLanguage(); }

std::string AnalyticsCheck::RemoveBetween(const std::string& s, char begin, char end) {
  return text_cut::RemoveBetween(s, begin, end);
}

// "Android OS 10 (QP1A)" becomes "Android OS 10 " and then loses the space left before the
// bracket. The emptiness test is needed because pop_back on an empty string is undefined.
std::string AnalyticsCheck::OsVersionText(const std::string& osText) {
  std::string cut = RemoveBetween(osText, '(', ')');
  if (!cut.empty()) cut.pop_back();
  return cut;
}

std::string AnalyticsCheck::FormatLocalTime(std::time_t t, const char* format) {
  std::tm local{};
  localtime_r(&t, &local);
  char buf[64];
  // strftime returns 0 when the text and its terminator do not fit in the 64 bytes, and the result
  // is then empty.
  const size_t n = std::strftime(buf, sizeof buf, format, &local);
  return std::string(buf, n);
}

std::string AnalyticsCheck::NewUuid() {
  if (uuidSource) return uuidSource();
  static std::mt19937_64 rng{std::random_device{}()};
  uint8_t b[16];
  for (int i = 0; i < 16; i += 8) {
    const uint64_t v = rng();
    for (int j = 0; j < 8; ++j) b[i + j] = static_cast<uint8_t>(v >> (8 * j));
  }
  // The high four bits become 4 and the low four stay random: 0xAB turns into 0x4B.
  b[6] = static_cast<uint8_t>((b[6] & 0x0f) | 0x40);  // version 4
  // The top two bits become 10, so 0xFF turns into 0xBF and the first digit of this group is 8, 9,
  // a or b.
  b[8] = static_cast<uint8_t>((b[8] & 0x3f) | 0x80);  // RFC 4122 variant
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
    s += hex[b[i] >> 4];
    s += hex[b[i] & 0xf];
  }
  return s;
}

bool AnalyticsCheck::IsPermanentFailure(const eng::WebRequest& request) {
  // Without an HTTP status the service has not judged the record, so a lost connection stays
  // retryable. So do a 401 and a 503, where a new key or a later try may succeed.
  if (request.errorKind() != eng::WebErrorKind::HttpStatus) return false;
  const long code = request.responseCode();
  return code == 400 || code == 413 || code == 422;
}

eng::WebForm AnalyticsCheck::SessionStartForm() const {
  eng::WebForm form;
  // Stamped when the form is built, so a record that waits or is queued keeps the time it was
  // made.
  form.addField("time_stamp", timeStamp());
  form.addField("device_id", eng::Application::deviceUniqueIdentifier());
  form.addField("session_id", sessionId());
  form.addField("user_code", "");
  form.addField("country", "NA");
  form.addField("city", "NA");
  form.addField("make_model", eng::Application::deviceModel());
  form.addField("OS", eng::Application::platformName());
  form.addField("language", eng::Application::systemLanguage());
  form.addField("os_version", OsVersionText(eng::Application::operatingSystem()));
  form.addField("game_id", eng::Application::identifier());
  form.addField("game_version", eng::Application::version());
  form.addField("source_of_acquisition", "");
  return form;
}

eng::WebForm AnalyticsCheck::EventForm(const std::string& eventName, const std::array<std::string, 15>& params) const {
  eng::WebForm form;
  form.addField("event_name", eventName);
  form.addField("time_stamp", timeStamp());
  form.addField("device_id", eng::Application::deviceUniqueIdentifier());
  form.addField("session_id", sessionId());
  form.addField("user_code", "");
  form.addField("game_id", eng::Application::identifier());
  form.addField("game_version", eng::Application::version());
  for (size_t i = 0; i < params.size(); ++i) form.addField("param" + std::to_string(i + 1), params[i]);
  return form;
}

eng::Routine AnalyticsCheck::StartSession() {
  co_await eng::WaitForSeconds{kSessionDelay};
  // Not before the player has agreed, and never without the session id.
  if (!ConsentGiven() || sessionId().empty())
    co_await eng::WaitUntil([] { return ConsentGiven() && !sessionId().empty(); });
  sendSessionStart();
}

void AnalyticsCheck::sendSessionStart() {
  if (!Configured()) return;
  const eng::WebForm form = SessionStartForm();
  sTitle = OsVersionText(eng::Application::operatingSystem());
  eng::WebHeaders headers = form.headers();
  headers["Authorization"] = AnalyticKey();
  SendWWWRequest(SessionURL(), form.data(), headers, WebRequestType::SESSION, NewUuid(), false);
}

void AnalyticsCheck::LogEvent(const std::string& EventName, const std::string& Param1, const std::string& Param2,
                              const std::string& Param3, const std::string& Param4, const std::string& Param5,
                              const std::string& Param6, const std::string& Param7, const std::string& Param8,
                              const std::string& Param9, const std::string& Param10, const std::string& Param11,
                              const std::string& Param12, const std::string& Param13, const std::string& Param14,
                              const std::string& Param15) {
  if (!Configured()) return;
  eng::log::info("GetLocation.Country Event");
  const eng::WebForm form =
      EventForm(EventName, {Param1, Param2, Param3, Param4, Param5, Param6, Param7, Param8, Param9, Param10, Param11,
                            Param12, Param13, Param14, Param15});
  eng::WebHeaders headers = form.headers();
  headers["Authorization"] = AnalyticKey();
  if (!ConsentGiven()) {
    // Kept until the player agrees; it goes out with the queue after that.
    SaveOffLineAnalytic(WebRequestType::EVENT, form.data(), headers, NewUuid());
    return;
  }
  SendWWWRequest(EventURL(), form.data(), headers, WebRequestType::EVENT, NewUuid(), false);
}

// Neither settings nor consent are tested here, so callers must see to both first. The key names
// the record in the offline queue: a live one is stored under it on failure, an offline one is
// removed by it on success.
void AnalyticsCheck::SendWWWRequest(const std::string& url_, const eng::Bytes& formdata_,
                                    const eng::WebHeaders& headers_, WebRequestType webRequestType,
                                    const std::string& uniqueId_, bool isOfflineRequest_) {
  Outgoing out{url_, formdata_, headers_, webRequestType, uniqueId_, isOfflineRequest_};
  if (static_cast<int>(open_.size()) >= kMaxOpenRequests) {
    waiting_.push_back(std::move(out));  // started by update() when a request ends
    return;
  }
  startRequest(std::move(out));
}

void AnalyticsCheck::startRequest(Outgoing out) {
  eng::WebRequestPtr request = eng::Web::post(out.url, out.body, out.headers);
  // The address path only: the service address is configuration, kept out of logs.
  eng::log::info(std::string("GetLocation.Country Event") +
                 (out.type == WebRequestType::EVENT ? kEventPath : kSessionPath));
  wwwBody = out.body;
  const uint64_t id = ++nextId_;
  // The post, the log line and wwwBody read out above, so the move comes after them. The entry
  // must exist before the routine starts, as WaitForRequest finds it by id.
  open_.emplace(id, std::move(out));
  startRoutine(WaitForRequest(std::move(request), id));
}

eng::Routine AnalyticsCheck::WaitForRequest(eng::WebRequestPtr request, uint64_t id) {
  // The request lives in this routine's frame; the condition only points at it.
  eng::WaitUntil finished([r = request.get()] { return r->isDone(); });
  co_await finished;
  auto it = open_.find(id);
  // onDestroy() has emptied open_ and queued the record if it was live, so nothing is left to do.
  if (it == open_.end()) co_return;
  const Outgoing out = std::move(it->second);
  // Frees the slot before the result is handled, whatever that is, so update() can start a waiting
  // record. The record was moved into out first and outlives the entry.
  open_.erase(it);
  if (request->error().empty()) {
    eng::log::info("Analytics reply: " + eng::log::loggableText(request->text(), 200));
    if (out.offline) RemoveOfflineEntry(out.key);
    co_return;
  }
  eng::log::info("WWW Error: " + request->error());
  if (IsPermanentFailure(*request)) {
    // The service calls the record malformed: resending cannot fix it.
    eng::log::warning("Analytics: the service refused a record (" + std::to_string(request->responseCode()) +
                      "); dropped");
    if (out.offline) RemoveOfflineEntry(out.key);
    co_return;
  }
  // The entry was not taken out of the queue for this attempt, so it is not appended again; the
  // next run's flush tries it.
  if (out.offline) {
    eng::log::error("Offline Enry Also Not Send");
    co_return;
  }
  SaveOffLineAnalytic(out.type, out.body, out.headers, out.key);
}

void AnalyticsCheck::SaveOffLineAnalytic(WebRequestType webRequestType_, const eng::Bytes& formdata_,
                                         const eng::WebHeaders& headers_, const std::string& uniqueId_) {
  if (!Configured()) return;
  try {
    OfflineAnalyticConatainerObject record;
    record.uniqueKey = uniqueId_;
    record.webRequestType = static_cast<int>(webRequestType_);
    record.formData = formdata_;
    record.headers = headers_;
    // The api key stays out of the stored record; the flush adds the one configured at that time.
    record.headers.erase("Authorization");
    worker().append(std::move(record));
  } catch (const std::exception& e) {
    eng::log::error(std::string("Analytics: a record could not be queued and is lost (") + e.what() + ")");
  }
}

void AnalyticsCheck::RemoveOfflineEntry(const std::string& guid_) { worker().remove(guid_); }

// The flag is set before the routine starts and nothing clears it, so a second call does nothing.
// Live records that fail after the snapshot wait in the queue for the next run.
void AnalyticsCheck::CheckForOfflineEntry() {
  if (flushStarted_ || !Configured()) return;
  auto* c = checker();
  if (!c || !c->verified()) return;
  flushStarted_ = true;
  startRoutine("UpdateOfflineAnalyticRequest", UpdateOfflineAnalyticRequest());
}

eng::Routine AnalyticsCheck::UpdateOfflineAnalyticRequest() {
  // The files are read on the queue's worker; the records come back here.
  snapshotReady_ = false;
  // The flag is cleared before this call because the callback may run inside it when the queue has
  // no worker thread; cleared afterwards, the wait below would not end.
  worker().snapshot([this](OfflineQueueWorker::Records records) {
    snapshot_ = std::move(records);
    snapshotReady_ = true;
  });
  if (!snapshotReady_) co_await eng::WaitUntil([this] { return snapshotReady_; });
  const auto records = std::move(snapshot_);
  snapshot_.clear();
  for (const auto& record : records) {
    // Waiting first paces the sends at one per frame, the flush's own frame included.
    co_await eng::WaitForEndOfFrame{};
    // Waiting for a free slot here keeps stored records out of waiting_, so a long queue does not
    // build up in front of new live ones.
    if (openRequests() >= kMaxOpenRequests)
      co_await eng::WaitUntil([this] { return openRequests() < kMaxOpenRequests; });
    // SaveOffLineAnalytic stores 1 for an event; any other number is sent as a session start.
    const auto type = record.webRequestType == 1 ? WebRequestType::EVENT : WebRequestType::SESSION;
    eng::WebHeaders headers = record.headers;
    headers["Authorization"] = AnalyticKey();
    SendWWWRequest(type == WebRequestType::EVENT ? EventURL() : SessionURL(), record.formData, headers, type,
                   record.uniqueKey, true);
  }
}
