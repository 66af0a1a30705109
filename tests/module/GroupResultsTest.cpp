// The messenger face's channel and group results on a signed-in module: which id each row
// sends with which values (records read field by field while the send runs), and which
// error text, dialog or tip a failure shows instead. The rows are written from the event
// list, not from the code.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/module/AutoCloseTooltipTestApi.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/TipXWndMgr.h"
#include "host/IKavoMessengerUI.h"
#include "module/NotificationCenter.h"
#include "module/SinkRecords.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "support/module/ManagerDoubles.h"
#include "support/module/ModuleFixture.h"
#include "support/module/SessionServiceDouble.h"
#include "sim/SimHost.h"
#include "sim/SinkTable.h"
#include "support/platform/ResString.h"
#include "support/platform/UiRead.h"
#include "support/platform/Utf8Text.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace ns_kavo_messager;

namespace {

using pt::test::ResString;
using pt::test::U8;

// Each entry ends with a semicolon, so two members read "[bo@x/Bo/5;kim@x/Kim/6;]" and an empty
// list reads "[]".
std::string Entries(const std::vector<GroupMemberEntry>& entries) {
  std::string out = "[";
  for (const GroupMemberEntry& e : entries)
    out += pt::Utf16ToUtf8(e.jid) + "/" + pt::Utf16ToUtf8(e.name) + "/" + std::to_string(e.value) +
           ";";
  return out + "]";
}

// Every field of the record, in its order.
std::string DescribeGroupEvent(const tagGroupEventInfo& r) {
  // The rows compare this text as a whole, so a change to the order, the spacing or a label here
  // has to be carried into the expected strings too. Note that u3 is printed ahead of u1 and u2.
  std::string ids;
  for (const Vrel::CStringW& id : r.ids) ids += U8(id) + ";";
  return "{g1=" + U8(r.g1) + " g2=" + U8(r.g2) + " g3=" + U8(r.g3) + " g4=" + U8(r.g4) +
         " members=" + Entries(r.members) + " ids=[" + ids + "] time=" + std::to_string(r.time) +
         " changes=" + Entries(r.changes) + " text1=" + U8(r.text1) + " text2=" + U8(r.text2) +
         " v=" + std::to_string(r.v1) + "," + std::to_string(r.v2) + "," + std::to_string(r.v3) +
         "," + std::to_string(r.v4) + " u3=" + std::to_string(r.u3) +
         " u1=" + std::to_string(r.u1) + " u2=" + std::to_string(r.u2) +
         " y=" + std::to_string(r.y) + " w=" + std::to_string(r.w) + "}";
}

// Ids whose first value is the record; the others carry it second.
bool RecordFirst(UINT id) { return id == 125 || id == 130; }

// Describes each delivery of 123 to 134 while it runs, and whether it came inside the call.
class GroupRecorder : public INotifcationHandler {
 public:
  // The recorder sees only what is delivered during its own lifetime. A test therefore creates it
  // after the setup whose notifications it does not want to see.
  GroupRecorder() {
    for (UINT id = 123; id <= 134; ++id) CNotificationCenter::GetInstance()->AddHandler(id, this);
  }
  // The center holds a plain pointer to this object, so it has to be taken out before the object
  // is gone.
  ~GroupRecorder() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM v1, LPARAM v2) override {
    // "sent" means that the delivery ran inside the call being tested; "posted" means it came
    // later, from the message loop.
    std::string line = std::to_string(id) + (inCall ? " sent " : " posted ");
    if (id == 126) {
      line += "(combined, " + std::to_string(static_cast<int>(v2)) + ")";
      // For 126 only the address is kept, so that a test can check that its own object was passed
      // on. It may be followed only while that object lives.
      combined = reinterpret_cast<const GroupCombinedResult*>(v1);
    } else if (RecordFirst(id)) {
      line += "(" + DescribeGroupEvent(*reinterpret_cast<const tagGroupEventInfo*>(v1)) + ", " +
              std::to_string(static_cast<INT_PTR>(v2)) + ")";
    } else {
      // With the plain value first, a line reads "123 sent (0, {g1=...})".
      line += "(" + std::to_string(static_cast<INT_PTR>(v1)) + ", " +
              DescribeGroupEvent(*reinterpret_cast<const tagGroupEventInfo*>(v2)) + ")";
    }
    lines.push_back(line);
  }
  bool inCall = false;
  std::vector<std::string> lines;
  const GroupCombinedResult* combined = nullptr;
};

