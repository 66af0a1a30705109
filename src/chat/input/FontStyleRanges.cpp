#include "chat/input/FontStyleRanges.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// Positions from other clients may sit at either end of 32 bits; arithmetic on them is done
// in 64 bits and saturated, so a shifted range never wraps around to the other sign.
int32_t SaturatedPosition(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

bool RangesOverlap(int32_t s, int32_t e, const FontStyleRange& stored) {
  return s <= stored.rangeEnd && e >= stored.rangeStart;
}

FontStyleRange NewStyleRange(int32_t start, int32_t end) {
  FontStyleRange range;
  SetStyleRangeBounds(range, start, end);
  return range;
}

// One kind's ranges in their vector order, indexed by start while no two of them share a
// position and none ends before it starts. A range to add then meets one run of neighbours
// found by start, and a range to subtract at most three candidates, instead of a scan of the
// whole vector each; the results are the ones UpdateStyleRanges gives.
class DisjointStyleRanges {
 public:
  // False, and nothing kept, when two ranges overlap or one is inverted.
  bool Load(const std::vector<FontStyleRange>& ranges) {
    std::vector<std::pair<int32_t, int32_t>> bounds;
    bounds.reserve(ranges.size());
    for (const FontStyleRange& range : ranges) {
      if (range.rangeStart > range.rangeEnd) return false;
      bounds.emplace_back(range.rangeStart, range.rangeEnd);
    }
    std::sort(bounds.begin(), bounds.end());
    for (size_t i = 1; i < bounds.size(); ++i)
      if (bounds[i].first <= bounds[i - 1].second) return false;
    for (const FontStyleRange& range : ranges) Append(range);
    return true;
  }

  // False, with nothing changed, for an inverted range, which the index cannot place.
  bool Add(const FontStyleRange& range) {
    int32_t s = range.rangeStart, e = range.rangeEnd;
    if (s > e) return false;
    auto it = by_start_.upper_bound(s);
    if (it != by_start_.begin() && Stored(std::prev(it)).rangeEnd >= s) --it;
    while (it != by_start_.end() && it->first <= e) {
      const FontStyleRange& stored = Stored(it);
      s = std::min(s, stored.rangeStart);
      e = std::max(e, stored.rangeEnd);
      it = Remove(it);
    }
    FontStyleRange merged = range;
    SetStyleRangeBounds(merged, s, e);
    Append(std::move(merged));
    return true;
  }

  // False, with nothing changed, for an inverted range.
  bool Subtract(int32_t s, int32_t e) {
    if (s > e) return false;
    for (;;) {
      auto found = FirstMatch(s, e);
      if (found == by_start_.end()) return true;
      FontStyleRange& stored = pool_[found->second].range;
      const int32_t a = stored.rangeStart, b = stored.rangeEnd;
      if (s == a && e < b) {
        Remove(found);
        Append(WithBounds(stored, e + 1, b), found_index_);
        return true;
      }
      if (s == a || e == b) {
        Remove(found);
        if (s == a && e > b) {
          s = b + 1;
          continue;
        }
        if (e == b && s < a) {
          e = a - 1;
          continue;
        }
        if (e == b && s > a) Append(WithBounds(stored, a, s - 1), found_index_);
        return true;
      }
      Remove(found);
      Append(NewStyleRange(a, s - 1));
      Append(NewStyleRange(e + 1, b));
      return true;
    }
  }

  void Store(std::vector<FontStyleRange>& ranges) {
    ranges.clear();
    for (Item& item : pool_)
      if (item.live) ranges.push_back(std::move(item.range));
    pool_.clear();
    by_start_.clear();
  }

 private:
  struct Item {
    FontStyleRange range;
    bool live = true;
  };
  using Index = std::map<int32_t, size_t>;

  const FontStyleRange& Stored(Index::iterator it) const { return pool_[it->second].range; }

  static FontStyleRange WithBounds(FontStyleRange range, int32_t start, int32_t end) {
    SetStyleRangeBounds(range, start, end);
    return range;
  }

  // A range cut down keeps its place in the vector: it goes back into its own slot.
  void Append(FontStyleRange range, size_t slot = std::numeric_limits<size_t>::max()) {
    if (slot == std::numeric_limits<size_t>::max()) {
      slot = pool_.size();
      pool_.push_back({});
    }
    by_start_[range.rangeStart] = slot;
    pool_[slot] = {std::move(range), true};
  }

  Index::iterator Remove(Index::iterator it) {
    found_index_ = it->second;
    pool_[it->second].live = false;
    return by_start_.erase(it);
  }

  // The first range in vector order that shares the start, shares the end, or holds [s, e]
  // strictly inside it. With no two ranges overlapping each of the three is one range at most.
  Index::iterator FirstMatch(int32_t s, int32_t e) {
    Index::iterator best = by_start_.end();
    const auto consider = [&](Index::iterator it) {
      if (best == by_start_.end() || it->second < best->second) best = it;
    };
    if (auto it = by_start_.find(s); it != by_start_.end()) consider(it);
    if (auto it = by_start_.upper_bound(e); it != by_start_.begin())
      if (Stored(std::prev(it)).rangeEnd == e) consider(std::prev(it));
    if (auto it = by_start_.lower_bound(s); it != by_start_.begin())
      if (Stored(std::prev(it)).rangeEnd > e) consider(std::prev(it));
    return best;
  }

  std::vector<Item> pool_;
  Index by_start_;
  size_t found_index_ = 0;
};

void AddMerging(std::vector<FontStyleRange>& ranges, FontStyleRange range) {
  // A loop rather than the recursion the merge reads as: each pass takes one overlapping
  // range out and grows the new one, so thousands of overlapping ranges from another client
  // cost passes, never stack.
  for (;;) {
    const int32_t s = range.rangeStart, e = range.rangeEnd;
    auto it = std::find_if(ranges.begin(), ranges.end(), [&](const FontStyleRange& stored) {
      return RangesOverlap(s, e, stored);
    });
    if (it == ranges.end()) break;
    SetStyleRangeBounds(range, std::min(s, it->rangeStart), std::max(e, it->rangeEnd));
    ranges.erase(it);
  }
  ranges.push_back(std::move(range));
}

void SubtractOnce(std::vector<FontStyleRange>& ranges, int32_t s, int32_t e) {
  for (;;) {
    auto it = std::find_if(ranges.begin(), ranges.end(), [&](const FontStyleRange& stored) {
      const int32_t a = stored.rangeStart, b = stored.rangeEnd;
      return s == a || e == b || (a < s && e < b);
    });
    if (it == ranges.end()) return;
    const int32_t a = it->rangeStart, b = it->rangeEnd;
    if (s == a && e < b) {
      it->rangeStart = e + 1;
      return;
    }
    if (e == b && s > a) {
      it->rangeEnd = s - 1;
      return;
    }
    ranges.erase(it);
    if (s == a && e > b) {
      s = b + 1;
    } else if (e == b && s < a) {
      e = a - 1;
    } else {
      if (a < s && e < b) {
        ranges.push_back(NewStyleRange(a, s - 1));
        ranges.push_back(NewStyleRange(e + 1, b));
      }
      return;
    }
  }
}

}  // namespace

