// The app module's requests (OnAppRequest) and notices (OnAppNotify), raised through the
// simulated backend as the app module raises them: what reaches the hub (sent inside the
// backend's call or posted for later, with both values and what a record held during the
// send), the dialog or window shown, and the single-sign-on page opened.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/dialogs/SimpleMessageDialog.h"
#include "host/AppRequestRecords.h"
#include "module/ModuleAccessors.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "sim/SinkSlot.h"
#include "sim/SinkTable.h"
#include "skarn/MessageDlgEx.h"
#include "support/module/ManagerDoubles.h"
#include "support/module/ModuleFixture.h"
#include "support/module/WndContainerTestApi.h"
#include "support/module/YLPTUITestApi.h"
#include "support/platform/ResString.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using pt::test::ResString;

// Stands for "an address" in a row's second value: what it pointed at is the row's text.
constexpr long long kAddress = -999;
// A value that names no window.
constexpr LPARAM kNoWindow = 0x7FFF0123;

// One hub notification: sent inside the backend's call or posted, its values, and the text
// its second value pointed at while it was delivered.
struct RequestSeen {
  UINT id;
  bool sent;
  long long value1;
  long long value2;
  std::u16string text;
  bool operator==(const RequestSeen&) const = default;
  friend void PrintTo(const RequestSeen& s, std::ostream* os) {
    *os << "{" << s.id << (s.sent ? ", sent, " : ", posted, ") << s.value1 << ", " << s.value2
        << ", \"" << pt::Utf16ToUtf8(s.text) << "\"}";
  }
};

// The ids of this operation pair. Those whose second value is the notice's text (a
// Vrel::CStringW in the sim's notices) and 170 (the invitation's details) are read during
// the delivery, while the address is valid.
class RequestHubProbe : public INotifcationHandler {
 public:
  RequestHubProbe() {
    for (UINT id : kIds) CNotificationCenter::GetInstance()->AddHandler(id, this);
  }
  ~RequestHubProbe() { CNotificationCenter::GetInstance()->RemoveHandler(this); }

  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    RequestSeen seen{id, sim::InsideSinkCall(),
                     static_cast<long long>(static_cast<INT_PTR>(value1)),
                     static_cast<long long>(value2), u""};
    if (value2 != 0 && id == 170) {
      const auto* details = reinterpret_cast<const tagInvitationDialogRecord::Details*>(value2);
      seen.text = std::u16string(details->meetingId.View()) + u"#" +
                  pt::Utf8ToUtf16(std::to_string(details->meetingNumber));
      seen.value2 = kAddress;
    } else if (value2 != 0 && CarriesText(id)) {
      seen.text = std::u16string(reinterpret_cast<const Vrel::CStringW*>(value2)->View());
      seen.value2 = kAddress;
    }
    events.push_back(seen);
  }

  std::vector<RequestSeen> events;

 private:
  static constexpr UINT kIds[] = {28, 29, 32, 33, 72,  74,  77,  78,  90, 91,
                                  93, 96, 97, 98, 168, 169, 170, 278, 375};
  static bool CarriesText(UINT id) {
    for (UINT sent : {90u, 91u, 93u, 168u, 97u, 96u, 98u, 169u, 32u, 33u, 375u})
      if (id == sent) return true;
    return false;
  }
};

// The meeting-list double, reading the text a relayed event carries during the call.
class MeetingListProbe : public pt::test::MeetingListDouble {
 public:
  void OnMeetingListEvent(int code, LPARAM value, void* data) override {
    MeetingListDouble::OnMeetingListEvent(code, value, data);
    texts.push_back(data ? std::u16string(static_cast<const Vrel::CStringW*>(data)->View())
                         : u"(null)");
  }
  std::vector<std::u16string> texts;
};

enum class Owner { kNone, kActiveMain, kMainFrame };

// A text a dialog shows: a string id, read once the resource library is there, or a literal.
struct Text {
  Text(UINT id) : id(id) {}
  Text(const char16_t* literal) : literal(literal) {}
  std::u16string Resolve() const { return id ? ResString(id) : literal; }
  UINT id = 0;
  std::u16string literal;
};

