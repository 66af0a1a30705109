/*
 * Collects the notification settings from their services into one text, sends it to the conference
 * process as UTF-8 and tells the module's views through the hub. The change callbacks run
 * SyncSettings, and those about groups, unread badges or unread on top add a hub notice of their
 * own. The variants that take session ids then bring the mutes of those sessions in line through
 * ApplyMuteRule. The text is built anew from the services on every call, so a changed value must
 * be stored before its callback runs.
 */
#include "notifications/settings/NotificationSettingsHelper.h"

#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/INotificationSettingMgr.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/NotificationCenter.h"
#include "module/YLPTUI.h"
#include "win32/Utf.h"

#include <string>

namespace {

constexpr int kConfMessageNotificationSettings = 20008;

// The words the conference process reads back as booleans.
const char16_t* BoolText(bool on) { return on ? u"true" : u"false"; }

std::u16string NumberText(int value) { return pt::Utf8ToUtf16(std::to_string(value)); }

// A contact exception counts while its buddy is known, not restricted, not blocked and not
// left out by the messenger, tested in that order.
bool CountsAsContactException(CYLPTUI& ui, ns_kavo_messager::IKavoMessenger& messenger,
                              const std::u16string& jid) {
  ns_kavo_messager::IMessengerBuddy* buddy = ui.GetBuddyByJid(jid.c_str());
  return buddy && !buddy->IsRestricted() && !messenger.IsBlocked(jid.c_str()) &&
         !messenger.IsJidExcluded(jid.c_str());
}

// The badge switches as the session service reads them; nothing posted without it.
void PostUnreadBadgeSwitch() {
  if (ISessionService* sessions = GetSessionService())
    PostHub<kNotifyUnreadBadgeSettingChanged>(sessions->GetNotifySettingA(), nullptr);
}

void ApplyMuteRule(CChatSessionService& sessions, const WCHAR* sessionId) {
  // A session with a nonzero setting and the kind none passes both tests. It is unmuted first and
  // drawn as silenced second; the other way round, the redraw that comes with unmuting would have
  // the last word.
  if (sessions.GetSessionNotifySetting(sessionId) != 0 || sessions.IsSessionNotifyAll(sessionId) ||
      sessions.IsSessionNotifyMentions(sessionId))
    sessions.SetSessionMuted(sessionId, false);
  // Apart from the step above: a session of the kind none is drawn silenced whatever its
  // switch says.
  if (sessions.IsSessionNotifyNone(sessionId)) SendHub<kNotifySessionMuteChanged>(sessionId, 0);
}

}  // namespace

CNotificationSettingsHelper* CNotificationSettingsHelper::GetInstance() {
  // Built once even when several threads make the first call. Callers share this object and must
  // not delete it.
  static CNotificationSettingsHelper instance;
  return &instance;
}

void CNotificationSettingsHelper::ApplySessionMuteRules(
    const std::vector<Vrel::CStringW>& sessionIds) {
  if (sessionIds.empty()) return;
  CChatSessionService* sessions = GetChatSessionService();
  if (!sessions) return;
  for (const Vrel::CStringW& id : sessionIds) ApplyMuteRule(*sessions, id);
}

void CNotificationSettingsHelper::ReapplySessionMutes(const WCHAR* sessionId) {
  // Without an id there is no session to correct, so null and the empty string end here.
  if (!sessionId || !*sessionId) return;
  CChatSessionService* sessions = GetChatSessionService();
  if (sessions) ApplyMuteRule(*sessions, sessionId);
}

