// The age check of the sign-in window, on the simulated backend: the native date picker of
// page 9 (its window, range, font and preselected day), the date text the backend gets, and
// where each answer leads.
#include <gtest/gtest.h>

#include <string>

#include "SignInFixture.h"
#include "account/FTEWindowExTestApi.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "account/signin/FTEWindowEx.h"
#include "duilib/UIlib.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/ResString.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "testing/DatePicker.h"
#include "win32/Win32.h"

// Most of these tests run a sign-in up to the point where the backend holds it, then pick a date
// or cancel and read the outcome on two sides: the page the window shows and the list of answers
// the backend recorded. SignInToAgeCheck is their common start, and tests that loop over rows call
// it once per row, so each row has to bring the window back to page 4 before the next begins. The
// class here writes the window's pending method directly, which lets a sign-in typed with e-mail
// and password go on as a phone code one. Expected dates are worked out from the local day that
// SetUp reads once.
class CFTEWindowExAgeTestApi {
 public:
  static void SetPendingMethod(CFTEWindowEx* window, int method) {
    window->m_nPendingMethod = method;
  }
};

namespace {

using pt::test::kEmail;
using pt::test::kRightPassword;
using pt::test::ResString;

constexpr int kAgePage = 9;

SYSTEMTIME Day(int year, int month, int day) {
  SYSTEMTIME t{};
  t.wYear = static_cast<WORD>(year);
  t.wMonth = static_cast<WORD>(month);
  t.wDay = static_cast<WORD>(day);
  return t;
}

class AgeCheckTest : public pt::test::SignInFixture {
 protected:
  void SetUp() override {
    SignInFixture::SetUp();
    Provider()->ShowMainWindow(0, 0, 0);
    Pump();
    // Local time, not UTC, since it is compared with the dates the picker shows. It is read once
    // the window is up, so its seconds may be later than those of the picker's upper bound.
    GetLocalTime(&today);
  }
  // The message dialog goes before the fixture is torn down, and the pump in between handles what
  // its destruction posted. The dialog object can exist without a live window, hence the IsWindow
  // test.
  void TearDown() override {
    CSimpleMessageDialog* dialog = Container()->GetSimpleMessageDialog();
    if (dialog && IsWindow(dialog->GetHWND())) DestroyWindow(dialog->GetHWND());
    Pump();
    SignInFixture::TearDown();
  }
  // Looks among the direct children of the sign-in window on each call, so it gives null once the
  // picker has been destroyed.
  HWND Picker() { return FindWindowExW(Hwnd(), nullptr, DATETIMEPICK_CLASSW, nullptr); }
  // The structure starts at zero and the message's result is dropped: if no date is filled in, the
  // year stays 0 and a comparison with a real day fails.
  SYSTEMTIME Shown() {
    SYSTEMTIME t{};
    SendMessageW(Picker(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&t));
    return t;
  }
  // Leaves weekday and time out, because Day keeps them at zero while today carries both.
  static bool SameDay(const SYSTEMTIME& a, const SYSTEMTIME& b) {
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay;
  }
  // Signs in with the right password while the backend holds the sign-in for the age check.
  void SignInToAgeCheck() {
    // Has to be set before the click on "btn_emaillogin", which starts the sign-in that is to be
    // held. A failed ASSERT in this helper returns from the helper only; the calling test goes on.
    Host().Script().RequireAgeCheck(1);
    // Only the first round needs the start button. Later rows come back with page 4 already
    // showing.
    if (CFTEWindowExTestApi::GetCurrentPage(Window()) != 4) {
      ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_startlogin"));
    }
    // Typing adds to what an earlier round left.
    for (const char16_t* edit : {u"edit_username", u"edit_password"}) Find(edit)->SetText(u"");
    ASSERT_TRUE(pt::test::UiType(Hwnd(), u"edit_username", kEmail));
    ASSERT_TRUE(pt::test::UiType(Hwnd(), u"edit_password", kRightPassword));
    ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_emaillogin"));
    Pump();
    Pump();
    ASSERT_TRUE(Host().App().IsAgeCheckPending());
    ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), kAgePage);
  }
  // Gives an empty text when no dialog is open, so a row that expects u"" checks that no message
  // came up.
  std::u16string Message() {
    CSimpleMessageDialog* dialog = Container()->GetSimpleMessageDialog();
    if (!dialog || !IsWindow(dialog->GetHWND())) return u"";
    auto text = pt::test::UiText(dialog->GetHWND(), u"lb_msg_desc");
    return text ? *text : u"";
  }
  SYSTEMTIME today{};
};

