// The offline queue's files: which file takes a record, removal, the file
// format and what a damaged file does.
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <optional>

#include <cerrno>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "services/offline_analytics_queue.h"
#include "services/offline_queue_worker.h"
#include "services/save_data.h"
#include "services_fixture.h"

namespace {

// The tests write queue files directly on disk and read them back through queue_, or the other way
// round, so path() has to give the same names the queue uses. Both sides meet in dataDir_, which
// is new for each test.
class OfflineQueueTest : public ServicesTest {
 protected:
  // Negative, so neither can be mistaken for a real record count in prepare() or in the tables of
  // cases.
  static constexpr int kMissing = -1;
  static constexpr int kCorrupt = -2;

  std::filesystem::path path(int n) const { return dataDir_ / ("OfflineData" + std::to_string(n) + ".bin"); }
  // File n holds `count` records (or is missing / damaged).
  void prepare(int n, int count) {
    // Table tests call prepare() repeatedly on one folder, so whatever the last row left under
    // this name goes first. For kMissing this is the whole job.
    std::filesystem::remove(path(n));
    if (count == kMissing) return;
    if (count == kCorrupt) {
      // The right four-byte tag followed by bytes that hold no whole record, so even a repair
      // recovers nothing from it. The hex escape ends at the g because g is no hex digit.
      std::ofstream(path(n), std::ios::binary) << "CQF1\x05garbage";
      return;
    }
    OfflineAnalyticConatainerList list;
    // A key names its file and its place in it, so f2-1 is the second record of file 2. Tests can
    // tell from the keys alone which record was dropped or moved.
    for (int i = 0; i < count; ++i)
      list.OfflineAnalyticConatainerObjectlist.push_back(record("f" + std::to_string(n) + "-" + std::to_string(i)));
    // A fatal assertion leaves only this helper; the calling test carries on with the file not
    // prepared.
    ASSERT_TRUE(SaveData::StoreLocalFile("OfflineData" + std::to_string(n), list));
  }
  static OfflineAnalyticConatainerObject record(const std::string& key) {
    return {key, 1, eng::toBytes("event_name=" + key), {{"Content-Type", "application/x-www-form-urlencoded"}}};
  }
  // A missing file reads as an empty string, so comparing two results proves nothing unless the
  // file existed at the first call.
  std::string bytes(int n) const {
    std::ifstream in(path(n), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  // Tells whether a file was replaced, even by equal contents: a save that puts a new file in
  // place of the old one changes the inode. A file that cannot be examined gives 0.
  ino_t inode(int n) const {
    struct stat st {};
    return ::stat(path(n).c_str(), &st) == 0 ? st.st_ino : 0;
  }
  // Goes through load(), so the order is that of the stored list, with the oldest record at the
  // front.
  std::vector<std::string> keys(int n) const {
    std::vector<std::string> out;
    for (const auto& r : queue_.load(n).list.OfflineAnalyticConatainerObjectlist) out.push_back(r.uniqueKey);
    return out;
  }
  OfflineAnalyticsQueue queue_;
};

TEST_F(OfflineQueueTest, FileChoice) {
  struct Case {
    // Entry n sets up file n: a record count, or one of the two negative constants.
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
  // Every row sets all four files and the preference anew, so rows do not depend on their order.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    for (int n = 0; n < 4; ++n) prepare(n, c.files[n]);
    eng::Prefs::setInt(OfflineAnalyticsQueue::kLastSavedPref, c.lastSaved);
    // Asked once per row, because choosing also moves the stored preference when all usable files
    // are full. With four full files and preference 3 the answer is 3 and the preference becomes
    // (3 + 1) mod 4 = 0, so a second call would answer 0. With file 0 damaged and the rest full,
    // preference 0 passes on to file 1 and becomes 2.
    EXPECT_EQ(queue_.chooseTarget(), c.target);
    EXPECT_EQ(eng::Prefs::getInt(OfflineAnalyticsQueue::kLastSavedPref), c.lastSavedAfter);
  }
}

TEST_F(OfflineQueueTest, AppendNeverOverwritesADamagedFileAndCapsEachFile) {
  prepare(0, kCorrupt);
  const std::string damaged = bytes(0);
  // File 0 is damaged and file 1 is missing, which makes file 1 the first place that can take the
  // record.
  EXPECT_TRUE(queue_.append(record("new")));
  EXPECT_EQ(bytes(0), damaged);
  EXPECT_EQ(keys(1), std::vector<std::string>{"new"});

  // Authorization never reaches a file.
  auto withKey = record("secret");
  withKey.headers["Authorization"] = "key=hush";
  // File 1 holds one record, well under 20, so this one joins it and is found at index 1 below.
  queue_.append(withKey);
  EXPECT_EQ(queue_.load(1).list.OfflineAnalyticConatainerObjectlist[1].headers.count("Authorization"), 0u);
  // Searching the raw bytes also catches the value if it were stored under another header name or
  // in another field.
  EXPECT_EQ(bytes(1).find("hush"), std::string::npos);

  // All four at the cap: the oldest record of the target goes.
  for (int n = 0; n < 4; ++n) prepare(n, OfflineAnalyticsQueue::kMaxEntriesPerFile);
  // With no file below the limit, the preference alone decides the target, here file 2.
  eng::Prefs::setInt(OfflineAnalyticsQueue::kLastSavedPref, 2);
  EXPECT_TRUE(queue_.append(record("latest")));
  const auto k = keys(2);
  // The size stays at the cap: f2-0 is dropped to make room, which puts f2-1 at the front and the
  // new record at the back.
  ASSERT_EQ(k.size(), static_cast<size_t>(OfflineAnalyticsQueue::kMaxEntriesPerFile));
  EXPECT_EQ(k.front(), "f2-1");
  EXPECT_EQ(k.back(), "latest");
}

TEST_F(OfflineQueueTest, RemovalRewritesOnlyTheFileHoldingTheKey) {
  prepare(0, 3);
  // A damaged file between two good ones shows that the search goes past it and still reaches file
  // 2.
  prepare(1, kCorrupt);
  prepare(2, 3);
  const ino_t before[3] = {inode(0), inode(1), inode(2)};
  // An unknown key must return false without saving anything; the unchanged inodes show that no
  // file was rewritten even with the same records.
  EXPECT_FALSE(queue_.remove("nobody"));
  EXPECT_EQ(inode(0), before[0]);
  EXPECT_EQ(inode(2), before[2]);

  EXPECT_TRUE(queue_.remove("f2-1"));
  EXPECT_EQ(inode(0), before[0]);
  EXPECT_EQ(inode(1), before[1]);
  EXPECT_NE(inode(2), before[2]);
  EXPECT_EQ(keys(2), (std::vector<std::string>{"f2-0", "f2-2"}));
  // Three records in file 0 and two left in file 2; the damaged file adds none.
  EXPECT_EQ(queue_.size(), 5);
}

TEST_F(OfflineQueueTest, RecordsRoundTrip) {
  OfflineAnalyticConatainerList list;
  // Zero bytes, a line feed, a carriage return and 255 would be cut or changed by a format that
  // treats the body as text. The empty key and empty header map cover fields of length zero.
  OfflineAnalyticConatainerObject binary{"", 0, {0, 255, 10, 13, 0, 'x'}, {}};
  // A header with an empty value has to come back as a present header, not vanish.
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
  // The count follows the four-byte tag. Changing its first and last bytes makes it claim far more
  // records than the two present, so it must be checked against the bytes left.
  hugeCount[4] = '\xff';
  hugeCount[7] = '\x7f';
  const std::string cases[] = {
      "",                            // empty
      good.substr(0, good.size() - 1),  // cut short
      good + "x",                    // trailing bytes
      "XXXX" + good.substr(4),       // another format
      hugeCount,                     // a count the bytes cannot hold
  };
  // The untouched bytes parse, so each failure below comes from the one change made to them.
  EXPECT_TRUE(SaveData::Deserialize(good));
  for (const auto& c : cases) {
    EXPECT_FALSE(SaveData::Deserialize(c)) << c.size();
    // The stream is a temporary, closed at the end of this statement, so the bytes are on file
    // before the load. An empty file must read as Unreadable, not as Missing.
    std::ofstream(path(0), std::ios::binary | std::ios::trunc) << c;
    EXPECT_EQ(SaveData::LoadLocalFile("OfflineData0").state, SaveData::FileState::Unreadable);
  }
}

TEST_F(OfflineQueueTest, HugeAndNonRegularFilesAreLeftAloneUnread) {
  {
    std::ofstream huge(path(0), std::ios::binary);
    huge << "CQF1";
    // Seeking past the end makes a file of kMaxFileBytes + 11 bytes without writing them all. Its
    // tag is right, so the size is what rules it out.
    huge.seekp(static_cast<std::streamoff>(SaveData::kMaxFileBytes) + 10);
    huge << "x";
  }
  ASSERT_EQ(::mkfifo(path(1).c_str(), 0600), 0);  // opening it must not wait for a writer
  for (int n : {0, 1}) {
    // Unreadable keeps the file from being a target, while damaged stays false so that repair()
    // does not set it aside.
    const auto f = queue_.load(n);
    EXPECT_EQ(f.state, SaveData::FileState::Unreadable);
    EXPECT_FALSE(f.damaged);
  }
  eng::LogCapture cap;
  EXPECT_EQ(queue_.repair(), 0);
  EXPECT_TRUE(cap.contains("OfflineData0.bin is too large; left as it is"));
  EXPECT_TRUE(cap.contains("OfflineData1.bin is not a regular file; left as it is"));
  // Files 0 and 1 are both passed over, so the record starts file 2.
  EXPECT_TRUE(queue_.append(record("new")));
  EXPECT_EQ(keys(2), std::vector<std::string>{"new"});
  EXPECT_TRUE(std::filesystem::is_fifo(path(1)));
  EXPECT_GT(std::filesystem::file_size(path(0)), SaveData::kMaxFileBytes);
}

TEST_F(OfflineQueueTest, RepairRecoversTheWholeRecordsOfADamagedFile) {
  OfflineAnalyticConatainerList list;
  for (int i = 0; i < 5; ++i) list.OfflineAnalyticConatainerObjectlist.push_back(record("r" + std::to_string(i)));
  const std::string good = SaveData::Serialize(list);
  // Cut in the middle of the fourth record: three survive.
  const size_t cut = SaveData::Serialize({{list.OfflineAnalyticConatainerObjectlist.begin(),
                                           list.OfflineAnalyticConatainerObjectlist.begin() + 3}})
                         .size() +
                     5;
  // The count still says five. The cut lies five bytes past the end of a three-record file, which
  // is inside the fourth record, so only the first three are whole.
  std::ofstream(path(2), std::ios::binary) << good.substr(0, cut);
  prepare(3, kCorrupt);
  eng::LogCapture cap;
  // The result is a total over all files: three from file 2 and none from file 3.
  EXPECT_EQ(queue_.repair(), 3);
  EXPECT_EQ(keys(2), (std::vector<std::string>{"r0", "r1", "r2"}));
  EXPECT_FALSE(std::filesystem::exists(path(3)));  // nothing readable: the slot is free
  int aside = 0;
  for (const auto& e : std::filesystem::directory_iterator(dataDir_))
    aside += e.path().filename().string().find(".bin.damaged-") != std::string::npos;
  EXPECT_EQ(aside, 2);  // both originals kept
  EXPECT_TRUE(cap.contains("OfflineData2.bin was damaged; 3 records recovered"));
  EXPECT_EQ(queue_.repair(), 0);  // nothing left to mend
}

TEST_F(OfflineQueueTest, AFullDiskKeepsTheOldFile) {
  prepare(0, 3);
  const std::string before = bytes(0);
  // An errno returned for a step makes that step fail; 0 lets it go on. Only the writing of the
  // data fails here.
  eng::setWriteFaultForTests([](eng::WriteStep step, const std::string&) {
    return step == eng::WriteStep::Write ? ENOSPC : 0;
  });
  eng::LogCapture cap;
  EXPECT_FALSE(queue_.append(record("lost")));
  EXPECT_FALSE(queue_.remove("f0-1"));
  // The fault is global and would break saving in later tests, so it is cleared before the checks
  // that follow.
  eng::setWriteFaultForTests(nullptr);
  // File 0 was the target of the append and the holder of f0-1, so both failed saves had the
  // chance to spoil it.
  EXPECT_EQ(bytes(0), before);
  EXPECT_TRUE(cap.contains("Analytics queue: OfflineData0.bin not saved"));
}

TEST_F(OfflineQueueTest, TheWorkerThreadRunsOperationsInOrder) {
  for (int n = 0; n < 4; ++n) prepare(n, 20);
  eng::Prefs::setInt(OfflineAnalyticsQueue::kLastSavedPref, 3);
  // Declared outside the block because the snapshot callback fills it by reference and it is read
  // after the worker is gone.
  std::vector<std::string> seen;
  {
    OfflineQueueWorker worker("OfflineData", true);
    ASSERT_TRUE(worker.threaded());
    worker.append(record("x1"));  // all full: file 3, then the rotation moves to 0
    // The preference is now 0, so x2 goes to file 0 and the preference moves to 1.
    worker.append(record("x2"));
    worker.remove("f1-0");
    worker.snapshot([&](OfflineQueueWorker::Records records) {
      for (const auto& r : records) seen.push_back(r.uniqueKey);
    });
    // Waits for the queued jobs, so the preference can be read on the next line.
    worker.drain();
    EXPECT_EQ(eng::Prefs::getInt(OfflineAnalyticsQueue::kLastSavedPref), 1);  // written on this thread
    worker.append(record("x3"));
  }  // the destructor finishes the last job
  // 80 records, plus x1 and x2, less f1-0. The snapshot was queued before x3 and so does not see
  // it.
  EXPECT_EQ(seen.size(), 81u);
  EXPECT_EQ(keys(3).back(), "x1");
  EXPECT_EQ(keys(0).back(), "x2");
  EXPECT_EQ(keys(1).size(), 20u);  // 20 - 1 + x3: below the limit, no rotation
  EXPECT_EQ(keys(1).back(), "x3");
  EXPECT_EQ(eng::Prefs::getInt(OfflineAnalyticsQueue::kLastSavedPref), 1);
}

}  // namespace
