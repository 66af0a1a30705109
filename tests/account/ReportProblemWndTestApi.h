#pragma once
// What the problem report window keeps to itself, for tests: the source it was opened for.

#include "account/dialogs/ReportProblemWnd.h"

class CReportProblemWndTestApi {
 public:
  static int GetSourceKind(const CReportProblemWnd& window) { return window.GetSourceKind(); }
  static const Vrel::CStringW& GetSourceText(const CReportProblemWnd& window) {
    return window.GetSourceText();
  }
};
