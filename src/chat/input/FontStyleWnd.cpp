/*
 * Runs the formatting bar's window from layout lookup to teardown. InitWindow finds the controls
 * and hooks the button delegates, and it has to run before ShowAtPoint, which does nothing without
 * the bar control. A mouse click and Enter or Space both end in ReportStyleClicked, which calls
 * the sink and announces the change. A press does not alter the stored states or the images by
 * itself; SetStyleStates does that, and StateOf reads the flags it stored. OnDestroy drops the
 * control pointers, so later calls find nothing to act on.
 */
#include "chat/input/FontStyleWnd.h"

#include "chat/ResourceIds.h"
#include "chat/input/ComposePopup.h"
#include "controls/ControlBinding.h"
#include "duilib/UIlib.h"
#include "notifications/presence/AccNotify.h"
#include "skarn/ClickGuard.h"
#include "skarn/ScreenInfo.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

// Where the bar stands against the point it is shown at, and the frame around it.
constexpr int kOffsetRight = 2;
// The offsets here are logical pixels, which ShowAtPoint scales with ToPixel.
constexpr int kGapAbove = 8;
constexpr int kRestrictedLift = 2;
constexpr int kBarFrameMargin = 5;

// One button's fixed data: its control name in the layout, the style bit it reports, its images
// for both states and its texts.
struct ButtonLook {
  const WCHAR* name;
  UINT style;
  const WCHAR* text;
  const WCHAR* onImage;
  const WCHAR* offImage;
  const WCHAR* madeOn;   // announced when the style was off
  const WCHAR* madeOff;  // and when it was on
};

// In the bar's order; a button's index here is its index in the bar's button array.
const ButtonLook kLooks[4] = {
    {.name = u"btn_bold",
     .style = kFontStyleBitBold,
     .text = chat_res::kTextBold,
     .onImage = chat_res::kImageBoldSelect,
     .offImage = chat_res::kImageBoldNormal,
     .madeOn = chat_res::kTextMadeBold,
     .madeOff = chat_res::kTextMadeNotBold},
    {.name = u"btn_italic",
     .style = kFontStyleBitItalic,
     .text = chat_res::kTextItalic,
     .onImage = chat_res::kImageItalicSelect,
     .offImage = chat_res::kImageItalicNormal,
     .madeOn = chat_res::kTextMadeItalic,
     .madeOff = chat_res::kTextMadeNotItalic},
    {.name = u"btn_strikethrough",
     .style = kFontStyleBitStrikethrough,
     .text = chat_res::kTextStrikethrough,
     .onImage = chat_res::kImageStrikethroughSelect,
     .offImage = chat_res::kImageStrikethroughNormal,
     .madeOn = chat_res::kTextStrikethroughAdded,
     .madeOff = chat_res::kTextStrikethroughRemoved},
    {.name = u"btn_bulletedList",
     .style = kFontStyleBitBulletedList,
     .text = chat_res::kTextBulletedList,
     .onImage = chat_res::kImageBulletedListSelect,
     .offImage = chat_res::kImageBulletedListNormal,
     .madeOn = chat_res::kTextBulletAdded,
     .madeOff = chat_res::kTextBulletRemoved},
};

Vrel::CStringW StyleButtonImage(const WCHAR* image) {
  Vrel::CStringW markup;
  markup.Format(u"res='%s' restype='TKIMGRES' valign='center' highcontrast_coloradaptive='true'",
                image);
  return markup;
}

}  // namespace

// The sink is borrowed and never deleted here. A null sink is tolerated, but a deleted one cannot
// be noticed, so it must outlive the bar's clicks.
CFontStyleWnd::CFontStyleWnd(const Vrel::CStringW& ownerText, IFontStyleWndSink* sink,
                             DuiLib::CPaintManagerUI* ownerManager)
    : CPopupWindow(false, chat_res::kLayoutFontStyleWnd),
      m_ownerText(ownerText),
      m_pOwnerManager(ownerManager),
      m_pSink(sink) {}

// Covers a bar whose OnDestroy has not run. After OnDestroy the button pointers are already null,
// and DetachButtons has nothing left to do.
CFontStyleWnd::~CFontStyleWnd() {
  DetachButtons();
  DestroyComposePopupFrame(m_pFrame);
}

LPCTSTR CFontStyleWnd::GetWindowClassName() const { return u"TKFontSizeWndClass"; }

UINT CFontStyleWnd::GetSkinRes() { return chat_res::kLayoutFontStyleWnd; }

void CFontStyleWnd::OnTimer(Vrel::CTimerID*) {}

