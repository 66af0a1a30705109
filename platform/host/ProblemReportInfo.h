#pragma once
// The problem report the module hands the app module to send: what the user chose and wrote
// in the report form. Its layout is the app module's.

#include <cstdint>

#include "vadorar/StringT.h"

struct ProblemReportInfo {
  // The feature concerned (4: another feature).
  int featureId = 4;
  // The kind of problem (41: another problem, the only one of feature 4).
  int problemId = 41;
  // When it happened: the common library's time (microseconds since 1970, from local time).
  int64_t problemTime = 0;
  Vrel::CStringW description;
  // The support ticket number; empty when the user has none.
  Vrel::CStringW ticketNumber;
  Vrel::CStringW firstText;
  Vrel::CStringW secondText;
  // Where the request came from, as its caller named it.
  Vrel::CStringW sourceText;
  // Non-zero when diagnostic information may go with the report.
  int includeInformation = 1;
};
