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

FontStyleRange NewStyleRange(int32_t start, int32_t end) {
  FontStyleRange range;
  SetStyleRangeBounds(range, start, end);
  return range;
}

// One kind's ranges, indexed by start. Ranges from other clients may be inverted or overlap
// each other; loading drops the inverted ones and merges the overlapping ones, so the index
// holds ranges that share no position. A range to add then meets one run of neighbours found
// by start, and a range to subtract at most three candidates, instead of a scan of the whole
// vector each. A range cut down is changed where it is, a removed one marked, and at the end
// the vector is compacted and ordered by start.
class DisjointStyleRanges {
 public:
  explicit DisjointStyleRanges(std::vector<FontStyleRange>& ranges)
      : ranges_(ranges), by_start_(&nodes_) {}
  DisjointStyleRanges(const DisjointStyleRanges&) = delete;
  DisjointStyleRanges& operator=(const DisjointStyleRanges&) = delete;

  // `extra` is room for the ranges the operations will append.
  void Load(size_t extra) {
    NormalizeStyleRanges(ranges_);
    ranges_.reserve(ranges_.size() + extra);
    removed_.assign(ranges_.size(), 0);
    for (size_t slot = 0; slot < ranges_.size(); ++slot)
      by_start_.emplace_hint(by_start_.end(), ranges_[slot].rangeStart, slot);
  }

  // An inverted range covers nothing and is not added.
  void Add(const FontStyleRange& range) {
    int32_t s = range.rangeStart, e = range.rangeEnd;
    if (s > e) return;
    auto it = by_start_.upper_bound(s);
    if (it != by_start_.begin() && Stored(std::prev(it)).rangeEnd >= s) --it;
    size_t reused = kNoSlot;
    while (it != by_start_.end() && it->first <= e) {
      const FontStyleRange& stored = Stored(it);
      s = std::min(s, stored.rangeStart);
      e = std::max(e, stored.rangeEnd);
      if (reused == kNoSlot) reused = it->second;
      it = Remove(it);
    }
    FontStyleRange merged = range;
    SetStyleRangeBounds(merged, s, e);
    Place(std::move(merged), reused);
  }

