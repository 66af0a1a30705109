/*
 * Gives label children of a container the height their wrapped text needs. Text is measured in
 * pixels, while the fixed height is stored in design units, so each result is converted and
 * rounded up.
 */
#include "skarn/DuiLibUtils.h"

#include "duilib/UIlib.h"

namespace Skarn {

void CDuiLibUtils::AdjustContainerUIChildItemsHeight(DuiLib::CContainerUI* container) {
  if (!container) return;
  DuiLib::CPaintManagerUI* pm = container->GetManager();
  const RECT pos = container->GetPos();
  const RECT inset = container->GetInset();
  if (!pm) return;
  const int inner = (pos.right - pos.left) - pm->ToPixel(inset.left) - pm->ToPixel(inset.right);
  if (inner < 1) return;
  for (int i = 0; i < container->GetCount(); ++i) {
    DuiLib::CControlUI* child = container->GetItemAt(i);
    auto* label = child ? static_cast<DuiLib::CLabelUI*>(child->GetInterface(u"Label")) : nullptr;
    if (!label || !label->IsVisible()) continue;
    const RECT pad = label->GetTextPadding(true);
    const int textWidth = inner - pad.left - pad.right;
    if (textWidth < 1) continue;
    const SIZE text = label->CalculateControlSize({textWidth, 0});
    const int pixels = text.cy + pad.top + pad.bottom;
    int logical = pm->ToLogic(pixels);
    // Converting to design units can lose a fraction. If 20 pixels at 150 % become 13 units and
    // those give back 19 pixels, 14 is stored so the last line is not cut.
    if (pm->ToPixel(logical) < pixels) ++logical;
    // Only a change lays the container out again.
    if (label->GetFixedHeight() != logical) label->SetFixedHeight(logical);
  }
}

}  // namespace Skarn
