/*
 * Turns each queue call into a job in a deque that run() works through one at a time, so file
 * operations keep the order in which they were submitted. Results travel the other way: snapshot()
 * leaves a closure in completed_, and poll() runs it in its caller's thread. mutex_ guards the
 * containers and flags but is not held while a job works on files. Without a thread, submit() runs
 * the job before it returns.
 */
#include "services/offline_queue_worker.h"

#include <exception>

#include "platform/core/log.h"
#include "platform/device/application.h"
#include "platform/prefs/prefs_store.h"

OfflineQueueWorker::OfflineQueueWorker(const std::string& baseName, bool threaded) : queue_(baseName) {
  if (!threaded) return;
  // Folder, saved number and callbacks must be in place before the thread starts, because jobs use
  // queue_ without a lock.
  queue_.setFolder(eng::Application::persistentDataPath());
  int saved = eng::Prefs::getInt(OfflineAnalyticsQueue::kLastSavedPref, 0);
  rotation_ = saved;
  queue_.setRotation({[this] { return rotation_.load(); },
                      [this](int n) {
                        rotation_ = n;
                        rotationChanged_ = true;
                      }});
  thread_ = std::thread([this] { run(); });
}

OfflineQueueWorker::~OfflineQueueWorker() {
  if (thread_.joinable()) {
    {
      // Setting stop_ under the lock keeps the notification from falling between the worker's
      // check of the condition and its sleep, which would leave join() waiting forever.
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();  // runs what is left first
  }
  // Completions need the main thread's world, which may be gone: dropped.
  publishRotation();
}

void OfflineQueueWorker::submit(std::function<void()> job, const char* what) {
  // An exception that left the thread function would end the program. `what` is kept as a bare
  // pointer, so it must outlive the job; the callers pass literals.
  auto guarded = [job = std::move(job), what] {
    try {
      job();
    } catch (const std::exception& e) {
      eng::log::error(std::string("Analytics queue: ") + what + " failed (" + e.what() + ")");
    }
  };
  if (!thread_.joinable()) {
    guarded();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(guarded));
  }
  wake_.notify_one();
}

void OfflineQueueWorker::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
    if (jobs_.empty()) break;  // stopping, nothing left
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    // Marks a job that has left jobs_ but is still running; without it drain() could return during
    // the last write.
    busy_ = true;
    // The snapshot job locks mutex_ itself, so holding it here would deadlock.
    lock.unlock();
    job();
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
  idle_.notify_all();
}

void OfflineQueueWorker::append(OfflineAnalyticConatainerObject record) {
  submit(
      [this, record = std::move(record)]() mutable {
        if (!queue_.append(std::move(record)))
          eng::log::error("Analytics queue: a record could not be stored and is lost");
      },
      "storing a record");
}

void OfflineQueueWorker::remove(std::string key) {
  submit([this, key = std::move(key)] { queue_.remove(key); }, "removing a delivered record");
}

void OfflineQueueWorker::repair() {
  submit([this] { queue_.repair(); }, "checking the queue files");
}

void OfflineQueueWorker::snapshot(std::function<void(Records)> done) {
  submit(
      [this, done = std::move(done)]() mutable {
        Records records;
        for (int n = 0; n < OfflineAnalyticsQueue::kFileLimit; ++n) {
          auto f = queue_.load(n);
          if (f.state == SaveData::FileState::Unreadable)
            eng::log::warning("Analytics: " + queue_.fileName(n) + ".bin " + f.problem + "; left as it is");
          if (f.state != SaveData::FileState::Ok) continue;
          for (auto& r : f.list.OfflineAnalyticConatainerObjectlist) records.push_back(std::move(r));
        }
        if (!thread_.joinable()) {
          done(std::move(records));
          return;
        }
        std::lock_guard lock(mutex_);
        completed_.push_back([done = std::move(done), records = std::move(records)]() mutable {
          done(std::move(records));
        });
      },
      "reading the queue");
}

void OfflineQueueWorker::publishRotation() {
  // The flag is cleared before the number is read: a change landing in between sets it again and
  // is stored by the next call.
  if (rotationChanged_.exchange(false)) eng::Prefs::setInt(OfflineAnalyticsQueue::kLastSavedPref, rotation_.load());
}

void OfflineQueueWorker::poll() {
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex_);
    // Swapped out so that completions run unlocked and may submit new jobs.
    ready.swap(completed_);
  }
  for (auto& fn : ready) fn();
  publishRotation();
}

void OfflineQueueWorker::drain() {
  if (thread_.joinable()) {
    std::unique_lock lock(mutex_);
    // Must not be called from a job: busy_ stays set until that job returns.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
  }
  poll();
}
