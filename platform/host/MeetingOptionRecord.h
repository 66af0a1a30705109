#pragma once
// The options of a meeting the user is asked to start or join, as the module hands them to
// the app module's meeting face: twelve texts, a value, then four more texts.

#include "vadorar/StringT.h"

struct tagMeetingOptionRecord {
  Vrel::CStringW texts[12];  // texts[0] is the meeting's name, shown by the prompts
  int value = 0;
  Vrel::CStringW moreTexts[4];
};
