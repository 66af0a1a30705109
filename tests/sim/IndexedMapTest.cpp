// The messenger's id index: every entry stays findable through growth, replacement and
// erasures in any order, and walks keep id order.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "sim/messenger/SimIndexedMap.h"

namespace {

struct Item {
  int value = 0;
};

std::unique_ptr<Item> MakeItem(int value) {
  auto item = std::make_unique<Item>();
  item->value = value;
  return item;
}

std::u16string Key(int i) {
  const std::string text = "id-" + std::to_string(i) + "@sim.local";
  return std::u16string(text.begin(), text.end());
}

// Checks the map against the ids it should hold, both ways.
void ExpectHolds(sim::IndexedMap<Item>& map, const std::set<int>& held, int range) {
  // A fatal assertion leaves only this helper, so the calling test carries on after a size
  // mismatch.
  ASSERT_EQ(map.size(), held.size());
  for (int i = 0; i < range; ++i) {
    Item* found = map.Get(Key(i));
    if (held.count(i)) {
      ASSERT_NE(found, nullptr) << i;
      EXPECT_EQ(found->value, i);
      ASSERT_NE(map.find(Key(i)), map.end());
      EXPECT_EQ(map.find(Key(i))->second.get(), found);
    } else {
      EXPECT_EQ(found, nullptr) << i;
      EXPECT_EQ(map.find(Key(i)), map.end());
    }
  }
}

TEST(IndexedMapTest, EntriesStayFindableThroughGrowthAndErasuresInAnyOrder) {
  constexpr int kRange = 600;
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    sim::IndexedMap<Item> map;
    std::set<int> held;
    std::vector<int> order(kRange);
    for (int i = 0; i < kRange; ++i) order[i] = i;
    std::mt19937 random(seed);
    std::shuffle(order.begin(), order.end(), random);
    for (int i : order) {
      map.Put(Key(i), MakeItem(i));
      held.insert(i);
    }
    ExpectHolds(map, held, kRange);
    // Erase two thirds in another order, by id and by iterator, then put some back.
    std::shuffle(order.begin(), order.end(), random);
    // With 600 ids this erases 400 and leaves 200. Odd n erase by id and check the returned count,
    // even n erase through the iterator. That iterator is never end(), because order holds each id
    // once and all of them were put in.
    for (size_t n = 0; n < order.size() * 2 / 3; ++n) {
      const int i = order[n];
      if (n % 2) EXPECT_EQ(map.erase(Key(i)), 1u);
      else map.erase(map.find(Key(i)));
      held.erase(i);
    }
    // Key(601) was never put in, since the ids run from 0 to 599, so erasing it must report 0 and
    // leave the map alone.
    EXPECT_EQ(map.erase(Key(kRange + 1)), 0u);
    ExpectHolds(map, held, kRange);
    // These are the first 200 of the 400 erased ids, so the map grows from 200 back to 400
    // entries.
    for (size_t n = 0; n < order.size() / 3; ++n) {
      map.Put(Key(order[n]), MakeItem(order[n]));
      held.insert(order[n]);
    }
    ExpectHolds(map, held, kRange);
    // The walk is in id order.
    std::vector<std::u16string> walked;
    for (const auto& [id, item] : map) walked.push_back(id);
    EXPECT_TRUE(std::is_sorted(walked.begin(), walked.end()));
  }
}

TEST(IndexedMapTest, PutReplacesTheObjectAndEnsureMakesOneOnlyWhenMissing) {
  sim::IndexedMap<Item> map;
  EXPECT_EQ(map.Get(u"absent"), nullptr);
  EXPECT_EQ(map.find(u"absent"), map.end());
  map.Put(u"a", MakeItem(1));
  // Put hands back the stored object, so the next checks can tell the new object from the first by
  // its address as well as its value.
  Item* replaced = map.Put(u"a", MakeItem(2));
  EXPECT_EQ(map.size(), 1u);
  EXPECT_EQ(map.Get(u"a"), replaced);
  EXPECT_EQ(replaced->value, 2);
  int made = 0;
  // Counts how often Ensure calls the factory: "a" exists and keeps the value 2, "b" is missing
  // and gets 3, which makes one call.
  auto make = [&made] {
    ++made;
    return MakeItem(3);
  };
  EXPECT_EQ(map.Ensure(u"a", make).value, 2);
  EXPECT_EQ(map.Ensure(u"b", make).value, 3);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(map.Get(u"b")->value, 3);
}

}  // namespace
