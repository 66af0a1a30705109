#pragma once
// A date picker: a closed box with the chosen date and a drop-down month view
// (`CCalendarWnd`). The date stays within the minimum and maximum when they are set. Opening
// the month view (a click, F4, Alt+Down, `Activate`) sends "calendar_dropdown", closing it
// (`CloseUp`, Escape, a pick, a click elsewhere) "calendar_closeup", after the picked date is
// set. Attributes it does not use itself ("week_font", the prefixes and
// tooltips of its parts) are kept for the month view and readers (`GetCustomAttribute`).

#include "duilib/LabelUI.h"
#include "win32/WinBase.h"

namespace DuiLib {

class CCalendarWnd;

class CCalendarUI : public CLabelUI {
 public:
  CCalendarUI();
  ~CCalendarUI() override;
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  int GetYear() const { return m_date.wYear; }
  int GetMonth() const { return m_date.wMonth; }
  int GetDay() const { return m_date.wDay; }
  SYSTEMTIME GetDate() const { return m_date; }
  // False for an invalid date; a date outside the range is moved to its nearer end.
  bool SetDate(int year, int month, int day);
  // A zero year removes that end of the range.
  void SetMinDate(int year, int month, int day);
  void SetMaxDate(int year, int month, int day);
  SYSTEMTIME GetMinDate() const { return m_min; }
  SYSTEMTIME GetMaxDate() const { return m_max; }
  // Whether a valid day lies inside the range.
  bool IsInRange(const SYSTEMTIME& day) const;

  // "long" (the default) or "short": the form of the date in the box and for readers.
  CDuiString GetTitleFormat() const { return m_sTitleFormat; }
  // The date in the title format, in the UI language.
  CDuiString GetDateText() const;
  // A date in the UI language with GetDateFormatW's flags.
  CDuiString FormatDate(const SYSTEMTIME& day, DWORD flags) const;

  bool Activate() override;
  bool IsDropped() const { return m_bDropped; }
  // Closes the month view; with a valid date picks it first.
  void CloseUp(int year = 0, int month = 0, int day = 0);
  // The open month view; null while closed or when it could not be made.
  CCalendarWnd* GetDropWindow() const { return m_pWindow; }
  // The press that takes the activation from the month view is not heard again.
  void IgnoreNextPress() { m_bIgnorePress = true; }
  // The month view's window went on its own.
  void OnDropWindowGone();

  // "date" (y-m-d), "mindate", "maxdate", "title_format"; any other is kept as given.
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void DoEvent(TEventUI& event) override;
  CDuiString GetText() const override { return GetDateText(); }

 protected:
  // The closed box shows the date.
  CDuiString GetDisplayText() const override { return GetDateText(); }

 private:
  void Clamp();

  SYSTEMTIME m_date = {};
  SYSTEMTIME m_min = {};
  SYSTEMTIME m_max = {};
  CDuiString m_sTitleFormat = u"long";
  bool m_bDropped = false;
  bool m_bIgnorePress = false;
  CCalendarWnd* m_pWindow = nullptr;  // deletes itself when its window goes
};

}  // namespace DuiLib
