#include "search/widgets/CustomizableItemComboUI.h"

#include <algorithm>
#include <cstdint>

#include "search/ResourceIds.h"
#include "search/widgets/ComboDropDownWindow.h"
#include "search/widgets/ComboListItemUI.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// The state images by index: the five plain ones, then their empty_ variants.
enum StateImage { kNormal = 0, kHot, kPushed, kFocused, kDisabled, kEmptyOffset = 5 };

constexpr const char16_t* kStateImageNames[] = {
    u"normalimage",        u"hotimage",           u"pushedimage",    u"focusedimage",
    u"disabledimage",      u"empty_normalimage",  u"empty_hotimage", u"empty_pushedimage",
    u"empty_focusedimage", u"empty_disabledimage"};

constexpr DWORD kChevronColor = 0xFF232333;
constexpr int kWheelDelta = 120;
// The selected text is measured a little wider than it draws, so its last letter never meets
// the chevron.
constexpr int kTextWidthSlack = 5;

IListItemUI* AsListItem(CControlUI* control) {
  return control ? static_cast<IListItemUI*>(control->GetInterface(u"ListItem")) : nullptr;
}

TComboListItemUI* AsComboItem(CControlUI* control) {
  return dynamic_cast<TComboListItemUI*>(control);
}

LONG Rescale(LONG v, int oldScale, int newScale) {
  return static_cast<LONG>(static_cast<int64_t>(v) * newScale / oldScale);
}

RECT ScaleRect(const RECT& rc, int oldScale, int newScale) {
  auto s = [&](LONG v) { return Rescale(v, oldScale, newScale); };
  return {s(rc.left), s(rc.top), s(rc.right), s(rc.bottom)};
}

}  // namespace

CCustomizableItemComboUI::CCustomizableItemComboUI() {
  m_ListInfo.dwTextColor = m_ListInfo.dwSelectedTextColor = m_ListInfo.dwHotTextColor = 0xFF000000;
  SetHighContrastBorder(true);
}

CCustomizableItemComboUI::~CCustomizableItemComboUI() {
  m_alive.reset();
  // The loop of an open drop-down may still run below this frame: hand the items back and
  // cut the drop-down off before the items go with the container.
  if (m_pDropDown) {
    CComboDropDownWindow* dropDown = m_pDropDown;
    m_pDropDown = nullptr;
    dropDown->OwnerGone();
  }
}

LPCTSTR CCustomizableItemComboUI::GetClass() const { return u"CCustomizableItemComboUI"; }

LPVOID CCustomizableItemComboUI::GetInterface(LPCTSTR name) {
  std::u16string_view n = pt::WideView(name);
  if (CompareNoCase(n, u"Combo") == 0) return static_cast<CCustomizableItemComboUI*>(this);
  if (CompareNoCase(n, u"IListOwner") == 0) return static_cast<IListOwnerUI*>(this);
  return CContainerUI::GetInterface(name);
}

UINT CCustomizableItemComboUI::GetControlFlags() const {
  return IsKeyboardEnabled() ? UIFLAG_TABSTOP : 0;
}

void CCustomizableItemComboUI::Notify(LPCTSTR type, WPARAM wParam, LPARAM lParam) {
  if (m_pManager) m_pManager->SendNotify(this, type, wParam, lParam);
}

// ---- selection --------------------------------------------------------------------------

