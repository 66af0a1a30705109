#include "meetings/ShareOptionDataModel.h"

#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"

namespace {

IYLPTAppMeetingAPI* SodMeetingAPI() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetMeetingAPI() : nullptr;
}

// Reads the stored value back and tells the hub, so listeners see what the app keeps.
BOOL SodAnnounce(UINT id, BOOL (IYLPTAppMeetingAPI::*get)(BOOL*)) {
  IYLPTAppMeetingAPI* meetings = SodMeetingAPI();
  if (!meetings) return FALSE;
  BOOL locked = FALSE;
  const BOOL value = (meetings->*get)(&locked);
  CNotificationCenter::GetInstance()->SendNotification(id, value ? 1 : 0, locked ? 0 : 1);
  return TRUE;
}

}  // namespace

CShareOptionDataModel::CShareOptionDataModel() = default;
CShareOptionDataModel::~CShareOptionDataModel() = default;

BOOL CShareOptionDataModel::GetShareSounds(BOOL* locked) {
  IYLPTAppMeetingAPI* meetings = SodMeetingAPI();
  if (!meetings) return TRUE;
  return meetings->GetShareOptionA(locked);
}

BOOL CShareOptionDataModel::SetShareSounds(BOOL value) {
  IYLPTAppMeetingAPI* meetings = SodMeetingAPI();
  if (!meetings || !meetings->SetShareOptionA(value)) return FALSE;
  return SodAnnounce(kNotifyShareSoundsChanged, &IYLPTAppMeetingAPI::GetShareOptionA);
}

BOOL CShareOptionDataModel::GetSecondShareOption(BOOL* locked) {
  IYLPTAppMeetingAPI* meetings = SodMeetingAPI();
  if (!meetings) return TRUE;
  return meetings->GetShareOptionB(locked);
}

BOOL CShareOptionDataModel::SetSecondShareOption(BOOL value) {
  IYLPTAppMeetingAPI* meetings = SodMeetingAPI();
  if (!meetings || !meetings->SetShareOptionB(value)) return FALSE;
  return SodAnnounce(kNotifySecondShareOptionChanged, &IYLPTAppMeetingAPI::GetShareOptionB);
}
