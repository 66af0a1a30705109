#include "skarn/UrlTail.h"

namespace Skarn {

namespace {

bool EndsAddress(WCHAR ch) {
  if (ch <= 0x20 || ch == 0x7F || ch > 0x7E) return true;
  switch (ch) {
    case u'<':
    case u'>':
    case u'"':
    case u',':
    case u';': return true;
    default: return false;
  }
}

}  // namespace

size_t GetTailPosForPotentialURL(LPCWSTR text) {
  if (!text) return 0;
  for (size_t i = 0; text[i]; ++i)
    if (EndsAddress(text[i])) return i;
  return static_cast<size_t>(-1);
}

}  // namespace Skarn
