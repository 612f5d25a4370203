#pragma once
// OfflineQueueWorker: runs the offline queue's file operations in order on
// one background thread, so no frame waits for a queue file to be read,
// written or synced. Completions come back on the main thread in poll().
//
// The rotation preference "OfflineFileLastSaved" is read once when the worker
// starts and written back on the main thread, since the preferences store is
// main-thread only. Inline mode runs every job at once in the caller (tests
// that read the files right after an operation).
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "services/offline_analytics_queue.h"

class OfflineQueueWorker {
 public:
  using Records = std::vector<OfflineAnalyticConatainerObject>;

  OfflineQueueWorker(const std::string& baseName, bool threaded);
  // Finishes every job first: nothing handed to the worker is lost at exit.
  ~OfflineQueueWorker();
  OfflineQueueWorker(const OfflineQueueWorker&) = delete;
  OfflineQueueWorker& operator=(const OfflineQueueWorker&) = delete;

  void append(OfflineAnalyticConatainerObject record);
  void remove(std::string key);
  void repair();
  // Every record of the readable files, in file order, handed to `done`.
  void snapshot(std::function<void(Records)> done);

  // Main thread, once a frame: runs completions, stores the rotation preference.
  void poll();
  // Waits until every job so far has run, then polls.
  void drain();
  bool threaded() const { return thread_.joinable(); }

 private:
  void submit(std::function<void()> job, const char* what);
  void run();
  void publishRotation();

  OfflineAnalyticsQueue queue_;
  std::atomic<int> rotation_{0};
  std::atomic<bool> rotationChanged_{false};

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> jobs_;        // guarded by mutex_
  std::vector<std::function<void()>> completed_;  // guarded by mutex_
  bool busy_ = false;                             // guarded by mutex_
  bool stop_ = false;                             // guarded by mutex_
  std::thread thread_;
};
