/*
 * Runs one DirectUI window: it owns the control tree, turns window messages into control events,
 * lays out and paints the tree, and passes notifications to listeners. TranslateMessage and
 * PreMessageHandler see a message first, MessageHandler takes it in the window itself; filters
 * come before controls in both. Handlers may destroy controls or the manager, so code that goes on
 * after a callback watches m_pAlive through a weak pointer, and ReapObjects clears the plain
 * pointers to controls that go. Fonts, images and default attributes are looked up here first,
 * then in a parent manager if one is set.
 */
#include "duilib/PaintManagerUI.h"

#include <algorithm>

#include "duilib/ControlUI.h"
#include "duilib/HighContrast.h"
#include "duilib/RichEditUI.h"
#include "duilib/Win32Deps.h"
#include <fstream>
#include <string>
#include <vector>

#include "win32/Path.h"
#include "win32/gdi/Image.h"
#include "win32/Utf.h"

namespace DuiLib {

namespace {

HINSTANCE g_hInstance = nullptr;
HINSTANCE g_hResourceInstance = nullptr;
// Built on first use, so it can be set while other static objects are still being initialised.
CDuiString& ResourcePath() {
  static CDuiString path;
  return path;
}
// Refuses null and duplicates, so a single RemoveOne is enough to take an entry out completely.
template <class T>
bool AddUnique(std::vector<T*>& v, T* p) {
  if (!p || std::find(v.begin(), v.end(), p) != v.end()) return false;
  v.push_back(p);
  return true;
}

template <class T>
bool RemoveOne(std::vector<T*>& v, T* p) {
  auto it = std::find(v.begin(), v.end(), p);
  if (it == v.end()) return false;
  v.erase(it);
  return true;
}

}  // namespace

std::vector<CPaintManagerUI*>& CPaintManagerUI::Managers() {
  // Never destroyed: managers owned by other process-wide objects go during exit, in an
  // order this library does not control, and each still takes itself off the list.
  static auto* managers = new std::vector<CPaintManagerUI*>;
  return *managers;
}

CPaintManagerUI* CPaintManagerUI::FromWindow(HWND hwnd) {
  // A manager initialised with a null window is in the list too, and must not be found by a null
  // handle.
  if (!hwnd) return nullptr;
  for (CPaintManagerUI* manager : Managers())
    if (manager->m_hWndPaint == hwnd) return manager;
  return nullptr;
}

CPaintManagerUI::CPaintManagerUI() : m_pAlive(std::make_shared<bool>(true)) {
  // The font of id -1 is the last resort of GetFontInfo, which relies on its being there;
  // RemoveAllFonts leaves it in place for that reason.
  m_mFonts[-1] = TFontInfo{nullptr, u"Segoe UI", 12, false, false, false};
}

CPaintManagerUI::~CPaintManagerUI() {
  *m_pAlive = false;
  RemoveOne(Managers(), this);
  // The root and its tree go while the manager is whole. The names go first, all at once:
  // with the root gone no name leads into the tree, and a tree of many named controls need
  // not take each out of the index one by one.
  CControlUI* root = m_pRoot;
  m_pRoot = nullptr;
  m_names = CControlNameIndex();
  // The rest of what points into the tree goes at once too, before any control does, so a
  // destroy handler never finds a control already gone; each control's own reap then has
  // nothing to do. What a handler adds meanwhile is let go once the tree is gone.
  ForgetTree();
  // While this is set ReapObjects returns at once, so controls that report their own end cost no
  // search.
  m_bTreeGoing = true;
  delete root;
  m_bTreeGoing = false;
  ForgetTree();
  // Controls handed to AddDelayedCleanup hang in no tree, so deleting the root did not reach them.
  DestroyDelayedCleanup();
  m_aAsyncNotify.clear();
  RemoveAllImages();
  RemoveAllFonts();
  // RemoveAllFonts has kept the default font, whose handle is released here.
  for (auto& [id, f] : m_mFonts)
    if (f.hFont) DeleteObject(f.hFont);
  if (m_hDcPaint && m_hWndPaint) ReleaseDC(m_hWndPaint, m_hDcPaint);
  if (m_hDcMeasure) DeleteDC(m_hDcMeasure);
}

// Before there is a window DC, a 1 by 1 recording DC stands in, so text can be measured early. It
// is made at the current DPI and kept until SetDPI drops it or the manager goes.
HDC CPaintManagerUI::GetPaintDC() {
  if (m_hDcPaint) return m_hDcPaint;
  if (!m_hDcMeasure) m_hDcMeasure = pt::CreateRecordingDC(1, 1, m_dpi.GetDPI());
  return m_hDcMeasure;
}

void CPaintManagerUI::Init(HWND hWnd, LPCTSTR name) {
  m_hWndPaint = hWnd;
  m_sName = name;
  if (m_hDcPaint && m_hWndPaint) ReleaseDC(m_hWndPaint, m_hDcPaint);
  m_hDcPaint = hWnd ? GetDC(hWnd) : nullptr;
  if (hWnd) {
    UINT dpi = GetDpiForWindow(hWnd);
    // GetDpiForWindow gives 0 for an invalid window; the DPI set before then stays.
    if (dpi > 0) SetDPI(static_cast<int>(dpi));
  }
  m_bHighContrast = HighContrastSupportAndModeON();
  AddUnique(Managers(), this);
}

// ---- static set-up ---------------------------------------------------------------------

HINSTANCE CPaintManagerUI::GetInstance() { return g_hInstance; }
void CPaintManagerUI::SetInstance(HINSTANCE hInst) { g_hInstance = hInst; }

CDuiString CPaintManagerUI::GetInstancePath() {
  WCHAR path[MAX_PATH + 1] = {0};
  DWORD n = GetModuleFileNameW(g_hInstance, path, MAX_PATH);
  if (n == 0) return CDuiString();
  CDuiString full(path, static_cast<int>(n));
  int slash = full.ReverseFind(u'\\');
  return slash >= 0 ? full.Left(slash + 1) : CDuiString();
}

CDuiString CPaintManagerUI::GetResourcePath() { return ResourcePath(); }

void CPaintManagerUI::SetResourcePath(LPCTSTR path) {
  ResourcePath() = path;
  CDuiString& p = ResourcePath();
  // An empty path stays empty, since a lone backslash would mean the root of the drive. Otherwise
  // "skin" becomes "skin\", and a path that already ends in either kind of slash is left as it is.
  if (!p.IsEmpty() && p[p.GetLength() - 1] != u'\\' && p[p.GetLength() - 1] != u'/') p += u'\\';
}

HINSTANCE CPaintManagerUI::GetResourceDll() {
  return g_hResourceInstance ? g_hResourceInstance : g_hInstance;
}
void CPaintManagerUI::SetResourceDll(HINSTANCE hInst) { g_hResourceInstance = hInst; }

bool CPaintManagerUI::TranslateMessage(const LPMSG pMsg) {
  if (!pMsg) return false;
  // The manager of the target window, or of the nearest parent that has one (a native
  // child window inside a DirectUI window belongs to that window's keyboard handling).
  for (HWND hwnd = pMsg->hwnd; hwnd; hwnd = GetParent(hwnd)) {
    // Both this list and the accelerators are walked as copies, because an accelerator may create
    // windows or change the registrations while it runs.
    std::vector<CPaintManagerUI*> managers = Managers();
    for (CPaintManagerUI* pm : managers) {
      if (pm->GetPaintWindow() != hwnd) continue;
      for (ITranslateAccelerator* a :
           std::vector<ITranslateAccelerator*>(pm->m_aTranslateAccelerators))
        if (a->TranslateAccelerator(pMsg) == S_OK) return true;
      LRESULT lRes = 0;
      // The nearest manager decides alone: once it has been asked, windows further up the parent
      // chain are not, even when its answer is false.
      return pm->PreMessageHandler(pMsg->message, pMsg->wParam, pMsg->lParam, lRes);
    }
  }
  return false;
}

// ---- tree ------------------------------------------------------------------------------

bool CPaintManagerUI::AttachDialog(CControlUI* root) {
  if (!root) return false;
  // Done while the old tree still stands, so the control that loses the focus gets its killfocus
  // event and notification before it is deleted.
  SetFocus(nullptr);
  m_pEventHover = m_pEventClick = nullptr;
  if (m_pRoot && m_pRoot != root) {
    CControlUI* old = m_pRoot;
    // Cleared before the delete, so a lookup made by a dying control does not walk into the tree
    // being destroyed.
    m_pRoot = nullptr;
    delete old;
  }
  m_pRoot = root;
  m_bUpdateNeeded = true;
  m_bFirstLayout = true;
  // Gives the controls their manager and enters their names before Init runs, so code called from
  // Init can already find controls by name.
  bool ok = InitControls(root, nullptr);
  root->Init();
  if (m_hWndPaint) InvalidateRect(m_hWndPaint, nullptr, FALSE);
  return ok;
}

CControlUI* CALLBACK CPaintManagerUI::RegisterName(CControlUI* control, LPVOID data) {
  static_cast<CPaintManagerUI*>(data)->RegisterControlName(control);
  // Null means no match to FindControl, so the walk goes on through the whole tree; the other
  // collecting callbacks rely on the same rule.
  return nullptr;
}

void CPaintManagerUI::RegisterControlName(CControlUI* control) {
  if (control) m_names.Insert(control);  // a held name stays with its holder
}

void CPaintManagerUI::ForgetControlName(CControlUI* control) {
  if (control) m_names.Erase(control);
}

bool CPaintManagerUI::InitControls(CControlUI* control, CControlUI* parent) {
  if (!control) return false;
  control->SetManager(this, parent ? parent : control->GetParent(), true);
  control->FindControl(RegisterName, this, UIFIND_ALL);
  return true;
}

// Drops in one go what ReapObjects would remove control by control. The destructor calls it on
// both sides of deleting the root, so it must work on lists that are already empty.
void CPaintManagerUI::ForgetTree() {
  m_pFocus = nullptr;
  m_pEventHover = nullptr;
  m_pEventClick = nullptr;
  m_pShownToolTip = nullptr;
  // Tells a DeliverNotify that is still on the stack not to call OnNotify on its sender.
  if (m_pNotifySender) m_bNotifySenderGone = true;
  RemoveAllTimers();
  m_mOptionGroups.clear();
  m_aAsyncNotify.clear();
}

// Cuts a control and everything below it off from the manager: focus, hover, click, tooltip,
// timers, names, groups and queued notifications. Whatever new member holds a plain control
// pointer has to be cleared here and in ForgetTree.
void CPaintManagerUI::ReapObjects(CControlUI* control) {
  if (!control || m_bTreeGoing) return;
  // The scratch list is taken, not shared, so a nested reap gets a list of its own.
  std::vector<CControlUI*> all;
  all.swap(m_aReapScratch);
  all.clear();
  struct Collect {
    static CControlUI* CALLBACK Proc(CControlUI* c, LPVOID data) {
      static_cast<std::vector<CControlUI*>*>(data)->push_back(c);
      return nullptr;
    }
  };
  control->FindControl(Collect::Proc, &all, UIFIND_ALL);
  // The walk visits the control itself last or first; only a control that skips itself
  // needs the search.
  if (all.empty() || (all.back() != control && all.front() != control &&
                      std::find(all.begin(), all.end(), control) == all.end()))
    all.push_back(control);
  for (CControlUI* c : all) {
    if (c == m_pFocus) m_pFocus = nullptr;
    if (c == m_pEventHover) m_pEventHover = nullptr;
    if (c == m_pEventClick) m_pEventClick = nullptr;
    if (c == m_pShownToolTip) m_pShownToolTip = nullptr;
    if (c == m_pNotifySender) m_bNotifySenderGone = true;
    if (c == m_pRoot) m_pRoot = nullptr;
    KillTimer(c);
    ForgetControlName(c);
    // A list that becomes empty stays in the map, since erasing its entry would break this loop
    // over the map.
    for (auto& [group, members] : m_mOptionGroups) RemoveOne(members, c);
    if (!m_aAsyncNotify.empty())
      m_aAsyncNotify.erase(std::remove_if(m_aAsyncNotify.begin(), m_aAsyncNotify.end(),
                                          [c](const TNotifyUI& n) { return n.pSender == c; }),
                           m_aAsyncNotify.end());
  }
  // Handed back empty but with its capacity, so the next reap need not allocate again.
  all.clear();
  m_aReapScratch.swap(all);
}

CControlUI* CALLBACK CPaintManagerUI::FindControlFromPoint(CControlUI* control, LPVOID) {
  // The first control offered is the answer: the hit test itself is done by the walk, from the
  // point passed as data and the UIFIND_HITTEST flag.
  return control;
}

CControlUI* CALLBACK CPaintManagerUI::FindControlFromNameNoHash(CControlUI* control, LPVOID data) {
  // Compares names along the walk, which also reaches controls that share a name. The name index
  // cannot serve here, as it holds one control for a name and knows nothing of subtrees.
  return control->GetName() == static_cast<LPCTSTR>(data) ? control : nullptr;
}

CControlUI* CALLBACK CPaintManagerUI::FindControlFromName(CControlUI* control, LPVOID data) {
  return FindControlFromNameNoHash(control, data);
}

CControlUI* CPaintManagerUI::FindControl(POINT pt) const {
  if (!m_pRoot) return nullptr;
  return m_pRoot->FindControl(FindControlFromPoint, &pt,
                              UIFIND_VISIBLE | UIFIND_HITTEST | UIFIND_TOP_FIRST);
}

CControlUI* CPaintManagerUI::FindControl(LPCTSTR name) const {
  // Answers from the index without walking the tree; when names repeat, the control that
  // registered first is found.
  return m_names.Find(pt::WideView(name));
}

CControlUI* CPaintManagerUI::FindSubControlByPoint(CControlUI* parent, POINT pt) const {
  if (!parent) parent = m_pRoot;
  if (!parent) return nullptr;
  return parent->FindControl(FindControlFromPoint, &pt,
                             UIFIND_VISIBLE | UIFIND_HITTEST | UIFIND_TOP_FIRST);
}

CControlUI* CPaintManagerUI::FindSubControlByName(CControlUI* parent, LPCTSTR name) const {
  if (!parent) parent = m_pRoot;
  if (!parent) return nullptr;
  return parent->FindControl(FindControlFromNameNoHash, const_cast<WCHAR*>(name), UIFIND_ALL);
}

// ---- layout and paint -------------------------------------------------------------------

void CPaintManagerUI::SetDPI(int dpi) {
  // An unchanged DPI must do nothing, or the controls would be rescaled and told of a change that
  // did not happen.
  if (dpi <= 0 || dpi == m_dpi.GetDPI()) return;
  int old = m_dpi.GetDPI();
  m_dpi.SetDPI(dpi);
  if (m_hDcMeasure) {
    DeleteDC(m_hDcMeasure);
    m_hDcMeasure = nullptr;
  }
  // Fonts are made at the window's DPI: drop the handles, they come back at the new size.
  for (auto& [id, f] : m_mFonts) {
    if (f.hFont) DeleteObject(f.hFont);
    f.hFont = nullptr;
  }
  m_bUpdateNeeded = true;
  if (m_pRoot) {
    struct Scales {
      int from;
      // Both factors are passed on, so a control can convert the lengths it holds from the old
      // scale to the new one.
      int to;
    } scales{CHighDpi::CalculateScaleFactor(old), CHighDpi::CalculateScaleFactor(dpi)};
    m_pRoot->FindControl(
        [](CControlUI* control, LPVOID data) -> CControlUI* {
          auto* s = static_cast<Scales*>(data);
          control->ReLayout(s->from, s->to);
          return nullptr;
        },
        &scales, UIFIND_ALL);
    m_pRoot->NeedUpdate();
    // Sent after the whole tree has been rescaled, with the new DPI in wParam and the old one in
    // lParam.
    SendNotify(m_pRoot, DUI_MSGTYPE_DPICHANGED, static_cast<WPARAM>(dpi), static_cast<LPARAM>(old));
  }
}

void CPaintManagerUI::Invalidate(const RECT& rcItem) {
  if (m_hWndPaint) InvalidateRect(m_hWndPaint, &rcItem, FALSE);
}

void CPaintManagerUI::UpdateLayout() {
  if (!m_pRoot || !m_hWndPaint) return;
  if (!m_bUpdateNeeded && !m_pRoot->IsUpdateNeeded()) return;
  RECT rc = {0, 0, 0, 0};
  GetClientRect(m_hWndPaint, &rc);
  // Cleared before SetPos, so a request for another layout made during this one is kept for the
  // next call.
  m_bUpdateNeeded = false;
  // A minimised window has an empty client area, and the controls keep their positions then.
  // WM_SIZE sets the flag again once the window has a size.
  if (rc.right > rc.left && rc.bottom > rc.top) m_pRoot->SetPos(rc, true);
}

CControlUI* CALLBACK CPaintManagerUI::TellSysColorChanged(CControlUI* control, LPVOID data) {
  // Only collects the controls; OnSysColorChange calls them after the walk has ended.
  static_cast<std::vector<CControlUI*>*>(data)->push_back(control);
  return nullptr;
}

void CPaintManagerUI::OnSysColorChange() {
  if (!m_pRoot) {
    m_bHighContrast = HighContrastSupportAndModeON();
    return;
  }
  // Collected first, so a control that rebuilds its own children while it takes the new
  // colours does not disturb the walk; controls must not delete their siblings here.
  std::vector<CControlUI*> controls;
  m_pRoot->FindControl(TellSysColorChanged, &controls, UIFIND_ALL | UIFIND_ME_FIRST);
  std::weak_ptr<bool> alive = m_pAlive;
  for (CControlUI* c : controls) {
    c->OnSysColorChanged();
    if (alive.expired()) return;
  }
  // Asked after the controls have taken the new colours, and notified only when the mode really
  // switched, with 1 for on and 0 for off.
  bool on = HighContrastSupportAndModeON();
  if (on != m_bHighContrast) {
    m_bHighContrast = on;
    SendNotify(m_pRoot, DUI_MSGTYPE_HIGHCONTRASTCHANGED, on ? 1 : 0);
    if (alive.expired()) return;
  }
  InvalidateRect(m_hWndPaint, nullptr, FALSE);
}

void CPaintManagerUI::Paint() {
  UpdateLayout();
  if (m_bFirstLayout && m_pRoot) {
    // Reset before the notification, so a handler that causes another paint does not get
    // "windowinit" a second time.
    m_bFirstLayout = false;
    std::weak_ptr<bool> alive = m_pAlive;
    SendNotify(m_pRoot, DUI_MSGTYPE_WINDOWINIT);
    // The flag reads false as soon as the destructor has started, while the weak pointer expires
    // only at its end; both mean that nothing here may be used any more.
    if (alive.expired() || !*alive.lock()) return;
    UpdateLayout();  // "windowinit" handlers often change what is shown
  }
  PAINTSTRUCT ps = {};
  // BeginPaint and EndPaint run even if the handler above left no root, since without them the
  // update region stays and Windows keeps sending WM_PAINT.
  HDC hdc = BeginPaint(m_hWndPaint, &ps);
  if (hdc && m_pRoot) m_pRoot->DoPaint(hdc, ps.rcPaint);
  EndPaint(m_hWndPaint, &ps);
}

// ---- messages ---------------------------------------------------------------------------

void CPaintManagerUI::SendEvent(CControlUI* control, int type, POINT pt, WPARAM wParam,
                                LPARAM lParam, WCHAR key) {
  if (!control) return;
  TEventUI event;
  event.Type = type;
  event.pSender = control;
  event.dwTimestamp = GetTickCount();
  event.ptMouse = pt;
  event.chKey = key;
  event.wParam = wParam;
  event.lParam = lParam;
  control->Event(event);
}

void CPaintManagerUI::SetHover(CControlUI* control, POINT pt) {
  if (control == m_pEventHover) return;
  CControlUI* old = m_pEventHover;
  // Set before any event goes out, so the leaving control already sees the new state.
  m_pEventHover = control;
  m_bToolTipTracking = control && !control->GetToolTip().IsEmpty();
  if (old) SendEvent(old, UIEVENT_MOUSELEAVE, pt);
  // The leave handler may have moved the hover or destroyed the control, whose reap sets the
  // pointer to null; the enter event is then skipped.
  if (m_pEventHover == control && control) SendEvent(control, UIEVENT_MOUSEENTER, pt);
}

void CPaintManagerUI::ShowToolTip(CControlUI* control) {
  m_pShownToolTip = control && !control->GetToolTip().IsEmpty() ? control : nullptr;
  m_bToolTipTracking = m_pShownToolTip != nullptr;
}

void CPaintManagerUI::HideToolTip(CControlUI* control) {
  // Only the control whose tooltip is showing can hide it, so a late call from a control left
  // earlier does not remove its successor's.
  if (!control || control != m_pShownToolTip) return;
  m_pShownToolTip = nullptr;
  m_bToolTipTracking = false;
}

bool CPaintManagerUI::PreMessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes) {
  std::weak_ptr<bool> alive = m_pAlive;
  for (IMessageFilterUI* f : std::vector<IMessageFilterUI*>(m_aPreMessageFilters)) {
    // The loop runs over a copy, so a filter removed by an earlier one is still in it and has to
    // be skipped.
    if (std::find(m_aPreMessageFilters.begin(), m_aPreMessageFilters.end(), f) ==
        m_aPreMessageFilters.end())
      continue;
    bool handled = false;
    LRESULT r = f->MessageHandler(uMsg, wParam, lParam, handled);
    if (handled) {
      lRes = r;
      return true;
    }
    // With the manager gone the message counts as handled, so that the caller stops there.
    if (alive.expired()) return true;
  }
  // A system key reaches the focused control here, before the window's own handling, so a
  // window that keeps one from the default procedure (Shift+F10, which must open no system
  // menu) still leaves it to the control. The message goes on to the window.
  if (uMsg == WM_SYSKEYDOWN && m_pFocus) {
    SendEvent(m_pFocus, UIEVENT_SYSKEY, m_ptLastMousePos, wParam, lParam,
              static_cast<WCHAR>(wParam));
    if (alive.expired()) return true;
  }
  // Tab is not taken here: it moves the focus in the window's own key handling, after the
  // message filters, so a filter on this manager (a tooltip's, a navigation step's) can take
  // it first.
  return false;
}

