#pragma once
// The build tables: the makers' build flavours (stores, target platforms,
// build types, ad, payment and game-service mediation), each entry with a
// define symbol. Nothing in the game reads them; they belong with the build
// configuration. Setting a symbol stores the table's prefix before it.
#include <string>
#include <vector>

// Name and define symbol with a table-wide prefix.
template <const char* Prefix>
class BuildTableEntry {
 public:
  BuildTableEntry(std::string name, const char* symbol) : Name(std::move(name)) {
    if (symbol) DefineSymbol(symbol);
  }
  static constexpr const char* DefinePrefix = Prefix;
  std::string Name;
  // "" when the entry has no symbol.
  const std::string& DefineSymbol() const { return symbol_; }
  void DefineSymbol(const std::string& symbol) { symbol_ = std::string(Prefix) + symbol; }

 private:
  std::string symbol_;
};

inline constexpr char kStorePrefix[] = "STORE_";
inline constexpr char kTypePrefix[] = "TYPE_";
inline constexpr char kAdsPrefix[] = "ADS_";
inline constexpr char kPaymentPrefix[] = "IAP_";
inline constexpr char kGameServicesPrefix[] = "GAMESEVICES_";

class BuildStore : public BuildTableEntry<kStorePrefix> {
 public:
  using BuildTableEntry::BuildTableEntry;
  static BuildStore AppStore, PlayStore, Amazon, Opera, AppBazaar, Syska, AppsDaily, SpeedFetch, Disney, NineGames,
      Vodafone, Cygnus, OpenMobile, WinPhone8, WinStore, GetJar, SlideMe, MobanGo, AmazonStore, PlayPhone,
      TelenorPakistan, VUClip, DigitalTurbine, Unknown;
  static std::vector<const BuildStore*> All();
};

class BuildPlatform {
 public:
  BuildPlatform(std::string name, std::vector<const BuildStore*> stores)
      : Name(std::move(name)), Stores(std::move(stores)) {}
  std::string Name;
  std::vector<const BuildStore*> Stores;
  static BuildPlatform iOS, Android, WinRT, Unknown;
  static std::vector<const BuildPlatform*> AllPlatforms();
};

class BuildType : public BuildTableEntry<kTypePrefix> {
 public:
  BuildType(std::string name, std::string description, const char* symbol)
      : BuildTableEntry(std::move(name), symbol), Description(std::move(description)) {}
  std::string Description;
  static BuildType Free, Fremium, Paid, Premium, Trial, TrialWithFull, None;
  static std::vector<const BuildType*> AllTypes();
};

class AdsMediation : public BuildTableEntry<kAdsPrefix> {
 public:
  using BuildTableEntry::BuildTableEntry;
  static AdsMediation AdMofi, HeyZap, Admarvel, None;
  static std::vector<const AdsMediation*> AllTypes();
};

class PaymentMediation : public BuildTableEntry<kPaymentPrefix> {
 public:
  using BuildTableEntry::BuildTableEntry;
  static PaymentMediation UniBill, NineGame, None;
  static std::vector<const PaymentMediation*> AllTypes();
};

class GameServicesMediation : public BuildTableEntry<kGameServicesPrefix> {
 public:
  using BuildTableEntry::BuildTableEntry;
  static GameServicesMediation GooglePlayGameServices, GameCenter, None;
  static std::vector<const GameServicesMediation*> AllTypes();
};
