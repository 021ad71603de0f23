// Costs of the saved key-value store: the durable flush the game does at level completion and
// when leaving the settings screen, the load at start-up, and the text conversion on its own.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreFormat.h"

namespace {

// About what the game keeps: 20 star counts, flags, money, volumes, plus room to grow.
void fillStore(engine::KeyValueStore& store, int keys, int32_t salt) {
  // The key names depend only on i, so repeated calls overwrite the same entries and the store
  // keeps its size, while a new salt changes the values. With 40 keys, 10 are floats and 30
  // integers; key 5 with salt 2 holds 7.
  for (int i = 0; i < keys; ++i) {
    if (i % 4 == 0) {
      store.setFloat("fLevel" + std::to_string(i), static_cast<float>(i + salt) * 0.01f);
    } else {
      store.setInt("iLevelStarCount" + std::to_string(i), i + salt);
    }
  }
}

// mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy of the pattern.
// The result is an empty path if no folder could be made.
std::filesystem::path makeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ty-store-bench-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) return {};
  return buffer.data();
}

void BM_FlushChangedStore(benchmark::State& state) {
  std::filesystem::path folder = makeFolder();
  engine::KeyValueStore store;
  store.open(folder / "progress.store");
  int32_t salt = 0;
  for (auto _ : state) {
    // Raising the salt gives each flush changed values to write. The refill is inside the timed
    // loop, so its cost is part of the figure.
    fillStore(store, static_cast<int>(state.range(0)), ++salt);
    if (!store.flush()) state.SkipWithError("flush failed");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FlushChangedStore)->Arg(40)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_LoadStore(benchmark::State& state) {
  std::filesystem::path folder = makeFolder();
  {
    // The inner scope ends the writing store before any load is timed.
    engine::KeyValueStore store;
    store.open(folder / "progress.store");
    fillStore(store, static_cast<int>(state.range(0)), 1);
    store.flush();
  }
  for (auto _ : state) {
    // A new store for each pass starts without entries left from the pass before.
    engine::KeyValueStore store;
    benchmark::DoNotOptimize(store.open(folder / "progress.store"));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadStore)->Arg(40)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_EncodeDecode(benchmark::State& state) {
  engine::StoreEntries entries;
  for (int i = 0; i < state.range(0); ++i) {
    // The quotes and the newline in the keys make the conversion deal with characters that a plain
    // key would not contain.
    entries.emplace("key \"" + std::to_string(i) + "\"\n",
                    i % 2 ? engine::StoreValue(i) : engine::StoreValue(i * 0.1f));
  }
  std::string error;
  for (auto _ : state) {
    std::string text = engine::StoreFormat::encode(entries);
    engine::StoreEntries back;
    benchmark::DoNotOptimize(engine::StoreFormat::decode(text, back, error));
  }
  // One item is one entry encoded and decoded, so the rate reads as entries per second.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EncodeDecode)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