bool CCustomizableItemComboUI::SelectItemInternal(int index, bool notify) {
  if (index == m_iCurSel) return true;
  const int previous = m_iCurSel;
  if (IListItemUI* item = AsListItem(GetItemAt(m_iCurSel))) item->Select(false);
  m_iCurSel = -1;
  CControlUI* target = GetItemAt(index);
  IListItemUI* listItem = AsListItem(target);
  if (index < 0 || !target || !target->IsEnabled() || !listItem) {
    if (TComboListItemUI* old = AsComboItem(GetItemAt(previous))) old->SetSelectedLook(false);
    return false;
  }
  m_iCurSel = index;
  // Directly, not through the item's Select, which would call back into SelectItem.
  if (auto* element = dynamic_cast<CListContainerElementUI*>(target))
    element->SetSelectedState(true);
  target->NotifyGotAccFocus();
  if (notify) SetText(target->GetText());
  else SetTextSilently(target->GetText());

  if (m_pManager) {
    const int textWidth =
        CRenderEngine::GetTextSize(m_pManager->GetPaintDC(), m_pManager, target->GetText(), m_iFont,
                                   DT_SINGLELINE | DT_NOPREFIX)
            .cx +
        ToPixel(kTextWidthSlack);
    const RECT pad = GetTextPadding(true);
    const int width = std::min(textWidth + pad.left + pad.right, ToPixel(GetMaxWidth()));
    SetFixedWidth(width, true);
  }
  if (TComboListItemUI* old = AsComboItem(GetItemAt(previous))) old->SetSelectedLook(false);
  if (TComboListItemUI* now = AsComboItem(target)) now->SetSelectedLook(true);
  if (notify)
    Notify(DUI_MSGTYPE_ITEMSELECT, static_cast<WPARAM>(index), static_cast<LPARAM>(previous));
  Invalidate();
  return true;
}

bool CCustomizableItemComboUI::SelectItem(int index, bool, bool, bool) {
  if (IsVisible() && !m_bKeepOpenOnce && m_pDropDown) m_pDropDown->SetClosing(true);
  m_bKeepOpenOnce = false;
  return SelectItemInternal(index, true);
}

void CCustomizableItemComboUI::SelectItemSilently(int index) {
  if (IsVisible() && m_pDropDown) m_pDropDown->SetClosing(true);
  m_bKeepOpenOnce = false;
  SelectItemInternal(index, false);
}

void CCustomizableItemComboUI::SelectItemKeepOpen(int index) {
  m_bKeepOpenOnce = true;
  SelectItem(index);
}

CDuiString CCustomizableItemComboUI::GetText() const {
  CControlUI* item = GetItemAt(m_iCurSel);
  return item ? item->GetText() : CDuiString();
}

void CCustomizableItemComboUI::SetText(LPCTSTR text) { SetTextAndSelect(text, true); }

void CCustomizableItemComboUI::SetTextSilently(LPCTSTR text) { SetTextAndSelect(text, false); }

void CCustomizableItemComboUI::SetTextAndSelect(LPCTSTR text, bool notify) {
  CControlUI::SetText(text);
  CControlUI* selected = GetItemAt(m_iCurSel);
  if (selected && selected->GetText() == text) return;
  for (int i = 0; i < GetCount(); ++i) {
    if (GetItemAt(i)->GetText() == text) {
      SelectItemInternal(i, notify);
      return;
    }
  }
}

// ---- own operations ---------------------------------------------------------------------

void CCustomizableItemComboUI::AddItem(LPCTSTR text, LPCTSTR userData) {
  auto* item =
      new TComboListItemUI(m_pManager, u"", static_cast<WORD>(search_res::kLayoutComboListItem));
  item->SetOptionText(text);
  item->SetUserData(userData);
  Add(item);
}

CDuiString CCustomizableItemComboUI::GetSelectedUserData() const {
  CControlUI* item = GetItemAt(m_iCurSel);
  return item ? item->GetUserData() : CDuiString();
}

void CCustomizableItemComboUI::SelectByUserData(LPCTSTR key) {
  if (!key || !*key) return;
  for (int i = 0; i < GetCount(); ++i) {
    if (GetItemAt(i)->GetUserData().CompareNoCase(key) == 0) {
      SelectItem(i);
      return;
    }
  }
  if (!m_pProvider) return;
  m_pProvider->AddItemForKey(key, this);
  if (GetCount() > 0) SelectItem(GetCount() - 1);
}

bool CCustomizableItemComboUI::IsDropDownOpen() const {
  return m_pDropDown && IsWindow(m_pDropDown->GetHWND()) && !m_pDropDown->IsClosing();
}

