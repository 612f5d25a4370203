#include "platform/core/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

namespace {

int folderLockFault = 0;
bool descriptorPaths = true;

// The folder, or the lock file in it, is never inherited by the programs the
// game starts (the browser), which would hold the lock on after the game quit.
int openFolder(const std::string& folder) { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

// The fallback's lock file, opened for writing (file systems that lock over
// the network refuse an exclusive lock on a file opened for reading only); a
// link, a FIFO or anything but a regular file in its place is not used.
int openLockFile(const std::string& path, std::string& why) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    why = std::strerror(errno);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    why = "not a plain file";
    return -1;
  }
  return fd;
}

// 0 once fd is locked here, EWOULDBLOCK where another process holds it, else
// flock's errno.
int lockExclusive(int fd) {
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  return rc == 0 ? 0 : errno;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The path the system resolves through fd itself, where it offers one.
std::string descriptorPath(int fd) {
  if (!descriptorPaths) return "";
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  struct stat there {}, held {};
  return ::stat(path.c_str(), &there) == 0 && ::fstat(fd, &held) == 0 && sameFile(there, held) ? path : "";
}

}  // namespace

void FolderLock::setFolderLockFaultForTests(int err) { folderLockFault = err; }
void FolderLock::setDescriptorPathsForTests(bool offered) { descriptorPaths = offered; }

FolderLock::FolderLock(const std::string& folder) : folder_(folder) {
  folderFd_ = openFolder(folder);
  int err = folderFd_ < 0 ? errno : folderLockFault ? folderLockFault : lockExclusive(folderFd_);
  if (err == 0 || err == EWOULDBLOCK) {
    state_ = err == 0 ? State::Held : State::HeldElsewhere;
  } else {
    why_ = "cannot lock " + folder + ": " + std::strerror(err);
    const std::string file = folder + "/" + kFileName;
    std::string fileWhy;
    lockFd_ = openLockFile(file, fileWhy);
    if (lockFd_ >= 0) {
      err = lockExclusive(lockFd_);
      if (err == 0 || err == EWOULDBLOCK) {
        state_ = err == 0 ? State::Held : State::HeldElsewhere;
        why_.clear();
      } else {
        fileWhy = std::strerror(err);
      }
    }
    if (!why_.empty()) why_ += "; nor " + file + ": " + fileWhy;
  }
  // Kept open only while this process may use the folder.
  if (state_ == State::HeldElsewhere) {
    for (int* fd : {&folderFd_, &lockFd_}) {
      if (*fd >= 0) ::close(*fd);
      *fd = -1;
    }
  }
  if (folderFd_ >= 0) fdPath_ = descriptorPath(folderFd_);
}

FolderLock::~FolderLock() {
  for (int fd : {folderFd_, lockFd_})
    if (fd >= 0) ::close(fd);
}

FolderReach FolderLock::reach() const {
  if (state_ == State::HeldElsewhere) return {"", EWOULDBLOCK, "another game holds it"};
  if (folderFd_ < 0) return {folder_, 0, ""};  // never opened: only its path leads there
  struct stat held {};
  if (::fstat(folderFd_, &held) != 0) return {"", errno, std::strerror(errno)};
  if (held.st_nlink == 0) return {"", ENOENT, "it was removed"};
  if (!fdPath_.empty()) return {fdPath_, 0, ""};
  struct stat there {};
  if (::stat(folder_.c_str(), &there) != 0) return {"", ENOENT, "it is no longer at " + folder_};
  if (!sameFile(there, held)) return {"", ESTALE, "another folder is at " + folder_};
  return {folder_, 0, ""};
}

}  // namespace eng
