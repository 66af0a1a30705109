#include "duilib/TimeUI.h"

#include "duilib/DrawInfo.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/SystemTime.h"
#include "duilib/TimeWnd.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

namespace {

std::u16string TmTwo(int n) {
  std::u16string s;
  s += char16_t(u'0' + n / 10);
  s += char16_t(u'0' + n % 10);
  return s;
}

std::u16string TmNumber(int n) {
  return n >= 10 ? TmTwo(n) : std::u16string(1, char16_t(u'0' + n));
}

}  // namespace

CTimeUI::CTimeUI() {
  CSystemTime now;
  now.SetToday();
  m_hour = now.wHour;
  m_minute = now.wMinute;
}

CTimeUI::~CTimeUI() {
  if (m_pWindow) m_pWindow->DestroyNow();
}

LPCTSTR CTimeUI::GetClass() const { return u"TimeUI"; }

LPVOID CTimeUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"Time") == 0) return static_cast<CTimeUI*>(this);
  return CLabelUI::GetInterface(name);
}

bool CTimeUI::SetTime(int hour, int minute) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return false;
  m_hour = hour;
  m_minute = minute;
  Clamp();
  Invalidate();
  return true;
}

void CTimeUI::SetUpperLimit(LPCTSTR limit) {
  m_bLimitNow = CompareNoCase(pt::WideView(limit), u"now") == 0;
  Clamp();
}

int CTimeUI::GetLatestMinute() const {
  if (!m_bLimitNow) return 24 * 60 - 1;
  CSystemTime now;
  now.SetToday();
  return now.wHour * 60 + now.wMinute;
}

void CTimeUI::Clamp() {
  const int latest = GetLatestMinute();
  if (m_hour * 60 + m_minute > latest) {
    m_hour = latest / 60;
    m_minute = latest % 60;
  }
}

bool CTimeUI::Activate() {
  m_bIgnorePress = false;
  if (!CControlUI::Activate() || m_bDropped) return false;
  m_bDropped = true;
  if (m_pManager) m_pManager->SendNotify(this, u"time_dropdown");
  if (m_bDropped) m_pWindow = CTimeWnd::Open(this);
  return true;
}

void CTimeUI::CloseUp(int hour, int minute) {
  if (!m_bDropped) return;
  m_bDropped = false;
  if (CTimeWnd* wnd = m_pWindow) {
    m_pWindow = nullptr;
    wnd->Dismiss();
  }
  if (hour >= 0) SetTime(hour, minute);
  if (m_pManager) m_pManager->SendNotify(this, u"time_closeup");
}

void CTimeUI::OnDropWindowGone() {
  m_pWindow = nullptr;
  m_bDropped = false;
}

CDuiString CTimeUI::FormatTime(int hour, int minute) const {
  if (m_sFormat.CompareNoCase(u"hh:mm tt") == 0) {
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return CDuiString(
        (TmTwo(twelve) + u":" + TmTwo(minute) + (hour < 12 ? u" AM" : u" PM")).c_str());
  }
  return CDuiString((TmNumber(hour) + u":" + TmTwo(minute)).c_str());
}

CDuiString CTimeUI::GetText() const { return FormatTime(m_hour, m_minute); }

void CTimeUI::SetAttribute(LPCTSTR name, LPCTSTR value) {
  const std::u16string_view n = pt::WideView(name);
  int v = 0;
  if (CompareNoCase(n, u"hour") == 0) {
    if (ParseInt(value, v)) SetTime(v, m_minute);
  } else if (CompareNoCase(n, u"minute") == 0) {
    if (ParseInt(value, v)) SetTime(m_hour, v);
  } else if (CompareNoCase(n, u"limit") == 0) {
    SetUpperLimit(value);
  } else if (CompareNoCase(n, u"control_title_format") == 0) {
    m_sFormat = value;
  } else {
    CLabelUI::SetAttribute(name, value);
  }
}

void CTimeUI::DoEvent(TEventUI& event) {
  if (TakeDropDownEvent(*this, event, m_bIgnorePress)) return;
  CLabelUI::DoEvent(event);
}

}  // namespace DuiLib
