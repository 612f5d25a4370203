// A headless run is repeatable: the same seed and the same input script give
// the same game frame by frame (every object's transform, what the GUI drew)
// and the same saved store. Each run is a child process forked from the same
// start, so nothing a run leaves in memory can reach the other. A physics
// scene stepped alone ends in a state pinned by its hash.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "framework/game_states.h"
#include "match/in_gamecontroller.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/input/input_script.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "tests/boot/boot_fixture.h"
#include "tests/boot/runner_frame.h"
#include "tests/platform/physics/physics_test_util.h"

namespace {

using G = GAME_STATE;

// FNV-1a over the bytes of each value; floats by their bits, so a difference
// in the last place shows.
class Hash {
 public:
  void bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
  }
  template <class T>
  void add(const T& v) {
    bytes(&v, sizeof v);
  }
  void add(const std::string& s) {
    add(s.size());
    bytes(s.data(), s.size());
  }
  void add(const eng::Vec3& v) {
    add(v.x), add(v.y), add(v.z);
  }
  void add(const eng::Quat& q) {
    add(q.x), add(q.y), add(q.z), add(q.w);
  }
  void add(const eng::Rect& r) {
    add(r.x), add(r.y), add(r.width), add(r.height);
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

// Every live object in creation order: name, active, world pose.
uint64_t transformsHash() {
  Hash h;
  for (const auto& o : eng::ObjectWorld::get().objects()) {
    if (!o->alive() || o->isDestroying()) continue;
    const eng::Transform& t = o->transform();
    h.add(o->name());
    h.add(o->activeInHierarchy());
    h.add(t.position());
    h.add(t.rotation());
    h.add(t.lossyScale());
  }
  return h.value();
}

uint64_t drawsHash(const eng::DrawList& list) {
  Hash h;
  for (const eng::DrawCommand& c : list.commands) {
    h.add(c.kind), h.add(c.control), h.add(c.state);
    h.add(c.rect), h.add(c.rotation), h.add(c.uv);
    h.add(c.texture), h.add(c.text), h.add(c.fontSize), h.add(c.alignment);
    h.add(c.color.r), h.add(c.color.g), h.add(c.color.b), h.add(c.color.a);
    h.add(c.depth), h.add(c.enabled), h.add(c.clipped);
  }
  return h.value();
}

// The saved store file, row by row in key order.
uint64_t storeHash(const std::string& path) {
  Hash h;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return 0;
  }
  sqlite3_stmt* rows = nullptr;
  sqlite3_prepare_v2(db, "SELECT key, type, int_value, float_value, text_value FROM prefs ORDER BY key", -1, &rows,
                     nullptr);
  while (rows && sqlite3_step(rows) == SQLITE_ROW) {
    for (int col = 0; col < 5; ++col) {
      const auto* text = sqlite3_column_text(rows, col);
      h.add(std::string(text ? reinterpret_cast<const char*>(text) : "<null>"));
    }
  }
  sqlite3_finalize(rows);
  sqlite3_close(db);
  return h.value();
}

// What one run saw.
struct Trace {
  std::vector<uint64_t> transforms, draws;  // one of each a frame
  uint64_t store = 0;
  std::vector<std::string> screens;  // the screen switches, in order

  std::string serialise() const {
    std::ostringstream out;
    out << transforms.size() << ' ' << store << '\n';
    for (size_t i = 0; i < transforms.size(); ++i) out << transforms[i] << ' ' << draws[i] << '\n';
    for (const std::string& s : screens) out << s << '\n';
    return out.str();
  }
  static Trace parse(const std::string& text) {
    Trace t;
    std::istringstream in(text);
    size_t frames = 0;
    in >> frames >> t.store;
    t.transforms.resize(frames);
    t.draws.resize(frames);
    for (size_t i = 0; i < frames; ++i) in >> t.transforms[i] >> t.draws[i];
    for (std::string s; in >> s;) t.screens.push_back(s);
    return t;
  }
};

// From a fresh profile through the consent, the main menu and the quick-match
// set-up (team, overs, play mode) into the match, then the toss and the
// openers; positions on the 960x640 canvas.
constexpr const char* kScript = R"(# a quick match from a fresh start
at 1.0 tap 480 470      # consent
at 8.0 tap 289 279      # Quick Match
at 9.5 tap 775 594      # team: continue
at 11.0 tap 775 564     # overs: continue
at 12.5 tap 700 545     # play mode: continue
at 14.0 tap 148 597     # the ground view: skip
at 22.0 tap 775 564     # the target: continue
at 28.5 tap 852 114     # the bowler: continue
at 30.5 tap 861 599     # the guide: close
at 32.0 tap 148 597     # skip
at 34.0 tap 870 600     # tap to play
at 36.0 tap 480 420     # the length
at 36.8 tap 480 400     # the speed meter
at 37.6 tap 870 600     # bowl
at 39.0 tap 870 600     # tap to play, when the player bats
)";
constexpr double kRunSeconds = 50;

class DeterminismTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    runner_.attach();
  }
  void TearDown() override {
    runner_.detach();
    BootTest::TearDown();
  }

  // One run of the script from the first scene, on its own store file.
  Trace play(uint32_t seed, const std::string& script, const std::string& storeFile) {
    Trace trace;
    eng::prefs().open(storeFile);
    eng::Random::seed(seed);
    GameStates::RegisterStates(G::LOADING, [] {});
    eng::ScriptPlayer player(eng::parseInputScript(script).script);
    eng::SceneManager::loadScene(content::kFirstScene);
    G shown = GameStates::currentState;
    int frame = 0;
    InGamecontroller::InGamecontrollerOnStateChanged.add(
        [&](INGAME_STATES, INGAME_STATES next) {
          trace.screens.push_back(std::string("match:") + toString(next) + "@" + std::to_string(frame));
        },
        &trace);
    double clock = 0;
    for (; clock < kRunSeconds; ++frame, clock += kFrame) {
      player.feed(clock, input_);
      eng::Engine::get().frame(kFrame);
      trace.transforms.push_back(transformsHash());
      trace.draws.push_back(drawsHash(draws()));
      if (GameStates::currentState != shown) {
        shown = GameStates::currentState;
        trace.screens.push_back(std::string(toString(shown)) + "@" + std::to_string(frame));
      }
    }
    InGamecontroller::InGamecontrollerOnStateChanged.removeKey(&trace);
    eng::Prefs::save();
    trace.store = storeHash(storeFile);
    return trace;
  }

  // The run in a child forked from this process as it is now.
  Trace playInChild(uint32_t seed, const std::string& script, const std::string& storeFile) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
      close(pipeEnds[0]);
      const std::string text = play(seed, script, storeFile).serialise();
      for (size_t sent = 0; sent < text.size();) {
        const ssize_t n = write(pipeEnds[1], text.data() + sent, text.size() - sent);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
      }
      close(pipeEnds[1]);
      _exit(0);
    }
    close(pipeEnds[1]);
    std::string text;
    char buffer[65536];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run did not end cleanly";
    return Trace::parse(text);
  }

  std::string file(const char* name) const { return dir_ + "/" + name; }

  RunnerFrame runner_;
};

// The first frame where two runs part, or -1.
int firstDifference(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b) {
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) return static_cast<int>(i);
  return a.size() == b.size() ? -1 : static_cast<int>(std::min(a.size(), b.size()));
}

TEST_F(DeterminismTest, TheSameSeedAndScriptPlayTheSameGame) {
  // No connection to the store may cross the fork: each run opens its own file.
  eng::prefs().close();
  eng::prefs().deleteAll();
  const Trace first = playInChild(7, kScript, file("first.sqlite"));
  const Trace second = playInChild(7, kScript, file("second.sqlite"));
  if (std::getenv("DETERMINISM_SHOW"))
    for (const std::string& s : first.screens) std::printf("%s\n", s.c_str());
  ASSERT_GT(first.transforms.size(), 0u);
  EXPECT_EQ(first.transforms.size(), second.transforms.size());
  EXPECT_EQ(-1, firstDifference(first.transforms, second.transforms)) << "frame where the transforms part";
  EXPECT_EQ(-1, firstDifference(first.draws, second.draws)) << "frame where the GUI draws part";
  EXPECT_NE(0u, first.store);
  EXPECT_EQ(first.store, second.store);
  EXPECT_EQ(first.screens, second.screens);
  // The script plays into the match (to the first delivery when the match flow
  // keeps its timing; DETERMINISM_SHOW=1 prints the road to re-time it), and
  // the hashes see the game move.
  std::string road;
  for (const std::string& s : first.screens) road += s + " ";
  EXPECT_NE(std::string::npos, road.find("match:SHOW_PITCH@")) << road;
  EXPECT_NE(first.transforms.front(), first.transforms.back());
  EXPECT_NE(first.draws.front(), first.draws.back());
}

// A ground, a slope and bodies thrown onto them, stepped alone.
class PhysicsScene : public eng::test::PhysicsTest {
 protected:
  uint64_t playAndHash() {
    using eng::Vec3;
    box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    eng::GameObject* slope = box("Slope", {4, 1, 0}, {4, 0.5f, 4});
    slope->transform().setRotation(eng::Quat::euler(0, 0, 20));
    std::vector<eng::Rigidbody*> bodies;
    const Vec3 starts[] = {{0, 3, 0}, {0.3f, 5, 0.2f}, {4, 4, 0}, {-2, 1, 1}};
    const Vec3 throws[] = {{0, 0, 0}, {1, 0, -2}, {0, -3, 0}, {6, 4, 0}};
    for (size_t i = 0; i < std::size(starts); ++i) {
      eng::GameObject* b = ball("Ball" + std::to_string(i), starts[i], 0.3f + 0.1f * static_cast<float>(i));
      b->getComponent<eng::SphereCollider>()->setBounciness(0.6f);
      auto* rb = b->getComponent<eng::Rigidbody>();
      rb->setMass(1.0f + static_cast<float>(i));
      rb->addForce(throws[i], eng::ForceMode::VelocityChange);
      bodies.push_back(rb);
    }
    eng::GameObject* crate = box("Crate", {-1, 2, -1}, {1, 1, 1});
    crate->transform().setRotation(eng::Quat::euler(30, 45, 10));
    bodies.push_back(crate->addComponent<eng::Rigidbody>());
    step(150);  // three seconds
    Hash h;
    for (eng::Rigidbody* rb : bodies) {
      h.add(rb->transform().position());
      h.add(rb->transform().rotation());
      h.add(rb->velocity());
      h.add(rb->angularVelocity());
    }
    return h.value();
  }
};

TEST_F(PhysicsScene, EndsInThePinnedState) {
  const uint64_t first = playAndHash();
  eng::Engine::get().resetForTests();
  eng::Physics::resetForTests();
  EXPECT_EQ(first, playAndHash()) << "the same scene twice in one process";
  // A change here means the physics moves differently: check why before re-pinning.
  EXPECT_EQ(14615816762764949875ull, first) << "pinned hash";
}

}  // namespace