TEST_F(AgeCheckTest, ThePickerIsTheWindowsChildWithItsRangeFontAndCalendar) {
  HWND picker = Picker();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(GetParent(picker), Hwnd());
  EXPECT_EQ(GetWindowLongPtrW(picker, GWLP_ID), 50000);
  const DWORD created = WS_CHILD | WS_TABSTOP | DTS_RIGHTALIGN;
  // Masked to the three styles asked for at creation, as others such as WS_VISIBLE come and go
  // with the page.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(picker, GWL_STYLE)) & created, created);
  EXPECT_EQ(SendMessageW(picker, DTM_GETMCSTYLE, 0, 0), MCS_NOTODAY);
  EXPECT_NE(SendMessageW(picker, WM_GETFONT, 0, 0), 0);
  SYSTEMTIME range[2] = {};
  // The result tells which bounds are in force, and both flags together mean that neither end is
  // open.
  ASSERT_EQ(SendMessageW(picker, DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(range)),
            GDTR_MIN | GDTR_MAX);
  // In 2026, for example, the earliest day is 1 January 1906, whatever today's month and day are.
  EXPECT_TRUE(SameDay(range[0], Day(today.wYear - 120, 1, 1)));
  EXPECT_EQ(range[0].wHour + range[0].wMinute + range[0].wSecond, 0);
  EXPECT_TRUE(SameDay(range[1], today));
  // Hour and minute show that the upper bound is the present moment and not midnight. Seconds are
  // left out because the clock has moved on since the range was set.
  EXPECT_EQ(range[1].wHour, today.wHour);
  EXPECT_EQ(range[1].wMinute, today.wMinute);

  // Shown on page 9 only, where "win_birth_date" places it.
  EXPECT_FALSE(IsWindowVisible(picker));
  Window()->ShowPage(kAgePage, 1);
  EXPECT_TRUE(Visible(u"win_birth_date"));
  EXPECT_TRUE(IsWindowVisible(picker));
  RECT placed{};
  GetWindowRect(picker, &placed);
  // GetWindowRect answers in screen coordinates, while GetPos below is relative to the window's
  // client area. The rectangle is mapped as its two corner points.
  MapWindowPoints(nullptr, Hwnd(), reinterpret_cast<POINT*>(&placed), 2);
  const RECT& pos = Find(u"win_birth_date")->GetPos();
  EXPECT_EQ(placed.left, pos.left);
  EXPECT_EQ(placed.top, pos.top);
  EXPECT_EQ(placed.right, pos.right);
  EXPECT_EQ(placed.bottom, pos.bottom);
  Window()->ShowPage(4, 1);
  EXPECT_FALSE(IsWindowVisible(picker));
}

TEST_F(AgeCheckTest, EveryEntryIntoPageNineSelectsTodayAgain) {
  Window()->ShowPage(kAgePage, 1);
  EXPECT_TRUE(SameDay(Shown(), today));
  // A day far from today, so that the check after coming back cannot pass on a selection that was
  // simply kept.
  ASSERT_TRUE(pt::testing::PickDate(Picker(), Day(1990, 3, 3)));
  EXPECT_TRUE(SameDay(Shown(), Day(1990, 3, 3)));
  Window()->ShowPage(4, 1);
  Window()->ShowPage(kAgePage, 1);
  EXPECT_TRUE(SameDay(Shown(), today));
}

TEST_F(AgeCheckTest, ADpiChangeGivesThePickerANewScaledFont) {
  HWND picker = Picker();
  const HFONT before = reinterpret_cast<HFONT>(SendMessageW(picker, WM_GETFONT, 0, 0));
  RECT rc{};
  GetWindowRect(Hwnd(), &rc);
  // 144 dpi is 150% of the usual 96. The suggested rectangle is the window's present one, so the
  // message asks for no move or resize.
  SendMessageW(Hwnd(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&rc));
  Pump();
  const HFONT after = reinterpret_cast<HFONT>(SendMessageW(picker, WM_GETFONT, 0, 0));
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after, before);
  LOGFONTW font{};
  ASSERT_NE(GetObjectW(after, sizeof(font), &font), 0);
  // 36 at 144 dpi corresponds to 24 at 96 dpi, since 24 * 144 / 96 = 36.
  EXPECT_EQ(font.lfHeight, 36);
  EXPECT_EQ(font.lfWeight, 400);
  // GetObjectW gives 0 for a handle that is no longer a GDI object. This check comes last because
  // it passes the same structure the lines above read.
  EXPECT_EQ(GetObjectW(before, sizeof(font), &font), 0) << "the older font is deleted";
}

