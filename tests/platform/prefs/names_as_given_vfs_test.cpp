// A database opened through a path that leads via a folder's descriptor
// keeps that name: the log files SQLite makes later go to that folder,
// wherever it was moved meanwhile, never to another one made at its path.
#include "platform/prefs/names_as_given_vfs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/harness/scratch_dir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

TEST(NamesAsGivenVfs, TheLogFilesGoWhereTheFolderWent) {
  const fs::path dir = test_harness::makeScratchDir("names_as_given");
  const fs::path folder = dir / "data", moved = dir / "moved";
  fs::create_directories(folder);
  const int held = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  const std::string name = "/proc/self/fd/" + std::to_string(held) + "/prefs.sqlite";
  if (!fs::exists(fs::path(name).parent_path())) GTEST_SKIP() << "no /proc here";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, namesAsGivenVfs()),
            SQLITE_OK);
  EXPECT_EQ(std::string(sqlite3_db_filename(db, "main")), name);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t(a)", nullptr, nullptr, nullptr), SQLITE_OK);
  fs::rename(folder, moved);
  fs::create_directories(folder);
  // The journal of this write, then the log and its index, are made now.
  EXPECT_EQ(sqlite3_exec(db, "INSERT INTO t VALUES(1); PRAGMA journal_mode=WAL; INSERT INTO t VALUES(2)", nullptr,
                         nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(db);
  EXPECT_TRUE(fs::exists(moved / "prefs.sqlite-wal"));
  EXPECT_TRUE(fs::is_empty(folder));
  sqlite3_close(db);
  ::close(held);

  // A relative name is still made absolute as SQLite does it.
  const fs::path cwd = fs::current_path();
  fs::current_path(moved);
  ASSERT_EQ(sqlite3_open_v2("prefs.sqlite", &db, SQLITE_OPEN_READWRITE, namesAsGivenVfs()), SQLITE_OK);
  EXPECT_EQ(fs::path(sqlite3_db_filename(db, "main")), fs::canonical(moved / "prefs.sqlite"));
  sqlite3_stmt* count = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM t", -1, &count, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(count, 0), 2);
  sqlite3_finalize(count);
  sqlite3_close(db);
  fs::current_path(cwd);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace eng