void CCustomizableItemComboUI::CloseDropDown() {
  if (m_pDropDown) m_pDropDown->SetClosing(true);
}

CDuiString CCustomizableItemComboUI::GetEditText() const {
  return m_pDropDown ? m_pDropDown->GetEditText() : CDuiString();
}

void CCustomizableItemComboUI::SetEditText(LPCTSTR text) {
  if (m_sEditText == text || !m_pProvider) return;
  std::weak_ptr<char> alive = m_alive;
  m_sEditText = text;
  m_pProvider->OnEditTextChanged(text, this);
  if (alive.expired()) return;
  SetFocus();
}

void CCustomizableItemComboUI::ClearEditText() {
  if (!m_bPopupEdit) return;
  if (IsDropDownOpen() && m_pDropDown->GetEdit()) {
    m_pDropDown->GetEdit()->SetText(u"");
    return;
  }
  m_sEditText.Empty();
}

void CCustomizableItemComboUI::ShowItemList(bool show) {
  if (!show) {
    m_bAutoCloseOnItemChange = false;
    if (IsDropDownOpen() && m_pDropDown->GetList()) m_pDropDown->GetList()->SetVisible(false);
    SetVisible(false);
    return;
  }
  if (IsDropDownOpen()) m_pDropDown->RefreshList();
  m_bAutoCloseOnItemChange = true;
  if (IsDropDownOpen() && m_pDropDown->GetList()) m_pDropDown->GetList()->SetVisible(true);
  SetVisible(true);
}

void CCustomizableItemComboUI::SetFooterVisible(bool visible) {
  if (!m_bFooterEnabled) {
    m_bFooterVisible = false;
    return;
  }
  m_bFooterVisible = visible;
  if (IsDropDownOpen()) m_pDropDown->UpdateFooter();
}

void CCustomizableItemComboUI::SetFooterText(LPCTSTR text) {
  m_sFooterText = text;
  if (IsDropDownOpen() && m_pDropDown->GetFooter()) m_pDropDown->GetFooter()->SetText(text);
}

SIZE CCustomizableItemComboUI::GetDropBoxSize() const {
  return {ToLogic(m_szDropBox.cx), ToLogic(m_szDropBox.cy)};
}

RECT CCustomizableItemComboUI::GetTextPadding(bool physical) const {
  if (physical) return m_rcTextPadding;
  return {ToLogic(m_rcTextPadding.left), ToLogic(m_rcTextPadding.top),
          ToLogic(m_rcTextPadding.right), ToLogic(m_rcTextPadding.bottom)};
}

// ---- activation and the drop-down -------------------------------------------------------

bool CCustomizableItemComboUI::Activate() {
  if (!CControlUI::Activate() || GetCount() == 0) return false;
  if (m_pDropDown) {
    m_pDropDown->Reposition();
    MarkHovered(m_iCurSel);
    return true;
  }
  std::weak_ptr<char> alive = m_alive;
  if (m_bPopupEdit) {
    const CDuiString key = GetSelectedUserData();
    SetEditText(u"");
    if (alive.expired()) return false;
    if (!m_pProvider || m_pProvider->CheckSelectionKey(key) == 0) {
      SelectByUserData(key);
    } else if (GetSelectedUserData().CompareNoCase(key) != 0) {
      Notify(DUI_MSGTYPE_ITEMSELECT, static_cast<WPARAM>(m_iCurSel),
             static_cast<LPARAM>(m_iCurSel));
    }
    if (alive.expired()) return false;
  }
  // The object belongs to this frame, not to the combo: the combo may go while the loop runs.
  auto dropDown = std::make_unique<CComboDropDownWindow>();
  m_pDropDown = dropDown.get();
  Notify(u"cmb_before_dropdown");
  if (alive.expired()) return false;
  if (dropDown->Init(this, m_iCurSel)) {
    m_uButtonState |= UISTATE_PUSHED;
    Invalidate();
    Notify(u"cmb_after_dropdown");
    if (alive.expired()) return false;
    dropDown->RunLoop();
    if (alive.expired()) return false;
    m_uButtonState &= ~static_cast<UINT>(UISTATE_PUSHED);
    Invalidate();
    if (m_pManager && GetActiveWindow() == m_pManager->GetPaintWindow() && IsFocused())
      NotifyGotAccFocus();
  }
  m_pDropDown = nullptr;
  return true;
}