// A result whose every field differs, with member values set.
GroupActionResult FullResult(int code) {
  // The distinct values make a swapped or dropped field visible in the described text. openChat is
  // not set here; the tests that need it set it themselves.
  GroupActionResult r;
  r.code = code;
  r.firstId = u"ann@x";
  r.secondId = u"second";
  r.groupId = u"g1@groups";
  r.members = {{u"bo@x", u"Bo", 5}, {u"kim@x", u"Kim", 6}};
  r.u1 = 11;
  r.u2 = 12;
  r.u3 = 13;
  r.time = 1700000000123;
  r.changes = {{u"lee@x", u"Lee", 7}};
  r.text = u"txt";
  r.v1 = 21;
  r.v2 = 22;
  r.v3 = 23;
  r.v4 = 24;
  // This number turns up in the error text of code 40 for the create and invitation results, while
  // the second group result shows 0 in its place.
  r.errorValue = 250;
  r.w = 31;
  r.y = 32;
  r.ids = {u"i1", u"i2"};
  r.fourthId = u"g2@groups";
  return r;
}

// These pieces must match the wording of DescribeGroupEvent and Entries for the values that
// FullResult sets.
const char* kCommon = "g1=ann@x g2=second g3=g1@groups";
const char* kMembersA = "[bo@x/Bo/5;kim@x/Kim/6;]";
const char* kMembersB = "[lee@x/Lee/7;]";

struct GroupRow {
  const char* name;
  std::function<void(IKavoMessengerUI*)> call;
  // A failing row leaves this empty, which also asserts that the failure notifies nobody.
  std::vector<std::string> sends;
  // Without a value the row counts as a success, and the loop then expects no dialog at all.
  std::optional<std::u16string> plainText = std::nullopt;  // the plain error text, if any
};

std::string Rec(const std::string& fields) { return "{" + fields + "}"; }

class GroupResultsTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so without this check
    // the sign-in would run on a module that was not set up.
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    // Lets the work queued by the sign-in finish before a test registers its recorder.
    Pump();
  }
  void TearDown() override {
    // The doubles are taken out while the module still exists, before the base class tears it
    // down.
    installed.reset();
    ModuleFixture::TearDown();
  }
  void UseDoubles() {
    // The install gets the addresses of the fixture's own members, so a test can still fill
    // sessions and data after this call.
    installed.emplace(&sessions, nullptr, &data);
    ASSERT_TRUE(installed->installed());
  }
  IKavoMessengerUI* Sink() { return GetYLPTUI(); }
  // Runs one call with the recorder marking what arrives inside it, then pumps.
  std::vector<std::string> Run(const std::function<void(IKavoMessengerUI*)>& call) {
    // The recorder lives through the pump, so a delivery that wrongly arrives late is caught as
    // "posted" and does not match a row that expects "sent". It is gone again before the caller
    // looks at the dialog.
    GroupRecorder recorder;
    recorder.inCall = true;
    call(Sink());
    recorder.inCall = false;
    Pump();
    return recorder.lines;
  }
  static HWND Dialog() {
    CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
    // A dialog object whose window is already destroyed counts as no dialog, so after CloseDialog
    // the next lookup answers nullptr.
    return dialog && IsWindow(dialog->GetHWND()) ? dialog->GetHWND() : nullptr;
  }
  static std::optional<std::u16string> Visible(HWND hwnd, LPCWSTR name) {
    auto state = pt::test::UiState(hwnd, name);
    // A control that is missing and one that is hidden both give nullopt, while a visible control
    // without text gives an empty string.
    if (!state || !state->visible) return std::nullopt;
    return pt::test::UiText(hwnd, name);
  }
  static std::u16string Caption(HWND hwnd) {
    // The zeroed buffer makes a window without a caption come out as an empty string. A caption
    // longer than 127 characters would be cut off.
    WCHAR caption[128] = {};
    GetWindowTextW(hwnd, caption, 128);
    return caption;
  }
  static void CloseDialog() {
    // DestroyWindow finishes before it returns, so the next step starts without a dialog and needs
    // no pump.
    if (HWND hwnd = Dialog()) DestroyWindow(hwnd);
  }

  // The doubles are declared before the install that points to them, so they are destroyed after
  // it.
  pt::test::SessionServiceDouble sessions;
  CChatDataManager data;
  std::optional<pt::test::SessionServiceInstall> installed;
};

