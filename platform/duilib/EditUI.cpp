#include "duilib/EditUI.h"

#include <algorithm>

#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

CEditUI::CEditUI() {
  m_uTextStyle = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
  m_bTabStop = true;
}

LPCTSTR CEditUI::GetClass() const { return u"EditUI"; }

LPVOID CEditUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"Edit") == 0) return static_cast<CEditUI*>(this);
  return CLabelUI::GetInterface(name);
}

UINT CEditUI::GetControlFlags() const {
  if (!IsEnabled()) return 0;
  return (IsKeyboardEnabled() && m_bTabStop ? UIFLAG_TABSTOP : 0) | UIFLAG_SETCURSOR;
}

namespace {

bool IsHighSurrogate(WCHAR ch) { return ch >= 0xD800 && ch <= 0xDBFF; }
bool IsLowSurrogate(WCHAR ch) { return ch >= 0xDC00 && ch <= 0xDFFF; }

}  // namespace

void CEditUI::SetText(LPCTSTR text) {
  std::u16string t(pt::WideView(text));
  if (m_iMaxChar > 0 && static_cast<int>(t.size()) > m_iMaxChar) {
    // The limit counts UTF-16 units; a pair it would cut leaves whole.
    size_t keep = static_cast<size_t>(m_iMaxChar);
    if (IsHighSurrogate(t[keep - 1])) --keep;
    t.resize(keep);
  }
  CLabelUI::SetText(t.c_str());
  m_iCaret = m_iSelStart = m_sText.GetLength();
}

void CEditUI::SetEnabled(bool enabled) { CLabelUI::SetEnabled(enabled); }

void CEditUI::SetPromptAlign(UINT align) {
  m_uPromptAlign = align & (DT_LEFT | DT_CENTER | DT_RIGHT);
  Invalidate();
}

void CEditUI::SetHotImage(LPCTSTR image) {
  m_diHot.Parse(image);
  Invalidate();
}

void CEditUI::PaintStatusImage(HDC hDC) {
  if (m_bHot && !m_diHot.IsEmpty()) DrawImageString(hDC, m_diHot);
}

void CEditUI::SetPasswordMode(bool password) {
  m_bPasswordMode = password;
  Invalidate();
}

void CEditUI::SetSel(int start, int end) {
  int len = m_sText.GetLength();
  if (end < 0 || end > len) end = len;
  m_iSelStart = std::clamp(start, 0, len);
  m_iCaret = end;
  Invalidate();
}

CDuiString CEditUI::GetDisplayText() const {
  if (m_bPasswordMode) return CDuiString(std::u16string(m_sText.GetLength(), m_cPasswordChar));
  return m_sText;
}

void CEditUI::ChangeText(std::u16string text, int caret) {
  m_sText = CDuiString(std::move(text));
  m_iCaret = m_iSelStart = caret;
  Invalidate();
  if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_TEXTCHANGED);
}

void CEditUI::DeleteSelection() {
  int a = std::min(m_iSelStart, m_iCaret), b = std::max(m_iSelStart, m_iCaret);
  if (a == b) return;
  std::u16string t = m_sText.Str();
  t.erase(a, b - a);
  ChangeText(std::move(t), a);
}

bool CEditUI::InsertChar(WCHAR ch) {
  if (m_bNumberOnly && (ch < u'0' || ch > u'9')) return false;
  if (!m_sValidChars.IsEmpty() && m_sValidChars.Find(ch) < 0) return false;
  int a = std::min(m_iSelStart, m_iCaret), b = std::max(m_iSelStart, m_iCaret);
  std::u16string t = m_sText.Str();
  t.erase(a, b - a);
  // A pair arrives as two units: its first half goes in only with room for both, and a
  // second half only right after a first half that waits for it.
  if (IsLowSurrogate(ch) && (a == 0 || !IsHighSurrogate(t[a - 1]) ||
                             (static_cast<size_t>(a) < t.size() && IsLowSurrogate(t[a]))))
    return false;
  const int room = m_iMaxChar > 0 ? m_iMaxChar - static_cast<int>(t.size()) : 2;
  if (room < (IsHighSurrogate(ch) ? 2 : 1) && !IsLowSurrogate(ch)) return false;
  t.insert(t.begin() + a, ch);
  ChangeText(std::move(t), a + 1);
  return true;
}

