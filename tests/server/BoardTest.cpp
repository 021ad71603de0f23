// The boards, straight from the store: each rider name's best accepted run, fastest first, more
// stars first at the same time, then the earlier run; refused and pending runs never show.
#include "ServerFixture.h"
#include "server/Store.h"

namespace server_test {
namespace {

TEST_P(ServerTest, TheBoardHoldsEachRidersBestAcceptedRunFastestFirst) {
  std::unique_ptr<server::Store> store = server::openStore(database_, 2);
  struct Entry {
    const char* name;
    int level;
    bool accepted;
    float time;
    int stars;
  };
  const std::vector<Entry> entries = {
      {"Ann", 0, true, 30.5f, 2}, {"Bo", 0, true, 29.0f, 1},  {"Ann", 0, true, 28.25f, 1},
      {"Cy", 0, true, 28.25f, 3}, {"Di", 0, false, 10.0f, 3}, {"Ed", 0, true, 31.0f, 0},
      {"Bo", 0, true, 35.0f, 3},  {"Fay", 1, true, 12.0f, 3}, {"Gus", 0, true, 28.25f, 3},
  };
  for (size_t i = 0; i < entries.size(); ++i) {
    server::NewSubmission s{entries[i].name, entries[i].level, 0, "run " + std::to_string(i),
                            "digest " + std::to_string(i)};
    ASSERT_TRUE(store->submit(s));
    std::unique_ptr<server::ClaimedJob> job = store->claim();
    ASSERT_TRUE(job);
    server::Measurement m{entries[i].accepted, entries[i].accepted ? "" : "forged", entries[i].time,
                          entries[i].stars, 10};
    job->finish(m);
  }
  // One still pending: never on the board.
  ASSERT_TRUE(store->submit({"Hal", 0, 0, "run pending", "digest pending"}));

  std::vector<std::string> names;
  std::vector<float> times;
  for (const auto& entry : store->top(0, 10)) {
    names.push_back(entry.name);
    times.push_back(entry.time);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Cy", "Gus", "Ann", "Bo", "Ed"}));
  EXPECT_EQ(times, (std::vector<float>{28.25f, 28.25f, 28.25f, 29.0f, 31.0f}));
  EXPECT_EQ(store->top(0, 2).size(), 2u);
  EXPECT_EQ(store->top(1, 10).size(), 1u);
  EXPECT_TRUE(store->top(2, 10).empty());
  EXPECT_FALSE(store->submit({"Zed", 0, 0, "run 0", "digest 0"})) << "a duplicate";
}

}  // namespace
}  // namespace server_test