// Fits the ids whose first value is 0 and whose record comes second. The rows for 125 and 130
// carry the record first and are written out in full.
std::string Sent(int id, const std::string& record) {
  return std::to_string(id) + " sent (0, " + record + ")";
}

TEST_F(GroupResultsTest, EachRowSendsItsRecordOnSuccessAndItsErrorTextOnFailure) {
  // The lambdas run later, in the loop, so they copy this value and pass the address of their own
  // copy. The record must then hold 42 itself.
  const LONGLONG time = 42;
  const std::string common = kCommon;
  // The shared ending for records whose text1 stays empty. The create row does not use it, because
  // there "txt" arrives in both texts.
  const std::string tail = " text1= text2=txt v=21,22,23,24";
  const std::vector<GroupRow> rows = {
      {"51 create",
       [](IKavoMessengerUI* s) { s->OnCreateGroupResult(FullResult(0)); },
       {Sent(123, Rec(common + " g4= members=" + kMembersA + " ids=[i1;i2;] time=1700000000123" +
                      " changes=" + kMembersB + " text1=txt text2=txt v=21,22,23,24 u3=0" +
                      " u1=11 u2=12 y=32 w=0"))}},
      {"51 create fails with E",
       [](IKavoMessengerUI* s) { s->OnCreateGroupResult(FullResult(40)); },
       {},
       u"This channel already has the largest number of members allowed (250)."},
      {"52 second group",
       [](IKavoMessengerUI* s) { s->OnGroupActionResult(FullResult(0)); },
       {Sent(124, Rec(common + " g4=g2@groups members=[] ids=[] time=1700000000123 changes=[]" +
                      tail + " u3=0 u1=0 u2=0 y=32 w=0"))}},
      {"52 code 8",
       [](IKavoMessengerUI* s) { s->OnGroupActionResult(FullResult(8)); },
       {},
       ResString(12237)},
      {"52 code 40 takes 0",
       [](IKavoMessengerUI* s) { s->OnGroupActionResult(FullResult(40)); },
       {},
       u"This channel already has the largest number of members allowed (0)."},
      {"53 ten values",
       [time](IKavoMessengerUI* s) {
         // The leading 7 comes out as the second value of 125, behind the record, and the time
         // pointer arrives as time=42.
         s->OnGroupInfoChanged(7, u"ann@x", u"g1@groups", 1, 2, &time, 1, 2, 3, 4);
       },
       {"125 sent ({g1=ann@x g2= g3=g1@groups g4= members=[] ids=[] time=42 changes=[] text1= "
        "text2= v=1,2,3,4 u3=0 u1=0 u2=0 y=0 w=0}, 7)"}},
      {"55 member",
       [time](IKavoMessengerUI* s) { s->OnGroupMembershipEnded(0, u"ann@x", u"g1@groups", &time); },
       {Sent(127,
             "{g1=ann@x g2= g3=g1@groups g4= members=[] ids=[] time=42 changes=[] text1= "
             "text2= v=0,0,0,0 u3=0 u1=0 u2=0 y=0 w=0}")}},
      {"55 code 10",
       [time](IKavoMessengerUI* s) { s->OnGroupMembershipEnded(10, u"a", u"g", &time); },
       {},
       ResString(12236)},
      {"56 full",
       [](IKavoMessengerUI* s) { s->OnGroupInvitationResult(FullResult(0)); },
       {Sent(128, Rec(common + " g4= members=" + kMembersA + " ids=[i1;i2;] time=1700000000123" +
                      " changes=" + kMembersB + tail + " u3=13 u1=11 u2=12 y=32 w=31"))}},
      {"56 code 40 with E",
       [](IKavoMessengerUI* s) { s->OnGroupInvitationResult(FullResult(40)); },
       {},
       u"This channel already has the largest number of members allowed (250)."},
      {"57 update",
       [](IKavoMessengerUI* s) { s->OnGroupMemberLeftResult(FullResult(0)); },
       {Sent(129, Rec(common + " g4= members=" + kMembersA + " ids=[] time=1700000000123" +
                      " changes=[]" + tail + " u3=13 u1=11 u2=12 y=32 w=0"))}},
      {"57 code 46",
       [](IKavoMessengerUI* s) { s->OnGroupMemberLeftResult(FullResult(46)); },
       {},
       ResString(13119)},
      {"59 property",
       [](IKavoMessengerUI* s) {
         // The three parts land in separate fields: the group in g3, the property name in g4 and
         // the 9 in y.
         s->OnGroupPropertyChanged({u"g1@groups", u"prop", 9});
       },
       {Sent(133,
             "{g1= g2= g3=g1@groups g4=prop members=[] ids=[] time=0 changes=[] text1= "
             "text2= v=0,0,0,0 u3=0 u1=0 u2=0 y=9 w=0}")}},
      {"60 member change",
       [time](IKavoMessengerUI* s) {
         // The leading 0 reports success and is sent on as the first value, while "four" ends up
         // in g4. The next row passes 47 instead and gets an error text and no notification.
         s->OnGroupMemberChanged(0, u"ann@x", u"g1@groups", u"four", &time);
       },
       {Sent(132,
             "{g1=ann@x g2= g3=g1@groups g4=four members=[] ids=[] time=42 changes=[] "
             "text1= text2= v=0,0,0,0 u3=0 u1=0 u2=0 y=0 w=0}")}},
      {"60 code 47",
       [time](IKavoMessengerUI* s) { s->OnGroupMemberChanged(47, u"a", u"g", u"f", &time); },
       {},
       u"Something went wrong with this channel (error 47). Please try again later."},
      {"61 added members zeroed",
       [](IKavoMessengerUI* s) { s->OnGroupMembersAdded(FullResult(0)); },
       {Sent(134, Rec(common + " g4= members=[bo@x/Bo/0;kim@x/Kim/0;] ids=[] time=1700000000123" +
                      " changes=[]" + tail + " u3=0 u1=0 u2=0 y=32 w=0"))}},
      {"61 code 8",
       [](IKavoMessengerUI* s) { s->OnGroupMembersAdded(FullResult(8)); },
       {},
       ResString(12237)},
      {"67 gone",
       [](IKavoMessengerUI* s) { s->OnGroupRemoved(u"g1@groups"); },
       {Sent(131,
             "{g1= g2= g3=g1@groups g4= members=[] ids=[] time=0 changes=[] text1= text2= "
             "v=0,0,0,0 u3=0 u1=0 u2=0 y=0 w=0}")}},
      {"107 pair",
       [](IKavoMessengerUI* s) { s->OnGroupPairEvent(u"g1@groups", u"ann@x", 5); },
       {"130 sent ({g1=ann@x g2= g3=g1@groups g4= members=[] ids=[] time=0 changes=[] text1= "
        "text2= v=0,0,0,0 u3=0 u1=0 u2=0 y=0 w=0}, 5)"}},
  };
  // All rows share one signed-in module, so each has to leave it without an open dialog; a
  // leftover would be taken for the next row's result.
  for (const GroupRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Run(row.call), row.sends);
    HWND dialog = Dialog();
    if (!row.plainText) {
      EXPECT_EQ(dialog, nullptr) << "a success shows nothing";
      continue;
    }
    // Stops the test here, since the checks below need a real window handle.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Visible(dialog, u"lb_msg_desc"), *row.plainText);
    // The plain error has neither a title nor a cancel button, which sets it apart from the dialog
    // of code 9.
    EXPECT_EQ(Visible(dialog, u"lb_msg_title"), std::nullopt);
    EXPECT_EQ(Visible(dialog, u"btn_ok"), ResString(2023));
    EXPECT_EQ(Visible(dialog, u"btn_cancel"), std::nullopt);
    EXPECT_EQ(Caption(dialog), ResString(2033));
    // The dialog has no owner window, so it does not depend on another window being open.
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), nullptr);
    CloseDialog();
  }
}