// What a row leaves on screen: nothing, the simple message dialog or the library's message
// dialog, with its texts (nullopt: that text is hidden) and its owner.
struct Dialog {
  enum Kind { kNone, kSimple, kMessage } kind = kNone;
  std::optional<Text> title;
  std::optional<Text> description;
  std::optional<Text> ok;
  std::optional<Text> cancel;
  Owner owner = Owner::kNone;
};

std::optional<std::u16string> Resolved(const std::optional<Text>& text) {
  if (!text) return std::nullopt;
  return text->Resolve();
}

class AppRequestsTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    CYLWndContainerTestApi::ResetMode();
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    sim::SimHost::ClearSinkCalls();
  }

  static CYLWndContainer* Container() { return CYLWndContainer::GetInstance(); }
  static HWND SignInHwnd() { return Container()->GetWindowHandleByKind(2); }
  static bool SignInVisible() { return IsWindowVisible(SignInHwnd()) != FALSE; }
  static bool MainVisible() { return Container()->IsWindowOfKindVisible(1) != FALSE; }
  static HWND SimpleHwnd() {
    CSimpleMessageDialog* dialog = Container()->GetSimpleMessageDialog();
    return dialog && IsWindow(dialog->GetHWND()) ? dialog->GetHWND() : nullptr;
  }
  static HWND MessageHwnd() {
    Skarn::CMessageDlgEx* dialog = CYLWndContainerTestApi::MessageDialog();
    return dialog && IsWindow(dialog->GetHWND()) ? dialog->GetHWND() : nullptr;
  }
  static std::optional<std::u16string> VisibleText(HWND hwnd, LPCWSTR name) {
    auto state = pt::test::UiState(hwnd, name);
    if (!state || !state->visible) return std::nullopt;
    return pt::test::UiText(hwnd, name);
  }

  // Signed in with the main window up and the sign-in window away.
  // Signed in on the main window, with the sign-in's own sink calls forgotten.
  void SignInAndForget() {
    SignInToMainWindow();
    sim::SimHost::ClearSinkCalls();
  }

  void ExpectDialog(const Dialog& want) {
    const HWND simple = SimpleHwnd(), message = MessageHwnd();
    EXPECT_EQ(simple != nullptr, want.kind == Dialog::kSimple);
    EXPECT_EQ(message != nullptr, want.kind == Dialog::kMessage);
    const HWND shown = want.kind == Dialog::kSimple ? simple : message;
    if (want.kind == Dialog::kNone || !shown) return;
    const bool simpleKind = want.kind == Dialog::kSimple;
    EXPECT_EQ(VisibleText(shown, simpleKind ? u"lb_msg_title" : u"lb_title"), Resolved(want.title));
    EXPECT_EQ(VisibleText(shown, simpleKind ? u"lb_msg_desc" : u"lb_info"),
              Resolved(want.description));
    EXPECT_EQ(VisibleText(shown, u"btn_ok"), Resolved(want.ok));
    EXPECT_EQ(VisibleText(shown, u"btn_cancel"), Resolved(want.cancel));
    if (simpleKind) {
      // Every simple dialog of these rows has the client's caption.
      WCHAR caption[128] = {};
      GetWindowTextW(shown, caption, 128);
      EXPECT_EQ(std::u16string(caption), ResString(2033));
    }
    HWND owner = nullptr;
    if (want.owner == Owner::kActiveMain) owner = Container()->GetActiveMainHwnd();
    if (want.owner == Owner::kMainFrame) owner = Container()->GetMainFrameHwnd();
    EXPECT_EQ(GetWindow(shown, GW_OWNER), owner);
  }
};

// ---- the tables of requests and notices -------------------------------------------------------

