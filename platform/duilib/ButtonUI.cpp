#include "duilib/ButtonUI.h"

#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"
#include "win32/WinRes.h"
#include "win32/WinUser.h"

namespace DuiLib {

CButtonUI::CButtonUI() {
  m_uTextStyle = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
  m_bTabStop = true;
}

LPCTSTR CButtonUI::GetClass() const { return u"ButtonUI"; }

LPVOID CButtonUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"Button") == 0) return static_cast<CButtonUI*>(this);
  return CLabelUI::GetInterface(name);
}

UINT CButtonUI::GetControlFlags() const {
  return (IsKeyboardEnabled() && m_bTabStop ? UIFLAG_TABSTOP : 0) |
         (IsEnabled() ? UIFLAG_SETCURSOR : 0);
}

bool CButtonUI::Activate() {
  if (!CControlUI::Activate()) return false;
  if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_CLICK);
  return true;
}

void CButtonUI::SetEnabled(bool enabled) {
  CControlUI::SetEnabled(enabled);
  if (!IsEnabled()) m_uButtonState = 0;
}

void CButtonUI::DoEvent(TEventUI& event) {
  if (!IsMouseEnabled() && event.Type > UIEVENT__MOUSEBEGIN && event.Type < UIEVENT__MOUSEEND) {
    if (m_pParent) m_pParent->DoEvent(event);
    else CLabelUI::DoEvent(event);
    return;
  }
  switch (event.Type) {
    case UIEVENT_SETFOCUS:
    case UIEVENT_KILLFOCUS: CLabelUI::DoEvent(event); return;
    case UIEVENT_KEYDOWN:
      if (IsKeyboardEnabled() && IsEnabled() &&
          (event.chKey == VK_SPACE || event.chKey == VK_RETURN)) {
        Activate();
        return;
      }
      break;
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK:
      if (PtInRect(&m_rcItem, event.ptMouse) && IsEnabled()) {
        m_uButtonState |= UISTATE_PUSHED | UISTATE_CAPTURED;
        Invalidate();
      }
      return;
    case UIEVENT_MOUSEMOVE:
      if ((m_uButtonState & UISTATE_CAPTURED) != 0) {
        if (PtInRect(&m_rcItem, event.ptMouse)) m_uButtonState |= UISTATE_PUSHED;
        else m_uButtonState &= ~UISTATE_PUSHED;
        Invalidate();
      }
      return;
    case UIEVENT_BUTTONUP:
      if ((m_uButtonState & UISTATE_CAPTURED) != 0) {
        bool inside = PtInRect(&m_rcItem, event.ptMouse);
        m_uButtonState &= ~(UISTATE_PUSHED | UISTATE_CAPTURED);
        Invalidate();
        if (inside) Activate();  // may destroy this button: nothing after it
      }
      return;
    case UIEVENT_MOUSEENTER:
      if (IsEnabled()) {
        m_uButtonState |= UISTATE_HOT;
        Invalidate();
      }
      CLabelUI::DoEvent(event);
      // Last: a listener may remove the button.
      if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_MOUSEENTER, 0, 0);
      return;
    case UIEVENT_MOUSELEAVE:
      m_uButtonState &= ~UISTATE_HOT;
      Invalidate();
      CLabelUI::DoEvent(event);
      if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_MOUSELEAVE, 0, 0);
      return;
    case UIEVENT_SETCURSOR:
      // A button under the pointer shows the hand, as a link does, unless it was told not to.
      ::SetCursor(::LoadCursorW(nullptr, m_bHandCursor ? IDC_HAND : IDC_ARROW));
      return;
    default: break;
  }
  CLabelUI::DoEvent(event);
}

void CButtonUI::SetStateImage(TDrawInfo& info, LPCTSTR image) {
  info.Parse(image);
  Invalidate();
}

void CButtonUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  auto is = [&](std::u16string_view n) { return CompareNoCase(name, n) == 0; };
  if (is(u"normalimage")) SetNormalImage(pstrValue);
  else if (is(u"hotimage")) SetHotImage(pstrValue);
  else if (is(u"pushedimage")) SetPushedImage(pstrValue);
  else if (is(u"focusedimage")) SetFocusedImage(pstrValue);
  else if (is(u"disabledimage")) SetDisabledImage(pstrValue);
  else if (is(u"foreimage")) SetForeImage(pstrValue);
  else if (is(u"hotforeimage")) SetHotForeImage(pstrValue);
  else if (is(u"pushedforeimage")) SetPushedForeImage(pstrValue);
  else if (is(u"disabledforeimage")) SetDisabledForeImage(pstrValue);
  else if (is(u"forestatusimage")) SetForeStatusImage(pstrValue);
  else if (is(u"hottextcolor"))
    WithColor(pstrName, pstrValue, [&](DWORD c) { SetHotTextColor(c); });
  else if (is(u"pushedtextcolor"))
    WithColor(pstrName, pstrValue, [&](DWORD c) { SetPushedTextColor(c); });
  else if (is(u"focusedtextcolor"))
    WithColor(pstrName, pstrValue, [&](DWORD c) { SetFocusedTextColor(c); });
  else if (is(u"hotbkcolor")) WithColor(pstrName, pstrValue, [&](DWORD c) { SetHotBkColor(c); });
  else if (is(u"pushedbkcolor"))
    WithColor(pstrName, pstrValue, [&](DWORD c) { SetPushedBkColor(c); });
  else if (is(u"disabledbkcolor"))
    WithColor(pstrName, pstrValue, [&](DWORD c) { SetDisabledBkColor(c); });
  else CLabelUI::SetAttribute(pstrName, pstrValue);
}

DWORD CButtonUI::GetStateTextColor() const {
  if (IsEnabled()) {
    if ((m_uButtonState & UISTATE_PUSHED) && m_dwPushedTextColor) return m_dwPushedTextColor;
    if ((m_uButtonState & UISTATE_HOT) && m_dwHotTextColor) return m_dwHotTextColor;
    if (IsFocused() && m_dwFocusedTextColor) return m_dwFocusedTextColor;
  }
  return CLabelUI::GetStateTextColor();
}

DWORD CButtonUI::GetStateBkColor() const {
  if (!IsEnabled() && m_dwDisabledBkColor) return m_dwDisabledBkColor;
  if ((m_uButtonState & UISTATE_PUSHED) && m_dwPushedBkColor) return m_dwPushedBkColor;
  if ((m_uButtonState & UISTATE_HOT) && m_dwHotBkColor) return m_dwHotBkColor;
  return m_dwBackColor;
}

void CButtonUI::PaintBkColor(HDC hDC) {
  const DWORD color = GetStateBkColor();
  if (color) CRenderEngine::DrawColor(hDC, m_rcItem, color);
}

bool CButtonUI::PaintsOpaqueBackground() const { return FillsWhole(GetStateBkColor()); }

void CButtonUI::PaintStatusImage(HDC hDC) {
  [&] {
    if (!IsEnabled() && !m_diDisabled.IsEmpty() && DrawImageString(hDC, m_diDisabled)) return;
    if ((m_uButtonState & UISTATE_PUSHED) && !m_diPushed.IsEmpty() &&
        DrawImageString(hDC, m_diPushed))
      return;
    if ((m_uButtonState & UISTATE_HOT) && !m_diHot.IsEmpty() && DrawImageString(hDC, m_diHot))
      return;
    if (IsFocused() && !m_diFocused.IsEmpty() && DrawImageString(hDC, m_diFocused)) return;
    if (!m_diNormal.IsEmpty()) DrawImageString(hDC, m_diNormal);
  }();
  if (!m_diForeStatus.IsEmpty()) DrawImageString(hDC, m_diForeStatus);
  PaintForeImage(hDC);
}

// A disabled button shows only its disabled foreground: an empty one draws none, so a
// disabled icon never looks pressable. A state without its own image falls back to the
// plain foreground.
void CButtonUI::PaintForeImage(HDC hDC) {
  if (!IsEnabled()) {
    if (!m_diDisabledFore.IsEmpty()) DrawImageString(hDC, m_diDisabledFore);
    return;
  }
  if ((m_uButtonState & UISTATE_PUSHED) && !m_diPushedFore.IsEmpty() &&
      DrawImageString(hDC, m_diPushedFore))
    return;
  if ((m_uButtonState & UISTATE_HOT) && !m_diHotFore.IsEmpty() && DrawImageString(hDC, m_diHotFore))
    return;
  if (!m_diFore.IsEmpty()) DrawImageString(hDC, m_diFore);
}

}  // namespace DuiLib
