#pragma once
// What the desktop and fake stores share: the catalogue built from the
// configuration, the listener (skipped once a listener component is
// destroyed), purchases that end in a signed receipt, pending purchases and
// consumption. Subclasses decide how initialisation and each purchase turn out.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/vendor/callback_queue.h"
#include "platform/vendor/receipt.h"
#include "platform/vendor/store.h"

namespace eng {

class StoreBase : public PurchasingStore, public StoreController {
 public:
  // `catalogueStore`: whose store-specific ids the catalogue uses (else the game's id).
  StoreBase(std::string name, std::string catalogueStore);
  ~StoreBase() override;

  // PurchasingStore
  void initialize(StoreListener& listener, const StoreConfiguration& config) override;
  bool isInitialized() const override { return initialized_; }
  StoreController* controller() override { return initialized_ ? this : nullptr; }
  std::string storeName() const override { return name_; }
  std::string publicKey() const override;

  // StoreController
  const ProductCollection& products() const override { return products_; }
  void initiatePurchase(const Product& product) override;
  void initiatePurchase(const std::string& productId) override;
  void confirmPendingPurchase(const Product& product) override;

  int deliver() { return queue_.deliver(); }
  FrameSubsystem& frameHook() { return hook_; }

  // Records of what happened to purchases (transaction ids).
  const std::vector<std::string>& consumed() const { return consumed_; }
  const std::vector<std::string>& pending() const { return pending_; }
  bool purchaseInProgress() const { return !inProgress_.empty(); }
  const std::string& purchaseInProgressId() const { return inProgress_; }
  // What the listener answered to each processPurchase: (game id, answer).
  const std::vector<std::pair<std::string, PurchaseProcessingResult>>& processed() const { return processed_; }

 protected:
  // How initialisation turns out; nullopt = success.
  virtual std::optional<InitializationFailureReason> decideInitialization() { return std::nullopt; }
  // Starts the purchase of an available product; must end in succeedPurchase
  // or failPurchase (at once or later).
  virtual void beginPurchase(const Product& product) = 0;
  void succeedPurchase(bool withReceipt = true);
  void failPurchase(PurchaseFailureReason reason);
  Product* find(std::string_view id);
  // The key pair receipts are signed with (created on first use).
  virtual const ReceiptSigner& signer() const;

 private:
  StoreListener* listener();  // null once a listener component is gone
  void failNow(const std::string& productId, PurchaseFailureReason reason);

  std::string name_, catalogueStore_;
  CallbackQueue queue_;
  FrameHook hook_;
  mutable std::unique_ptr<ReceiptSigner> signer_;
  StoreListener* listener_ = nullptr;
  std::shared_ptr<const LifeToken> listenerLife_;
  StoreExtensions extensions_;
  ProductCollection products_;
  bool initialized_ = false;
  bool initializing_ = false;
  std::string inProgress_;  // game id of the purchase under way
  std::vector<std::string> consumed_, pending_;
  struct PendingPurchase {
    std::string productId, transactionId, receipt;
  };
  std::vector<PendingPurchase> pendingPurchases_;
  std::vector<std::pair<std::string, PurchaseProcessingResult>> processed_;
  void deliverPurchase(const std::string& productId);
  long long transactionSeq_ = 0;
};

}  // namespace eng
