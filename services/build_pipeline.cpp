/*
 * Defines the build tables as static objects: stores, the platforms that list them, build types,
 * and the ad, payment and game-service mediations. Except for platforms, each entry's constructor
 * joins the table's prefix and a short symbol. A new entry needs a declaration in the header, a
 * definition here and a place in its table's list function; a new store also belongs in a
 * platform's list. Static initialisers in other files must not read the tables, as the order
 * between files is not fixed.
 */
#include "services/build_pipeline.h"

// The stored define symbol is STORE_APPSTORE, prefix and symbol joined.
BuildStore BuildStore::AppStore{"App Store", "APPSTORE"};
BuildStore BuildStore::PlayStore{"Google Play Store", "PLAYSTORE"};
BuildStore BuildStore::Amazon{"Amazon Appstore", "AMAZON"};
BuildStore BuildStore::Opera{"Opera Mobile Store", "OPERA"};
BuildStore BuildStore::AppBazaar{"App Bazaar", "APPBAZAAR"};
BuildStore BuildStore::Syska{"Syska", "SYSKA"};
BuildStore BuildStore::AppsDaily{"Apps Daily", "APPSDAILY"};
BuildStore BuildStore::SpeedFetch{"Speed Fetch", "SPEEDFETCH"};
BuildStore BuildStore::Disney{"Disney", "DISNEY"};
// A macro name may not start with a digit; the prefix makes this one valid, as STORE_9GAMES.
BuildStore BuildStore::NineGames{"9 Games", "9GAMES"};
BuildStore BuildStore::Vodafone{"Vodafone", "VODAFONE"};
BuildStore BuildStore::Cygnus{"Cygnus", "CYGNUS"};
BuildStore BuildStore::OpenMobile{"OpenMobile", "OPENMOBILE"};
BuildStore BuildStore::WinPhone8{"Windows Phone Store", "WINPHONE8"};
BuildStore BuildStore::WinStore{"Windows Store", "WINSTORE"};
BuildStore BuildStore::GetJar{"Get Jar", "GETJAR"};
BuildStore BuildStore::SlideMe{"Slide Me", "SLIDEME"};
BuildStore BuildStore::MobanGo{"Moban Go", "MOBANGO"};
// A separate entry from Amazon above: STORE_AMAZONSTORE against STORE_AMAZON.
BuildStore BuildStore::AmazonStore{"Amazon", "AMAZONSTORE"};
BuildStore BuildStore::PlayPhone{"PlayPhone", "PLAYPHONE"};
BuildStore BuildStore::TelenorPakistan{"Telenor Pakistan", "TELENORPAKISTAN"};
BuildStore BuildStore::VUClip{"VUClip", "VUCLIP"};
BuildStore BuildStore::DigitalTurbine{"Digital Turbine", "DIGITALTURBINE"};
// nullptr skips the setter and leaves the symbol empty; an empty text would store the bare prefix
// STORE_.
BuildStore BuildStore::Unknown{"Unknown", nullptr};

// The pointers lead to the static objects themselves, so callers do not own them and see later
// changes to an entry.
std::vector<const BuildStore*> BuildStore::All() {
  return {&AppStore,  &PlayStore, &Amazon,   &Opera,       &AppBazaar, &Syska,           &AppsDaily, &SpeedFetch,
          &Disney,    &NineGames, &Vodafone, &Cygnus,      &OpenMobile, &WinPhone8,      &WinStore,  &GetJar,
          &SlideMe,   &MobanGo,   &AmazonStore, &PlayPhone, &TelenorPakistan, &VUClip,   &DigitalTurbine, &Unknown};
}

// Defined after the stores in this file, so they are built first.
BuildPlatform BuildPlatform::iOS{"Apple iOS", {&BuildStore::AppStore}};
BuildPlatform BuildPlatform::Android{
    "Google Android",
    {&BuildStore::PlayStore, &BuildStore::Amazon, &BuildStore::Opera, &BuildStore::AppBazaar, &BuildStore::Syska,
     &BuildStore::AmazonStore, &BuildStore::TelenorPakistan, &BuildStore::MobanGo, &BuildStore::SlideMe,
     &BuildStore::AppsDaily, &BuildStore::SpeedFetch, &BuildStore::Disney, &BuildStore::NineGames,
     &BuildStore::Vodafone, &BuildStore::GetJar, &BuildStore::Cygnus, &BuildStore::OpenMobile, &BuildStore::VUClip,
     &BuildStore::DigitalTurbine, &BuildStore::PlayPhone}};
BuildPlatform BuildPlatform::WinRT{"Windows RT", {&BuildStore::WinStore, &BuildStore::WinPhone8}};
// With this one the platform lists share out the 24 stores, each in exactly one: 1 for iOS, 20 for
// Android, 2 for WinRT and 1 here.
BuildPlatform BuildPlatform::Unknown{"Unknown", {&BuildStore::Unknown}};

std::vector<const BuildPlatform*> BuildPlatform::AllPlatforms() { return {&iOS, &Android, &WinRT, &Unknown}; }

BuildType BuildType::Free{"Free", "ADS & NO IAP ", "FREE"};
BuildType BuildType::Fremium{"Fremium", "ADS & IAP", "FREMIUM"};
BuildType BuildType::Paid{"Paid", "NO ADS & NO IAP", "PAID"};
BuildType BuildType::Premium{"Premium", "IAP & NO ADS", "PREMIUM"};
BuildType BuildType::Trial{"Trial", "With limited content only", "TRIAL"};
BuildType BuildType::TrialWithFull{"Trial with Full", "Convertible to full with in-app purchases", "TRIALWITHFULL"};
BuildType BuildType::None{"None", "Freebee, you are the boss!", nullptr};

std::vector<const BuildType*> BuildType::AllTypes() {
  return {&Free, &Fremium, &Paid, &Premium, &Trial, &TrialWithFull, &None};
}

AdsMediation AdsMediation::AdMofi{"AdMofi", "ADMOFI"};
AdsMediation AdsMediation::HeyZap{"HeyZap", "HEYZAP"};
AdsMediation AdsMediation::Admarvel{"Admarvel", "ADMARVEL"};
AdsMediation AdsMediation::None{"None", nullptr};
// None comes first here and in the two lists below, while the build types end with it, so its
// position differs between tables.
std::vector<const AdsMediation*> AdsMediation::AllTypes() { return {&None, &AdMofi, &HeyZap, &Admarvel}; }

PaymentMediation PaymentMediation::UniBill{"UniBill", "UNIBILL"};
PaymentMediation PaymentMediation::NineGame{"NineGame", "NINEGAME"};
PaymentMediation PaymentMediation::None{"None", nullptr};
std::vector<const PaymentMediation*> PaymentMediation::AllTypes() { return {&None, &UniBill, &NineGame}; }

// The symbol is not the name in capitals here: GPGS is stored as GAMESEVICES_GPGS.
GameServicesMediation GameServicesMediation::GooglePlayGameServices{"GooglePlayGameServices", "GPGS"};
GameServicesMediation GameServicesMediation::GameCenter{"GameCenter", "GAMECENTER"};
GameServicesMediation GameServicesMediation::None{"None", nullptr};
std::vector<const GameServicesMediation*> GameServicesMediation::AllTypes() {
  return {&None, &GooglePlayGameServices, &GameCenter};
}