TEST_F(AgeCheckTest, AnOldEnoughDateCompletesTheSignIn) {
  SignInToAgeCheck();
  // Thirty calendar years back makes the user at least 29, even on 1 January. The one-digit month
  // and day also show the zero padding in the text expected below.
  ASSERT_TRUE(pt::testing::PickDate(Picker(), Day(today.wYear - 30, 7, 4)));
  // The answer arrives within the click's own pump: the waiting page's text shows the way.
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_age_confirm_continue"));
  EXPECT_EQ(Text(u"lb_waitinginfo"), ResString(2010));
  ASSERT_EQ(Host().App().BirthDateAnswers().size(), 1u);
  const auto& answer = Host().App().BirthDateAnswers()[0];
  EXPECT_EQ(answer.cancelled, 0);
  // An e-mail sign-in is reported as 100, a phone code one as 11.
  EXPECT_EQ(answer.loginType, 100);
  EXPECT_EQ(answer.date,
            std::u16string(u"") + pt::Utf8ToUtf16(std::to_string(today.wYear - 30)) + u"-07-04");
  Pump();
  Pump();
  EXPECT_TRUE(Host().App().IsSignedIn());
}

TEST_F(AgeCheckTest, MonthAndDayTakeTwoDigits) {
  // Five years back keeps even 31 December in the past, inside the picker's range, and always too
  // young, so each row ends in the same refusal and can be followed by another.
  const std::u16string year = pt::Utf8ToUtf16(std::to_string(today.wYear - 5));
  // One row pads only the month, one only the day, and the last pads neither, so a mistake in
  // either field shows on its own.
  const struct {
    const char* name;
    int month;
    int day;
    std::u16string text;
  } rows[] = {
      {"January, the 10th", 1, 10, year + u"-01-10"},
      {"October, the 4th", 10, 4, year + u"-10-04"},
      {"December, the 31st", 12, 31, year + u"-12-31"},
  };
  size_t answers = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SignInToAgeCheck();
    ASSERT_TRUE(pt::testing::PickDate(Picker(), Day(today.wYear - 5, row.month, row.day)));
    ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_age_confirm_continue"));
    // The backend's list grows over the rows, so the expected size is counted along. The ASSERT
    // also keeps back() below from being called on an empty list.
    ASSERT_EQ(Host().App().BirthDateAnswers().size(), ++answers);
    EXPECT_EQ(Host().App().BirthDateAnswers().back().date, row.text);
    // Too young: the backend ends the sign-in with 1041, whose page leads back to page 4.
    Pump();
    EXPECT_FALSE(Host().App().IsSignedIn());
    ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 6);
    ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_retry"));
    ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 4);
  }
}

TEST_F(AgeCheckTest, CancelTellsTheBackendAndReturnsToTheSignInPage) {
  // tag is used twice: it is stored on "panel_loginbk" before the cancel and expected as the page
  // after it. The pending method decides the login type, 2 giving 100 and 5 giving 11.
  const struct {
    const char* name;
    int method;
    int tag;
    int loginType;
  } rows[] = {
      {"e-mail, back to page 4", 2, 4, 100},
      {"phone code, back to page 8", 5, 8, 11},
  };
  size_t answers = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SignInToAgeCheck();
    // Written after the sign-in, which went by e-mail, and before the cancel that derives the
    // login type from it.
    CFTEWindowExAgeTestApi::SetPendingMethod(Window(), row.method);
    Find(u"panel_loginbk")->SetTag(row.tag);
    // Called directly so the page can be read before the backend's answer arrives.
    Window()->CancelBirthDate();
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), row.tag);
    ASSERT_EQ(Host().App().BirthDateAnswers().size(), ++answers);
    const auto& answer = Host().App().BirthDateAnswers().back();
    EXPECT_EQ(answer.cancelled, 1);
    EXPECT_EQ(answer.loginType, row.loginType);
    EXPECT_EQ(answer.date, u"");
    Pump();
    EXPECT_FALSE(Host().App().IsSignedIn());
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 6) << "then the backend's 1041";
    // Tag and method belong to the window and outlive the row, so both are put back, and page 4 is
    // shown for the next sign-in.
    Find(u"panel_loginbk")->SetTag(4);
    CFTEWindowExAgeTestApi::SetPendingMethod(Window(), 2);
    Window()->ShowPage(4, 1);
  }
}

