#pragma once
// The one object that keeps the module's views and the conference process in step with the
// chat notification settings. It holds no state. The notification-settings service tells it
// of every change it accepted (the chat manager hands it over once); the session service and
// the settings windows call it after they change a session's notification kind or its own
// value, and the module frame when the conference process asks for the settings.

#include <vector>

#include "host/SettingUICallBack.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CNotificationSettingsHelper final : public ns_im_notification::SettingUICallBack {
 public:
  // Built on the first call (the module frame makes that call at start-up) and kept until
  // the process ends.
  static CNotificationSettingsHelper* GetInstance();

  // Puts each listed session's mute switch in line with its notification settings, in list
  // order: a session with a value of its own or with the kind all or mentions is unmuted
  // (which redraws it); a session of the kind none is redrawn as silenced with
  // kNotifySessionMuteChanged, its switch left alone. Nothing without the session service.
  void ApplySessionMuteRules(const std::vector<Vrel::CStringW>& sessionIds);
  void ReapplySessionMutes(const std::vector<Vrel::CStringW>& sessionIds) {
    ApplySessionMuteRules(sessionIds);
  }
  // The same for one session.
  void ReapplySessionMutes(const WCHAR* sessionId);

  // Sends the settings text (BuildSettingsText) to the conference process as message 20008;
  // the send's answer, 0 when nothing was sent.
  int SyncSettings();
  // The current settings as one text of eleven ';'-separated fields: the default option,
  // the counts of groups with a level of their own, of contact exceptions and of keywords,
  // quiet hours on and their period ("22:0to7:30"), then mute in calls, keep unread on top,
  // the channels' unread badge, the channels' start position and thread-reply notices.
  // False, with the text untouched, without the notification-settings service, the
  // messenger, the session service or the chat data manager.
  static bool BuildSettingsText(Vrel::CStringW& text);

  // The service's notices: each change but the two plain notices re-sends the settings;
  // group levels and unread badges also tell the views and correct the sessions' mutes.
  void OnSettingChangedA() override;
  void OnSettingChangedB() override;
  void OnSettingChangedD() override;
  void OnGroupSettingsChanged() override;
  void OnGroupSettingsChangedForSessions(const std::vector<Vrel::CStringW>& ids) override;
  void OnSettingChangedH() override;
  void OnSettingChangedI() override;
  void OnKeepUnreadOnTopChanged() override;
  void OnUnreadBadgeSettingChanged() override;
  void OnChannelUnreadBadgeChanged() override;
  void OnChannelUnreadBadgeChangedForSessions(const std::vector<Vrel::CStringW>& ids) override;
  // Only while the chat data exists: the stored start position is first put in line with
  // the service's.
  void OnChannelStartPositionChanged() override;
  void OnSettingChangedO() override;

 private:
  CNotificationSettingsHelper() = default;
};
