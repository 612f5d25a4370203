#include "platform/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>  // renameat2
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>

#include "platform/core/log.h"

namespace eng {
namespace {

std::mutex& faultMutex() {
  static std::mutex m;
  return m;
}
std::function<int(WriteStep, const std::string&)>& fault() {
  static std::function<int(WriteStep, const std::string&)> f;
  return f;
}

int injected(WriteStep step, const std::string& path) {
  std::lock_guard lock(faultMutex());
  return fault() ? fault()(step, path) : 0;
}

const char* stepName(WriteStep step) {
  switch (step) {
    case WriteStep::Open: return "create";
    case WriteStep::Write: return "write";
    case WriteStep::Sync: return "sync";
    case WriteStep::Close: return "close";
    case WriteStep::Rename: return "replace";
    case WriteStep::SyncFolder: return "sync the folder of";
  }
  return "write";
}

// Runs one system call of the write unless the seam fails it; errno on failure.
template <class Fn>
int step(WriteStep s, const std::string& path, Fn&& call) {
  if (const int e = injected(s, path)) return e;
  errno = 0;
  return call() ? 0 : (errno ? errno : EIO);
}

bool writeAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string folderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// Syncs the folder of path; errno on failure, 0 also where folders cannot be
// synced (EINVAL).
int syncFolder(const std::string& path) {
  const std::string folder = folderOf(path);
  int dir = -1;
  const int err = step(WriteStep::SyncFolder, folder, [&] {
    dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return dir >= 0 && ::fsync(dir) == 0;
  });
  if (dir >= 0) ::close(dir);
  return err == EINVAL ? 0 : err;
}

// renameat2 without replacing; where the file system has no such rename, the
// name is checked first.
int renameNoReplace(int fromDir, const char* from, int toDir, const char* to) {
  int rc = ::renameat2(fromDir, from, toDir, to, RENAME_NOREPLACE);
  if (rc != 0 && errno == EINVAL) {
    struct stat there {};
    if (::fstatat(toDir, to, &there, AT_SYMLINK_NOFOLLOW) == 0) {
      errno = EEXIST;
      return -1;
    }
    rc = ::renameat(fromDir, from, toDir, to);
  }
  return rc;
}

}  // namespace

bool renameWithoutReplacing(const std::string& from, const std::string& to) {
  return renameNoReplace(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str()) == 0;
}

bool syncFolderOf(const std::string& path) { return syncFolder(path) == 0; }

void setWriteFaultForTests(std::function<int(WriteStep, const std::string&)> f) {
  std::lock_guard lock(faultMutex());
  fault() = std::move(f);
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string_view what) {
  const std::string temp = path + ".tmp";
  int fd = -1;
  WriteStep failedAt = WriteStep::Open;
  int err = step(WriteStep::Open, temp, [&] {
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return fd >= 0;
  });
  if (!err) {
    failedAt = WriteStep::Write;
    err = step(WriteStep::Write, temp, [&] { return writeAll(fd, bytes); });
  }
  if (!err) {
    failedAt = WriteStep::Sync;
    err = step(WriteStep::Sync, temp, [&] { return ::fsync(fd) == 0; });
  }
  if (fd >= 0) {
    // Closed in every case; a failed close means the data may not be on disk.
    int closeErr = injected(WriteStep::Close, temp);
    if (::close(fd) != 0 && !closeErr) closeErr = errno ? errno : EIO;
    fd = -1;
    if (!err && closeErr) {
      failedAt = WriteStep::Close;
      err = closeErr;
    }
  }
  if (!err) {
    failedAt = WriteStep::Rename;
    err = step(WriteStep::Rename, path, [&] { return ::rename(temp.c_str(), path.c_str()) == 0; });
  }
  if (err) {
    ::unlink(temp.c_str());
    log::error(std::string(what) + " not saved: could not " + stepName(failedAt) + " " + path + " (" +
               std::strerror(err) + "); the previous file is kept");
    return false;
  }
  // The rename is durable only once the folder is synced; the new file is in
  // place either way, so a failure here is logged but not a lost save.
  const int syncErr = syncFolder(path);
  if (syncErr)
    log::warning(std::string(what) + ": could not sync the folder of " + path + " (" + std::strerror(syncErr) +
                 "); the file may not survive a power loss");
  return true;
}

const char* readStatusText(ReadStatus status) {
  switch (status) {
    case ReadStatus::Ok: return "was read";
    case ReadStatus::Missing: return "does not exist";
    case ReadStatus::NotRegular: return "is not a regular file";
    case ReadStatus::TooLarge: return "is too large";
    case ReadStatus::Failed: return "cannot be read";
  }
  return "cannot be read";
}

FileRead readFileBounded(const std::string& path, size_t maxBytes) {
  FileRead r;
  // Non-blocking open: a FIFO opens at once instead of waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // ENXIO: a socket, or a device with nothing behind it.
    r.status = errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing
               : errno == ENXIO                    ? ReadStatus::NotRegular
                                                   : ReadStatus::Failed;
    return r;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    r.status = ReadStatus::Failed;
  } else if (!S_ISREG(st.st_mode)) {
    r.status = ReadStatus::NotRegular;
  } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    r.status = ReadStatus::TooLarge;
  } else {
    r.status = ReadStatus::Ok;
    try {
      r.bytes.resize(static_cast<size_t>(st.st_size));
      size_t done = 0;
      // Reads to the end, up to the cap: the file may have grown since fstat.
      for (;;) {
        if (done == r.bytes.size()) {
          if (done >= maxBytes + 1) break;
          r.bytes.resize(std::min(maxBytes + 1, done + 4096));
        }
        const ssize_t n = ::read(fd, r.bytes.data() + done, r.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
          r.status = ReadStatus::Failed;
          break;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
      }
      r.bytes.resize(done);
      if (done > maxBytes) r.status = ReadStatus::TooLarge;
    } catch (const std::exception&) {
      r.status = ReadStatus::Failed;
    }
  }
  ::close(fd);
  if (!r.ok()) r.bytes.clear();
  return r;
}

