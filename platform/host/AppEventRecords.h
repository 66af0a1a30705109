#pragma once
// Records the app module hands the module with its general events (OnAppEvent) and data
// events (OnAppDataEvent). Each is the app module's and valid during the call only; the
// module reads the fields named here and passes the rest on unread.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// General event 33: a notice about a meeting the user tried to reach. The kind chooses the
// text (0: nothing to tell); the data goes with the notice's dialog unchanged.
struct tagAppEventNoticeRecord {
  int data = 0;
  int kind = 0;
};

// General event 51 carries no record but a text (const WCHAR*, NUL-terminated): a decimal
// code of the sign-in step the app module reached.

// Data event 10: an account's state changed. The record names the contact and carries two
// further texts and a 64-bit value; the module compares the contact with the user's own and
// the two texts with each other to tell whether the event is about this client's own
// account.
struct tagAccountEventRecord {
  Vrel::CStringW contactId;
  Vrel::CStringW textA;
  Vrel::CStringW textB;
  LONGLONG value = 0;
};

// Data event 5: a value of a session's event for its open page (a session id and a
// number).
struct tagSessionValueEvent {
  Vrel::CStringW sessionId;
  int value = 0;
};

// Data event 25: a request of the mail client's chat integration, which runs in another
// process. The kind (0 chat, 1 phone, 2 meeting) and the sub-code choose the action; the id
// names whom the request is about, the second text a chat session, the third a number to
// call.
struct tagOutlookRequestRecord {
  int kind = 0;
  Vrel::CStringW id;
  Vrel::CStringW second;
  Vrel::CStringW third;
  int subCode = 0;
};

// Data event 24: a meeting reminder the backend asks the module to show (the module sends it
// on as hub 99). State 1 withdraws the reminder of the id; any other state shows it, with the
// message sound. The minutes left count down to the start and are negative once it passed.
struct tagNoticeToastRecord {
  Vrel::CStringW id;             // the reminder's id
  int joinFlag = 0;              // non-zero: the user joins; zero: the user starts the meeting
  Vrel::CStringW text;           // the line prefix (the day and time)
  Vrel::CStringW meetingNumber;  // decimal
  Vrel::CStringW title;          // the topic
  int minutesLeft = 0;
  int state = 0;  // the action
  Vrel::CStringW personalLink;
  Vrel::CStringW password;
  Vrel::CStringW directJoinAddress;  // a web address that joins an event meeting directly
};