struct RequestRow {
  const char* name;
  const char* request;  // the sink-table row
  std::function<void(sim::SimScript&)> raise;
  std::vector<RequestSeen> hub;
  Dialog dialog;
  friend void PrintTo(const RequestRow& row, std::ostream* os) { *os << row.name; }
};

RequestRow Relay(const char* name, int code, UINT id) {
  return {name,
          "app.AppNotify",
          [code](sim::SimScript& s) { s.AppNotify(code, -7, u"notice text"); },
          {{id, true, -7, kAddress, u"notice text"}},
          {}};
}

RequestRow Nothing(const char* name, const char* request,
                   std::function<void(sim::SimScript&)> raise) {
  return {name, request, std::move(raise), {}, {}};
}

Dialog Prompt0(UINT f) {
  return {Dialog::kSimple, Text(13818 + f), Text(13820 + f),
          Text(13816 + f), Text(2024u),     Owner::kActiveMain};
}

class AppTableTest : public AppRequestsTest, public ::testing::WithParamInterface<RequestRow> {};

TEST_P(AppTableTest, RaisesItsNotificationsAndShowsItsDialog) {
  const RequestRow& row = GetParam();
  pt::test::MeetingListDouble meetings;
  pt::test::MeetingManagersInstall install(nullptr, &meetings);
  RequestHubProbe probe;
  row.raise(Host().Script());
  EXPECT_TRUE(probe.events.empty()) << "the app module's call arrives on the next pump";
  Pump();
  EXPECT_EQ(probe.events, row.hub);
  ExpectDialog(row.dialog);
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor(row.request));
}

const RequestRow kRequestRows[] = {
    {"Request0KindCloseWithoutAWindowPosts72",
     "app.InvitationRequest",
     [](sim::SimScript& s) { s.InvitationRequest(kNoWindow, u"Join", 1, 2, 99); },
     {{72, false, kNoWindow, 0, u""}},
     {}},
    Nothing("Request0OtherKindWithoutAWindow", "app.InvitationRequest",
            [](sim::SimScript& s) { s.InvitationRequest(kNoWindow, u"Join", 1, 2, 5); }),
    Nothing("Request0WithoutData", "app.AppRequest", [](sim::SimScript& s) { s.AppRequest(0, 1); }),
    {"Request7AsksWithTheFirstTexts",
     "app.ConfirmationRequest",
     [](sim::SimScript& s) { s.ConfirmationRequest(7, 0); },
     {},
     Prompt0(0)},
    {"Request7WithFlag64AsksWithTheOtherTexts",
     "app.ConfirmationRequest",
     [](sim::SimScript& s) { s.ConfirmationRequest(7, 64 | 1); },
     {},
     Prompt0(1)},
    {"Request16AsksWithTheOtherTexts",
     "app.ConfirmationRequest",
     [](sim::SimScript& s) { s.ConfirmationRequest(16, 0); },
     {},
     Prompt0(1)},
    {"Request30AsksWithTheFirstTextsWhateverItsFlags",
     "app.ConfirmationRequest",
     [](sim::SimScript& s) { s.ConfirmationRequest(30, 64); },
     {},
     Prompt0(0)},
    Nothing("Request9WithoutData", "app.AppRequest", [](sim::SimScript& s) { s.AppRequest(9, 1); }),
    Nothing("Request11WithoutData", "app.AppRequest",
            [](sim::SimScript& s) { s.AppRequest(11, 1); }),
    {"Request22Posts77",
     "app.AppRequest",
     [](sim::SimScript& s) { s.AppRequest(22, -4); },
     {{77, false, -4, 0, u""}},
     {}},
    {"Request23Posts78WithoutItsValue",
     "app.AppRequest",
     [](sim::SimScript& s) { s.AppRequest(23, 6); },
     {{78, false, 0, 0, u""}},
     {}},
    {"Request27ShowsTheServiceNotice",
     "app.AppRequest",
     [](sim::SimScript& s) { s.AppRequest(27, 6); },
     {},
     {Dialog::kSimple, std::nullopt, Text(12900u), Text(2023u), std::nullopt, Owner::kActiveMain}},
    Nothing("Request1Unlisted", "app.AppRequest", [](sim::SimScript& s) { s.AppRequest(1, 1); }),
    Nothing("Request13Unlisted", "app.AppRequest", [](sim::SimScript& s) { s.AppRequest(13, 1); }),
    Nothing("Request31Unlisted", "app.AppRequest", [](sim::SimScript& s) { s.AppRequest(31, 1); }),
    Nothing("RequestNegativeUnlisted", "app.AppRequest",
            [](sim::SimScript& s) { s.AppRequest(-3, 1); }),
};

