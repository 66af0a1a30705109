#include "duilib/ListItemOffsets.h"

#include <algorithm>
#include <cstdint>

namespace DuiLib {

namespace {

// Blocks split when they pass this size; small enough that a change inside one is cheap,
// large enough that the block trees stay short.
constexpr size_t kBlockMax = 512;

}  // namespace

CListItemOffsets::CListItemOffsets() = default;
CListItemOffsets::~CListItemOffsets() = default;

void CListItemOffsets::Block::Recount(size_t from) {
  ends.resize(heights.size());
  int64_t sum = from > 0 ? ends[from - 1] : 0;
  for (size_t i = from; i < heights.size(); ++i) {
    sum += heights[i];
    ends[i] = sum;
  }
}

void CListItemOffsets::Rebuild() {
  m_cacheBlock = SIZE_MAX;
  m_lastItem = nullptr;
  const size_t n = m_blocks.size();
  m_fenCount.assign(n + 1, 0);
  m_fenSum.assign(n + 1, 0);
  for (size_t i = 0; i < n; ++i) {
    m_blocks[i]->ordinal = i;
    m_fenCount[i + 1] += static_cast<int64_t>(m_blocks[i]->items.size());
    m_fenSum[i + 1] += m_blocks[i]->Sum();
    size_t parent = (i + 1) + ((i + 1) & (~(i + 1) + 1));
    if (parent <= n) {
      m_fenCount[parent] += m_fenCount[i + 1];
      m_fenSum[parent] += m_fenSum[i + 1];
    }
  }
}

void CListItemOffsets::AddToBlock(size_t ordinal, int64_t dCount, int64_t dSum) {
  if (dCount != 0) {
    m_cacheBlock = SIZE_MAX;
    m_lastItem = nullptr;
  }
  for (size_t i = ordinal + 1; i < m_fenCount.size(); i += i & (~i + 1)) {
    m_fenCount[i] += dCount;
    m_fenSum[i] += dSum;
  }
}

int64_t CListItemOffsets::CountBefore(size_t ordinal) const {
  int64_t r = 0;
  for (size_t i = ordinal; i > 0; i -= i & (~i + 1)) r += m_fenCount[i];
  return r;
}

int64_t CListItemOffsets::SumBefore(size_t ordinal) const {
  int64_t r = 0;
  for (size_t i = ordinal; i > 0; i -= i & (~i + 1)) r += m_fenSum[i];
  return r;
}

// Descends a tree to the block where the running total passes rest; rest becomes what is
// left of it inside that block.
size_t CListItemOffsets::Descend(const std::vector<int64_t>& tree, int64_t& rest) {
  size_t pos = 0;
  size_t step = 1;
  while (step * 2 < tree.size()) step *= 2;
  for (; step > 0; step /= 2) {
    size_t next = pos + step;
    if (next < tree.size() && tree[next] <= rest) {
      pos = next;
      rest -= tree[next];
    }
  }
  return pos;
}

size_t CListItemOffsets::Locate(int index, int& inBlock) const {
  // Walks in order (layout, paint, gathering every item) stay in the block found last.
  if (m_cacheBlock < m_blocks.size() && index >= m_cacheStart &&
      index - m_cacheStart < static_cast<int64_t>(m_blocks[m_cacheBlock]->items.size())) {
    inBlock = static_cast<int>(index - m_cacheStart);
    return m_cacheBlock;
  }
  int64_t rest = index;
  const size_t ordinal = Descend(m_fenCount, rest);
  inBlock = static_cast<int>(rest);
  m_cacheBlock = ordinal;
  m_cacheStart = index - rest;
  return ordinal;
}

void CListItemOffsets::SplitIfFull(size_t ordinal) {
  Block& b = *m_blocks[ordinal];
  if (b.items.size() <= kBlockMax) return;
  auto tail = std::make_unique<Block>();
  const size_t half = b.items.size() / 2;
  tail->items.assign(b.items.begin() + static_cast<std::ptrdiff_t>(half), b.items.end());
  tail->heights.assign(b.heights.begin() + static_cast<std::ptrdiff_t>(half), b.heights.end());
  b.items.resize(half);
  b.heights.resize(half);
  b.Recount(0);
  tail->Recount(0);
  for (CControlUI* c : tail->items) m_where[c] = tail.get();
  m_blocks.insert(m_blocks.begin() + static_cast<std::ptrdiff_t>(ordinal) + 1, std::move(tail));
  Rebuild();
}

void CListItemOffsets::DropIfEmpty(size_t ordinal) {
  if (!m_blocks[ordinal]->items.empty()) return;
  m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(ordinal));
  Rebuild();
}

bool CListItemOffsets::Insert(int index, CControlUI* item, int height) {
  if (!item || index < 0 || index > m_count || Contains(item)) return false;
  height = std::max(0, height);
  if (m_blocks.empty()) {
    m_blocks.push_back(std::make_unique<Block>());
    Rebuild();
  }
  int inBlock = 0;
  size_t ordinal;
  if (index == m_count) {
    ordinal = m_blocks.size() - 1;
    inBlock = static_cast<int>(m_blocks[ordinal]->items.size());
  } else {
    ordinal = Locate(index, inBlock);
  }
  Block& b = *m_blocks[ordinal];
  b.items.insert(b.items.begin() + inBlock, item);
  b.heights.insert(b.heights.begin() + inBlock, height);
  b.Recount(static_cast<size_t>(inBlock));
  m_where[item] = &b;
  ++m_count;
  m_total += height;
  AddToBlock(ordinal, 1, height);
  SplitIfFull(ordinal);
  return true;
}