// The shared popup routing sees each message first and gets this class's destroy and key handlers
// to call. When it returns true its result is final and the base class does not see the message.
LRESULT CFontStyleWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (RouteComposePopupMessage(*this, uMsg, wParam, lParam, result, &CFontStyleWnd::OnDestroy,
                               &CFontStyleWnd::OnKeyDown))
    return result;
  return CPopupWindow::HandleMessage(uMsg, wParam, lParam);
}

void CFontStyleWnd::InitWindow() {
  // A press focuses its button inside the bar, never the bar's window.
  PrepareComposePopupWindow(*this);
  // InitControls also leads here, so this can run more than once. The old hooks must go before
  // FindControls overwrites the pointers through which they are reached.
  DetachButtons();
  FindControls();
  for (DuiLib::COptionUI* button : m_pButtons) {
    if (!button) continue;
    button->OnNotify += DuiLib::MakeDelegate(this, &CFontStyleWnd::OnButtonNotify);
    button->OnEvent += DuiLib::MakeDelegate(this, &CFontStyleWnd::OnButtonEvent);
  }
}

void CFontStyleWnd::InitControls() { InitWindow(); }

SIZE CFontStyleWnd::GetContentSize() { return {0, 0}; }

void CFontStyleWnd::FindControls() {
  m_pBar = BindControl<DuiLib::CHorizontalTabBarUI>(&m_pm, u"font_style_bar", u"HorizontalTabBar");
  if (m_pBar) m_pBar->GetAccProxyObject()->SetDisplayName(chat_res::kTextFormattingOptions);
  for (int i = 0; i < 4; ++i) {
    // GetInterface gives null for a control of another class, so the cast is made only on a real
    // option button. A missing button leaves its slot null, and then SetStyleStates and
    // PressFocusedButton do nothing for all four.
    DuiLib::CControlUI* control = m_pm.FindControl(kLooks[i].name);
    m_pButtons[i] =
        control ? static_cast<DuiLib::COptionUI*>(control->GetInterface(u"Option")) : nullptr;
    if (m_pButtons[i]) m_pButtons[i]->SetToolTip(kLooks[i].text);
  }
}

// A delegate is removed by matching object and method, so these pairs must mirror the ones
// InitWindow adds. Clearing each pointer makes a second call a no-op.
void CFontStyleWnd::DetachButtons() {
  for (DuiLib::COptionUI*& button : m_pButtons) {
    if (!button) continue;
    button->OnNotify -= DuiLib::MakeDelegate(this, &CFontStyleWnd::OnButtonNotify);
    button->OnEvent -= DuiLib::MakeDelegate(this, &CFontStyleWnd::OnButtonEvent);
    button = nullptr;
  }
}

// Computes in logical pixels and scales at the end. Without scaling, a bar 40 high shown at (100,
// 200) gets left 102, top 152 and bottom 192, 8 above the point. With lowestTop 160 it moves down
// 8, to top 160.
void CFontStyleWnd::ShowAtPoint(POINT pt, LONG lowestTop) {
  if (!m_hWnd || !::IsWindow(m_hWnd) || !m_pBar) return;
  const int width = m_pBar->GetFixedWidth();
  const int height = m_pBar->GetFixedHeight();
  RECT rc;
  rc.left = m_pm.ToPixel(pt.x + kOffsetRight);
  rc.top = m_pm.ToPixel(pt.y - height - kGapAbove);
  rc.right = rc.left + m_pm.ToPixel(width);
  rc.bottom = rc.top + m_pm.ToPixel(height);
  // The sentinel is tested first, so kNoLowestTop is never scaled to pixels.
  if (lowestTop != kNoLowestTop && rc.top < m_pm.ToPixel(lowestTop))
    ::OffsetRect(&rc, 0, m_pm.ToPixel(lowestTop) - rc.top);
  // Comes after the lowestTop shift, so fitting the screen has the last word on the position.
  if (Skarn::CScreenInfo::RistrictRectInScreen(rc, TRUE, TRUE))
    ::OffsetRect(&rc, 0, -m_pm.ToPixel(kRestrictedLift));
  ::SetWindowPos(m_hWnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
  ShowComposePopupFrame(m_pFrame, m_hWnd, m_pm, rc, kBarFrameMargin);
  FocusCurrentButton();
}

// A selection left from an earlier showing is kept; the first button is picked only when there is
// none. The selected button then reports accessibility focus, since the window itself is shown
// without activation.
void CFontStyleWnd::FocusCurrentButton() {
  if (!m_pBar) return;
  if (!m_pBar->GetSelectedItem() && m_pButtons[0]) m_pBar->SelectItem(m_pButtons[0], false);
  if (DuiLib::COptionUI* selected = m_pBar->GetSelectedItem()) selected->NotifyGotAccFocus();
}

bool CFontStyleWnd::HidePopup() { return HideComposePopup(m_hWnd, m_pFrame); }

// True lets DuiLib go on to the button's own event handling.
bool CFontStyleWnd::OnButtonEvent(void*) { return true; }

bool CFontStyleWnd::OnButtonNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !msg->pSender || !m_pSink) return true;
  if (msg->sType != DUI_MSGTYPE_CLICK) return false;
  // A click this guard stops is neither reported nor announced. The keyboard path does not ask the
  // guard.
  if (Skarn::ButtonJustClicked()) return true;
  const UINT style = StyleOf(msg->pSender);
  if (style != 0) ReportStyleClicked(style);
  return false;
}

