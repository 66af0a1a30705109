#pragma once
// The about dialog and the crash report prompt as the host reads them when they show.

namespace host {

// "about dialog TKAboutWndCls: version "…"" and "crash prompt TKWndReportCrashClass: "…",
// remaining N, remember unchecked|checked" for each of the two that is shown; nothing
// otherwise.
void PrintAboutAndCrashPrompt();

}  // namespace host