TEST_F(GroupResultsTest, ShowGroupErrorPicksTheTextOfEachCode) {
  struct Case {
    const char* name;
    int code;
    int value;
    std::u16string text;
  };
  // The value 3 differs from each code, so the text shows which number was used: code 40 prints
  // the value, "(3)", and code 47 prints itself, "(error 47)".
  const Case cases[] = {
      {"8", 8, 3, ResString(12237)},
      {"10", 10, 3, ResString(12236)},
      {"40 with the value", 40, 3,
       u"This channel already has the largest number of members allowed (3)."},
      {"46", 46, 3, ResString(13119)},
      {"47 with the code", 47, 3,
       u"Something went wrong with this channel (error 47). Please try again later."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GetYLPTUI()->ShowGroupError(c.code, c.value);
    // Nothing is pumped in between, so the dialog has to exist by the time ShowGroupError returns.
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Visible(Dialog(), u"lb_msg_desc"), c.text);
    CloseDialog();
  }
}

TEST_F(GroupResultsTest, Code9OnTheSecondGroupResultShowsTheSimpleDialog) {
  // The lines must be empty even after the pump, so code 9 neither sends nor posts a notification.
  EXPECT_TRUE(Run([](IKavoMessengerUI* s) { s->OnGroupActionResult(FullResult(9)); }).empty());
  HWND dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  // Here the title is visible and the button has its own text, while the plain error hides the
  // title and uses string 2023.
  EXPECT_EQ(Visible(dialog, u"lb_msg_title"), ResString(12597));
  EXPECT_EQ(Visible(dialog, u"lb_msg_desc"), ResString(12598));
  EXPECT_EQ(Visible(dialog, u"btn_ok"), ResString(12599));
  EXPECT_EQ(Visible(dialog, u"btn_cancel"), std::nullopt);
  EXPECT_EQ(Caption(dialog), u"") << "no caption";
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), nullptr);
  // The window has to be topmost; with no owner, nothing else would keep it above other windows.
  EXPECT_NE(GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  CloseDialog();
}

