// World values and activity in a hierarchy are kept between reads: whatever
// changes above or at an object, what it reads next is what a fresh walk up
// its parents gives, bit for bit.
#include <functional>
#include <string>

#include "core_fixture.h"

using namespace eng;

namespace {

// The world matrix and rotation by walking up the parents, as they are defined.
Mat4 freshMatrix(const Transform& t) {
  const Mat4 local = Mat4::trs(t.localPosition(), t.localRotation(), t.localScale());
  return t.parent() ? freshMatrix(*t.parent()) * local : local;
}
Quat freshRotation(const Transform& t) {
  return t.parent() ? (freshRotation(*t.parent()) * t.localRotation()).normalized() : t.localRotation();
}
bool freshActive(const GameObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (!t->gameObject().activeSelf()) return false;
  return true;
}

// Exact, where the operators of Vec3 and Quat allow for rounding.
bool same(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool same(const Quat& a, const Quat& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

void expectFresh(const Transform& t, const std::string& what) {
  const Mat4 m = freshMatrix(t);
  EXPECT_EQ(t.localToWorldMatrix(), m) << what;
  EXPECT_EQ(t.worldToLocalMatrix(), m.inverse()) << what;
  EXPECT_TRUE(same(t.rotation(), freshRotation(t))) << what;
  const Vec3 p = t.parent() ? freshMatrix(*t.parent()).multiplyPoint3x4(t.localPosition()) : t.localPosition();
  EXPECT_TRUE(same(t.position(), p)) << what;
}

class HierarchyTest : public CoreTest {
 public:  // the tables' changes reach the objects
  // root > middle > leaf, and a spare object to move things under.
  void SetUp() override {
    CoreTest::SetUp();
    root = make("root", {1, 2, 3}, {10, 20, 30}, {2, 2, 2});
    middle = make("middle", {0, 1, 0}, {0, 45, 0}, {1, 0.5f, 1});
    leaf = make("leaf", {0.5f, 0, 2}, {5, 0, 15}, {1, 1, 3});
    spare = make("spare", {-4, 0, 1}, {0, 0, 90}, {1, 1, 1});
    middle->transform().setParent(&root->transform(), false);
    leaf->transform().setParent(&middle->transform(), false);
  }
  GameObject* make(const char* name, Vec3 p, Vec3 e, Vec3 s) {
    GameObject* o = GameObject::create(name);
    o->transform().setLocalPosition(p);
    o->transform().setLocalEulerAngles(e);
    o->transform().setLocalScale(s);
    return o;
  }
  // Reads every kept value of the chain, so a change must mark them stale.
  void readAll() {
    for (GameObject* o : {root, middle, leaf, spare}) {
      (void)o->transform().localToWorldMatrix();
      (void)o->transform().worldToLocalMatrix();
      (void)o->transform().rotation();
      (void)o->activeInHierarchy();
    }
  }
  GameObject *root = nullptr, *middle = nullptr, *leaf = nullptr, *spare = nullptr;
};

TEST_F(HierarchyTest, EveryChangeAboveOrAtAnObjectReachesWhatItReadsNext) {
  struct Change {
    const char* what;
    std::function<void(HierarchyTest&)> apply;
  };
  const Change changes[] = {
      {"root local position", [](HierarchyTest& h) { h.root->transform().setLocalPosition({7, -1, 2}); }},
      {"root local rotation", [](HierarchyTest& h) { h.root->transform().setLocalRotation(Quat::euler(0, 90, 0)); }},
      {"root local scale", [](HierarchyTest& h) { h.root->transform().setLocalScale({1, 3, 0.5f}); }},
      {"root euler angles", [](HierarchyTest& h) { h.root->transform().setLocalEulerAngles({30, 0, 10}); }},
      {"middle world position", [](HierarchyTest& h) { h.middle->transform().setPosition({3, 3, 3}); }},
      {"middle world rotation", [](HierarchyTest& h) { h.middle->transform().setRotation(Quat::euler(10, 10, 10)); }},
      {"middle turned in itself", [](HierarchyTest& h) { h.middle->transform().rotate({0, 30, 0}); }},
      {"middle turned in the world", [](HierarchyTest& h) { h.middle->transform().rotate({15, 0, 0}, Space::World); }},
      {"middle moved", [](HierarchyTest& h) { h.middle->transform().translate({1, 0, 0}); }},
      {"middle looking", [](HierarchyTest& h) { h.middle->transform().lookAt({10, 0, 10}); }},
      {"middle posed by a watcher",
       [](HierarchyTest& h) { h.middle->transform().setPoseFromWatcher({2, 0, 2}, Quat::euler(0, 60, 0)); }},
      {"leaf local position", [](HierarchyTest& h) { h.leaf->transform().setLocalPosition({0, 0, 0}); }},
      {"middle under the spare, world kept", [](HierarchyTest& h) { h.middle->transform().setParent(&h.spare->transform()); }},
      {"middle under the spare, local kept",
       [](HierarchyTest& h) { h.middle->transform().setParent(&h.spare->transform(), false); }},
      {"middle to the top", [](HierarchyTest& h) { h.middle->transform().setParent(nullptr); }},
      {"root under the spare", [](HierarchyTest& h) { h.root->transform().setParent(&h.spare->transform(), false); }},
      {"spare moved after taking root",
       [](HierarchyTest& h) {
         h.root->transform().setParent(&h.spare->transform(), false);
         h.readAll();
         h.spare->transform().setLocalPosition({0, 9, 0});
       }},
  };
  for (const Change& c : changes) {
    SetUp();
    readAll();
    c.apply(*this);
    for (GameObject* o : {root, middle, leaf, spare}) expectFresh(o->transform(), std::string(c.what) + ": " + o->name());
    // Twice in a row: a change after a read is seen as well.
    readAll();
    root->transform().setLocalPosition(root->transform().localPosition() + Vec3{0, 1, 0});
    expectFresh(leaf->transform(), std::string(c.what) + ", then root moved: leaf");
  }
}

TEST_F(HierarchyTest, ActivityFollowsActivationAndReparenting) {
  auto expectActivity = [&](const std::string& what) {
    for (GameObject* o : {root, middle, leaf, spare})
      EXPECT_EQ(o->activeInHierarchy(), freshActive(*o)) << what << ": " << o->name();
  };
  struct Change {
    const char* what;
    std::function<void(HierarchyTest&)> apply;
  };
  const Change changes[] = {
      {"root off", [](HierarchyTest& h) { h.root->setActive(false); }},
      {"root off and on", [](HierarchyTest& h) { h.root->setActive(false), h.root->setActive(true); }},
      {"leaf off, then root off and on",
       [](HierarchyTest& h) { h.leaf->setActive(false), h.root->setActive(false), h.root->setActive(true); }},
      {"middle off, then root off and on",
       [](HierarchyTest& h) { h.middle->setActive(false), h.root->setActive(false), h.root->setActive(true); }},
      {"spare off, middle under it", [](HierarchyTest& h) {
         h.spare->setActive(false);
         h.middle->transform().setParent(&h.spare->transform());
       }},
      {"spare off, middle under it and back", [](HierarchyTest& h) {
         h.spare->setActive(false);
         h.middle->transform().setParent(&h.spare->transform());
         h.middle->transform().setParent(&h.root->transform());
       }},
      {"root off, middle to the top", [](HierarchyTest& h) {
         h.root->setActive(false);
         h.middle->transform().setParent(nullptr);
       }},
      {"root off, middle destroyed", [](HierarchyTest& h) {
         h.root->setActive(false);
         destroyImmediate(h.middle);
       }},
  };
  for (const Change& c : changes) {
    SetUp();
    readAll();
    c.apply(*this);
    if (!middle->alive()) {
      EXPECT_TRUE(root->transform().children().empty()) << c.what;
      continue;
    }
    expectActivity(c.what);
  }
}

// A component's enable callbacks and its updates follow the kept activity.
TEST_F(HierarchyTest, AComponentUnderAnObjectMovedOutOfAnInactiveParentUpdates) {
  struct Counter : Behaviour {
    int updates = 0;
    void update() override { ++updates; }
  };
  auto* counter = leaf->addComponent<Counter>();
  spare->setActive(false);
  middle->transform().setParent(&spare->transform());
  frames(2);
  EXPECT_EQ(counter->updates, 0);
  EXPECT_FALSE(counter->isActiveAndEnabled());
  middle->transform().setParent(nullptr);
  frames(2);
  EXPECT_TRUE(counter->isActiveAndEnabled());
  EXPECT_EQ(counter->updates, 2);
}

}  // namespace
