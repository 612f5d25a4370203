#pragma once
// Makes a file or folder read-only for the tests of what the game does when it
// cannot write: by permission, or for root (whom permissions do not stop) by
// the file system's immutable flag. False where neither is possible.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace test_harness {

inline bool makeReadOnly(const std::filesystem::path& path, bool readOnly) {
  namespace fs = std::filesystem;
  if (::geteuid() != 0) {
    fs::permissions(path, readOnly ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
    return true;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = readOnly ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
  ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return ok;
}

// The one-line reason a test skips when makeReadOnly cannot work here.
inline constexpr const char* kNoReadOnly =
    "cannot make files read-only here (root on a file system without the immutable flag, or no CAP_LINUX_IMMUTABLE)";

}  // namespace test_harness
