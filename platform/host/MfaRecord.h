#pragma once
// The second-factor record of a sign-in (role name: the multi-factor record): what the app
// module offers when a sign-in needs a second factor, handed back with the typed code.

#include "vadorar/StringT.h"

struct tagMfaRecord {
  // Nonzero: the second factor is completed on the web page at webAddress, not here.
  int webCompletion = 0;
  int appAvailable = 0;
  int smsAvailable = 0;
  int callAvailable = 0;
  int recoveryAvailable = 0;
  Vrel::CStringW webAddress;
  // Passed when a code is requested.
  Vrel::CStringW requestToken;
  // Formatted into the descriptions as plain text (the number the code goes to).
  Vrel::CStringW phoneText;
  // The code the user typed, set just before verification and wiped right after.
  Vrel::CStringW code;
  // 1 authenticator app, 2 SMS, 3 phone call, 4 recovery code.
  int method = 0;
};