void CCustomizableItemComboUI::OnDropDownClosed() {
  Notify(u"cmb_dropdown_closed");
  m_iHoveredIndex = -1;
  for (CControlUI* item : m_items) {
    item->SetManager(m_pManager, this, false);
    item->SetPos(RECT{0, 0, 0, 0}, false);
  }
}

void CCustomizableItemComboUI::MarkHovered(int index) {
  if (IListItemUI* item = AsListItem(GetItemAt(index))) item->HoverItem(true);
}

void CCustomizableItemComboUI::OnHoverItemChanged(int index) {
  if (index == m_iHoveredIndex) return;
  if (IListItemUI* old = AsListItem(GetItemAt(m_iHoveredIndex))) old->HoverItem(false);
  m_iHoveredIndex = index;
  if (index >= 0 && index < GetCount() && m_pManager && IsDropDownOpen())
    NotifyWinEvent(EVENT_OBJECT_FOCUS, m_pDropDown->GetHWND(), OBJID_CLIENT, index + 1);
}

// ---- items ------------------------------------------------------------------------------

void CCustomizableItemComboUI::Renumber(int from) {
  for (int i = std::max(0, from); i < GetCount(); ++i)
    if (IListItemUI* item = AsListItem(m_items[static_cast<size_t>(i)])) item->SetIndex(i);
}

void CCustomizableItemComboUI::ItemsChanged() {
  if (m_bAutoCloseOnItemChange && m_pDropDown) m_pDropDown->SetClosing(true);
  NeedUpdate();
}

bool CCustomizableItemComboUI::SetItemIndex(CControlUI* control, int index) {
  const int old = GetItemIndex(control);
  if (old < 0 || index < 0 || index >= GetCount()) return false;
  CControlUI* selected = GetItemAt(m_iCurSel);
  m_items.erase(m_items.begin() + old);
  m_items.insert(m_items.begin() + index, control);
  Renumber(std::min(old, index));
  if (selected) m_iCurSel = GetItemIndex(selected);
  ItemsChanged();
  return true;
}

bool CCustomizableItemComboUI::Add(CControlUI* control) { return AddAt(control, GetCount()); }

bool CCustomizableItemComboUI::HoldsItem(CControlUI* control) const {
  // Only a control parented here, or by the open drop-down's list, can be one of the items:
  // a new one is told apart without a search, so filling the combo stays linear.
  CControlUI* parent = control->GetParent();
  const bool candidate =
      parent == this || (parent && m_pDropDown && parent == m_pDropDown->GetList());
  return candidate && GetItemIndex(control) >= 0;
}

bool CCustomizableItemComboUI::AddAt(CControlUI* control, int index) {
  if (!control || index < 0 || index > GetCount() || HoldsItem(control)) return false;
  m_items.insert(m_items.begin() + index, control);
  if (IListItemUI* item = AsListItem(control)) {
    item->SetOwner(this);
    item->SetIndex(index);
  }
  if (m_pManager) m_pManager->InitControls(control, this);
  else control->SetManager(nullptr, this, false);
  Renumber(index);
  if (m_iCurSel >= index) ++m_iCurSel;
  ItemsChanged();
  return true;
}

bool CCustomizableItemComboUI::Remove(CControlUI* control) {
  const int index = GetItemIndex(control);
  return index >= 0 && RemoveAt(index);
}

