#pragma once
// The messenger's buddies and sessions by id: kept in id order, as walks and lists hand them
// out, and found through a hash of the id, so a look-up costs the same however many there
// are. The index stays small, so that it stays in the cache with many entries: a table of
// 8-byte slots probed in line, each holding part of the id's hash and the place of an entry
// in one dense array, in the order the ids came; an entry holds the whole hash, a view of the
// map's own key, the entry's iterator and its object. Views and iterators stay valid until
// their entry is erased; an object changes only through Put, which keeps its entry.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sim {

template <class T>
class IndexedMap {
 public:
  using Map = std::map<std::u16string, std::unique_ptr<T>, std::less<>>;
  using iterator = typename Map::iterator;
  using const_iterator = typename Map::const_iterator;

  iterator begin() { return map_.begin(); }
  iterator end() { return map_.end(); }
  const_iterator begin() const { return map_.begin(); }
  const_iterator end() const { return map_.end(); }
  size_t size() const { return map_.size(); }
  bool empty() const { return map_.empty(); }

  // Stores `value` under `id`, in place of any object there; answers the object now stored.
  T* Put(const std::u16string& id, std::unique_ptr<T> value) {
    auto [it, added] = map_.try_emplace(id);
    it->second = std::move(value);
    if (added) Insert(it);
    else entries_[EntryOf(slots_[Locate(it->first, Hash(it->first))])].value = it->second.get();
    return it->second.get();
  }
  // The object under `id`, made by `make` when there is none.
  template <class Make>
  T& Ensure(const std::u16string& id, Make make) {
    if (T* found = Get(id)) return *found;
    return *Put(id, make());
  }
  T* Get(std::u16string_view id) const {
    const Entry* entry = Find(id);
    return entry ? entry->value : nullptr;
  }
  iterator find(std::u16string_view id) {
    const Entry* entry = Find(id);
    return entry ? entry->it : map_.end();
  }
  const_iterator find(std::u16string_view id) const {
    const Entry* entry = Find(id);
    return entry ? const_iterator(entry->it) : map_.end();
  }
  iterator erase(iterator it) {
    Remove(Locate(it->first, Hash(it->first)));
    return map_.erase(it);
  }
  size_t erase(std::u16string_view id) {
    auto it = find(id);
    if (it == map_.end()) return 0;
    erase(it);
    return 1;
  }

 private:
  struct Entry {
    size_t hash = 0;
    std::u16string_view key;
    T* value = nullptr;
    iterator it{};
  };

  // A slot: 0 when free, else the hash's upper half over the entry's place plus one.
  static constexpr uint64_t kTagBits = 0xFFFFFFFF00000000u;
  static uint64_t SlotOf(size_t hash, size_t entry) {
    return (static_cast<uint64_t>(hash) & kTagBits) | (static_cast<uint64_t>(entry) + 1);
  }
  static size_t EntryOf(uint64_t slot) { return static_cast<size_t>(slot & ~kTagBits) - 1; }

  static size_t Hash(std::u16string_view id) { return std::hash<std::u16string_view>()(id); }
  size_t Mask() const { return slots_.size() - 1; }

  const Entry* Find(std::u16string_view id) const {
    if (slots_.empty()) return nullptr;
    const uint64_t slot = slots_[Locate(id, Hash(id))];
    return slot ? &entries_[EntryOf(slot)] : nullptr;
  }
  // The slot that holds `id`, or the free slot where it would go.
  size_t Locate(std::u16string_view id, size_t hash) const {
    size_t at = hash & Mask();
    for (; slots_[at]; at = (at + 1) & Mask()) {
      if (((slots_[at] ^ static_cast<uint64_t>(hash)) & kTagBits) != 0) continue;
      const Entry& entry = entries_[EntryOf(slots_[at])];
      if (entry.hash == hash && entry.key == id) break;
    }
    return at;
  }
  // The free slot where an entry of this hash goes.
  size_t FreeSlot(size_t hash) const {
    size_t at = hash & Mask();
    while (slots_[at]) at = (at + 1) & Mask();
    return at;
  }

  void Insert(iterator it) {
    // At most half full, so a probe stays short.
    if ((map_.size()) * 2 > slots_.size()) Grow();
    const std::u16string_view key(it->first);
    const size_t hash = Hash(key);
    entries_.push_back(Entry{hash, key, it->second.get(), it});
    slots_[FreeSlot(hash)] = SlotOf(hash, entries_.size() - 1);
  }
  void Grow() {
    slots_.assign(slots_.empty() ? 16 : slots_.size() * 2, 0);
    for (size_t i = 0; i < entries_.size(); ++i)
      slots_[FreeSlot(entries_[i].hash)] = SlotOf(entries_[i].hash, i);
  }
  // Frees a slot and moves up the ones after it that probed past it, so no probe breaks;
  // the last entry then takes the place of the one that went, and its slot follows it.
  void Remove(size_t at) {
    const size_t gone = EntryOf(slots_[at]);
    slots_[at] = 0;
    for (size_t next = (at + 1) & Mask(); slots_[next]; next = (next + 1) & Mask()) {
      const size_t home = entries_[EntryOf(slots_[next])].hash & Mask();
      // The entry at `next` may fill the hole when its home is not between the hole and it.
      const bool movable = at <= next ? (home <= at || home > next) : (home <= at && home > next);
      if (!movable) continue;
      slots_[at] = slots_[next];
      slots_[next] = 0;
      at = next;
    }
    const size_t last = entries_.size() - 1;
    if (gone != last) {
      size_t slot = entries_[last].hash & Mask();
      while (!slots_[slot] || EntryOf(slots_[slot]) != last) slot = (slot + 1) & Mask();
      slots_[slot] = SlotOf(entries_[last].hash, gone);
      entries_[gone] = entries_[last];
    }
    entries_.pop_back();
  }

  Map map_;
  std::vector<Entry> entries_;
  std::vector<uint64_t> slots_;
};

}  // namespace sim
