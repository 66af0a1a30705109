#pragma once
// The messenger's buddies and sessions by id: kept in id order, as walks and lists hand them
// out, and found through a hash of the id, so a look-up costs the same however many there
// are. The index holds views of the map's own keys and iterators into it, both of which stay
// valid until their entry is erased.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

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

  std::unique_ptr<T>& operator[](const std::u16string& id) {
    auto [it, added] = map_.try_emplace(id);
    if (added) index_.emplace(std::u16string_view(it->first), it);
    return it->second;
  }
  iterator find(std::u16string_view id) {
    auto found = index_.find(id);
    return found == index_.end() ? map_.end() : found->second;
  }
  const_iterator find(std::u16string_view id) const {
    auto found = index_.find(id);
    return found == index_.end() ? map_.end() : const_iterator(found->second);
  }
  iterator erase(iterator it) {
    index_.erase(std::u16string_view(it->first));
    return map_.erase(it);
  }
  size_t erase(std::u16string_view id) {
    auto it = find(id);
    if (it == map_.end()) return 0;
    erase(it);
    return 1;
  }

 private:
  Map map_;
  std::unordered_map<std::u16string_view, iterator> index_;
};

}  // namespace sim