bool CCustomizableItemComboUI::RemoveAt(int index) {
  if (index < 0 || index >= GetCount()) return false;
  CControlUI* control = m_items[static_cast<size_t>(index)];
  m_items.erase(m_items.begin() + index);
  // While the drop-down's list shows it, the list destroys it at its next refresh or when it
  // closes; the combo no longer holds it.
  if (!m_pDropDown || !m_pDropDown->HoldsItems()) {
    if (m_pManager) m_pManager->ReapObjects(control);
    DestroyRemoved(control);
  }
  Renumber(index);
  if (index == m_iCurSel) {
    m_iCurSel = -1;
    int next = GetNextItem(index - 1, false);
    if (next < 0) next = GetNextItem(index, true);
    if (next >= 0) SelectItemInternal(next, true);
  } else if (index < m_iCurSel) {
    --m_iCurSel;
  }
  if (index == m_iHoveredIndex) m_iHoveredIndex = -1;
  else if (index < m_iHoveredIndex) --m_iHoveredIndex;
  ItemsChanged();
  return true;
}

void CCustomizableItemComboUI::RemoveAll() {
  const bool held = m_pDropDown && m_pDropDown->HoldsItems();
  std::vector<CControlUI*> items;
  items.swap(m_items);
  m_iCurSel = -1;
  m_iHoveredIndex = -1;
  if (!held) {
    for (CControlUI* c : items) {
      if (m_pManager) m_pManager->ReapObjects(c);
      DestroyRemoved(c);
    }
  }
  ItemsChanged();
}

// ---- geometry ---------------------------------------------------------------------------

void CCustomizableItemComboUI::SetPos(RECT rc, bool needInvalidate) {
  // Items are laid out only inside the drop-down.
  if (!m_pDropDown || !m_pDropDown->HoldsItems())
    for (CControlUI* item : m_items) item->SetPos(RECT{0, 0, 0, 0}, false);
  CControlUI::SetPos(rc, needInvalidate);
}

SIZE CCustomizableItemComboUI::EstimateSize(SIZE available) {
  return CControlUI::EstimateSize(available);
}

void CCustomizableItemComboUI::SetEnabled(bool enabled) {
  CContainerUI::SetEnabled(enabled);
  if (!enabled) m_uButtonState = 0;
}

void CCustomizableItemComboUI::ReLayout(int oldScale, int newScale) {
  CContainerUI::ReLayout(oldScale, newScale);
  ReLayoutSelf(oldScale, newScale);
}

void CCustomizableItemComboUI::ReLayoutSelf(int oldScale, int newScale) {
  CContainerUI::ReLayoutSelf(oldScale, newScale);
  if (oldScale <= 0 || newScale <= 0) return;
  m_rcTextPadding = ScaleRect(m_rcTextPadding, oldScale, newScale);
  m_szDropBox = {Rescale(m_szDropBox.cx, oldScale, newScale),
                 Rescale(m_szDropBox.cy, oldScale, newScale)};
}

// ---- input ------------------------------------------------------------------------------

void CCustomizableItemComboUI::MoveByKey(bool down) {
  const int current = m_iCurSel;
  if (!down && current == 0 && m_pDropDown && m_pDropDown->GetEdit()) {
    m_pDropDown->GetPaintManager().SetFocus(m_pDropDown->GetEdit());
    return;
  }
  const int target = down ? GetNextItem(current + 1, true) : GetNextItem(current - 1, false);
  if (target < 0 || target == current || target >= GetCount()) return;
  m_iHoveredIndex = current;
  OnHoverItemChanged(target);
  MarkHovered(target);
  std::weak_ptr<char> alive = m_alive;
  SelectItemKeepOpen(target);
  if (alive.expired()) return;
  if (m_pDropDown) m_pDropDown->EnsureVisible(target, false);
  Invalidate();
}

