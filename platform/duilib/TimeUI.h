#pragma once
// A time picker of hour and minute with a drop-down list of times (`CTimeWnd`). With the
// upper limit "now" no time past the present (the clock's local time) can be set or is
// listed. Opening the list (a click, F4, Alt+Down, `Activate`) sends "time_dropdown",
// closing it (`CloseUp`, Escape, a pick, a click elsewhere) "time_closeup", after the picked
// time is set. "control_title_format" ("H:mm" or
// "hh:mm tt") is the form shown; the accessibility prefixes of its hour, minute and
// day-half parts are kept as given.

#include "duilib/LabelUI.h"

namespace DuiLib {

class CTimeWnd;

class CTimeUI : public CLabelUI {
 public:
  CTimeUI();
  ~CTimeUI() override;
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  int GetHour() const { return m_hour; }
  int GetMinute() const { return m_minute; }
  // False for an invalid time; a time past the limit becomes the limit.
  bool SetTime(int hour, int minute);
  // "now" or empty (no limit).
  void SetUpperLimit(LPCTSTR limit);
  CDuiString GetUpperLimit() const { return m_bLimitNow ? u"now" : u""; }
  // The latest minute of the day that can be set (the present one under "now").
  int GetLatestMinute() const;

  bool Activate() override;
  bool IsDropped() const { return m_bDropped; }
  // Closes the list; with a time of 0 or more picks it first.
  void CloseUp(int hour = -1, int minute = -1);
  // The open list; null while closed or when it could not be made.
  CTimeWnd* GetDropWindow() const { return m_pWindow; }
  // The press that takes the activation from the list is not heard again.
  void IgnoreNextPress() { m_bIgnorePress = true; }
  // The list's window went on its own.
  void OnDropWindowGone();
  // A time in the picker's form.
  CDuiString FormatTime(int hour, int minute) const;

  CDuiString GetText() const override;
  // "hour", "minute", "limit", "control_title_format"; any other is kept as given.
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void DoEvent(TEventUI& event) override;

 protected:
  // The closed box shows the time.
  CDuiString GetDisplayText() const override { return GetText(); }

 private:
  void Clamp();

  int m_hour = 0;
  int m_minute = 0;
  bool m_bLimitNow = false;
  CDuiString m_sFormat = u"H:mm";
  bool m_bDropped = false;
  bool m_bIgnorePress = false;
  CTimeWnd* m_pWindow = nullptr;  // deletes itself when its window goes
};

}  // namespace DuiLib
