#include "services/save_data.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/log.h"
#include "platform/device/application.h"

namespace {

constexpr char kMagic[4] = {'C', 'Q', 'F', '1'};

void putU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void putBytes(std::string& out, const std::string& s) {
  putU32(out, static_cast<uint32_t>(s.size()));
  out += s;
}

class Reader {
 public:
  explicit Reader(const std::string& b) : b_(b) {}
  bool u32(uint32_t& v) {
    if (b_.size() - at_ < 4) return false;
    v = 0;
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
  return eng::Application::persistentDataPath() + "/" + fileName + ".bin";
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

std::optional<OfflineAnalyticConatainerList> SaveData::Deserialize(const std::string& bytes) {
  Reader in(bytes);
  std::string magic;
  if (!in.raw(4, magic) || magic != std::string(kMagic, 4)) return std::nullopt;
  uint32_t count = 0;
  // Each record takes at least 16 bytes; a larger count is damage.
  if (!in.u32(count) || count > in.left() / 16) return std::nullopt;
  OfflineAnalyticConatainerList list;
  list.OfflineAnalyticConatainerObjectlist.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    OfflineAnalyticConatainerObject r;
    uint32_t type = 0, headers = 0;
    std::string body;
    if (!in.bytes(r.uniqueKey) || !in.u32(type) || !in.bytes(body) || !in.u32(headers)) return std::nullopt;
    if (headers > in.left() / 8) return std::nullopt;
    r.webRequestType = static_cast<int32_t>(type);
    r.formData.assign(body.begin(), body.end());
    for (uint32_t h = 0; h < headers; ++h) {
      std::string name, value;
      if (!in.bytes(name) || !in.bytes(value)) return std::nullopt;
      r.headers[name] = value;
    }
    list.OfflineAnalyticConatainerObjectlist.push_back(std::move(r));
  }
  if (in.left() != 0) return std::nullopt;
  return list;
}

bool SaveData::StoreLocalFile(const std::string& fileName, const OfflineAnalyticConatainerList& list) {
  const std::string path = PathOf(fileName);
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      eng::log::warning("SaveData: cannot create " + fileName + ".bin");
      return false;
    }
    const std::string bytes = Serialize(list);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      eng::log::warning("SaveData: cannot write " + fileName + ".bin");
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    eng::log::warning("SaveData: cannot replace " + fileName + ".bin");
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

SaveData::Loaded SaveData::LoadLocalFile(const std::string& fileName) {
  Loaded result;
  const std::string path = PathOf(fileName);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return result;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  if (in) bytes << in.rdbuf();
  auto list = in ? Deserialize(bytes.str()) : std::nullopt;
  if (!list) {
    result.state = FileState::Unreadable;
    return result;
  }
  result.state = FileState::Ok;
  result.list = std::move(*list);
  return result;
}

void SaveData::DeleteLocalFile(const std::string& fileName) {
  std::error_code ec;
  std::filesystem::remove(PathOf(fileName), ec);
}