// Returns 0 for a control that is not one of the four. Without the null test, a null argument
// would match an empty slot and return that slot's style.
UINT CFontStyleWnd::StyleOf(DuiLib::CControlUI* button) const {
  for (int i = 0; i < 4; ++i)
    if (button && m_pButtons[i] == button) return kLooks[i].style;
  return 0;
}

// Expects a single bit: a combination such as 3, bold with italic, falls to the default and reads
// as off.
BOOL CFontStyleWnd::StateOf(UINT style) const {
  switch (style) {
    case kFontStyleBitBold: return m_bBold;
    case kFontStyleBitItalic: return m_bItalic;
    case kFontStyleBitStrikethrough: return m_bStrikethrough;
    case kFontStyleBitBulletedList: return m_bBulletedList;
    default: return FALSE;
  }
}

void CFontStyleWnd::ReportStyleClicked(UINT style) {
  // The announcement speaks of the state before the press: the compose box has not yet
  // told the bar what the press changed.
  const BOOL wasOn = StateOf(style);
  // The sink may call SetStyleStates from inside this call and overwrite the flag, so wasOn has to
  // be taken first. With bold off, a press announces madeOn even if the flag is already set on
  // return.
  if (m_pSink) m_pSink->OnFontStyleClicked(style);
  for (const ButtonLook& look : kLooks)
    if (look.style == style) NotifyAccText(wasOn ? look.madeOff : look.madeOn);
}

// All or nothing: one missing button leaves flags, images and names untouched.
void CFontStyleWnd::SetStyleStates(BOOL bold, BOOL italic, BOOL strikethrough, BOOL bulletedList) {
  for (DuiLib::COptionUI* button : m_pButtons)
    if (!button) return;
  // Stored before the loop, because StateOf reads these fields to choose each image and name.
  m_bBold = bold;
  m_bItalic = italic;
  m_bStrikethrough = strikethrough;
  m_bBulletedList = bulletedList;
  for (int i = 0; i < 4; ++i) {
    const bool on = StateOf(kLooks[i].style) != FALSE;
    m_pButtons[i]->SetNormalImage(
        StyleButtonImage(on ? kLooks[i].onImage : kLooks[i].offImage).GetString());
    // The accessible name carries the state, as the pressed or not-pressed text, a space and the
    // style's text.
    Vrel::CStringW name = on ? chat_res::kTextPressed : chat_res::kTextNotPressed;
    name += u" ";
    name += kLooks[i].text;
    m_pButtons[i]->GetAccProxyObject()->SetDisplayName(name);
  }
}

// Acts only on a button that is both the bar's selected item and focused. With no selection
// nothing matches, since every button is known to be non-null here.
void CFontStyleWnd::PressFocusedButton() {
  for (DuiLib::COptionUI* button : m_pButtons)
    if (!button) return;
  DuiLib::COptionUI* selected = m_pBar ? m_pBar->GetSelectedItem() : nullptr;
  for (int i = 0; i < 4; ++i) {
    if (m_pButtons[i] == selected && m_pButtons[i]->IsFocused()) {
      ReportStyleClicked(kLooks[i].style);
      return;
    }
  }
}

// Enter and Space count as handled even when no button was pressed. Escape is claimed only while
// the bar is visible; otherwise false leaves the key to others.
bool CFontStyleWnd::OnKeyDown(WPARAM key) {
  switch (key) {
    case VK_RETURN:
    case VK_SPACE: PressFocusedButton(); return true;
    case VK_ESCAPE:
      if (!::IsWindowVisible(m_hWnd)) return false;
      HidePopup();
      return true;
    default: return false;
  }
}

void CFontStyleWnd::OnDestroy() {
  DestroyComposePopupFrame(m_pFrame);
  // The delegates are removed and the pointers cleared here so that nothing reaches the controls
  // once the window is gone.
  DetachButtons();
  m_pBar = nullptr;
  m_bBold = m_bItalic = m_bStrikethrough = m_bBulletedList = FALSE;
  Skarn::RemoveMagicWindowProperty(m_hWnd);
}
