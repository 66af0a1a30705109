// What a bot card does when its links, buttons and menu entries are used.

#include <string>

#include "chat/IPTUIChatManager.h"
#include "chat/items/bot/RobotCardMarkup.h"
#include "chat/items/bot/RobotMsgItemUI.h"
#include "chat/items/bot/RobotMsgSubItem.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatSessionService.h"
#include "host/IAppUtility.h"
#include "host/IKavoMessenger.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/YLPTUI.h"
#include "skarn/DrawMenu.h"
#include "win32/Utf.h"

namespace {

constexpr int kRobotActionMenuItemHeight = 22;
constexpr int kRobotActionMenuLift = 8;
// The command of menu entry 0; a menu's answer 0 means that nothing was picked.
constexpr unsigned kRobotMenuCommandBase = 1;

// The compose box's mode for a copied text: 2 keeps it a command for the bot.
int RobotInputMode(int mode) { return mode == 2 ? 2 : 1; }

ISessionHost* RobotSessionHost(const Vrel::CStringW& sessionId) {
  IPTUIChatManager* chats = GetPTUIChatManager();
  return chats && !sessionId.IsEmpty() ? chats->GetSessionHost(sessionId.GetString()) : nullptr;
}

std::u16string DecodeRobotQueryValue(IAppUtility* utility, std::u16string_view value) {
  if (!utility) return std::u16string(value);
  std::string decoded;
  const std::string raw = pt::Utf16ToUtf8(value);
  if (!utility->DecodeQueryValue(raw.c_str(), decoded, 1)) return std::u16string(value);
  return pt::Utf8ToUtf16(decoded);
}

}  // namespace

void SplitRobotPostUrl(const Vrel::CStringW& url, Vrel::CStringW& base,
                       std::map<std::u16string, std::u16string>& values) {
  values.clear();
  const std::u16string_view text = url.View();
  const size_t question = text.find(u'?');
  if (question == std::u16string_view::npos) {
    base = url;
    return;
  }
  base = Vrel::CStringW(text.substr(0, question));
  const std::u16string_view query = text.substr(question + 1);
  IYLPTAppAPI* app = GetPTAppAPI();
  IAppUtility* utility = app ? app->GetAppUtility() : nullptr;
  size_t start = 0;
  // Every pass moves past one "&" or ends: the loop is linear in the query and never reads
  // past it.
  while (start + 1 <= query.size()) {
    const size_t equals = query.find(u'=', start);
    if (equals == std::u16string_view::npos) break;
    size_t end = query.find(u'&', start);
    if (end == std::u16string_view::npos) end = query.size();
    if (equals < end) {
      const std::u16string key(query.substr(start, equals - start));
      values.emplace(key,
                     DecodeRobotQueryValue(utility, query.substr(equals + 1, end - equals - 1)));
    }
    // A key without "=" before the next "&" is dropped with its part.
    start = end + 1;
    if (start + 1 >= query.size()) break;
  }
}

bool CRobotMsgSubItem::OnLinkNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->sType != DUI_MSGTYPE_LINK) return true;
  auto* label = dynamic_cast<DuiLib::CLabelUI*>(msg->pSender);
  if (!label) return true;
  const Vrel::CStringW target(label->GetLinkContent(static_cast<int>(msg->wParam)).GetData());
  // Remote markup names the target: only a web address goes to the shell, never a file, a
  // share, a program or a script.
  if (target.IsEmpty() || !IsRobotWebAddress(target)) return true;
  if (CYLPTUI* ui = GetYLPTUI())
    ui->ShellOpenAsync(1, m_pManager ? m_pManager->GetPaintWindow() : nullptr, u"open",
                       target.GetString(), nullptr, nullptr, 1);
  return true;
}

bool CRobotMsgSubItem::OnActionNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->sType != DUI_MSGTYPE_CLICK || !msg->pSender) return true;
  if (msg->pSender->GetUserData() == u"...") {
    ShowMoreActionsMenu(msg->pSender);
    return true;
  }
  auto found = m_buttonActions.find(msg->pSender);
  // A copy: the action may rebuild the list and this card with it.
  if (found != m_buttonActions.end()) RunAction(Vrel::CStringW(found->second));
  return true;
}

