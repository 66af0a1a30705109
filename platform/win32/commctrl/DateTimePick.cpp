// The date and time picker "SysDateTimePick32": a child window that holds one date (or none,
// with DTS_SHOWNONE) inside an optional range, its font and its calendar's style. The date
// always lies inside the range: setting either moves the date onto the nearer limit.

#include "win32/commctrl/DateTimePick.h"

#include <ctime>
#include <map>
#include <mutex>

#include "win32/WinBase.h"
#include "win32/WinCommCtrl.h"
#include "win32/WinUser.h"

namespace {

struct DtpState {
  SYSTEMTIME value{};
  bool none = false;
  SYSTEMTIME limits[2] = {};
  DWORD rangeFlags = 0;
  DWORD calendarStyle = 0;
  HFONT font = nullptr;
};

std::mutex& DtpLock() {
  static std::mutex lock;
  return lock;
}

std::map<HWND, DtpState>& DtpStates() {
  static std::map<HWND, DtpState> states;
  return states;
}

bool DtpIsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DtpDaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && DtpIsLeapYear(year) ? 29 : kDays[month - 1];
}

int DtpCompare(const SYSTEMTIME& a, const SYSTEMTIME& b) {
  const WORD SYSTEMTIME::*fields[] = {
      &SYSTEMTIME::wYear,   &SYSTEMTIME::wMonth,  &SYSTEMTIME::wDay,         &SYSTEMTIME::wHour,
      &SYSTEMTIME::wMinute, &SYSTEMTIME::wSecond, &SYSTEMTIME::wMilliseconds};
  for (auto field : fields)
    if (a.*field != b.*field) return a.*field < b.*field ? -1 : 1;
  return 0;
}

// The weekday is the picker's own to compute; the caller's is ignored.
void DtpSetWeekday(SYSTEMTIME& t) {
  struct tm fields {};
  fields.tm_year = t.wYear - 1900;
  fields.tm_mon = t.wMonth - 1;
  fields.tm_mday = t.wDay;
  fields.tm_hour = 12;
  const time_t seconds = timegm(&fields);
  struct tm out {};
  if (gmtime_r(&seconds, &out)) t.wDayOfWeek = static_cast<WORD>(out.tm_wday);
}

void DtpClamp(DtpState& s) {
  if ((s.rangeFlags & GDTR_MIN) && DtpCompare(s.value, s.limits[0]) < 0) s.value = s.limits[0];
  if ((s.rangeFlags & GDTR_MAX) && DtpCompare(s.value, s.limits[1]) > 0) s.value = s.limits[1];
}

LRESULT DtpSetRange(DtpState& s, WPARAM flags, const SYSTEMTIME* limits) {
  if (!limits && (flags & (GDTR_MIN | GDTR_MAX))) return FALSE;
  for (int i = 0; i < 2; ++i)
    if ((flags & (i == 0 ? GDTR_MIN : GDTR_MAX)) && !pt::IsValidPickerDate(limits[i])) return FALSE;
  if ((flags & GDTR_MIN) && (flags & GDTR_MAX) && DtpCompare(limits[0], limits[1]) > 0)
    return FALSE;
  s.rangeFlags = static_cast<DWORD>(flags & (GDTR_MIN | GDTR_MAX));
  for (int i = 0; i < 2; ++i) {
    s.limits[i] = (s.rangeFlags & (i == 0 ? GDTR_MIN : GDTR_MAX)) ? limits[i] : SYSTEMTIME{};
    DtpSetWeekday(s.limits[i]);
  }
  if (!s.none) DtpClamp(s);
  return TRUE;
}

