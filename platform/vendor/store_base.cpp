/*
 * Runs the store's life cycle and leaves the payment outcome to subclasses. initialize() builds
 * the product list and queues the listener's answer. A purchase then occupies the single
 * inProgress_ slot until the subclass calls succeedPurchase() or failPurchase(), which free the
 * slot and queue the listener call. Purchases answered Pending are kept across initialisations and
 * offered again after the next successful one, until they are confirmed. Listener calls go through
 * the queue, so none happens inside the game's own call.
 */
#include "platform/vendor/store_base.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/object.h"

namespace eng {

// The "?" covers values outside the enum. The switch has no default, so compiler warnings can
// point out an enumerator without a name; the two functions below work the same way.
const char* productTypeName(ProductType type) {
  switch (type) {
    case ProductType::Consumable: return "Consumable";
    case ProductType::NonConsumable: return "NonConsumable";
    case ProductType::Subscription: return "Subscription";
  }
  return "?";
}

const char* initializationFailureReasonName(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  return "?";
}

const char* purchaseFailureReasonName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "?";
}

// Returns the configuration itself so calls can be chained. Ids are not compared with earlier
// entries; with duplicates, a lookup finds the first.
StoreConfiguration& StoreConfiguration::addProduct(std::string id, ProductType type,
                                                   std::map<std::string, std::string> storeIds, ProductMetadata shown) {
  products.push_back({std::move(id), type, std::move(storeIds), std::move(shown)});
  return *this;
}

// Two passes let a game id win over a store id wherever they stand. With products {id "a", store
// id "b"} and {id "b"}, asking for "b" returns the second. The pointer refers into the list and is
// invalid once initialize() rebuilds it.
const Product* ProductCollection::withID(std::string_view id) const {
  for (const auto& p : products_)
    if (p.definition.id == id) return &p;
  for (const auto& p : products_)
    if (!p.definition.storeSpecificId.empty() && p.definition.storeSpecificId == id) return &p;
  return nullptr;
}

StoreBase::StoreBase(std::string name, std::string catalogueStore)
    : name_(std::move(name)), catalogueStore_(std::move(catalogueStore)), hook_([this] { deliver(); }) {}

StoreBase::~StoreBase() = default;

// Creates the key pair on first use, so a store that overrides signer() never generates one of its
// own here.
const ReceiptSigner& StoreBase::signer() const {
  if (!signer_) signer_ = std::make_unique<ReceiptSigner>();
  return *signer_;
}

// Goes through the virtual signer(), so the key returned always matches the one receipts are
// signed with.
std::string StoreBase::publicKey() const { return signer().publicKeyBase64(); }

// Gives null once a listener that is a scene object has been destroyed. Other listeners have no
// life token and are returned as they are, so they must outlive the store. Callers have to test
// for null.
StoreListener* StoreBase::listener() {
  if (listenerLife_ && !listenerLife_->alive) return nullptr;
  return listener_;
}

Product* StoreBase::find(std::string_view id) {
  return const_cast<Product*>(products_.withID(id));
}

void StoreBase::initialize(StoreListener& listener, const StoreConfiguration& config) {
  // Rebuilding the list would invalidate products in use, so a second call is refused until the
  // first has been answered and no purchase is under way. The refused caller gets a log line but
  // no callback.
  if (initializing_ || !inProgress_.empty()) {
    log::warning("Store: initialise ignored while the store is busy");
    return;
  }
  listener_ = &listener;
  // Drops the previous listener's token first; otherwise a new listener that is not an Object
  // would be judged by the old one's life.
  listenerLife_.reset();
  if (auto* object = dynamic_cast<Object*>(&listener)) listenerLife_ = object->lifeToken();
  initialized_ = false;
  initializing_ = true;

  products_.products_.clear();
  for (const auto& e : config.products) {
    Product p;
    p.definition.id = e.id;
    auto it = e.storeIds.find(catalogueStore_);
    // Uses the id mapped for catalogueStore_, or the game id when the mapping is absent or empty.
    // With catalogueStore_ "GooglePlay", the entry {"GooglePlay": "coins_1"} gives "coins_1".
    p.definition.storeSpecificId = it != e.storeIds.end() && !it->second.empty() ? it->second : e.id;
    p.definition.type = e.type;
    p.metadata = e.shown;
    if (p.metadata.localizedTitle.empty()) p.metadata.localizedTitle = e.id;
    // An entry with an empty id stays listed but cannot be bought. This also keeps "" free to mean
    // "no purchase" in inProgress_.
    p.availableToPurchase = !e.id.empty();
    products_.products_.push_back(std::move(p));
  }
  // Decided now, while the outcome is reported at delivery. A failure from the subclass takes
  // precedence over an empty list.
  std::optional<InitializationFailureReason> failure = decideInitialization();
  if (!failure && products_.products_.empty()) failure = InitializationFailureReason::NoProductsAvailable;

  queue_.post([this, failure] {
    // Cleared before the listener is called, so a listener told of a failure can call initialize()
    // again from its callback.
    initializing_ = false;
    auto* l = this->listener();
    if (failure) {
      log::info(std::string("Store: initialisation failed: ") + initializationFailureReasonName(*failure));
      if (l) l->onInitializeFailed(*failure);
      return;
    }
    initialized_ = true;
    log::info("Store: initialised with " + std::to_string(products_.all().size()) + " products");
    if (l) l->onInitialized(*this, extensions_);
    // Purchases left pending (by this run's listener) are offered again.
    const auto offered = pendingPurchases_;  // confirming edits the list
    for (const auto& p : offered) {
      // A pending purchase whose product is not in the new list is skipped but kept for a later
      // initialisation.
      if (Product* product = find(p.productId)) {
        // Restores this purchase's receipt and transaction id, since the list was rebuilt without
        // them and confirmPendingPurchase() matches on the transaction id.
        product->hasReceipt = !p.receipt.empty();
        product->receipt = p.receipt;
        product->transactionID = p.transactionId;
        // Fetched again for each purchase, because an earlier callback may have destroyed the
        // listener.
        if (auto* again = this->listener()) {
          auto result = again->processPurchase({*product});
          processed_.emplace_back(p.productId, result);
          if (result == PurchaseProcessingResult::Complete) confirmPendingPurchase(*product);
        }
      }
    }
  });
}

