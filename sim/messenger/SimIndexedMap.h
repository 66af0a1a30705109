#pragma once
// The messenger's buddies and sessions by id: kept in id order, as walks and lists hand them
// out, and found through a hash of the id, so a look-up costs the same however many there
// are. The index is one flat table probed in line: a slot holds the id's hash, a view of the
// map's own key, the entry's iterator and its object, so a look-up reads one slot and the id's
// text before it reaches the object. Views and iterators stay valid until their entry is
// erased; an object changes only through Put, which keeps its slot.

#include <cstddef>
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
    else slots_[Locate(it->first, Hash(it->first))].value = it->second.get();
    return it->second.get();
  }
  // The object under `id`, made by `make` when there is none.
  template <class Make>
  T& Ensure(const std::u16string& id, Make make) {
    if (T* found = Get(id)) return *found;
    return *Put(id, make());
  }
  T* Get(std::u16string_view id) const {
    if (slots_.empty()) return nullptr;
    return slots_[Locate(id, Hash(id))].value;
  }
  iterator find(std::u16string_view id) {
    if (slots_.empty()) return map_.end();
    const Slot& slot = slots_[Locate(id, Hash(id))];
    return slot.used ? slot.it : map_.end();
  }
  const_iterator find(std::u16string_view id) const {
    if (slots_.empty()) return map_.end();
    const Slot& slot = slots_[Locate(id, Hash(id))];
    return slot.used ? const_iterator(slot.it) : map_.end();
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
  struct Slot {
    size_t hash = 0;
    std::u16string_view key;
    T* value = nullptr;
    iterator it{};
    bool used = false;
  };

  static size_t Hash(std::u16string_view id) { return std::hash<std::u16string_view>()(id); }
  size_t Mask() const { return slots_.size() - 1; }

  // The slot that holds `id`, or the free slot where it would go.
  size_t Locate(std::u16string_view id, size_t hash) const {
    size_t at = hash & Mask();
    while (slots_[at].used && (slots_[at].hash != hash || slots_[at].key != id))
      at = (at + 1) & Mask();
    return at;
  }

  void Insert(iterator it) {
    // At most half full, so a probe stays short.
    if ((map_.size()) * 2 > slots_.size()) Grow();
    Place(it);
  }
  void Place(iterator it) {
    const std::u16string_view key(it->first);
    const size_t hash = Hash(key);
    Slot& slot = slots_[Locate(key, hash)];
    slot = Slot{hash, key, it->second.get(), it, true};
  }
  void Grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    for (const Slot& slot : old)
      if (slot.used) Place(slot.it);
  }
  // Frees a slot and moves up the ones after it that probed past it, so no probe breaks.
  void Remove(size_t at) {
    slots_[at] = Slot{};
    for (size_t next = (at + 1) & Mask(); slots_[next].used; next = (next + 1) & Mask()) {
      const size_t home = slots_[next].hash & Mask();
      // The entry at `next` may fill the hole when its home is not between the hole and it.
      const bool movable = at <= next ? (home <= at || home > next) : (home <= at && home > next);
      if (!movable) continue;
      slots_[at] = slots_[next];
      slots_[next] = Slot{};
      at = next;
    }
  }

  Map map_;
  std::vector<Slot> slots_;
};

}  // namespace sim
