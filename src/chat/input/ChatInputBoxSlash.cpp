// The compose box's slash commands: a 50 ms pause after the text behind a leading "/"
// changed, the matching commands (the client's own and the chat apps') go to the window
// container's popup, and what the popup reports goes back into the text.

#include "chat/ResourceIds.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "duilib/PaintManagerUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "duilib/RichEditUI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "win32/Win32.h"

namespace {

// The rich edit's top edge and the point the popup is placed from, in pixels.
constexpr int kSlashPopupDrop = 25;

// A row with needsCalls set is offered only while CallsAvailable() holds, which is asked again on
// every build of the list.
struct BuiltInSlashCommand {
  const WCHAR* command;
  UINT description;
  bool needsCalls;
};

// Each command carries its slash, and the row order is the order in which matches are listed.
constexpr BuiltInSlashCommand kBuiltInSlashCommands[] = {
    {u"/meet", chat_res::kStringSlashMeet, false},
    {u"/call", chat_res::kStringSlashCall, true},
};

bool CallsAvailable() {
  ptui_sipcall_plugin_manager* calls = GetSipcallPluginManager();
  return calls && calls->IsSipCallAvailable() != 0;
}

}  // namespace

void CChatInputBoxHelper::OnSlashCommandFilter(const Vrel::CStringW& text) {
  // The query is kept without its slash. UpdateSlashCommandPopup and IsAppCommandContext read it
  // from here later, so it has to be stored before the timer starts.
  m_sSlashQuery = text;
  m_slashTimer.Start(kSlashDelayMs, &m_timerProc, false);
}

void CChatInputBoxHelper::OnSlashCommandTyped(Vrel::CStringW text) {
  // With this flag set, UpdateSlashCommandPopup skips the service's search and lists built-in
  // commands only.
  m_bSlashFromHandler = 1;
  OnSlashCommandFilter(text);
}

// Only hiding is done here. Showing needs a query, a place and a command list, so it goes through
// UpdateSlashCommandPopup.
void CChatInputBoxHelper::SetSlashListVisible(bool visible) {
  if (visible) return;
  if (CYLWndContainer* container = CYLWndContainer::GetInstance()) container->HideSlashCommandWnd();
}

std::vector<ns_kavo_messager::tagSlashCommand> CChatInputBoxHelper::BuildBuiltInSlashCommands(
    const Vrel::CStringW& query) {
  const Vrel::CStringW typed = u"/" + query;
  std::vector<ns_kavo_messager::tagSlashCommand> commands;
  for (const BuiltInSlashCommand& builtIn : kBuiltInSlashCommands) {
    if (builtIn.needsCalls && !CallsAvailable()) continue;
    const Vrel::CStringW command(builtIn.command);
    // A prefix match that ignores case: the query "ME" becomes "/ME" and matches "/meet", while
    // "meets" gives six characters against five and is dropped. An empty query gives "/" and
    // matches every row that is available.
    if (typed.GetLength() > command.GetLength() ||
        command.Left(typed.GetLength()).CompareNoCase(typed.GetString()) != 0)
      continue;
    ns_kavo_messager::tagSlashCommand record;
    record.word = builtIn.command;
    record.third = module_res::Text(builtIn.description).GetString();
    commands.push_back(std::move(record));
  }
  return commands;
}

void CChatInputBoxHelper::UpdateSlashCommandPopup() {
  ISessionService* service = GetSessionService();
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  if (!service || !m_pEdit || !container) return;
  // The built-in matches are in the list before the service is asked, so a search that finds
  // nothing hides the popup only when no built-in command matched either.
  SlashCommandList commands = BuildBuiltInSlashCommands(m_sSlashQuery);
  if (!m_bSlashFromHandler) {
    const bool found =
        service->FindSlashCommands(m_sSessionId.GetString(), commands, m_sSlashQuery, 0);
    if (!found && commands.empty()) {
      container->HideSlashCommandWnd();
      return;
    }
  }
  DuiLib::CPaintManagerUI* manager = m_pEdit->GetManager();
  container->ShowSlashCommandWnd(GetHostWindow(), m_sSessionId, this, GetSlashPopupPoint(),
                                 GetSlashPopupWidth(), commands, IsAppCommandContext(),
                                 manager ? manager->GetPaintWindow() : nullptr);
}

// The result is in logical screen units. The drop is added while the point is still in pixels, so
// it is scaled too: at 200 percent a top edge at 575 becomes 600 pixels, then 300 units. Without
// an edit the point is (0, 0).
POINT CChatInputBoxHelper::GetSlashPopupPoint() const {
  POINT pt = {0, 0};
  if (!m_pEdit) return pt;
  const RECT pos = m_pEdit->GetPos();
  pt = {pos.left, pos.top};
  if (HWND host = GetHostWindow()) ::ClientToScreen(host, &pt);
  pt.y += kSlashPopupDrop;
  if (DuiLib::CPaintManagerUI* manager = m_pEdit->GetManager()) {
    pt.x = manager->GetDPIObj()->ToLogic(pt.x);
    pt.y = manager->GetDPIObj()->ToLogic(pt.y);
  }
  return pt;
}

int CChatInputBoxHelper::GetSlashPopupWidth() const {
  if (!m_pEdit) return 0;
  const RECT pos = m_pEdit->GetPos();
  const int width = pos.right - pos.left;
  // An edit with no laid-out width answers with its fixed width, which is not converted.
  if (width < 1) return m_pEdit->GetFixedWidth();
  DuiLib::CPaintManagerUI* manager = m_pEdit->GetManager();
  return manager ? manager->GetDPIObj()->ToLogic(width) : width;
}

// True when the current query matches the command used last, checked with the prefix of the app it
// belonged to. No remembered command, or an app that can't be found, gives false.
bool CChatInputBoxHelper::IsAppCommandContext() const {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = service ? service->GetMessenger() : nullptr;
  if (!messenger) return false;
  ns_kavo_messager::tagStringTriple last;
  if (!messenger->GetLastUsedSlashCommand(last) || last.first.empty()) return false;
  ns_kavo_messager::IMessengerBuddy* app = messenger->GetBuddyWithJid(last.first.c_str(), 0, 0);
  if (!app) return false;
  return CChatSessionService::IsCommandMatch(Vrel::CStringW(app->GetCommandPrefix()),
                                             Vrel::CStringW(last.second.c_str()), m_sSlashQuery, 0,
                                             0);
}

void CChatInputBoxHelper::OnSlashCommandSelected(const Vrel::CStringW& ownerId,
                                                 const Vrel::CStringW& commandLine) {
  if (m_pInputHandler) m_pInputHandler->ApplySlashCommand(ownerId, commandLine);
}

// A filter still waiting on the timer would otherwise bring the popup back after it closed.
void CChatInputBoxHelper::OnSlashPopupClosing() { m_slashTimer.Kill(); }

// Works out the place afresh from the edit's current position, with the same two methods as the
// first showing. The width is also the return value, 0 without an edit.
int CChatInputBoxHelper::GetSlashPopupPlacement(POINT& anchor, int& minWidth) {
  anchor = GetSlashPopupPoint();
  minWidth = GetSlashPopupWidth();
  return minWidth;
}

void CChatInputBoxHelper::CommitSlashCommand(int flag) {
  if (m_pInputHandler) m_pInputHandler->SetCommandPickPending(flag != 0);
}
