#include "notifications/settings/NotificationSettingsHelper.h"

#include "chat/services/ChatSessionService.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/NotificationCenter.h"

namespace {

void ApplyMuteRule(CChatSessionService& sessions, const WCHAR* sessionId) {
  if (sessions.GetSessionNotifySetting(sessionId) != 0 || sessions.IsSessionNotifyAll(sessionId) ||
      sessions.IsSessionNotifyMentions(sessionId))
    sessions.SetSessionMuted(sessionId, false);
  // Apart from the step above: a session of the kind none is drawn silenced whatever its
  // switch says.
  if (sessions.IsSessionNotifyNone(sessionId)) SendHub<kNotifySessionMuteChanged>(sessionId, 0);
}

}  // namespace

CNotificationSettingsHelper* CNotificationSettingsHelper::GetInstance() {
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
  if (!sessionId || !*sessionId) return;
  CChatSessionService* sessions = GetChatSessionService();
  if (sessions) ApplyMuteRule(*sessions, sessionId);
}