TEST_F(GroupResultsTest, TheCombinedResultRunsBothPartsThenSends126) {
  GroupCombinedResult combined;
  combined.firstId = u"ann@x";
  combined.secondId = u"second";
  combined.groupId = u"g1@groups";
  combined.fourthId = u"g2@groups";
  combined.time = 77;
  combined.text = u"txt";
  combined.v1 = 1;
  combined.v2 = 2;
  combined.v3 = 3;
  combined.v4 = 4;
  // This value tells the two records apart: the group part carries it as y=5 in 124, and the
  // setting part sends y=0 in 125.
  combined.y = 5;
  combined.settingValueA = 8;
  combined.settingValueB = 9;
  combined.hasGroupPart = 1;
  combined.hasSettingPart = 1;
  // The recorder is created by hand because its combined pointer is needed afterwards, and Run
  // returns only the lines.
  GroupRecorder recorder;
  recorder.inCall = true;
  Sink()->OnGroupSettingResult(0, combined);
  recorder.inCall = false;
  // The lines are compared without a pump, so the three deliveries must all run inside the call,
  // and in the order 124, 125, 126.
  EXPECT_EQ(recorder.lines,
            (std::vector<std::string>{
                Sent(124,
                     "{g1=ann@x g2=second g3=g1@groups g4=g2@groups members=[] ids=[] "
                     "time=77 changes=[] text1= text2=txt v=1,2,3,4 u3=0 u1=0 u2=0 y=5 "
                     "w=0}"),
                "125 sent ({g1=ann@x g2= g3=g1@groups g4= members=[] ids=[] time=77 changes=[] "
                "text1= text2= v=1,2,3,4 u3=0 u1=0 u2=0 y=0 w=0}, 0)",
                "126 sent (combined, 0)"}));
  // The handlers receive the caller's own object and not a copy.
  EXPECT_EQ(recorder.combined, &combined);

  // A failed group part shows its text and the setting part still reports with the code.
  combined.hasSettingPart = 0;
  // Run uses a recorder of its own, so the three earlier lines do not mix in. Code 8 suppresses
  // 124, the cleared flag leaves out 125, and 126 still goes out with 8 as its second value.
  EXPECT_EQ(Run([&](IKavoMessengerUI* s) { s->OnGroupSettingResult(8, combined); }),
            (std::vector<std::string>{"126 sent (combined, 8)"}));
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Visible(Dialog(), u"lb_msg_desc"), ResString(12237));
  CloseDialog();
}

