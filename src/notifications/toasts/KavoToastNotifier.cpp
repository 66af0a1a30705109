/*
 * Queues toast records, shows them in reusable windows and stacks those windows up from an anchor
 * point. ShowToast updates a toast it already has or queues a new one; ProcessQueue then moves at
 * most one record into a window and calls Layout to place the stack. A closing window comes back
 * through OnToastWindowClosing, which pools it, tells the handler and runs the queue again, so the
 * list of shown windows can change during any close. Dragging and display changes move the anchor,
 * and two timers delay the new layout and the new theme.
 */
#include "notifications/toasts/KavoToastNotifier.h"

#include <algorithm>

#include "duilib/HighDpi.h"
#include "notifications/toasts/ClearKavoToastWindow.h"
#include "notifications/toasts/KavoToastNotifierWnd.h"
#include "notifications/toasts/KavoToastTheme.h"
#include "skarn/ScreenInfo.h"
#include "win32/Win32.h"

namespace {

constexpr DWORD kToastWndStyle = 0x86000000;       // popup, clip siblings, clip children
constexpr DWORD kToastWndExStyle = 0x88;           // top-most tool window
constexpr DWORD kClearAllWndExStyle = 0x08000188;  // and no activation, window edge
// These lengths are for 100 % scale and go through ToastScaled before use: the margin of 14
// becomes 21 pixels at 150 %.
constexpr int kAnchorRightMargin = 14;
constexpr int kAnchorBottomMargin = 8;
// The room that must be free before another toast is shown, an estimate because the real height is
// only measured once the toast has its window.
constexpr int kToastNeededHeight = 240;
constexpr int kToastStackGap = 16;
// Holds the clear-all button with a margin below and above it: 28 + 2 * 4 = 36. A change to either
// of the next two lengths must be carried over here.
constexpr int kClearAllRoom = 36;
constexpr int kClearAllSize = 28;
constexpr int kClearAllMargin = 4;

int ToastScaled(int length, int scale) { return DuiLib::CHighDpi::MulDivRound(length, scale, 100); }

// Id and group together identify a toast, ignoring case; the same id in another group is a
// different toast.
bool SameToast(const tagToastData& record, const Vrel::CStringW& id, const Vrel::CStringW& group) {
  return record.id.CompareNoCase(id) == 0 && record.group.CompareNoCase(group) == 0;
}

bool ToastMonitorAt(POINT pt, Skarn::tagMonitorInfo& out) {
  for (const auto& [device, monitor] : Skarn::CScreenInfo::GetMonitors()) {
    if (Skarn::CScreenInfo::IsPointInMonitor(monitor, pt)) {
      out = monitor;
      return true;
    }
  }
  return false;
}

int ToastScaleAt(POINT pt) {
  HMONITOR monitor = ::MonitorFromPoint(pt, MONITOR_DEFAULTTONULL);
  UINT dpiX = 0, dpiY = 0;
  if (!monitor || ::GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY) != S_OK || !dpiY)
    return 100;
  return DuiLib::CHighDpi::CalculateScaleFactor(static_cast<int>(dpiY));
}

// Falls back to 100 for a scale that is not positive, so ToastSizeAt never divides by zero.
int ToastWindowScale(CKavoToastNotifierWnd* wnd) {
  const int scale = wnd->GetPaintManager()->GetScale();
  return scale > 0 ? scale : 100;
}

// A window's size in pixels at the scale s.
SIZE ToastSizeAt(CKavoToastNotifierWnd* wnd, int s) {
  RECT rc{};
  ::GetWindowRect(wnd->GetHWND(), &rc);
  SIZE size{rc.right - rc.left, rc.bottom - rc.top};
  const int own = ToastWindowScale(wnd);
  // The window may still have the size for another monitor's scale. One that measures 300 x 120 at
  // its own 100 counts as 450 x 180 when the stack is laid out at 150.
  if (own != s) {
    size.cx = DuiLib::CHighDpi::MulDivRound(size.cx, s, own);
    size.cy = DuiLib::CHighDpi::MulDivRound(size.cy, s, own);
  }
  return size;
}

int RectHeightOf(const RECT& rc) { return rc.bottom - rc.top; }

}  // namespace

std::unique_ptr<CToastNotifier> CreateInAppToastNotifier() {
  return std::make_unique<CKavoToastNotifier>();
}

