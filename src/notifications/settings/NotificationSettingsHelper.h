#pragma once
// The one object that keeps the module's views in step with the chat notification settings.
// It holds no state; the session service and the settings windows call it after they change
// a session's notification kind or its own value.

#include <vector>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CNotificationSettingsHelper {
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

 private:
  CNotificationSettingsHelper() = default;
};