TEST_F(AgeCheckTest, TheCancelButtonEndsTheSignIn) {
  SignInToAgeCheck();
  // The click pumps by itself, so by the time it returns the backend's 1041 has already replaced
  // the sign-in page with page 6.
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_age_cancel"));
  ASSERT_EQ(Host().App().BirthDateAnswers().size(), 1u);
  EXPECT_EQ(Host().App().BirthDateAnswers()[0].cancelled, 1);
  EXPECT_FALSE(Host().App().IsAgeCheckPending());
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 6);
  EXPECT_EQ(Text(u"lb_errorinfo"), ResString(13463));
}

TEST_F(AgeCheckTest, APhoneCodeSignInSendsItsLoginType) {
  SignInToAgeCheck();
  CFTEWindowExAgeTestApi::SetPendingMethod(Window(), 5);
  // Only the login type is checked here, so whether the date is old enough plays no part.
  ASSERT_TRUE(pt::testing::PickDate(Picker(), Day(today.wYear - 20, 2, 2)));
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_age_confirm_continue"));
  ASSERT_EQ(Host().App().BirthDateAnswers().size(), 1u);
  EXPECT_EQ(Host().App().BirthDateAnswers()[0].loginType, 11);
}

TEST_F(AgeCheckTest, ARefusalLeadsWhereItsCodeSays) {
  // The first two rows share code 6005 and differ only in whether Google is disabled, which
  // decides between page 7 and a message over the age page.
  const struct {
    const char* name;
    int ssoDisabled;
    int googleDisabled;
    int code;
    int page;
    std::u16string message;
  } rows[] = {
      {"single sign-on required, nothing else left: page 7", 0, 1, 6005, 7, u""},
      {"single sign-on required, Google allowed: the message", 0, 0, 6005, kAgePage,
       ResString(12287)},
      {"nothing special: back to the sign-in page", 0, 1, 4242, 4, u""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SignInToAgeCheck();
    const size_t taken = Host().App().BirthDateAnswers().size();
    // Set once the sign-in is held, so options and refusal bear on the age check's answer alone.
    // No date is picked: the preselected today is what gets refused.
    Host().Script().SetLoginOptions(row.ssoDisabled, row.googleDisabled, 1, 0);
    Host().Script().RefuseNextBirthDate(row.code);
    ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_age_confirm_continue"));
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), row.page);
    EXPECT_EQ(Message(), row.message);
    EXPECT_EQ(Host().App().BirthDateAnswers().size(), taken);
    EXPECT_TRUE(Host().App().IsAgeCheckPending()) << "a refusal keeps the sign-in held";
    // End the held sign-in so the next row starts afresh.
    CSimpleMessageDialog* dialog = Container()->GetSimpleMessageDialog();
    // A dialog left open would be read by Message in the next row.
    if (dialog && IsWindow(dialog->GetHWND())) DestroyWindow(dialog->GetHWND());
    // Goes straight to the backend because the window may have left page 9, and with it the cancel
    // button. The options are reset afterwards so the next sign-in does not run with this row's.
    Host().App().SubmitBirthDate(1, 100, u"");
    Pump();
    Host().Script().SetLoginOptions(0, 0, 0, 0);
    Window()->ShowPage(4, 1);
  }
}

TEST_F(AgeCheckTest, WithoutADateNothingIsSentAndThePageStays) {
  SignInToAgeCheck();
  // Without the native control there is no date to read, which the window must treat as no answer
  // and not as a cancel.
  DestroyWindow(Picker());
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_age_confirm_continue"));
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), kAgePage);
  EXPECT_TRUE(Host().App().BirthDateAnswers().empty());
  EXPECT_TRUE(Host().App().IsAgeCheckPending());
}

}  // namespace
