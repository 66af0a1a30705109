/*
 * Shortens names over 32 units through module_res::TextHead; the three dots come on top, giving at
 * most 35 units.
 */
#include "chat/services/ChatNoticeText.h"

#include "module/ResourceText.h"

namespace {

constexpr int kMaxNameUnits = 32;

}  // namespace

Vrel::CStringW TruncateTo32WithEllipsis(const Vrel::CStringW& name) {
  if (name.GetLength() <= kMaxNameUnits) return name;
  Vrel::CStringW out = module_res::TextHead(name, kMaxNameUnits);
  out += u"...";
  return out;
}
