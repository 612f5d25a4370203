#include "platform/core/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

namespace {

// The lock file, opened for writing (file systems that lock over the network
// refuse an exclusive lock on a file opened for reading only); a link, a FIFO
// or anything but a regular file in its place is not used. Not inherited by
// the programs the game starts (the browser), which would hold it on.
int openLockFile(const std::string& folder) {
  const std::string path = folder + "/" + FolderLock::kFileName;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
  fd_ = openLockFile(folder);
  if (fd_ < 0) fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    why_ = "cannot open " + folder + ": " + std::strerror(errno);
    return;
  }
  int rc;
  do {
    rc = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    state_ = State::Held;
    return;
  }
  const int err = errno;
  if (err == EWOULDBLOCK) {
    state_ = State::HeldElsewhere;
  } else {
    why_ = "cannot lock " + folder + ": " + std::strerror(err);
  }
  ::close(fd_);
  fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace eng
