// What the panel does with the command of a menu it is the sink of: the shared menus of the
// panels and the message menu of its list. Pins, the unread mark, the upload sources, the two
// option items and the meeting start.

#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/messages/panel/PanelMenuCommands.h"
#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"

namespace {

// Ranges other menus of the client use for their own commands.
constexpr int kForeignCommandsFirst = 5001;
constexpr int kForeignCommandsLast = 5999;
constexpr int kForeignCommandsAbove = 7000;
// The app module's kind for a page opened in the browser.
constexpr int kOpenPageKind = 5;

// Only an address the browser shows as a web page is opened: any other scheme (a script, a
// local file, a program's own) could act on this computer.
bool IsWebAddress(const std::u16string& address) {
  auto startsWithNoCase = [&address](std::u16string_view prefix) {
    return address.size() > prefix.size() &&
           Vrel::CStringW(address.substr(0, prefix.size())).CompareNoCase(prefix.data()) == 0;
  };
  return startsWithNoCase(u"https://") || startsWithNoCase(u"http://");
}

}  // namespace

void CChatMsgPanel::OnMenuCommand(int id) {
  if ((id >= kForeignCommandsFirst && id <= kForeignCommandsLast) || id > kForeignCommandsAbove)
    return;
  if (const int source = CloudSourceOfUploadCommand(id)) {
    UploadFromCloud(source);
    return;
  }
  ISessionService* service = GetSessionService();
  switch (id) {
    case panel_menu::kMeetWithoutVideo: StartMeeting(false); break;
    case panel_menu::kCaptureOption: ToggleCaptureOption(); break;
    case panel_menu::kPinMessage: {
      const Vrel::CStringW& target = m_listHelper.GetMenuTargetMessageId();
      if (service && !target.IsEmpty()) service->PinMessage(m_strSessionId, target, true);
      break;
    }
    case panel_menu::kUnpinMessage:
      if (service) service->UnpinMessage(m_strSessionId, Vrel::CStringW(), true);
      break;
    case panel_menu::kHidePinned:
      if (!service) break;
      service->HidePinnedMessage(m_strSessionId);
      UpdatePinnedMessage(false);
      break;
    case panel_menu::kMarkUnread: {
      const Vrel::CStringW& target = m_listHelper.GetMenuTargetMessageId();
      if (!target.IsEmpty()) ToggleMarkUnreadById(target);
      break;
    }
    case panel_menu::kUploadFromComputer: AttachFilesFromComputer(); break;
    case panel_menu::kMeetVideoOption: ToggleMeetVideoOption(); break;
    case panel_menu::kPinnedInfo: ShowMsgInfoPanel(); break;
    default: break;
  }
}

bool CChatMsgPanel::UploadFromCloud(int source) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return false;
  const Vrel::CStringW threadId = m_strUploadThreadId;
  m_strUploadThreadId.Empty();
  std::u16string address;
  messenger->GetCloudUploadUrl(source, m_strSessionId.GetString(), threadId.GetString(), address);
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app || !IsWebAddress(address)) return false;
  app->OpenWebPage(kOpenPageKind, address.c_str());
  return true;
}
