// Coin-pack purchases: booking with a verified receipt, the popups, what is
// not consumed, captions and the store's failures.
#include <nlohmann/json.hpp>

#include <climits>

#include "framework/coin_tally.h"
#include "platform/core/log.h"
#include "platform/vendor/receipt.h"
#include "services/iap_adapter.h"
#include "services_fixture.h"

namespace {

// Takes coin purchases from the adapter through a fake store to the balance. Most tests call
// ready() and buy(), then compare the shell's Total_Coins, the saved "Initial_coin", the popup
// flags and the store's consumed list. Others build a product with bought() and hand it straight
// to processPurchase, to present receipts that the fake store would not issue. A purchase is meant
// to be consumed only after its credit has been saved, so the tests check balance and consumption
// together.
class IapTest : public ServicesTest {
 protected:
  // The store goes in before the adapter, which sets up its catalogue with the store it finds; the
  // frame then delivers the initialisation. `coins` becomes both the shell's balance and the
  // stored one.
  IAPAdapter* ready(int coins) {
    useStore();
    gm_ = makeGameManager(coins);
    auto* iap = make<IAPAdapter>("IAPAdapter");
    frames(1);
    return iap;
  }
  // Two frames are enough for the store to answer and for the adapter to book or refuse the
  // purchase.
  void buy(IAPAdapter* iap, const std::string& id) {
    iap->BuyProductID(id);
    frames(2);
  }
  // A product of the catalogue as bought, with a receipt from `signer`.
  eng::Product bought(const std::string& id, const std::string& storeId, const std::string& txn,
                      const eng::ReceiptSigner* signer = nullptr) {
    eng::Product p;
    p.definition.id = id;
    p.definition.storeSpecificId = storeId;
    p.transactionID = txn;
    // Used when no signer is given. It is built once and shared by later calls, and its key is not
    // the store's.
    static eng::ReceiptSigner other;
    p.receipt = (signer ? signer : &other)->makeReceipt("FakeStore", storeId, txn, 1);
    p.hasReceipt = true;
    return p;
  }
  // Stays null until ready() runs; a test without a shell must not touch it.
  GameManager* gm_ = nullptr;
};

// Each row starts from a shell balance and a stored one, which can differ. A booking adds the pack
// to the shell's balance and writes the result to both: 1200 in the shell with 1000 stored, plus
// 1000, leaves 2200 in each. A refused purchase leaves both as they were and raises the failure
// popup instead of the success one.
TEST_F(IapTest, BookingTable) {
  struct Case {
    const char* pack;
    eng::FakeStore::Outcome outcome;
    int field, stored;  // balance in the shell and in the store before
    int after;          // both, after
    bool success, failure;
    const char* why;
  } cases[] = {
      {"coins", eng::FakeStore::Outcome::Succeed, 1000, 1000, 2000, true, false, "1000 pack"},
      {"coins1", eng::FakeStore::Outcome::Succeed, 0, 0, 5000, true, false, "5000 pack"},
      {"coins2", eng::FakeStore::Outcome::Succeed, 50, 50, 10050, true, false, "10000 pack"},
      {"coins", eng::FakeStore::Outcome::Succeed, 1200, 1000, 2200, true, false, "the shell's balance is the base"},
      {"coins2", eng::FakeStore::Outcome::Succeed, INT_MAX - 10, INT_MAX - 10, kMaxTally, true, false,
       "a balance past the tally's bound: held at it, no overflow"},
      {"coins1", eng::FakeStore::Outcome::SucceedWithoutReceipt, 300, 300, 300, false, true, "no receipt"},
      {"coins1", eng::FakeStore::Outcome::Fail, 300, 300, 300, false, true, "payment declined"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    restart();
    // Set before ready(), so the outcome is in place when the purchase is made.
    store().setDefaultOutcome(c.outcome);
    IAPAdapter* iap = ready(c.stored);
    // Overwrites just the shell's balance, which ready() had made equal to the stored one.
    gm_->Total_Coins = c.field;
    buy(iap, c.pack);
    EXPECT_EQ(gm_->Total_Coins, c.after);
    EXPECT_EQ(eng::Prefs::getInt("Initial_coin"), c.success ? c.after : c.stored);
    EXPECT_EQ(gm_->store_popup_success, c.success);
    EXPECT_EQ(gm_->store_popup_Not_Succesfull, c.failure);
    if (c.success) {
      EXPECT_FALSE(eng::prefs().hasUnsavedChanges());  // saved before the purchase was completed
      EXPECT_EQ(store().consumed().size(), 1u);
    } else {
      EXPECT_TRUE(store().consumed().empty());
    }
  }
}

// The guard against double credit must not go by pack id: two separate purchases of the 5000 pack
// are both paid, giving 10000, and both consumed.
TEST_F(IapTest, TheSamePackTwiceCreditsTwice) {
  IAPAdapter* iap = ready(0);
  buy(iap, "coins1");
  buy(iap, "coins1");
  EXPECT_EQ(gm_->Total_Coins, 10000);
  EXPECT_EQ(eng::Prefs::getInt("Initial_coin"), 10000);
  EXPECT_EQ(store().consumed().size(), 2u);
}

// Three receipts are refused in turn: one signed with a foreign key, one altered after signing,
// and one attached to a different transaction. Each must come back Pending with the balance still
// at 100. The genuine purchase is then paid once.
TEST_F(IapTest, OnlyAVerifiedReceiptForThisPurchaseIsCredited) {
  IAPAdapter* iap = ready(100);
  eng::ReceiptSigner storeKeyless;  // a key the store does not use
  // Signed by another key.
  auto forged = bought("coins2", "com.quillmont.zephyrinnings.10000coins", "T1", &storeKeyless);
  EXPECT_EQ(iap->processPurchase({forged}), eng::PurchaseProcessingResult::Pending);
  // The store's own receipt, edited to name a bigger pack.
  store().setDefaultOutcome(eng::FakeStore::Outcome::Hold);
  iap->BuyProductID("coins");
  frames(1);
  store().resolveHeld(eng::FakeStore::Outcome::Succeed);
  eng::Product real = *store().products().withID("coins");
  nlohmann::json receipt = nlohmann::json::parse(real.receipt);
  std::string payload = receipt["payload"];
  // Swaps the nine characters "1000coins" for "10000coins" inside the signed payload and leaves
  // the signature as it was.
  payload.replace(payload.find("1000coins"), 9, "10000coins");
  receipt["payload"] = payload;
  eng::Product tampered = real;
  // The product is changed to the bigger pack as well, so that it agrees with the edited receipt
  // and the signature is what fails.
  tampered.definition = store().products().withID("coins2")->definition;
  tampered.receipt = receipt.dump();
  EXPECT_EQ(iap->processPurchase({tampered}), eng::PurchaseProcessingResult::Pending);
  // A good receipt presented for another transaction.
  eng::Product replayed = real;
  // Receipt and product are untouched; only the transaction id no longer matches the one that was
  // signed.
  replayed.transactionID = "someone-else";
  EXPECT_EQ(iap->processPurchase({replayed}), eng::PurchaseProcessingResult::Pending);
  EXPECT_EQ(gm_->Total_Coins, 100);
  EXPECT_TRUE(gm_->store_popup_Not_Succesfull);
  EXPECT_FALSE(gm_->store_popup_success);

  // The real one is credited, and only once however often it is offered.
  frames(1);
  // The frame delivers the held purchase: 100 + 1000 = 1100.
  EXPECT_EQ(gm_->Total_Coins, 1100);
  // A repeat of a paid purchase answers Complete, so the store can finish with it, but adds
  // nothing.
  EXPECT_EQ(iap->processPurchase({real}), eng::PurchaseProcessingResult::Complete);
  EXPECT_EQ(gm_->Total_Coins, 1100);
}

// A key in the settings replaces the store's own key and is not an addition to it: a normal store
// purchase is refused, while a receipt signed by the configured key is paid.
TEST_F(IapTest, AConfiguredKeyIsTheOneTrusted) {
  eng::ReceiptSigner configured;
  eng::Settings::setForTests("store_public_key", configured.publicKeyBase64());
  IAPAdapter* iap = ready(0);
  buy(iap, "coins");  // signed by the store's own key, not the configured one
  EXPECT_EQ(gm_->Total_Coins, 0);
  EXPECT_TRUE(store().consumed().empty());
  auto p = bought("coins", "com.quillmont.zephyrinnings.1000coins", "T9", &configured);
  EXPECT_EQ(iap->processPurchase({p}), eng::PurchaseProcessingResult::Complete);
  EXPECT_EQ(gm_->Total_Coins, 1000);
}

TEST_F(IapTest, AnIdThatCannotBeCreditedIsNotConsumed) {
  IAPAdapter* iap = ready(0);
  eng::LogCapture log;
  auto p = bought("COINS", "com.quillmont.zephyrinnings.1000coins", "T2", nullptr);  // case matters
  EXPECT_EQ(iap->processPurchase({p}), eng::PurchaseProcessingResult::Pending);
  // Pending alone would not say why it was refused; the log line shows that the product id was the
  // reason, "COINS" not being "coins".
  EXPECT_TRUE(log.contains("ProcessPurchase: FAIL. Unrecognized product: 'COINS'"));
  EXPECT_EQ(gm_->Total_Coins, 0);
  EXPECT_TRUE(gm_->store_popup_Not_Succesfull);
}

// When the save fails, the coins are already in the shell's balance but the purchase stays
// unconsumed, so the store still holds it. A second offer must recognise it: the balance ends at
// 1000, not 2000.
TEST_F(IapTest, AnUnsavedCreditIsKeptPending) {
  IAPAdapter* iap = ready(0);
  // Closed after ready(), because the starting balance still has to be stored.
  eng::prefs().close();  // the store cannot be written any more
  store().setDefaultOutcome(eng::FakeStore::Outcome::Succeed);
  buy(iap, "coins");
  EXPECT_TRUE(store().consumed().empty());
  EXPECT_EQ(store().pending().size(), 1u);
  EXPECT_FALSE(gm_->store_popup_success);
  EXPECT_TRUE(gm_->store_popup_Not_Succesfull);  // the player is told it did not go through
  // Offered again in the same run: not paid twice.
  const eng::Product again = *store().products().withID("coins");
  iap->processPurchase({again});
  EXPECT_EQ(gm_->Total_Coins, 1000);
}

// Avoids ready(), which would make a shell. With no shell to hold a balance, the stored one is the
// base: 40 + 1000 = 1040.
TEST_F(IapTest, WithoutAShellTheStoredBalanceIsCredited) {
  useStore();
  eng::Prefs::setInt("Initial_coin", 40);
  auto* iap = make<IAPAdapter>("IAPAdapter");
  frames(1);
  buy(iap, "coins");
  EXPECT_EQ(eng::Prefs::getInt("Initial_coin"), 1040);
}

// The coin count is the first number in a description: "Pack 2 of 3: 5000" gives 2. A text with no
// number, or one too large for an int such as 99999999999, gives neither a count nor a caption, so
// the lists can be shorter than the catalogue.
TEST_F(IapTest, CaptionsFromTheDescriptions) {
  struct Case {
    std::vector<std::string> descriptions;
    std::vector<int> coins;
    size_t captions;
  } cases[] = {
      {{"1000 Coins", "5000 Coins", "10000 Coins"}, {1000, 5000, 10000}, 3},
      {{"1000 Coins", "A bag of coins", "10000 Coins"}, {1000, 10000}, 2},  // the store screen shows BUY
      {{"Pack 2 of 3: 5000", "99999999999 coins", ""}, {2}, 1},
  };
  for (const auto& c : cases) {
    restart();
    auto* iap = make<IAPAdapter>("IAPAdapter");  // before the store: it configures nothing itself
    useStore();
    eng::StoreConfiguration config;
    for (size_t i = 0; i < c.descriptions.size(); ++i) {
      eng::ProductMetadata shown;
      shown.localizedDescription = c.descriptions[i];
      shown.localizedPriceString = "P" + std::to_string(i);
      config.addProduct("p" + std::to_string(i), eng::ProductType::Consumable, {}, shown);
    }
    // Initialises the store with the test's own catalogue and the adapter as its listener, in
    // place of the catalogue the adapter would supply.
    store().initialize(*iap, config);
    frames(1);
    EXPECT_EQ(iap->_Coinlist, c.coins);
    EXPECT_EQ(iap->_Currency.size(), c.captions);
  }
}

TEST_F(IapTest, TheCatalogueAndItsPrices) {
  // Capture starts before ready(), since the product listing is logged while the store
  // initialises.
  eng::LogCapture log;
  IAPAdapter* iap = ready(0);
  EXPECT_TRUE(log.contains(
      "id: coins1\nstore-specific id: com.quillmont.zephyrinnings.5000coins\ntype: Consumable\nenabled: enabled\n"));
  EXPECT_EQ(iap->_Coinlist, (std::vector<int>{1000, 5000, 10000}));
  EXPECT_EQ(iap->_Currency.size(), 3u);
  const auto config = IAPAdapter::Configuration();
  ASSERT_EQ(config.products.size(), 3u);
  EXPECT_EQ(config.products[1].id, "coins1");
  EXPECT_EQ(config.products[1].storeIds.at("GooglePlay"), "com.quillmont.zephyrinnings.5000coins");
  EXPECT_EQ(config.products[1].storeIds.at("FacebookStore"), "com.qmno.kestrelbash.5000coins");
  EXPECT_EQ(config.products[1].storeIds.at("AppleAppStore"), "");
  EXPECT_EQ(store().products().withID("coins2")->definition.storeSpecificId, "com.quillmont.zephyrinnings.10000coins");
}

// Covers two moments too early to buy: no store at all, and a store whose initialisation is still
// on its way. The first is logged as a failure.
TEST_F(IapTest, BuyingBeforeTheStoreIsReadyChangesNothing) {
  eng::LogCapture log;
  auto* lonely = make<IAPAdapter>("IAPAdapter");  // no store at all
  lonely->BuyConsumableCoins1();
  EXPECT_TRUE(log.contains("BuyProductID: FAIL. Exception during purchase."));
  eng::Engine::get().resetForTests();

  useStore();
  auto* iap = make<IAPAdapter>("IAPAdapter");
  iap->BuyConsumableCoins2();  // initialisation not delivered yet
  // These frames let the initialisation arrive; the earlier request must not be kept and sent
  // then.
  frames(2);
  EXPECT_TRUE(store().purchaseAttempts().empty());
}

// Restoring needs a suitable platform and a live store. The platform is checked first: at the end
// the store is still gone, yet on Android the message names the platform and not the store.
TEST_F(IapTest, RestoringAsksTheExtensionOfTheStore) {
  eng::Application::setPlatformNameOverride("IPhonePlayer");
  auto* early = make<IAPAdapter>("IAPAdapter");  // no store yet: nothing kept to ask
  {
    eng::LogCapture log;
    early->RestorePurchases();
    EXPECT_TRUE(log.contains("RestorePurchases FAIL. The store is not initialised"));
  }
  eng::Engine::get().resetForTests();
  IAPAdapter* iap = ready(0);
  {
    eng::LogCapture log;
    iap->RestorePurchases();
    EXPECT_TRUE(log.contains("RestorePurchases started ..."));
    // The fake store's extension answers False, so the success line must stay out of the log.
    EXPECT_TRUE(log.contains("RestorePurchases continuing: False. If no further messages, no purchases available to restore."));
    EXPECT_FALSE(log.contains("Transactions restored."));
  }
  // The adapter was initialised by this store, so it must notice the removal and not ask an
  // extension that went with it.
  eng::Vendors::setStore(nullptr);  // the store it came from is gone
  {
    eng::LogCapture log;
    iap->RestorePurchases();
    EXPECT_TRUE(log.contains("RestorePurchases FAIL. The store is not initialised"));
  }
  eng::Application::setPlatformNameOverride("Android");
  eng::LogCapture log;
  iap->RestorePurchases();
  EXPECT_TRUE(log.contains("RestorePurchases FAIL. Not supported on this platform. Current = Android"));
}

// A failed initialisation logs a general line and then one for its reason, at Error for
// AppNotKnown and at Info for the other two. Buying afterwards must not reach the store.
TEST_F(IapTest, InitialisationFailuresAreLogged) {
  struct Case {
    eng::InitializationFailureReason reason;
    const char* line;
    eng::LogLevel level;
  } cases[] = {
      {eng::InitializationFailureReason::PurchasingUnavailable, "Billing disabled!", eng::LogLevel::Info},
      {eng::InitializationFailureReason::NoProductsAvailable, "No products available for purchase!",
       eng::LogLevel::Info},
      {eng::InitializationFailureReason::AppNotKnown, "Is your App correctly uploaded on the relevant publisher console?",
       eng::LogLevel::Error},
  };
  for (const auto& c : cases) {
    restart();
    // Must come before ready(), where the initialisation takes place.
    store().setInitializationFailure(c.reason);
    eng::LogCapture log;
    IAPAdapter* iap = ready(0);
    EXPECT_TRUE(log.contains("Billing failed to initialize!"));
    bool found = false;
    // contains() is given only text, so the lines are searched by hand to match text and level on
    // the same entry.
    for (const auto& l : log.lines()) found |= l.text == c.line && l.level == c.level;
    EXPECT_TRUE(found) << c.line;
    iap->BuyConsumableCoins3();
    EXPECT_TRUE(store().purchaseAttempts().empty());
  }
}

}  // namespace