CKavoToastNotifier::CKavoToastNotifier() : CToastNotifier(kNotifierInApp) {
  m_anchor = DefaultAnchor();
}

// No window outlives its toaster, whether or not the toaster was uninitialised.
CKavoToastNotifier::~CKavoToastNotifier() { Uninit(); }

POINT CKavoToastNotifier::DefaultAnchor() {
  const RECT work = DuiLib::CHighDpi::GetPrimaryScreenRectHdpi(TRUE);
  const int scale = DuiLib::CHighDpi::CalculateScaleFactor(DuiLib::CHighDpi::GetPrimaryScreenDpi());
  // The margin is taken off before scaling, so both are in 100 % units here: a right edge of 1280
  // at 150 % gives (1280 - 14) * 1.5 = 1899.
  return POINT{ToastScaled(work.right - kAnchorRightMargin, scale),
               ToastScaled(work.bottom - kAnchorBottomMargin, scale)};
}

void CKavoToastNotifier::MakeAnchorValid() {
  // The monitor that held the anchor may have been removed since the last layout.
  if (!Skarn::CScreenInfo::IsPointInMonitor(m_anchor)) m_anchor = DefaultAnchor();
}

void CKavoToastNotifier::SetPoint(POINT point) {
  if (Skarn::CScreenInfo::IsPointInMonitor(point)) m_anchor = point;
}

// False only for an update-only record that matches no toast. A new record that finds 51 waiting
// is dropped, and the caller still gets true.
bool CKavoToastNotifier::ShowToast(const tagToastData& record) {
  for (auto& wnd : m_shown) {
    if (!SameToast(wnd->GetData(), record.id, record.group)) continue;
    wnd->SetData(record);
    // Runs the layout too, which measures the windows again in case the new contents changed this
    // one's height.
    ProcessQueue();
    return true;
  }
  for (auto& pending : m_pending) {
    if (!SameToast(*pending, record.id, record.group)) continue;
    *pending = record;
    return true;
  }
  if (record.onlyUpdate) return false;
  if (m_pending.size() > kMaxPendingBeforeDrop) return true;
  m_pending.push_back(std::make_unique<tagToastData>(record));
  ProcessQueue();
  return true;
}

// The record leaves the queue before the handler hears of it, so a Query from the handler no
// longer finds it, yet the local pointer keeps it alive for the call.
void CKavoToastNotifier::DeletePending(std::deque<std::unique_ptr<tagToastData>>::iterator at) {
  std::unique_ptr<tagToastData> record = std::move(*at);
  m_pending.erase(at);
  if (m_handler) m_handler->OnRemove(*record);
}

template <class Match>
bool CKavoToastNotifier::CloseShown(Match match) {
  // The matches are collected first because each close changes m_shown through
  // OnToastWindowClosing. The plain pointers stay valid, as a closed window moves to the pool and
  // is not destroyed.
  std::vector<CKavoToastNotifierWnd*> closing;
  for (auto& wnd : m_shown)
    if (match(wnd->GetData())) closing.push_back(wnd.get());
  for (CKavoToastNotifierWnd* wnd : closing) wnd->Close(kToastClosedActivated);
  return !closing.empty();
}

void CKavoToastNotifier::RemoveToast(const Vrel::CStringW& id, const Vrel::CStringW& group) {
  for (auto& wnd : m_shown) {
    if (!SameToast(wnd->GetData(), id, group)) continue;
    // This close also changes m_shown, so the loop must not go on after it.
    wnd->Close(kToastClosedActivated);
    ProcessQueue();
    return;
  }
  auto it = std::find_if(m_pending.begin(), m_pending.end(),
                         [&](const auto& pending) { return SameToast(*pending, id, group); });
  if (it != m_pending.end()) DeletePending(it);
}

// Waiting toasts go first; otherwise closing a shown one would bring up the next toast of the same
// group.
void CKavoToastNotifier::RemoveToastGroup(const Vrel::CStringW& group) {
  for (auto it = m_pending.begin(); it != m_pending.end();) {
    if ((*it)->group.CompareNoCase(group) != 0) {
      ++it;
      continue;
    }
    // Erasing invalidates the deque's iterators and the handler may change the queue as well, so
    // the place is kept as an index and limited to the new size. Removing index 2 of 3 continues
    // at min(2, 2), the end.
    const size_t at = static_cast<size_t>(it - m_pending.begin());
    DeletePending(it);
    it = m_pending.begin() + static_cast<std::ptrdiff_t>(std::min(at, m_pending.size()));
  }
  if (CloseShown([&](const tagToastData& r) { return r.group.CompareNoCase(group) == 0; }))
    ProcessQueue();
}

