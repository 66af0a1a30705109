/*
 * Tells the meet button whether a meeting would start with video and which tip fits the current
 * meeting state. Nothing is cached, so each call reads the services anew.
 */
#include "chat/info/items/MemberRowMeeting.h"

#include "chat/ResourceIds.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "meetings/IMeetingControlUIManager.h"
#include "meetings/MeetingOptionDataModel.h"
#include "module/ModuleAccessors.h"

namespace {

// The meeting face's states and the sub-state under which a running meeting offers nothing.
constexpr int kMemberMeetNoMeeting = 0;
constexpr int kMemberMeetRunning = 2;
constexpr int kMemberMeetSubStateQuiet = 16;

}  // namespace

int IsMeetStartWithVideo() {
  IMeetingControlUIManager* control = GetMeetingControlUIManager();
  return control ? control->IsStartWithVideo(u"") : 1;
}

bool GetMemberMeetTipId(UINT& tipId) {
  // Cleared before any return, so a caller gets no stale id even when the answer is false.
  tipId = 0;
  IYLPTAppAPI* app = GetPTAppAPI();
  IYLPTAppMeetingAPI* meetings = app ? app->GetMeetingAPI() : nullptr;
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  if (!meetings || !options) return false;
  switch (meetings->GetMeetingState()) {
    case kMemberMeetNoMeeting:
      tipId = options->IsStartWithVideo() ? chat_res::kStringStartMeetingsWithVideo
                                          : chat_res::kStringStartWithoutVideo;
      break;
    case kMemberMeetRunning:
      // In the quiet sub-state the id stays 0 while the function still returns true: the button's
      // tip is to be removed, not left as it was. The default case ends the same way.
      if (meetings->GetMeetingSubState() != kMemberMeetSubStateQuiet)
        tipId = chat_res::kStringJoinMeetingTip;
      break;
    default: break;
  }
  return true;
}
