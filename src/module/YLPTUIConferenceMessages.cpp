// The conference process's keyed messages: each key changes one setting of the chat, the
// notifications or the phone, or is answered with a numbered message back.

#include <string>
#include <string_view>

#include "account/IPTUIAccountManager.h"
#include "account/IPTUIDeviceListManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/IPTUIChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "host/ConferenceMessageRecord.h"
#include "host/IAppPhoneObject.h"
#include "host/INotificationSettingMgr.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/NotificationCenter.h"
#include "module/SipPhoneSettings.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/settings/NotificationSettingsHelper.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "vadorar/AppPropData.h"
#include "vadorar/Convert.h"
#include "vadorar/Version.h"
#include "win32/WinCore.h"

namespace {

// The answer to the conference's question whether the audio devices need synchronising.
constexpr int kConfMessageAudioDeviceSync = 20007;
// Option bits of the phone's call settings.
constexpr ULONGLONG kReceiveSlgOption = 0x80;
constexpr ULONGLONG kLaunchUrlCommandOption = 0x20;
// The location permission's kind for the SIP call plug-in.
constexpr int kLocationPermissionKind = 1;

constexpr WCHAR kStartPositionKey[] = u"messenger.view_message_pos";
constexpr WCHAR kStartPositionSection[] = u"KavoChat";

// What a row does with the message's value; false ends the handling.
using Action = bool (*)(CYLPTUI& ui, const Vrel::CStringW& value);

struct ConferenceKeyRow {
  std::u16string_view key;
  Action action;
  // The key names a family: every key that begins with it matches.
  bool prefix = false;
};

// The plug-in manager when its plug-in reports the cloud phone system.
ptui_sipcall_plugin_manager* CloudPbxPlugin() {
  ptui_sipcall_plugin_manager* plugin = GetSipcallPluginManager();
  return plugin && plugin->IsCloudPbxAvailable() ? plugin : nullptr;
}

// Runs `apply` with the value as a boolean; a value that does not convert changes nothing.
template <class F>
void WithBool(const Vrel::CStringW& value, F apply) {
  bool on = false;
  if (Vrel::StringToBool(value, on)) apply(on);
}

bool AskAudioDeviceSync(CYLPTUI& ui, const Vrel::CStringW&) {
  if (IYLPTAppAPI* app = ui.GetAppAPI()) {
    const int zero = 0;
    app->SendConfMessage(kConfMessageAudioDeviceSync, &zero, sizeof(zero));
  }
  return true;
}

bool SyncNotificationSettings(CYLPTUI&, const Vrel::CStringW&) {
  CNotificationSettingsHelper::GetInstance()->SyncSettings();
  return true;
}

bool ResyncCloudPbx(CYLPTUI&, const Vrel::CStringW&) {
  if (ptui_sipcall_plugin_manager* plugin = CloudPbxPlugin()) plugin->ResyncCloudPbxSettings();
  return true;
}

bool ResyncIntegration(CYLPTUI&, const Vrel::CStringW&) {
  ptui_sipcall_plugin_manager* plugin = GetSipcallPluginManager();
  if (plugin && plugin->IsIntegrationAvailable()) plugin->ResyncIntegrationSettings();
  return true;
}

bool DesktopBlockAll(CYLPTUI&, const Vrel::CStringW& value) {
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  int type = 0;
  if (data && Vrel::StringToInt(value, type)) data->SetGlobalNotifyKind(type);
  return true;
}

bool DndParam(CYLPTUI&, const Vrel::CStringW& value) {
  if (IPTUIChatDataManager* data = GetPTUIChatDataManager())
    data->ApplyDoNotDisturbText(value.GetString());
  return true;
}

bool MuteInCall(CYLPTUI&, const Vrel::CStringW& value) {
  if (IPTUIChatDataManager* data = GetPTUIChatDataManager())
    WithBool(value, [data](bool on) { data->SetNotifyOptionB(on ? 1 : 0); });
  return true;
}

bool SipPhoneSettings(CYLPTUI& ui, const Vrel::CStringW& value) {
  ui.ApplySipPhoneSettings(value);
  return true;
}

bool ReportDiagnostics(CYLPTUI&, const Vrel::CStringW& value) {
  ptui_sipcall_plugin_manager* plugin = GetSipcallPluginManager();
  if (plugin && plugin->IsPluginLoaded()) plugin->ReportDiagnostics(value.GetString());
  return true;
}

// The chat list's notification switches of the session service: thread-reply notices
// (option C), unread chats kept on top (setting B) and the unread badge for channels
// (setting A).
template <bool (ISessionService::*Set)(int)>
bool SessionSetting(CYLPTUI&, const Vrel::CStringW& value) {
  if (ISessionService* sessions = GetChatSessionService())
    WithBool(value, [sessions](bool on) { (sessions->*Set)(on ? 1 : 0); });
  return true;
}

bool AlwaysShowMeetingControls(CYLPTUI&, const Vrel::CStringW& value) {
  WithBool(value, [](bool on) { PostHub<kNotifyAlwaysShowMeetingControls>(on ? 1 : 0); });
  return true;
}

// Without the service or the store nothing after this row is looked at.
bool ChannelStartPosition(CYLPTUI& ui, const Vrel::CStringW& value) {
  bool on = false;
  if (!Vrel::StringToBool(value, on)) return true;
  INotificationSettingMgr* settings = ui.GetNotificationSettingMgr();
  Vrel::IKavoAppPropData* store = Vrel::GetKavoAppPropData();
  if (!settings || !store) return false;
  settings->SetChannelStartPosition(on ? 1 : 2);
  store->SetIntProperty(kStartPositionKey, on ? 2 : 3, kStartPositionSection);
  return true;
}

bool SyncPresence(CYLPTUI&, const Vrel::CStringW&) {
  if (IPTUIAccountManager* account = GetPTUIAccountManager()) account->SyncMyPresenceToConf();
  return true;
}

// The conference process's device list: each request goes to the device-list manager, which
// answers with numbered messages of its own.
bool AllowMultiDeviceLogin(CYLPTUI&, const Vrel::CStringW&) {
  if (IPTUIDeviceListManager* devices = GetDeviceListManager())
    devices->SendAllowMultiDeviceLogin();
  return true;
}

bool RequestDeviceList(CYLPTUI&, const Vrel::CStringW&) {
  if (IPTUIDeviceListManager* devices = GetDeviceListManager()) devices->RequestDeviceList();
  return true;
}

bool SignOutDevice(CYLPTUI&, const Vrel::CStringW& value) {
  if (IPTUIDeviceListManager* devices = GetDeviceListManager())
    devices->SignOutDevice(Vrel::W2A_UTF8(value).GetString());
  return true;
}

bool SignMeOutOfAllDevices(CYLPTUI&, const Vrel::CStringW&) {
  if (IPTUIDeviceListManager* devices = GetDeviceListManager()) devices->SignMeOutOfAllDevices();
  return true;
}

bool QueryChannelsInfo(CYLPTUI& ui, const Vrel::CStringW&) {
  if (IYLPTAppAPI* app = ui.GetAppAPI())
    if (IAppPhoneObject* phone = app->GetPhoneObject()) phone->QueryChannelsInfo();
  return true;
}

bool AutoDialApps(CYLPTUI&, const Vrel::CStringW& value) {
  if (ptui_sipcall_plugin_manager* plugin = CloudPbxPlugin())
    plugin->SetAutoDialApps(value.GetString());
  return true;
}

bool ShowLeaveMessage(CYLPTUI&, const Vrel::CStringW& value) {
  CYLWndContainer::GetInstance()->ShowLeaveMsgWnd(value);
  return true;
}

// The conference's post-meeting feedback event: the question, with the meeting text, unless
// the client reports a real version (one newer than none).
bool QuickFeedback(CYLPTUI& ui, const Vrel::CStringW& value) {
  IYLPTAppAPI* app = ui.GetAppAPI();
  const WCHAR* raw = app ? app->GetClientVersion() : nullptr;
  const Vrel::CStringW version(raw ? raw : u"");
  if (version.IsEmpty() || !Vrel::IsNewerVersion(version.GetString(), u""))
    CYLWndContainer::GetInstance()->ShowFeedbackWnd(0, value);
  return true;
}

// In the order the keys are tested. The headset host has a key of its own that is not part of
// this build.
constexpr ConferenceKeyRow kConferenceKeyRows[] = {
    {u"IPC_SendFeedback_Key", ShowLeaveMessage},
    {u"IPC_CONF_PT_ASK_NEED_SYNC_AUDIODEVICE_INFO", AskAudioDeviceSync},
    {u"com.kavo.ipc.conf.event.", QuickFeedback, true},
    {u"IPC_CONF_PT_SYNC_NOTIFICATION_SETTINGS_INFO", SyncNotificationSettings},
    {u"IPC_CONF_PT_SYNC_SIPCALL_CLOUDPBX_SETTINGS_INFO", ResyncCloudPbx},
    {u"IPC_CONF_PT_SYNC_SIPCALL_INTEGRATION_SETTINGS_INFO", ResyncIntegration},
    {u"IPC_CONF_TO_PT_NOTIFICATION_DESKTOP_BLOCK_ALL_TYPE", DesktopBlockAll},
    {u"IPC_CONF_TO_PT_NOTIFICATION_DND_PARAM", DndParam},
    {u"IPC_CONF_TO_PT_NOTIFICATION_MUTE_IN_CALL_TYPE", MuteInCall},
    {u"IPC_CONF_PT_SYNC_SETTINGS_TO_SIPPHONE", SipPhoneSettings},
    {u"IPC_CONF_PT_SYNC_SIPCALL_REPORT_DIAGNOSTICS", ReportDiagnostics},
    {u"IPC_CONF_PT_NOTIFICATION_REPLIES_ON_THREAD_TYPE",
     SessionSetting<&ISessionService::SetNotifyOptionC>},
    {u"IPC_CONF_PT_ACCESSIBILITY_ALWAYS_SHOW_MEETING_CTROLS", AlwaysShowMeetingControls},
    {u"IPC_CONF_PT_SYNC_KEEP_UNREAD_ON_TOP",
     SessionSetting<&ISessionService::ApplyNotifySettingValue>},
    {u"IPC_CONF_PT_START_POS_FOR_CHANNELS", ChannelStartPosition},
    {u"IPC_CONF_PT_SYNC_SHOW_UNREAD_MESSAGE_BADGE_FOR_CHANNELS",
     SessionSetting<&ISessionService::SetNotifySettingA>},
    {u"IPC_CONF_PT_SYNC_ALLOW_MULTI_DEVICE_LOGIN", AllowMultiDeviceLogin},
    {u"IPC_CONF_PT_SYNC_ACCOUNT_USER_PRESENCE_CHANGED", SyncPresence},
    {u"IPC_CONF_PT_SYNC_DEVICE_LIST", RequestDeviceList},
    {u"IPC_CONF_PT_SYNC_SIGN_OUT_DEVICE", SignOutDevice},
    {u"IPC_CONF_PT_SYNC_SIGN_ME_OUT_OF_ALL_DEVICES", SignMeOutOfAllDevices},
    {u"IPC_CONF_PT_SYNC_SIPCALL_QUERY_CHANNELS_INFO", QueryChannelsInfo},
    {u"IPC_CONF_PT_SYNC_SIPCALL_AUTODIAL_APPS_INFO", AutoDialApps},
};

}  // namespace

