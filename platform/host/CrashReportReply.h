#pragma once
// The user's answer to the crash report prompt, as the module hands it back to the app
// module, which sends (or keeps) the crash data and honours the remembered choice. Its layout
// is the app module's.

#include <cstdint>

#include "vadorar/StringT.h"

struct CrashReportReply {
  // Non-zero when the user chose to send the report.
  int32_t send = 0;
  // 1: sent and "do not ask again" checked; 2: not sent with the box checked; 0: the box
  // unchecked, or the prompt closed another way.
  int32_t rememberedChoice = 0;
  // The user's comment when sending, else empty.
  Vrel::CStringW comment;
};
