/*
 * Gives a one-line text item what it lacks on its own: the owner's background colours when it is
 * attached, a default row height when nothing else sets one, and the owner's text style when it
 * paints.
 */
#include "duilib/ListLabelElementUI.h"

#include "win32/Utf.h"

namespace DuiLib {

LPCTSTR CListLabelElementUI::GetClass() const { return u"ListLabelElementUI"; }

LPVOID CListLabelElementUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"ListLabelElement") == 0)
    return static_cast<CListLabelElementUI*>(this);
  return CListContainerElementUI::GetInterface(name);
}

void CListLabelElementUI::SetOwner(CControlUI* owner) {
  CListContainerElementUI::SetOwner(owner);
  // The owner's hover and selection colours, unless the item was given its own.
  TListInfoUI* info = m_pOwner ? m_pOwner->GetListInfo() : nullptr;
  if (!info) return;
  // Zero stands for no colour set, so a colour copied here stays when the item later gets another
  // owner.
  if (m_dwSelectedBkColor == 0) m_dwSelectedBkColor = info->dwSelectedBkColor;
  if (m_dwHotBkColor == 0) m_dwHotBkColor = info->dwHotBkColor;
}

SIZE CListLabelElementUI::EstimateSize(SIZE available) {
  SIZE sz = CListContainerElementUI::EstimateSize(available);
  if (sz.cy <= 0) sz.cy = ToPixel(kDefaultHeight);
  return sz;
}

void CListLabelElementUI::PaintText(HDC hDC) { DrawItemText(hDC, m_rcItem); }

}  // namespace DuiLib
