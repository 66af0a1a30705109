#pragma once
// The month view of a date picker (a `CDropDownWnd`): a header with the shown month and year
// and buttons to the previous and next month, the weekday row and a grid of six weeks from
// Sunday. Days outside the picker's range are disabled; today is framed and the cursor day
// (at first the picker's date) is filled. Arrows move the cursor a day or a week, Page Up and
// Page Down a month; Return or a click on a day picks it, and the picker hears the pick
// through CCalendarUI::CloseUp.

#include "duilib/DropDownWnd.h"
#include "win32/WinBase.h"

namespace DuiLib {

class CButtonUI;
class CCalendarUI;
class CLabelUI;

class CCalendarWnd : public CDropDownWnd {
 public:
  static constexpr int kCells = 42;

  // Opens the month view of the picker; null when the window cannot be made.
  static CCalendarWnd* Open(CCalendarUI* owner);

  int GetShownYear() const { return m_year; }
  int GetShownMonth() const { return m_month; }
  SYSTEMTIME GetCursor() const { return m_cursor; }
  CLabelUI* GetTitle() const { return m_pTitle; }
  CButtonUI* GetCell(int index) const { return m_cells[index]; }
  // The cell of a day of the shown grid; null when the day is not on it.
  CButtonUI* FindCell(int year, int month, int day) const;

 protected:
  LPCTSTR GetWindowClassName() const override { return u"CalendarWnd"; }
  void Notify(TNotifyUI& msg) override;
  void Cancel(bool pressOnOwner) override;
  void OwnerLost() override;
  bool OnKey(WPARAM key) override;

 private:
  explicit CCalendarWnd(CCalendarUI* owner);
  CCalendarUI* Owner() const;
  bool Build();
  // Moves the cursor by days, or by months keeping the day where the month has it; the cursor
  // stays inside the picker's range and its month is shown.
  void MoveDays(int days);
  void MoveMonths(int months);
  void SetCursor(long serial);
  // Writes the grid, header and buttons for the shown month.
  void Fill();
  void Pick(const SYSTEMTIME& day);

  int m_year = 0;
  int m_month = 0;
  SYSTEMTIME m_cursor = {};
  long m_firstCell = 0;  // day serial of the grid's first cell
  CLabelUI* m_pTitle = nullptr;
  CButtonUI* m_pPrev = nullptr;
  CButtonUI* m_pNext = nullptr;
  CButtonUI* m_cells[kCells] = {};
};

}  // namespace DuiLib
