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

using SodGetter = BOOL (IYLPTAppMeetingAPI::*)(BOOL*);
using SodSetter = BOOL (IYLPTAppMeetingAPI::*)(BOOL);

// An option is on while the app module is missing.
BOOL SodGet(SodGetter get, BOOL* locked) {
  IYLPTAppMeetingAPI* meetings = SodMeetingAPI();
  return meetings ? (meetings->*get)(locked) : TRUE;
}

// On success the stored value is read back and sent to the hub, so listeners see what the
// app keeps.
BOOL SodSet(SodSetter set, SodGetter get, UINT id, BOOL value) {
  IYLPTAppMeetingAPI* meetings = SodMeetingAPI();
  if (!meetings || !(meetings->*set)(value)) return FALSE;
  BOOL locked = FALSE;
  const BOOL stored = (meetings->*get)(&locked);
  CNotificationCenter::GetInstance()->SendNotification(id, stored ? 1 : 0, locked ? 0 : 1);
  return TRUE;
}

}  // namespace

CShareOptionDataModel::CShareOptionDataModel() = default;
CShareOptionDataModel::~CShareOptionDataModel() = default;

BOOL CShareOptionDataModel::GetShareSounds(BOOL* locked) {
  return SodGet(&IYLPTAppMeetingAPI::GetShareOptionA, locked);
}

BOOL CShareOptionDataModel::SetShareSounds(BOOL value) {
  return SodSet(&IYLPTAppMeetingAPI::SetShareOptionA, &IYLPTAppMeetingAPI::GetShareOptionA,
                kNotifyShareSoundsChanged, value);
}

BOOL CShareOptionDataModel::GetSecondShareOption(BOOL* locked) {
  return SodGet(&IYLPTAppMeetingAPI::GetShareOptionB, locked);
}

BOOL CShareOptionDataModel::SetSecondShareOption(BOOL value) {
  return SodSet(&IYLPTAppMeetingAPI::SetShareOptionB, &IYLPTAppMeetingAPI::GetShareOptionB,
                kNotifySecondShareOptionChanged, value);
}
