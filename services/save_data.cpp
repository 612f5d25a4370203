/*
 * Converts record lists to and from the queue file's bytes and moves them between memory and disk.
 * Storing runs Serialize() and hands the bytes to an atomic write; loading does a size-bounded
 * read and then Deserialize(). Deserialize() and Recover() share parse() and differ in what they
 * do with an incomplete result: the first rejects it, the second returns the records read so far.
 */
#include "services/save_data.h"

#include <filesystem>
#include <system_error>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/device/application.h"

namespace {

constexpr char kMagic[4] = {'C', 'Q', 'F', '1'};

void putU32(std::string& out, uint32_t v) {
  // Lowest byte first, whatever the machine's own order: 258 (0x102) is written as 02 01 00 00.
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void putBytes(std::string& out, const std::string& s) {
  putU32(out, static_cast<uint32_t>(s.size()));
  out += s;
}

// A cursor over a borrowed buffer, which must outlive it. at_ never passes the end, so size minus
// at_ cannot wrap, and comparing a length with that remainder avoids the overflow that at_ + n
// could have.
class Reader {
 public:
  explicit Reader(const std::string& b) : b_(b) {}
  bool u32(uint32_t& v) {
    if (b_.size() - at_ < 4) return false;
    v = 0;
    // Without the cast to unsigned char, a byte such as 0xff could be sign-extended and set all
    // the higher bits of v.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(b_[at_ + i])) << (8 * i);
    at_ += 4;
    return true;
  }
  bool bytes(std::string& s) {
    uint32_t n = 0;
    if (!u32(n) || b_.size() - at_ < n) return false;
    s.assign(b_, at_, n);
    at_ += n;
    return true;
  }
  bool raw(size_t n, std::string& s) {
    if (b_.size() - at_ < n) return false;
    s.assign(b_, at_, n);
    at_ += n;
    return true;
  }
  size_t left() const { return b_.size() - at_; }

 private:
  const std::string& b_;
  size_t at_ = 0;
};

}  // namespace

std::string SaveData::PathOf(const std::string& fileName) {
  return PathIn(eng::Application::persistentDataPath(), fileName);
}

std::string SaveData::PathIn(const std::string& folder, const std::string& fileName) {
  return folder + "/" + fileName + ".bin";
}

std::string SaveData::Serialize(const OfflineAnalyticConatainerList& list) {
  std::string out(kMagic, 4);
  putU32(out, static_cast<uint32_t>(list.OfflineAnalyticConatainerObjectlist.size()));
  for (const auto& r : list.OfflineAnalyticConatainerObjectlist) {
    putBytes(out, r.uniqueKey);
    putU32(out, static_cast<uint32_t>(r.webRequestType));
    putBytes(out, std::string(r.formData.begin(), r.formData.end()));
    putU32(out, static_cast<uint32_t>(r.headers.size()));
    for (const auto& [name, value] : r.headers) {
      putBytes(out, name);
      putBytes(out, value);
    }
  }
  return out;
}

namespace {

// Reads records until the bytes end or stop making sense; `whole` tells
// whether the file was a complete queue file.
OfflineAnalyticConatainerList parse(const std::string& bytes, bool& whole) {
  whole = false;
  OfflineAnalyticConatainerList list;
  Reader in(bytes);
  std::string magic;
  if (!in.raw(4, magic) || magic != std::string(kMagic, 4)) return list;
  uint32_t count = 0;
  if (!in.u32(count)) return list;
  // Each record takes at least 16 bytes; a larger count is damage.
  const bool countFits = count <= in.left() / 16;
  auto& records = list.OfflineAnalyticConatainerObjectlist;
  // Reserving for an unchecked count could ask for gigabytes because of four damaged bytes.
  if (countFits) records.reserve(count);
  // Runs even when the count does not fit, so that Recover() still gets the leading records.
  for (uint32_t i = 0; i < count && in.left() > 0; ++i) {
    OfflineAnalyticConatainerObject r;
    uint32_t type = 0, headers = 0;
    std::string body;
    // A failed read returns the records pushed so far; the half-read r is dropped.
    if (!in.bytes(r.uniqueKey) || !in.u32(type) || !in.bytes(body) || !in.u32(headers)) return list;
    // A header needs at least two 4-byte lengths, so 20 remaining bytes can hold no more than 2
    // headers.
    if (headers > in.left() / 8) return list;
    r.webRequestType = static_cast<int32_t>(type);
    r.formData.assign(body.begin(), body.end());
    for (uint32_t h = 0; h < headers; ++h) {
      std::string name, value;
      if (!in.bytes(name) || !in.bytes(value)) return list;
      r.headers[name] = value;
    }
    records.push_back(std::move(r));
  }
  // Missing records and trailing bytes both fail this test. With a count of 2 and one record, the
  // loop stops at the end of the bytes with size 1, so the file is not whole. An empty list is
  // whole: magic plus a zero count, 8 bytes.
  whole = countFits && records.size() == count && in.left() == 0;
  return list;
}

}  // namespace

std::optional<OfflineAnalyticConatainerList> SaveData::Deserialize(const std::string& bytes) {
  bool whole = false;
  auto list = parse(bytes, whole);
  if (!whole) return std::nullopt;
  return list;
}

OfflineAnalyticConatainerList SaveData::Recover(const std::string& bytes) {
  bool whole = false;
  return parse(bytes, whole);
}

bool SaveData::StoreLocalFile(const std::string& fileName, const OfflineAnalyticConatainerList& list) {
  return StoreFile(PathOf(fileName), list);
}

SaveData::Loaded SaveData::LoadLocalFile(const std::string& fileName) { return LoadFile(PathOf(fileName)); }

bool SaveData::StoreFile(const std::string& path, const OfflineAnalyticConatainerList& list) {
  const std::string name = std::filesystem::path(path).filename().string();
  try {
    return eng::writeFileAtomically(path, Serialize(list), "Analytics queue: " + name);
  } catch (const std::exception& e) {
    eng::log::error("Analytics queue: " + name + " not saved: " + e.what());
    return false;
  }
}

SaveData::Loaded SaveData::LoadFile(const std::string& path) {
  Loaded result;
  eng::FileRead file = eng::readFileBounded(path, kMaxFileBytes);
  if (file.status == eng::ReadStatus::Missing) return result;
  // Set ahead of the checks, so every early return and the catch below report Unreadable; only a
  // complete parse changes it to Ok.
  result.state = FileState::Unreadable;
  if (!file.ok()) {
    result.problem = eng::readStatusText(file.status);
    return result;
  }
  try {
    auto list = Deserialize(file.bytes);
    if (!list) {
      result.damaged = true;
      result.problem = "is damaged";
      // Hands the bytes over so that a caller can try Recover() without reading the file again.
      result.bytes = std::move(file.bytes);
      return result;
    }
    result.state = FileState::Ok;
    result.list = std::move(*list);
  } catch (const std::exception& e) {
    result.problem = std::string("cannot be read (") + e.what() + ")";
  }
  return result;
}

void SaveData::DeleteLocalFile(const std::string& fileName) {
  std::error_code ec;
  // With the error code overload, a missing file or a failed removal does not throw.
  std::filesystem::remove(PathOf(fileName), ec);
}
