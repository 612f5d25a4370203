#pragma once
// Signed purchase receipts. A receipt is a JSON object:
//   {"store": "...", "transactionId": "...", "payload": "<JSON text>", "signature": "<Base64>"}
// where payload holds {"orderId", "productId", "purchaseTime", "purchaseToken"} and
// signature is RSA (PKCS#1 v1.5) over SHA-256 of the payload bytes. Public keys
// are Base64 of the DER SubjectPublicKeyInfo (a PEM text is accepted too).
#include <memory>
#include <string>
#include <string_view>

namespace eng {

struct ReceiptCheck {
  bool valid = false;
  std::string error;  // why not valid
  std::string store, transactionId, productId;
  long long purchaseTime = 0;
};

// Checks the signature against `publicKey` and that the receipt's transaction
// id is the signed order id. Never throws; a malformed receipt or key is invalid.
ReceiptCheck verifyReceipt(std::string_view receipt, std::string_view publicKey);

// A key pair of its own, for stand-in stores that issue receipts.
class ReceiptSigner {
 public:
  ReceiptSigner();  // generates an RSA-2048 key pair
  ~ReceiptSigner();
  ReceiptSigner(const ReceiptSigner&) = delete;
  ReceiptSigner& operator=(const ReceiptSigner&) = delete;

  bool ok() const { return key_ != nullptr; }
  std::string publicKeyBase64() const;
  // A signed receipt for one purchase; "" when signing failed.
  std::string makeReceipt(const std::string& store, const std::string& productId, const std::string& transactionId,
                          long long purchaseTimeMs) const;
  // Base64 signature of `data`.
  std::string sign(std::string_view data) const;

 private:
  void* key_ = nullptr;  // EVP_PKEY*
};

std::string base64Encode(std::string_view bytes);
// False on characters outside the alphabet (whitespace is skipped) or bad padding.
bool base64Decode(std::string_view text, std::string& out);

}  // namespace eng
