/*
 * Tests drive the engine by frames or seconds, while recorders sharing one vector append their
 * callbacks to it, so the order across objects can be compared.
 */
#pragma once
// A clean engine for each test, stepping 60 Hz frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/time.h"

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Engine::get().resetForTests(); }
  void TearDown() override { eng::Engine::get().resetForTests(); }
  // Zero or a negative n runs no frame.
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) eng::Engine::get().frame(1.0 / 60.0);
  }
  void seconds(double s) { eng::Engine::get().runFor(s); }
};

// Records its callbacks into a shared log.
struct Recorder : eng::Behaviour {
  // Not owned: the vector must outlive the last callback, or this must be nulled first.
  std::vector<std::string>* log = nullptr;
  std::string id = "r";
  // With id "r", awake() adds "r:awake"; callbacks that come before log is set are dropped.
  void put(const char* what) {
    if (log) log->push_back(id + ":" + what);
  }
  void awake() override { put("awake"); }
  void onEnable() override { put("enable"); }
  void start() override { put("start"); }
  void fixedUpdate() override { put("fixed"); }
  void update() override { put("update"); }
  void lateUpdate() override { put("late"); }
  void onDisable() override { put("disable"); }
  void onDestroy() override { put("destroy"); }
};