void CYLPTUI::OnConferenceMessage(const tagConferenceMessageRecord* record) {
  if (!record) return;
  // Every value is a text that its handler hands on as a C string (to the phone plug-in, the
  // device list, the chat settings): one holding a NUL would act on the part before it.
  if (record->value.View().find(u'\0') != std::u16string_view::npos) {
    OutputDebugStringW(u"CYLPTUI::OnConferenceMessage - a value holding a NUL is refused\n");
    return;
  }
  const std::u16string_view key = record->key.View();
  for (const ConferenceKeyRow& row : kConferenceKeyRows)
    if ((row.prefix ? key.starts_with(row.key) : key == row.key) &&
        !row.action(*this, record->value))
      return;
}

void CYLPTUI::ApplySipPhoneSettings(const Vrel::CStringW& value) {
  IAppPhoneObject* phone = m_pAppAPI ? m_pAppAPI->GetPhoneObject() : nullptr;
  ptui_sipcall_plugin_manager* plugin = GetSipcallPluginManager();
  if (!phone || !plugin || !plugin->IsPluginLoaded()) return;
  SipPhoneSetting setting;
  std::string error;
  if (!ParseSipPhoneSettings(Vrel::W2A_UTF8(value).View(), setting, error)) {
    OutputDebugStringA(("ptui: phone settings ignored, " + error + "\n").c_str());
    return;
  }
  switch (setting.kind) {
    case SipPhoneSetting::kLocationPermission:
      plugin->SetLocationPermission(kLocationPermissionKind, 0, setting.flag);
      break;
    case SipPhoneSetting::kSuppressCall: phone->SetCallSuppression(setting.flag); break;
    case SipPhoneSetting::kReceiveSlg:
      if (((phone->GetCallOptions() & kReceiveSlgOption) != 0) != setting.flag)
        phone->UpdateCallOptions(kReceiveSlgOption, setting.flag);
      break;
    case SipPhoneSetting::kManageAddress:
      if (setting.flag) plugin->OpenAddressManagement();
      break;
    case SipPhoneSetting::kLaunchUrlCommand: {
      const ULONGLONG options = phone->GetCallOptions();
      phone->SetCallOptions(setting.flag ? options | kLaunchUrlCommandOption
                                         : options & ~kLaunchUrlCommandOption);
      break;
    }
    case SipPhoneSetting::kSavedUrlCommand: phone->SetSavedUrlCommand(setting.text.c_str()); break;
    case SipPhoneSetting::kNone: break;
  }
}