void UpdateStyleRanges(std::vector<FontStyleRange>& ranges, int add, FontStyleRange range) {
  if (add) AddMerging(ranges, std::move(range));
  else SubtractOnce(ranges, range.rangeStart, range.rangeEnd);
}

void AddStyleRanges(std::vector<FontStyleRange>& ranges, const std::vector<FontStyleRange>& adds) {
  size_t next = 0;
  DisjointStyleRanges index;
  if (index.Load(ranges)) {
    while (next < adds.size() && index.Add(adds[next])) ++next;
    index.Store(ranges);
  }
  for (; next < adds.size(); ++next) AddMerging(ranges, adds[next]);
}

void SubtractStyleRanges(std::vector<FontStyleRange>& ranges, const std::vector<TextSpan>& spans) {
  size_t next = 0;
  DisjointStyleRanges index;
  if (index.Load(ranges)) {
    while (next < spans.size() && index.Subtract(spans[next].start, spans[next].end)) ++next;
    index.Store(ranges);
  }
  for (; next < spans.size(); ++next) SubtractOnce(ranges, spans[next].start, spans[next].end);
}

void ExtendStyleRangeEnds(FontStyleRangeMap& map, int32_t limit) {
  for (auto& [kind, ranges] : map)
    for (FontStyleRange& range : ranges)
      if (int64_t(range.rangeEnd) + 1 <= limit) ++range.rangeEnd;
}

void OffsetStyleRanges(int32_t from, int32_t to, FontStyleRangeMap& map) {
  const int64_t delta = int64_t(to) - from;
  for (auto& [kind, ranges] : map)
    for (FontStyleRange& range : ranges)
      SetStyleRangeBounds(range, SaturatedPosition(range.rangeStart + delta),
                          SaturatedPosition(range.rangeEnd + delta));
}

void CropStyleRanges(int32_t start, int32_t end, FontStyleRangeMap& map) {
  for (auto& [kind, ranges] : map)
    for (FontStyleRange& range : ranges) {
      if (range.rangeStart >= end) SetStyleRangeBounds(range, -1, -1);
      else if (range.rangeEnd >= end) range.rangeEnd = end - 1;
    }
  OffsetStyleRanges(start, 0, map);
  const int64_t length = int64_t(end) - start;
  for (auto& [kind, ranges] : map) {
    for (FontStyleRange& range : ranges)
      if (range.rangeStart < 0) range.rangeStart = 0;
    std::erase_if(ranges, [length](const FontStyleRange& range) {
      return range.rangeStart >= length || range.rangeEnd < 0;
    });
  }
}

void ClearFontStyleRangeMarks(FontStyleMaskMap& map) {
  for (auto& [mask, ranges] : map)
    for (FontStyleRange& range : ranges) {
      range.rangeStateA = 1;
      range.rangeStateB = 0;
    }
}

void ExcludeRangesFromStyleMap(FontStyleRangeMap& map,
                               const std::vector<MentionRangeInfo>& mentions) {
  std::vector<TextSpan> spans;
  spans.reserve(mentions.size());
  for (const MentionRangeInfo& mention : mentions) spans.push_back({mention.start, mention.end});
  for (auto& [kind, ranges] : map)
    if (kind != kFontStyleBulletList) SubtractStyleRanges(ranges, spans);
}

bool CompareStyleRangeStart(const FontStyleRange& first, const FontStyleRange& second) {
  return first.rangeStart < second.rangeStart;
}

void ClampFontStyleRanges(const Vrel::CStringW& text, FontStyleRangeMap& map) {
  const int32_t length = text.GetLength();
  for (auto kind = map.begin(); kind != map.end();) {
    std::vector<FontStyleRange>& ranges = kind->second;
    std::erase_if(ranges, [length](const FontStyleRange& range) {
      return range.rangeStart >= length || range.rangeStart < 0 || range.rangeEnd < 0;
    });
    if (length >= 1)
      for (FontStyleRange& range : ranges)
        if (range.rangeEnd >= length) range.rangeEnd = length - 1;
    kind = ranges.empty() ? map.erase(kind) : std::next(kind);
  }
}
