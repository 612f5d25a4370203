#pragma once
// The preference key that records the player's answer on the consent panel
// (1 once accepted). The panel writes it; the analytics client reads it.

inline constexpr const char* kConsentPrefKey = "consent";
