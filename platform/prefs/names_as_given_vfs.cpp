#include "platform/prefs/names_as_given_vfs.h"

#include <sqlite3.h>

#include <cstring>

namespace eng {
namespace {

sqlite3_vfs* sqliteOwn = nullptr;

// An absolute name stays as given: the system resolves it at each open (-wal,
// -shm and -journal are named after it). A relative one is made absolute by
// SQLite's own rules.
int keepAbsoluteName(sqlite3_vfs*, const char* name, int size, char* out) {
  if (name[0] != '/') return sqliteOwn->xFullPathname(sqliteOwn, name, size, out);
  const size_t length = std::strlen(name);
  if (length + 1 > static_cast<size_t>(size)) return SQLITE_CANTOPEN;
  std::memcpy(out, name, length + 1);
  return SQLITE_OK;
}

}  // namespace

const char* namesAsGivenVfs() {
  static const char* const name = [] {
    static sqlite3_vfs vfs;
    sqliteOwn = sqlite3_vfs_find(nullptr);
    vfs = *sqliteOwn;  // the same file layer, its own data included
    vfs.zName = "names-as-given";
    vfs.xFullPathname = keepAbsoluteName;
    vfs.pNext = nullptr;
    sqlite3_vfs_register(&vfs, 0);
    return vfs.zName;
  }();
  return name;
}

}  // namespace eng
