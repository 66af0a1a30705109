#pragma once
// A keyed message of the conference process, handed to the module with OnAppRequest code
// 11. The record is the app module's and valid during the call only.

#include "vadorar/StringT.h"

struct tagConferenceMessageRecord {
  // Compared case-sensitively.
  Vrel::CStringW key;
  // Numbers and switches travel as decimal text.
  Vrel::CStringW value;
};
