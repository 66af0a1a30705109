/*
 * Draws 128 random bits from one engine shared by all callers, under a lock, and prints them as
 * hex groups after fixing the version and variant bits.
 */
#include "vadorar/Guid.h"

#include <cstdint>
#include <mutex>
#include <random>

namespace Vrel {

CStringW VrelGUID::GetStr() {
  static std::mutex lock;
  static std::mt19937_64 engine{std::random_device{}()};
  uint64_t high, low;
  {
    std::lock_guard<std::mutex> hold(lock);
    high = engine();
    low = engine();
  }
  high = (high & ~0xF000ull) | 0x4000ull;            // version 4
  low = (low & ~(0xC0ull << 56)) | (0x80ull << 56);  // the RFC 4122 variant
  static const char16_t kHex[] = u"0123456789ABCDEF";
  std::u16string text;
  text.reserve(36);
  // Prints only the lowest `digits` hex digits, so higher bits need no masking: high >> 16 with 4
  // digits shows bits 16 to 31.
  auto put = [&](uint64_t value, int digits) {
    for (int i = digits - 1; i >= 0; --i) text.push_back(kHex[(value >> (i * 4)) & 0xF]);
  };
  put(high >> 32, 8);
  text.push_back(u'-');
  put(high >> 16, 4);
  text.push_back(u'-');
  put(high, 4);
  text.push_back(u'-');
  put(low >> 48, 4);
  text.push_back(u'-');
  put(low, 12);
  return CStringW(text.c_str());
}

}  // namespace Vrel
