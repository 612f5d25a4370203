#include <algorithm>

#include "core_fixture.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"

using namespace eng;

namespace {
std::vector<std::string> g_log;

struct Logged : Recorder {
  Logged() {
    log = &g_log;
  }
};

// Destroys its own object in awake while another copy exists (the duplicate-singleton rule).
struct Singleton : Behaviour {
  static inline Ref<Singleton> instance;
  static inline int starts = 0, enables = 0, destroys = 0;
  void awake() override {
    if (instance) {
      destroy(&gameObject());
      return;
    }
    instance = this;
  }
  void onEnable() override { ++enables; }
  void start() override { ++starts; }
  void onDestroy() override { ++destroys; }
};
}  // namespace

TEST_F(CoreTest, FrameRunsPhasesInOrder) {
  g_log.clear();
  auto* go = GameObject::create("a");
  go->addComponent<Logged>();
  frames(1);  // 1/60 s: no fixed step yet (0.0167 < 0.02)
  frames(1);  // 0.033: one fixed step
  const std::vector<std::string> want = {"r:awake", "r:enable", "r:start", "r:update", "r:late",
                                         "r:fixed", "r:update", "r:late"};
  EXPECT_EQ(g_log, want);
}

TEST_F(CoreTest, FixedStepsFollowGameTimeAndStopAtTimeScaleZero) {
  struct Count : Behaviour {
    int fixed = 0;
    float dt = 0;
    void fixedUpdate() override {
      ++fixed;
      dt = Time::deltaTime();
    }
  };
  auto* c = GameObject::create()->addComponent<Count>();
  seconds(1.0);
  EXPECT_EQ(c->fixed, 50);
  EXPECT_FLOAT_EQ(c->dt, 0.02f);
  Time::setTimeScale(0);
  seconds(1.0);
  EXPECT_EQ(c->fixed, 50);
  Time::setTimeScale(1);
}

TEST_F(CoreTest, DestroyHappensAtEndOfFrameAndHandlesEmpty) {
  g_log.clear();
  auto* go = GameObject::create("victim");
  Ref<Logged> ref = go->addComponent<Logged>();
  Ref<GameObject> goRef = go;
  frames(1);
  g_log.clear();
  destroy(go);
  EXPECT_EQ(GameObject::find("victim"), nullptr);  // never found again
  EXPECT_TRUE(ref);                                 // still there until the end of the frame
  frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(goRef);
  EXPECT_EQ(g_log, (std::vector<std::string>{"r:disable", "r:destroy"}));
}

TEST_F(CoreTest, DestroyDuringAwakeGetsNoFurtherCallback) {
  Singleton::instance.reset();
  Singleton::starts = Singleton::enables = Singleton::destroys = 0;
  auto* first = GameObject::create("first");
  first->addComponent<Singleton>();
  auto* second = GameObject::create("second");
  Ref<GameObject> secondRef = second;
  EXPECT_EQ(second->addComponent<Singleton>(), nullptr);
  EXPECT_FALSE(secondRef);
  frames(3);
  EXPECT_EQ(Singleton::enables, 1);
  EXPECT_EQ(Singleton::starts, 1);
  EXPECT_EQ(Singleton::destroys, 0);
  EXPECT_EQ(Singleton::instance->gameObject().name(), "first");
}

TEST_F(CoreTest, DelayedAndImmediateDestroy) {
  auto* a = GameObject::create("a");
  auto* b = GameObject::create("b");
  Ref<GameObject> ra = a, rb = b;
  destroy(a, 0.5f);
  destroyImmediate(b);
  EXPECT_FALSE(rb);
  seconds(0.45);
  EXPECT_TRUE(ra);
  seconds(0.1);
  EXPECT_FALSE(ra);
}

TEST_F(CoreTest, ActivationDrivesEnableAndStart) {
  g_log.clear();
  auto* parent = GameObject::create("p");
  auto* child = GameObject::create("c");
  child->transform().setParent(&parent->transform());
  parent->setActive(false);
  child->addComponent<Logged>();
  frames(2);
  EXPECT_EQ(g_log, (std::vector<std::string>{"r:awake"}));  // awake at creation, nothing while inactive
  parent->setActive(true);
  frames(1);
  ASSERT_GE(g_log.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(g_log.begin(), g_log.begin() + 3),
            (std::vector<std::string>{"r:awake", "r:enable", "r:start"}));
  g_log.clear();
  child->getComponent<Logged>()->setEnabled(false);
  frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"r:disable"}));
}

