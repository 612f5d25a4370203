#pragma once
// AnalyticsCheck: reports the use of the game to the analytics web service.
// 8 s of game time after it starts it posts one session-start record, and
// each LogEvent posts one event record; both are URL-encoded form POSTs with
// an "Authorization: key=<api key>" header. A live request that fails goes to
// the offline queue, which is resent the first time in a run that the
// reachability checker reports the service verified. With no service address
// configured, or an unusable address or key, nothing is sent or queued.
//
// Nothing leaves the machine before the player has accepted the consent
// panel: records made before are queued and go out with the queue after
// acceptance, the reachability check waits, and the session start waits for
// consent and for the shell's session id. At most 4 requests are open at
// once; more wait their turn. Records still on their way when the client is
// destroyed (the game quits) are queued, so delivery is at least once.
#include <array>
#include <ctime>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/net/web_form.h"
#include "platform/net/web_request.h"
#include "services/offline_analytics_queue.h"
#include "services/offline_queue_worker.h"

namespace eng {
class ReachabilityChecker;
}

class AnalyticsCheck : public eng::Behaviour {
 public:
  enum class WebRequestType : int { SESSION = 0, EVENT = 1 };
  using OfflineAnalyticConatainerObject = ::OfflineAnalyticConatainerObject;
  using OfflineAnalyticConatainerList = ::OfflineAnalyticConatainerList;

  static constexpr const char* kBaseUrlSetting = "analytics_service_base_url";
  static constexpr const char* kApiKeySetting = "analytics_api_key";
  static constexpr const char* kSessionPath = "/zun/analyticsapi/1.0/sessionstart";
  static constexpr const char* kEventPath = "/zun/analyticsapi/1.0/events";
  static constexpr float kSessionDelay = 8.0f;
  static constexpr int kMaxOpenRequests = 4;

  // The live client (found and kept over loads on first use); null when none.
  static AnalyticsCheck* Instance();

  const std::string mOfflineFileName = "OfflineData";
  const int mOffLineDataEntryLimit = OfflineAnalyticsQueue::kEntryLimit;
  const int mOffLineDataFileLimit = OfflineAnalyticsQueue::kFileLimit;
  eng::Ref<eng::ReachabilityChecker> internetcheck;
  std::string sTitle;
  eng::Bytes wwwBody;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;  // queues what is still on its way

  // One event record; callers pass "" for the parameters they do not use.
  void LogEvent(const std::string& EventName, const std::string& Param1 = "", const std::string& Param2 = "",
                const std::string& Param3 = "", const std::string& Param4 = "", const std::string& Param5 = "",
                const std::string& Param6 = "", const std::string& Param7 = "", const std::string& Param8 = "",
                const std::string& Param9 = "", const std::string& Param10 = "", const std::string& Param11 = "",
                const std::string& Param12 = "", const std::string& Param13 = "", const std::string& Param14 = "",
                const std::string& Param15 = "");
  void SendWWWRequest(const std::string& url_, const eng::Bytes& formdata_, const eng::WebHeaders& headers_,
                      WebRequestType webRequestType, const std::string& uniqueId_, bool isOfflineRequest_);
  void InitAnalytic();
  static std::string SystemLanguage();

  // The offline queue.
  void SaveOffLineAnalytic(WebRequestType webRequestType_, const eng::Bytes& formdata_,
                           const eng::WebHeaders& headers_, const std::string& uniqueId_);
  void RemoveOfflineEntry(const std::string& guid_);
  // Starts the resend of the queue when the checker reports verified now; the
  // client also starts it by itself the first time the checker does. Once a run.
  void CheckForOfflineEntry();
  eng::Routine UpdateOfflineAnalyticRequest();
  bool offlineFlushStarted() const { return flushStarted_; }
  // The queue files, read and written directly (tests, tools); the client
  // itself goes through its worker thread.
  OfflineAnalyticsQueue& queue() { return queue_; }
  // Waits for the queue's pending file work (tests, shutdown).
  void drainQueue();
  int openRequests() const { return static_cast<int>(open_.size()); }

  // The two records' forms, in field order.
  eng::WebForm SessionStartForm() const;
  eng::WebForm EventForm(const std::string& eventName, const std::array<std::string, 15>& params) const;

  // Settings, read at each use.
  // A usable base address and key are set (a bad one is reported once, by
  // setting name, and turns analytics off).
  static bool Configured();
  // The player has accepted the consent panel.
  static bool ConsentGiven();
  static std::string SessionURL();
  static std::string EventURL();
  static std::string AnalyticKey();  // "key=" + the api key

  // Helpers.
  static std::string RemoveBetween(const std::string& s, char begin, char end);
  // The system text with "(..)" runs removed and the last char dropped; "" stays "".
  static std::string OsVersionText(const std::string& osText);
  static std::string FormatLocalTime(std::time_t t, const char* format);
  static std::string NewUuid();
  // A record the service calls malformed (400, 413, 422): resending cannot
  // fix it. Every other failure keeps the record queued.
  static bool IsPermanentFailure(const eng::WebRequest& request);

  // Test seams: the clock for time stamps, the source of queue keys, and
  // whether queue files are handled on a worker thread (else at once).
  static inline std::function<std::time_t()> clock;
  static inline std::function<std::string()> uuidSource;
  static inline bool queueOnWorkerThread = true;

 private:
  // One record on its way: open (its request started) or waiting for a slot.
  struct Outgoing {
    std::string url;
    eng::Bytes body;
    eng::WebHeaders headers;
    WebRequestType type = WebRequestType::EVENT;
    std::string key;
    bool offline = false;
  };

  eng::Routine StartSession();
  eng::Routine WaitForRequest(eng::WebRequestPtr request, uint64_t id);
  void startRequest(Outgoing out);
  eng::ReachabilityChecker* checker();
  void sendSessionStart();
  OfflineQueueWorker& worker();

  static inline eng::Ref<AnalyticsCheck> sInstance;
  OfflineAnalyticsQueue queue_;
  std::unique_ptr<OfflineQueueWorker> worker_;
  std::map<uint64_t, Outgoing> open_;
  std::deque<Outgoing> waiting_;
  uint64_t nextId_ = 0;
  bool flushStarted_ = false;
  bool snapshotReady_ = false;
  std::vector<OfflineAnalyticConatainerObject> snapshot_;
  long nextCheckerLookup_ = 0;
};

// One event record to the analytics client, when there is one (LogEvent's arguments).
template <class... Params>
void logAnalyticsEvent(const Params&... params) {
  if (AnalyticsCheck* analytics = AnalyticsCheck::Instance()) analytics->LogEvent(params...);
}

