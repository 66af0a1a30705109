/*
 * Keeps a list of items, the selected index and a popup window in step. Presses on the box or its
 * edit box meet in OnPress, which calls Activate to open the popup or ExitDropList to close it.
 * The popup reports a click through OnDropItemClicked and a Return through ExitDropList, and both
 * select through SelectItem. m_iCurSel is -1 or an item's index, so operations that add or remove
 * items also correct it and close the popup, whose rows are matched to items by index.
 */
#include "duilib/ComboUI.h"

#include "duilib/ComboWnd.h"
#include "duilib/DrawInfo.h"
#include "duilib/LayoutMath.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

namespace {

// The combo's edit box: a press on it places the caret as in any edit box and, as on the rest
// of the combo, opens the list, so a user's click opens it whatever part of the combo it hits.
class CComboEditUI : public CRichEditUI {
 public:
  explicit CComboEditUI(CComboUI* owner) : m_pOwner(owner) {}
  void DoEvent(TEventUI& event) override {
    // The edit box handles the press first, so the caret is placed before the list opens or
    // closes.
    CRichEditUI::DoEvent(event);
    if (event.Type == UIEVENT_BUTTONDOWN) m_pOwner->OnPress();
  }

 private:
  CComboUI* m_pOwner;
};

}  // namespace

// The edit box is not added to the container, so item counts and indexes cover the items alone. In
// return the combo must itself pass on position, manager, visibility, painting and searches, and
// delete it at the end.
CComboUI::CComboUI() : m_pEdit(new CComboEditUI(this)) {
  m_pEdit->SetVisible(false);
  m_ListInfo.dwSelectedBkColor = 0xFFC1E3FF;
  m_ListInfo.dwHotBkColor = 0xFFE9F5FF;
  m_ListInfo.rcTextPadding = {4, 0, 4, 0};
}

CComboUI::~CComboUI() {
  // The popup points back to this combo and its list was built on m_ListInfo, so it has to go
  // before the members do.
  if (m_pWindow) m_pWindow->DestroyNow();
  delete m_pEdit;
}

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
    // A refused item has no owner yet and would leak.
    delete item;
    return nullptr;
  }
  return item;
}

bool CComboUI::Add(CControlUI* control) { return AddAt(control, GetCount()); }

bool CComboUI::AddAt(CControlUI* control, int index) {
  if (!CContainerUI::AddAt(control, index)) return false;
  // The open popup lists the items by index: a change of the items closes it unpicked.
  ExitDropList();
  // Items live in the drop list, never inside the closed box.
  control->SetInternVisible(false);
  // Keeps the same item selected: with item 2 selected, an insertion at 1 makes it 3 and one at 3
  // leaves it at 2. Nothing is notified, as the selection itself did not change.
  if (m_iCurSel >= index) ++m_iCurSel;
  return true;
}

bool CComboUI::Remove(CControlUI* control) {
  const int index = GetItemIndex(control);
  return index >= 0 && RemoveAt(index);
}

bool CComboUI::RemoveAt(int index) {
  if (!CContainerUI::RemoveAt(index)) return false;
  ExitDropList();
  // Removing the selected item clears the selection without "itemselect", and an editable combo
  // keeps the text in its edit box.
  if (index == m_iCurSel) m_iCurSel = -1;
  else if (index < m_iCurSel) --m_iCurSel;
  Invalidate();
  return true;
}

void CComboUI::RemoveAll() {
  // The popup is closed while the items still exist.
  ExitDropList();
  m_iCurSel = -1;
  CContainerUI::RemoveAll();
  Invalidate();
}

bool CComboUI::SelectItem(int index, bool takeFocus, bool notify) {
  // Selecting the current item again does nothing: no notification, and text typed into the edit
  // box since is not overwritten.
  if (index < -1 || index >= GetCount() || index == m_iCurSel) return false;
  const int old = m_iCurSel;
  m_iCurSel = index;
  if (m_bEditable) {
    CControlUI* item = index >= 0 ? GetItemAt(index) : nullptr;
    // GetText returns a temporary that lives until this call ends; keeping its GetData pointer in
    // a local variable would leave it dangling.
    m_pEdit->SetText(item ? item->GetText().GetData() : u"");
  }
  if (takeFocus) SetFocus();
  Invalidate();
  // Sent last, so a handler that asks the combo already sees the new selection and text.
  if (notify && m_pManager)
    m_pManager->SendNotify(this, DUI_MSGTYPE_ITEMSELECT, static_cast<WPARAM>(index),
                           static_cast<LPARAM>(old));
  return true;
}

CDuiString CComboUI::GetText() const {
  if (m_bEditable) return m_pEdit->GetText();
  CControlUI* item = m_iCurSel >= 0 ? GetItemAt(m_iCurSel) : nullptr;
  return item ? item->GetText() : CDuiString();
}

void CComboUI::SetText(LPCTSTR text) {
  if (m_bEditable) m_pEdit->SetText(text);
  else CContainerUI::SetText(text);
}