TEST_F(GroupResultsTest, Code50ShowsTheTipByTheGroupPropertyAndRefreshesTheRelatedId) {
  UseDoubles();
  // Only this group has the property, so the two cases must pick different tip texts, 13141 for it
  // and 13140 for the plain group.
  sessions.groupsWithProperty.insert(u"chan@groups");
  // The plain group has no related id, yet its refresh is still expected, with an empty id:
  // "RefreshBuddyInfo(,1)".
  sessions.relatedIds[u"chan@groups"] = u"rel@x";
  struct Case {
    const char* name;
    std::u16string group;
    std::u16string text;
    std::string refresh;
  };
  const Case cases[] = {
      {"channel", u"chan@groups", ResString(13141), "RefreshBuddyInfo(rel@x,1)"},
      {"group", u"plain@groups", ResString(13140), "RefreshBuddyInfo(,1)"},
  };
  CNewTipXWndMgr* tips = CNewTipXWndMgr::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The messenger's call log keeps growing, so the size taken here shows that the result adds
    // exactly one call.
    const size_t before = Host().Messenger().Calls().Lines().size();
    GroupActionResult result = FullResult(50);
    result.groupId = c.group;
    // Code 50 replaces both the notification and the error dialog with a tip.
    EXPECT_TRUE(Run([&](IKavoMessengerUI* s) { s->OnGroupInvitationResult(result); }).empty());
    EXPECT_EQ(Dialog(), nullptr);
    ASSERT_FALSE(tips->GetShownTips().empty());
    // The first case's tip is not closed before the second one runs, so the newest tip is taken
    // from the end of the list.
    CAutoCloseTooltipWithXWnd* tip = tips->GetShownTips().back();
    EXPECT_EQ(std::u16string(tip->GetTipText().GetString()), c.text);
    EXPECT_EQ(AutoCloseTooltipTestApi::GetTipType(*tip), 2);
    EXPECT_FALSE(AutoCloseTooltipTestApi::GetAutoCloseTimer(*tip).IsRunning())
        << "stays until closed";
    EXPECT_EQ(AutoCloseTooltipTestApi::GetActionSink(*tip), nullptr);
    EXPECT_TRUE(tip->GetKey().IsEmpty());
    const auto& lines = Host().Messenger().Calls().Lines();
    ASSERT_EQ(lines.size(), before + 1);
    EXPECT_EQ(lines.back(), c.refresh);
  }
  // The tips have no running timer and their manager is shared through GetInstance, so they are
  // removed here rather than left for a later test.
  tips->DestroyAll();
}

TEST_F(GroupResultsTest, Code50WithoutASessionServiceShowsNothing) {
  // A chat manager without its session service.
  installed.emplace(nullptr);
  ASSERT_TRUE(installed->installed());
  // Confirms the precondition, so that the missing tip below can be put down to the missing
  // service.
  ASSERT_EQ(GetSessionService(), nullptr);
  EXPECT_TRUE(Run([](IKavoMessengerUI* s) { s->OnGroupInvitationResult(FullResult(50)); }).empty());
  EXPECT_TRUE(CNewTipXWndMgr::GetInstance()->GetShownTips().empty());
  EXPECT_EQ(Dialog(), nullptr);
}

// Counts the chat data manager's writes of the pending-creation text.
class CountingDataManager : public CChatDataManager {
 public:
  void SetPendingCreationText(const WCHAR* text) override {
    // Counts the write and then forwards it, so the text really changes and can still be read
    // back.
    ++creationWrites;
    CChatDataManager::SetPendingCreationText(text);
  }
  int creationWrites = 0;
};

