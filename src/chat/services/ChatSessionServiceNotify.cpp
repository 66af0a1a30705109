// Placeholder bodies while the operations are being written; replaced whole.
#include "chat/services/ChatSessionService.h"

int64_t MakeTodayLocalTime(int, int) { return 0; }
bool CChatSessionService::SetDoNotDisturbSchedule(int, int, int, int, int, int) { return false; }
bool CChatSessionService::IsInDoNotDisturbPeriod() { return false; }
bool CChatSessionService::IsDoNotDisturbScheduleOn() { return false; }
bool CChatSessionService::AddSessionNotifyAll(const WCHAR*) { return false; }
bool CChatSessionService::IsSessionNotifyAll(const WCHAR*) { return false; }
bool CChatSessionService::AddSessionNotifyNone(const WCHAR*) { return false; }
bool CChatSessionService::IsSessionNotifyNone(const WCHAR*) { return false; }
bool CChatSessionService::AddSessionNotifyMentions(const WCHAR*) { return false; }
bool CChatSessionService::IsSessionNotifyMentions(const WCHAR*) { return false; }
void CChatSessionService::ResetSessionExceptions() {}
bool CChatSessionService::IsSessionInNotifyExceptions(const WCHAR*) { return false; }
bool CChatSessionService::SetGlobalNotifyKind(int) { return false; }
int CChatSessionService::GetGlobalNotifyKind() { return 0; }
bool CChatSessionService::SetNotifySnooze(const NotifySnoozeRecord&) { return false; }
bool CChatSessionService::IsNotifySnoozed() { return false; }
bool CChatSessionService::SetNotifyOptionA(int) { return false; }
bool CChatSessionService::IsNotifyOptionAOn() { return false; }
bool CChatSessionService::SetNotifyOptionB(int) { return false; }
bool CChatSessionService::SetNotifyOptionC(int) { return false; }
int CChatSessionService::GetNotifyOptionC() { return 0; }
bool CChatSessionService::AddNotifyLists(const ns_kavo_messager::IdList&,
                                         const ns_kavo_messager::IdList&) {
  return false;
}
bool CChatSessionService::IsInNotifyListA(const WCHAR*) { return false; }
bool CChatSessionService::RemoveNotifyLists(const ns_kavo_messager::IdList&,
                                            const ns_kavo_messager::IdList&) {
  return false;
}
bool CChatSessionService::IsInNotifyListB(const WCHAR*) { return false; }
void CChatSessionService::SetSessionValue(const WCHAR*, int) {}
bool CChatSessionService::ApplyNotifySettingValue(int) { return false; }
int CChatSessionService::GetNotifySettingA() { return 0; }
bool CChatSessionService::SetNotifySettingA(int) { return false; }
int CChatSessionService::GetNotifySettingB() { return 0; }
bool CChatSessionService::SetSessionNotifySetting(const WCHAR*, int) { return false; }
int CChatSessionService::GetSessionNotifySetting(const WCHAR*) { return 0; }
bool CChatSessionService::SetSessionMuted(const WCHAR*, bool) { return false; }
bool CChatSessionService::IsSessionMuted(const WCHAR*) { return false; }