int CPaintManagerUI::GetWheelScrollLines() const {
  if (m_nWheelLines >= 0) return m_nWheelLines;
  UINT lines = 3;
  if (!SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) return 3;
  // The system reports "one page at a time" as the largest UINT, which turns into -1 here, so
  // callers must expect a negative count. A failed query gives 3.
  return static_cast<int>(lines);
}

bool CPaintManagerUI::HandleTab(bool forward) {
  // A focused control that takes Tab itself (rich text with "wanttab") keeps it.
  if (m_pFocus && m_pFocus->GetCustomAttribute(u"wanttab") == u"true") return false;
  // A rich edit that walks its links with Tab moves on to the next control past its last.
  if (auto* edit =
          m_pFocus ? static_cast<CRichEditUI*>(m_pFocus->GetInterface(u"RichEdit")) : nullptr;
      edit && edit->WalkFocusLink(forward))
    return true;
  // Tab counts as used even if there is no tab stop to go to, so it is not sent on to the focused
  // control as a key.
  SetNextTabControl(forward);
  return true;
}

bool CPaintManagerUI::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes) {
  // True means that lRes is the answer to the message; false lets the window go on with its own
  // handling, even where a control has already had the event. Without a window nothing is handled.
  if (!m_hWndPaint) return false;
  std::weak_ptr<bool> alive = m_pAlive;
  for (IMessageFilterUI* f : std::vector<IMessageFilterUI*>(m_aMessageFilters)) {
    if (std::find(m_aMessageFilters.begin(), m_aMessageFilters.end(), f) == m_aMessageFilters.end())
      continue;
    bool handled = false;
    LRESULT r = f->MessageHandler(uMsg, wParam, lParam, handled);
    if (alive.expired()) return true;
    if (handled) {
      lRes = r;
      return true;
    }
  }
  // The signed macros matter on a desktop that extends left of or above the main screen, and
  // during capture: a low word of 0xFFF6 is x = -10, not 65526. The point is in client coordinates
  // for the button and move messages, in screen coordinates for the wheel, and meaningless for
  // messages that carry no position.
  POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (uMsg) {
    case UIMSG_ASYNCNOTIFY:
      DeliverAsyncNotifications();
      lRes = 0;
      return true;
    case WM_PAINT:
      if (!m_pRoot) return false;
      Paint();
      lRes = 0;
      return true;
    case WM_SIZE:
      if (m_pRoot) {
        // Both marks make sure that UpdateLayout does not return early, so the tree takes the new
        // size at once instead of at the next paint.
        m_pRoot->NeedUpdate();
        m_bUpdateNeeded = true;
        UpdateLayout();
        InvalidateRect(m_hWndPaint, nullptr, FALSE);
      }
      return false;
    case WM_NOTIFY: {
      // A native child's notification goes back to the child itself, reflected, so the
      // window object that wraps it handles its own notifications. The controls' own
      // notifications (sent from the paint window) go on to the window as they are.
      auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (!header || !header->hwndFrom || header->hwndFrom == m_hWndPaint) return false;
      lRes = ::SendMessageW(header->hwndFrom, OCM__BASE + WM_NOTIFY, wParam, lParam);
      return true;
    }
    case WM_SYSCOLORCHANGE: OnSysColorChange(); return false;
    case WM_DPICHANGED:
      // The window moves to the suggested rectangle itself (DefWindowProc or its DPI face);
      // the tree takes the new DPI and is laid out again at the new size.
      SetDPI(HIWORD(wParam));
      return false;
    case WM_TIMER: {
      // Window timer ids only grow and timers are appended, so the list is sorted by them.
      auto t =
          std::lower_bound(m_aTimers.begin(), m_aTimers.end(), static_cast<UINT_PTR>(wParam),
                           [](const TimerInfo& info, UINT_PTR win) { return info.winTimer < win; });
      // An id that is not in the list belongs to a timer of the window itself, or to one killed
      // while its message was waiting.
      if (t == m_aTimers.end() || t->winTimer != wParam) return false;
      // Copied out first, because the handler may kill this timer and with it the entry.
      CControlUI* control = t->control;
      UINT id = t->localId;
      SendEvent(control, UIEVENT_TIMER, m_ptLastMousePos, id, 0);
      lRes = 0;
      return true;
    }
    case WM_MOUSEMOVE: {
      m_ptLastMousePos = pt;
      CControlUI* control = FindControl(pt);
      // A control of another manager does not take this window's hover, so the old hover ends
      // instead.
      if (control && control->GetManager() != this) control = nullptr;
      SetHover(control, pt);
      // While a button is held, moves go to the pressed control wherever the pointer is, which is
      // what lets it follow a drag beyond its own edges.
      if (!alive.expired() && m_pEventClick)
        SendEvent(m_pEventClick, UIEVENT_MOUSEMOVE, pt, wParam, lParam);
      else if (!alive.expired() && m_pEventHover)
        SendEvent(m_pEventHover, UIEVENT_MOUSEMOVE, pt, wParam, lParam);
      return false;
    }
    case WM_MOUSELEAVE: SetHover(nullptr, m_ptLastMousePos); return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      m_ptLastMousePos = pt;
      CControlUI* control = FindControl(pt);
      if (!control || control->GetManager() != this) return false;
      m_pEventClick = control;
      SetCapture(m_hWndPaint);
      control->SetFocus();
      // SetFocus runs handlers that may close the window or destroy the pressed control. The press
      // is then over, and the message counts as handled.
      if (alive.expired() || m_pEventClick != control) return true;
      SendEvent(control, uMsg == WM_LBUTTONDOWN ? UIEVENT_BUTTONDOWN : UIEVENT_DBLCLICK, pt, wParam,
                lParam);
      return false;
    }
    case WM_LBUTTONUP: {
      m_ptLastMousePos = pt;
      CControlUI* control = m_pEventClick;
      // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED straight away; with the
      // pointer still set, that branch would send the control a second button-up.
      m_pEventClick = nullptr;
      if (!control) return false;
      ReleaseCapture();
      // The release may activate the control and its "click" may close the window.
      SendEvent(control, UIEVENT_BUTTONUP, pt, wParam, lParam);
      return false;
    }
    case WM_RBUTTONDOWN: {
      m_ptLastMousePos = pt;
      CControlUI* control = FindControl(pt);
      if (!control || control->GetManager() != this) return false;
      control->SetFocus();
      if (alive.expired()) return true;
      SendEvent(control, UIEVENT_RBUTTONDOWN, pt, wParam, lParam);
      return false;
    }
    case WM_CONTEXTMENU: {
      // Goes by the last mouse position instead of the message's own, as a menu called up from the
      // keyboard carries -1 for its coordinates.
      CControlUI* control = FindControl(m_ptLastMousePos);
      if (!control) return false;
      SendEvent(control, UIEVENT_CONTEXTMENU, m_ptLastMousePos, wParam, lParam);
      return false;
    }
    case WM_MOUSEWHEEL: {
      POINT at = pt;
      // The wheel message carries screen coordinates, while the tree is searched in client
      // coordinates.
      ScreenToClient(m_hWndPaint, &at);
      CControlUI* control = FindControl(at);
      // The pointer may be over nothing of this window while the wheel still comes to it; the
      // control last pointed at then scrolls.
      if (!control) control = FindControl(m_ptLastMousePos);
      if (!control) return false;
      SendEvent(control, UIEVENT_SCROLLWHEEL, at, wParam, lParam);
      return false;
    }
    case WM_SETCURSOR: {
      if (LOWORD(lParam) != HTCLIENT) return false;
      CControlUI* control = FindControl(m_ptLastMousePos);
      if (!control || (control->GetControlFlags() & UIFLAG_SETCURSOR) == 0) return false;
      SendEvent(control, UIEVENT_SETCURSOR, m_ptLastMousePos, wParam, lParam);
      // TRUE stops the default handling, which would put the class cursor back over the one the
      // control has just set.
      lRes = TRUE;
      return true;
    }
    case WM_KEYDOWN: {
      MSG wanted = {m_hWndPaint, uMsg, wParam, lParam, 0, {0, 0}};
      // A control that wants this key gets it ahead of the Tab handling, and the window does not
      // see it. Any other key goes to the focused control below and then on to the window as well.
      if (m_pFocus && m_pFocus->IsMsgFocusControlWant(&wanted)) {
        SendEvent(m_pFocus, UIEVENT_KEYDOWN, m_ptLastMousePos, wParam, lParam,
                  static_cast<WCHAR>(wParam));
        lRes = 0;
        return true;
      }
      // GetKeyState is negative while the key is down, so Shift with Tab walks backwards.
      if (wParam == VK_TAB && HandleTab(GetKeyState(VK_SHIFT) >= 0)) {
        lRes = 0;
        return true;
      }
      if (!m_pFocus) return false;
      SendEvent(m_pFocus, UIEVENT_KEYDOWN, m_ptLastMousePos, wParam, lParam,
                static_cast<WCHAR>(wParam));
      return false;
    }
    case WM_KEYUP:
      if (!m_pFocus) return false;
      SendEvent(m_pFocus, UIEVENT_KEYUP, m_ptLastMousePos, wParam, lParam,
                static_cast<WCHAR>(wParam));
      return false;
    case WM_CHAR:
      if (!m_pFocus) return false;
      SendEvent(m_pFocus, UIEVENT_CHAR, m_ptLastMousePos, wParam, lParam,
                static_cast<WCHAR>(wParam));
      return false;
    case WM_CAPTURECHANGED:
      if (m_pEventClick && reinterpret_cast<HWND>(lParam) != m_hWndPaint) {
        CControlUI* control = m_pEventClick;
        m_pEventClick = nullptr;
        // Ends a press whose capture went to another window. The point (-1, -1) lies outside the
        // client area, so the control sees the release happen away from itself.
        SendEvent(control, UIEVENT_BUTTONUP, {-1, -1});
      }
      return false;
    case WM_CLOSE: SetHover(nullptr, m_ptLastMousePos); return false;
    default: return false;
  }
}

