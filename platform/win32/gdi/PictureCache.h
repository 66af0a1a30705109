#pragma once
// Pictures as a surface paints them after scaling and clipping, kept so that the same picture
// painted again at the same size under the same clip shape is composited from what was kept
// instead of being sampled and clipped again; and, the same way, fills of a colour under a
// rounded clip and lines of text. A picture is known by its source's content
// serial, which moves with every change of the source's pixels, so a changed picture never
// finds what was kept for the old one. Bounded by pixels; the least recently used go first.

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "win32/WinTypes.h"
#include "win32/gdi/Font.h"
#include "win32/gdi/Image.h"

namespace pt {

struct PictureKey {
  uint64_t sourceSerial = 0;  // 0: a fill or a line of text in the colour
  COLORREF color = 0;
  bool text = false;  // a line of text in the font
  std::u16string line;
  FontSpec font{.face = {}};  // a line of text only: no name to allocate for the others
  RECT source{};              // the part of the source; for a fill, the part of the shape filled
  int width = 0;              // the destination's size
  int height = 0;
  bool blend = false;
  bool smooth = false;
  // The rounded clip's shape relative to the destination's top-left corner; none: square.
  bool rounded = false;
  RECT shape{};
  int ellipseWidth = 0;
  int ellipseHeight = 0;

  bool operator==(const PictureKey& other) const;
};

struct PictureKeyHash {
  size_t operator()(const PictureKey& key) const;
};

class PictureCache {
 public:
  static PictureCache& Instance();

  // What was kept for the key, or null.
  std::shared_ptr<const Image> Find(const PictureKey& key);
  // Keeps the picture for the key, putting out the least recently used over the budget; a
  // picture larger than a share of the budget is not kept.
  void Keep(const PictureKey& key, std::shared_ptr<const Image> picture);
  // Whether a picture for the key was asked for since the asks were last forgotten; the ask
  // is remembered (a bounded set: all are forgotten when it is full).
  bool AskedBefore(const PictureKey& key);

  static constexpr size_t kBudgetPixels = 8u << 20;  // 32 MB of pixels
  static constexpr size_t kLargestPixels = kBudgetPixels / 8;
  static constexpr size_t kAsksRemembered = 4096;

 private:
  struct Entry {
    std::shared_ptr<const Image> picture;
    std::list<PictureKey>::iterator use;
  };
  std::mutex mutex_;
  std::list<PictureKey> uses_;  // most recent first
  std::unordered_map<PictureKey, Entry, PictureKeyHash> entries_;
  size_t pixels_ = 0;
  std::unordered_set<size_t> asked_;  // hashes of the keys asked for
};

// A value no content has had before: what a surface takes as its serial when it changes.
uint64_t NextContentSerial();

}  // namespace pt
