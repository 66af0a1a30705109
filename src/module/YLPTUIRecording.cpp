// The module class's services on the app module: the recording converter's launch, the
// default meeting topic and the one-line accessors other subsystems query the app and
// conference modules through.

#include <string_view>

#include "host/IKavoMessenger.h"
#include "host/IUserProfile.h"
#include "host/IVrelConfMgrAPI.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/ShellLaunch.h"
#include "module/YLPTUI.h"
#include "notifications/NotifyIconMgr.h"
#include "skarn/ModulePath.h"
#include "vadorar/AppPropData.h"
#include "vadorar/Convert.h"
#include "win32/Win32.h"

namespace {

constexpr const WCHAR* kConverterProgram = u"kTscoder.exe";
constexpr const WCHAR* kShareSection = u"KavoChat";
constexpr const WCHAR* kShareAfterConvertKey = u"com.kavo.record.shareafterconvert";
constexpr int kSignInStateWithoutApp = 102;

// The converter reads each value bare, up to the next switch or the end of the line: a
// quote, a line break or a NUL would be taken into or cut the value, and a blank followed by
// "--" would start a switch of the text's own.
bool IsBareValue(const Vrel::CStringW& text) {
  const std::u16string_view view = text.View();
  constexpr std::u16string_view kBreaking(u"\"\r\n\0", 4);
  if (view.find_first_of(kBreaking) != std::u16string_view::npos) return false;
  for (size_t at = view.find(u"--"); at != std::u16string_view::npos; at = view.find(u"--", at + 1))
    if (at > 0 && (view[at - 1] == u' ' || view[at - 1] == u'\t')) return false;
  return true;
}

bool EndsWithS(const Vrel::CStringW& name) {
  if (name.IsEmpty()) return false;
  const WCHAR last = name.GetAt(name.GetLength() - 1);
  return last == u's' || last == u'S';
}

}  // namespace

void CYLPTUI::OnConvertRecording(const char* path, LONGLONG ownerId) {
  if (!path) return;
  const Vrel::CStringW decoded = vrel_str_convert(vrel_urldec(path));

  int share = 0;
  if (Vrel::IKavoAppPropData* props = Vrel::GetKavoAppPropData())
    props->GetIntProperty(kShareAfterConvertKey, share, kShareSection);
  if (!IsSignedIn()) share = 1;
  Vrel::CStringW commandLine;
  if (share) commandLine += u" --share";

  Vrel::CStringW userId;
  GetCurrentUserId(userId);
  const bool withUser = !userId.IsEmpty() && ownerId != 0;
  if (!IsBareValue(decoded) || (withUser && !IsBareValue(userId))) return;
  if (withUser) commandLine.AppendFormat(u" --userid=%s", userId);
  commandLine += u" --path=";
  commandLine += decoded;

  Vrel::CStringW program = Skarn::GetModulePath();
  program += kConverterProgram;
  const int result = OpenWithShell(kShellOpenSignedProgram, nullptr, u"open", program.GetString(),
                                   commandLine.GetString(), nullptr, SW_SHOWNORMAL);
  if (result <= 32) (void)GetLastError();
}

Vrel::CStringW CYLPTUI::MeetingTopicName(const Vrel::CStringW* hostId) const {
  if (!hostId || hostId->IsEmpty()) return Vrel::CStringW(m_pAppAPI->GetMyDisplayName());
  const int count = m_pAppAPI->GetScheduleForHostCount();
  for (int i = 0; i < count; ++i) {
    tagScheduleForHostInfo host;
    if (!m_pAppAPI->GetScheduleForHost(i, host)) continue;
    if (Vrel::CStringW(host.hostId).CompareNoCase(*hostId) != 0) continue;
    Vrel::CStringW name(host.firstName);
    name.Trim();
    Vrel::CStringW last(host.lastName);
    last.Trim();
    if (!last.IsEmpty()) {
      name += u" ";
      name += last;
    }
    name.Trim();
    if (name.IsEmpty()) {
      name = Vrel::CStringW(host.hostId);
      name.Trim();
    }
    return name;
  }
  return Vrel::CStringW();
}