// ---- focus ------------------------------------------------------------------------------

void CPaintManagerUI::SetFocus(CControlUI* control) {
  // Runs before the comparison below, so focusing the control that already holds m_pFocus still
  // brings the window focus back to this window. Clearing the focus with null takes no window
  // focus.
  if (m_hWndPaint && !m_bNoWindowFocus && ::GetFocus() != m_hWndPaint && control)
    ::SetFocus(m_hWndPaint);
  if (control == m_pFocus) return;
  // A refused control changes nothing: the old one keeps the focus and hears no killfocus.
  if (control && (control->GetManager() != this || !control->IsVisible() || !control->IsEnabled()))
    return;
  std::weak_ptr<bool> alive = m_pAlive;
  CControlUI* old = m_pFocus;
  // Null while the old control is told, so that a focus set by one of its handlers shows up in the
  // check further down and wins.
  m_pFocus = nullptr;
  if (old) {
    TEventUI event;
    event.Type = UIEVENT_KILLFOCUS;
    // The event goes to the control that loses the focus, but names the one that is to get it.
    event.pSender = control;
    event.dwTimestamp = GetTickCount();
    event.lParam = reinterpret_cast<LPARAM>(control);
    old->Event(event);
    if (alive.expired()) return;
    SendNotify(old, DUI_MSGTYPE_KILLFOCUS, reinterpret_cast<WPARAM>(control),
               reinterpret_cast<LPARAM>(control));
    if (alive.expired()) return;
  }
  // A killfocus handler may have moved the focus elsewhere or destroyed the target.
  if (m_pFocus || !control || control->GetManager() != this) return;
  m_pFocus = control;
  TEventUI event;
  event.Type = UIEVENT_SETFOCUS;
  event.pSender = control;
  event.dwTimestamp = GetTickCount();
  event.lParam = reinterpret_cast<LPARAM>(old);
  control->Event(event);
  if (alive.expired()) return;
  // The control's own event may already have passed the focus on; the notification would then be
  // false.
  if (m_pFocus == control)
    SendNotify(control, DUI_MSGTYPE_SETFOCUS, 0, reinterpret_cast<LPARAM>(old));
  // Accessibility clients hear of the focus once the control holds it.
  if (!alive.expired() && m_pFocus == control && m_hWndPaint) control->NotifyGotAccFocus();
}