void CCustomizableItemComboUI::DoEvent(TEventUI& event) {
  if (!IsMouseEnabled() && event.Type > UIEVENT__MOUSEBEGIN && event.Type < UIEVENT__MOUSEEND) {
    if (m_pParent) m_pParent->DoEvent(event);
    else CContainerUI::DoEvent(event);
    return;
  }
  switch (event.Type) {
    case UIEVENT_BUTTONDOWN:
      if (IsEnabled()) Activate();
      return;
    case UIEVENT_KEYDOWN:
      switch (event.chKey) {
        case VK_RETURN:
          if (!m_pDropDown) Activate();
          else SelectItem(m_iCurSel);
          return;
        case VK_UP:
        case VK_DOWN:
          if (!m_pDropDown) Activate();
          else MoveByKey(event.chKey == VK_DOWN);
          return;
        default: break;
      }
      break;
    case UIEVENT_SCROLLWHEEL:
      if (m_pDropDown) {
        const int delta = static_cast<short>(HIWORD(event.wParam));
        m_pDropDown->ScrollList(delta / kWheelDelta);
      }
      return;
    case UIEVENT_CONTEXTMENU: return;
    case UIEVENT_MOUSEENTER:
      if (::PtInRect(&m_rcItem, event.ptMouse)) {
        m_uButtonState |= UISTATE_HOT;
        Invalidate();
      }
      return;
    case UIEVENT_MOUSELEAVE:
      m_uButtonState &= ~static_cast<UINT>(UISTATE_HOT);
      Invalidate();
      return;
    default: break;
  }
  CControlUI::DoEvent(event);
}

// ---- attributes -------------------------------------------------------------------------

void CCustomizableItemComboUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  auto is = [&](std::u16string_view n) { return CompareNoCase(name, n) == 0; };
  bool stateImage = false;
  for (int i = 0; i < 10; ++i) {
    if (is(kStateImageNames[i])) {
      m_diStates[i].Parse(pstrValue);
      stateImage = true;
      if (i < kEmptyOffset) Invalidate();
    }
  }
  if (stateImage) {
  } else if (is(u"textpadding")) {
    WithRect(pstrName, pstrValue, [&](RECT rc) { m_rcTextPadding = ToPixel(rc); });
  } else if (is(u"font")) {
    WithInt(pstrName, pstrValue, [&](int v) { m_iFont = v; });
  } else if (is(u"textcolor")) {
    WithColor(pstrName, pstrValue, [&](DWORD c) { m_dwTextColor = c; });
  } else if (is(u"pushedtextcolor")) {
    WithColor(pstrName, pstrValue, [&](DWORD c) { m_dwPushedTextColor = c; });
  } else if (is(u"disabledtextcolor")) {
    WithColor(pstrName, pstrValue, [&](DWORD c) { m_dwDisabledTextColor = c; });
  } else if (is(u"foreimage")) {
    m_diFore.Parse(pstrValue);
    Invalidate();
  } else if (is(u"dropbox")) {
    m_sDropBoxAttributes = pstrValue;
  } else if (is(u"dropboxsize")) {
    SIZE sz = {0, 0};
    if (ParseSize(pstrValue, sz)) m_szDropBox = {ToPixel(sz.cx), ToPixel(sz.cy)};
    else RefuseAttribute(pstrName, pstrValue);
  } else if (is(u"xoffset")) {
    WithInt(pstrName, pstrValue, [&](int v) { m_iXOffset = v; });
  } else if (is(u"popupedit")) {
    m_bPopupEdit = CompareNoCase(pt::WideView(pstrValue), u"true") == 0;
  }
  CContainerUI::SetAttribute(pstrName, pstrValue);
}

// ---- painting ---------------------------------------------------------------------------

bool CCustomizableItemComboUI::DrawStateImage(HDC hDC, int state) {
  if (CountsAsEmpty() && !m_diStates[state + kEmptyOffset].IsEmpty())
    return DrawImageString(hDC, m_diStates[state + kEmptyOffset]);
  if (m_diStates[state].IsEmpty()) return false;
  return DrawImageString(hDC, m_diStates[state]);
}