TEST_F(GroupResultsTest, ACreateFailureClearsThePendingTextOnceAndShowsItsTextEachTime) {
  CountingDataManager counting;
  installed.emplace(&sessions, nullptr, &counting);
  counting.SetPendingCreationText(u"New channel");
  // Setting the text above went through the counting override as well, so the count starts again
  // from zero.
  counting.creationWrites = 0;
  // The first failure finds "New channel" and clears it, which is one write. The second finds the
  // text already empty and must not write, so the count stays at 1, while the dialog appears both
  // times.
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    EXPECT_TRUE(Run([](IKavoMessengerUI* s) { s->OnCreateGroupResult(FullResult(8)); }).empty());
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Visible(Dialog(), u"lb_msg_desc"), ResString(12237));
    CloseDialog();
    EXPECT_TRUE(counting.GetPendingCreationText().IsEmpty());
    EXPECT_EQ(counting.creationWrites, 1) << "the second failure leaves the manager alone";
  }
}

TEST_F(GroupResultsTest, ACreateWithOpenChatOpensTheSessionInsteadOfNotifying) {
  UseDoubles();
  data.SetPendingCreationText(u"New channel");
  GroupActionResult result = FullResult(0);
  // This flag turns a successful create away from notification 123: the lines stay empty and the
  // session is opened through the chat manager.
  result.openChat = 1;
  EXPECT_TRUE(Run([&](IKavoMessengerUI* s) { s->OnCreateGroupResult(result); }).empty());
  EXPECT_EQ(installed->manager()->openedSessions, std::vector<std::u16string>{u"g1@groups"});
  EXPECT_TRUE(data.GetPendingCreationText().IsEmpty());

  // An empty group id opens nothing but still clears the text.
  data.SetPendingCreationText(u"Another");
  result.groupId.clear();
  EXPECT_TRUE(Run([&](IKavoMessengerUI* s) { s->OnCreateGroupResult(result); }).empty());
  // The one entry is still the session opened by the first call.
  EXPECT_EQ(installed->manager()->openedSessions.size(), 1u);
  EXPECT_TRUE(data.GetPendingCreationText().IsEmpty());
}

TEST_F(GroupResultsTest, ACreateWithOpenChatWhileChatIsUnavailableOpensNothing) {
  UseDoubles();
  // In this messenger state the result opens no session, and it does not fall back to sending 123
  // either.
  Host().Script().SetMessengerState(2);
  GroupActionResult result = FullResult(0);
  result.openChat = 1;
  EXPECT_TRUE(Run([&](IKavoMessengerUI* s) { s->OnCreateGroupResult(result); }).empty());
  EXPECT_TRUE(installed->manager()->openedSessions.empty());
}

// Null pointers must come through as empty strings and a zero time, so handlers never meet a null
// in the record.
TEST_F(GroupResultsTest, NullIdsAndTimesArriveEmpty) {
  std::vector<std::string> lines = Run([](IKavoMessengerUI* s) {
    s->OnGroupMembershipEnded(0, nullptr, nullptr, nullptr);
    s->OnGroupRemoved(nullptr);
  });
  // Fatal, because the checks below index both lines.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("g1= g2= g3= g4= members=[] ids=[] time=0"), std::string::npos);
  EXPECT_NE(lines[1].find("g1= g2= g3= g4="), std::string::npos);
}

}  // namespace

