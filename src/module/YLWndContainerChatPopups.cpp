// The window container's chat popups: the formatting bar, kept for one compose box at a
// time, and the picture preview and the outdated-messages tip, made anew for every showing.

#include "module/YLWndContainer.h"

#include "chat/input/AtListWnd.h"
#include "chat/input/FontStyleWnd.h"
#include "chat/input/ImagePreviewWnd.h"
#include "chat/services/OutdatedMessagesTipsWnd.h"
#include "duilib/UIlib.h"
#include "module/WindowStyles.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

// Holds one formatting bar, one picture preview, one outdated-messages tip and one mention list,
// each in its own field. The bar and the mention list are used again while their window lives and
// the request still matches; otherwise the old object is replaced before the showing goes on. The
// bar, the preview and the list are shown at a point handed in, while the tip is left to a timer.
// Hiding leaves the field set, so a later call can find the same object again.
bool IsShownWindow(HWND hwnd) { return hwnd && ::IsWindow(hwnd) && ::IsWindowVisible(hwnd); }

// The popup's window goes first, then the object; the field is cleared.
template <class Popup>
void DestroyChatPopup(Popup*& popup) {
  if (!popup) return;
  if (HWND hwnd = popup->GetHWND(); hwnd && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
  delete popup;
  popup = nullptr;
}

}  // namespace

void CYLWndContainer::ShowFontStyleWnd(const Vrel::CStringW& ownerText,
                                       DuiLib::CPaintManagerUI* owner, IFontStyleWndSink* sink,
                                       UINT scaleFactor, POINT pt, LONG lowestTop) {
  // A compose box whose window has gone gets no bar: none is ever owned by a dead window.
  if (!owner || !wnd_pattern::IsLive(owner->GetPaintWindow())) return;
  CFontStyleWnd* bar = m_pFontStyleWnd;
  // A bar whose owner window went has lost its window with it, and is made again.
  const bool reusable = bar && bar->GetOwnerText().CompareNoCase(ownerText) == 0 &&
                        bar->GetSink() == sink && bar->GetOwnerManager() == owner &&
                        wnd_pattern::LiveHandle(bar);
  // Owner text (compared without regard to case), sink, paint manager and window must all still
  // fit. One difference is enough for a new bar: the same text with another sink does not match,
  // and the sink is given to the bar only in its constructor.
  if (!reusable) {
    CFontStyleWnd* made = wnd_pattern::Recreate(
        m_pFontStyleWnd, [&] { return new CFontStyleWnd(ownerText, sink, owner); },
        [&](CFontStyleWnd& w) {
          return w.CreatePopup(owner->GetPaintWindow(), u"TKFontStyleWnd", scaleFactor);
        });
    // A refused window leaves no bar behind, so the next showing starts clean.
    if (!made) return;
    ::ShowWindow(made->GetHWND(), SW_HIDE);
  }
  // Taken from the field and not from bar, which was read before Recreate could replace the
  // object.
  DuiLib::CPaintManagerUI* barManager = m_pFontStyleWnd->GetPaintManager();
  // A reused bar keeps the DPI of its last showing. If it stands at 96 and the owner is now at
  // 144, it gets 144 and a new layout before it is placed; equal values skip both.
  if (barManager->GetDPI() != owner->GetDPI()) {
    barManager->SetDPI(owner->GetDPI());
    barManager->NeedUpdate();
  }
  m_pFontStyleWnd->ShowAtPoint(pt, lowestTop);
}

void CYLWndContainer::HideFontStyleWnd() {
  if (m_pFontStyleWnd) m_pFontStyleWnd->HidePopup();
}

BOOL CYLWndContainer::IsFontStyleWndVisible() {
  return m_pFontStyleWnd && IsShownWindow(m_pFontStyleWnd->GetHWND());
}

void CYLWndContainer::UpdateFontStyleButtons(BOOL bold, BOOL italic, BOOL strikethrough,
                                             BOOL bulletedList) {
  // States sent while the bar is hidden are dropped and not kept for the next showing, so callers
  // have to send them once the bar is visible.
  if (IsFontStyleWndVisible())
    m_pFontStyleWnd->SetStyleStates(bold, italic, strikethrough, bulletedList);
}

void CYLWndContainer::BringFontStyleWndToTop() {
  if (HWND hwnd = wnd_pattern::LiveHandle(m_pFontStyleWnd)) Skarn::ActiveWindowToTop(hwnd, TRUE);
}

void CYLWndContainer::ShowImagePreviewWnd(const Vrel::CStringW& path, POINT anchor,
                                          DuiLib::CPaintManagerUI* owner, int, BOOL smallMode) {
  // A caller whose window has gone gets no preview.
  if (!owner || !wnd_pattern::IsLive(owner->GetPaintWindow())) return;
  CImagePreviewWnd* preview = wnd_pattern::Recreate(
      m_pImagePreviewWnd, [&] { return new CImagePreviewWnd(path, owner); },
      [&](CImagePreviewWnd& w) {
        return w.CreatePopup(owner->GetPaintWindow(), u"TKImagePreviewWnd",
                             static_cast<UINT>(owner->GetScale()));
      });
  if (!preview) return;
  preview->SetSmallMode(smallMode);
  preview->ShowAtPoint(anchor);
}

void CYLWndContainer::HideImagePreviewWnd() {
  if (m_pImagePreviewWnd) m_pImagePreviewWnd->HidePopup();
}

BOOL CYLWndContainer::IsImagePreviewWndVisible() {
  return m_pImagePreviewWnd && IsShownWindow(m_pImagePreviewWnd->GetHWND());
}

namespace {

constexpr WCHAR kOutdatedTipTitle[] = u"KavoPTUIShadow";

}  // namespace