void CComboUI::SetEditable(bool editable) {
  if (m_bEditable == editable) return;
  m_bEditable = editable;
  CControlUI* item = m_iCurSel >= 0 ? GetItemAt(m_iCurSel) : nullptr;
  m_pEdit->SetText(editable && item ? item->GetText().GetData() : u"");
  m_pEdit->SetVisible(editable);
  // SetPos places the edit box only while the combo is editable, so it must run again after the
  // switch.
  SetPos(m_rcItem, true);
}

void CComboUI::SetTextPadding(RECT rc) {
  m_rcTextPadding = rc;
  SetPos(m_rcItem, true);
}

void CComboUI::OnDropItemClicked(int index) {
  CControlUI* item = GetItemAt(index);
  // A click that arrives after the list has closed, or on a disabled item, is dropped.
  if (!m_bDropped || !item || !item->IsEnabled()) return;
  // This does nothing when the item is already selected, but "itemclick" below is still sent.
  SelectItem(index, false, true);
  if (m_pManager) m_pManager->SendNotify(item, DUI_MSGTYPE_ITEMCLICK);
  // The owner of a list searched by typing closes it itself.
  if (!m_bEditable || m_pEdit->IsReadOnly()) ExitDropList();
}

bool CComboUI::Activate() {
  // An opening asked for directly drops a pending ignore mark, which would otherwise swallow the
  // user's next press.
  m_bIgnorePress = false;
  if (!CControlUI::Activate() || m_bDropped) return false;
  // Handlers may fill or change the items here, as Open reads them only afterwards. m_bDropped is
  // still false, so the ExitDropList inside AddAt and RemoveAt returns at once.
  if (m_pManager) m_pManager->SendNotify(this, u"cmb_before_dropdown");
  m_bDropped = true;
  // Open may answer null. The combo then still counts as dropped, and ExitDropList closes it
  // without a window to dismiss.
  m_pWindow = CComboWnd::Open(this);
  if (m_pManager) m_pManager->SendNotify(this, u"cmb_after_dropdown");
  return true;
}

void CComboUI::ExitDropList(int pickIndex) {
  if (!m_bDropped) return;
  // The state is cleared before Dismiss and the notifications, so a nested call during either
  // returns at the guard above and the closing is reported once. The pick follows, so "itemselect"
  // handlers find the list closed, and "cmb_dropdown_closed" comes after it.
  m_bDropped = false;
  if (CComboWnd* wnd = m_pWindow) {
    m_pWindow = nullptr;
    wnd->Dismiss();
  }
  if (pickIndex >= 0) SelectItem(pickIndex, false, true);
  if (m_pManager) m_pManager->SendNotify(this, u"cmb_dropdown_closed");
}

void CComboUI::OnDropWindowGone() {
  // The window is already going, so there is nothing to dismiss, and no closing notification is
  // sent.
  m_pWindow = nullptr;
  m_bDropped = false;
}

int CComboUI::GetDropItemHeight(int index) const {
  CControlUI* item = GetItemAt(index);
  if (item && item->GetFixedHeight() > 0) return item->GetFixedHeight();
  return GetFixedHeight() > 0 ? GetFixedHeight() : 24;
}

void CComboUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  auto is = [&](std::u16string_view n) { return CompareNoCase(name, n) == 0; };
  auto colour = [&](DWORD& field) { WithColor(pstrName, pstrValue, [&](DWORD c) { field = c; }); };
  if (is(u"dropboxsize")) {
    SIZE size = {0, 0};
    // A negative or unreadable size is refused and the former one stays.
    if (ParseSize(pstrValue, size) && size.cx >= 0 && size.cy >= 0) m_szDropBox = size;
    else RefuseAttribute(pstrName, pstrValue);
  } else if (is(u"itemfont")) {
    WithInt(pstrName, pstrValue, [&](int v) { m_ListInfo.nFont = v; });
  } else if (is(u"itemtextpadding")) {
    WithRect(pstrName, pstrValue, [&](RECT rc) { m_ListInfo.rcTextPadding = rc; });
  } else if (is(u"itemtextcolor")) {
    colour(m_ListInfo.dwTextColor);
  } else if (is(u"itembkcolor")) {
    colour(m_ListInfo.dwBkColor);
  } else if (is(u"itemselectedtextcolor")) {
    colour(m_ListInfo.dwSelectedTextColor);
  } else if (is(u"itemselectedbkcolor")) {
    colour(m_ListInfo.dwSelectedBkColor);
  } else if (is(u"itemhottextcolor")) {
    colour(m_ListInfo.dwHotTextColor);
  } else if (is(u"itemhotbkcolor")) {
    colour(m_ListInfo.dwHotBkColor);
  } else if (is(u"itemdisabledtextcolor")) {
    colour(m_ListInfo.dwDisabledTextColor);
  } else if (is(u"textpadding")) {
    WithRect(pstrName, pstrValue, [&](RECT rc) { SetTextPadding(rc); });
  } else if (is(u"editable")) {
    SetEditable(CompareNoCase(pt::WideView(pstrValue), u"true") == 0);
  } else {
    CContainerUI::SetAttribute(pstrName, pstrValue);
  }
}