namespace {

// The sim's group results reach the face as the server would send them, and change its
// groups first.
class GroupResultsSimTest : public GroupResultsTest {};

TEST_F(GroupResultsSimTest, ACreateAddsTheGroupAndALeaveRemovesTheUser) {
  auto& messenger = Host().Messenger();
  const std::u16string self = messenger.SelfJid();
  // Drops the sink calls made during setup and sign-in, so the list compared at the end holds this
  // test's calls alone.
  sim::SimHost::ClearSinkCalls();
  GroupRecorder recorder;
  Host().Script().CreateGroupResult(u"new@groups.sim.local", u"New Crew", 0, 0);
  // The script only queues the result; the group is added while the loop is pumped.
  EXPECT_EQ(messenger.GetGroupById(u"new@groups.sim.local"), nullptr) << "not inside the call";
  Pump();
  ns_kavo_messager::IMessengerGroup* group = messenger.GetGroupById(u"new@groups.sim.local");
  ASSERT_NE(group, nullptr);
  // The new group starts with the signed-in user as its single member, so that user's leaving
  // empties it.
  EXPECT_EQ(group->GetMembers(), ns_kavo_messager::IdList{self});
  ASSERT_EQ(recorder.lines.size(), 1u);
  // rfind with position 0 tests whether the line starts with this text. The rest of the record is
  // left open, and "posted" appears because this test never sets inCall.
  EXPECT_EQ(recorder.lines[0].rfind("123 posted (0, {g1=" + pt::Utf16ToUtf8(self) +
                                        " g2=New Crew g3=new@groups.sim.local",
                                    0),
            0u)
      << recorder.lines[0];

  // Forgets the create, so that the size check after the leave counts the leave alone.
  recorder.lines.clear();
  Host().Script().MemberLeftResult(u"new@groups.sim.local", self);
  Pump();
  // The user left: the chat services ask the messenger to delete the group's session.
  group = messenger.GetGroupById(u"new@groups.sim.local");
  // Either outcome is accepted: the group is gone or it has no members left.
  EXPECT_TRUE(!group || group->GetMembers().empty());
  ASSERT_EQ(recorder.lines.size(), 1u);
  EXPECT_EQ(recorder.lines[0].substr(0, 4), "129 ");
  EXPECT_EQ(Dialog(), nullptr);
  // The test scripts only the first two calls. The third, the session's deletion, follows from the
  // user having left.
  EXPECT_EQ(sim::SimHost::SinkCalls(),
            sim::SinkOpsForAll({"messenger.CreateGroupResult", "messenger.MemberLeftResult",
                                "messenger.DeleteSession"}));
}

TEST_F(GroupResultsSimTest, UnknownGroupsChangeNothingAndAFailedCreateShowsItsText) {
  auto& messenger = Host().Messenger();
  GroupRecorder recorder;
  // Taken before the calls, to show that the stranger's leave does not shrink the known group.
  const size_t members =
      messenger.GetGroupById(u"design-team@groups.sim.local")->GetMembers().size();
  // The two calls cover the two mismatches: an unknown group with a known user, then a known group
  // with an unknown user.
  Host().Script().MemberLeftResult(u"nowhere@groups.sim.local", messenger.SelfJid());
  Host().Script().MemberLeftResult(u"design-team@groups.sim.local", u"stranger@sim.local");
  // The refusal is already in the return value, before anything is pumped.
  EXPECT_FALSE(Host().Script().GroupRemoved(u"nowhere@groups.sim.local"));
  Pump();
  EXPECT_TRUE(recorder.lines.empty());
  EXPECT_EQ(messenger.GetGroupById(u"design-team@groups.sim.local")->GetMembers().size(), members);
  ASSERT_NE(Dialog(), nullptr);
  // This is the same string that code 10 shows in the rows above, and it comes without any
  // notification.
  EXPECT_EQ(Visible(Dialog(), u"lb_msg_desc"), ResString(12236));
  CloseDialog();

  // The 8 is the failure code. It selects the text that code 8 has elsewhere, and the group must
  // not be added.
  Host().Script().CreateGroupResult(u"other@groups.sim.local", u"Other", 8, 0);
  Pump();
  EXPECT_EQ(messenger.GetGroupById(u"other@groups.sim.local"), nullptr);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Visible(Dialog(), u"lb_msg_desc"), ResString(12237));
  CloseDialog();

  EXPECT_TRUE(Host().Script().GroupRemoved(u"launch@groups.sim.local"));
  Pump();
  EXPECT_EQ(messenger.GetGroupById(u"launch@groups.sim.local"), nullptr);
  // The recorder was never cleared in this test, so a single line also proves that the failed
  // create sent nothing.
  ASSERT_EQ(recorder.lines.size(), 1u);
  EXPECT_EQ(recorder.lines[0].substr(0, 4), "131 ");
}

}  // namespace