CControlUI* CALLBACK CPaintManagerUI::CollectTabStops(CControlUI* control, LPVOID data) {
  if ((control->GetControlFlags() & UIFLAG_TABSTOP) != 0 && control->IsKeyboardEnabled())
    static_cast<std::vector<CControlUI*>*>(data)->push_back(control);
  return nullptr;
}

// Tab order is the order of the tree (a container before its children, children in
// order); the tab stops are the visible, enabled, keyboard-enabled controls whose flags
// include UIFLAG_TABSTOP. From no focus, forward starts at the first, backward at the last;
// both wrap around.
bool CPaintManagerUI::SetNextTabControl(bool forward) {
  if (!m_pRoot) return false;
  std::vector<CControlUI*> stops;
  m_pRoot->FindControl(CollectTabStops, &stops, UIFIND_VISIBLE | UIFIND_ENABLED | UIFIND_ME_FIRST);
  if (stops.empty()) return false;
  auto it = std::find(stops.begin(), stops.end(), m_pFocus);
  size_t n = stops.size();
  size_t next;
  // With three stops, forward from index 2 gives (2 + 1) % 3 = 0 and backward from 0 gives (0 + 3
  // - 1) % 3 = 2. Adding n before taking 1 away keeps the unsigned value from going below zero.
  if (it == stops.end()) next = forward ? 0 : n - 1;
  else
    next = forward ? (static_cast<size_t>(it - stops.begin()) + 1) % n
                   : (static_cast<size_t>(it - stops.begin()) + n - 1) % n;
  // Set before the focus moves, so the control's focus handling already finds it on.
  m_bFocusIndicator = true;
  SetFocus(stops[next]);
  return true;
}

