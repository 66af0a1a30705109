#pragma once
// The items of a virtualised list body with their estimated heights, kept in blocks of a
// few hundred with running sums, so that the item at a y, the y of an item, the item at a
// position and the position of an item are found in logarithmic time (plus one block), and
// an insert, a removal or a height change touches one block and the block sums only.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace DuiLib {

class CControlUI;

class CListItemOffsets {
 public:
  CListItemOffsets();
  ~CListItemOffsets();
  CListItemOffsets(const CListItemOffsets&) = delete;
  CListItemOffsets& operator=(const CListItemOffsets&) = delete;

  int Count() const { return m_count; }
  bool Empty() const { return m_count == 0; }
  // Inserts before position index (0..Count); false for a null or present item or a bad index.
  bool Insert(int index, CControlUI* item, int height);
  // Takes the item at index out and answers it; null for a bad index.
  CControlUI* Erase(int index);
  // Takes the `count` items from position index on out in one step, appending them to
  // `taken` in order; false, with nothing taken, for a bad range. Each block the run
  // touches changes once and the block sums are rebuilt once, however long the run.
  bool EraseRange(int index, int count, std::vector<CControlUI*>& taken);
  // Moves the item at from to position to (both 0..Count-1), the others keeping their order.
  bool Move(int from, int to);
  void Clear();

  CControlUI* ItemAt(int index) const;
  // The position of an item, -1 when it is not here.
  int IndexOf(const CControlUI* item) const;
  bool Contains(const CControlUI* item) const { return m_where.count(item) != 0; }

  int Height(int index) const;
  void SetHeight(int index, int height);
  // Sum of the heights before index; Offset(Count()) is the total.
  int64_t Offset(int index) const;
  int64_t Total() const { return m_total; }
  // The first item whose band [Offset, Offset + Height) holds y (empty bands hold nothing);
  // -1 when y lies before the first band or at or after the total.
  int IndexAt(int64_t y) const;

  // Measures every item again in one walk.
  void ResetHeights(const std::function<int(CControlUI*)>& measure);
  // Every item in order (a snapshot, for walks that may change the list).
  std::vector<CControlUI*> Items() const;

 private:
  struct Block {
    std::vector<CControlUI*> items;
    std::vector<int> heights;
    std::vector<int64_t> ends;  // running sums inside the block: ends[i] = sum heights[0..i]
    size_t ordinal = 0;
    void Recount(size_t from);
    int64_t Sum() const { return ends.empty() ? 0 : ends.back(); }
  };
  // Fenwick trees over the blocks' item counts and height sums.
  void Rebuild();
  void AddToBlock(size_t ordinal, int64_t dCount, int64_t dSum);
  static size_t Descend(const std::vector<int64_t>& tree, int64_t& rest);
  // The block holding position index and the position inside it.
  size_t Locate(int index, int& inBlock) const;
  int64_t CountBefore(size_t ordinal) const;
  int64_t SumBefore(size_t ordinal) const;
  void SplitIfFull(size_t ordinal);
  void DropIfEmpty(size_t ordinal);

  std::vector<std::unique_ptr<Block>> m_blocks;
  std::vector<int64_t> m_fenCount;
  std::vector<int64_t> m_fenSum;
  std::unordered_map<const CControlUI*, Block*> m_where;
  int m_count = 0;
  int64_t m_total = 0;
  // The block Locate found last and the position of its first item.
  mutable size_t m_cacheBlock = SIZE_MAX;
  mutable int64_t m_cacheStart = 0;
  // The item ItemAt answered last and its position, until items come, go or move: a walk
  // that takes each item and then asks where it is (its rect, its index) needs no search.
  mutable const CControlUI* m_lastItem = nullptr;
  mutable int m_lastIndex = -1;
};

}  // namespace DuiLib
