#pragma once
// IAPAdapter: sells the three coin packs through the platform store and
// credits their coins. It configures the catalogue and starts the store at
// creation, starts a purchase for the store screen's buy buttons, and books a
// purchase only once its receipt's signature checks out against the store
// key; the coins are saved before the store is told the purchase is complete.
// It also collects the localised price captions for the buy buttons.
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/vendor/store.h"

// One coin pack of the catalogue.
struct CoinPackProduct {
  const char* appId;
  int coins;
  const char* googlePlayId;
  const char* facebookStoreId;
  const char* appleAppStoreId;
};
inline constexpr CoinPackProduct CoinPackProducts[3] = {
    {"coins", 1000, "com.quillmont.zephyrinnings.1000coins", "com.qmno.kestrelbash.1000coins", ""},
    {"coins1", 5000, "com.quillmont.zephyrinnings.5000coins", "com.qmno.kestrelbash.5000coins", ""},
    {"coins2", 10000, "com.quillmont.zephyrinnings.10000coins", "com.qmno.kestrelbash.10000coins", ""},
};

class IAPAdapter : public eng::Behaviour, public eng::StoreListener {
 public:
  static constexpr const char* kProductIDConsumable1 = "coins";
  static constexpr const char* kProductIDConsumable2 = "coins1";
  static constexpr const char* kProductIDConsumable3 = "coins2";
  static constexpr const char* kPublicKeySetting = "store_public_key";
  // Transactions already credited (so a purchase offered again is not paid twice).
  static constexpr const char* kCreditedPref = "IAPCreditedTransactions";

  // The live adapter (found and kept over loads on first use); null when none.
  static IAPAdapter* Instance();
  static void DestroyInstance();

  std::vector<int> _Coinlist;
  std::vector<std::string> _Currency;
  std::string m_LastTransationID, m_LastReceipt;
  bool m_IsLoggedIn = false;
  int m_SelectedItemIndex = -1;
  bool m_PurchaseInProgress = false;

  void awake() override;

  void BuyConsumableCoins1();
  void BuyConsumableCoins2();
  void BuyConsumableCoins3();
  void BuyProductID(const std::string& productId);

  // Store listener.
  void onInitialized(eng::StoreController& controller, eng::StoreExtensions& extensions) override;
  void onInitializeFailed(eng::InitializationFailureReason reason) override;
  eng::PurchaseProcessingResult processPurchase(const eng::PurchaseEventArgs& args) override;
  void onPurchaseFailed(const eng::Product& product, eng::PurchaseFailureReason reason) override;

  void OnDeferred(const eng::Product& product);
  void LogProductDefinitions(const eng::StoreController& controller);
  void RestorePurchases();
  void OnTransactionsRestored(bool success);
  void LoginResult(int state, const std::string& errorMsg);

  // The coins of a pack by its app id (ordinal, case-sensitive); 0 for none.
  static int CoinsFor(const std::string& appId);
  // The catalogue handed to the store.
  static eng::StoreConfiguration Configuration();

 private:
  void InitializePurchasing();
  eng::StoreController* controller() const;
  bool alreadyCredited(const std::string& transactionId) const;
  void rememberCredited(const std::string& transactionId);
  void failurePopup();

  // The Apple extension handed over at initialisation, and the store it belongs to.
  eng::PurchasingStore* m_Store = nullptr;
  eng::AppleStoreExtensions* m_AppleExtensions = nullptr;

  static inline eng::Ref<IAPAdapter> sInstance;
};

// An empty scene component that sits with the purchase adapter.
class InAppIntegration : public eng::Behaviour {};
