#include "duilib/CalendarUI.h"

#include <cstdio>

#include "duilib/CalendarWnd.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/SystemTime.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

namespace {

bool CalValid(int y, int m, int d) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1601 || y > 30827 || m < 1 || m > 12 || d < 1) return false;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return d <= kDays[m - 1] + (m == 2 && leap ? 1 : 0);
}

SYSTEMTIME CalDate(int y, int m, int d) {
  SYSTEMTIME t = {};
  t.wYear = static_cast<WORD>(y);
  t.wMonth = static_cast<WORD>(m);
  t.wDay = static_cast<WORD>(d);
  return t;
}

long CalKey(const SYSTEMTIME& t) { return long(t.wYear) * 10000 + t.wMonth * 100 + t.wDay; }

// "2026-3-9" (any separator of '-', '/', '.').
bool CalParse(LPCTSTR text, int& y, int& m, int& d) {
  const std::string narrow = pt::Utf16ToUtf8(pt::WideView(text));
  char a = 0, b = 0;
  return std::sscanf(narrow.c_str(), "%d%c%d%c%d", &y, &a, &m, &b, &d) == 5;
}

}  // namespace

CCalendarUI::CCalendarUI() {
  CSystemTime today;
  today.SetToday();
  m_date = CalDate(today.wYear, today.wMonth, today.wDay);
}

CCalendarUI::~CCalendarUI() {
  if (m_pWindow) m_pWindow->DestroyNow();
}

LPCTSTR CCalendarUI::GetClass() const { return u"CalendarUI"; }

LPVOID CCalendarUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"Calendar") == 0) return static_cast<CCalendarUI*>(this);
  return CLabelUI::GetInterface(name);
}

bool CCalendarUI::SetDate(int year, int month, int day) {
  if (!CalValid(year, month, day)) return false;
  m_date = CalDate(year, month, day);
  Clamp();
  Invalidate();
  return true;
}

void CCalendarUI::SetMinDate(int year, int month, int day) {
  m_min = year == 0 || !CalValid(year, month, day) ? SYSTEMTIME{} : CalDate(year, month, day);
  Clamp();
}

void CCalendarUI::SetMaxDate(int year, int month, int day) {
  m_max = year == 0 || !CalValid(year, month, day) ? SYSTEMTIME{} : CalDate(year, month, day);
  Clamp();
}

void CCalendarUI::Clamp() {
  if (m_min.wYear && CalKey(m_date) < CalKey(m_min)) m_date = m_min;
  if (m_max.wYear && CalKey(m_date) > CalKey(m_max)) m_date = m_max;
}

bool CCalendarUI::IsInRange(const SYSTEMTIME& day) const {
  if (!CalValid(day.wYear, day.wMonth, day.wDay)) return false;
  return (!m_min.wYear || CalKey(day) >= CalKey(m_min)) &&
         (!m_max.wYear || CalKey(day) <= CalKey(m_max));
}

CDuiString CCalendarUI::FormatDate(const SYSTEMTIME& day, DWORD flags) const {
  WCHAR buffer[128] = {};
  if (!::GetDateFormatW(GetUserDefaultUILanguage(), flags, &day, nullptr, buffer, 128))
    return CDuiString();
  return CDuiString(buffer);
}

CDuiString CCalendarUI::GetDateText() const {
  return FormatDate(m_date,
                    m_sTitleFormat.CompareNoCase(u"short") == 0 ? DATE_SHORTDATE : DATE_LONGDATE);
}

bool CCalendarUI::Activate() {
  m_bIgnorePress = false;
  if (!CControlUI::Activate() || m_bDropped) return false;
  m_bDropped = true;
  // The listeners hear of it first: what they set (the week font) shapes the month view.
  if (m_pManager) m_pManager->SendNotify(this, u"calendar_dropdown");
  if (m_bDropped) m_pWindow = CCalendarWnd::Open(this);
  return true;
}

void CCalendarUI::CloseUp(int year, int month, int day) {
  if (!m_bDropped) return;
  m_bDropped = false;
  if (CCalendarWnd* wnd = m_pWindow) {
    m_pWindow = nullptr;
    wnd->Dismiss();
  }
  if (year) SetDate(year, month, day);
  if (m_pManager) m_pManager->SendNotify(this, u"calendar_closeup");
}

void CCalendarUI::OnDropWindowGone() {
  m_pWindow = nullptr;
  m_bDropped = false;
}

void CCalendarUI::SetAttribute(LPCTSTR name, LPCTSTR value) {
  const std::u16string_view n = pt::WideView(name);
  int y = 0, m = 0, d = 0;
  if (CompareNoCase(n, u"date") == 0) {
    if (CalParse(value, y, m, d)) SetDate(y, m, d);
  } else if (CompareNoCase(n, u"mindate") == 0) {
    if (CalParse(value, y, m, d)) SetMinDate(y, m, d);
  } else if (CompareNoCase(n, u"maxdate") == 0) {
    if (CalParse(value, y, m, d)) SetMaxDate(y, m, d);
  } else if (CompareNoCase(n, u"title_format") == 0) {
    m_sTitleFormat = value;
  } else {
    CLabelUI::SetAttribute(name, value);
  }
}

void CCalendarUI::DoEvent(TEventUI& event) {
  if (TakeDropDownEvent(*this, event, m_bIgnorePress)) return;
  CLabelUI::DoEvent(event);
}

}  // namespace DuiLib
