// The report-a-problem form of the window container: one form object whose window comes
// and goes with each show and close.

#include "account/ResourceIds.h"
#include "account/dialogs/ReportProblemWnd.h"
#include "module/YLWndContainer.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr DWORD kRpcStyle = 0x86000000;
constexpr DWORD kRpcExStyle = 0x40088;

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
  if (!m_pReportProblemWnd) m_pReportProblemWnd = new CReportProblemWnd;
  CReportProblemWnd* form = m_pReportProblemWnd;
  form->SetSourceKind(sourceKind);
  form->SetSourceText(sourceText);
  const WCHAR* title = Skarn::LoadResStringEx(account_res::kStringReportProblemTitle);
  HWND hwnd = form->GetHWND();
  if (hwnd && ::IsWindow(hwnd)) {
    ::SetWindowTextW(hwnd, title);
  } else {
    hwnd = form->Create(GetReportProblemOwner(sourceKind), title, kRpcStyle, kRpcExStyle);
    if (!hwnd) return;
  }
  Skarn::CenterWindowFromParent(hwnd, ::GetWindow(hwnd, GW_OWNER));
  ::ShowWindow(hwnd, SW_SHOWNORMAL);
}
