#pragma once
// One process at a time in a folder: an advisory lock (flock) on the empty
// file "<folder>/game.lock", or on the folder itself where that file cannot
// be made (a read-only folder). Held until the object goes; the system drops
// it when the process ends, however it ends (a kill -9 included), so a
// crashed run never blocks the next. Taking it reads and writes nothing in
// the folder but the lock file, and a lock file already there is not written.
#include <string>

namespace eng {

class FolderLock {
 public:
  enum class State {
    Held,           // this process holds the folder
    HeldElsewhere,  // another process holds it
    NotLocked,      // no lock could be taken (why()); nothing stops a second process
  };
  static constexpr const char* kFileName = "game.lock";

  // The folder must exist.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }
  const std::string& why() const { return why_; }

 private:
  int fd_ = -1;
  State state_ = State::NotLocked;
  std::string why_;
};

}  // namespace eng