LRESULT CALLBACK DtpWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::unique_lock<std::mutex> lock(DtpLock());
  auto& states = DtpStates();
  switch (msg) {
    case WM_NCCREATE: {
      DtpState& s = states[hwnd];
      GetLocalTime(&s.value);
      break;
    }
    case WM_NCDESTROY: states.erase(hwnd); break;
    default: break;
  }
  auto it = states.find(hwnd);
  if (it == states.end()) {
    lock.unlock();
    return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
  DtpState& s = it->second;
  switch (msg) {
    case DTM_GETSYSTEMTIME: {
      auto* out = reinterpret_cast<SYSTEMTIME*>(lParam);
      if (!out) return GDT_ERROR;
      if (s.none) return GDT_NONE;
      *out = s.value;
      return GDT_VALID;
    }
    case DTM_SETSYSTEMTIME: {
      const auto* in = reinterpret_cast<const SYSTEMTIME*>(lParam);
      if (static_cast<int>(static_cast<INT_PTR>(wParam)) == GDT_NONE) {
        if (!(GetWindowLongW(hwnd, GWL_STYLE) & DTS_SHOWNONE)) return FALSE;
        s.none = true;
        return TRUE;
      }
      if (static_cast<int>(static_cast<INT_PTR>(wParam)) != GDT_VALID || !in ||
          !pt::IsValidPickerDate(*in))
        return FALSE;
      s.value = *in;
      DtpSetWeekday(s.value);
      s.none = false;
      DtpClamp(s);
      return TRUE;
    }
    case DTM_GETRANGE: {
      auto* out = reinterpret_cast<SYSTEMTIME*>(lParam);
      if (out) {
        out[0] = s.limits[0];
        out[1] = s.limits[1];
      }
      return s.rangeFlags;
    }
    case DTM_SETRANGE: return DtpSetRange(s, wParam, reinterpret_cast<const SYSTEMTIME*>(lParam));
    case DTM_SETMCSTYLE: {
      const DWORD old = s.calendarStyle;
      s.calendarStyle = static_cast<DWORD>(lParam);
      return old;
    }
    case DTM_GETMCSTYLE: return s.calendarStyle;
    case WM_SETFONT:
      s.font = reinterpret_cast<HFONT>(wParam);
      lock.unlock();
      if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    default: break;
  }
  lock.unlock();
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace

namespace pt {

bool IsValidPickerDate(const SYSTEMTIME& t) {
  if (t.wYear < 1601 || t.wYear > 9999 || t.wMonth < 1 || t.wMonth > 12) return false;
  if (t.wDay < 1 || t.wDay > DtpDaysInMonth(t.wYear, t.wMonth)) return false;
  return t.wHour < 24 && t.wMinute < 60 && t.wSecond < 60 && t.wMilliseconds < 1000;
}

bool PickDateAsUser(HWND picker, const SYSTEMTIME& date) {
  NMDATETIMECHANGE change{};
  {
    std::lock_guard<std::mutex> lock(DtpLock());
    auto it = DtpStates().find(picker);
    if (it == DtpStates().end() || !pt::IsValidPickerDate(date)) return false;
    DtpState& s = it->second;
    const SYSTEMTIME before = s.value;
    const bool wasNone = s.none;
    s.value = date;
    DtpSetWeekday(s.value);
    s.none = false;
    DtpClamp(s);
    if (!wasNone && DtpCompare(before, s.value) == 0) return true;
    change.st = s.value;
  }
  change.nmhdr.hwndFrom = picker;
  change.nmhdr.idFrom = static_cast<UINT_PTR>(GetWindowLongPtrW(picker, GWLP_ID));
  change.nmhdr.code = DTN_DATETIMECHANGE;
  change.dwFlags = GDT_VALID;
  if (HWND parent = GetParent(picker))
    SendMessageW(parent, WM_NOTIFY, change.nmhdr.idFrom, reinterpret_cast<LPARAM>(&change));
  return true;
}

}  // namespace pt

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce) {
  if (!picce || picce->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
  if (picce->dwICC & ICC_DATE_CLASSES) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = DtpWindowProc;
    wc.lpszClassName = DATETIMEPICK_CLASSW;
    // A second call finds the class there, which is no failure.
    RegisterClassExW(&wc);
  }
  return TRUE;
}
