// The simulated app module's side of the meeting cards in chats: the web service it hands
// out, the card check and the joins.

#include "sim/SimAppModule.h"
#include "sim/SimHost.h"
#include "win32/CaseMap.h"
#include "win32/Utf.h"

namespace sim {

IWebService* SimAppModule::GetWebService() {
  return webServicePresent_ ? static_cast<IWebService*>(&host_.Web()) : nullptr;
}

BOOL SimAppModule::MeetingCardService::CanJoin(const WCHAR* messageKey) {
  const std::u16string key = pt::WideString(messageKey);
  calls_.Add("CanJoin", key);
  return refused.count(pt::LowerCase(key)) ? FALSE : TRUE;
}

int SimAppModule::JoinMeeting(const JoinMeetingRequest& request) {
  calls_.Add("JoinMeeting", request.meetingNumber, request.firstText, request.secondText,
             request.fourthText, request.valueC, request.valueD, request.extraText,
             request.hasExtraText, request.finalValueA, request.finalValueB);
  joinRequests_.push_back(request);
  return 0;
}

BOOL SimAppModule::OpenInAppLink(const WCHAR* link, int kind) {
  const std::u16string text = link ? link : u"";
  calls_.Add("OpenInAppLink", text, kind);
  return inAppLinks_.count(text) ? TRUE : FALSE;
}

}  // namespace sim
