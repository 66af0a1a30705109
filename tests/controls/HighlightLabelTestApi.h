#pragma once
// Test access to a highlight label: its matches, colour, and how often and how much of its
// text it measured for boxes, and the keyword it keeps.

#include <vector>

#include "controls/HighlightLabel.h"

class HighlightLabelTestApi {
 public:
  static const std::vector<int>& Matches(const CHighlightLabel& l) { return l.m_vecMatchPos; }
  static DWORD Color(const CHighlightLabel& l) { return l.m_dwHighlightColor; }
  static bool UseRound(const CHighlightLabel& l) { return l.m_bUseRound; }
  static int MeasureCount(const CHighlightLabel& l) { return l.m_iMeasureCount; }
  static long long MeasuredUnits(const CHighlightLabel& l) { return l.m_measuredUnits; }
  static DuiLib::CDuiString GetHighlightKeyword(const CHighlightLabel& l) {
    return l.GetHighlightKeyword();
  }
};
