// The module class's small services: the chat-availability test, the localised web
// addresses, keep-awake requests, the service notice, web pages and the F6 window cycle.

#include "account/dialogs/SimpleDlgParams.h"
#include "controls/UIHelpers.h"
#include "host/IKavoMessenger.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "skarn/LoadResString.h"
#include "win32/WinBase.h"

using module_res::Text;

namespace {

// The messenger's state while chat is unavailable to the user.
constexpr int kMessengerChatUnavailable = 2;

// Continuous, away mode, display and system required.
constexpr EXECUTION_STATE kKeepAwake =
    ES_CONTINUOUS | ES_AWAYMODE_REQUIRED | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED;

struct LanguagePages {
  LCID language;
  int withFlag;
  int withoutFlag;
};

// The app module's web-address indexes by interface language; any other language takes the
// default pair.
constexpr LanguagePages kLanguagePages[] = {
    {2052, 20, 32}, {3082, 22, 34}, {1031, 23, 35}, {1036, 24, 36}, {2070, 25, 37}, {1041, 26, 38},
    {1049, 27, 39}, {1042, 28, 40}, {3076, 29, 41}, {1040, 30, 42}, {1066, 31, 43},
};
constexpr LanguagePages kDefaultPages = {0, 21, 33};

}  // namespace

BOOL CYLPTUI::IsChatEnabled() const { return m_pAppAPI ? m_pAppAPI->IsChatEnabled() : FALSE; }

bool CYLPTUI::IsChatAvailable() const {
  if (!IsChatEnabled()) return false;
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  if (!messenger || messenger->GetMessengerState() == kMessengerChatUnavailable) return false;
  return GetSessionService() != nullptr;
}

bool CYLPTUI::GetLanguageWebUrl(Vrel::CStringW& url, int flag) const {
  if (!m_pAppAPI) return false;
  LanguagePages pages = kDefaultPages;
  for (const LanguagePages& row : kLanguagePages)
    if (row.language == m_languageId) pages = row;
  const WCHAR* address = m_pAppAPI->GetWebAddress(flag != 0 ? pages.withFlag : pages.withoutFlag);
  url = address ? address : u"";
  return !url.IsEmpty();
}

void CYLPTUI::PreventSleep() {
  if (m_savedExecutionState == 0) {
    const EXECUTION_STATE previous = SetThreadExecutionState(kKeepAwake);
    // A refused request is not counted, so no release will try to restore it.
    if (previous == 0) return;
    m_savedExecutionState = previous;
  }
  ++m_wakeCount;
}

void CYLPTUI::AllowSleep() {
  if (m_wakeCount > 0 && m_wakeCount-- > 1) return;
  if (m_savedExecutionState == 0) return;
  SetThreadExecutionState(m_savedExecutionState);
  m_savedExecutionState = 0;
}

void CYLPTUI::ShowServiceNotice() { ShowServiceNoticeOwnedBy(GetMainFrameHwnd()); }

void CYLPTUI::ShowServiceNoticeOwnedBy(HWND owner) {
  tagSimpleDlgParams params;
  params.owner = owner;
  params.caption = Text(module_res::kStringCaption);
  params.description = Text(module_res::kStringServiceNotice);
  params.okText = Text(module_res::kStringOk);
  CYLWndContainer::GetInstance()->ShowSimpleMessageDialog(params);
}

void CYLPTUI::OpenWebPage(int kind, const WCHAR* address) {
  if (m_pAppAPI && address && *address) m_pAppAPI->OpenWebPage(kind, address);
}

int CYLPTUI::FocusNextPopupWindow(bool forward) {
  HWND foreground = GetForegroundWindow();
  HWND next = GetNextNavigableWindow(foreground, forward);
  if (!next || next == foreground) return 0;
  SetForegroundWindow(next);
  return 1;
}