// ---- option groups -----------------------------------------------------------------------

bool CPaintManagerUI::AddOptionGroup(LPCTSTR group, CControlUI* control) {
  // The first option of a group creates its list; adding the same one again gives false and leaves
  // the order alone, which is the order SwitchFocusToSibling follows.
  return AddUnique(m_mOptionGroups[std::u16string(pt::WideView(group))], control);
}

std::vector<CControlUI*>* CPaintManagerUI::GetOptionGroup(LPCTSTR group) {
  auto it = m_mOptionGroups.find(std::u16string(pt::WideView(group)));
  // Points into the map, so it goes stale when RemoveOptionGroup erases the group and its contents
  // shift when members leave. Callers that run handlers on the way have to work on a copy, as
  // COptionUI::Selected does.
  return it == m_mOptionGroups.end() ? nullptr : &it->second;
}

void CPaintManagerUI::RemoveOptionGroup(LPCTSTR group, CControlUI* control) {
  auto it = m_mOptionGroups.find(std::u16string(pt::WideView(group)));
  if (it == m_mOptionGroups.end()) return;
  RemoveOne(it->second, control);
  // An empty group is dropped, so GetOptionGroup gives null for it.
  if (it->second.empty()) m_mOptionGroups.erase(it);
}

// ---- timers --------------------------------------------------------------------------------

