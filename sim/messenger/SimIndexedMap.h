#pragma once
// The messenger's buddies and sessions by id: kept in id order, as walks and lists hand them
// out, and found through a hash of the id, so a look-up costs the same however many there
// are. The index stays small, so that it stays in the cache with many entries: a table of
// 4-byte slots probed in line, each holding part of the id's hash and the place of an entry
// in one dense array, in the order the ids came; an entry holds the whole hash, where its id's
// copy lies in one dense buffer of every id, the entry's iterator and its object. A look-up
// compares the id against that copy and not the map's own key, which lives in a node of its
// own somewhere on the heap: ids that came in a row lie side by side, so a walk in that order
// reads them in line. Iterators stay valid until their entry is erased; an object changes
// only through Put, which keeps its entry.

#include <cstddef>
#include <cstdint>
#include <cstring>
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
    uint32_t keyAt = 0;
    uint32_t keyLength = 0;
    T* value = nullptr;
    iterator it{};
  };

  // A slot: 0 when free, else the entry's place plus one in its low bits (one more bit than
  // the table's size needs, as there are fewer entries than slots) and part of the hash's
  // upper half above them. Four bytes a slot keep 20,000 entries' table in 128 KB.
  uint32_t PlaceBits() const { return placeBits_; }
  uint32_t TagOf(size_t hash) const {
    return static_cast<uint32_t>(static_cast<uint64_t>(hash) >> 32) & ~PlaceBits();
  }
  uint32_t SlotOf(size_t hash, size_t entry) const {
    return TagOf(hash) | static_cast<uint32_t>(entry + 1);
  }
  size_t EntryOf(uint32_t slot) const { return static_cast<size_t>(slot & PlaceBits()) - 1; }
  static bool SameKey(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
  }

  static size_t Hash(std::u16string_view id) { return std::hash<std::u16string_view>()(id); }
  size_t Mask() const { return slots_.size() - 1; }

  const Entry* Find(std::u16string_view id) const {
    // Callers often ask several things of one id in a row (a buddy, then whether it is
    // blocked, then whether it is left out): the last entry found answers them without a
    // hash of the id.
    if (recent_ < entries_.size() && SameKey(KeyOf(entries_[recent_]), id))
      return &entries_[recent_];
    if (slots_.empty()) return nullptr;
    const uint32_t slot = slots_[Locate(id, Hash(id))];
    if (!slot) return nullptr;
    recent_ = EntryOf(slot);
    return &entries_[recent_];
  }
  // The slot that holds `id`, or the free slot where it would go.
  size_t Locate(std::u16string_view id, size_t hash) const {
    size_t at = hash & Mask();
    const uint32_t tag = TagOf(hash);
    for (; slots_[at]; at = (at + 1) & Mask()) {
      if ((slots_[at] & ~PlaceBits()) != tag) continue;
      const Entry& entry = entries_[EntryOf(slots_[at])];
      if (entry.hash == hash && SameKey(KeyOf(entry), id)) break;
    }
    return at;
  }
  std::u16string_view KeyOf(const Entry& entry) const {
    return std::u16string_view(keys_.data() + entry.keyAt, entry.keyLength);
  }
  // The free slot where an entry of this hash goes.
  size_t FreeSlot(size_t hash) const {
    size_t at = hash & Mask();
    while (slots_[at]) at = (at + 1) & Mask();
    return at;
  }

  void Insert(iterator it) {
    // At most three quarters full: a probe stays within a line or two, and the table stays
    // small enough to be read from the cache with tens of thousands of entries.
    if (map_.size() * 4 > slots_.size() * 3) Grow();
    const std::u16string_view key(it->first);
    const size_t hash = Hash(key);
    // The ids of erased entries stay in the buffer until they are half of it.
    if (keys_.size() + key.size() > UINT32_MAX ||
        (erasedKeys_ > 4096 && erasedKeys_ * 2 > keys_.size()))
      CompactKeys();
    entries_.push_back(Entry{hash, static_cast<uint32_t>(keys_.size()),
                             static_cast<uint32_t>(key.size()), it->second.get(), it});
    keys_.insert(keys_.end(), key.begin(), key.end());
    slots_[FreeSlot(hash)] = SlotOf(hash, entries_.size() - 1);
  }
  void CompactKeys() {
    std::vector<char16_t> keys;
    keys.reserve(keys_.size() - erasedKeys_);
    for (Entry& entry : entries_) {
      const std::u16string_view key = KeyOf(entry);
      entry.keyAt = static_cast<uint32_t>(keys.size());
      keys.insert(keys.end(), key.begin(), key.end());
    }
    keys_.swap(keys);
    erasedKeys_ = 0;
  }
  void Grow() {
    slots_.assign(slots_.empty() ? 16 : slots_.size() * 2, 0);
    // A table of 2^k slots holds fewer than 2^k entries: places up to 2^k take k + 1 bits.
    placeBits_ = static_cast<uint32_t>(slots_.size() * 2 - 1);
    for (size_t i = 0; i < entries_.size(); ++i)
      slots_[FreeSlot(entries_[i].hash)] = SlotOf(entries_[i].hash, i);
  }
  // Frees a slot and moves up the ones after it that probed past it, so no probe breaks;
  // the last entry then takes the place of the one that went, and its slot follows it.
  void Remove(size_t at) {
    const size_t gone = EntryOf(slots_[at]);
    // The last entry moves into the place of the one that goes.
    recent_ = SIZE_MAX;
    erasedKeys_ += entries_[gone].keyLength;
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
  std::vector<uint32_t> slots_;
  uint32_t placeBits_ = 0;
  std::vector<char16_t> keys_;
  size_t erasedKeys_ = 0;
  // The place of the entry the last look-up found; SIZE_MAX when none.
  mutable size_t recent_ = SIZE_MAX;
};

}  // namespace sim