void CComboUI::SetPos(RECT rc, bool needInvalidate) {
  // Calls CControlUI rather than the container, whose layout would place the items inside the
  // closed box.
  CControlUI::SetPos(rc, needInvalidate);
  // The padding is logical and is scaled to pixels before it is taken off the box.
  if (m_bEditable) m_pEdit->SetPos(DeflateRect(m_rcItem, ToPixel(m_rcTextPadding)), needInvalidate);
}

void CComboUI::SetManager(CPaintManagerUI* manager, CControlUI* parent, bool init) {
  CContainerUI::SetManager(manager, parent, init);
  m_pEdit->SetManager(manager, this, init);
}

// The items stay in the drop list whatever the combo's visibility: the container's own
// operations would show them inside the closed box.
void CComboUI::SetVisible(bool visible) {
  if (m_bVisible == visible) return;
  CControlUI::SetVisible(visible);
  m_pEdit->SetInternVisible(IsVisible());
}

void CComboUI::SetInternVisible(bool visible) {
  CControlUI::SetInternVisible(visible);
  m_pEdit->SetInternVisible(IsVisible());
}

CControlUI* CComboUI::FindControl(FINDCONTROLPROC proc, LPVOID data, UINT flags) {
  // A press on an edit box that takes typed text is the edit box's; a read-only one shows
  // the text and the press opens the list.
  const bool typing = m_bEditable && !m_pEdit->IsReadOnly();
  // Without typing, a hit test treats the combo as a single control, so a press on a read-only
  // edit box arrives in DoEvent like one on the rest of the box.
  if ((flags & UIFIND_HITTEST) != 0 && !typing) return CControlUI::FindControl(proc, data, flags);
  // A search for enabled controls must not reach the edit box of a disabled combo.
  if ((flags & UIFIND_HITTEST) != 0 && IsVisible() && (IsEnabled() || !(flags & UIFIND_ENABLED))) {
    if (CControlUI* hit = m_pEdit->FindControl(proc, data, flags)) return hit;
  }
  // Searches other than hit tests look through the combo and its items first and the edit box
  // last, since the container does not know it.
  if ((flags & UIFIND_HITTEST) == 0 && m_bEditable) {
    if (CControlUI* found = CContainerUI::FindControl(proc, data, flags)) return found;
    return m_pEdit->FindControl(proc, data, flags);
  }
  return CContainerUI::FindControl(proc, data, flags);
}

void CComboUI::OnPress() {
  // With the list open, a press on the combo first takes the activation from the popup, which sets
  // this mark and closes. The same press then arrives here and would open the list again. The mark
  // is spent on one press, even when the combo is disabled.
  if (m_bIgnorePress) {
    m_bIgnorePress = false;
    return;
  }
  if (!IsEnabled()) return;
  if (m_bDropped) ExitDropList();
  else Activate();
}

void CComboUI::DoEvent(TEventUI& event) {
  if (!IsMouseEnabled() && event.Type > UIEVENT__MOUSEBEGIN && event.Type < UIEVENT__MOUSEEND) {
    if (m_pParent) m_pParent->DoEvent(event);
    return;
  }
  switch (event.Type) {
    case UIEVENT_BUTTONDOWN: OnPress(); return;
    case UIEVENT_BUTTONUP:
      // The press was the combo's: its release is no click of a row or list around it (one
      // that took the focus would take the activation from the open drop-down).
      return;
    case UIEVENT_KEYDOWN:
      if (event.chKey == VK_ESCAPE && m_bDropped) {
        ExitDropList();
        return;
      }
      if ((event.chKey == VK_F4 || event.chKey == VK_SPACE) && IsEnabled() && !m_bDropped) {
        Activate();
        return;
      }
      break;
    case UIEVENT_SYSKEY:
      // Alt+Down opens the list as F4 does.
      if (event.chKey == VK_DOWN && IsEnabled() && !m_bDropped) {
        Activate();
        return;
      }
      break;
    default: break;
  }
  CContainerUI::DoEvent(event);
}

void CComboUI::DoPaint(HDC hDC, const RECT& rcPaint) {
  CContainerUI::DoPaint(hDC, rcPaint);
  // Painted after the container so that it lies over the box's background.
  if (m_bEditable && m_pEdit->IsVisible()) m_pEdit->DoPaint(hDC, rcPaint);
}

void CComboUI::PaintText(HDC hDC) {
  // The edit box draws the text of an editable combo; drawing it here too would double it.
  if (m_bEditable) return;
  CDuiString text = GetText();
  if (text.IsEmpty()) return;
  RECT rc = DeflateRect(m_rcItem, ToPixel(m_rcTextPadding));
  CRenderEngine::DrawText(hDC, m_pManager, rc, text, IsEnabled() ? 0xFF000000 : 0xFFA7A6AA, -1,
                          DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

}  // namespace DuiLib