CControlUI* CListItemOffsets::Erase(int index) {
  if (index < 0 || index >= m_count) return nullptr;
  int inBlock = 0;
  size_t ordinal = Locate(index, inBlock);
  Block& b = *m_blocks[ordinal];
  CControlUI* item = b.items[static_cast<size_t>(inBlock)];
  const int height = b.heights[static_cast<size_t>(inBlock)];
  b.items.erase(b.items.begin() + inBlock);
  b.heights.erase(b.heights.begin() + inBlock);
  b.Recount(static_cast<size_t>(inBlock));
  m_where.erase(item);
  --m_count;
  m_total -= height;
  AddToBlock(ordinal, -1, -height);
  DropIfEmpty(ordinal);
  return item;
}

bool CListItemOffsets::EraseRange(int index, int count, std::vector<CControlUI*>& taken) {
  if (index < 0 || count < 0 || count > m_count - index) return false;
  if (count == 0) return true;
  int inBlock = 0;
  size_t ordinal = Locate(index, inBlock);
  int left = count;
  while (left > 0 && ordinal < m_blocks.size()) {
    Block& b = *m_blocks[ordinal];
    const auto from = static_cast<size_t>(inBlock);
    const size_t to = std::min(b.items.size(), from + static_cast<size_t>(left));
    for (size_t i = from; i < to; ++i) {
      taken.push_back(b.items[i]);
      m_where.erase(b.items[i]);
      m_total -= b.heights[i];
    }
    b.items.erase(b.items.begin() + static_cast<std::ptrdiff_t>(from),
                  b.items.begin() + static_cast<std::ptrdiff_t>(to));
    b.heights.erase(b.heights.begin() + static_cast<std::ptrdiff_t>(from),
                    b.heights.begin() + static_cast<std::ptrdiff_t>(to));
    b.Recount(from);
    left -= static_cast<int>(to - from);
    inBlock = 0;
    ++ordinal;
  }
  m_count -= count;
  std::erase_if(m_blocks, [](const std::unique_ptr<Block>& b) { return b->items.empty(); });
  Rebuild();
  return true;
}

bool CListItemOffsets::Move(int from, int to) {
  if (from < 0 || from >= m_count || to < 0 || to >= m_count) return false;
  if (from == to) return true;
  const int height = Height(from);
  CControlUI* item = Erase(from);
  return Insert(to, item, height);
}

void CListItemOffsets::Clear() {
  m_blocks.clear();
  m_where.clear();
  m_count = 0;
  m_total = 0;
  Rebuild();
}

CControlUI* CListItemOffsets::ItemAt(int index) const {
  if (index < 0 || index >= m_count) return nullptr;
  int inBlock = 0;
  size_t ordinal = Locate(index, inBlock);
  CControlUI* item = m_blocks[ordinal]->items[static_cast<size_t>(inBlock)];
  m_lastItem = item;
  m_lastIndex = index;
  return item;
}

int CListItemOffsets::IndexOf(const CControlUI* item) const {
  if (item && item == m_lastItem) return m_lastIndex;
  auto it = m_where.find(item);
  if (it == m_where.end()) return -1;
  const Block& b = *it->second;
  auto at = std::find(b.items.begin(), b.items.end(), item);
  return static_cast<int>(CountBefore(b.ordinal) + (at - b.items.begin()));
}

int CListItemOffsets::Height(int index) const {
  if (index < 0 || index >= m_count) return 0;
  int inBlock = 0;
  size_t ordinal = Locate(index, inBlock);
  return m_blocks[ordinal]->heights[static_cast<size_t>(inBlock)];
}

void CListItemOffsets::SetHeight(int index, int height) {
  if (index < 0 || index >= m_count) return;
  height = std::max(0, height);
  int inBlock = 0;
  size_t ordinal = Locate(index, inBlock);
  Block& b = *m_blocks[ordinal];
  const int old = b.heights[static_cast<size_t>(inBlock)];
  if (old == height) return;
  b.heights[static_cast<size_t>(inBlock)] = height;
  b.Recount(static_cast<size_t>(inBlock));
  m_total += height - old;
  AddToBlock(ordinal, 0, height - old);
}

int64_t CListItemOffsets::Offset(int index) const {
  if (index <= 0) return 0;
  if (index >= m_count) return m_total;
  int inBlock = 0;
  size_t ordinal = Locate(index, inBlock);
  const Block& b = *m_blocks[ordinal];
  return SumBefore(ordinal) + (inBlock > 0 ? b.ends[static_cast<size_t>(inBlock) - 1] : 0);
}

int CListItemOffsets::IndexAt(int64_t y) const {
  if (y < 0 || y >= m_total) return -1;
  // The block holding y, then its running sums.
  int64_t rest = y;
  const size_t pos = Descend(m_fenSum, rest);
  if (pos >= m_blocks.size()) return -1;
  const Block& b = *m_blocks[pos];
  auto at = std::upper_bound(b.ends.begin(), b.ends.end(), rest);
  if (at == b.ends.end()) return -1;
  return static_cast<int>(CountBefore(pos) + (at - b.ends.begin()));
}

void CListItemOffsets::ResetHeights(const std::function<int(CControlUI*)>& measure) {
  int64_t total = 0;
  for (auto& b : m_blocks) {
    for (size_t i = 0; i < b->items.size(); ++i) b->heights[i] = std::max(0, measure(b->items[i]));
    b->Recount(0);
    total += b->Sum();
  }
  m_total = total;
  Rebuild();
}

std::vector<CControlUI*> CListItemOffsets::Items() const {
  std::vector<CControlUI*> all;
  all.reserve(static_cast<size_t>(m_count));
  for (const auto& b : m_blocks) all.insert(all.end(), b->items.begin(), b->items.end());
  return all;
}

}  // namespace DuiLib
