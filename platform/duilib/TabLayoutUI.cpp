#include "duilib/TabLayoutUI.h"

#include <algorithm>

#include "duilib/PaintManagerUI.h"
#include "win32/Utf.h"

namespace DuiLib {

CTabLayoutUI::CTabLayoutUI() = default;

LPCTSTR CTabLayoutUI::GetClass() const { return u"TabLayoutUI"; }

LPVOID CTabLayoutUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"TabLayout") == 0) return static_cast<CTabLayoutUI*>(this);
  return CContainerUI::GetInterface(name);
}

void CTabLayoutUI::ApplySelection() {
  for (int i = 0; i < GetCount(); ++i) m_items[i]->SetVisible(i == m_iCurSel);
}

bool CTabLayoutUI::Add(CControlUI* control) { return AddAt(control, GetCount()); }

bool CTabLayoutUI::AddAt(CControlUI* control, int index) {
  if (!CContainerUI::AddAt(control, index)) return false;
  if (m_iCurSel < 0) {
    if (m_iInitSel < GetCount()) m_iCurSel = m_iInitSel;
  } else if (index <= m_iCurSel) {
    ++m_iCurSel;
  }
  ApplySelection();
  return true;
}

bool CTabLayoutUI::Remove(CControlUI* control) {
  int index = GetItemIndex(control);
  if (!CContainerUI::Remove(control)) return false;
  if (GetCount() == 0) m_iCurSel = -1;
  else if (index < m_iCurSel || m_iCurSel >= GetCount()) m_iCurSel = std::max(0, m_iCurSel - 1);
  ApplySelection();
  return true;
}

void CTabLayoutUI::RemoveAll() {
  m_iCurSel = -1;
  CContainerUI::RemoveAll();
}

bool CTabLayoutUI::SelectItem(int index) {
  if (index < 0 || index >= GetCount()) return false;
  if (index == m_iCurSel) return true;
  m_iCurSel = index;
  ApplySelection();
  NeedUpdate();
  return true;
}

// Only the selected page takes part, and it gets the whole content area (the rectangle less
// the inset) less its own padding; fixed sizes of pages do not apply.
void CTabLayoutUI::SetPos(RECT rc, bool needInvalidate) {
  CControlUI::SetPos(rc, needInvalidate);
  RECT area = GetContentArea();
  CControlUI* page = GetItemAt(m_iCurSel);
  if (page && page->IsVisible()) {
    page->SetPos(DeflateRect(area, ToPixel(page->GetPadding())), false);
  }
}

void CTabLayoutUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  if (CompareNoCase(pt::WideView(pstrName), u"selectedid") == 0) {
    // Pages usually come after this attribute in a layout: the first selection waits for them.
    WithInt(pstrName, pstrValue, [&](int v) {
      m_iInitSel = std::max<int>(0, v);
      if (!SelectItem(m_iInitSel) && GetCount() == 0) m_iCurSel = -1;
    });
  } else {
    CContainerUI::SetAttribute(pstrName, pstrValue);
  }
}

}  // namespace DuiLib
