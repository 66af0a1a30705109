/*
 * Shows one short text in a small window sized to fit it, and reports clicks and the window's end
 * to a sink. The text may be set before the window exists: SetText keeps it, and InitWindow writes
 * it into the label once the skin's controls are found. Both paths end in ResizeToText. The sink
 * may destroy the window while it handles a click, so HandleMessage touches no member after such a
 * call.
 */
#include "notifications/presence/PTFocusNotificationWnd.h"

#include <algorithm>

#include "duilib/UIlib.h"
#include "notifications/ResourceIds.h"
#include "notifications/presence/IFocusNotificationMgrSink.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

// The font the notice is measured in: the window's default face at the notice's size.
constexpr int kFocusNoticeMeasureFont = 51750;

}  // namespace

CPTFocusNotificationWnd::CPTFocusNotificationWnd(IFocusNotificationMgrSink* sink) : m_pSink(sink) {}

CPTFocusNotificationWnd::~CPTFocusNotificationWnd() = default;

LPCTSTR CPTFocusNotificationWnd::GetWindowClassName() const {
  return u"kFocusNotificationWndClass";
}

UINT CPTFocusNotificationWnd::GetSkinRes() {
  return notifications_res::kLayoutFocusNotificationWnd;
}

void CPTFocusNotificationWnd::InitWindow() {
  m_pMessage = dynamic_cast<DuiLib::CLabelUI*>(m_pm.FindControl(u"lb_msg"));
  m_pClose = dynamic_cast<DuiLib::CButtonUI*>(m_pm.FindControl(u"btn_close"));
  m_pTitleArea = m_pm.FindControl(u"title_area");
  if (m_pMessage) m_pMessage->SetText(m_sText.GetString());
  if (m_pClose) m_pClose->SetVisible(m_bShowClose);
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ResizeToText();
}

void CPTFocusNotificationWnd::SetText(const Vrel::CStringW& text) {
  m_sText = text;
  if (m_pMessage) m_pMessage->SetText(m_sText.GetString());
  ResizeToText();
}

void CPTFocusNotificationWnd::ResizeToText() {
  // Before InitWindow and after WM_DESTROY there is no label, so an early or late SetText just
  // stores its text.
  if (!::IsWindow(m_hWnd) || !m_pMessage) return;
  const int wrap = m_nWidthMode == kCompactMode ? kCompactWrapWidth : kNormalWrapWidth;
  const DuiLib::TFontInfo* face = m_pm.GetFontInfo(-1);
  // A lookup that yields the default font counts as missing too, so the measuring font is added
  // before the first measurement.
  if (!m_pm.GetFontInfo(kFocusNoticeMeasureFont) ||
      m_pm.GetFontInfo(kFocusNoticeMeasureFont) == m_pm.GetFontInfo(-1))
    m_pm.AddFont(kFocusNoticeMeasureFont, face ? face->sFontName.GetData() : u"Segoe UI",
                 kTextFontSize, false);
  // Measuring runs in device pixels, the layout in logical units. At 150 percent a wrap width of
  // 100 gives a limit of 150 pixels; text measured at 120 pixels converts back to 80, and the
  // label still takes 100.
  const RECT limit = {0, 0, m_pm.ToPixel(wrap), 9999};
  const SIZE measured = DuiLib::CRenderEngine::NewGetTextSize(
      m_pm.GetPaintDC(), &m_pm, m_sText.GetString(), kFocusNoticeMeasureFont,
      DT_WORDBREAK | DT_NOPREFIX, limit);
  const int labelWidth = std::max(m_pm.ToLogic(measured.cx), wrap);
  const int labelHeight = m_pm.ToLogic(measured.cy);
  m_pMessage->SetFixedWidth(labelWidth);
  m_pMessage->SetFixedHeight(labelHeight);
  const RECT pad = m_pMessage->GetPadding();
  const int title = m_pTitleArea ? m_pTitleArea->GetFixedHeight() : 0;
  const int width = labelWidth + pad.left + pad.right;
  const int height = labelHeight + pad.top + pad.bottom + title;
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_pm.ToPixel(width), m_pm.ToPixel(height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CPTFocusNotificationWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_DESTROY: {
      // The control pointers are cleared before the sink is told, so a SetText from inside that
      // call finds no label to write to.
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      m_pMessage = nullptr;
      m_pClose = nullptr;
      m_pTitleArea = nullptr;
      if (m_pSink) m_pSink->OnFocusNotificationWndDestroyed(this);
      m_pSink = nullptr;
      break;
    }
    case WM_KUI_BUTTONCLICKED:
      if (m_pClose && m_pSink && reinterpret_cast<DuiLib::CControlUI*>(wParam) == m_pClose)
        m_pSink->OnFocusNotificationCloseClicked(this);
      // The sink may have destroyed the window, and with it this object.
      return 0;
    case WM_LBUTTONUP: {
      // The handle and the sink are copied first because the base handling may end in the window's
      // destruction, which deletes this object. The copied handle then tells whether the members
      // may still be used.
      const HWND self = m_hWnd;
      IFocusNotificationMgrSink* sink = m_pSink;
      const LRESULT result = CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
      if (sink && ::IsWindow(self)) sink->OnFocusNotificationClicked(this);
      return result;
    }
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CPTFocusNotificationWnd::OnFinalMessage(HWND) { delete this; }
