/*
 * Issues and checks signed purchase receipts with OpenSSL and JSON. The signer serialises a
 * payload, signs that exact text and embeds it as a string in an outer JSON object. Verification
 * unwraps the outer object, checks the signature over the same text, and only then parses the
 * payload and compares its order id with the outer transaction id. Keys and signatures travel as
 * Base64 through the two codec functions here.
 */
#include "platform/vendor/receipt.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace eng {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kAlphabet: the value 0 to 63 of a Base64 character, or -1 for anything else, '='
// included, so the caller must handle padding first.
int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

struct KeyDeleter {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyDeleter>;
struct MdDeleter {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

// Base64 DER, or PEM.
KeyPtr loadPublicKey(std::string_view text) {
  // PEM is recognised by its header anywhere in the text. The BIO reads the caller's buffer
  // without copying it, so it is freed before the text can go away.
  if (text.find("-----BEGIN") != std::string_view::npos) {
    BIO* bio = BIO_new_mem_buf(text.data(), static_cast<int>(text.size()));
    if (!bio) return nullptr;
    KeyPtr key(PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr));
    BIO_free(bio);
    return key;
  }
  std::string der;
  if (!base64Decode(text, der) || der.empty()) return nullptr;
  const auto* p = reinterpret_cast<const unsigned char*>(der.data());
  // d2i_PUBKEY moves p past the bytes it consumed, which is what lets the next check compare p
  // with the end of the buffer.
  KeyPtr key(d2i_PUBKEY(nullptr, &p, static_cast<long>(der.size())));
  if (key && p != reinterpret_cast<const unsigned char*>(der.data()) + der.size()) return nullptr;  // trailing bytes
  return key;
}

// Any result other than 1 counts as a mismatch, because OpenSSL reports errors with zero or
// negative values.
bool verifySignature(EVP_PKEY* key, std::string_view data, const std::string& signature) {
  std::unique_ptr<EVP_MD_CTX, MdDeleter> ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key) != 1) return false;
  return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                          reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}

}  // namespace

// Turns each 3 bytes into 4 characters and pads the last group with '='. The reserve rounds up to
// whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
std::string base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // Going through unsigned char keeps bytes of 0x80 and above from sign-extending into the
    // neighbouring bits.
    const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  // One or two bytes remain. For "M" (0x4D) the sextets are 19 and 16, giving "TQ=="; with two
  // bytes the third character carries data and only one '=' follows.
  if (i < bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// Collects 6 bits per character and emits a byte whenever 8 are available. On failure out may hold
// the bytes decoded so far, so callers must look at the result first. Empty text decodes to empty
// output and returns true.
bool base64Decode(std::string_view text, std::string& out) {
  out.clear();
  unsigned acc = 0;
  int bits = 0, pad = 0;
  for (char c : text) {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    if (c == '=') {
      ++pad;
      continue;
    }
    if (pad) return false;  // data after padding
    const int s = sextet(c);
    if (s < 0) return false;
    // Old bits are shifted out at the top of acc; that is harmless because only the lowest bits
    // are read, and unsigned overflow is well defined.
    acc = (acc << 6) | static_cast<unsigned>(s);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xFF);
    }
  }
  // Leftover bits must be zero padding of a 2- or 3-char tail.
  if (pad > 2 || bits >= 6 || (acc & ((1u << bits) - 1)) != 0) return false;
  return true;
}