void CYLPTUI::MakeMeetingTopic(Vrel::CStringW& topic, const Vrel::CStringW* hostId) const {
  if (!m_pAppAPI) return;
  if (IUserProfile* profile = GetPTUserProfile()) {
    const WCHAR* own = profile->GetMeetingTopic();
    if (own && *own) {
      topic = own;
      return;
    }
  }
  const Vrel::CStringW name = MeetingTopicName(hostId);
  if (name.IsEmpty()) {
    topic = module_res::Text(module_res::kStringMeetingTopicNoName);
  } else {
    topic = module_res::Formatted(EndsWithS(name) ? module_res::kStringMeetingTopicNameEndingInS
                                                  : module_res::kStringMeetingTopicName,
                                  name);
  }
}

void CYLPTUI::GetDefaultMeetingTopic(Vrel::CStringW& topic) const {
  MakeMeetingTopic(topic, nullptr);
}

void CYLPTUI::GetMeetingTopicFor(Vrel::CStringW& topic, const Vrel::CStringW& hostId) const {
  MakeMeetingTopic(topic, &hostId);
}

void CYLPTUI::GetClientVersion(Vrel::CStringW& version) const {
  version = m_pAppAPI ? m_pAppAPI->GetClientVersion() : u"";
}

void CYLPTUI::GetUpdateVersionText(Vrel::CStringW& text) const {
  text = m_pAppAPI ? m_pAppAPI->GetUpdateVersionText() : u"";
}

BOOL CYLPTUI::IsSignedIn() const { return m_pAppAPI ? m_pAppAPI->IsSignedIn() : FALSE; }

int CYLPTUI::GetSignInState() const {
  return m_pAppAPI ? m_pAppAPI->GetSignInState() : kSignInStateWithoutApp;
}

IVrelAudioDeviceService* CYLPTUI::GetAudioDeviceService() const {
  return m_pConfAPI ? m_pConfAPI->GetAudioDeviceService() : nullptr;
}

IVrelRecordingService* CYLPTUI::GetConfRecordingService() const {
  return m_pConfAPI ? m_pConfAPI->GetRecordingService() : nullptr;
}

BOOL CYLPTUI::CanStartChatMeeting() const {
  if (!m_pAppAPI) return FALSE;
  if (IYLPTAppMeetingAPI* meeting = m_pAppAPI->GetMeetingAPI()) {
    if (meeting->GetMeetingState() != 0) return FALSE;
    if (meeting->CanStartMeetingAnyway()) return TRUE;
  }
  return IsSignedIn();
}

void CYLPTUI::RefreshMeetingInfo() const {
  IYLPTAppMeetingAPI* meeting = m_pAppAPI ? m_pAppAPI->GetMeetingAPI() : nullptr;
  if (!meeting) return;
  tagCurrentMeetingRecord record;
  (void)meeting->GetCurrentMeetingRecord(record);
}

void CYLPTUI::OpenAppPage(INT_PTR value) const {
  if (m_pAppAPI) m_pAppAPI->OpenAppPage(value, 1, 0);
}

BOOL CYLPTUI::GetDefaultDisplayText(Vrel::CStringW& text) const {
  text = module_res::Text(module_res::kStringDefaultDisplayText);
  return TRUE;
}

ns_kavo_messager::IMessengerBuddy* CYLPTUI::GetBuddyByJid(const WCHAR* jid) const {
  if (!jid || !*jid) return nullptr;
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  if (!messenger) return nullptr;
  if (ns_kavo_messager::IMessengerBuddy* buddy = messenger->GetBuddyWithJid(jid, 0, 0))
    return buddy;
  ns_kavo_messager::IMessengerBuddyStore* store = messenger->GetSecondBuddyStore();
  return store ? store->FindBuddy(jid) : nullptr;
}

HWND CYLPTUI::GetTrayIconHwnd() const {
  HWND hwnd = m_pTrayIcon ? m_pTrayIcon->GetTrayHwnd() : nullptr;
  return hwnd && IsWindow(hwnd) ? hwnd : nullptr;
}
