#pragma once
// The action of an upcoming meeting, shared by the home page's card and the narrow layout's
// drop-down: the start and the joins run here; what each caller does its own way comes back.

#include "mainframe/home/IPTHomeUpcomingMeetingDataModel.h"
#include "vadorar/StringT.h"

class IMeetingControlUIManager;

enum class EUpcomingMeetingAction {
  kNone,            // done, or nothing to do
  kOpenWebAddress,  // a web meeting whose address may open in the browser
  kOpenDetail,      // a calendar event without a meeting: its details
};

// Kind 0 with a number starts it; kind 1 joins by its number, else (without a web address)
// by its join link when that is an "http://" or "https://" address. A web meeting answers
// kOpenWebAddress only for such an address; kind 2 answers kOpenDetail.
EUpcomingMeetingAction RunUpcomingMeetingAction(const tagHomeUpcomingMeeting& meeting,
                                                IMeetingControlUIManager& control);

// Only "http://" and "https://" addresses open (ignoring case): organizers write them.
bool IsUpcomingMeetingWebAddress(const Vrel::CStringW& address);