bool CNotificationSettingsHelper::BuildSettingsText(Vrel::CStringW& text) {
  CYLPTUI* ui = GetYLPTUI();
  INotificationSettingMgr* settings = ui ? ui->GetNotificationSettingMgr() : nullptr;
  ns_kavo_messager::IKavoMessenger* messenger = ui ? ui->GetMessenger() : nullptr;
  ISessionService* sessions = GetSessionService();
  // Everything is tested before the first field is written, so no half-built text can come out.
  // The chat data manager is just required to exist; no field is read from it.
  if (!settings || !messenger || !sessions || !GetPTUIChatDataManager()) return false;

  std::u16string out;
  const int option = sessions->GetGlobalNotifyKind();
  // Values other than 0 and 1 go as 2, so an option of 5 is sent as "2;".
  out += NumberText(option == 0 || option == 1 ? option : 2) + u";";

  // An unreadable list counts as empty. The lists are only counted, so they are read in
  // place: every settings change sends this text, and the lists run to many thousands.
  int groups = 0;
  settings->VisitGroupLevels([&groups, messenger](const NotifySessionEntry& entry) {
    // A level stored for a group the messenger does not find is left out of the count.
    if (messenger->GetGroupById(entry.sessionId.c_str())) ++groups;
  });
  out += NumberText(groups) + u";";

  int counted = 0;
  settings->VisitContactExceptions([&counted, ui, messenger](const std::u16string& jid) {
    if (CountsAsContactException(*ui, *messenger, jid)) ++counted;
  });
  int keywords = 0;
  settings->VisitKeywords([&keywords](const std::u16string&) { ++keywords; });
  // With option 1, two groups, no contact exception and three keywords, the text reads "1;2;0;3;"
  // after the next line.
  out += NumberText(counted) + u";";
  out += NumberText(keywords) + u";";

  // An unreadable record goes as quiet hours on from 0:0 to 0:0.
  NotifyScheduleRecord quiet;
  quiet.enabled = 0;
  settings->GetQuietHours(quiet);
  // The test is turned round: 0 in the record writes "true", any other value "false".
  out += BoolText(quiet.enabled == 0);
  out += u";" + NumberText(quiet.startHour) + u":" + NumberText(quiet.startMinute) + u"to" +
         NumberText(quiet.endHour) + u":" + NumberText(quiet.endMinute) + u";";

  out += BoolText(sessions->IsQuietWhenBusy());
  out += u";";
  out += BoolText(sessions->GetNotifySettingB() != 0);
  out += u";";
  out += BoolText(sessions->GetNotifySettingA() != 0);
  out += u";";
  // Start position 1 goes as "true" and every other position as "false".
  out += BoolText(settings->GetChannelStartPosition() == 1);
  out += u";";
  // An unreadable switch goes as off.
  int threadReplies = 0;
  settings->GetRepliesOnThreadSwitch(threadReplies);
  // The last field has no separator after it: eleven fields, ten semicolons.
  out += BoolText(threadReplies != 0);
  text = out.c_str();
  return true;
}

int CNotificationSettingsHelper::SyncSettings() {
  Vrel::CStringW text;
  if (!BuildSettingsText(text)) return 0;
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return 0;
  // Must stay alive through the call below, which gets a bare pointer and a length. The length
  // counts UTF-8 bytes, not the characters of the text.
  const std::string bytes = pt::Utf16ToUtf8(text.View());
  return app->SendConfMessage(kConfMessageNotificationSettings, bytes.data(),
                              static_cast<int>(bytes.size()));
}

// The text carries the whole state, so these notices need not say which setting changed.
void CNotificationSettingsHelper::OnSettingChangedA() { SyncSettings(); }
void CNotificationSettingsHelper::OnSettingChangedB() { SyncSettings(); }
void CNotificationSettingsHelper::OnSettingChangedD() { SyncSettings(); }
void CNotificationSettingsHelper::OnSettingChangedH() { SyncSettings(); }
void CNotificationSettingsHelper::OnSettingChangedI() { SyncSettings(); }
void CNotificationSettingsHelper::OnSettingChangedO() { SyncSettings(); }

void CNotificationSettingsHelper::OnGroupSettingsChanged() {
  SyncSettings();
  // The notice carries no value, just the fact that group levels changed.
  PostHub<kNotifyGroupNotifySettingsChanged>(0, 0);
}

void CNotificationSettingsHelper::OnGroupSettingsChangedForSessions(
    const std::vector<Vrel::CStringW>& ids) {
  // The general part runs whatever the list holds; an empty list just skips the mute step.
  OnGroupSettingsChanged();
  ApplySessionMuteRules(ids);
}

void CNotificationSettingsHelper::OnKeepUnreadOnTopChanged() {
  SyncSettings();
  // The value is read from the session service now, so the notice carries what is in force when it
  // is posted.
  if (ISessionService* sessions = GetSessionService())
    PostHub<kNotifyUnreadOnTopChanged>(sessions->GetNotifySettingB(), 0);
}

void CNotificationSettingsHelper::OnUnreadBadgeSettingChanged() {
  SyncSettings();
  PostUnreadBadgeSwitch();
}

// The channels' badge takes the same route as the general one, and the notice carries the same
// switch.
void CNotificationSettingsHelper::OnChannelUnreadBadgeChanged() { OnUnreadBadgeSettingChanged(); }

void CNotificationSettingsHelper::OnChannelUnreadBadgeChangedForSessions(
    const std::vector<Vrel::CStringW>& ids) {
  OnUnreadBadgeSettingChanged();
  ApplySessionMuteRules(ids);
}

void CNotificationSettingsHelper::OnChannelStartPositionChanged() {
  CChatDataManager* data = GetChatDataManager();
  if (!data) return;
  // Runs before the settings are sent, so the stored position is already in line when the
  // conference process hears of the change.
  data->SyncViewMessagePosition();
  SyncSettings();
}