std::string moveAside(const std::string& path, std::string_view label,
                      const std::function<bool(const std::string& target)>& beforeRename) {
  // Renamed within its own folder, through a handle on that folder; the file
  // is held by a handle that does not follow a link, and the name must still
  // be that very file at the rename. So a device, a FIFO, a folder or a link
  // in its place, or a file swapped in meanwhile, is never moved.
  const std::filesystem::path p(path);
  const std::string folder = p.has_parent_path() ? p.parent_path().string() : ".";
  const std::string name = p.filename().string();
  auto refuse = [&](const std::string& why) {
    log::error("could not move " + path + " aside (" + why + ")");
    return std::string();
  };
  if (name.empty() || name == "." || name == "..") return refuse("not a file name");
  const int dir = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return refuse(std::strerror(errno));
  struct Closer {
    int fd;
    ~Closer() {
      if (fd >= 0) ::close(fd);
    }
  } dirHandle{dir};
  const int fd = ::openat(dir, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return refuse(std::strerror(errno));
  Closer fileHandle{fd};
  struct stat held {};
  if (::fstat(fd, &held) != 0) return refuse(std::strerror(errno));
  if (!S_ISREG(held.st_mode)) return refuse(S_ISLNK(held.st_mode) ? "a link, left in place" : "not a regular file, left in place");

  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string suffix = "." + std::string(label) + "-" + stamp;
  for (int n = 0; n < 100; ++n) {
    const std::string tail = n == 0 ? suffix : suffix + "-" + std::to_string(n);
    const std::string target = name + tail;
    struct stat there {};
    if (::fstatat(dir, target.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0) continue;
    if (beforeRename && !beforeRename(path + tail)) return refuse("its replacement could not be made");
    if (::fstatat(dir, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 || there.st_dev != held.st_dev ||
        there.st_ino != held.st_ino)
      return refuse("the file changed while it was being moved, left in place");
    if (renameNoReplace(dir, name.c_str(), dir, target.c_str()) == 0) return path + tail;
    if (errno != EEXIST) return refuse(std::strerror(errno));
  }
  return refuse("too many earlier copies");
}

}  // namespace eng