// Checks run from the outside in, and each failure returns at once with its own error text. Some
// fields can already be filled when a late check fails, so callers must test valid before using
// them.
ReceiptCheck verifyReceipt(std::string_view receipt, std::string_view publicKey) {
  ReceiptCheck r;
  try {
    auto key = loadPublicKey(publicKey);
    if (!key) {
      r.error = "no usable public key";
      return r;
    }
    // With exceptions switched off, parse returns a discarded value for bad JSON, which then fails
    // the is_object() test.
    const auto j = nlohmann::json::parse(receipt, nullptr, false);
    if (!j.is_object() || !j.contains("payload") || !j["payload"].is_string() || !j.contains("signature") ||
        !j["signature"].is_string()) {
      r.error = "not a receipt";
      return r;
    }
    const std::string payload = j["payload"].get<std::string>();
    std::string signature;
    if (!base64Decode(j["signature"].get<std::string>(), signature) || signature.empty()) {
      r.error = "bad signature encoding";
      return r;
    }
    // The signature covers the payload text byte for byte, so the string is checked as it was
    // embedded. Parsing and dumping it again first could change spacing or key order and break the
    // match.
    if (!verifySignature(key.get(), payload, signature)) {
      r.error = "signature does not match";
      return r;
    }
    const auto p = nlohmann::json::parse(payload, nullptr, false);
    if (!p.is_object() || !p.contains("orderId") || !p["orderId"].is_string() || !p.contains("productId") ||
        !p["productId"].is_string()) {
      r.error = "signed payload incomplete";
      return r;
    }
    // A wrong type here, such as a number for "store", makes value() throw; the catch below turns
    // that into "not a receipt".
    r.store = j.value("store", "");
    r.transactionId = j.value("transactionId", "");
    r.productId = p["productId"].get<std::string>();
    if (p.contains("purchaseTime") && p["purchaseTime"].is_number_integer())
      r.purchaseTime = p["purchaseTime"].get<long long>();
    // transactionId comes from the outer object, outside the signature, so it counts only if it
    // equals the signed orderId. productId and purchaseTime are read from the signed payload
    // itself.
    if (r.transactionId != p["orderId"].get<std::string>()) {
      r.error = "transaction id is not the signed one";
      return r;
    }
    r.valid = true;
  } catch (const std::exception&) {
    // Clears fields filled before the exception.
    r = {};
    r.error = "not a receipt";
  }
  return r;
}

ReceiptSigner::ReceiptSigner() {
  // On failure key_ stays null; signing and publicKeyBase64() then return "".
  key_ = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(2048));
  if (!key_) log::error("Store: could not make a signing key");
}

ReceiptSigner::~ReceiptSigner() { EVP_PKEY_free(static_cast<EVP_PKEY*>(key_)); }

std::string ReceiptSigner::publicKeyBase64() const {
  if (!key_) return "";
  // With a null der, i2d_PUBKEY allocates the buffer itself, so it must be released with
  // OPENSSL_free.
  unsigned char* der = nullptr;
  const int n = i2d_PUBKEY(static_cast<EVP_PKEY*>(key_), &der);
  if (n <= 0) return "";
  std::string out = base64Encode(std::string_view(reinterpret_cast<const char*>(der), static_cast<size_t>(n)));
  OPENSSL_free(der);
  return out;
}

std::string ReceiptSigner::sign(std::string_view data) const {
  if (!key_) return "";
  std::unique_ptr<EVP_MD_CTX, MdDeleter> ctx(EVP_MD_CTX_new());
  size_t len = 0;
  // The first EVP_DigestSign call has no output buffer and only reports the largest signature
  // size; the second one signs and sets len to the real size.
  if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, static_cast<EVP_PKEY*>(key_)) != 1 ||
      EVP_DigestSign(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1)
    return "";
  std::string sig(len, '\0');
  if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(sig.data()), &len,
                     reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1)
    return "";
  sig.resize(len);
  return base64Encode(sig);
}

std::string ReceiptSigner::makeReceipt(const std::string& store, const std::string& productId,
                                       const std::string& transactionId, long long purchaseTimeMs) const {
  try {
  nlohmann::json payload = {{"orderId", transactionId},
                            {"productId", productId},
                            {"purchaseTime", purchaseTimeMs},
                            {"purchaseToken", transactionId + "." + productId}};
  const std::string payloadText = payload.dump();
  // Signs the dumped text, and the same string goes into the receipt below. JSON escaping of it is
  // undone on parsing, so the verifier gets identical bytes.
  const std::string signature = sign(payloadText);
  if (signature.empty()) return "";
  nlohmann::json receipt = {
      {"store", store}, {"transactionId", transactionId}, {"payload", payloadText}, {"signature", signature}};
  return receipt.dump();
  } catch (const std::exception&) {  // text that is not UTF-8
    return "";
  }
}

}  // namespace eng
