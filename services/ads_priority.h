#pragma once
// AdsPriority: one ad-network row of the launch data for the running platform
// (the Android columns). The launch-data holder makes them; the ad manager
// keeps its own copy for the run.
#include <string>
#include <vector>

struct AdsPriority {
  int _Priority = 0;          // order; -1 disables
  std::string _NetworkName;   // an AdsNetworkPriority member name
  int _Ram = 0;               // MB the device must exceed
  std::vector<int> _OS;       // version the device must exceed
};
