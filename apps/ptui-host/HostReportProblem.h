#pragma once
// The report-a-problem form as the host reads it when it shows.

namespace host {

// "report form TKWndReportProblemClass: send enabled|disabled" while the form is shown;
// nothing otherwise. While the date picker's month view is open, "report form month view:
// TITLE" (the month shown); while the time picker's list is open, "report form time list: N
// times from FIRST to LAST".
void PrintReportProblemForm();

}  // namespace host
