/*
 * Finds the module's windows and the controls in them, reads their text and state, and sends them
 * mouse input. A control lookup goes from the window handle to its paint manager and on to the
 * control, and a break in that chain gives null, which the text and state readers turn into an
 * empty text, false or "disabled". Callers can therefore pass on a null handle unchecked. The
 * controls found still belong to their window, so a pointer is good only as long as the window
 * keeps that control.
 */
#include "HostUi.h"

#include "chat/list/ChatListRowFacts.h"
#include "duilib/UIlib.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

DuiLib::CPaintManagerUI* PaintManagerOf(HWND hwnd) {
  if (!hwnd || !IsWindow(hwnd)) return nullptr;
  // The kit keeps its window object in the window's user data.
  auto* wnd = reinterpret_cast<DuiLib::CWindowWnd*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Gives null for empty user data and for a kit window that is not built on CKUIWindowBaseImpl.
  auto* window = dynamic_cast<Skarn::CKUIWindowBaseImpl*>(wnd);
  return window ? window->GetPaintManager() : nullptr;
}

DuiLib::CControlUI* FindNamed(HWND hwnd, const char16_t* name) {
  DuiLib::CPaintManagerUI* pm = PaintManagerOf(hwnd);
  // This lookup does not ask whether the control is visible; FindShownNamed is the one for pages
  // that repeat a name.
  return pm ? pm->FindControl(name) : nullptr;
}

HWND ShownWindow(const char16_t* windowClass) {
  // Only the first window found is tested for visibility; where a class may have several windows,
  // WindowsOfClass looks at each.
  HWND hwnd = FindWindowW(windowClass, nullptr);
  return hwnd && IsWindowVisible(hwnd) ? hwnd : nullptr;
}

std::vector<HWND> WindowsOfClass(const char16_t* windowClass, bool visibleOnly) {
  // EnumWindows takes a plain function pointer, so the lambda cannot capture. What it looks for
  // and what it finds travel in this struct through the LPARAM.
  struct Wanted {
    const char16_t* windowClass;
    bool visibleOnly;
    std::vector<HWND> found;
  } wanted{windowClass, visibleOnly, {}};
  EnumWindows(
      [](HWND hwnd, LPARAM param) -> BOOL {
        auto* w = reinterpret_cast<Wanted*>(param);
        // Holds a class name of up to 63 characters. A longer one is cut and would not equal the
        // wanted name.
        WCHAR name[64] = {};
        GetClassNameW(hwnd, name, 64);
        if (std::u16string(name) == w->windowClass && (!w->visibleOnly || IsWindowVisible(hwnd)))
          w->found.push_back(hwnd);
        // TRUE keeps the enumeration going; FALSE would end it at this window.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&wanted));
  return wanted.found;
}

void PassClickGuard() {
  for (int ms = 0; ms < 600; ms += 10) pt::testing::AdvanceClock(10);
}

std::string ControlText(DuiLib::CControlUI* control) {
  return control ? pt::Utf16ToUtf8(control->GetText().View()) : std::string();
}

std::string NamedText(HWND hwnd, const char16_t* name, const char* missing) {
  DuiLib::CControlUI* control = FindNamed(hwnd, name);
  return control ? ControlText(control) : std::string(missing);
}

bool NamedVisible(HWND hwnd, const char16_t* name) {
  DuiLib::CControlUI* control = FindNamed(hwnd, name);
  return control && control->IsVisible();
}

const char* NamedEnabled(HWND hwnd, const char16_t* name) {
  DuiLib::CControlUI* control = FindNamed(hwnd, name);
  return control && control->IsEnabled() ? "enabled" : "disabled";
}

namespace {

// Callback for the tree search: returning the control ends the search with it, returning null lets
// it go on. The data is the wanted name.
DuiLib::CControlUI* CALLBACK MatchName(DuiLib::CControlUI* control, LPVOID data) {
  return control->GetName() == static_cast<const char16_t*>(data) ? control : nullptr;
}

}  // namespace

DuiLib::CControlUI* FindShownNamed(HWND hwnd, const char16_t* name) {
  DuiLib::CPaintManagerUI* pm = PaintManagerOf(hwnd);
  DuiLib::CControlUI* root = pm ? pm->GetRoot() : nullptr;
  // UIFIND_VISIBLE leaves hidden controls out. The const_cast only fits the untyped parameter, as
  // MatchName just reads the name.
  return root ? root->FindControl(MatchName, const_cast<char16_t*>(name), UIFIND_VISIBLE) : nullptr;
}

namespace {
DuiLib::CControlUI* CALLBACK MatchButtonText(DuiLib::CControlUI* control, LPVOID data) {
  return dynamic_cast<DuiLib::CButtonUI*>(control) &&
                 control->GetText().View() == *static_cast<const std::u16string*>(data)
             ? control
             : nullptr;
}
}  // namespace

DuiLib::CControlUI* FindShownButtonReading(HWND hwnd, const std::u16string& text) {
  DuiLib::CPaintManagerUI* pm = PaintManagerOf(hwnd);
  DuiLib::CControlUI* root = pm ? pm->GetRoot() : nullptr;
  // The address of the text can be passed because the search is over before this call returns.
  return root ? root->FindControl(MatchButtonText, const_cast<std::u16string*>(&text),
                                  UIFIND_VISIBLE)
              : nullptr;
}

namespace {
// Walks the tree parent first and lets each later match replace the earlier one. With one match in
// each of three shown rows, the third row's stays, and a match inside another match wins over the
// outer one.
void FindLastShownNamedIn(DuiLib::CControlUI* control, const char16_t* name,
                          DuiLib::CControlUI*& found) {
  // A hidden control ends its whole branch, so a visible child in a hidden page is not found.
  if (!control || !control->IsVisible()) return;
  if (control->GetName() == name) found = control;
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(control);
  for (int i = 0, n = container ? container->GetCount() : 0; i < n; ++i)
    FindLastShownNamedIn(container->GetItemAt(i), name, found);
}
}  // namespace

DuiLib::CControlUI* FindLastShownNamed(HWND hwnd, const char16_t* name) {
  DuiLib::CPaintManagerUI* pm = PaintManagerOf(hwnd);
  DuiLib::CControlUI* found = nullptr;
  if (pm && name) FindLastShownNamedIn(pm->GetRoot(), name, found);
  return found;
}

const IChatListPanelFacts* ChatListPanelFactsOf(DuiLib::CControlUI* inside) {
  // Starts at the control itself and climbs. The static_cast from the untyped answer is unchecked,
  // so a control that answers to kChatListPanelFacts must hand out exactly that interface pointer.
  for (DuiLib::CControlUI* up = inside; up; up = up->GetParent())
    if (auto* facts =
            static_cast<const IChatListPanelFacts*>(up->GetInterface(kChatListPanelFacts)))
      return facts;
  return nullptr;
}

bool ClickControl(HWND hwnd, DuiLib::CControlUI* control) {
  if (!control || !control->IsVisible()) return false;
  const RECT rc = control->GetPos();
  const int x = (rc.left + rc.right) / 2;
  const int y = (rc.top + rc.bottom) / 2;
  // The move is sent first so that the pointer is already over the control when the button goes
  // down.
  pt::testing::MoveMouse(hwnd, x, y);
  pt::testing::Click(hwnd, x, y);
  return true;
}

}  // namespace host
