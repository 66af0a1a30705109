#pragma once
// Pieces the module's dialogs share: binding the named controls of the layout, a task that
// runs only while its dialog still exists, and the reporting, closing and link opening of a
// dialog whose sink may replace or destroy it while it hears a choice.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "controls/ControlBinding.h"
#include "duilib/UIlib.h"
#include "module/MethodInvokeManager.h"
#include "module/ShellLaunch.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "skarn/WindowHelpers.h"
#include "vadorar/StringT.h"
#include "win32/Win32.h"

// Binds the named controls of one dialog's layout by face (BindControl):
// bind(field, name, face).
class CNamedControlBinder {
 public:
  explicit CNamedControlBinder(DuiLib::CPaintManagerUI& pm) : m_pm(pm) {}
  template <class T>
  void operator()(T*& field, LPCTSTR name, LPCTSTR face) const {
    field = BindControl<T>(&m_pm, name, face);
  }

 private:
  DuiLib::CPaintManagerUI& m_pm;
};

// Runs `work` from the task runner unless the token expired first (its dialog went).
class CAliveTask : public IMethodInvoke {
 public:
  CAliveTask(std::weak_ptr<char> alive, std::function<void()> work)
      : m_alive(std::move(alive)), m_work(std::move(work)) {}
  void Invoke() override {
    if (!m_alive.expired()) m_work();
  }

 private:
  std::weak_ptr<char> m_alive;
  std::function<void()> m_work;
};

// A token that expires with its dialog (a member of it): a report to a sink that may delete
// the dialog, and a task posted for later, ask it whether the dialog is still there.
class CDialogAliveToken {
 public:
  // Runs `report`, which hands a code to the sink from its own copies, never the dialog's
  // members; false when the dialog went during it.
  template <class F>
  bool Report(F&& report) const {
    std::weak_ptr<char> alive = m_alive;
    report();
    return !alive.expired();
  }
  // Runs `work` from the task runner unless the dialog went first.
  void Post(std::function<void()> work) const {
    CMethodInvokeManager::GetInstance()->PostInvoke(new CAliveTask(m_alive, std::move(work)));
  }

 private:
  std::shared_ptr<char> m_alive = std::make_shared<char>();
};

// The first step of a dialog's InitWindow: its window is layered and opaque and carries the
// module's mark.
inline void InitDialogWindow(HWND hwnd) {
  ::SetWindowLongW(hwnd, GWL_EXSTYLE, ::GetWindowLongW(hwnd, GWL_EXSTYLE) | WS_EX_LAYERED);
  ::SetLayeredWindowAttributes(hwnd, 0, 255, LWA_ALPHA);
  Skarn::SetMagicWindowProperty(hwnd);
}

// A main button's text; the button shows only with one.
inline void SetDialogButtonText(DuiLib::CButtonUI* button, const Vrel::CStringW& text) {
  if (!button) return;
  button->SetText(text);
  button->SetVisible(!text.IsEmpty());
}

inline bool IsDialogShown(HWND hwnd) { return hwnd && ::IsWindow(hwnd) && ::IsWindowVisible(hwnd); }

// Closes a dialog that shows from the queue, with `code` as WM_CLOSE's first value: the
// click that asked for it has returned by then.
inline void PostDialogClose(HWND hwnd, WPARAM code) {
  if (IsDialogShown(hwnd)) ::PostMessageW(hwnd, WM_CLOSE, code, 0);
}

// WM_CLOSE of a dialog whose sink hears the close first: `report` tells the sink and answers
// whether the dialog still lives. True when the dialog goes on with the message; false when
// the sink replaced or destroyed it, with `result` the answer of the window's own closing,
// which is all that is left. `current` is the dialog's window member, read only while the
// dialog lives.
template <class F>
bool ReportDialogClose(HWND hwnd, const HWND& current, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT& result, F&& report) {
  if (report() && ::IsWindow(hwnd) && hwnd == current) return true;
  result = ::IsWindow(hwnd) ? ::DefWindowProcW(hwnd, message, wParam, lParam) : 0;
  return false;
}

// Opens the description's link in the browser, for a click on the description itself. A
// dialog whose window went since the click has no description (null) left.
inline void OpenDescriptionLink(HWND hwnd, DuiLib::CControlUI* clicked,
                                DuiLib::CControlUI* description, const Vrel::CStringW& address) {
  if (!clicked || clicked != description || address.IsEmpty()) return;
  const Vrel::CStringW copy = address;
  OpenWithShell(kShellOpenWebLink, hwnd, u"open", copy, nullptr, nullptr, SW_SHOWNORMAL);
}

// The description link's click and WM_CLOSE, which a dialog whose sink may replace or
// destroy it handles alike. The label is still inside its click: the link opens from the task
// runner, and not at all when the dialog went first. The close is reported first
// (ReportDialogClose). True when the message is done, with `result` its answer; `hwnd` is
// the dialog's window member.
template <class OpenLink, class ReportClose>
bool HandleSinkDialogMessage(const HWND& hwnd, const CDialogAliveToken& alive, UINT message,
                             WPARAM wParam, LPARAM lParam, LRESULT& result, OpenLink openLink,
                             ReportClose reportClose) {
  if (message == UIMSG_LINKCLICK) {
    alive.Post(
        [openLink, control = reinterpret_cast<DuiLib::CControlUI*>(wParam)] { openLink(control); });
    result = 0;
    return true;
  }
  if (message != WM_CLOSE) return false;
  return !ReportDialogClose(hwnd, hwnd, message, wParam, lParam, result, reportClose);
}

// A point on a shown control: a dialog dragged by its body does not start a drag there.
inline bool IsOnShownControl(const DuiLib::CControlUI* control, POINT pt) {
  return control && control->IsVisible() && ::PtInRect(&control->GetPos(), pt);
}

// How a dialog's accessible window title joins its caption, headline and description, the
// parts that are not empty.
enum class DialogAccTitleRule {
  // A comma between the parts; a dialog whose parts are all empty gets an empty title.
  kCommaBetween,
  // A comma after each part but the description; a dialog whose parts are all empty keeps
  // the title it had.
  kCommaAfterAllButDescription,
};

// Gives the dialog its accessible window title: the window's caption, the headline's text and
// the description's accessible text, joined as `rule` says.
void SetDialogAccTitle(Skarn::CKUIWindowBaseImpl& dialog, const DuiLib::CControlUI& headline,
                       const DuiLib::CControlUI& description, DialogAccTitleRule rule);
