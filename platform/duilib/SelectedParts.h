#pragma once
// The pieces of text a copy across list items gathers: for each item, by its position, the
// (first, length) pairs selected in its text, in position order. A copy of a long list
// gathers one entry per item in order, so the entries sit in one array and the pieces of an
// item (nearly always one) sit in the entry: gathering allocates nothing per item.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace DuiLib {

// One item's selected pieces; the first stays in place, more go to the heap.
class CItemParts {
 public:
  using value_type = std::pair<int, int>;
  using iterator = const value_type*;
  using const_iterator = const value_type*;

  CItemParts() = default;
  CItemParts(std::initializer_list<value_type> parts) {
    for (const value_type& part : parts) push_back(part);
  }

  void push_back(const value_type& part) {
    if (m_more.empty() && !m_hasFirst) {
      m_first = part;
      m_hasFirst = true;
      return;
    }
    if (m_more.empty()) m_more.push_back(m_first);
    m_more.push_back(part);
  }
  size_t size() const { return m_more.empty() ? (m_hasFirst ? 1 : 0) : m_more.size(); }
  bool empty() const { return size() == 0; }
  const_iterator begin() const { return m_more.empty() ? &m_first : m_more.data(); }
  const_iterator end() const { return begin() + size(); }
  const value_type& operator[](size_t index) const { return begin()[index]; }

  friend bool operator==(const CItemParts& a, const CItemParts& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  value_type m_first{0, 0};
  bool m_hasFirst = false;
  std::vector<value_type> m_more;
};

// The items' pieces by position, ascending: an ordered map kept as a sorted array.
class CSelectedParts {
 public:
  using value_type = std::pair<int, CItemParts>;
  using iterator = std::vector<value_type>::const_iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  CSelectedParts() = default;
  CSelectedParts(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries) (*this)[entry.first] = entry.second;
  }

  // The entry of the item, made empty when there is none; gathering in position order
  // appends.
  CItemParts& operator[](int position) {
    if (m_entries.empty() || m_entries.back().first < position)
      return m_entries.emplace_back(position, CItemParts()).second;
    auto it = LowerBound(position);
    if (it == m_entries.end() || it->first != position)
      it = m_entries.insert(it, value_type(position, CItemParts()));
    return it->second;
  }
  const_iterator find(int position) const {
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), position, KeyBefore);
    return it != m_entries.end() && it->first == position ? it : m_entries.end();
  }
  size_t count(int position) const { return find(position) != end() ? 1 : 0; }
  const_iterator begin() const { return m_entries.begin(); }
  const_iterator end() const { return m_entries.end(); }
  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  void clear() { m_entries.clear(); }

  friend bool operator==(const CSelectedParts& a, const CSelectedParts& b) {
    return a.m_entries == b.m_entries;
  }

 private:
  static bool KeyBefore(const value_type& entry, int position) { return entry.first < position; }
  std::vector<value_type>::iterator LowerBound(int position) {
    return std::lower_bound(m_entries.begin(), m_entries.end(), position, KeyBefore);
  }

  std::vector<value_type> m_entries;
};

}  // namespace DuiLib