// The queue is emptied before the windows close, so no waiting toast takes a freed place.
void CKavoToastNotifier::RemoveAllToast() {
  while (!m_pending.empty()) DeletePending(m_pending.begin());
  CloseShown([](const tagToastData&) { return true; });
  if (m_clearAll && m_clearAll->GetHWND()) ::ShowWindow(m_clearAll->GetHWND(), SW_HIDE);
}

// Points at the toaster's own record. A waiting record is freed when it is removed or shown, so
// the pointer must not be kept.
const tagToastData* CKavoToastNotifier::Query(const Vrel::CStringW& id,
                                              const Vrel::CStringW& group) {
  for (auto& wnd : m_shown)
    if (SameToast(wnd->GetData(), id, group)) return &wnd->GetData();
  for (auto& pending : m_pending)
    if (SameToast(*pending, id, group)) return pending.get();
  return nullptr;
}

void CKavoToastNotifier::Refresh() {
  const bool light = IsKavoToastThemeLight();
  for (auto& wnd : m_shown) wnd->ApplyTheme(light);
  // Pooled windows are themed too, since they come back later for other toasts.
  for (auto& wnd : m_pool) wnd->ApplyTheme(light);
  if (m_clearAll) m_clearAll->ApplyTheme(light);
}

// The timers stop first so that none fires into the teardown. Removing the toasts still calls
// m_handler, which must be alive or null here. A second run, from the destructor, finds the lists
// empty.
void CKavoToastNotifier::Uninit() {
  m_layoutTimer.Stop();
  m_themeTimer.Stop();
  RemoveAllToast();
  // Closing hid every shown window into the pool.
  for (auto& wnd : m_shown) m_pool.push_back(std::move(wnd));
  m_shown.clear();
  // DestroyWindow sends messages to the window's object before it returns, so the objects are
  // freed only after this loop.
  for (auto& wnd : m_pool)
    if (wnd->GetHWND() && ::IsWindow(wnd->GetHWND())) ::DestroyWindow(wnd->GetHWND());
  m_pool.clear();
  if (m_clearAll && m_clearAll->GetHWND() && ::IsWindow(m_clearAll->GetHWND()))
    ::DestroyWindow(m_clearAll->GetHWND());
  m_clearAll.reset();
}

void CKavoToastNotifier::ProcessQueue() {
  MakeAnchorValid();
  Skarn::tagMonitorInfo monitor;
  if (!ToastMonitorAt(m_anchor, monitor)) return;
  const int s = ToastScaleAt(m_anchor);
  const int available = RectHeightOf(monitor.rcMonitor);
  int used = 0;
  for (auto& wnd : m_shown) used += ToastSizeAt(wnd.get(), s).cy;
  // At 100 %, two shown toasts of 300 need 600 + 240 + 16 = 856, so on a monitor 768 high the
  // third one waits until a toast closes.
  const int needed = ToastScaled(kToastNeededHeight, s) +
                     (m_shown.size() > 1 ? ToastScaled(kToastStackGap, s) : 0);
  if (m_shown.size() < kMaxShown && used + needed <= available) ShowNextPending();
  // Counted after the step above, so the second toast's arrival creates the button. If the
  // creation fails, m_clearAll stays null and the next call tries again.
  if (m_shown.size() >= 2 && !m_clearAll) {
    auto clearAll = std::make_unique<CClearKavoToastWindow>(this);
    clearAll->CreateDuiWindow(nullptr, u"", kToastWndStyle, kClearAllWndExStyle, s);
    if (clearAll->GetHWND() && ::IsWindow(clearAll->GetHWND())) {
      ::ShowWindow(clearAll->GetHWND(), SW_SHOWNOACTIVATE);
      m_clearAll = std::move(clearAll);
    }
  }
  Layout();
}

