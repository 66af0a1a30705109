// The client update prompts: when the update window is offered, with which arguments, and
// the status codes that lead to it or to an error notice.

#include "account/dialogs/UpdateWndEx.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceIds.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "win32/Utf.h"

namespace {

constexpr int kStatusMandatoryUpdate = 8;
constexpr int kStatusUpdateNotice = 14;
constexpr int kReleaseNotesForWindow = 1;
constexpr int kReleaseNotesForUserCheck = 0;

}  // namespace

std::optional<tagUpdateWndRequest> CYLPTUI::ChooseUpdateWindow(UpdateCause cause, int value) const {
  tagUpdateWndRequest request;
  const int notesKind =
      cause == UpdateCause::kUserCheck ? kReleaseNotesForUserCheck : kReleaseNotesForWindow;
  if (m_pAppAPI) request.notes = pt::WideView(m_pAppAPI->GetReleaseNotes(notesKind));
  switch (cause) {
    case UpdateCause::kMandatory: request.forced = 1; break;
    case UpdateCause::kDownloadFinished:
      // An update that may wait does not interrupt a meeting.
      if (value == 0 && m_pAppAPI && CurrentMeetingState() != 0) return std::nullopt;
      request.forced = value != 0 ? 1 : 0;
      break;
    case UpdateCause::kCheckAgain:
      request.forced = 1;
      request.kind = 2;
      break;
    case UpdateCause::kMeetingResult: request.kind = 1; break;
    case UpdateCause::kUserCheck: request.forced = m_mandatoryUpdate != 0 ? 1 : 0; break;
  }
  return request;
}

bool CYLPTUI::ShowUpdateWindow(const std::optional<tagUpdateWndRequest>& request) {
  if (!request) return false;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  if (container->IsUpdateWndVisible()) return true;
  return container->ShowUpdateWnd(*request) != FALSE;
}

void CYLPTUI::ShowMandatoryUpdate() {
  ShowUpdateWindow(ChooseUpdateWindow(UpdateCause::kMandatory, 0));
}

void CYLPTUI::CheckForUpdateAgain() {
  if (!m_pAppAPI) return;
  BOOL pending = FALSE;
  m_pAppAPI->IsUpdatePending(0, &pending);
  if (pending) {
    RestartOrLeave();
    return;
  }
  ShowUpdateWindow(ChooseUpdateWindow(UpdateCause::kCheckAgain, 0));
}

void CYLPTUI::CheckSignInStatus() {
  if (!m_pAppAPI || !m_pAppAPI->HasPendingStatus()) return;
  const int code = m_pAppAPI->GetPendingStatusCode();
  if (code == kStatusMandatoryUpdate) ShowMandatoryUpdate();
  else if (code != 0) CYLWndContainer::GetInstance()->ShowErrorCodeMessage(code);
}

void CYLPTUI::HandleStatusCode(int code) {
  if (code == 0) return;
  if (code == kStatusMandatoryUpdate) {
    ShowMandatoryUpdate();
  } else if (code == kStatusUpdateNotice) {
    CYLWndContainer* container = CYLWndContainer::GetInstance();
    container->ShowMessageDlgExWithData(container->GetMainFrameHwnd(),
                                        module_res::kStringMeetingNotice4, 0);
  } else {
    CYLWndContainer::GetInstance()->ShowErrorCodeMessage(code);
  }
}

BOOL CYLPTUI::IsUpdatePackageReady() const {
  return m_pAppAPI && m_pAppAPI->IsUpdateReady() ? TRUE : FALSE;
}

void CYLPTUI::OnUpdateText(WPARAM, const WCHAR* text) {
  m_updateText = pt::WideView(text);
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  CUpdateWndEx* window = container->GetUpdateWndEx();
  if (!window) return;
  // The window is shown again with the new text and the error line it shows now.
  auto showAgain = [&](BOOL important) {
    tagUpdateErrorInfo info;
    window->GetErrorInfo(info);
    container->ShowUpdateWnd(0, m_updateText, important, window->GetMode(), info.text, 0,
                             info.markup ? TRUE : FALSE, info.linkAddress);
  };
  if (!window->IsImportant() && window->IsVisible()) showAgain(FALSE);
  if (container->IsUpdatePromptVisible()) showAgain(TRUE);
}