bool CPaintManagerUI::SetTimer(CControlUI* control, UINT timerId, UINT elapse) {
  if (!control || !m_hWndPaint) return false;
  for (const TimerInfo& t : m_aTimers) {
    // A second call for the same control and id restarts the timer it has with the new interval,
    // instead of adding another entry.
    if (t.control == control && t.localId == timerId)
      return ::SetTimer(m_hWndPaint, t.winTimer, elapse, nullptr) != 0;
  }
  // Numbers are not used twice, so a WM_TIMER left over from a killed timer cannot reach a newer
  // one. Appending them in this order also keeps m_aTimers sorted, which the binary search in
  // MessageHandler needs.
  UINT_PTR win = m_uNextTimerId++;
  if (::SetTimer(m_hWndPaint, win, elapse, nullptr) == 0) return false;
  m_aTimers.push_back({control, timerId, win});
  return true;
}

bool CPaintManagerUI::KillTimer(CControlUI* control, UINT timerId) {
  for (auto it = m_aTimers.begin(); it != m_aTimers.end(); ++it) {
    if (it->control == control && it->localId == timerId) {
      if (m_hWndPaint) ::KillTimer(m_hWndPaint, it->winTimer);
      m_aTimers.erase(it);
      return true;
    }
  }
  return false;
}

// Ends every timer of the control; erase returns the following entry, so the iterator moves on by
// itself only when nothing was removed.
void CPaintManagerUI::KillTimer(CControlUI* control) {
  for (auto it = m_aTimers.begin(); it != m_aTimers.end();) {
    if (it->control == control) {
      if (m_hWndPaint) ::KillTimer(m_hWndPaint, it->winTimer);
      it = m_aTimers.erase(it);
    } else {
      ++it;
    }
  }
}

void CPaintManagerUI::RemoveAllTimers() {
  for (const TimerInfo& t : m_aTimers)
    if (m_hWndPaint) ::KillTimer(m_hWndPaint, t.winTimer);
  m_aTimers.clear();
}

// ---- notifications -------------------------------------------------------------------------

bool CPaintManagerUI::AddNotifier(INotifyUI* notifier) { return m_notifiers.Add(notifier); }
bool CPaintManagerUI::AddNotifierFor(INotifyUI* notifier, LPCTSTR type) {
  // An empty type is refused here, because CNotifierList would take it to mean every notification.
  return type && *type && m_notifiers.Add(notifier, type);
}
bool CPaintManagerUI::RemoveNotifier(INotifyUI* notifier) { return m_notifiers.Remove(notifier); }

