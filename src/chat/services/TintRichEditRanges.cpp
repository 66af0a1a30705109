#include "chat/services/TintRichEditRanges.h"

#include "duilib/RichEditUI.h"

namespace {
constexpr COLORREF kTintBackColor = RGB(136, 195, 255);
}  // namespace

void TintRichEditRanges(DuiLib::CRichEditUI* edit, const std::vector<std::pair<int, int>>& ranges) {
  if (!edit) return;
  const long length = edit->GetTextLength();
  if (length <= 0) return;
  for (const auto& [start, end] : ranges) {
    if (start < 0 || start > end || end > length) continue;
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_BACKCOLOR;
    format.crBackColor = kTintBackColor;
    edit->SetSel(start, end);
    edit->SetSelectionCharFormat(format);
  }
  edit->SetSelNone();
  CHARFORMAT2W automatic{};
  automatic.cbSize = sizeof(automatic);
  automatic.dwMask = CFM_BACKCOLOR;
  automatic.dwEffects = CFE_AUTOBACKCOLOR;
  edit->SetSelectionCharFormat(automatic);
}
