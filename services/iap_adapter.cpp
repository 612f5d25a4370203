/*
 * Runs a coin purchase from catalogue to credited balance. At awake the catalogue is built and
 * handed to the store, which answers through onInitialized or onInitializeFailed. A buy button
 * leads to BuyProductID, and the outcome comes back later through processPurchase or
 * onPurchaseFailed. The balance and the credited transaction ids both live in the preferences, so
 * that one save covers them. The return value of processPurchase tells the store whether to close
 * the purchase or offer it again.
 */
#include "services/iap_adapter.h"

#include <charconv>
#include <exception>
#include <sstream>

#include "framework/coin_tally.h"
#include "platform/core/log.h"
#include "platform/device/application.h"
#include "platform/prefs/prefs_store.h"
#include "platform/settings/settings.h"
#include "platform/vendor/receipt.h"
#include "platform/vendor/vendors.h"
#include "services/flurry_integration.h"
#include "services/kept_instance.h"
#include "services/service_hooks.h"

namespace {

// Prices shown by stores without a catalogue of their own (the desktop stand-in).
constexpr const char* kShownPrices[3] = {"$0.99", "$3.99", "$6.99"};
// Upper limit on remembered transaction ids, which keeps the preference string from growing
// without end.
constexpr size_t kCreditedKept = 64;

// Splits at line breaks and drops empty lines: "a\nb\n" gives two entries, and an empty string
// gives none.
std::vector<std::string> splitLines(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

}  // namespace

IAPAdapter* IAPAdapter::Instance() { return kept_instance::find(sInstance); }

// Destroys the whole game object, not just the component, and clears the reference so that a later
// Instance call searches afresh.
void IAPAdapter::DestroyInstance() {
  if (auto* a = sInstance.get()) eng::destroy(&a->gameObject());
  sInstance.reset();
}

void IAPAdapter::awake() {
  // An adapter whose claim is refused stops here, so it does not start the store a second time
  // with itself as listener.
  if (!kept_instance::claim(sInstance, *this)) return;
  InitializePurchasing();
}

int IAPAdapter::CoinsFor(const std::string& appId) {
  // Compares the text, not the pointers: "coins1" gives 5000, while "Coins1" gives 0.
  // processPurchase relies on 0 meaning an unknown product, so a pack must not be worth 0 coins.
  for (const auto& pack : CoinPackProducts)
    if (appId == pack.appId) return pack.coins;
  return 0;
}

eng::StoreConfiguration IAPAdapter::Configuration() {
  eng::StoreConfiguration config;
  config.publicKey = eng::Settings::get(kPublicKeySetting);
  // Store-specific ids may be overridden per "<store>.<app id>".
  const auto overrides = eng::Settings::getMap("store_product_ids");
  auto storeId = [&](const char* store, const char* appId, const char* fallback) {
    // The key joins store and app id, for example "GooglePlay.coins1"; without such an entry the
    // id from CoinPackProducts is used.
    auto it = overrides.find(std::string(store) + "." + appId);
    return it != overrides.end() ? it->second : std::string(fallback);
  };
  for (size_t i = 0; i < std::size(CoinPackProducts); ++i) {
    const auto& pack = CoinPackProducts[i];
    eng::ProductMetadata shown;
    shown.localizedTitle = std::to_string(pack.coins) + " Coins";
    shown.localizedDescription = std::to_string(pack.coins) + " Coins";
    // Prices pair with packs by position, so kShownPrices must keep the order of CoinPackProducts:
    // "coins1" at index 1 shows $3.99.
    shown.localizedPriceString = kShownPrices[i];
    shown.isoCurrencyCode = "USD";
    // Consumable lets the same pack be bought repeatedly. The app id given here comes back as
    // definition.id, by which CoinsFor finds the coins.
    config.addProduct(pack.appId, eng::ProductType::Consumable,
                      {{"GooglePlay", storeId("GooglePlay", pack.appId, pack.googlePlayId)},
                       {"FacebookStore", storeId("FacebookStore", pack.appId, pack.facebookStoreId)},
                       {"AppleAppStore", storeId("AppleAppStore", pack.appId, pack.appleAppStoreId)}},
                      shown);
  }
  return config;
}

void IAPAdapter::InitializePurchasing() {
  eng::PurchasingStore* store = eng::Vendors::store();
  // Without a store the game goes on: controller() then returns null and BuyProductID stops with a
  // log line.
  if (!store) {
    eng::log::info("Billing failed to initialize! (no store)");
    return;
  }
  store->initialize(*this, Configuration());
}

eng::StoreController* IAPAdapter::controller() const {
  eng::PurchasingStore* store = eng::Vendors::store();
  return store ? store->controller() : nullptr;
}

void IAPAdapter::onInitialized(eng::StoreController& controller, eng::StoreExtensions& extensions) {
  // The Apple extension lives in the store; it is used only while that store is the one installed.
  m_Store = eng::Vendors::store();
  m_AppleExtensions = &extensions.apple;
  // The store keeps this listener and may call it after the adapter is destroyed, hence the Ref
  // and the check inside.
  eng::Ref<IAPAdapter> self(this);
  extensions.apple.registerPurchaseDeferredListener([self](const eng::Product& p) {
    if (auto* a = self.get()) a->OnDeferred(p);
  });
  eng::log::info("Available items:");
  // The lists are rebuilt from empty, so a repeated initialisation does not leave each caption in
  // them twice.
  _Coinlist.clear();
  _Currency.clear();
  for (const eng::Product& p : controller.products().all()) {
    const auto& m = p.metadata;
    if (p.availableToPurchase) {
      std::ostringstream line;
      line << m.localizedTitle << " - " << m.localizedDescription << " - " << m.isoCurrencyCode << " - "
           << m.localizedPrice << " - " << m.localizedPriceString;
      eng::log::info(line.str());
    }
    // The first run of digits in the description, when it reads as an int.
    const std::string& d = m.localizedDescription;
    // For "1000 Coins", b is 0, e is 4 and v becomes 1000. A description without digits, or with a
    // number too large for int, leaves the product out of both lists.
    const size_t b = d.find_first_of("0123456789");
    if (b == std::string::npos) continue;
    const size_t e = d.find_first_not_of("0123456789", b);
    const size_t len = (e == std::string::npos ? d.size() : e) - b;
    int v = 0;
    if (std::from_chars(d.data() + b, d.data() + b + len, v).ec != std::errc()) continue;
    // Both lists grow together, so _Currency[i] is the price of the pack with _Coinlist[i] coins.
    // Since products can be skipped, i need not be the product's place in the catalogue.
    _Coinlist.push_back(v);
    _Currency.push_back(m.localizedPriceString);
  }
  // With no products the index keeps its earlier value, -1 at first.
  if (!controller.products().all().empty()) m_SelectedItemIndex = 0;
  LogProductDefinitions(controller);
}

void IAPAdapter::LogProductDefinitions(const eng::StoreController& controller) {
  for (const eng::Product& p : controller.products().all()) {
    eng::log::info("id: " + p.definition.id + "\nstore-specific id: " + p.definition.storeSpecificId +
                   "\ntype: " + eng::productTypeName(p.definition.type) +
                   "\nenabled: " + (p.definition.enabled ? "enabled" : "disabled") + "\n");
  }
}

void IAPAdapter::onInitializeFailed(eng::InitializationFailureReason reason) {
  eng::log::info("Billing failed to initialize!");
  switch (reason) {
    case eng::InitializationFailureReason::PurchasingUnavailable: eng::log::info("Billing disabled!"); break;
    case eng::InitializationFailureReason::NoProductsAvailable:
      eng::log::info("No products available for purchase!");
      break;
    case eng::InitializationFailureReason::AppNotKnown:
      eng::log::error("Is your App correctly uploaded on the relevant publisher console?");
      break;
  }
}

void IAPAdapter::BuyConsumableCoins1() {
  eng::log::info("BUY - kProductIDConsumable1");
  BuyProductID(kProductIDConsumable1);
}
void IAPAdapter::BuyConsumableCoins2() {
  eng::log::info("BUY - kProductIDConsumable2");
  BuyProductID(kProductIDConsumable2);
}
void IAPAdapter::BuyConsumableCoins3() {
  eng::log::info("BUY - kProductIDConsumable3");
  BuyProductID(kProductIDConsumable3);
}

// Only starts the purchase; no coins are added here. Exceptions from the store are caught and
// logged, so they do not reach the screen that called.
void IAPAdapter::BuyProductID(const std::string& productId) {
  try {
    eng::StoreController* c = controller();
    if (!c) {
      eng::log::info("BuyProductID: FAIL. Exception during purchase. the store is not initialised");
      return;
    }
    // Looks up the product by its app id, such as "coins1", and not by the store's own id.
    const eng::Product* product = c->products().withID(productId);
    if (product && product->availableToPurchase) {
      eng::log::info("Purchasing product asychronously: '" + product->definition.id + "'");
      c->initiatePurchase(*product);
    } else {
      eng::log::info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
  } catch (const std::exception& e) {
    eng::log::info(std::string("BuyProductID: FAIL. Exception during purchase. ") + e.what());
  } catch (...) {
    eng::log::info("BuyProductID: FAIL. Exception during purchase. unknown");
  }
}

bool IAPAdapter::alreadyCredited(const std::string& transactionId) const {
  for (const auto& id : splitLines(eng::Prefs::getString(kCreditedPref)))
    if (id == transactionId) return true;
  return false;
}

void IAPAdapter::rememberCredited(const std::string& transactionId) {
  auto ids = splitLines(eng::Prefs::getString(kCreditedPref));
  ids.push_back(transactionId);
  // Drops the oldest ids from the front: with 65 entries one goes and the newest 64 stay.
  if (ids.size() > kCreditedKept) ids.erase(ids.begin(), ids.end() - kCreditedKept);
  std::string joined;
  for (const auto& id : ids) joined += id + "\n";
  // Sets the value without saving it; processPurchase calls save once the balance has been set
  // too.
  eng::Prefs::setString(kCreditedPref, joined);
}

void IAPAdapter::failurePopup() {
  ServiceHooks::get().purchasePopup(false);
}

// The checks run in order: receipt present, product known, receipt verified, transaction not yet
// credited. Only then does the balance change. Pending leaves the purchase open at the store,
// Complete closes it.
eng::PurchaseProcessingResult IAPAdapter::processPurchase(const eng::PurchaseEventArgs& args) {
  const eng::Product& product = args.purchasedProduct;
  const std::string& id = product.definition.id;
  eng::log::info("Purchase OK: " + id);
  m_LastTransationID = product.transactionID;
  m_LastReceipt = product.receipt;
  m_PurchaseInProgress = false;
  eng::log::info("Called inside PurchaseProcessingResult");

  // Anything not credited stays unconsumed (Pending): the store offers it
  // again, and a purchase that can never be credited is not kept as paid.
  if (!product.hasReceipt || product.receipt.empty()) {
    eng::log::info("Unauthorised purchase!");
    failurePopup();
    return eng::PurchaseProcessingResult::Pending;
  }
  const int coins = CoinsFor(id);
  if (coins == 0) {
    eng::log::info("ProcessPurchase: FAIL. Unrecognized product: '" + id + "'");
    eng::log::info("FINISH PROCESSPURCHASE");
    failurePopup();
    return eng::PurchaseProcessingResult::Pending;
  }
  // The configured key comes first; the installed store's own key is used only when the setting is
  // empty.
  std::string key = eng::Settings::get(kPublicKeySetting);
  if (key.empty())
    if (auto* store = eng::Vendors::store()) key = store->publicKey();
  const eng::ReceiptCheck check = eng::verifyReceipt(product.receipt, key);
  // A good signature is not enough, since a genuine receipt could belong to another purchase. Its
  // transaction must be this one, and its product must match under either the store's id or the
  // app id, as with "com.quillmont.zephyrinnings.5000coins" or "coins1".
  const bool matches = check.valid && check.transactionId == product.transactionID &&
                       (check.productId == product.definition.storeSpecificId || check.productId == id);
  if (!matches) {
    eng::log::warning("ProcessPurchase: FAIL. Receipt not verified: " +
                      (check.valid ? std::string("it is for another purchase") : check.error));
    failurePopup();
    return eng::PurchaseProcessingResult::Pending;
  }
  // Reached when the store offers a credited purchase again. Complete closes it without adding
  // coins, and no popup is shown.
  if (alreadyCredited(product.transactionID)) {
    eng::log::info("ProcessPurchase: already credited: '" + id + "'");
    return eng::PurchaseProcessingResult::Complete;
  }

  // One source of truth: the shell's balance, kept equal to "Initial_coin".
  ServiceHooks& shell = ServiceHooks::get();
  // Starts from the shell's balance when it has one, otherwise from the saved coins.
  const int balance = addToTally(shell.coins().value_or(eng::Prefs::getInt("Initial_coin")), coins);
  shell.setCoins(balance);
  eng::Prefs::setInt("Initial_coin", balance);
  // Must come before the save below, so that the balance and the transaction id reach the disk
  // together. A saved balance without the id would let a later offer credit the same purchase
  // twice.
  rememberCredited(product.transactionID);
  if (!eng::Prefs::save()) {
    // Not on disk: keep the purchase pending so a restart credits it from the saved balance.
    eng::log::warning("ProcessPurchase: the balance could not be saved; purchase kept pending");
    failurePopup();
    return eng::PurchaseProcessingResult::Pending;
  }
  // The success popup waits for the save, so the player is not told of coins that are not yet on
  // disk.
  shell.purchasePopup(true);
  // The event name carries the amount, for example "COINS_PURCHASE_5000" for "coins1".
  logFacadeEvent("COINS_PURCHASE_" + std::to_string(coins));
  eng::log::info("FINISH PROCESSPURCHASE");
  return eng::PurchaseProcessingResult::Complete;
}

void IAPAdapter::onPurchaseFailed(const eng::Product& product, eng::PurchaseFailureReason reason) {
  eng::log::info("Purchase failed: " + product.definition.id);
  eng::log::info(eng::purchaseFailureReasonName(reason));
  m_PurchaseInProgress = false;
  failurePopup();
}

// A deferred purchase waits for approval, so nothing is credited; coins are added only in
// processPurchase.
void IAPAdapter::OnDeferred(const eng::Product& product) {
  eng::log::info("Purchase deferred: " + product.definition.id);
}

void IAPAdapter::RestorePurchases() {
  const std::string platform = eng::Application::platformName();
  if (platform != "IPhonePlayer" && platform != "OSXPlayer") {
    eng::log::info("RestorePurchases FAIL. Not supported on this platform. Current = " + platform);
    return;
  }
  eng::log::info("RestorePurchases started ...");
  // The extension pointer belongs to the store that supplied it. If another store has been
  // installed since, the pointer may no longer be valid, so it is not used.
  if (!m_AppleExtensions || !m_Store || eng::Vendors::store() != m_Store) {
    eng::log::info("RestorePurchases FAIL. The store is not initialised");
    return;
  }
  // The callback reports only how the request went and does not touch the balance.
  m_AppleExtensions->restoreTransactions([](bool result) {
    eng::log::info(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                   ". If no further messages, no purchases available to restore.");
  });
}

void IAPAdapter::OnTransactionsRestored(bool) { eng::log::info("Transactions restored."); }

void IAPAdapter::LoginResult(int state, const std::string& errorMsg) {
  // State 0 means success; any other value counts as logged out.
  m_IsLoggedIn = state == 0;
  eng::log::info("LoginResult: state: " + std::string(state == 0 ? "Succeeded" : "Failed") + " errorMsg: " + errorMsg);
}
