#pragma once
// A time picker of hour and minute with a drop-down list of times. With the upper limit
// "now" no time past the present (the clock's local time) can be set. Opening the list
// sends "time_dropdown", closing it "time_closeup". "control_title_format" ("H:mm" or
// "hh:mm tt") is the form shown; the accessibility prefixes of its hour, minute and
// day-half parts are kept as given.

#include "duilib/LabelUI.h"

namespace DuiLib {

class CTimeUI : public CLabelUI {
 public:
  CTimeUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  int GetHour() const { return m_hour; }
  int GetMinute() const { return m_minute; }
  // False for an invalid time; a time past the limit becomes the limit.
  bool SetTime(int hour, int minute);
  // "now" or empty (no limit).
  void SetUpperLimit(LPCTSTR limit);
  CDuiString GetUpperLimit() const { return m_bLimitNow ? u"now" : u""; }

  bool Activate() override;
  bool IsDropped() const { return m_bDropped; }
  // Closes the list; with a time of 0 or more picks it first.
  void CloseUp(int hour = -1, int minute = -1);

  CDuiString GetText() const override;
  // "hour", "minute", "limit", "control_title_format"; any other is kept as given.
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void DoEvent(TEventUI& event) override;

 private:
  void Clamp();

  int m_hour = 0;
  int m_minute = 0;
  bool m_bLimitNow = false;
  CDuiString m_sFormat = u"H:mm";
  bool m_bDropped = false;
};

}  // namespace DuiLib
