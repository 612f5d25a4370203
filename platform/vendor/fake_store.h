#pragma once
// A scriptable store for tests: scripted initialisation and per-product
// purchase outcomes, every purchase attempt recorded. Receipts are signed with
// one key pair shared by every fake store of the process (publicKey()).
// Listener calls fire in deliver() (or from frameHook() when registered).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/vendor/store_base.h"

namespace eng {

class FakeStore : public StoreBase {
 public:
  enum class Outcome {
    Succeed,                // paid, with a signed receipt
    SucceedWithoutReceipt,  // paid, no receipt
    Fail,                   // onPurchaseFailed with the scripted reason
    Hold,                   // no answer until resolveHeld()
  };

  explicit FakeStore(std::string name = "FakeStore", std::string catalogueStore = "GooglePlay");

  void setInitializationFailure(std::optional<InitializationFailureReason> reason) { initFailure_ = reason; }
  // For one product (its game id); others use the default outcome (Succeed).
  void setOutcome(const std::string& productId, Outcome outcome,
                  PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined);
  void setDefaultOutcome(Outcome outcome, PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined);
  // Answers a held purchase.
  void resolveHeld(Outcome outcome, PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined);

  // Game ids of the purchases that reached the store (known, available, none under way), in order.
  const std::vector<std::string>& purchaseAttempts() const { return attempts_; }
  int initializeCount() const { return initializeCount_; }

  void initialize(StoreListener& listener, const StoreConfiguration& config) override;

 protected:
  std::optional<InitializationFailureReason> decideInitialization() override { return initFailure_; }
  void beginPurchase(const Product& product) override;
  const ReceiptSigner& signer() const override;

 private:
  struct Script {
    Outcome outcome = Outcome::Succeed;
    PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined;
  };
  void apply(const Script& s);
  std::optional<InitializationFailureReason> initFailure_;
  std::map<std::string, Script> scripts_;
  Script default_;
  std::vector<std::string> attempts_;
  int initializeCount_ = 0;
};

}  // namespace eng