  // An inverted range covers nothing and takes nothing away.
  void Subtract(int32_t s, int32_t e) {
    if (s > e) return;
    for (;;) {
      auto found = FirstMatch(s, e);
      if (found == by_start_.end()) return;
      const size_t slot = found->second;
      FontStyleRange& stored = ranges_[slot];
      const int32_t a = stored.rangeStart, b = stored.rangeEnd;
      if (s == a && e < b) {
        by_start_.erase(found);
        stored.rangeStart = e + 1;
        by_start_[e + 1] = slot;
        return;
      }
      if (e == b && s > a) {
        stored.rangeEnd = s - 1;
        return;
      }
      Remove(found);
      if (s == a && e > b) {
        s = b + 1;
      } else if (e == b && s < a) {
        e = a - 1;
      } else {
        if (a < s && e < b) {
          Place(NewStyleRange(a, s - 1), slot);
          Place(NewStyleRange(e + 1, b), kNoSlot);
        }
        return;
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
    if (!std::is_sorted(ranges_.begin(), ranges_.end(), CompareStyleRangeStart))
      std::sort(ranges_.begin(), ranges_.end(), CompareStyleRangeStart);
    removed_.clear();
    by_start_.clear();
  }

 private:
  // The index lives as long as one call and only grows by the ranges appended, so its nodes
  // come from one buffer released at the end rather than one allocation each.
  using Index = std::pmr::map<int32_t, size_t>;

  const FontStyleRange& Stored(Index::iterator it) const { return ranges_[it->second]; }

  static constexpr size_t kNoSlot = static_cast<size_t>(-1);

  // Into the slot of a range just removed where there is one, so that ranges merged or split
  // again and again do not grow the vector; order by start is restored at the end.
  void Place(FontStyleRange range, size_t slot) {
    if (slot == kNoSlot) {
      slot = ranges_.size();
      removed_.push_back(0);
      ranges_.push_back(std::move(range));
    } else {
      removed_[slot] = 0;
      ranges_[slot] = std::move(range);
    }
    by_start_[ranges_[slot].rangeStart] = slot;
  }

  Index::iterator Remove(Index::iterator it) {
    removed_[it->second] = 1;
    return by_start_.erase(it);
  }

  // The range that shares the start, shares the end, or holds [s, e] strictly inside it,
  // first by start, the order the vector ends in. With no two ranges overlapping each of the
  // three is one range at most.
  Index::iterator FirstMatch(int32_t s, int32_t e) {
    Index::iterator best = by_start_.end();
    const auto consider = [&](Index::iterator it) {
      if (best == by_start_.end() || it->first < best->first) best = it;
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

// Attachment kinds keep one record per attachment, several of them at one place: no
// arithmetic of styles applies to them.
bool IsAttachmentKind(int32_t kind) { return kind >= 19 && kind <= 27; }

// Inverted ranges go; the rest are ordered by start, and for a style kind, ranges that
// overlap become one, which keeps the first one's fields.
void TidyKind(int32_t kind, std::vector<FontStyleRange>& ranges) {
  if (!IsAttachmentKind(kind)) {
    NormalizeStyleRanges(ranges);
    return;
  }
  std::erase_if(ranges, [](const FontStyleRange& r) { return r.rangeStart > r.rangeEnd; });
  if (!std::is_sorted(ranges.begin(), ranges.end(), CompareStyleRangeStart))
    std::stable_sort(ranges.begin(), ranges.end(), CompareStyleRangeStart);
}

}  // namespace

void NormalizeStyleRanges(std::vector<FontStyleRange>& ranges) {
  std::erase_if(ranges, [](const FontStyleRange& r) { return r.rangeStart > r.rangeEnd; });
  if (!std::is_sorted(ranges.begin(), ranges.end(), CompareStyleRangeStart))
    std::stable_sort(ranges.begin(), ranges.end(), CompareStyleRangeStart);
  size_t kept = 0;
  for (size_t i = 0; i < ranges.size(); ++i) {
    if (kept > 0 && ranges[i].rangeStart <= ranges[kept - 1].rangeEnd) {
      ranges[kept - 1].rangeEnd = std::max(ranges[kept - 1].rangeEnd, ranges[i].rangeEnd);
      continue;
    }
    if (kept != i) ranges[kept] = std::move(ranges[i]);
    ++kept;
  }
  ranges.resize(kept);
}

void UpdateStyleRanges(std::vector<FontStyleRange>& ranges, int add, FontStyleRange range) {
  if (add) AddStyleRanges(ranges, {std::move(range)});
  else SubtractStyleRanges(ranges, {TextSpan{range.rangeStart, range.rangeEnd}});
}

void AddStyleRanges(std::vector<FontStyleRange>& ranges, const std::vector<FontStyleRange>& adds) {
  DisjointStyleRanges index(ranges);
  index.Load(adds.size());
  for (const FontStyleRange& add : adds) index.Add(add);
  index.Finish();
}

void SubtractStyleRanges(std::vector<FontStyleRange>& ranges, const std::vector<TextSpan>& spans) {
  DisjointStyleRanges index(ranges);
  index.Load(2 * spans.size());
  for (const TextSpan& span : spans) index.Subtract(span.start, span.end);
  index.Finish();
}

void DropStyleRangesOutside(FontStyleMaskMap& masks, int32_t length) {
  for (auto& [mask, ranges] : masks) {
    if (mask & ~int64_t(0xF)) continue;
    std::erase_if(ranges, [length](const FontStyleRange& r) {
      return r.rangeStart < 0 || r.rangeStart > r.rangeEnd || r.rangeEnd >= length;
    });
  }
  std::erase_if(masks, [](const auto& entry) { return entry.second.empty(); });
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
  for (auto& [kind, ranges] : map) TidyKind(kind, ranges);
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

void MergeStyleRange(std::vector<FontStyleRange>& ranges, int mode, FontStyleRange range) {
  const int64_t s = range.rangeStart, e = range.rangeEnd;
  if (s > e) return;
  std::vector<FontStyleRange> out;
  out.reserve(ranges.size() + 1);
  if (mode) {
    // Touching counts as overlapping: two stretches side by side are one stretch of style.
    int64_t from = s, to = e;
    for (FontStyleRange& stored : ranges) {
      if (int64_t(stored.rangeEnd) + 1 < s || int64_t(stored.rangeStart) > e + 1) {
        out.push_back(std::move(stored));
        continue;
      }
      from = std::min<int64_t>(from, stored.rangeStart);
      to = std::max<int64_t>(to, stored.rangeEnd);
    }
    SetStyleRangeBounds(range, SaturatedPosition(from), SaturatedPosition(to));
    out.push_back(std::move(range));
  } else {
    for (FontStyleRange& stored : ranges) {
      if (stored.rangeEnd < s || stored.rangeStart > e) {
        out.push_back(std::move(stored));
        continue;
      }
      if (stored.rangeStart < s) {
        FontStyleRange before = stored;
        before.rangeEnd = SaturatedPosition(s - 1);
        out.push_back(std::move(before));
      }
      if (stored.rangeEnd > e) {
        stored.rangeStart = SaturatedPosition(e + 1);
        out.push_back(std::move(stored));
      }
    }
  }
  if (!std::is_sorted(out.begin(), out.end(), CompareStyleRangeStart))
    std::stable_sort(out.begin(), out.end(), CompareStyleRangeStart);
  ranges = std::move(out);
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
    if (kind != kFontStyleBulletList && !IsAttachmentKind(kind)) SubtractStyleRanges(ranges, spans);
}

bool CompareStyleRangeStart(const FontStyleRange& first, const FontStyleRange& second) {
  return first.rangeStart < second.rangeStart;
}

void ClampFontStyleRanges(const Vrel::CStringW& text, FontStyleRangeMap& map) {
  const int32_t length = text.GetLength();
  for (auto kind = map.begin(); kind != map.end();) {
    std::vector<FontStyleRange>& ranges = kind->second;
    TidyKind(kind->first, ranges);
    std::erase_if(ranges, [length](const FontStyleRange& range) {
      return range.rangeStart >= length || range.rangeStart < 0 || range.rangeEnd < 0;
    });
    if (length >= 1)
      for (FontStyleRange& range : ranges)
        if (range.rangeEnd >= length) range.rangeEnd = length - 1;
    kind = ranges.empty() ? map.erase(kind) : std::next(kind);
  }
}
