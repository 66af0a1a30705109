// The client update prompts: when the update window is offered, with which arguments, and
// the status codes that lead to it or to an error notice.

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

}  // namespace

std::optional<tagUpdateWndRequest> CYLPTUI::ChooseUpdateWindow(UpdateCause cause, int value) const {
  // A shown update window is never replaced; until the window exists none is shown.
  tagUpdateWndRequest request;
  if (m_pAppAPI) request.notes = pt::WideView(m_pAppAPI->GetReleaseNotes(kReleaseNotesForWindow));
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
  }
  return request;
}

// The update window takes the chosen arguments once it exists; the decision is made all the
// same, so the window only has to be called.
void CYLPTUI::ShowMandatoryUpdate() { (void)ChooseUpdateWindow(UpdateCause::kMandatory, 0); }

void CYLPTUI::CheckForUpdateAgain() {
  if (!m_pAppAPI) return;
  BOOL pending = FALSE;
  m_pAppAPI->IsUpdatePending(0, &pending);
  if (pending) {
    RestartOrLeave();
    return;
  }
  (void)ChooseUpdateWindow(UpdateCause::kCheckAgain, 0);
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

void CYLPTUI::OnUpdateText(WPARAM, const WCHAR* text) {
  // Kept for the update window, which shows it again with its own message once it exists.
  m_updateText = pt::WideView(text);
}
