#pragma once
// Things that are not regular files, made by a test inside its own folder, to
// stand in for devices and other special files the game must never open,
// read or move: a test never points the game at a system path.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace test_harness {

// A Unix socket bound at `path` (a special file like a device: neither a
// regular file, a folder nor a FIFO). The socket itself is closed at once;
// the file stays until removed. False when the path is too long or taken.
inline bool makeSocketFile(const std::string& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (path.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
  ::close(fd);
  return bound;
}

}  // namespace test_harness