void CPaintManagerUI::SendNotify(CControlUI* control, LPCTSTR type, WPARAM wParam, LPARAM lParam,
                                 bool async) {
  TNotifyUI msg;
  msg.pSender = control;
  msg.sType = type;
  msg.wParam = wParam;
  msg.lParam = lParam;
  SendNotify(msg, async);
}

void CPaintManagerUI::SendNotify(TNotifyUI& msg, bool async) {
  msg.ptMouse = m_ptLastMousePos;
  msg.dwTimestamp = GetTickCount();
  if (!async) {
    DeliverNotify(msg);
    return;
  }
  // A copy is queued, so the caller's message may go out of scope. One posted message serves the
  // whole queue; if posting fails the flag stays false and the next call tries again.
  m_aAsyncNotify.push_back(msg);
  if (m_hWndPaint && !m_bAsyncPosted)
    m_bAsyncPosted = PostMessageW(m_hWndPaint, UIMSG_ASYNCNOTIFY, 0, 0) != FALSE;
}

void CPaintManagerUI::DeliverNotify(TNotifyUI& msg) {
  std::weak_ptr<bool> alive = m_pAlive;
  // Handlers may send notifications of their own, so the state of the outer delivery is put aside
  // here and restored at the end.
  CControlUI* savedSender = m_pNotifySender;
  bool savedGone = m_bNotifySenderGone;
  m_pNotifySender = msg.pSender;
  m_bNotifySenderGone = false;
  std::vector<INotifyUI*> listeners;
  m_notifiers.CollectFor(msg.sType.View(), listeners);
  for (INotifyUI* n : listeners) {
    // A notifier removed by an earlier one does not hear the rest.
    if (!m_notifiers.Contains(n)) continue;
    n->Notify(msg);
    // Returns without restoring anything, as the members went with the manager.
    if (alive.expired()) return;
  }
  // The sender hears its own notification last, and not at all if a listener destroyed it, which
  // ReapObjects or ForgetTree records in the flag.
  if (msg.pSender && !m_bNotifySenderGone) msg.pSender->OnNotify(&msg);
  if (alive.expired()) return;
  m_pNotifySender = savedSender;
  m_bNotifySenderGone = savedGone;
}

bool CPaintManagerUI::AddDelayedCleanup(CControlUI* control) {
  // True means that the manager now owns the control and will delete it. False, for null or
  // without a window to post to, leaves it with the caller.
  if (!control || !m_hWndPaint) return false;
  // Detached from its old parent, which may go before the control does.
  control->SetManager(this, nullptr, false);
  m_aDelayedCleanup.push_back(control);
  if (!m_bAsyncPosted) m_bAsyncPosted = PostMessageW(m_hWndPaint, UIMSG_ASYNCNOTIFY, 0, 0) != FALSE;
  return true;
}

void CPaintManagerUI::DestroyDelayedCleanup() {
  // A destructor may remove more controls: they join the list and go in this same round.
  while (!m_aDelayedCleanup.empty()) {
    std::vector<CControlUI*> batch;
    // Swapped out before deleting, because a destructor that adds to m_aDelayedCleanup would
    // otherwise change the vector being walked.
    batch.swap(m_aDelayedCleanup);
    for (CControlUI* c : batch) delete c;
  }
}

void CPaintManagerUI::DeliverAsyncNotifications() {
  // Reset first, so that whatever is queued from here on posts a message of its own; if the loop
  // below has already dealt with it, that message finds nothing to do.
  m_bAsyncPosted = false;
  DestroyDelayedCleanup();
  std::weak_ptr<bool> alive = m_pAlive;
  while (!m_aAsyncNotify.empty()) {
    // Copied and taken off the queue before delivery, as a handler may add to the queue or cause
    // it to be cleared.
    TNotifyUI msg = m_aAsyncNotify.front();
    m_aAsyncNotify.pop_front();
    DeliverNotify(msg);
    if (alive.expired()) return;
  }
}

// ---- filters -------------------------------------------------------------------------------

bool CPaintManagerUI::AddPreMessageFilter(IMessageFilterUI* f) {
  return AddUnique(m_aPreMessageFilters, f);
}
bool CPaintManagerUI::RemovePreMessageFilter(IMessageFilterUI* f) {
  return RemoveOne(m_aPreMessageFilters, f);
}
bool CPaintManagerUI::AddMessageFilter(IMessageFilterUI* f) {
  return AddUnique(m_aMessageFilters, f);
}
bool CPaintManagerUI::RemoveMessageFilter(IMessageFilterUI* f) {
  return RemoveOne(m_aMessageFilters, f);
}
bool CPaintManagerUI::AddTranslateAccelerator(ITranslateAccelerator* a) {
  return AddUnique(m_aTranslateAccelerators, a);
}
bool CPaintManagerUI::RemoveTranslateAccelerator(ITranslateAccelerator* a) {
  return RemoveOne(m_aTranslateAccelerators, a);
}

// ---- fonts and defaults ----------------------------------------------------------------------

int CPaintManagerUI::AddFont(int id, LPCTSTR faceName, int size, bool bold, bool underline,
                             bool italic) {
  TFontInfo& f = m_mFonts[id];
  // The old handle goes at once and GetFont makes a new one when it is next asked, so a handle
  // fetched before this call must not be used afterwards. A size of 0 or less becomes 12.
  if (f.hFont) DeleteObject(f.hFont);
  f = TFontInfo{nullptr, faceName, size > 0 ? size : 12, bold, underline, italic};
  return id;
}

TFontInfo* CPaintManagerUI::GetFontInfo(int id) {
  auto it = m_mFonts.find(id);
  // With a parent set, its answer is final: an id known to neither ends at the default font of the
  // topmost manager, not at this one's. The result is never null.
  if (it == m_mFonts.end() && m_pParentResourcePM) return m_pParentResourcePM->GetFontInfo(id);
  if (it == m_mFonts.end()) it = m_mFonts.find(-1);
  return &it->second;
}

HFONT CPaintManagerUI::GetFont(int id) {
  TFontInfo* f = GetFontInfo(id);
  if (!f->hFont) {
    LOGFONTW lf = {};
    // lfFaceName has room for 32 characters with the closing zero, so a longer name is cut to 31;
    // the zeroed structure supplies the terminator.
    std::u16string_view face = f->sFontName.View().substr(0, 31);
    std::copy(face.begin(), face.end(), lf.lfFaceName);
    // A negative height asks Windows for the character height rather than that of the whole cell.
    // With iSize 12, lfHeight is minus the pixel value of 12.
    lf.lfHeight = -m_dpi.ToPixel(f->iSize);
    lf.lfWeight = f->bBold ? FW_BOLD : FW_NORMAL;
    lf.lfUnderline = f->bUnderline ? 1 : 0;
    lf.lfItalic = f->bItalic ? 1 : 0;
    f->hFont = CreateFontIndirectW(&lf);
  }
  return f->hFont;
}

