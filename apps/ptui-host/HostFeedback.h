#pragma once
// What the demo host prints of the meeting feedback windows when they are shown.

namespace host {

// "feedback window kFeedbackWndClass: ..." and "bad experience window
// kBadExperienceWndClass: ..." for the shown windows; nothing otherwise.
void PrintFeedbackWindows();

}  // namespace host