void CRobotMsgSubItem::ShowMoreActionsMenu(DuiLib::CControlUI* sender) {
  Skarn::CSafeDrawMenu* menu = GetRobotActionsMenu();
  if (m_menuEntries.empty() || !menu || !m_holdsMenu || !m_pManager || menu->IsMenuShown()) return;
  menu->RemoveAllMenus();
  // A menu answers 0 when it is dismissed: entry 0 goes in as command 1, and so on.
  for (const auto& [key, entry] : m_menuEntries) {
    const UINT command = key + kRobotMenuCommandBase;
    menu->AddMenuItem(command, entry.empty() ? u"" : entry[0].GetString(), u"", 0, 0, FALSE,
                      kRobotActionMenuItemHeight, 0, u"", u"");
    menu->SetMenuBoldFont(command, FALSE);
    menu->SetMenuIconVisible(command, FALSE);
  }
  POINT at{0, 0};
  HWND window = m_pManager->GetPaintWindow();
  if (!sender) {
    ::GetCursorPos(&at);
    at = POINT{m_pManager->ToLogic(at.x), m_pManager->ToLogic(at.y)};
  } else {
    const RECT pos = sender->GetPos();
    at = POINT{(pos.left + pos.right) / 2, pos.bottom};
    HWND active = ::GetActiveWindow();
    ::ClientToScreen(active ? active : window, &at);
    at = POINT{m_pManager->ToLogic(at.x), m_pManager->ToLogic(at.y) - kRobotActionMenuLift};
  }
  menu->ChangeParentWnd(window);
  menu->SetSink(this);
  menu->ShowMenu(window, at, 0, TRUE);
}

void CRobotMsgSubItem::OnMenuCommand(int id) {
  if (id < static_cast<int>(kRobotMenuCommandBase)) return;
  auto found = m_menuEntries.find(static_cast<unsigned>(id) - kRobotMenuCommandBase);
  if (found != m_menuEntries.end() && found->second.size() > 1)
    RunAction(Vrel::CStringW(found->second[1]));
}

void CRobotMsgSubItem::RunAction(const Vrel::CStringW& action) {
  if (!m_pOwner) return;
  const RobotAction parsed = ParseRobotAction(action);
  switch (parsed.kind) {
    case RobotActionKind::SendMsg: SendRobotText(parsed.text, parsed.mode); break;
    case RobotActionKind::CopyMsg: CopyRobotText(parsed.text, parsed.mode); break;
    case RobotActionKind::SendHttpMsg:
      if (parsed.method != RobotHttpMethod::None)
        SendRobotHttpRequest(parsed.text, parsed.method == RobotHttpMethod::Post);
      break;
    case RobotActionKind::None: break;
  }
}

void CRobotMsgSubItem::SendRobotText(const Vrel::CStringW& text, int mode) {
  const Vrel::CStringW sessionId = m_pOwner->GetSessionId();
  if (mode == 2) {
    if (CChatSessionService* service = GetChatSessionService())
      service->SendRobotCommand(sessionId.GetString(), text, Vrel::CStringW(),
                                m_pOwner->GetSenderJid().GetString());
    return;
  }
  if (ISessionHost* host = RobotSessionHost(sessionId)) host->SendTextMessage(text.GetString(), {});
}

void CRobotMsgSubItem::CopyRobotText(const Vrel::CStringW& text, int mode) {
  ISessionHost* host = RobotSessionHost(m_pOwner->GetSessionId());
  if (!host) return;
  host->SetInputText(text.GetString());
  host->ArmListTimer();
  host->SetPanelMode(RobotInputMode(mode));
}

void CRobotMsgSubItem::SendRobotHttpRequest(const Vrel::CStringW& url, bool post) {
  // Remote text names the address: a request leaves the client for the web only.
  if (!IsRobotWebAddress(url)) return;
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = service ? service->GetMessenger() : nullptr;
  if (messenger) {
    std::u16string requestId;
    if (post) {
      Vrel::CStringW base;
      std::map<std::u16string, std::u16string> values;
      SplitRobotPostUrl(url, base, values);
      messenger->SendHttpPost(base.GetString(), values, requestId);
    } else {
      messenger->SendHttpGet(url.GetString(), requestId);
    }
  }
  if (ISessionHost* host = RobotSessionHost(m_pOwner->GetSessionId())) host->ArmListTimer();
}
