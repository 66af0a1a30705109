#pragma once
// The unread badges of the chat list's session rows by place, kept so that the unread arrows
// read the sum beyond either edge of the view in a few steps instead of a walk over every
// row. The panel marks it stale whenever rows come, go, move, fold or change their badge; the
// next count builds it again once, and every count until the next change (the scroll steps,
// the scroll stops, the refresh passes) reads it as it is. Header rows count nothing here:
// whether one counts depends on its docking, which moves with every scroll, so the panel
// looks at them (few) itself.

#include <functional>
#include <vector>

class CChatListUnreadIndex {
 public:
  // What the row at a place counts: its badge, 0 for a hidden row or a header; and whether
  // it is a header.
  using ValueAt = std::function<int(int index)>;
  using HeaderAt = std::function<bool(int index)>;

  void Invalidate() { m_stale = true; }
  bool IsStale() const { return m_stale; }
  void Rebuild(int rows, const ValueAt& value, const HeaderAt& header);

  int RowCount() const { return static_cast<int>(m_values.size()); }
  // The value of one place, and the sum over the places first..last (both included); 0 for
  // places outside the rows.
  int ValueOf(int index) const;
  int Sum(int first, int last) const;
  // The header places, in order, and how many of them lie in first..last.
  const std::vector<int>& Headers() const { return m_headers; }
  int HeadersIn(int first, int last) const;

 private:
  int PrefixSum(int count) const;  // the places 0..count-1

  bool m_stale = true;
  std::vector<int> m_values;
  std::vector<int> m_tree;  // a binary indexed tree over m_values
  std::vector<int> m_headers;
};
