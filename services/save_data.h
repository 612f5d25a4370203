#pragma once
// The records of the offline analytics queue and SaveData, which stores them
// in local files of the persistent data folder (<folder>/<name>.bin).
//
// File layout (little-endian): "CQF1", u32 record count, then per record:
// u32 key length + key bytes, i32 request type, u32 body length + body bytes,
// u32 header count, then per header u32 length + name, u32 length + value.
// Every length is checked against what is left, so a damaged file reads as
// unreadable, never as a shorter list; Recover() salvages the records before
// the damage. Files are read only when regular and at most 1 MB.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One queued request.
struct OfflineAnalyticConatainerObject {
  std::string uniqueKey;
  int webRequestType = 0;              // 0 session start, 1 event
  std::vector<uint8_t> formData;       // the body exactly as first sent
  std::map<std::string, std::string> headers;  // never "Authorization"
};

struct OfflineAnalyticConatainerList {
  std::vector<OfflineAnalyticConatainerObject> OfflineAnalyticConatainerObjectlist;
};

class SaveData {
 public:
  static constexpr size_t kMaxFileBytes = 1u << 20;

  enum class FileState { Missing, Unreadable, Ok };
  struct Loaded {
    FileState state = FileState::Missing;
    OfflineAnalyticConatainerList list;
    // Unreadable only: the bytes were read but are not a whole queue file
    // (Recover may salvage some), as opposed to a file left alone unread.
    bool damaged = false;
    std::string problem;  // why it is unreadable, for the log
    std::string bytes;    // damaged only: what was read
  };

  // Writes the list (to a temporary file, then renamed over the old one, so a
  // crash leaves the old or the new content). False when it cannot be written.
  static bool StoreLocalFile(const std::string& fileName, const OfflineAnalyticConatainerList& list);
  static Loaded LoadLocalFile(const std::string& fileName);
  // The same by full path (no lookup of the data folder: safe off the main thread).
  static bool StoreFile(const std::string& path, const OfflineAnalyticConatainerList& list);
  static Loaded LoadFile(const std::string& path);
  static void DeleteLocalFile(const std::string& fileName);
  static std::string PathOf(const std::string& fileName);
  // The queue file `fileName` in `folder` (PathOf uses the data folder).
  static std::string PathIn(const std::string& folder, const std::string& fileName);

  static std::string Serialize(const OfflineAnalyticConatainerList& list);
  static std::optional<OfflineAnalyticConatainerList> Deserialize(const std::string& bytes);
  // The whole records at the start of a damaged file.
  static OfflineAnalyticConatainerList Recover(const std::string& bytes);
};
