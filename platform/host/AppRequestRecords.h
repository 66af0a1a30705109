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
