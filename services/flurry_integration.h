#pragma once
// FlurryIntegration: the facade of a second analytics service. Its logging
// does nothing; screens still hand it ANALYTICS_EVENTS names. FlurryEventNames
// keeps an event-name table nobody reads; Credentials holds that service's
// key (a setting); ApplicationBinding is an empty component.
#include <map>
#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "services/analytics_events.h"

class FlurryIntegration : public eng::Behaviour {
 public:
  // The scene's facade, found on first use (not kept over loads); null when none.
  static FlurryIntegration* SharedInstance();

  void LogEventsFlurry(const std::string&) {}
  void LogEventsFlurry(ANALYTICS_EVENTS) {}
  void LogTimeEventsFlurry(const std::string&, bool) {}
  void EndTimedEventFlurry(const std::string&) {}
  void EndflurrySession(const std::string&) {}
  void AcquisitionAndRetention() {}
  void DeviceInfo() {}
  void Assert(bool, const std::string&, const void*) {}
  void AssertNotNull(const void*, const std::string&, const void*) {}
  void LogEventWithParams(const std::string& eventName, const std::map<std::string, std::string>& params);

 private:
  static inline eng::Ref<FlurryIntegration> _instance;
};

// The event (a name or an ANALYTICS_EVENTS member) to the scene's facade, when there is one.
template <class Event>
void logFacadeEvent(const Event& event) {
  if (FlurryIntegration* facade = FlurryIntegration::SharedInstance()) facade->LogEventsFlurry(event);
}

class FlurryEventNames : public eng::Behaviour {
 public:
  static inline std::map<int, std::string> events;
  void start() override;  // replaces the table with its 61 entries
};

struct Credentials {
  // The setting "flurry_api_key"; nothing reads it.
  static std::string FLURRY_API_KEY();
};

class ApplicationBinding : public eng::Behaviour {};