INSTANTIATE_TEST_SUITE_P(Requests, AppTableTest, ::testing::ValuesIn(kRequestRows),
                         [](const ::testing::TestParamInfo<RequestRow>& info) {
                           return std::string(info.param.name);
                         });

const RequestRow kNoticeRows[] = {
    Relay("Notice0Sends90", 0, 90),
    Relay("Notice2Sends91", 2, 91),
    Relay("Notice3Sends93", 3, 93),
    {"Notice4Posts28WithoutItsData",
     "app.AppNotify",
     [](sim::SimScript& s) { s.AppNotify(4, 5, u"ignored"); },
     {{28, false, 5, 0, u""}},
     {}},
    {"Notice5Posts29WithoutItsData",
     "app.AppNotify",
     [](sim::SimScript& s) { s.AppNotify(5, -2, u"ignored"); },
     {{29, false, -2, 0, u""}},
     {}},
    {"Notice6ShowsTheErrorCode",
     "app.AppNotify",
     [](sim::SimScript& s) { s.AppNotify(6, -42); },
     {},
     {Dialog::kMessage, Text(2033u), Text(u"Something went wrong (error code -42)."), Text(2023u),
      std::nullopt, Owner::kMainFrame}},
    Relay("Notice8Sends168", 8, 168),
    Relay("Notice9Sends97", 9, 97),
    Relay("Notice10Sends96", 10, 96),
    Relay("Notice25Sends98", 25, 98),
    Relay("Notice26Sends169", 26, 169),
    {"Notice27SendsTheInvitationsDetails",
     "app.InvitationDialogNotice",
     [](sim::SimScript& s) { s.InvitationDialogNotice(9, 0, u"Join us", 1, 2, u"m-17", 4455); },
     {{170, true, 9, kAddress, u"m-17#4455"}},
     {}},
    Nothing("Notice27WithoutData", "app.AppNotify", [](sim::SimScript& s) { s.AppNotify(27, 9); }),
    Relay("Notice28Sends32", 28, 32),
    Relay("Notice29Sends33", 29, 33),
    Relay("Notice32Sends375", 32, 375),
    {"Notice0WithoutDataSendsZero",
     "app.AppNotify",
     [](sim::SimScript& s) { s.AppNotify(0, 3); },
     {{90, true, 3, 0, u""}},
     {}},
    Nothing("Notice1Unlisted", "app.AppNotify", [](sim::SimScript& s) { s.AppNotify(1, 1, u"x"); }),
    Nothing("Notice7Unlisted", "app.AppNotify", [](sim::SimScript& s) { s.AppNotify(7, 1, u"x"); }),
    Nothing("Notice12Unlisted", "app.AppNotify",
            [](sim::SimScript& s) { s.AppNotify(12, 1, u"x"); }),
    Nothing("Notice24Unlisted", "app.AppNotify",
            [](sim::SimScript& s) { s.AppNotify(24, 1, u"x"); }),
    Nothing("Notice33Unlisted", "app.AppNotify",
            [](sim::SimScript& s) { s.AppNotify(33, 1, u"x"); }),
};

INSTANTIATE_TEST_SUITE_P(Notices, AppTableTest, ::testing::ValuesIn(kNoticeRows),
                         [](const ::testing::TestParamInfo<RequestRow>& info) {
                           return std::string(info.param.name);
                         });

// ---- requests and notices with more to them ---------------------------------------------------

