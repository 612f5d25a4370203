#pragma once
// StaticGameData: the launch-data holder. It reads the built-in ad-network
// priority document into one row per network as it wakes (so the rows are
// there before any start of its scene, however soon the scene is left); the
// ad manager takes a copy of them. One per scene that holds it.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "services/ads_priority.h"

// The built-in ad-network priority document.
inline constexpr const char* AdPriorityConfig =
    "{\"Items\":[{\"_CountryName\":\"DEFAULT\",\"_NetworkName\":[\"SUPERSONIC\"],\"_PriorityAndroid\":[1],"
    "\"_PriorityiOS\":[1],\"_AndroidRam\":[0],\"_iOSRam\":[0],\"_AndroidOS\":[\"0.0.0\"],\"_iOSOS\":[\"0.0.0\"]}]}";

// One item of the document: parallel columns, index i describing one network.
struct AdsPriorityFillData {
  std::vector<std::string> _NetworkName;
  std::vector<int> _PriorityAndroid;
  std::vector<int> _PriorityiOS;
  std::vector<int> _AndroidRam;
  std::vector<int> _iOSRam;
  std::vector<std::string> _AndroidOS;
  std::vector<std::string> _iOSOS;
  std::string _CountryName;
};

class StaticGameData : public eng::Behaviour {
 public:
  using DownloadDelegate = std::function<void()>;
  struct LoadingData {
    DownloadDelegate _Method;
    bool _Done = false;
  };

  // The most recently created holder; no search; null when none lives (it
  // reads empty once its scene is left).
  static StaticGameData* Instance() { return sInstance.get(); }
  const std::vector<AdsPriority>& pAdsPriorityData() const { return mList_AdsPriority; }

  bool isInitialDataFetched = false;
  // Key the priority fill is registered under (set by the scene); without one
  // nothing is filled.
  std::optional<std::string> _AdsPriorityDBURL;
  std::map<std::string, LoadingData> mLoadingList;
  std::vector<AdsPriority> mList_AdsPriority;
  // The document the fill reads (the built-in one; tests feed others).
  std::string priorityDocument = AdPriorityConfig;

  void awake() override;
  void start() override;

  void AddDownloadedData(const std::string& url, DownloadDelegate aMethod);
  eng::Routine LoadData(std::string key);
  void FetchInitiaLaunchData();
  // Builds the rows from the document; false (rows left unset) when it cannot be read.
  bool FillAdPriorityRelatedData();
  eng::Routine FetchData();
  void ResetAllDataHolders() { mList_AdsPriority.clear(); }

  // "1.2.3" -> {1,2,3}; nullopt when a part is not a whole number.
  static std::optional<std::vector<int>> ParseVersion(const std::string& text);

 private:
  static inline eng::Ref<StaticGameData> sInstance;
};
