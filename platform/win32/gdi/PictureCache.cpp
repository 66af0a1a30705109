#include "win32/gdi/PictureCache.h"

#include <atomic>
#include <functional>
#include <string>

namespace pt {

namespace {

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void MixInto(size_t& seed, uint64_t value) {
  seed ^= std::hash<uint64_t>()(value) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

void MixRect(size_t& seed, const RECT& r) {
  MixInto(seed, (uint64_t(uint32_t(r.left)) << 32) | uint32_t(r.top));
  MixInto(seed, (uint64_t(uint32_t(r.right)) << 32) | uint32_t(r.bottom));
}

size_t PixelsOf(const Image& image) { return size_t(image.Width()) * size_t(image.Height()); }

}  // namespace

bool PictureKey::operator==(const PictureKey& o) const {
  return sourceSerial == o.sourceSerial && color == o.color && text == o.text && line == o.line &&
         font == o.font && SameRect(source, o.source) && width == o.width && height == o.height &&
         blend == o.blend && smooth == o.smooth && rounded == o.rounded &&
         SameRect(shape, o.shape) && ellipseWidth == o.ellipseWidth &&
         ellipseHeight == o.ellipseHeight;
}

size_t PictureKeyHash::operator()(const PictureKey& key) const {
  size_t seed = 0;
  MixInto(seed, key.sourceSerial);
  MixInto(seed, key.color);
  if (key.text) {
    MixInto(seed, std::hash<std::u16string>()(key.line));
    MixInto(seed, std::hash<std::u16string>()(key.font.face));
    MixInto(seed, std::hash<double>()(key.font.pixelSize));
    MixInto(seed, (uint64_t(uint32_t(key.font.weight)) << 3) | (uint64_t{key.font.italic} << 2) |
                      (uint64_t{key.font.underline} << 1) | key.font.strikeOut);
  }
  MixRect(seed, key.source);
  MixInto(seed, (uint64_t(uint32_t(key.width)) << 32) | uint32_t(key.height));
  MixInto(seed, (uint64_t{key.blend} << 2) | (uint64_t{key.smooth} << 1) | key.rounded);
  if (key.rounded) {
    MixRect(seed, key.shape);
    MixInto(seed, (uint64_t(uint32_t(key.ellipseWidth)) << 32) | uint32_t(key.ellipseHeight));
  }
  return seed;
}

PictureCache& PictureCache::Instance() {
  static PictureCache* cache = new PictureCache();  // lives as long as the process
  return *cache;
}

std::shared_ptr<const Image> PictureCache::Find(const PictureKey& key) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  uses_.splice(uses_.begin(), uses_, found->second.use);
  return found->second.picture;
}

void PictureCache::Keep(const PictureKey& key, std::shared_ptr<const Image> picture) {
  if (!picture || PixelsOf(*picture) > kLargestPixels) return;
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = entries_.find(key);
  if (found != entries_.end()) {
    pixels_ -= PixelsOf(*found->second.picture);
    uses_.erase(found->second.use);
    entries_.erase(found);
  }
  pixels_ += PixelsOf(*picture);
  uses_.push_front(key);
  entries_.emplace(key, Entry{std::move(picture), uses_.begin()});
  while (pixels_ > kBudgetPixels && !uses_.empty()) {
    auto last = entries_.find(uses_.back());
    pixels_ -= PixelsOf(*last->second.picture);
    entries_.erase(last);
    uses_.pop_back();
  }
}

bool PictureCache::AskedBefore(const PictureKey& key) {
  const size_t hash = PictureKeyHash()(key);
  std::lock_guard<std::mutex> lock(mutex_);
  if (asked_.count(hash)) return true;
  if (asked_.size() >= kAsksRemembered) asked_.clear();
  asked_.insert(hash);
  return false;
}

uint64_t NextContentSerial() {
  static std::atomic<uint64_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace pt
