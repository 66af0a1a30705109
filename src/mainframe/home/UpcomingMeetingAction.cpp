/*
 * Turns one meeting record into at most one start, join or answer for the caller. The branches are
 * tried in order, so a meeting number wins over a web address and a web address over a join link.
 */
#include "mainframe/home/UpcomingMeetingAction.h"

#include <string>

#include "meetings/IMeetingControlUIManager.h"

EUpcomingMeetingAction RunUpcomingMeetingAction(const tagHomeUpcomingMeeting& meeting,
                                                IMeetingControlUIManager& control) {
  if (meeting.kind == 0 && meeting.meetingNumber != 0) {
    control.StartMeetingByNumber(meeting.meetingNumber);
  } else if (meeting.kind == 1 && meeting.meetingNumber != 0) {
    control.LaunchJoinMeetingLink(meeting.meetingNumber, std::u16string(meeting.password.View()));
  } else if (meeting.kind == 1 && !meeting.webAddress.IsEmpty()) {
    // A web address with another scheme ends as kNone; the join link is not tried after it.
    if (IsUpcomingMeetingWebAddress(meeting.webAddress))
      return EUpcomingMeetingAction::kOpenWebAddress;
  } else if (meeting.kind == 1 && !meeting.joinLink.IsEmpty()) {
    if (IsUpcomingMeetingWebAddress(meeting.joinLink))
      control.JoinMeetingByUrl(meeting.joinLink.GetString(), meeting.password.GetString());
  } else if (meeting.kind == 2) {
    return EUpcomingMeetingAction::kOpenDetail;
  }
  return EUpcomingMeetingAction::kNone;
}

bool IsUpcomingMeetingWebAddress(const Vrel::CStringW& address) {
  const Vrel::CStringW lower = Vrel::CStringW(address).MakeLower();
  return lower.Find(u"http://") == 0 || lower.Find(u"https://") == 0;
}
