/*
 * Checks signed receipts and two in-app purchase stores, one driven by engine frames and one
 * scripted. A test initialises a store with the coinPacks catalogue, starts purchases through its
 * controller, then lets the answer out: by running a frame for DesktopStore, by calling deliver()
 * for FakeStore. Listener turns each callback except the receipt text into one log string, so
 * comparing the whole log catches missing, extra and misordered calls at once. Both stores sign
 * their receipts, which the tests check with verifyReceipt against the store's own publicKey().
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/vendor/desktop_store.h"
#include "platform/vendor/fake_store.h"
#include "platform/vendor/receipt.h"
#include "vendor_fixture.h"

using namespace eng;

namespace {

// Records the listener calls; answers processPurchase with `answer`.
struct Listener : StoreListener {
  std::vector<std::string> log;
  // Grows by one for each processPurchase call, with or without a receipt. The tests clear log but
  // not this, so index 0 stays the first purchase the listener was offered.
  std::vector<std::string> receipts;
  StoreController* controller = nullptr;
  // Complete lets the store consume the purchase at once; Pending leaves it in the store's pending
  // list until it is offered again or confirmed.
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
  void onInitialized(StoreController& c, StoreExtensions&) override {
    controller = &c;
    log.push_back("initialized");
  }
  void onInitializeFailed(InitializationFailureReason r) override {
    log.push_back(std::string("initFailed:") + initializationFailureReasonName(r));
  }
  PurchaseProcessingResult processPurchase(const PurchaseEventArgs& a) override {
    // The suffix follows hasReceipt rather than the receipt text, so a success without a receipt
    // logs as plain "process:coins".
    log.push_back("process:" + a.purchasedProduct.definition.id + (a.purchasedProduct.hasReceipt ? "+receipt" : ""));
    receipts.push_back(a.purchasedProduct.receipt);
    return answer;
  }
  void onPurchaseFailed(const Product& p, PurchaseFailureReason r) override {
    log.push_back("failed:" + p.definition.id + ":" + purchaseFailureReasonName(r));
  }
};

// The same as a scene component: the store must stop calling it once it is destroyed.
struct ListenerComponent : Behaviour, Listener {};

// Three products for three cases: "coins" has ids for two stores, so the right one must be picked;
// "coins1" has one; "coins2" has an empty id and no metadata, so both must fall back to the game's
// id.
StoreConfiguration coinPacks() {
  StoreConfiguration c;
  c.addProduct("coins", ProductType::Consumable, {{"GooglePlay", "pack.1000"}, {"Other", "other.1000"}},
               {"1000 Coins", "1000 Coins", "USD", 0.99, "$0.99"});
  c.addProduct("coins1", ProductType::Consumable, {{"GooglePlay", "pack.5000"}},
               {"5000 Coins", "5000 Coins", "USD", 2.99, "$2.99"});
  c.addProduct("coins2", ProductType::Consumable, {{"GooglePlay", ""}}, {});
  return c;
}

// --- Receipts ---

TEST(Receipt, Base64RoundTripsAndRejectsJunk) {
  // Lengths 0 to 6 meet each remainder of division by three, and so no padding, one "=" and two.
  // The last string is given its length because it starts with a zero byte, where a plain C string
  // would end.
  for (const std::string& s : std::vector<std::string>{"", "f", "fo", "foo", "foob", "fooba", "foobar", std::string("\0\xff\x10", 3)}) {
    std::string back;
    ASSERT_TRUE(base64Decode(base64Encode(s), back)) << s;
    EXPECT_EQ(back, s);
  }
  EXPECT_EQ(base64Encode("foobar"), "Zm9vYmFy");
  EXPECT_EQ(base64Encode("fo"), "Zm8=");
  std::string out;
  // In turn: a character outside the alphabet, data after the padding, spare bits that are not
  // zero, too few bits for a byte, and a lone bad character. For the third, "fo" fills 16 of the
  // 18 bits in three characters; "8" is 60, whose low two bits are 0, while "9" is 61 and leaves a
  // 1 there.
  for (const char* bad : {"Zm9v!", "Zm8=Zm8=", "Zm9=", "Z===", "*"}) EXPECT_FALSE(base64Decode(bad, out)) << bad;
  // Line breaks are skipped, unlike other foreign characters; the wrapped PEM key further down has
  // them too.
  EXPECT_TRUE(base64Decode("Zm9v\nYmFy", out));
  EXPECT_EQ(out, "foobar");
}

TEST(Receipt, SignedReceiptVerifiesAndAnyTamperingFails) {
  ReceiptSigner signer, other;
  ASSERT_TRUE(signer.ok());
  const std::string key = signer.publicKeyBase64();
  // Such a key takes about 294 bytes, or 392 characters in Base64, so the bound leaves room while
  // still ruling out a much shorter key.
  EXPECT_GT(key.size(), 300u);  // RSA-2048 SubjectPublicKeyInfo, Base64
  const std::string receipt = signer.makeReceipt("DesktopStore", "pack.1000", "T.1", 1700000000000LL);

  const ReceiptCheck ok = verifyReceipt(receipt, key);
  ASSERT_TRUE(ok.valid) << ok.error;
  EXPECT_EQ(ok.productId, "pack.1000");
  EXPECT_EQ(ok.transactionId, "T.1");
  EXPECT_EQ(ok.store, "DesktopStore");
  EXPECT_EQ(ok.purchaseTime, 1700000000000LL);

  // Parses the good receipt afresh on each call, so a case carries its own change and none from
  // the cases before it.
  auto edited = [&](auto change) {
    auto j = nlohmann::json::parse(receipt);
    change(j);
    return j.dump();
  };
  std::string flipped = nlohmann::json::parse(receipt)["signature"].get<std::string>();
  // Swapping one letter for another keeps the text valid Base64 of the same length, so the case
  // tests the signature itself and not the decoder. The choice between A and B makes sure the
  // character really changes.
  flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
  struct Case {
    const char* what;
    std::string receipt, key;
  } cases[] = {
      {"other product in payload", edited([](auto& j) {
         // The payload is JSON held as a string inside the receipt's JSON, so it has to be parsed,
         // edited and dumped back separately. The signature is left as it was and no longer fits.
         auto p = nlohmann::json::parse(j["payload"].template get<std::string>());
         p["productId"] = "pack.10000";
         j["payload"] = p.dump();
       }), key},
      {"signature changed", edited([&](auto& j) { j["signature"] = flipped; }), key},
      {"transaction id swapped", edited([](auto& j) { j["transactionId"] = "T.2"; }), key},
      {"signature missing", edited([](auto& j) { j.erase("signature"); }), key},
      {"other key", receipt, other.publicKeyBase64()},
      {"no key", receipt, ""},
      {"junk key", receipt, "not-a-key"},
      {"junk receipt", "{{{", key},
      {"empty receipt", "", key},
      {"receipt not an object", "[1,2]", key},
  };
  // Malformed input must come back as an invalid result with an error text, just as a bad
  // signature does; an exception would fail the test.
  for (const auto& c : cases) {
    const ReceiptCheck r = verifyReceipt(c.receipt, c.key);
    EXPECT_FALSE(r.valid) << c.what;
    EXPECT_FALSE(r.error.empty()) << c.what;
  }
}

TEST(Receipt, AcceptsAPemPublicKey) {
  ReceiptSigner signer;
  std::string pem = "-----BEGIN PUBLIC KEY-----\n";
  const std::string b64 = signer.publicKeyBase64();
  // PEM breaks its Base64 at 64 characters. substr stops at the end of the string, so the last
  // line may be shorter.
  for (size_t i = 0; i < b64.size(); i += 64) pem += b64.substr(i, 64) + "\n";
  pem += "-----END PUBLIC KEY-----\n";
  EXPECT_TRUE(verifyReceipt(signer.makeReceipt("S", "p", "t", 1), pem).valid);
}

// --- The desktop store ---

class DesktopStoreTest : public VendorTest {
 protected:
  void SetUp() override {
    // The base goes first because it resets the engine that hook() then adds the store to. The
    // base's TearDown removes the store again before the member is destroyed.
    VendorTest::SetUp();
    hook(store_.frameHook());
  }
  void init() {
    store_.initialize(listener_, coinPacks());
    // The listener hears of the initialisation once a frame has run. The log is then emptied so
    // that tests see only what their purchases cause.
    frames(1);
    ASSERT_EQ(listener_.log, (std::vector<std::string>{"initialized"}));
    listener_.log.clear();
  }
  DesktopStore store_;
  Listener listener_;
};

TEST_F(DesktopStoreTest, CatalogueUsesTheConfiguredIdsAndShownMetadata) {
  init();
  ASSERT_NE(store_.controller(), nullptr);
  const auto& all = store_.controller()->products().all();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].definition.storeSpecificId, "pack.1000");
  EXPECT_EQ(all[0].metadata.localizedPriceString, "$0.99");
  EXPECT_EQ(all[1].metadata.localizedDescription, "5000 Coins");
  EXPECT_EQ(all[2].definition.storeSpecificId, "coins2");  // no id for this store: the game's id
  EXPECT_EQ(all[2].metadata.localizedTitle, "coins2");
  EXPECT_TRUE(all[0].availableToPurchase);
  EXPECT_FALSE(all[0].hasReceipt);
  // Compares addresses: withID must return the catalogue's own entry, not a copy. It takes the
  // store's id here and the game's id, such as "coins1", in the next test.
  EXPECT_EQ(store_.controller()->products().withID("pack.5000"), &all[1]);
  EXPECT_EQ(store_.controller()->products().withID("nothing"), nullptr);
}

TEST_F(DesktopStoreTest, ConfirmCardPurchaseRoundTripWithAVerifiedReceipt) {
  init();
  // The fixture has reset the settings, so no outcome is set and the store asks with its card.
  store_.controller()->initiatePurchase("coins1");
  frames(1);
  ASSERT_TRUE(store_.confirmCardShowing());
  EXPECT_NE(drawn().findText("$2.99"), nullptr);
  EXPECT_NE(drawn().findText("BUY"), nullptr);
  EXPECT_TRUE(listener_.log.empty());

  // BUY sits in the left half of the centred panel.
  tap(480 - 220 + 40 + 80, 320 - 140 + 200 + 25);
  // The tap at (380, 405) has already run two frames, one for the press and one for the release.
  frames(1);
  EXPECT_FALSE(store_.confirmCardShowing());
  ASSERT_EQ(listener_.log, (std::vector<std::string>{"process:coins1+receipt"}));
  const ReceiptCheck check = verifyReceipt(listener_.receipts[0], store_.publicKey());
  ASSERT_TRUE(check.valid) << check.error;
  EXPECT_EQ(check.productId, "pack.5000");
  EXPECT_EQ(check.transactionId, store_.controller()->products().withID("coins1")->transactionID);
  // The listener answered Complete, so the purchase is consumed without a separate confirmation.
  EXPECT_EQ(store_.consumed().size(), 1u);

  // CANCEL on the next one.
  store_.controller()->initiatePurchase("coins");
  frames(1);
  store_.answerConfirmCard(false);
  frames(1);
  // Only the last entry is compared, as the log still holds the earlier purchase.
  EXPECT_EQ(listener_.log.back(), "failed:coins:UserCancelled");
}

TEST_F(DesktopStoreTest, OutcomeSettingAnswersWithoutTheCard) {
  struct Case {
    const char* outcome;
    std::string logged;
  } cases[] = {
      {"succeed", "process:coins+receipt"},
      {"fail", "failed:coins:PaymentDeclined"},
      {"cancel", "failed:coins:UserCancelled"},
  };
  init();
  for (const auto& c : cases) {
    // Set after init(), so the store has to read the setting for each purchase rather than once at
    // the start.
    Settings::setForTests("store_outcome", c.outcome);
    listener_.log.clear();
    store_.controller()->initiatePurchase("coins");
    EXPECT_FALSE(store_.confirmCardShowing());
    frames(1);
    EXPECT_EQ(listener_.log, (std::vector<std::string>{c.logged})) << c.outcome;
  }
}

TEST_F(DesktopStoreTest, RefusedPurchases) {
  // With this outcome an accepted purchase would show in the log. init() also expects exactly one
  // entry, so an early purchase kept for later would be caught there.
  Settings::setForTests("store_outcome", "succeed");
  store_.initiatePurchase("coins");  // before initialisation: nothing at all
  frames(1);
  EXPECT_TRUE(listener_.log.empty());
  init();
  store_.controller()->initiatePurchase("unknown");
  frames(1);
  EXPECT_EQ(listener_.log, (std::vector<std::string>{"failed:unknown:ProductUnavailable"}));

  // Nobody answers the card, so the first purchase stays open and the second meets it. The refusal
  // must leave the first in progress.
  Settings::setForTests("store_outcome", "ask");
  listener_.log.clear();
  store_.controller()->initiatePurchase("coins");
  store_.controller()->initiatePurchase("coins1");  // one at a time
  frames(1);
  EXPECT_EQ(listener_.log, (std::vector<std::string>{"failed:coins1:ExistingPurchasePending"}));
  EXPECT_EQ(store_.purchaseInProgressId(), "coins");
}

TEST_F(DesktopStoreTest, NoProductsFailsInitialisation) {
  store_.initialize(listener_, StoreConfiguration{});
  frames(1);
  EXPECT_EQ(listener_.log, (std::vector<std::string>{"initFailed:NoProductsAvailable"}));
  EXPECT_EQ(store_.controller(), nullptr);
}

// --- The fake store ---

class FakeStoreTest : public ::testing::Test {
 protected:
  void init() {
    store_.initialize(listener_, coinPacks());
    store_.deliver();
    listener_.log.clear();
  }
  FakeStore store_;
  Listener listener_;
};

TEST_F(FakeStoreTest, ScriptedOutcomes) {
  struct Case {
    FakeStore::Outcome outcome;
    PurchaseFailureReason reason;
    std::string logged;
  } cases[] = {
      {FakeStore::Outcome::Succeed, PurchaseFailureReason::Unknown, "process:coins+receipt"},
      {FakeStore::Outcome::SucceedWithoutReceipt, PurchaseFailureReason::Unknown, "process:coins"},
      {FakeStore::Outcome::Fail, PurchaseFailureReason::PaymentDeclined, "failed:coins:PaymentDeclined"},
      {FakeStore::Outcome::Fail, PurchaseFailureReason::SignatureInvalid, "failed:coins:SignatureInvalid"},
  };
  init();
  for (const auto& c : cases) {
    listener_.log.clear();
    store_.setOutcome("coins", c.outcome, c.reason);
    store_.controller()->initiatePurchase("coins");
    // Starting a purchase must not call the listener from inside initiatePurchase; the answer
    // waits for deliver().
    EXPECT_TRUE(listener_.log.empty());
    store_.deliver();
    EXPECT_EQ(listener_.log, (std::vector<std::string>{c.logged}));
  }
  EXPECT_TRUE(verifyReceipt(listener_.receipts[0], store_.publicKey()).valid);
  // Failed purchases count as attempts too: two successes and two failures make four.
  EXPECT_EQ(store_.purchaseAttempts().size(), 4u);
}

TEST_F(FakeStoreTest, InitialisationFailureReasons) {
  for (auto reason : {InitializationFailureReason::PurchasingUnavailable, InitializationFailureReason::AppNotKnown,
                      InitializationFailureReason::NoProductsAvailable}) {
    FakeStore store;
    Listener l;
    store.setInitializationFailure(reason);
    // The catalogue has products, so even NoProductsAvailable comes from the scripted reason and
    // not from an empty configuration.
    store.initialize(l, coinPacks());
    store.deliver();
    EXPECT_EQ(l.log, (std::vector<std::string>{std::string("initFailed:") + initializationFailureReasonName(reason)}));
    EXPECT_FALSE(store.isInitialized());
  }
}

TEST_F(FakeStoreTest, PendingPurchaseIsOfferedAgainUntilConfirmed) {
  init();
  listener_.answer = PurchaseProcessingResult::Pending;
  store_.controller()->initiatePurchase("coins2");
  store_.deliver();
  ASSERT_EQ(store_.pending().size(), 1u);
  EXPECT_TRUE(store_.consumed().empty());

  // Set up again (as after a restart of the listener): the purchase comes back.
  listener_.answer = PurchaseProcessingResult::Complete;
  listener_.log.clear();
  // The same store is initialised again, so its pending list carries over. The listener must hear
  // "initialized" before the old purchase is offered.
  store_.initialize(listener_, coinPacks());
  store_.deliver();
  EXPECT_EQ(listener_.log, (std::vector<std::string>{"initialized", "process:coins2+receipt"}));
  EXPECT_TRUE(store_.pending().empty());
  EXPECT_EQ(store_.consumed().size(), 1u);

  // Or confirmed by the game later.
  listener_.answer = PurchaseProcessingResult::Pending;
  store_.controller()->initiatePurchase("coins");
  store_.deliver();
  store_.controller()->confirmPendingPurchase(*store_.controller()->products().withID("coins"));
  EXPECT_TRUE(store_.pending().empty());
  // The consumed list adds up over the test: "coins2" from the second offer, then "coins" from the
  // confirmation.
  EXPECT_EQ(store_.consumed().size(), 2u);
}

TEST_F(FakeStoreTest, HeldPurchaseAndADestroyedListener) {
  // This fixture does not set up the engine, so the test resets it before making a GameObject and
  // again at the end, leaving no objects to later tests.
  Engine::get().resetForTests();
  auto* comp = GameObject::create("IAP")->addComponent<ListenerComponent>();
  store_.initialize(*comp, coinPacks());
  store_.deliver();
  ASSERT_EQ(comp->log, (std::vector<std::string>{"initialized"}));
  // A held purchase stays in progress through deliver() until resolveHeld gives its outcome, which
  // leaves time to destroy the listener in between.
  store_.setOutcome("coins", FakeStore::Outcome::Hold);
  store_.controller()->initiatePurchase("coins");
  store_.deliver();
  EXPECT_TRUE(store_.purchaseInProgress());
  // Destroys the component along with its object, so comp must not be read after this; the last
  // check asks the store instead.
  destroyImmediate(&comp->gameObject());
  store_.resolveHeld(FakeStore::Outcome::Succeed);
  store_.deliver();  // no crash: nobody to tell, so it stays pending
  EXPECT_EQ(store_.pending().size(), 1u);
  Engine::get().resetForTests();
}

}  // namespace