void StoreBase::initiatePurchase(const std::string& productId) {
  // Before initialisation the request is only logged; the listener hears nothing.
  if (!initialized_) {
    log::warning("Store: purchase of " + productId + " before the store is initialised");
    return;
  }
  const Product* p = products_.withID(productId);
  if (!p) {
    failNow(productId, PurchaseFailureReason::ProductUnavailable);
    return;
  }
  initiatePurchase(*p);
}

void StoreBase::initiatePurchase(const Product& product) {
  if (!initialized_) {
    log::warning("Store: purchase of " + product.definition.id + " before the store is initialised");
    return;
  }
  // Looks the product up again by id, so the store's own entry decides on availability, not the
  // caller's object.
  Product* p = find(product.definition.id);
  if (!p || !p->availableToPurchase || !p->definition.enabled) {
    failNow(product.definition.id, PurchaseFailureReason::ProductUnavailable);
    return;
  }
  if (!inProgress_.empty()) {
    failNow(p->definition.id, PurchaseFailureReason::ExistingPurchasePending);
    return;
  }
  // Must be set before beginPurchase(), because a subclass may answer inside that call, and
  // answers are ignored while the slot is empty.
  inProgress_ = p->definition.id;
  log::info("Store: purchase of " + p->definition.id + " started");
  beginPurchase(*p);
}

// The listener is told at the next delivery, despite the name. The product for an unknown id is a
// local that lives only during the callback, so the listener must not keep a reference to it.
void StoreBase::failNow(const std::string& productId, PurchaseFailureReason reason) {
  // The listener gets a product even for an unknown id, as the store reports it.
  queue_.post([this, productId, reason] {
    Product unknown;
    unknown.definition.id = productId;
    const Product* p = products_.withID(productId);
    if (auto* l = listener()) l->onPurchaseFailed(p ? *p : unknown, reason);
  });
}

void StoreBase::failPurchase(PurchaseFailureReason reason) {
  if (inProgress_.empty()) return;
  // Frees the slot before the listener is told, so its callback can start another purchase.
  const std::string id = std::exchange(inProgress_, std::string());
  log::info("Store: purchase of " + id + " failed: " + purchaseFailureReasonName(reason));
  failNow(id, reason);
}

void StoreBase::succeedPurchase(bool withReceipt) {
  if (inProgress_.empty()) return;
  const std::string id = std::exchange(inProgress_, std::string());
  Product* p = find(id);
  if (!p) return;
  const long long now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
  // The counter keeps ids distinct within one millisecond: two purchases could get
  // "FakeStore.1700000000000.1" and "FakeStore.1700000000000.2".
  p->transactionID = name_ + "." + std::to_string(now) + "." + std::to_string(++transactionSeq_);
  // The receipt names the store-specific id, not the game's id. If signing fails it is empty and
  // hasReceipt is false, but the purchase is still delivered as paid.
  p->receipt = withReceipt ? signer().makeReceipt(name_, p->definition.storeSpecificId, p->transactionID, now) : "";
  p->hasReceipt = !p->receipt.empty();
  log::info("Store: purchase of " + id + " paid");
  queue_.post([this, id] { deliverPurchase(id); });
}

void StoreBase::deliverPurchase(const std::string& productId) {
  Product* p = find(productId);
  auto* l = listener();
  if (!p) return;
  // No listener to credit it: keep it pending, to be offered again.
  auto result = l ? l->processPurchase({*p}) : PurchaseProcessingResult::Pending;
  processed_.emplace_back(productId, result);
  if (result == PurchaseProcessingResult::Complete) {
    consumed_.push_back(p->transactionID);
  } else {
    pending_.push_back(p->transactionID);
    // Keeps its own copy of the receipt, because the product holds only its latest purchase.
    pendingPurchases_.push_back({productId, p->transactionID, p->receipt});
  }
}

// Matches by transaction id, as one product can have several pending purchases.
void StoreBase::confirmPendingPurchase(const Product& product) {
  auto it = std::find_if(pendingPurchases_.begin(), pendingPurchases_.end(),
                         [&](const PendingPurchase& p) { return p.transactionId == product.transactionID; });
  if (it == pendingPurchases_.end()) {
    log::warning("Store: no pending purchase " + product.transactionID + " to confirm");
    return;
  }
  // The id is read through the iterator here and in the next line, so the entry itself must be
  // erased last.
  consumed_.push_back(it->transactionId);
  std::erase(pending_, it->transactionId);
  pendingPurchases_.erase(it);
}

}  // namespace eng
