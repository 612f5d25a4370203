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

}  // namespace

void FolderLock::setFolderLockFaultForTests(int err) { folderLockFault = err; }

bool FolderLock::lock(int fd) {
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  const int err = errno;
  if (rc == 0) {
    fd_ = fd;
    state_ = State::Held;
    return true;
  }
  ::close(fd);
  if (err == EWOULDBLOCK) {
    state_ = State::HeldElsewhere;
    return true;
  }
  errno = err;
  return false;
}

FolderLock::FolderLock(const std::string& folder) {
  int fd = openFolder(folder);
  if (fd >= 0 && folderLockFault != 0) {
    ::close(fd);
    errno = folderLockFault;
  } else if (fd >= 0 && lock(fd)) {
    return;
  }
  why_ = "cannot lock " + folder + ": " + std::strerror(errno);

  const std::string file = folder + "/" + kFileName;
  std::string fileWhy;
  fd = openLockFile(file, fileWhy);
  if (fd >= 0) {
    if (lock(fd)) {
      why_.clear();
      return;
    }
    fileWhy = std::strerror(errno);
  }
  why_ += "; nor " + file + ": " + fileWhy;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace eng