// A component that could not start waits through idle frames, then starts
// in the frame after whatever makes it active and enabled.
TEST_F(CoreTest, AWaitingComponentStartsWhenItBecomesActiveAndEnabled) {
  struct Counter : Behaviour {
    int starts = 0, updates = 0;
    void start() override { ++starts; }
    void update() override { ++updates; }
  };
  struct Case {
    const char* what;
    void (*hold)(GameObject& parent, GameObject& child, Counter& c);
    void (*release)(GameObject& parent, GameObject& child, Counter& c);
  };
  const Case cases[] = {
      {"enabled again", [](GameObject&, GameObject&, Counter& c) { c.setEnabled(false); },
       [](GameObject&, GameObject&, Counter& c) { c.setEnabled(true); }},
      {"its object activated", [](GameObject&, GameObject& o, Counter&) { o.setActive(false); },
       [](GameObject&, GameObject& o, Counter&) { o.setActive(true); }},
      {"its parent activated", [](GameObject& p, GameObject&, Counter&) { p.setActive(false); },
       [](GameObject& p, GameObject&, Counter&) { p.setActive(true); }},
      {"moved out from under its inactive parent", [](GameObject& p, GameObject&, Counter&) { p.setActive(false); },
       [](GameObject&, GameObject& o, Counter&) { o.transform().setParent(nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Engine::get().resetForTests();
    auto* parent = GameObject::create("p");
    auto* child = GameObject::create("c");
    child->transform().setParent(&parent->transform());
    auto* counter = child->addComponent<Counter>();
    c.hold(*parent, *child, *counter);
    frames(3);
    EXPECT_EQ(counter->starts, 0);
    c.release(*parent, *child, *counter);
    frames(2);
    EXPECT_EQ(counter->starts, 1);
    EXPECT_EQ(counter->updates, 2);
  }
}

TEST_F(CoreTest, FindsSkipInactiveAndDestroyed) {
  struct Tagged : Behaviour {};
  auto* a = GameObject::create("Fielding - Type1");
  a->setTag("Fielder_Body");
  a->addComponent<Tagged>();
  auto* b = GameObject::create("b");
  b->setTag("Fielder_Body");
  auto* hidden = GameObject::create("hidden");
  auto* hiddenComp = hidden->addComponent<Tagged>();
  hidden->setActive(false);

  EXPECT_EQ(GameObject::find("Fielding - Type1"), a);
  EXPECT_EQ(GameObject::find("hidden"), nullptr);
  EXPECT_EQ(GameObject::findGameObjectsWithTag("Fielder_Body"), (std::vector<GameObject*>{a, b}));
  EXPECT_EQ(GameObject::findWithTag("Fielder_Body"), a);
  EXPECT_EQ(findObjectOfType<Tagged>(), a->getComponent<Tagged>());
  EXPECT_EQ(findObjectsOfType<Tagged>(true).size(), 2u);
  destroy(a);
  EXPECT_EQ(findObjectOfType<Tagged>(), nullptr);
  EXPECT_EQ(findObjectOfType<Tagged>(true), hiddenComp);
}

TEST_F(CoreTest, TemplatesMakeNamedClones) {
  std::string awakeName;
  struct Probe : Behaviour {
    std::string* out = nullptr;
    void awake() override {}
  };
  Templates::registerTemplate("Prefabs/ImageDisplay", [](GameObject& root) {
    root.setName("whatever");
    auto* child = GameObject::create("Page");
    child->transform().setParent(&root.transform(), false);
    root.addComponent<Probe>();
  });
  GameObject* a = Templates::instantiate("Prefabs/ImageDisplay", {1, 2, 3});
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name(), "ImageDisplay(Clone)");
  EXPECT_EQ(a->transform().position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(a->transform().find("Page")->gameObject().name(), "Page");
  EXPECT_EQ(GameObject::find("ImageDisplay(Clone)"), a);
  EXPECT_EQ(Templates::instantiate("Prefabs/Missing"), nullptr);
}

TEST_F(CoreTest, SceneLoadReplacesAtEndOfFrameAndKeepsPersistentObjects) {
  std::vector<std::string> events;
  SceneManager::registerScene("MainMenu", [](Scene&) { GameObject::create("menuThing"); });
  SceneManager::registerScene("InGame", [](Scene&) { GameObject::create("matchThing"); });
  SceneManager::sceneLoaded().add([&](const std::string& n) { events.push_back("loaded " + n); });
  SceneManager::sceneUnloaded().add([&](const std::string& n) { events.push_back("unloaded " + n); });
  SceneManager::loadScene("MainMenu");
  frames(1);
  auto* shell = GameObject::create("shell");
  dontDestroyOnLoad(shell);
  ASSERT_NE(GameObject::find("menuThing"), nullptr);

  SceneManager::loadScene("InGame");
  EXPECT_TRUE(SceneManager::isLoading());
  EXPECT_NE(GameObject::find("menuThing"), nullptr);  // the rest of this frame still sees the old scene
  frames(1);
  EXPECT_FALSE(SceneManager::isLoading());
  EXPECT_EQ(GameObject::find("menuThing"), nullptr);
  EXPECT_NE(GameObject::find("matchThing"), nullptr);
  EXPECT_EQ(GameObject::find("shell"), shell);
  EXPECT_EQ(SceneManager::activeScene()->name(), "InGame");
  EXPECT_EQ(events, (std::vector<std::string>{"loaded MainMenu", "unloaded MainMenu", "loaded InGame"}));
}

TEST_F(CoreTest, AdditiveLoadIsPolledToCompletion) {
  SceneManager::registerScene("InGame", [](Scene&) { GameObject::create("match"); });
  SceneManager::registerScene("Ground", [](Scene&) { GameObject::create("stadium"); });
  SceneManager::loadScene("InGame");
  frames(1);
  auto op = SceneManager::loadSceneAsync("Ground", true);
  EXPECT_FALSE(op->isDone());  // built at the end of the next frame
  EXPECT_TRUE(SceneManager::isLoading());
  frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_NE(GameObject::find("match"), nullptr);
  EXPECT_NE(GameObject::find("stadium"), nullptr);
  EXPECT_EQ(SceneManager::activeScene()->name(), "InGame");
  EXPECT_TRUE(SceneManager::setActiveScene("Ground"));
  EXPECT_EQ(GameObject::create("new")->scene()->name(), "Ground");
}

TEST_F(CoreTest, ShutdownRunsQuitHooksBeforeDestroyHooks) {
  std::vector<std::string> order;
  struct Q : Behaviour {
    std::vector<std::string>* o = nullptr;
    void onApplicationQuit() override { o->push_back("quit"); }
    void onDestroy() override { o->push_back("destroy"); }
  };
  GameObject::create()->addComponent<Q>()->o = &order;
  frames(1);
  Engine::get().shutdown();
  EXPECT_EQ(order, (std::vector<std::string>{"quit", "destroy"}));
}

TEST_F(CoreTest, ComponentsAddedToADyingObjectGoWithIt) {
  // The first component's awake destroys the object; the second is added anyway,
  // as a builder adding several components does.
  struct Quitter : Behaviour {
    void awake() override { destroy(&gameObject()); }
  };
  struct Other : Behaviour {
    int awakes = 0;
    void awake() override { ++awakes; }
  };
  auto* go = GameObject::create("dup");
  go->addComponent<Quitter>();
  EXPECT_EQ(go->addComponent<Other>(), nullptr);
  // Also while a component's own destroy is running.
  struct DestroysOwnerOnDestroy : Behaviour {
    void onDestroy() override { destroyImmediate(&gameObject()); }
  };
  auto* b = GameObject::create("b");
  auto* c = b->addComponent<DestroysOwnerOnDestroy>();
  destroyImmediate(c);
  frames(2);
  EXPECT_TRUE(findObjectsOfType<Other>(true).empty());
  EXPECT_EQ(findObjectOfType<DestroysOwnerOnDestroy>(true), nullptr);
}

TEST_F(CoreTest, ASubsystemDestroyedFirstIsNeverCalledAgain) {
  struct Counting : FrameSubsystem {
    int* frames;
    explicit Counting(int* f) : frames(f) {}
    void onInput(double) override { ++*frames; }
  };
  int n = 0;
  {
    Counting c(&n);
    Engine::get().addSubsystem(&c);
    frames(1);
  }
  frames(2);  // would call the destroyed one without the self-removal (ASan checks)
  EXPECT_EQ(n, 1);
}
