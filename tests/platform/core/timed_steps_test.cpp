#include "core_fixture.h"
#include "platform/core/event.h"

using namespace eng;

namespace {
struct Stepper : Behaviour {
  std::vector<std::string> log;
  Routine waits(float s) {
    log.push_back("begin");
    co_await WaitForSeconds{s};
    log.push_back("after wait");
  }
  Routine loop() {
    for (;;) {
      log.push_back("tick");
      co_await NextFrame{};
    }
  }
  // Counts into a place outside the object, so a tick after its death shows.
  Routine countsInto(int* ticks) {
    for (;;) {
      ++*ticks;
      co_await NextFrame{};
    }
  }
  Routine stopsAll() {
    log.push_back("stopping");
    stopAllRoutines();
    co_await NextFrame{};
    log.push_back("never");
  }
  Routine child() {
    co_await WaitForSeconds{0.1f};
    log.push_back("child done");
  }
  Routine parent() {
    co_await child();
    log.push_back("parent done");
  }
  bool ready = false;
  Routine waitsForFlag() {
    // A large capture, so a condition held in a std::function would sit on the heap.
    const char* a = "a";
    const char* b = "b";
    co_await WaitUntil{[this, a, b] { return ready && a != b; }};
    log.push_back("flag");
  }
};
}  // namespace

TEST_F(CoreTest, RoutineRunsAtOnceToItsFirstWaitAndResumesInGameTime) {
  auto* s = GameObject::create()->addComponent<Stepper>();
  s->startRoutine("waits", s->waits(0.5f));
  EXPECT_EQ(s->log, (std::vector<std::string>{"begin"}));
  seconds(0.45);
  EXPECT_EQ(s->log.size(), 1u);
  Time::setTimeScale(0);  // waits stand still
  seconds(2);
  EXPECT_EQ(s->log.size(), 1u);
  Time::setTimeScale(1);
  seconds(0.1);
  EXPECT_EQ(s->log.back(), "after wait");
  EXPECT_EQ(s->runningRoutineCount(), 0);
}

TEST_F(CoreTest, StoppingRoutinesLeavesInvokesAndTheOtherWayRound) {
  auto* s = GameObject::create()->addComponent<Stepper>();
  int fired = 0;
  s->startRoutine("loop", s->loop());
  s->invokeRepeating("poll", 0.1f, 0.1f, [&] { ++fired; });
  s->stopAllRoutines();
  seconds(0.55);
  EXPECT_EQ(s->log.size(), 1u);  // the loop ran once, then stopped
  EXPECT_EQ(fired, 5);           // 0.1, 0.2, 0.3, 0.4, 0.5
  s->startRoutine("loop", s->loop());
  s->cancelInvoke();
  const int before = fired;
  frames(5);
  EXPECT_EQ(fired, before);
  EXPECT_GE(s->log.size(), 5u);  // the loop goes on
  s->stopRoutine("loop");
  const size_t ticks = s->log.size();
  frames(3);
  EXPECT_EQ(s->log.size(), ticks);
}

TEST_F(CoreTest, InvokeCancelledFromInsideItselfAndFrozenAtTimeScaleZero) {
  auto* s = GameObject::create()->addComponent<Stepper>();
  int n = 0;
  s->invokeRepeating("TextureChange", 0, 1, [&] {
    if (++n == 5) s->cancelInvoke("TextureChange");
  });
  seconds(10);
  EXPECT_EQ(n, 5);
  EXPECT_FALSE(s->isInvoking("TextureChange"));

  int once = 0;
  s->invoke("LoadAnimation", 3, [&] { ++once; });
  s->invoke("LoadAnimation", 3, [&] { ++once; });  // both pending ones run
  Time::setTimeScale(0);
  seconds(5);
  EXPECT_EQ(once, 0);
  Time::setTimeScale(1);
  seconds(3.1);
  EXPECT_EQ(once, 2);
}

TEST_F(CoreTest, StopAllFromInsideARunningRoutineEndsItSafely) {
  auto* s = GameObject::create()->addComponent<Stepper>();
  s->startRoutine("loop", s->loop());
  s->startRoutine("stopsAll", s->stopsAll());
  frames(3);
  EXPECT_EQ(s->log, (std::vector<std::string>{"tick", "stopping"}));
}

TEST_F(CoreTest, DeactivatingStopsRoutinesButDisablingDoesNot) {
  auto* go = GameObject::create();
  auto* s = go->addComponent<Stepper>();
  s->startRoutine("loop", s->loop());
  s->setEnabled(false);
  frames(2);
  EXPECT_EQ(s->log.size(), 3u);
  go->setActive(false);
  frames(2);
  EXPECT_EQ(s->log.size(), 3u);
  EXPECT_EQ(s->runningRoutineCount(), 0);
}

TEST_F(CoreTest, AwaitingAChildRoutineResumesTheParentAfterIt) {
  auto* s = GameObject::create()->addComponent<Stepper>();
  RoutineHandle h = s->startRoutine("parent", s->parent());
  EXPECT_FALSE(h.done());
  seconds(0.3);
  EXPECT_EQ(s->log, (std::vector<std::string>{"child done", "parent done"}));
  EXPECT_TRUE(h.done());
}

TEST_F(CoreTest, RoutinesDieWithTheirOwner) {
  struct Case {
    const char* name;
    bool wholeObject;  // destroy the object, else only the component
  };
  for (const Case& c : {Case{"object", true}, Case{"component", false}}) {
    SCOPED_TRACE(c.name);
    int ticks = 0;
    auto* go = GameObject::create();
    auto* s = go->addComponent<Stepper>();
    s->startRoutine(s->countsInto(&ticks));
    s->startRoutine(s->loop());
    EXPECT_EQ(ticks, 1);  // up to its first wait at once
    frames(2);
    EXPECT_EQ(ticks, 3);  // once a frame while the owner lives
    if (c.wholeObject)
      destroy(go);
    else
      destroy(s);
    frames(1);
    EXPECT_EQ(ticks, 4);  // the destroy takes effect at the end of this frame
    frames(3);            // the routines went with their owner (ASan checks their frames were freed)
    EXPECT_EQ(ticks, 4);
  }
}

TEST_F(CoreTest, WaitUntilPollsOnceAFrameAndCanBeStoppedWhileWaiting) {
  auto* s = GameObject::create()->addComponent<Stepper>();
  s->startRoutine("flag", s->waitsForFlag());
  frames(3);
  EXPECT_TRUE(s->log.empty());
  s->ready = true;
  frames(1);
  EXPECT_EQ(s->log, (std::vector<std::string>{"flag"}));
  s->ready = false;
  s->startRoutine("flag", s->waitsForFlag());
  s->stopRoutine("flag");  // destroyed at its wait (ASan checks nothing is freed twice)
  frames(2);
  EXPECT_EQ(s->runningRoutineCount(), 0);
}

TEST(EventTest, HandlerMayRemoveItselfWhileInvoked) {
  Event<int, int> changed;
  std::vector<int> seen;
  Event<int, int>::Id self = 0;
  self = changed.add([&](int, int now) {
    seen.push_back(now);
    changed.remove(self);
  });
  Event<int, int>::Id later = changed.add([&](int, int now) { seen.push_back(100 + now); });
  changed.add([&](int, int) { changed.remove(later); }, &seen);
  changed.invoke(0, 1);
  changed.invoke(1, 2);
  EXPECT_EQ(seen, (std::vector<int>{1, 101}));
  changed.removeKey(&seen);
  EXPECT_TRUE(changed.empty());
}
