// Preferences store: the cost of save() with nothing changed (called on every
// GUI pass during a match) and of a save that commits a few dozen keys.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"

namespace {

namespace fs = std::filesystem;

// A store on a fresh file in its own temp folder, removed afterwards.
struct TempStore {
  fs::path dir;
  eng::PrefsStore store;
  TempStore() {
    std::string tmpl = (fs::temp_directory_path() / "prefs_bench_XXXXXX").string();
    if (mkdtemp(tmpl.data())) dir = tmpl;
    eng::log::setQuiet(true);
    store.open((dir / "prefs.sqlite").string());
    // A realistic file: a few hundred keys already saved.
    for (int i = 0; i < 300; ++i) store.setInt("existing key " + std::to_string(i), i);
    store.save();
  }
  ~TempStore() {
    store.close();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

void BM_SaveNothingChanged(benchmark::State& state) {
  TempStore t;
  for (auto _ : state) benchmark::DoNotOptimize(t.store.save());
}
BENCHMARK(BM_SaveNothingChanged);

void BM_Save30ChangedKeys(benchmark::State& state) {
  TempStore t;
  std::vector<std::string> keys;
  for (int i = 0; i < 30; ++i) keys.push_back("match key " + std::to_string(i));
  int32_t gen = 0;
  for (auto _ : state) {
    ++gen;
    for (size_t i = 0; i < keys.size(); ++i) {
      if (i % 3 == 0)
        t.store.setInt(keys[i], gen);
      else if (i % 3 == 1)
        t.store.setFloat(keys[i], static_cast<float>(gen) * 0.5f);
      else
        t.store.setString(keys[i], "value " + std::to_string(gen));
    }
    if (!t.store.save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_Save30ChangedKeys)->Unit(benchmark::kMicrosecond);

void BM_GetInt(benchmark::State& state) {
  TempStore t;
  for (auto _ : state) benchmark::DoNotOptimize(t.store.getInt("existing key 150"));
}
BENCHMARK(BM_GetInt);

}  // namespace
