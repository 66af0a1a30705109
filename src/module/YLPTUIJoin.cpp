// Joining a meeting without an account, from the sign-in window.
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "module/YLPTUI.h"

int CYLPTUI::StartJoinMeeting() {
  IYLPTAppAPI* app = GetAppAPI();
  IYLPTAppMeetingAPI* meetings = app ? app->GetMeetingAPI() : nullptr;
  if (!meetings) return 0;
  int result = 0;
  const tagJoinMeetingParam empty;
  return meetings->JoinMeeting(result, empty);
}
