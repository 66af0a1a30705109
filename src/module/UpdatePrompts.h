#pragma once
// What the update window is shown with: the release notes (or a text), the forced flag, the
// kind (0 a downloaded update, 1 a meeting result's prompt, 2 a check asked for again), the
// update message (its text and a second text), a data value and a text.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

struct tagUpdateWndRequest {
  Vrel::CStringW notes;
  int forced = 0;
  int kind = 0;
  Vrel::CStringW message;
  Vrel::CStringW message2;
  INT_PTR data = 0;
  Vrel::CStringW text;
  friend bool operator==(const tagUpdateWndRequest&, const tagUpdateWndRequest&) = default;
};

// Why the module considers showing the update window.
enum class UpdateCause {
  kMandatory,         // an update that must be taken
  kDownloadFinished,  // the download finished; the value says whether it must be taken
  kCheckAgain,        // the user asked to check again and no update waits
  kMeetingResult,     // a meeting result asks for a newer client (the result picks the rest)
  kUserCheck,         // the user's own update check; a downloaded update's flag decides
};

// What the module asks of the update window. The window container holds one once the
// update window is built; until then nothing is shown and callers go on with their own work.
class IUpdateWnd {
 public:
  virtual ~IUpdateWnd() = default;
  virtual bool IsVisible() = 0;
  virtual void Show(const tagUpdateWndRequest& request) = 0;
  // The download's progress: (0, 0) when it starts, (1, percent) while it runs.
  virtual void SetProgress(int kind, int value) = 0;
};
