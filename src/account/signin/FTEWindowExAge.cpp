// The age check of page 9: the native date picker hosted in "win_birth_date", and the two
// answers the backend takes (a date of birth, or a refusal). The backend judges the age; a
// refusal comes back as a sign-in result.

#include "account/ResourceIds.h"
#include "account/signin/FTEWindowEx.h"
#include "duilib/HighDpi.h"
#include "duilib/UIlib.h"
#include "host/ILoginFlowService.h"
#include "host/IYLPTAppAPI.h"
#include "skarn/AccHelper.h"
#include "win32/Win32.h"

using namespace account_res;

namespace {

constexpr int kAgePickerId = 50000;
constexpr DWORD kAgePickerStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | DTS_RIGHTALIGN;
constexpr int kAgeRangeYears = 120;
constexpr int kAgeMethodPhoneCode = 5;
constexpr int kAgeLoginTypePhone = 11;
constexpr int kAgeLoginTypeOther = 100;

// Month and day take two digits, the year as many as it has: "2001-07-04".
Vrel::CStringW AgeDateText(const SYSTEMTIME& date) {
  WCHAR text[32] = {};
  swprintf(text, 32, date.wMonth < 10 ? u"%d-0%d" : u"%d-%d", static_cast<int>(date.wYear),
           static_cast<int>(date.wMonth));
  Vrel::CStringW result = text;
  swprintf(text, 32, date.wDay < 10 ? u"-0%d" : u"-%d", static_cast<int>(date.wDay));
  result += text;
  return result;
}

}  // namespace

void CFTEWindowEx::CreateBirthDatePicker() {
  if (!::IsWindow(m_hWnd)) return;
  if (m_hBirthDatePicker && ::IsWindow(m_hBirthDatePicker)) ::DestroyWindow(m_hBirthDatePicker);
  m_hBirthDatePicker = nullptr;
  INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_DATE_CLASSES};
  ::InitCommonControlsEx(&init);
  m_hBirthDatePicker = ::CreateWindowExW(
      0, DATETIMEPICK_CLASSW, nullptr, kAgePickerStyle, 0, 0, 0, 0, m_hWnd,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kAgePickerId)), nullptr, nullptr);
  if (!m_hBirthDatePicker) return;
  ::SendMessageW(m_hBirthDatePicker, WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), TRUE);
  ::SendMessageW(m_hBirthDatePicker, DTM_SETMCSTYLE, 0, MCS_NOTODAY);
  if (auto* host = As<DuiLib::CWinObjectUI>(ctl::kWinBirthDate))
    host->SetWinObject(m_hBirthDatePicker);
}

// From 1 January, 120 years back, to this moment; fixed for the window's life.
void CFTEWindowEx::SetBirthDatePickerRange() {
  if (!m_hBirthDatePicker) return;
  SYSTEMTIME range[2] = {};
  ::GetLocalTime(&range[1]);
  range[0].wYear = static_cast<WORD>(range[1].wYear - kAgeRangeYears);
  range[0].wMonth = 1;
  range[0].wDay = 1;
  ::SendMessageW(m_hBirthDatePicker, DTM_SETRANGE, GDTR_MIN | GDTR_MAX,
                 reinterpret_cast<LPARAM>(range));
}

void CFTEWindowEx::DestroyBirthDatePicker() {
  if (!::IsWindow(m_hWnd)) return;
  if (m_hBirthDatePicker && ::IsWindow(m_hBirthDatePicker)) ::DestroyWindow(m_hBirthDatePicker);
  m_hBirthDatePicker = nullptr;
}

void CFTEWindowEx::UpdateBirthDatePickerFont() {
  LOGFONTW font{};
  wcsncpy_s(font.lfFaceName, Skarn::GetDefaultFontFamily(), _TRUNCATE);
  font.lfHeight = 24;
  font.lfWeight = 400;
  font.lfCharSet = DEFAULT_CHARSET;
  HFONT created = DuiLib::CHighDpi::CreateFontIndirectHdpi(&font, m_pm.GetScale());
  if (!created) return;
  if (m_hFont) ::DeleteObject(m_hFont);
  m_hFont = created;
  if (m_hBirthDatePicker && ::IsWindow(m_hBirthDatePicker))
    ::SendMessageW(m_hBirthDatePicker, WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), TRUE);
}

// Each entry starts from today again, whatever was picked before.
void CFTEWindowEx::BuildAgePage() {
  if (!m_hBirthDatePicker || !::IsWindow(m_hBirthDatePicker)) return;
  SYSTEMTIME range[2] = {};
  const LRESULT limits =
      ::SendMessageW(m_hBirthDatePicker, DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(range));
  if (!(limits & GDTR_MAX)) return;
  ::SendMessageW(m_hBirthDatePicker, DTM_SETSYSTEMTIME, GDT_VALID,
                 reinterpret_cast<LPARAM>(&range[1]));
}

int CFTEWindowEx::GetBirthDateLoginType() const {
  return m_nPendingMethod == kAgeMethodPhoneCode ? kAgeLoginTypePhone : kAgeLoginTypeOther;
}

void CFTEWindowEx::ConfirmBirthDate() {
  IYLPTAppAPI* app = App();
  if (!app) return;
  // Without a date there is nothing true to send: the page stays for another try.
  SYSTEMTIME date{};
  if (!m_hBirthDatePicker || !::IsWindow(m_hBirthDatePicker) ||
      ::SendMessageW(m_hBirthDatePicker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&date)) !=
          GDT_VALID)
    return;
  ILoginFlowService* flow = app->GetLoginFlowService();
  if (!flow) return;
  const Vrel::CStringW text = AgeDateText(date);
  const int answer = flow->SubmitBirthDate(0, GetBirthDateLoginType(), text.GetString());
  if (answer == 0) {
    SetWaitingText(kStringConnecting);
    ShowPage(kWaitingPage, 1);
  } else if (answer == kResultSsoOnly && IsOnlySsoLeft()) {
    ShowPage(kSsoPage, 1);
  } else if (!ShowSpecialLoginError(answer, false)) {
    ShowPage(GetReturnPage(), 1);
    UpdateSignInButton();
  }
}

void CFTEWindowEx::CancelBirthDate() {
  IYLPTAppAPI* app = App();
  if (!app) return;
  if (ILoginFlowService* flow = app->GetLoginFlowService())
    flow->SubmitBirthDate(1, GetBirthDateLoginType(), u"");
  ShowPage(GetReturnPage(), 1);
}
