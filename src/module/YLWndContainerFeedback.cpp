// The meeting feedback windows of the window container: the question after a meeting and
// the window that asks what went wrong. Each request replaces the previous window.

#include "account/dialogs/BadExperienceWnd.h"
#include "account/dialogs/FeedbackWnd.h"
#include "module/YLWndContainer.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr DWORD kFwStyle = 0x86000000;
constexpr DWORD kFwExStyle = 0x188;
constexpr UINT kFwNoticeTitle = 2013;
constexpr UINT kFwNoticeText = 12075;
constexpr UINT kFwNoticeButton = 2023;
constexpr DLG_CMD_CODE kFwNoticeCommand = 11;
constexpr int kFwNoticeAutoCloseSeconds = 6;

template <class Window>
void FwDestroy(Window*& window) {
  Window* old = window;
  window = nullptr;
  if (!old) return;
  if (HWND hwnd = old->GetHWND(); hwnd && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
  delete old;
}

template <class Window>
bool FwVisible(Window* window) {
  HWND hwnd = window ? window->GetHWND() : nullptr;
  return hwnd && ::IsWindow(hwnd) && ::IsWindowVisible(hwnd);
}

// A new window of the kind with the meeting text, or null when its window was not made.
template <class Window>
Window* FwCreate(Window*& field, const Vrel::CStringW& meetingText) {
  FwDestroy(field);
  auto* window = new Window();
  window->SetMeetingText(meetingText);
  if (!window->Create(nullptr, u"", kFwStyle, kFwExStyle, 0, 0, 0, 0)) {
    delete window;
    return nullptr;
  }
  field = window;
  return window;
}

}  // namespace

void CYLWndContainer::ShowFeedbackWnd(int, const Vrel::CStringW& meetingText) {
  CFeedbackWnd* window = FwCreate(m_pFeedbackWnd, meetingText);
  if (!window) return;
  HWND hwnd = window->GetHWND();
  Skarn::CenterWindowFromParent(hwnd, GetMainFrameHwnd());
  ::ShowWindow(hwnd, SW_SHOW);
  window->FitQuestion();
  ::BringWindowToTop(hwnd);
}

void CYLWndContainer::ShowBadExperienceWnd(int, POINT topLeft, const Vrel::CStringW& meetingText,
                                           CFeedbackWnd*) {
  CBadExperienceWnd* window = FwCreate(m_pBadExperienceWnd, meetingText);
  if (!window) return;
  HWND hwnd = window->GetHWND();
  ::ShowWindow(hwnd, SW_SHOW);
  ::SetWindowPos(hwnd, HWND_TOPMOST, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  ::BringWindowToTop(hwnd);
}

BOOL CYLWndContainer::IsFeedbackOrSurveyVisible() {
  return FwVisible(m_pFeedbackWnd) || FwVisible(m_pBadExperienceWnd) ? TRUE : FALSE;
}

void CYLWndContainer::ShowFeedbackNotice(HWND owner) {
  if (IsFeedbackOrSurveyVisible()) return;
  ShowMessageDlgEx(owner, kFwNoticeTitle, kFwNoticeText, 0, kFwNoticeButton, 0, kFwNoticeCommand,
                   kFwNoticeCommand, 0, TRUE, kFwNoticeAutoCloseSeconds);
}

void CYLWndContainer::DestroyFeedbackWindows() {
  FwDestroy(m_pFeedbackWnd);
  FwDestroy(m_pBadExperienceWnd);
}
