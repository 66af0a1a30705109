#include "chat/input/FontStyleRanges.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory_resource>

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

// One kind's ranges, indexed by start while no two of them share a position and none ends
// before it starts. A range to add then meets one run of neighbours found by start, and a
// range to subtract at most three candidates, instead of a scan of the whole vector each; the
// results are the ones UpdateStyleRanges gives. The records stay in their vector: a range cut
// down is changed where it is, a new one appended, a removed one marked and compacted away at
// the end, so the vector keeps the order one operation after another would leave.
class DisjointStyleRanges {
 public:
  explicit DisjointStyleRanges(std::vector<FontStyleRange>& ranges)
      : ranges_(ranges), by_start_(&nodes_) {}
  DisjointStyleRanges(const DisjointStyleRanges&) = delete;
  DisjointStyleRanges& operator=(const DisjointStyleRanges&) = delete;

  // False, with nothing indexed, when two ranges overlap or one is inverted. `extra` is room
  // for the ranges the operations will append.
  bool Load(size_t extra) {
    std::vector<std::pair<int32_t, int32_t>> bounds;
    bounds.reserve(ranges_.size());
    for (const FontStyleRange& range : ranges_) {
      if (range.rangeStart > range.rangeEnd) return false;
      bounds.emplace_back(range.rangeStart, range.rangeEnd);
    }
    if (!std::is_sorted(bounds.begin(), bounds.end())) std::sort(bounds.begin(), bounds.end());
    for (size_t i = 1; i < bounds.size(); ++i)
      if (bounds[i].first <= bounds[i - 1].second) return false;
    ranges_.reserve(ranges_.size() + extra);
    removed_.assign(ranges_.size(), 0);
    for (size_t slot = 0; slot < ranges_.size(); ++slot)
      by_start_.emplace_hint(by_start_.end(), ranges_[slot].rangeStart, slot);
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
      const size_t slot = found->second;
      FontStyleRange& stored = ranges_[slot];
      const int32_t a = stored.rangeStart, b = stored.rangeEnd;
      if (s == a && e < b) {
        by_start_.erase(found);
        stored.rangeStart = e + 1;
        by_start_[e + 1] = slot;
        return true;
      }
      if (e == b && s > a) {
        stored.rangeEnd = s - 1;
        return true;
      }
      Remove(found);
      if (s == a && e > b) {
        s = b + 1;
      } else if (e == b && s < a) {
        e = a - 1;
      } else {
        if (a < s && e < b) {
          Append(NewStyleRange(a, s - 1));
          Append(NewStyleRange(e + 1, b));
        }
        return true;
      }
    }
  }

  void Finish() {
    size_t kept = 0;
    for (size_t slot = 0; slot < ranges_.size(); ++slot)
      if (!removed_[slot]) {
        if (kept != slot) ranges_[kept] = std::move(ranges_[slot]);
        ++kept;
      }
    ranges_.resize(kept);
    removed_.clear();
    by_start_.clear();
  }

 private:
  // The index lives as long as one call and only grows by the ranges appended, so its nodes
  // come from one buffer released at the end rather than one allocation each.
  using Index = std::pmr::map<int32_t, size_t>;

  const FontStyleRange& Stored(Index::iterator it) const { return ranges_[it->second]; }

  void Append(FontStyleRange range) {
    by_start_[range.rangeStart] = ranges_.size();
    removed_.push_back(0);
    ranges_.push_back(std::move(range));
  }

  Index::iterator Remove(Index::iterator it) {
    removed_[it->second] = 1;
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

  std::vector<FontStyleRange>& ranges_;
  std::vector<char> removed_;
  std::pmr::monotonic_buffer_resource nodes_;
  Index by_start_;
};

void AddMerging(std::vector<FontStyleRange>& ranges, FontStyleRange range) {
  // Passes rather than the recursion the merge reads as: each pass takes out every range the
  // grown range overlaps, until a pass takes none. The ranges taken are the same whatever
  // order they are met in, so thousands of overlapping ranges from another client cost
  // passes over the vector, never stack.
  std::vector<char> taken(ranges.size(), 0);
  int32_t s = range.rangeStart, e = range.rangeEnd;
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = 0; i < ranges.size(); ++i)
      if (!taken[i] && RangesOverlap(s, e, ranges[i])) {
        taken[i] = 1;
        s = std::min(s, ranges[i].rangeStart);
        e = std::max(e, ranges[i].rangeEnd);
        grew = true;
      }
  }
  size_t kept = 0;
  for (size_t i = 0; i < ranges.size(); ++i)
    if (!taken[i]) {
      if (kept != i) ranges[kept] = std::move(ranges[i]);
      ++kept;
    }
  ranges.resize(kept);
  SetStyleRangeBounds(range, s, e);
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
  DisjointStyleRanges index(ranges);
  if (index.Load(adds.size())) {
    while (next < adds.size() && index.Add(adds[next])) ++next;
    index.Finish();
  }
  for (; next < adds.size(); ++next) AddMerging(ranges, adds[next]);
}

void SubtractStyleRanges(std::vector<FontStyleRange>& ranges, const std::vector<TextSpan>& spans) {
  size_t next = 0;
  DisjointStyleRanges index(ranges);
  if (index.Load(2 * spans.size())) {
    while (next < spans.size() && index.Subtract(spans[next].start, spans[next].end)) ++next;
    index.Finish();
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
