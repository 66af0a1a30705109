// The report-a-problem form of the window container: one form object whose window comes
// and goes with each show and close.

#include "account/ResourceIds.h"
#include "account/dialogs/ReportProblemWnd.h"
#include "module/WindowStyles.h"
#include "module/YLWndContainer.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

// The form's own way of being made: a borderless popup, top-most, with a taskbar button
// although it is a tool window.
constexpr DWORD kRpcExStyle = WS_EX_APPWINDOW | kExStyleToolTopmost;

}  // namespace

HWND CYLWndContainer::GetReportProblemOwner(int sourceKind) {
  switch (sourceKind) {
    case 0:
    case 6: return GetMainFrameHwnd();
    case 1:
    case 2:
    case 3:
    case 4: return ::FindWindowW(u"TKSettingWndClass", nullptr);
    case 5:
      if (HWND view = ::FindWindowW(u"TKContentViewWndClass", nullptr)) return view;
      return GetMainFrameHwnd();
    default: return nullptr;
  }
}

void CYLWndContainer::ShowReportProblemWnd(int sourceKind, const Vrel::CStringW& sourceText) {
  const WCHAR* title = Skarn::LoadResStringEx(account_res::kStringReportProblemTitle);
  const bool existed = wnd_pattern::LiveHandle(m_pReportProblemWnd) != nullptr;
  if (!m_pReportProblemWnd) m_pReportProblemWnd = new CReportProblemWnd;
  // The kind presets the form, so it is stored before the window is made.
  m_pReportProblemWnd->SetSourceKind(sourceKind);
  m_pReportProblemWnd->SetSourceText(sourceText);
  HWND hwnd = wnd_pattern::Reuse(m_pReportProblemWnd, {GetReportProblemOwner(sourceKind), title,
                                                       kStyleBorderlessPopup, kRpcExStyle});
  if (!hwnd) return;
  if (existed) ::SetWindowTextW(hwnd, title);
  wnd_pattern::CenterOnOwner(hwnd);
  ::ShowWindow(hwnd, SW_SHOWNORMAL);
}
