#pragma once
// AdsNetworkPriority (AdsManager::AdsNetworkPriority): the ad networks of the
// mediation, and IAdNetworksBaseClass, the interface of one network client.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/ref.h"

enum class AdsNetworkPriority : int32_t {
#define X(name) name,
#include "services/ads_network_priority_list.h"
#undef X
};

inline constexpr int32_t AdsNetworkPriority_COUNT = 0
#define X(name) +1
#include "services/ads_network_priority_list.h"
#undef X
    ;

const char* toString(AdsNetworkPriority value);
// Exact, case-sensitive member name; nullopt for anything else.
std::optional<AdsNetworkPriority> parseAdsNetworkPriority(std::string_view name);

// One rewarded-video network client. Clients are scene components.
class IAdNetworksBaseClass {
 public:
  virtual ~IAdNetworksBaseClass() = default;
  virtual AdsNetworkPriority GetIdentifierForAdsNetwork() = 0;
  virtual void InitMethod() = 0;
  // Shows a rewarded video; the callback gets true once the reward is earned.
  virtual void ShowMethod(std::function<void(bool)> aAdCompletedCallback, const std::string& aPlacementName) = 0;
  // The client can show a video now.
  virtual bool DoesAdsMeetConfig() = 0;
};

// A handle to a client component that reads as empty once it is destroyed.
class AdNetworkClientRef {
 public:
  AdNetworkClientRef() = default;
  template <class T>
  AdNetworkClientRef(T* client)  // NOLINT: implicit, as a slot is assigned a client
      : life_(client ? client->lifeToken() : nullptr), client_(client) {}

  IAdNetworksBaseClass* get() const { return life_ && life_->alive ? client_ : nullptr; }
  IAdNetworksBaseClass* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::shared_ptr<const eng::LifeToken> life_;
  IAdNetworksBaseClass* client_ = nullptr;
};
