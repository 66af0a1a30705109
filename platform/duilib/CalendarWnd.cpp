/*
 * Draws one month as a grid of reusable day cells and moves a cursor day over it. Dates are
 * handled as day serials, so stepping, comparing and finding a cell are plain integer arithmetic.
 * Build makes the controls once and Fill rewrites them for m_year and m_month. After that, keys
 * from OnKey and clicks from Notify change the cursor through SetCursor, which clamps it, follows
 * its month and calls Fill. A chosen day leaves through Pick, which hands it to the owner.
 */
#include "duilib/CalendarWnd.h"

#include <algorithm>
#include <string>

#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/CalendarUI.h"
#include "duilib/DrawInfo.h"
#include "duilib/HorizontalLayoutUI.h"
#include "duilib/SystemTime.h"
#include "duilib/VerticalLayoutUI.h"
#include "duilib/Win32Deps.h"
#include "win32/Win32.h"

namespace DuiLib {

namespace {

constexpr int kCwCellWidth = 32;
constexpr int kCwCellHeight = 28;
constexpr int kCwHeaderHeight = 32;
constexpr int kCwWeekHeight = 24;
constexpr DWORD kCwCursorBk = 0xFF2D8CFF;
constexpr DWORD kCwTodayBorder = 0xFF2D8CFF;
constexpr DWORD kCwText = 0xFF222222;
constexpr DWORD kCwOtherMonthText = 0xFF9A9A9A;
constexpr DWORD kCwDisabledText = 0xFFC8C8C8;
constexpr UINT kCwCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// Days since 1970-01-01 of a civil date, and back.
long CwSerial(int y, int m, int d) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day falls at the very end. 1970-01-01 is thus taken in year 1969 and comes to 719468 before
  // the subtraction, giving serial 0.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  // (153 * months + 2) / 5 is the number of days before a month counted from March: 0 for March,
  // 31 for April, 61 for May. For 2024-03-01 doy is 0 and the serial comes to 19783.
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

SYSTEMTIME CwDate(long serial) {
  serial += 719468;
  const long era = (serial >= 0 ? serial : serial - 146096) / 146097;
  const long doe = serial - era * 146097;
  // The leap days are taken out before dividing by 365. On the last day of a 400-year era, doe
  // 146096, this gives 145999 / 365 = 399, where a plain division would give 400, a year that
  // belongs to the next era.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const long d = doy - (153 * mp + 2) / 5 + 1;
  const long m = mp < 10 ? mp + 3 : mp - 9;
  SYSTEMTIME t = {};
  t.wYear = static_cast<WORD>(yoe + era * 400 + (m <= 2));
  t.wMonth = static_cast<WORD>(m);
  t.wDay = static_cast<WORD>(d);
  // Serial 0 was a Thursday, hence the 4. Adding 7 after the first remainder keeps days before
  // 1970 from going negative: serial -1 gives (-1 + 7 + 4) % 7 = 3, Wednesday.
  t.wDayOfWeek = static_cast<WORD>(((serial - 719468) % 7 + 7 + 4) % 7);  // 0 Sunday
  return t;
}

long CwSerial(const SYSTEMTIME& t) { return CwSerial(t.wYear, t.wMonth, t.wDay); }

// The distance between the firsts of two months, so leap years need no case of their own: February
// 2024 is 19783 - 19754 = 29. December has to reach into the next year.
int CwDaysInMonth(int y, int m) {
  return int(m == 12 ? CwSerial(y + 1, 1, 1) - CwSerial(y, 12, 1)
                     : CwSerial(y, m + 1, 1) - CwSerial(y, m, 1));
}

CButtonUI* CwButton(LPCTSTR name, int width) {
  auto* button = new CButtonUI;
  button->SetName(name);
  button->SetFixedWidth(width);
  button->SetTextStyle(kCwCentred);
  button->SetTextColor(kCwText);
  button->SetHotBkColor(0xFFE9F5FF);
  button->SetDisabledTextColor(kCwDisabledText);
  return button;
}

}  // namespace

CCalendarWnd::CCalendarWnd(CCalendarUI* owner) : CDropDownWnd(owner) {}

CCalendarUI* CCalendarWnd::Owner() const { return static_cast<CCalendarUI*>(OwnerControl()); }

CCalendarWnd* CCalendarWnd::Open(CCalendarUI* owner) {
  auto* wnd = new CCalendarWnd(owner);
  if (!wnd->Build()) {
    wnd->Abandon();
    return nullptr;
  }
  return wnd;
}

bool CCalendarWnd::Build() {
  if (!CreatePopup()) return false;
  CCalendarUI* owner = Owner();
  auto* root = new CVerticalLayoutUI;
  root->SetBkColor(0xFFFFFFFF);
  root->SetBorderColor(0xFF888888);
  root->SetBorderSize(1);
  root->SetInset({1, 1, 1, 1});
  m_pm.AttachDialog(root);

  auto* header = new CHorizontalLayoutUI;
  header->SetFixedHeight(kCwHeaderHeight);
  root->Add(header);
  m_pPrev = CwButton(u"prev_month", kCwCellWidth);
  m_pPrev->SetText(u"\u2039");
  header->Add(m_pPrev);
  m_pTitle = new CLabelUI;
  m_pTitle->SetName(u"month_title");
  m_pTitle->SetTextStyle(kCwCentred);
  m_pTitle->SetTextColor(kCwText);
  header->Add(m_pTitle);
  m_pNext = CwButton(u"next_month", kCwCellWidth);
  m_pNext->SetText(u"\u203A");
  header->Add(m_pNext);

  // The weekday row from Sunday, in the picker's week font when it names one.
  auto* week = new CHorizontalLayoutUI;
  week->SetFixedHeight(kCwWeekHeight);
  root->Add(week);
  int weekFont = -1;
  const CDuiString fontAttr = owner->GetCustomAttribute(u"week_font");
  if (!fontAttr.IsEmpty()) ParseInt(fontAttr, weekFont);
  for (int i = 0; i < 7; ++i) {
    auto* label = new CLabelUI;
    label->SetFixedWidth(kCwCellWidth);
    label->SetTextStyle(kCwCentred);
    label->SetTextColor(kCwOtherMonthText);
    if (weekFont >= 0) label->SetFont(weekFont);
    // When the locale lookup fails the label stays blank and the column keeps its width.
    WCHAR name[16] = {};
    // Sunday is the seventh of the locale's names.
    if (::GetLocaleInfoW(GetUserDefaultUILanguage(), LOCALE_SSHORTESTDAYNAME1 + (i + 6) % 7, name,
                         16))
      label->SetText(name);
    week->Add(label);
  }

  for (int row = 0; row < 6; ++row) {
    auto* line = new CHorizontalLayoutUI;
    line->SetFixedHeight(kCwCellHeight);
    root->Add(line);
    for (int col = 0; col < 7; ++col) {
      // Cells are named by grid position, not by date: row 2, column 3 is day_17 whatever month is
      // shown.
      const std::u16string name = u"day_" +
                                  std::u16string(1, char16_t(u'0' + (row * 7 + col) / 10)) +
                                  char16_t(u'0' + (row * 7 + col) % 10);
      CButtonUI* cell = CwButton(name.c_str(), kCwCellWidth);
      m_cells[row * 7 + col] = cell;
      line->Add(cell);
    }
  }

  // The cursor and the shown month are set together here and in SetCursor. MoveMonths counts from
  // the shown month but takes the day from the cursor, so the two must agree.
  m_cursor = owner->GetDate();
  m_year = m_cursor.wYear;
  m_month = m_cursor.wMonth;
  Fill();
  // The 2 covers the root's one-unit inset on both sides; the height comes to 32 + 24 + 168 + 2 =
  // 226 logical units. The row heights here must match those given to the layouts above.
  const int height = kCwHeaderHeight + kCwWeekHeight + 6 * kCwCellHeight + 2;
  ShowAtOwner({m_pm.ToPixel(7 * kCwCellWidth + 2), m_pm.ToPixel(height)}, nullptr);
  return true;
}

CButtonUI* CCalendarWnd::FindCell(int year, int month, int day) const {
  // Depends on m_firstCell from the last Fill. For March 2024 the grid starts at serial 19778,
  // February 25, so March 15 (19797) is cell 19. The neighbour months' days that share the grid
  // are found too.
  const long index = CwSerial(year, month, day) - m_firstCell;
  return index >= 0 && index < kCells ? m_cells[index] : nullptr;
}

void CCalendarWnd::Fill() {
  CCalendarUI* owner = Owner();
  if (!owner) return;
  SYSTEMTIME first = {};
  first.wYear = static_cast<WORD>(m_year);
  first.wMonth = static_cast<WORD>(m_month);
  first.wDay = 1;
  m_pTitle->SetText(owner->FormatDate(first, DATE_YEARMONTH));
  const long firstSerial = CwSerial(first);
  // Steps back from the first of the month to its Sunday. March 1, 2024 is a Friday, weekday 5, so
  // five days of February come first; a month that starts on Sunday begins in cell 0.
  m_firstCell = firstSerial - CwDate(firstSerial).wDayOfWeek;
  CSystemTime now;
  now.SetToday();
  const long today = CwSerial(now.wYear, now.wMonth, now.wDay);
  const long cursor = CwSerial(m_cursor);
  for (int i = 0; i < kCells; ++i) {
    const long serial = m_firstCell + i;
    const SYSTEMTIME day = CwDate(serial);
    CButtonUI* cell = m_cells[i];
    std::u16string number;
    for (char c : std::to_string(day.wDay)) number += char16_t(c);
    cell->SetText(number.c_str());
    // The tag carries the serial back to Notify, so a click needs neither the cell's index nor the
    // shown month. A negative serial from before 1970 wraps here and is restored by the cast to
    // long there.
    cell->SetTag(static_cast<UINT_PTR>(serial));
    cell->SetEnabled(owner->IsInRange(day));
    const bool isCursor = serial == cursor;
    // The cells are reused for each month, so the plain look is written as well as the cursor's;
    // otherwise a former cursor cell would stay filled.
    cell->SetBkColor(isCursor ? kCwCursorBk : 0);
    cell->SetTextColor(isCursor ? 0xFFFFFFFF
                                : (day.wMonth == m_month ? kCwText : kCwOtherMonthText));
    cell->SetHotBkColor(isCursor ? kCwCursorBk : 0xFFE9F5FF);
    cell->SetBorderColor(kCwTodayBorder);
    cell->SetBorderSize(serial == today ? 1 : 0);
    // Readers hear the whole date, not the number.
    cell->GetAccProxyObject()->SetDisplayName(owner->FormatDate(day, DATE_LONGDATE));
  }
  // A neighbour month wholly outside the range cannot be shown.
  const SYSTEMTIME lastOfPrev = CwDate(firstSerial - 1);
  const SYSTEMTIME firstOfNext = CwDate(firstSerial + CwDaysInMonth(m_year, m_month));
  const SYSTEMTIME minDate = owner->GetMinDate(), maxDate = owner->GetMaxDate();
  // A zero wYear means there is no limit on that side. One reachable day is enough: with April
  // shown, a minimum of March 31 leaves the button enabled and a minimum of April 1 disables it.
  m_pPrev->SetEnabled(!minDate.wYear || CwSerial(lastOfPrev) >= CwSerial(minDate));
  m_pNext->SetEnabled(!maxDate.wYear || CwSerial(firstOfNext) <= CwSerial(maxDate));
}

void CCalendarWnd::SetCursor(long serial) {
  CCalendarUI* owner = Owner();
  const SYSTEMTIME minDate = owner->GetMinDate(), maxDate = owner->GetMaxDate();
  // Clamping instead of refusing lets a month step land on a partly allowed month: from April 10
  // back to March 10 with a minimum of March 31, the cursor stops at March 31.
  if (minDate.wYear && serial < CwSerial(minDate)) serial = CwSerial(minDate);
  if (maxDate.wYear && serial > CwSerial(maxDate)) serial = CwSerial(maxDate);
  m_cursor = CwDate(serial);
  m_year = m_cursor.wYear;
  m_month = m_cursor.wMonth;
  Fill();
}

// Serials cross month and year ends by themselves, and SetCursor then shows the month the cursor
// landed in.
void CCalendarWnd::MoveDays(int days) { SetCursor(CwSerial(m_cursor) + days); }

void CCalendarWnd::MoveMonths(int months) {
  // Months are counted in one number so that years carry over: January 2024 less one is 24287,
  // which is year 2023, month 12. A year outside the bounds below leaves the cursor and the grid
  // as they were.
  int index = m_year * 12 + (m_month - 1) + months;
  const int year = index / 12, month = index % 12 + 1;
  if (year < 1601 || year > 30827) return;
  // January 31, 2024 plus one month becomes February 29. The former day is not remembered, so
  // going back from there gives January 29.
  const int day = std::min(int(m_cursor.wDay), CwDaysInMonth(year, month));
  SetCursor(CwSerial(year, month, day));
}

void CCalendarWnd::Pick(const SYSTEMTIME& day) {
  CCalendarUI* owner = Owner();
  // The cursor can reach this through Return without a click on an enabled cell, so the range is
  // checked here as well.
  if (!owner || !owner->IsInRange(day)) return;
  // CloseUp dismisses this window.
  owner->CloseUp(day.wYear, day.wMonth, day.wDay);
}

void CCalendarWnd::Cancel(bool pressOnOwner) {
  CCalendarUI* owner = Owner();
  if (!owner) return;
  if (pressOnOwner) owner->IgnoreNextPress();
  owner->CloseUp();
}

void CCalendarWnd::OwnerLost() { Owner()->OnDropWindowGone(); }

// Up and Down move by seven, one grid row, which keeps the weekday unless the range stops the
// cursor.
bool CCalendarWnd::OnKey(WPARAM key) {
  switch (key) {
    case VK_LEFT: MoveDays(-1); return true;
    case VK_RIGHT: MoveDays(1); return true;
    case VK_UP: MoveDays(-7); return true;
    case VK_DOWN: MoveDays(7); return true;
    case VK_PRIOR: MoveMonths(-1); return true;
    case VK_NEXT: MoveMonths(1); return true;
    case VK_RETURN: Pick(m_cursor); return true;
    default: return false;
  }
}

void CCalendarWnd::Notify(TNotifyUI& msg) {
  if (msg.sType != DUI_MSGTYPE_CLICK || !Owner()) return;
  // The header buttons move the cursor along with the month, exactly as Page Up and Page Down do.
  if (msg.pSender == m_pPrev) MoveMonths(-1);
  else if (msg.pSender == m_pNext) MoveMonths(1);
  else
    for (CButtonUI* cell : m_cells)
      if (msg.pSender == cell) Pick(CwDate(static_cast<long>(cell->GetTag())));
}

}  // namespace DuiLib
