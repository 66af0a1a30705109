/*
 * Answers range sums and header counts over list rows from a snapshot. Rebuild reads the rows into
 * plain values, a Fenwick tree and a list of header positions, and the queries read only those.
 */
#include "chat/list/ChatListUnreadIndex.h"

#include <algorithm>

void CChatListUnreadIndex::Rebuild(int rows, const ValueAt& value, const HeaderAt& header) {
  const size_t count = static_cast<size_t>(std::max(rows, 0));
  m_values.assign(count, 0);
  m_tree.assign(count + 1, 0);
  m_headers.clear();
  for (size_t i = 0; i < count; ++i) {
    const int index = static_cast<int>(i);
    // A header keeps the value 0, so a sum across it counts only the other rows.
    if (header(index)) m_headers.push_back(index);
    else m_values[i] = std::max(value(index), 0);
  }
  // Each node takes its own value, then hands its sum to its parent: linear, not n log n.
  for (size_t node = 1; node <= count; ++node) {
    m_tree[node] += m_values[node - 1];
    // Adds the lowest set bit: node 6 hands its sum to 8, already complete because its children
    // have lower numbers.
    const size_t parent = node + (node & (~node + 1));
    if (parent <= count) m_tree[parent] += m_tree[node];
  }
  m_stale = false;
}

int CChatListUnreadIndex::ValueOf(int index) const {
  return index >= 0 && index < RowCount() ? m_values[static_cast<size_t>(index)] : 0;
}

int CChatListUnreadIndex::PrefixSum(int count) const {
  int sum = 0;
  // Clearing the lowest bit each time, a count of 7 adds nodes 7, 6 and 4.
  for (size_t node = static_cast<size_t>(std::clamp(count, 0, RowCount())); node > 0;
       node &= node - 1)
    sum += m_tree[node];
  return sum;
}

int CChatListUnreadIndex::Sum(int first, int last) const {
  first = std::max(first, 0);
  last = std::min(last, RowCount() - 1);
  return first > last ? 0 : PrefixSum(last + 1) - PrefixSum(first);
}

int CChatListUnreadIndex::HeadersIn(int first, int last) const {
  if (first > last) return 0;
  // Binary search works because Rebuild appends header positions in ascending order.
  const auto from = std::lower_bound(m_headers.begin(), m_headers.end(), first);
  const auto to = std::upper_bound(m_headers.begin(), m_headers.end(), last);
  return static_cast<int>(to - from);
}
