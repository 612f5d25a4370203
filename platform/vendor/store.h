#pragma once
// The platform store (in-app purchases) as the game calls it: set up with a
// catalogue, a listener told about initialisation and purchases, a controller
// to start purchases, and products carrying a signed receipt once bought.
// Every listener call comes on the main thread, from the store's frame hook.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class ProductType { Consumable, NonConsumable, Subscription };
const char* productTypeName(ProductType type);

struct ProductMetadata {
  std::string localizedTitle;
  std::string localizedDescription;
  std::string isoCurrencyCode;
  double localizedPrice = 0;
  std::string localizedPriceString;
};

struct ProductDefinition {
  std::string id;               // the game's id
  std::string storeSpecificId;  // the id in the store in use
  ProductType type = ProductType::Consumable;
  bool enabled = true;
};

struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  bool hasReceipt = false;
  std::string receipt;  // see receipt.h; verify before granting anything
  std::string transactionID;
};

// What the game asks the store to sell.
struct StoreConfiguration {
  struct Entry {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::map<std::string, std::string> storeIds;  // store name -> store-specific id
    // Shown by stores without a catalogue of their own (the desktop stand-in, the fake).
    ProductMetadata shown;
  };
  std::string publicKey;  // the key the game checks receipts with (informational for stores)
  std::vector<Entry> products;

  StoreConfiguration& addProduct(std::string id, ProductType type, std::map<std::string, std::string> storeIds = {},
                                 ProductMetadata shown = {});
};

class ProductCollection {
 public:
  // By the game's id, else by the store-specific id; null when absent.
  const Product* withID(std::string_view id) const;
  const std::vector<Product>& all() const { return products_; }

 private:
  friend class StoreBase;
  std::vector<Product> products_;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
const char* initializationFailureReasonName(InitializationFailureReason reason);

enum class PurchaseFailureReason {
  PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
  UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown,
};
const char* purchaseFailureReasonName(PurchaseFailureReason reason);

// Complete: the purchase is finished (a consumable is consumed). Pending: the
// store keeps it and asks again until confirmPendingPurchase.
enum class PurchaseProcessingResult { Complete, Pending };

struct PurchaseEventArgs {
  const Product& purchasedProduct;
};

class StoreController {
 public:
  virtual ~StoreController() = default;
  virtual const ProductCollection& products() const = 0;
  virtual void initiatePurchase(const Product& product) = 0;
  virtual void initiatePurchase(const std::string& productId) = 0;
  // Finishes a purchase the listener answered Pending.
  virtual void confirmPendingPurchase(const Product& product) = 0;
};

// Apple-only calls: off Apple devices they do nothing.
struct AppleStoreExtensions {
  void registerPurchaseDeferredListener(std::function<void(const Product&)> fn) { deferred = std::move(fn); }
  // Answers false at once: nothing to restore here.
  void restoreTransactions(const std::function<void(bool)>& done) {
    if (done) done(false);
  }
  std::function<void(const Product&)> deferred;
};
struct StoreExtensions {
  AppleStoreExtensions apple;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void onInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
  virtual void onInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult processPurchase(const PurchaseEventArgs& args) = 0;
  virtual void onPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class PurchasingStore {
 public:
  virtual ~PurchasingStore() = default;
  // The listener must outlive the store, or be a scene component (then the
  // store stops calling it once it is destroyed).
  virtual void initialize(StoreListener& listener, const StoreConfiguration& config) = 0;
  virtual bool isInitialized() const = 0;
  virtual StoreController* controller() = 0;  // null until initialised
  virtual std::string storeName() const = 0;
  // The public half of the key the store signs receipts with (Base64 DER).
  virtual std::string publicKey() const = 0;
};

}  // namespace eng
