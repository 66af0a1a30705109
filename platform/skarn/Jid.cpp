/*
 * Compares contact ids by their bare parts, without copying: "Ann@host/pc" and "ann@HOST" match.
 */
#include "skarn/Jid.h"

#include <string_view>

namespace Skarn {

namespace {

std::u16string_view BareJid(const WCHAR* id) {
  std::u16string_view text(id);
  // Without a slash, find returns npos and substr keeps the whole text.
  return text.substr(0, text.find(u'/'));
}

WCHAR FoldAscii(WCHAR c) { return c >= u'A' && c <= u'Z' ? static_cast<WCHAR>(c + 32) : c; }

}  // namespace

BOOL IsSameJid(const WCHAR* a, const WCHAR* b) {
  if (!a || !b) return FALSE;
  const std::u16string_view left = BareJid(a);
  const std::u16string_view right = BareJid(b);
  // Testing one side for emptiness is enough, as the sizes must be equal.
  if (left.empty() || left.size() != right.size()) return FALSE;
  for (size_t i = 0; i < left.size(); ++i)
    if (FoldAscii(left[i]) != FoldAscii(right[i])) return FALSE;
  return TRUE;
}

}  // namespace Skarn
