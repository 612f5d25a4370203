// The offline queue's files: which file takes a record, removal, the file
// format and what a damaged file does.
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "services/offline_analytics_queue.h"
#include "services/save_data.h"
#include "services_fixture.h"

namespace {

class OfflineQueueTest : public ServicesTest {
 protected:
  static constexpr int kMissing = -1;
  static constexpr int kCorrupt = -2;

  std::filesystem::path path(int n) const { return dataDir_ / ("OfflineData" + std::to_string(n) + ".bin"); }
  // File n holds `count` records (or is missing / damaged).
  void prepare(int n, int count) {
    std::filesystem::remove(path(n));
    if (count == kMissing) return;
    if (count == kCorrupt) {
      std::ofstream(path(n), std::ios::binary) << "CQF1\x05garbage";
      return;
    }
    OfflineAnalyticConatainerList list;
    for (int i = 0; i < count; ++i)
      list.OfflineAnalyticConatainerObjectlist.push_back(record("f" + std::to_string(n) + "-" + std::to_string(i)));
    ASSERT_TRUE(SaveData::StoreLocalFile("OfflineData" + std::to_string(n), list));
  }
  static OfflineAnalyticConatainerObject record(const std::string& key) {
    return {key, 1, eng::toBytes("event_name=" + key), {{"Content-Type", "application/x-www-form-urlencoded"}}};
  }
  std::string bytes(int n) const {
    std::ifstream in(path(n), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  ino_t inode(int n) const {
    struct stat st {};
    return ::stat(path(n).c_str(), &st) == 0 ? st.st_ino : 0;
  }
  std::vector<std::string> keys(int n) const {
    std::vector<std::string> out;
    for (const auto& r : queue_.load(n).list.OfflineAnalyticConatainerObjectlist) out.push_back(r.uniqueKey);
    return out;
  }
  OfflineAnalyticsQueue queue_;
};

TEST_F(OfflineQueueTest, FileChoice) {
  struct Case {
    int files[4];
    int lastSaved;
    std::optional<int> target;
    int lastSavedAfter;
    const char* why;
  } cases[] = {
      {{kMissing, kMissing, kMissing, kMissing}, 0, 0, 0, "empty queue"},
      {{20, kMissing, 3, kMissing}, 0, 1, 0, "a missing file is a free file"},
      {{20, 19, kMissing, kMissing}, 0, 1, 0, "fewer than 20"},
      {{20, 20, 20, 20}, 3, 3, 0, "all full: the preference's file, then on mod 4"},
      {{25, 21, 20, 30}, 1, 1, 2, "over the threshold still counts as full"},
      {{kCorrupt, kMissing, 5, 5}, 0, 1, 0, "a damaged file is never a target"},
      {{kCorrupt, 20, 20, 20}, 0, 1, 2, "rotation passes over a damaged file"},
      {{20, 20, 20, 20}, 7, 0, 1, "a preference out of range starts at 0"},
      {{kCorrupt, kCorrupt, kCorrupt, kCorrupt}, 2, std::nullopt, 2, "nowhere to write"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    for (int n = 0; n < 4; ++n) prepare(n, c.files[n]);
    eng::Prefs::setInt(OfflineAnalyticsQueue::kLastSavedPref, c.lastSaved);
    EXPECT_EQ(queue_.chooseTarget(), c.target);
    EXPECT_EQ(eng::Prefs::getInt(OfflineAnalyticsQueue::kLastSavedPref), c.lastSavedAfter);
  }
}

TEST_F(OfflineQueueTest, AppendNeverOverwritesADamagedFileAndCapsEachFile) {
  prepare(0, kCorrupt);
  const std::string damaged = bytes(0);
  EXPECT_TRUE(queue_.append(record("new")));
  EXPECT_EQ(bytes(0), damaged);
  EXPECT_EQ(keys(1), std::vector<std::string>{"new"});

  // Authorization never reaches a file.
  auto withKey = record("secret");
  withKey.headers["Authorization"] = "key=hush";
  queue_.append(withKey);
  EXPECT_EQ(queue_.load(1).list.OfflineAnalyticConatainerObjectlist[1].headers.count("Authorization"), 0u);
  EXPECT_EQ(bytes(1).find("hush"), std::string::npos);

  // All four at the cap: the oldest record of the target goes.
  for (int n = 0; n < 4; ++n) prepare(n, OfflineAnalyticsQueue::kMaxEntriesPerFile);
  eng::Prefs::setInt(OfflineAnalyticsQueue::kLastSavedPref, 2);
  EXPECT_TRUE(queue_.append(record("latest")));
  const auto k = keys(2);
  ASSERT_EQ(k.size(), static_cast<size_t>(OfflineAnalyticsQueue::kMaxEntriesPerFile));
  EXPECT_EQ(k.front(), "f2-1");
  EXPECT_EQ(k.back(), "latest");
}

TEST_F(OfflineQueueTest, RemovalRewritesOnlyTheFileHoldingTheKey) {
  prepare(0, 3);
  prepare(1, kCorrupt);
  prepare(2, 3);
  const ino_t before[3] = {inode(0), inode(1), inode(2)};
  EXPECT_FALSE(queue_.remove("nobody"));
  EXPECT_EQ(inode(0), before[0]);
  EXPECT_EQ(inode(2), before[2]);

  EXPECT_TRUE(queue_.remove("f2-1"));
  EXPECT_EQ(inode(0), before[0]);
  EXPECT_EQ(inode(1), before[1]);
  EXPECT_NE(inode(2), before[2]);
  EXPECT_EQ(keys(2), (std::vector<std::string>{"f2-0", "f2-2"}));
  EXPECT_EQ(queue_.size(), 5);
}

TEST_F(OfflineQueueTest, RecordsRoundTrip) {
  OfflineAnalyticConatainerList list;
  OfflineAnalyticConatainerObject binary{"", 0, {0, 255, 10, 13, 0, 'x'}, {}};
  OfflineAnalyticConatainerObject text{"4f1c-..", 1, eng::toBytes("a=1&b=%C3%BC"), {{"Content-Type", "x"}, {"X-Empty", ""}}};
  list.OfflineAnalyticConatainerObjectlist = {binary, text};
  ASSERT_TRUE(SaveData::StoreLocalFile("OfflineData0", list));
  const auto loaded = SaveData::LoadLocalFile("OfflineData0");
  ASSERT_EQ(loaded.state, SaveData::FileState::Ok);
  ASSERT_EQ(loaded.list.OfflineAnalyticConatainerObjectlist.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const auto& a = list.OfflineAnalyticConatainerObjectlist[i];
    const auto& b = loaded.list.OfflineAnalyticConatainerObjectlist[i];
    EXPECT_EQ(a.uniqueKey, b.uniqueKey);
    EXPECT_EQ(a.webRequestType, b.webRequestType);
    EXPECT_EQ(a.formData, b.formData);
    EXPECT_EQ(a.headers, b.headers);
  }
  EXPECT_EQ(SaveData::LoadLocalFile("OfflineData3").state, SaveData::FileState::Missing);
  // An emptied list stays a file.
  ASSERT_TRUE(SaveData::StoreLocalFile("OfflineData1", {}));
  EXPECT_EQ(SaveData::LoadLocalFile("OfflineData1").state, SaveData::FileState::Ok);
  SaveData::DeleteLocalFile("OfflineData1");
  EXPECT_EQ(SaveData::LoadLocalFile("OfflineData1").state, SaveData::FileState::Missing);
}

TEST_F(OfflineQueueTest, DamageReadsAsUnreadable) {
  OfflineAnalyticConatainerList list;
  list.OfflineAnalyticConatainerObjectlist = {record("a"), record("b")};
  const std::string good = SaveData::Serialize(list);
  std::string hugeCount = good;
  hugeCount[4] = '\xff';
  hugeCount[7] = '\x7f';
  const std::string cases[] = {
      "",                            // empty
      good.substr(0, good.size() - 1),  // cut short
      good + "x",                    // trailing bytes
      "XXXX" + good.substr(4),       // another format
      hugeCount,                     // a count the bytes cannot hold
  };
  EXPECT_TRUE(SaveData::Deserialize(good));
  for (const auto& c : cases) {
    EXPECT_FALSE(SaveData::Deserialize(c)) << c.size();
    std::ofstream(path(0), std::ios::binary | std::ios::trunc) << c;
    EXPECT_EQ(SaveData::LoadLocalFile("OfflineData0").state, SaveData::FileState::Unreadable);
  }
}

}  // namespace