void CKavoToastNotifier::ShowNextPending() {
  if (m_shown.size() >= kMaxShown || m_pending.empty()) return;
  std::unique_ptr<tagToastData> record = std::move(m_pending.front());
  m_pending.pop_front();
  std::unique_ptr<CKavoToastNotifierWnd> wnd;
  if (!m_pool.empty()) {
    wnd = std::move(m_pool.back());
    m_pool.pop_back();
  } else {
    wnd = std::make_unique<CKavoToastNotifierWnd>(this);
    wnd->CreateDuiWindow(nullptr, u"", kToastWndStyle, kToastWndExStyle, ToastScaleAt(m_anchor));
    if (!wnd->GetHWND() || !::IsWindow(wnd->GetHWND())) return;
  }
  CKavoToastNotifierWnd* shown = wnd.get();
  // Added at the end, which is the top of the stack, and before SetData, so the window is already
  // listed if filling it calls back into the sink.
  m_shown.push_back(std::move(wnd));
  shown->SetData(*record);
}

void CKavoToastNotifier::Layout() {
  // Moving windows now would pull the stack from under the user's pointer; OnToastDragEnded lays
  // it out after a move.
  if (m_dragging) return;
  MakeAnchorValid();
  Skarn::tagMonitorInfo monitor;
  if (!ToastMonitorAt(m_anchor, monitor)) return;
  const int s = ToastScaleAt(m_anchor);
  const RECT area = monitor.rcWork;
  const int areaHeight = RectHeightOf(area);
  const int extra = m_shown.size() > 1 ? ToastScaled(kClearAllRoom, s) : 0;
  std::vector<SIZE> sizes;
  int total = extra;
  for (auto& wnd : m_shown) {
    sizes.push_back(ToastSizeAt(wnd.get(), s));
    total += sizes.back().cy;
  }
  size_t placed = m_shown.size();
  // With room above the anchor it stays where it is. If the stack only fits the area as a whole,
  // the anchor moves down until the top touches the area's top: three toasts of 120 plus 36 make
  // 396, so an anchor at 300 in an area starting at 0 moves to 396.
  if (total <= m_anchor.y - area.top) {
  } else if (total < areaHeight) {
    m_anchor.y = area.top + total;
  } else {
    // The stack is too tall, so it starts at the bottom and takes the lowest toasts that fit: with
    // toasts of 240 in an area of 700, 36 + 240 + 240 = 516 fits, a third would make 756, and
    // placed ends at 2.
    m_anchor.y = area.bottom - ToastScaled(kAnchorBottomMargin, s);
    int fit = extra;
    placed = 0;
    while (placed < sizes.size() && fit + sizes[placed].cy <= areaHeight) fit += sizes[placed++].cy;
  }

  int y = m_anchor.y;
  // Placing a window can carry it to a monitor with another DPI, which notifies it during the
  // call; the flag makes OnToastDpiChanged ignore that instead of scheduling another layout.
  m_positioning = true;
  for (size_t i = 0; i < m_shown.size(); ++i) {
    HWND hwnd = m_shown[i]->GetHWND();
    // A window that does not fit is only hidden. It stays in m_shown and still counts towards
    // kMaxShown.
    if (i >= placed) {
      ::ShowWindow(hwnd, SW_HIDE);
      continue;
    }
    ::SetWindowPos(hwnd, HWND_TOPMOST, m_anchor.x - sizes[i].cx, y - sizes[i].cy, sizes[i].cx,
                   sizes[i].cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    ::InvalidateRect(hwnd, nullptr, FALSE);
    ::UpdateWindow(hwnd);
    // The next window's bottom edge; after the loop this is the top of the placed stack, where the
    // clear-all button goes.
    y -= sizes[i].cy;
  }
  m_positioning = false;

  if (!m_clearAll || !m_clearAll->GetHWND()) return;
  HWND clearAll = m_clearAll->GetHWND();
  if (m_shown.size() <= 1) {
    ::ShowWindow(clearAll, SW_HIDE);
    return;
  }
  const int size = ToastScaled(kClearAllSize, s);
  const int margin = ToastScaled(kClearAllMargin, s);
  ::SetWindowPos(clearAll, HWND_TOPMOST, m_anchor.x - margin - size, y - margin - size, size, size,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
  ::InvalidateRect(clearAll, nullptr, FALSE);
  ::UpdateWindow(clearAll);
}

// Works out which anchor would leave the dragged window where it was dropped, keeping the whole
// stack on the screen. It moves no window itself.
POINT CKavoToastNotifier::AnchorAfterDrag(CKavoToastNotifierWnd* wnd) const {
  HWND hwnd = wnd->GetHWND();
  RECT rc{};
  ::GetWindowRect(hwnd, &rc);
  Skarn::CScreenInfo::RistrictRectInScreen(rc, TRUE, TRUE, hwnd);
  const RECT screen = DuiLib::CHighDpi::GetNearScreenRectHdpi(
      hwnd, TRUE, static_cast<int>(::GetDpiForWindow(hwnd)));
  const int s = ToastWindowScale(wnd);
  POINT pt{rc.right, rc.bottom};
  // A window pushed against the right edge gets the usual margin back.
  if (rc.right == screen.right) pt.x = screen.right - ToastScaled(kAnchorRightMargin, s);
  int total = m_shown.size() > 1 ? ToastScaled(kClearAllRoom, s) : 0;
  bool below = true;
  for (const auto& shown : m_shown) {
    const int height = ToastSizeAt(shown.get(), s).cy;
    // The flag falls before the addition, so pt.y grows only by the windows under the dragged one,
    // while total counts all of them. Dropping the second of three toasts of 120 with its bottom
    // at 500 puts the anchor at 620.
    if (shown.get() == wnd) below = false;
    if (below) pt.y += height;
    total += height;
  }
  const int screenHeight = RectHeightOf(screen);
  if (pt.y < screen.bottom && total < screenHeight && total > pt.y - screen.top)
    pt.y = screen.top + total;
  else if (pt.y >= screen.bottom || total >= screenHeight)
    pt.y = screen.bottom - ToastScaled(kAnchorBottomMargin, s);
  return pt;
}

void CKavoToastNotifier::OnToastWindowClosing(CKavoToastNotifierWnd* wnd) {
  auto it = std::find_if(m_shown.begin(), m_shown.end(),
                         [wnd](const auto& shown) { return shown.get() == wnd; });
  // A window that is not shown, such as one already pooled, is ignored, so its removal is not
  // reported twice.
  if (it == m_shown.end()) return;
  m_pool.push_back(std::move(*it));
  m_shown.erase(it);
  if (m_handler) m_handler->OnRemove(wnd->GetData());
  ProcessQueue();
}

void CKavoToastNotifier::OnToastActivate(const Vrel::CStringW& param) {
  if (m_handler) m_handler->OnActivate(param);
}

// Only passes the news on; the window leaves the stack through OnToastWindowClosing.
void CKavoToastNotifier::OnToastDismissed(const tagToastData& record, const Vrel::CStringW& group,
                                          const Vrel::CStringW& dismissParam, int reason) {
  if (m_handler) m_handler->OnDismiss(record.id, group, dismissParam, reason);
}

void CKavoToastNotifier::OnToastRemoved(const tagToastData& record) {
  if (m_handler) m_handler->OnRemove(record);
}

void CKavoToastNotifier::OnClearAllToasts() { RemoveAllToast(); }

void CKavoToastNotifier::OnToastDpiChanged() {
  if (!m_positioning) m_layoutTimer.Start(kRelayoutDelayMs, this, false);
}

void CKavoToastNotifier::OnToastSettingChanged() {
  m_themeTimer.Start(kRelayoutDelayMs, this, false);
}

void CKavoToastNotifier::OnToastDisplayChanged() {
  // Gives up a position the user dragged the stack to, since it may not suit the new screens.
  m_anchor = DefaultAnchor();
  m_layoutTimer.Start(kRelayoutDelayMs, this, false);
}

void CKavoToastNotifier::OnToastDragStarted(CKavoToastNotifierWnd*) { m_dragging = true; }

void CKavoToastNotifier::OnToastDragEnded(CKavoToastNotifierWnd* wnd, bool moved) {
  // Must be cleared before Layout, which returns at once while it is set.
  m_dragging = false;
  if (!moved) return;
  SetPoint(AnchorAfterDrag(wnd));
  Layout();
}

void CKavoToastNotifier::OnTimer(Vrel::CTimerID* timer) {
  timer->Stop();
  if (timer == &m_layoutTimer) Layout();
  else if (timer == &m_themeTimer) Refresh();
}