void CPaintManagerUI::RemoveAllFonts() {
  for (auto it = m_mFonts.begin(); it != m_mFonts.end();) {
    if (it->first == -1) {
      ++it;
      continue;
    }
    if (it->second.hFont) DeleteObject(it->second.hFont);
    it = m_mFonts.erase(it);
  }
}

namespace {
// Default lists are keyed by class or tag name, compared without case.
std::u16string DefaultKey(LPCTSTR name) {
  // Both storing and looking up go through this, so "Button" and "button" share one list.
  CDuiString key(name);
  key.MakeLower();
  return key.Str();
}
}  // namespace

void CPaintManagerUI::AddDefaultAttributeList(LPCTSTR controlName, LPCTSTR attrList) {
  m_mDefaultAttrs[DefaultKey(controlName)] = attrList;
}

LPCTSTR CPaintManagerUI::GetDefaultAttributeList(LPCTSTR controlName) const {
  auto it = m_mDefaultAttrs.find(DefaultKey(controlName));
  if (it == m_mDefaultAttrs.end() && m_pParentResourcePM)
    return m_pParentResourcePM->GetDefaultAttributeList(controlName);
  // Points into the stored string, so it holds only until the list for this name is replaced or
  // removed.
  return it == m_mDefaultAttrs.end() ? nullptr : it->second.GetData();
}

void CPaintManagerUI::SetUseParentResource(CPaintManagerUI* parent) {
  // A manager that were its own parent would send a failed lookup round without end. The pointer
  // is only borrowed, so the parent has to outlive its use here.
  m_pParentResourcePM = parent == this ? nullptr : parent;
}

bool CPaintManagerUI::RemoveDefaultAttributeList(LPCTSTR controlName) {
  return m_mDefaultAttrs.erase(DefaultKey(controlName)) > 0;
}

}  // namespace DuiLib

namespace DuiLib {

// Looks in this manager's pictures, then in the parent's, and only then in the resources. The
// pointer leads into the cache and goes stale when the picture is removed or replaced.
const TImageInfo* CPaintManagerUI::GetImage(LPCTSTR name, LPCTSTR resType) {
  std::u16string key(pt::WideView(name));
  if (key.empty()) return nullptr;
  auto it = m_mImages.find(key);
  if (it != m_mImages.end()) return &it->second;
  if (m_pParentResourcePM) {
    // The parent gets the type as well, so it may load the picture itself and keep it, and its
    // other children then share the one bitmap.
    if (const TImageInfo* kept = m_pParentResourcePM->GetImage(name, resType)) return kept;
  }
  std::u16string_view type = pt::WideView(resType);
  if (type.empty()) return nullptr;  // pictures come from the resource library
  HINSTANCE hres = GetResourceDll();
  HRSRC res = FindResourceW(hres, key.c_str(), resType);
  HGLOBAL global = res ? LoadResource(hres, res) : nullptr;
  const void* data = global ? LockResource(global) : nullptr;
  DWORD size = res ? SizeofResource(hres, res) : 0;
  if (!data || size == 0) return nullptr;
  // A view of the resource memory, not a copy; it belongs to the loaded module and is not freed
  // here.
  std::span<const uint8_t> bytes(static_cast<const uint8_t*>(data), size);
  pt::Image image = pt::DecodeNamedPicture(key, bytes);
  if (image.Empty()) {
    std::u16string line = u"DirectUI: image \"" + key + u"\" cannot be decoded";
    OutputDebugStringW(line.c_str());
    // Failures are not remembered, so each later request tries to decode the picture again and
    // writes the line again.
    return nullptr;
  }
  HBITMAP bitmap = pt::BitmapFromImage(image);
  if (!bitmap) return nullptr;
  TImageInfo& info = m_mImages[key];
  info = TImageInfo{bitmap, image.Width(), image.Height(), image.HasAlpha(), CDuiString(type)};
  return &info;
}

const TImageInfo* CPaintManagerUI::AddImage(LPCTSTR name, HBITMAP bitmap, int width, int height,
                                            bool alpha) {
  std::u16string key(pt::WideView(name));
  if (key.empty() || !bitmap) return nullptr;
  // On success the manager owns the bitmap and deletes it when the picture is removed. One already
  // kept under this name is deleted first; null means the caller still owns what it passed.
  RemoveImage(name);
  TImageInfo& info = m_mImages[key];
  info = TImageInfo{bitmap, width, height, alpha, CDuiString()};
  return &info;
}

bool CPaintManagerUI::RemoveImage(LPCTSTR name) {
  auto it = m_mImages.find(std::u16string(pt::WideView(name)));
  if (it == m_mImages.end()) return false;
  if (it->second.hBitmap) DeleteObject(it->second.hBitmap);
  m_mImages.erase(it);
  return true;
}

void CPaintManagerUI::RemoveAllImages() {
  for (auto& [name, info] : m_mImages)
    if (info.hBitmap) DeleteObject(info.hBitmap);
  m_mImages.clear();
}

}  // namespace DuiLib

namespace DuiLib {

const TImageInfo* CPaintManagerUI::PrepareDrawInfo(const TDrawInfo& info) {
  if (info.IsEmpty()) return nullptr;
  if (!info.sResType.IsEmpty()) return GetImage(info.sName, info.sResType);
  // Asked without a type, GetImage looks only at what this manager and its parents already hold,
  // so the disk is read just for a name that is new to them.
  if (const TImageInfo* kept = GetImage(info.sName)) return kept;
  std::string native;
  if (!pt::ResolvePath(info.sName.View(), &native)) return nullptr;
  std::ifstream in(native, std::ios::binary);
  if (!in) return nullptr;
  // A picture file larger than this is refused before it is read.
  constexpr std::streamoff kMaxFileBytes = 64 << 20;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // A size of -1 means the position could not be read, and an empty file cannot be a picture. The
  // limit of 64 << 20 is 67,108,864 bytes, and a file of exactly that size still passes.
  if (size <= 0 || size > kMaxFileBytes) return nullptr;
  in.seekg(0);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return nullptr;
  pt::Image image = pt::DecodeNamedPicture(info.sName.View(), bytes);
  if (image.Empty()) {
    std::u16string line =
        u"DirectUI: picture file \"" + std::u16string(info.sName.View()) + u"\" cannot be decoded";
    OutputDebugStringW(line.c_str());
    return nullptr;
  }
  HBITMAP bitmap = pt::BitmapFromImage(image);
  if (!bitmap) return nullptr;
  // Kept under the name as it was given, so the next call for it ends at GetImage. A change to the
  // file on disk is not noticed until the picture is removed here.
  TImageInfo& kept = m_mImages[std::u16string(info.sName.View())];
  kept = TImageInfo{bitmap, image.Width(), image.Height(), image.HasAlpha(), CDuiString()};
  return &kept;
}

}  // namespace DuiLib
