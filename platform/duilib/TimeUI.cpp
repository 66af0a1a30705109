#include "duilib/TimeUI.h"

#include "duilib/DrawInfo.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/SystemTime.h"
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

void CTimeUI::Clamp() {
  if (!m_bLimitNow) return;
  CSystemTime now;
  now.SetToday();
  if (m_hour * 60 + m_minute > now.wHour * 60 + now.wMinute) {
    m_hour = now.wHour;
    m_minute = now.wMinute;
  }
}

bool CTimeUI::Activate() {
  if (!CControlUI::Activate() || m_bDropped) return false;
  m_bDropped = true;
  if (m_pManager) m_pManager->SendNotify(this, u"time_dropdown");
  return true;
}

void CTimeUI::CloseUp(int hour, int minute) {
  if (!m_bDropped) return;
  if (hour >= 0) SetTime(hour, minute);
  m_bDropped = false;
  if (m_pManager) m_pManager->SendNotify(this, u"time_closeup");
}

CDuiString CTimeUI::GetText() const {
  if (m_sFormat.CompareNoCase(u"hh:mm tt") == 0) {
    const int twelve = m_hour % 12 == 0 ? 12 : m_hour % 12;
    return CDuiString(
        (TmTwo(twelve) + u":" + TmTwo(m_minute) + (m_hour < 12 ? u" AM" : u" PM")).c_str());
  }
  return CDuiString((TmNumber(m_hour) + u":" + TmTwo(m_minute)).c_str());
}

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
  if (IsEnabled() && event.Type == UIEVENT_BUTTONDOWN) {
    if (m_bDropped) CloseUp();
    else Activate();
    return;
  }
  if (event.Type == UIEVENT_KEYDOWN && event.chKey == VK_ESCAPE && m_bDropped) {
    CloseUp();
    return;
  }
  CLabelUI::DoEvent(event);
}

}  // namespace DuiLib