void CEditUI::DoEvent(TEventUI& event) {
  if (!IsMouseEnabled() && event.Type > UIEVENT__MOUSEBEGIN && event.Type < UIEVENT__MOUSEEND) {
    if (m_pParent) m_pParent->DoEvent(event);
    return;
  }
  switch (event.Type) {
    case UIEVENT_SETFOCUS: CLabelUI::DoEvent(event); return;
    case UIEVENT_KILLFOCUS: CLabelUI::DoEvent(event); return;
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK:
      if (IsEnabled() && m_pManager) m_pManager->SetFocus(this);
      return;
    case UIEVENT_CHAR: {
      if (!IsEnabled()) return;
      WCHAR ch = event.chKey;
      if (ch == u'\r') {
        if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_RETURN);
        return;
      }
      if (m_bReadOnly) return;
      if (ch == u'\b') {
        if (m_iSelStart != m_iCaret) {
          DeleteSelection();
        } else if (m_iCaret > 0) {
          std::u16string t = m_sText.Str();
          t.erase(m_iCaret - 1, 1);
          ChangeText(std::move(t), m_iCaret - 1);
        }
        return;
      }
      if (ch >= 0x20 && ch != 0x7F) InsertChar(ch);
      return;
    }
    case UIEVENT_KEYDOWN: {
      if (!IsEnabled()) return;
      int len = m_sText.GetLength();
      switch (event.chKey) {
        case VK_LEFT:  // a selection collapses to its start, else the caret moves one unit
          m_iCaret =
              m_iSelStart != m_iCaret ? std::min(m_iSelStart, m_iCaret) : std::max(0, m_iCaret - 1);
          m_iSelStart = m_iCaret;
          break;
        case VK_RIGHT:
          m_iCaret = m_iSelStart != m_iCaret ? std::max(m_iSelStart, m_iCaret)
                                             : std::min(len, m_iCaret + 1);
          m_iSelStart = m_iCaret;
          break;
        case VK_HOME: m_iCaret = m_iSelStart = 0; break;
        case VK_END: m_iCaret = m_iSelStart = len; break;
        case VK_DELETE:
          if (m_bReadOnly) return;
          if (m_iSelStart != m_iCaret) {
            DeleteSelection();
          } else if (m_iCaret < len) {
            std::u16string t = m_sText.Str();
            t.erase(m_iCaret, 1);
            ChangeText(std::move(t), m_iCaret);
          }
          return;
        default: return;
      }
      Invalidate();
      return;
    }
    case UIEVENT_MOUSEENTER:
    case UIEVENT_MOUSELEAVE:
      if (IsEnabled()) {
        m_bHot = event.Type == UIEVENT_MOUSEENTER;
        Invalidate();
      }
      return;
    case UIEVENT_SETCURSOR: return;
    default: break;
  }
  CLabelUI::DoEvent(event);
}

void CEditUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  auto is = [&](std::u16string_view n) { return CompareNoCase(name, n) == 0; };
  if (is(u"readonly")) SetReadOnly(ParseBool(pstrValue));
  else if (is(u"password")) SetPasswordMode(ParseBool(pstrValue));
  else if (is(u"numberonly")) SetNumberOnly(ParseBool(pstrValue));
  else if (is(u"maxchar")) WithInt(pstrName, pstrValue, [&](int v) { SetMaxChar(v); });
  else if (is(u"passwordchar"))
    SetPasswordChar(pt::WideView(pstrValue).empty() ? u'*' : pstrValue[0]);
  else if (is(u"prompttext")) SetPromptText(ResolveText(pstrValue));
  else if (is(u"hotimage")) SetHotImage(pstrValue);
  else if (is(u"promptalign")) {
    std::u16string_view v = pt::WideView(pstrValue);
    if (CompareNoCase(v, u"center") == 0) SetPromptAlign(DT_CENTER);
    else if (CompareNoCase(v, u"right") == 0) SetPromptAlign(DT_RIGHT);
    else SetPromptAlign(DT_LEFT);
  } else if (is(u"prompttextcolor"))
    WithColor(pstrName, pstrValue, [&](DWORD c) { SetPromptTextColor(c); });
  else CLabelUI::SetAttribute(pstrName, pstrValue);
}

void CEditUI::PaintText(HDC hDC) {
  if (m_sText.IsEmpty() && !m_sPromptText.IsEmpty()) {
    RECT rc = DeflateRect(m_rcItem, ToPixel(m_rcTextPadding));
    const UINT style = (m_uTextStyle & ~(DT_LEFT | DT_CENTER | DT_RIGHT)) | m_uPromptAlign;
    CRenderEngine::DrawText(hDC, m_pManager, rc, m_sPromptText,
                            m_dwPromptTextColor ? m_dwPromptTextColor : 0xFFA7A6AA, m_iFont, style);
    return;
  }
  CLabelUI::PaintText(hDC);
}

}  // namespace DuiLib
