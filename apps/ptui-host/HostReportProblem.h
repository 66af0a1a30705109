#pragma once
// The report-a-problem form as the host reads it when it shows.

namespace host {

// "report form TKWndReportProblemClass: send enabled|disabled" while the form is shown;
// nothing otherwise.
void PrintReportProblemForm();

}  // namespace host
