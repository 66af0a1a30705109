#pragma once
// What a compose box outside the page (a thread's comment box, a message being edited with
// its files) hands the page when the user adds a file there: it fills one on its stack and
// sends it while the send runs, so the page's own helper is never asked.

#include "vadorar/StringT.h"

class CChatInputBoxHelper;

struct AttachFileRequest {
  Vrel::CStringW sessionId;
  // The thread or the edited message the file goes with.
  Vrel::CStringW messageId;
  // The asking box's helper, not owned.
  CChatInputBoxHelper* inputHelper = nullptr;
  Vrel::CStringW filePath;
};
