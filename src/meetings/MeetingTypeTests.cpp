#include "meetings/MeetingTypeTests.h"

#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "module/ModuleAccessors.h"

namespace {
constexpr int kMeetingTypeCode16 = 16;
}  // namespace

bool IsInMeetingOfType16() {
  IYLPTAppAPI* app = GetPTAppAPI();
  IYLPTAppMeetingAPI* meeting = app ? app->GetMeetingAPI() : nullptr;
  if (!meeting || meeting->GetMeetingState() == 0) return false;
  return meeting->GetMeetingTypeCode() == kMeetingTypeCode16;
}