void CCustomizableItemComboUI::PaintStatusImage(HDC hDC) {
  if (IsFocused()) m_uButtonState |= UISTATE_FOCUSED;
  else m_uButtonState &= ~static_cast<UINT>(UISTATE_FOCUSED);
  if (!IsEnabled()) m_uButtonState |= UISTATE_DISABLED;
  else m_uButtonState &= ~static_cast<UINT>(UISTATE_DISABLED);

  struct Candidate {
    UINT flag;
    int image;
  };
  static constexpr Candidate kOrder[] = {{UISTATE_DISABLED, kDisabled},
                                         {UISTATE_PUSHED, kPushed},
                                         {UISTATE_HOT, kHot},
                                         {UISTATE_FOCUSED, kFocused},
                                         {0, kNormal}};
  for (const Candidate& c : kOrder) {
    if (c.flag != 0 && !(m_uButtonState & c.flag)) continue;
    const bool any = !m_diStates[c.image].IsEmpty() ||
                     (CountsAsEmpty() && !m_diStates[c.image + kEmptyOffset].IsEmpty());
    if (!any) continue;
    DrawStateImage(hDC, c.image);
    break;
  }
  if (!m_diFore.IsEmpty() && !DrawImageString(hDC, m_diFore)) m_diFore.Clear();
}

void CCustomizableItemComboUI::PaintText(HDC hDC) {
  if (GetCount() == 0) return;
  const CDuiString text = GetText();
  if (text.IsEmpty()) return;
  RECT rc = DeflateRect(m_rcItem, m_rcTextPadding);
  DWORD color = !IsEnabled()  ? m_dwDisabledTextColor
                : m_pDropDown ? m_dwPushedTextColor
                              : m_dwTextColor;
  if (HighContrastIsUsing()) color = HighContrastGetColor(IsEnabled() ? kHcText : kHcDisabledText);
  CRenderEngine::DrawText(hDC, m_pManager, rc, text, color, m_iFont,
                          DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void CCustomizableItemComboUI::PaintChevron(HDC hDC, const RECT& rc, DWORD color) {
  const float s = static_cast<float>(m_pManager ? m_pManager->GetScale() : 100) / 100.0f;
  const float side = static_cast<float>(RectHeight(rc));
  const float cx = static_cast<float>(rc.right) - side / 2;
  const float cy = static_cast<float>(rc.top) + side / 2;
  const TPointF points[] = {
      {cx - 4.6f * s, cy - 2.6f * s}, {cx, cy + 2.6f * s}, {cx + 4.6f * s, cy - 2.6f * s}};
  CRenderEngine::DrawLines(hDC, points, 3, 1.6f * s, color);
}

void CCustomizableItemComboUI::PaintBorder(HDC hDC) {
  if (!m_pManager) return;
  const bool hc = HighContrastIsUsing();
  if (IsFloatingLabelStyle()) {
    PaintFloatingLabelBorder(hDC);
    RECT rc = m_rcItem;
    rc.left += ToPixel(1);
    rc.right -= ToPixel(1);
    rc.bottom -= ToPixel(1);
    rc.top += GetFloatingLabelOffset();
    const DWORD color =
        hc ? HighContrastGetColor(IsEnabled() ? kHcBorder : kHcDisabledText) : kChevronColor;
    PaintChevron(hDC, rc, color);
  } else if (!hc) {
    CContainerUI::PaintBorder(hDC);
  } else if (IsHighContrastBorder()) {
    const int index = !IsEnabled()                     ? kHcDisabledText
                      : (m_uButtonState & UISTATE_HOT) ? kHcSelected
                                                       : kHcBorder;
    CRenderEngine::DrawBorder(hDC, m_rcItem, RECT{2, 2, 2, 2}, HighContrastGetColor(index));
    if (!CountsAsEmpty()) {
      const RECT rc = DeflateRect(m_rcItem, ToPixel(GetPadding()));
      PaintChevron(hDC, rc, HighContrastGetColor(IsEnabled() ? kHcBorder : kHcDisabledText));
    }
  }
  if (IsFocused() && IsEnabled()) CRenderEngine::DrawFocusIndicator(hDC, m_rcItem);
}
