/*
 * Answers purchases from a per-product script, falling back to the default script. StoreBase calls
 * beginPurchase() once it has accepted a purchase, and apply() turns the script into
 * succeedPurchase() or failPurchase().
 */
#include "platform/vendor/fake_store.h"

namespace eng {

FakeStore::FakeStore(std::string name, std::string catalogueStore)
    : StoreBase(std::move(name), std::move(catalogueStore)) {}

void FakeStore::setOutcome(const std::string& productId, Outcome outcome, PurchaseFailureReason reason) {
  scripts_[productId] = {outcome, reason};
}

void FakeStore::setDefaultOutcome(Outcome outcome, PurchaseFailureReason reason) { default_ = {outcome, reason}; }

void FakeStore::initialize(StoreListener& listener, const StoreConfiguration& config) {
  ++initializeCount_;
  StoreBase::initialize(listener, config);
}

void FakeStore::beginPurchase(const Product& product) {
  attempts_.push_back(product.definition.id);
  auto it = scripts_.find(product.definition.id);
  apply(it != scripts_.end() ? it->second : default_);
}

// Hold is ignored here, so the purchase stays under way. With no purchase under way the other
// outcomes do nothing either, since StoreBase returns early.
void FakeStore::resolveHeld(Outcome outcome, PurchaseFailureReason reason) {
  if (outcome != Outcome::Hold) apply({outcome, reason});
}

void FakeStore::apply(const Script& s) {
  switch (s.outcome) {
    case Outcome::Succeed: succeedPurchase(true); break;
    case Outcome::SucceedWithoutReceipt: succeedPurchase(false); break;
    case Outcome::Fail: failPurchase(s.reason); break;
    case Outcome::Hold: break;
  }
}

// The local static is built on first use, so the costly key generation runs once per process.
const ReceiptSigner& FakeStore::signer() const {
  static ReceiptSigner shared;
  return shared;
}

}  // namespace eng
