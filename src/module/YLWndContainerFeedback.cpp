// The meeting feedback windows of the window container: the question after a meeting and
// the window that asks what went wrong. Each request replaces the previous window.

#include "account/dialogs/BadExperienceWnd.h"
#include "account/dialogs/FeedbackWnd.h"
#include "module/WindowStyles.h"
#include "module/YLWndContainer.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

// Each show method builds a new window through FwCreate, which replaces the one held in the field,
// and then places, shows and raises it. The notice is a plain message dialog and appears only
// while neither window is visible. Both windows stay in their fields until the next request of
// their kind or DestroyFeedbackWindows.
constexpr UINT kFwNoticeTitle = 2013;
constexpr UINT kFwNoticeText = 12075;
constexpr UINT kFwNoticeButton = 2023;
constexpr DLG_CMD_CODE kFwNoticeCommand = 11;
constexpr int kFwNoticeAutoCloseSeconds = 6;

template <class Window>
bool FwVisible(Window* window) {
  HWND hwnd = wnd_pattern::LiveHandle(window);
  return hwnd && ::IsWindowVisible(hwnd);
}

// A new window of the kind with the meeting text, or null when its window was not made.
template <class Window>
Window* FwCreate(Window*& field, const Vrel::CStringW& meetingText) {
  // The first function makes the object and gives it the meeting text; the second creates its
  // window. The text is therefore already there while the window is being built.
  return wnd_pattern::Recreate(
      field,
      [&meetingText] {
        auto* window = new Window();
        window->SetMeetingText(meetingText);
        return window;
      },
      [](Window& window) {
        return wnd_pattern::Create(window,
                                   {nullptr, u"", kStyleBorderlessPopup, kExStyleToolEdgeTopmost});
      });
}

}  // namespace

void CYLWndContainer::ShowFeedbackWnd(int, const Vrel::CStringW& meetingText) {
  CFeedbackWnd* window = FwCreate(m_pFeedbackWnd, meetingText);
  if (!window) return;
  HWND hwnd = window->GetHWND();
  Skarn::CenterWindowFromParent(hwnd, GetMainFrameHwnd());
  ::ShowWindow(hwnd, SW_SHOW);
  // Runs once the window is shown, and only the feedback window has this step.
  window->FitQuestion();
  Skarn::ActiveWindowToTop(hwnd, FALSE);
}

void CYLWndContainer::ShowBadExperienceWnd(int, POINT topLeft, const Vrel::CStringW& meetingText,
                                           CFeedbackWnd*) {
  CBadExperienceWnd* window = FwCreate(m_pBadExperienceWnd, meetingText);
  if (!window) return;
  HWND hwnd = window->GetHWND();
  ::ShowWindow(hwnd, SW_SHOW);
  ::SetWindowPos(hwnd, HWND_TOPMOST, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  Skarn::ActiveWindowToTop(hwnd, FALSE);
}

BOOL CYLWndContainer::IsFeedbackOrSurveyVisible() {
  return FwVisible(m_pFeedbackWnd) || FwVisible(m_pBadExperienceWnd) ? TRUE : FALSE;
}

void CYLWndContainer::ShowFeedbackNotice(HWND owner) {
  // Only a visible window holds the notice back; one that was made but is hidden does not count.
  if (IsFeedbackOrSurveyVisible()) return;
  // The button and the cancel way both report command 11, so the handler cannot tell them apart by
  // the code. The dialog is top-most and gets an auto-close time of 6 seconds.
  ShowMessageDlgEx(owner, kFwNoticeTitle, kFwNoticeText, 0, kFwNoticeButton, 0, kFwNoticeCommand,
                   kFwNoticeCommand, 0, TRUE, kFwNoticeAutoCloseSeconds);
}

void CYLWndContainer::DestroyFeedbackWindows() {
  wnd_pattern::DestroyObject(m_pFeedbackWnd);
  wnd_pattern::DestroyObject(m_pBadExperienceWnd);
}