TEST_F(AppRequestsTest, TheInvitationRequestIsKeptWholeAndReplacedByTheNext) {
  RequestHubProbe probe;
  Host().Script().InvitationRequest(reinterpret_cast<LPARAM>(SignInHwnd()), u"Weekly", 11, -22, 5);
  Host().Script().InvitationRequest(kNoWindow, u"dropped", 1, 1, 5);
  Pump();
  const auto& kept = CYLPTUITestApi::Invitation(GetYLPTUI());
  EXPECT_EQ(std::u16string(kept.text.View()), u"Weekly");
  EXPECT_EQ(kept.valueA, 11);
  EXPECT_EQ(kept.valueB, -22);
  EXPECT_EQ(kept.kind, 5);
  ASSERT_EQ(probe.events.size(), 1u);
  EXPECT_EQ(probe.events[0].value1, reinterpret_cast<LPARAM>(SignInHwnd()));
}

TEST_F(AppRequestsTest, TheConfirmationPromptAnswersTheAppModulesQuestion) {
  struct Click {
    const char* name;
    LPCWSTR button;
    const char* answer;
  };
  for (const Click& click : {Click{"yes", u"btn_ok", "1,0"}, Click{"no", u"btn_cancel", "0,0"}}) {
    SCOPED_TRACE(click.name);
    Host().Script().ConfirmationRequest(7, 0);
    Pump();
    const size_t before = Host().Conf().Requests().size();
    ASSERT_NE(SimpleHwnd(), nullptr);
    ASSERT_TRUE(pt::test::UiClick(SimpleHwnd(), click.button));
    const auto& requests = Host().Conf().Requests();
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back().name, "AnswerConfirmation");
    EXPECT_NE(requests.back().text, u"0") << "the question's own address is answered";
    EXPECT_EQ(pt::Utf16ToUtf8(requests.back().text2), click.answer);
  }
}

