#include "chat/services/ChatNoticeText.h"

namespace {

constexpr int kMaxNameUnits = 32;

bool IsHighSurrogate(WCHAR unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

Vrel::CStringW TruncateTo32WithEllipsis(const Vrel::CStringW& name) {
  if (name.GetLength() <= kMaxNameUnits) return name;
  int keep = kMaxNameUnits;
  if (IsHighSurrogate(name[keep - 1])) --keep;
  Vrel::CStringW out = name.Left(keep);
  out += u"...";
  return out;
}
