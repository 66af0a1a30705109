#include "duilib/ComboUI.h"

#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

LPCTSTR CComboUI::GetClass() const { return u"ComboUI"; }

LPVOID CComboUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"Combo") == 0) return static_cast<CComboUI*>(this);
  return CContainerUI::GetInterface(name);
}

CControlUI* CComboUI::AddItem(LPCTSTR text, UINT_PTR tag) {
  auto* item = new CLabelUI;
  item->SetText(text);
  item->SetTag(tag);
  if (!Add(item)) {
    delete item;
    return nullptr;
  }
  return item;
}

bool CComboUI::Add(CControlUI* control) { return AddAt(control, GetCount()); }

bool CComboUI::AddAt(CControlUI* control, int index) {
  if (!CContainerUI::AddAt(control, index)) return false;
  // Items live in the drop list, never inside the closed box.
  control->SetInternVisible(false);
  if (m_iCurSel >= index) ++m_iCurSel;
  return true;
}

bool CComboUI::Remove(CControlUI* control) {
  const int index = GetItemIndex(control);
  return index >= 0 && RemoveAt(index);
}

bool CComboUI::RemoveAt(int index) {
  if (!CContainerUI::RemoveAt(index)) return false;
  if (index == m_iCurSel) m_iCurSel = -1;
  else if (index < m_iCurSel) --m_iCurSel;
  Invalidate();
  return true;
}

void CComboUI::RemoveAll() {
  m_iCurSel = -1;
  CContainerUI::RemoveAll();
  Invalidate();
}

bool CComboUI::SelectItem(int index, bool takeFocus, bool notify) {
  if (index < -1 || index >= GetCount() || index == m_iCurSel) return false;
  const int old = m_iCurSel;
  m_iCurSel = index;
  if (takeFocus) SetFocus();
  Invalidate();
  if (notify && m_pManager)
    m_pManager->SendNotify(this, DUI_MSGTYPE_ITEMSELECT, static_cast<WPARAM>(index),
                           static_cast<LPARAM>(old));
  return true;
}

CDuiString CComboUI::GetText() const {
  CControlUI* item = m_iCurSel >= 0 ? GetItemAt(m_iCurSel) : nullptr;
  return item ? item->GetText() : CDuiString();
}

bool CComboUI::Activate() {
  if (!CControlUI::Activate() || m_bDropped) return false;
  if (m_pManager) m_pManager->SendNotify(this, u"cmb_before_dropdown");
  m_bDropped = true;
  if (m_pManager) m_pManager->SendNotify(this, u"cmb_after_dropdown");
  return true;
}

void CComboUI::ExitDropList(int pickIndex) {
  if (!m_bDropped) return;
  if (pickIndex >= 0) SelectItem(pickIndex, false, true);
  m_bDropped = false;
  if (m_pManager) m_pManager->SendNotify(this, u"cmb_dropdown_closed");
}

void CComboUI::SetPos(RECT rc, bool needInvalidate) { CControlUI::SetPos(rc, needInvalidate); }

void CComboUI::DoEvent(TEventUI& event) {
  if (!IsMouseEnabled() && event.Type > UIEVENT__MOUSEBEGIN && event.Type < UIEVENT__MOUSEEND) {
    if (m_pParent) m_pParent->DoEvent(event);
    return;
  }
  switch (event.Type) {
    case UIEVENT_BUTTONDOWN:
      if (IsEnabled()) {
        if (m_bDropped) ExitDropList();
        else Activate();
      }
      return;
    case UIEVENT_KEYDOWN:
      if (event.chKey == VK_ESCAPE && m_bDropped) {
        ExitDropList();
        return;
      }
      break;
    default: break;
  }
  CContainerUI::DoEvent(event);
}

void CComboUI::PaintText(HDC hDC) {
  CDuiString text = GetText();
  if (text.IsEmpty()) return;
  RECT rc = m_rcItem;
  CRenderEngine::DrawText(hDC, m_pManager, rc, text, IsEnabled() ? 0xFF000000 : 0xFFA7A6AA, -1,
                          DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

}  // namespace DuiLib
