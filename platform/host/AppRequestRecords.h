#pragma once
// Records the app module hands the module with its requests and notices (OnAppRequest,
// OnAppNotify) beside the invitation request of IYLPTAppSink.h. Their layouts are the app
// module's.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// A question of the conference process the user confirms (OnAppRequest 7, 16 and 30). It is
// the app module's object and stays valid until the module answers it: the confirmation
// dialog keeps its address as its data value and hands it back with the answer.
struct tagConfirmationRequest {
  // Bit 64: the question of code 7 in its other wording.
  UINT flags = 0;
};

// What the invitation window of OnAppNotify 27 shows, and the block its hub handlers read
// through notification 170. Valid during the call only.
struct tagInvitationDialogRecord {
  HWND owner = nullptr;
  Vrel::CStringW text;
  int valueA = 0;
  int valueB = 0;
  struct Details {
    Vrel::CStringW meetingId;
    LONGLONG meetingNumber = 0;
  } details;
};

// OnAppRequest's code for a chat or a call asked for from outside the client (a link that
// opens the client). The record is the app module's and lives for the call only; the app
// module keeps the request as its pending launch request (IYLPTAppAPI::GetPendingLaunchRequest)
// until another one replaces it.
constexpr int kAppRequestChatLaunch = 40;
struct tagChatLaunchRequest {
  const WCHAR* jid = u"";        // the chat's contact or group; may be empty
  const WCHAR* requestId = u"";  // the request's own id
  const WCHAR* text = u"";
  int kind = 102;              // 102 and above: the kinds of chat requests
  const WCHAR* address = u"";  // an e-mail address to invite when the JID is unknown
  const WCHAR* callKey = u"";  // a call: the number or name of whom to call
};
