#pragma once
// Records the app module hands the module with its sink operations (valid during the call
// only) that the module keeps as whole copies: the entry result and the pending meeting
// result. Their layouts are the app module's.

#include "vadorar/StringT.h"

// The result of entering a meeting from a chat: three texts, the state (102: nothing to
// report), a fourth text.
struct tagEntryResultRecord {
  Vrel::CStringW first;
  Vrel::CStringW second;
  Vrel::CStringW third;
  int state = 102;
  Vrel::CStringW fourth;
};

// The result of a meeting the user asked to join while another was pending: a code (0
// success), the state, the meeting's id and number, the name of who asked, and two trailing
// texts (the join's addresses).
struct tagPendingMeetingRecord {
  int code = 0;
  int state = 102;
  Vrel::CStringW meetingId;
  int number = 0;
  Vrel::CStringW name;
  Vrel::CStringW trailing1;
  Vrel::CStringW trailing2;
};

// The sign-in domain the app module asks the user to confirm (OnDomainChoice): three texts,
// the domain, a fallback domain text used when the domain is empty, and the kind (101 signs
// in to the government cloud).
struct tagDomainChoiceRecord {
  Vrel::CStringW first;
  Vrel::CStringW second;
  Vrel::CStringW third;
  Vrel::CStringW domain;
  Vrel::CStringW fallback;
  int kind = 102;
};

// The five texts of the sign-in disclaimer (ShowLoginDisclaimer); all empty when the app
// module could not get them.
struct tagLoginDisclaimerRecord {
  Vrel::CStringW texts[5];
};

// The sign-in result the app module reports with OnSignInResultRecord: a code (102: no
// result), two texts, two values and two more texts.
struct tagAppSignInResult {
  int code = 102;
  Vrel::CStringW first;
  Vrel::CStringW second;
  int valueA = 0;
  int valueB = 0;
  Vrel::CStringW third;
  Vrel::CStringW fourth;
};

// The required update the app module hands the module (ShowForceUpdate). The module reads
// the web address, the version, the title, the extra description and the link address; the
// other values are the app module's and go back to it unchanged.
struct ForceUpdateInfo {
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
  int value4 = 0;
  Vrel::CStringW webAddress;
  Vrel::CStringW version;
  Vrel::CStringW spareText;
  Vrel::CStringW title;
  Vrel::CStringW extraDescription;
  Vrel::CStringW linkAddress;
  int value5 = 0;
  Vrel::CStringW spareText2;
};
