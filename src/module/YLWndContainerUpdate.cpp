// The update window of the window container: the one place a chosen update request reaches
// the window, and the answer whether it was shown.

#include "module/UpdatePrompts.h"
#include "module/YLWndContainer.h"
#include "vadorar/Policy.h"

namespace {

constexpr int kPolicySkipOptionalUpdate = 268;
constexpr int kKindMeetingResult = 1;

}  // namespace

BOOL CYLWndContainer::ShowUpdateWnd(const tagUpdateWndRequest& request) {
  if (!m_pUpdateWnd) return FALSE;
  if (request.kind == kKindMeetingResult && request.forced == 0) {
    bool skip = false;
    QueryBooleanPolicyValueFromMemory(kPolicySkipOptionalUpdate, skip);
    if (skip) return FALSE;
  }
  m_pUpdateWnd->Show(request);
  return TRUE;
}

BOOL CYLWndContainer::IsUpdateWndVisible() { return m_pUpdateWnd && m_pUpdateWnd->IsVisible(); }

void CYLWndContainer::SetUpdateWndProgress(int kind, int value) {
  if (m_pUpdateWnd) m_pUpdateWnd->SetProgress(kind, value);
}
