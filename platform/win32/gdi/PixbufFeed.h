#pragma once
// Feeding bytes to a picture loader so that a size refused from the header stops the work
// too: a loader that the size has stopped may still inflate all the data it was given, and
// compressed data can stand for a thousand times its size.

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace pt {

// Writes bytes in pieces that start small (the header comes first) and grow, until all are
// written or stop becomes true. False when a write failed (the loader is then closed).
inline bool FeedLoader(GdkPixbufLoader* loader, std::span<const uint8_t> bytes, const bool& stop) {
  size_t at = 0, piece = 256;
  while (at < bytes.size() && !stop) {
    size_t size = std::min(piece, bytes.size() - at);
    if (!gdk_pixbuf_loader_write(loader, bytes.data() + at, size, nullptr)) return false;
    at += size;
    piece = std::min<size_t>(piece * 2, 64 * 1024);
  }
  return true;
}

}  // namespace pt