TEST_F(AppRequestsTest, TheSignInCheckOfRequests12And18) {
  struct Case {
    const char* name;
    int code;
    bool signedIn;
  };
  const Case cases[] = {
      {"12 signed in", 12, true},
      {"18 signed in", 18, true},
      {"12 signed out", 12, false},
      {"18 signed out", 18, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SignInAndForget();
    if (!c.signedIn) {
      Host().Script().SignOut();
      Pump();
      Container()->OpenMainFrame();
      Pump();
    }
    // The main window was put away; a signed-in user gets it back, on the task runner's turn.
    ShowWindow(Container()->GetMainFrameHwnd(), SW_HIDE);
    ASSERT_FALSE(MainVisible());
    Host().Script().AppRequest(c.code, 0);
    Pump();
    EXPECT_EQ(MainVisible(), c.signedIn);
    EXPECT_EQ(SignInVisible(), !c.signedIn) << "signed out, only the sign-in window shows";
    if (!c.signedIn) {
      EXPECT_EQ(GetForegroundWindow(), SignInHwnd());
    }
  }
}

TEST_F(AppRequestsTest, Notice4And11And19GoThroughTheMeetingList) {
  MeetingListProbe meetings;
  pt::test::MeetingManagersInstall install(nullptr, &meetings);
  ASSERT_TRUE(install.installed());
  RequestHubProbe probe;
  Host().Script().AppNotify(4, 5);
  Host().Script().AppNotify(11, -6, u"eleven");
  Host().Script().AppNotify(19, 7);
  Pump();
  EXPECT_EQ(meetings.upcomingRefreshes, 1);
  ASSERT_EQ(meetings.events.size(), 2u);
  EXPECT_EQ(meetings.events[0].code, 11);
  EXPECT_EQ(meetings.events[0].value, -6);
  EXPECT_EQ(meetings.events[1].code, 19);
  EXPECT_EQ(meetings.events[1].value, 7);
  EXPECT_EQ(meetings.texts, (std::vector<std::u16string>{u"eleven", u"(null)"}));
  EXPECT_EQ(probe.events, (std::vector<RequestSeen>{{28, false, 5, 0, u""}}));
}

TEST_F(AppRequestsTest, WithoutTheMeetingListNotice4StillPosts28) {
  pt::test::MeetingManagersInstall install(nullptr, nullptr);
  RequestHubProbe probe;
  Host().Script().AppNotify(4, 5);
  Host().Script().AppNotify(11, 5);
  Pump();
  EXPECT_EQ(probe.events, (std::vector<RequestSeen>{{28, false, 5, 0, u""}}));
}

TEST_F(AppRequestsTest, Notice31SignsTheUserOutAndShowsTheSignInWindow) {
  for (bool signedIn : {true, false}) {
    SCOPED_TRACE(signedIn ? "signed in" : "signed out");
    if (signedIn) SignInAndForget();
    const size_t before = Host().App().SignOuts().size();
    Host().Script().AppNotify(31, 0);
    Pump();
    EXPECT_EQ(Host().App().SignOuts().size(), before + (signedIn ? 1 : 0));
    if (signedIn) {
      EXPECT_EQ(Host().App().SignOuts().back(), (std::pair<int, int>{0, 102}));
    }
    EXPECT_TRUE(SignInVisible());
    EXPECT_FALSE(MainVisible());
  }
}

// ---- the single-sign-on page ------------------------------------------------------------------

TEST_F(AppRequestsTest, TheSignOnPageIsAlwaysReachedOverHttps) {
  struct Case {
    const char* name;
    std::optional<std::u16string> domain;  // nullopt: no data
    std::u16string clientId;
    std::optional<std::u16string> page;  // nullopt: none opened
  };
  const std::u16string plain = u"https://sso.example.com/saml/login?from=desktop";
  const Case cases[] = {
      {"no scheme gets one in front", u"sso.example.com", u"", plain},
      {"https is kept", u"https://sso.example.com", u"", plain},
      {"http is replaced", u"http://sso.example.com", u"", plain},
      {"a scheme in capitals counts", u"HTTPS://sso.example.com", u"", plain},
      {"a scheme further in is no host", u"x?https://sso.example.com", u"", std::nullopt},
      {"a path and a query are refused", u"evil.example/phish?x=", u"", std::nullopt},
      {"a user before another host is refused", u"good.example@evil.example", u"", std::nullopt},
      {"a blank in the host is refused", u"sso.example .com", u"", std::nullopt},
      {"a trailing slash does not double", u"sso.example.com/", u"", plain},
      {"the client id follows", u"sso.example.com", u"desk-5.5_a~b",
       plain + u"&km-cid=desk-5.5_a~b"},
      {"the client id is percent-encoded", u"sso.example.com", u"a b/c&d=e?f#g\u00FC",
       plain + u"&km-cid=a%20b%2Fc%26d%3De%3Ff%23g%C3%BC"},
      {"an empty domain opens nothing", u"", u"id", std::nullopt},
      {"a scheme alone opens nothing", u"https://", u"id", std::nullopt},
      {"no domain at all opens nothing", std::nullopt, u"id", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host().Script().SetClientIdentifier(c.clientId);
    const size_t before = Host().App().OpenedPages().size();
    Host().Script().AppNotify(30, 0, c.domain);
    Pump();
    const auto& pages = Host().App().OpenedPages();
    ASSERT_EQ(pages.size(), before + (c.page ? 1 : 0));
    if (c.page) {
      EXPECT_EQ(pages.back().first, 5);
      EXPECT_EQ(pages.back().second, *c.page);
    }
  }
}

TEST_F(AppRequestsTest, TheSignOnPageCarriesTheDataSetsClientIdentifier) {
  Host().Script().AppNotify(30, 0, u"sso.example.com");
  Pump();
  ASSERT_EQ(Host().App().OpenedPages().size(), 1u);
  EXPECT_EQ(Host().App().OpenedPages().back().second,
            u"https://sso.example.com/saml/login?from=desktop&km-cid=desk-5.5%2F7Qm2%20Lx");
}

}  // namespace