void CYLWndContainer::ShowOutdatedMessagesTipsWnd(HWND owner, POINT anchor, BOOL keyboard,
                                                  DuiLib::CPaintManagerUI* scaleSource) {
  // With no scale source the tip is made at scale 100; the owner handle is still passed on as the
  // reference window.
  const int scale = scaleSource ? scaleSource->GetScale() : 100;
  // Top-most and without owner; the chat's window is its DPI and placement reference only.
  COutdatedMessagesTipsWnd* tip = wnd_pattern::Recreate(
      m_pOutdatedTipsWnd, [] { return new COutdatedMessagesTipsWnd(); },
      [&](COutdatedMessagesTipsWnd& w) {
        return w.CreateDuiWindow(nullptr, kOutdatedTipTitle, kStyleBorderlessPopup,
                                 kExStyleToolTopmost, scale, owner);
      });
  if (!tip) return;
  HWND hwnd = tip->GetHWND();
  tip->SetKeyboardFlag(keyboard);
  Skarn::CenterWindowFromParent(hwnd, owner);
  ::ShowWindow(hwnd, SW_HIDE);
  tip->SetAnchorPoint(anchor);
  // This method never shows the tip itself: the window has just been hidden, and the timer starts
  // only after the keyboard flag and the anchor are set.
  tip->RestartShowTimer();
}

void CYLWndContainer::RestartOutdatedTipsTimer() {
  if (m_pOutdatedTipsWnd) m_pOutdatedTipsWnd->RestartAutoCloseTimer();
}

void CYLWndContainer::StopOutdatedTipsTimer() {
  if (m_pOutdatedTipsWnd) m_pOutdatedTipsWnd->StopAutoCloseTimer();
}

// The outdated-messages tip is not among the popups hidden here; it has its own timers. A popup
// that does not report itself visible gets no hide call.
void CYLWndContainer::HideChatPopups() {
  if (IsAtListWndVisible()) HideAtListWnd();
  if (IsSlashCommandWndVisible()) HideSlashCommandWnd();
  if (IsFontStyleWndVisible()) HideFontStyleWnd();
  if (IsImagePreviewWndVisible()) HideImagePreviewWnd();
}

// ---- the mention list ----

namespace {

// The mention list is a hidden popup that clips, a tool window that never takes the
// activation.
constexpr DWORD kAtListStyle = kStyleBorderlessPopup;
constexpr DWORD kAtListExStyle = kExStyleNoActivateTool;
constexpr int kAtListFillMembers = 1;
constexpr int kAtListFillMoreMembers = 2;
constexpr int kAtListFillChannels = 3;

}  // namespace

void CYLWndContainer::ShowAtListWnd(HWND owner, const Vrel::CStringW& sessionId, int mode,
                                    ISessionService* source, IAtListWndSink* sink, POINT pt,
                                    const ns_kavo_messager::IdList& ids, int fillMode, BOOL fill,
                                    INT_PTR further, UINT scaleFactor) {
  CAtListWnd* list = m_pAtListWnd;
  // IsSameRequest is asked with the same six values the constructor takes, so a list is kept only
  // for the request it was built for. The window is tested first because the list object can
  // outlive it.
  const bool reusable = list && list->GetHWND() && ::IsWindow(list->GetHWND()) &&
                        list->IsSameRequest(sessionId, mode, source, sink, owner, further);
  if (!reusable) {
    DestroyChatPopup(m_pAtListWnd);
    m_pAtListWnd = new CAtListWnd(sessionId, mode, source, sink, owner, further);
    HWND hwnd = m_pAtListWnd->CreateDuiWindow(owner, u"TKAtListWnd", kAtListStyle, kAtListExStyle,
                                              static_cast<int>(scaleFactor), owner, FALSE);
    // A list without a window is not kept: the field goes back to null and the request ends. Past
    // this block the field always holds a list, which the lines below use without a test.
    if (!hwnd || !::IsWindow(hwnd)) {
      DestroyChatPopup(m_pAtListWnd);
      return;
    }
    ::ShowWindow(hwnd, SW_HIDE);
  }
  // An empty id list is never passed on, so a reused list is not cleared by it and is shown with
  // what it already had.
  if (fill && !ids.empty()) {
    // Fill modes 1 and 2 both go to UpdateMembers and 3 goes to UpdateChannels. Any other value,
    // such as 0, fills nothing, yet the list is still shown.
    if (fillMode == kAtListFillMembers || fillMode == kAtListFillMoreMembers)
      m_pAtListWnd->UpdateMembers(ids);
    else if (fillMode == kAtListFillChannels) m_pAtListWnd->UpdateChannels(ids);
  }
  m_pAtListWnd->ShowAt(pt);
}

void CYLWndContainer::HideAtListWnd() {
  if (m_pAtListWnd) m_pAtListWnd->HidePopup();
}

BOOL CYLWndContainer::IsAtListWndVisible() {
  return m_pAtListWnd && IsShownWindow(m_pAtListWnd->GetHWND());
}

// Unlike IsAtListWndVisible, this also returns the handle of a list that is hidden; null means
// that there is no list or that its window has gone.
HWND CYLWndContainer::GetAtListWndHwnd() const {
  HWND hwnd = m_pAtListWnd ? m_pAtListWnd->GetHWND() : nullptr;
  return hwnd && ::IsWindow(hwnd) ? hwnd : nullptr;
}

// Lets a sink take down the list that reports to it. A list made since then for another sink is
// left alone, and a null sink matches nothing.
void CYLWndContainer::DestroyAtListWndFor(IAtListWndSink* sink) {
  if (m_pAtListWnd && sink && m_pAtListWnd->GetSink() == sink) DestroyChatPopup(m_pAtListWnd);
}
