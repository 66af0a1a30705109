// The window and system helpers: whether the cursor is over a control (only a shown control
// of the window under the cursor, inside its rectangle); the meeting card's two actions and a
// message's mark on the running module; control geometry and embedded objects; the screen
// of the module's popups; and the session-change registration by the system's version.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chat/ChatRecordsFixture.h"
#include "chat/services/WindowHelpers.h"
#include "support/module/LayoutTestWindow.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/RectAsserts.h"
#include "testing/Clipboard.h"
#include "testing/EmbeddedObjects.h"
#include "testing/Process.h"
#include "testing/Session.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr const char16_t* kLayout =
    u"<Window size=\"200,100\"><VerticalLayout>"
    u"<Control name=\"top\" height=\"40\"/><Control name=\"bottom\" height=\"40\"/>"
    u"</VerticalLayout></Window>";

class IsCursorOverControlTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    window = pt::test::CLayoutTestWindow::Open(kLayout, {100, 100, 300, 200});
    ASSERT_NE(window, nullptr);
    top = window->Find(u"top");
    ASSERT_NE(top, nullptr);
  }
  void TearDown() override {
    if (window) DestroyWindow(window->GetHWND());
    DesktopFixture::TearDown();
  }
  pt::test::CLayoutTestWindow* window = nullptr;
  DuiLib::CControlUI* top = nullptr;
};

TEST_F(IsCursorOverControlTest, AnswersByTheCursorTheWindowUnderItAndTheControlsState) {
  struct Row {
    const char* name;
    POINT cursor;  // screen
    bool hide;
    bool cover;  // another window over the control
    bool expected;
  };
  const Row rows[] = {
      {.name = "inside", .cursor = {110, 110}, .hide = false, .cover = false, .expected = true},
      {.name = "top-left corner is inside",
       .cursor = {100, 100},
       .hide = false,
       .cover = false,
       .expected = true},
      {.name = "bottom edge is outside",
       .cursor = {110, 140},
       .hide = false,
       .cover = false,
       .expected = false},
      {.name = "over another control of the window",
       .cursor = {110, 150},
       .hide = false,
       .cover = false,
       .expected = false},
      {.name = "outside the window",
       .cursor = {50, 50},
       .hide = false,
       .cover = false,
       .expected = false},
      {.name = "hidden control",
       .cursor = {110, 110},
       .hide = true,
       .cover = false,
       .expected = false},
      {.name = "another window in between",
       .cursor = {110, 110},
       .hide = false,
       .cover = true,
       .expected = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    top->SetVisible(!row.hide);
    HWND cover =
        row.cover ? pt::testing::PlainPopup({105, 105, 130, 130}, WS_POPUP | WS_VISIBLE) : nullptr;
    ASSERT_TRUE(SetCursorPos(row.cursor.x, row.cursor.y));
    EXPECT_EQ(IsCursorOverControl(top), row.expected);
    if (cover) DestroyWindow(cover);
    top->SetVisible(true);
  }
}

TEST_F(IsCursorOverControlTest, AControlWithoutAWindowOrNoControlIsNeverUnderTheCursor) {
  ASSERT_TRUE(SetCursorPos(110, 110));
  DuiLib::CControlUI loose;
  loose.SetPos({0, 0, 500, 500});
  EXPECT_FALSE(IsCursorOverControl(&loose));
  EXPECT_FALSE(IsCursorOverControl(nullptr));
}

// ---- meeting cards and message marks, on the running module ----

class MeetingCardActionTest : public pt::test::ChatRecordsFixture {
 protected:
  void AddData(Json::Value& root) override {
    Json::Value& weekly = AddMessage(root, "alex@sim.local", "card-1", "alex@sim.local");
    weekly["linkedId"] = "card-1-key";
    weekly["meetingCard"]["number"] = 123;
    weekly["meetingCard"]["firstText"] = "Weekly sync";
    weekly["meetingCard"]["secondText"] = "Alex Rivera";
    weekly["meetingCard"]["thirdText"] = "pass-9";
    Json::Value& large = AddMessage(root, "alex@sim.local", "card-2", "alex@sim.local");
    large["linkedId"] = "card-2-key";
    large["meetingCard"]["number"] = Json::Int64(9876543210123);
  }
  void SetUp() override {
    ChatRecordsFixture::SetUp();
    owner = pt::testing::PlainPopup({0, 0, 10, 10});
  }
  void TearDown() override {
    if (owner) DestroyWindow(owner);
    ChatRecordsFixture::TearDown();
  }
  HWND owner = nullptr;
};

TEST_F(MeetingCardActionTest, CopiesTheJoinLinkOrJoinsOnlyWithWhatEachActionNeeds) {
  struct Row {
    const char* name;
    const char16_t* session;
    const char16_t* message;
    int action;
    bool webService;
    bool cardService;
    const char16_t* clipboard;  // null: left as it was
    size_t joins;
  };
  const char16_t* alex = u"alex@sim.local";
  const Row rows[] = {
      {.name = "card 123 copies the domain with /j/123",
       .session = alex,
       .message = u"card-1",
       .action = 26,
       .webService = true,
       .cardService = true,
       .clipboard = u"https://kavo.sim.local/j/123",
       .joins = 0},
      {.name = "a 64-bit meeting number",
       .session = alex,
       .message = u"card-2",
       .action = 26,
       .webService = true,
       .cardService = true,
       .clipboard = u"https://kavo.sim.local/j/9876543210123",
       .joins = 0},
      {.name = "no web service, no copy",
       .session = alex,
       .message = u"card-1",
       .action = 26,
       .webService = false,
       .cardService = true,
       .clipboard = nullptr,
       .joins = 0},
      {.name = "no web service, no join",
       .session = alex,
       .message = u"card-1",
       .action = 27,
       .webService = false,
       .cardService = true,
       .clipboard = nullptr,
       .joins = 0},
      {.name = "the card's join",
       .session = alex,
       .message = u"card-1",
       .action = 27,
       .webService = true,
       .cardService = true,
       .clipboard = nullptr,
       .joins = 1},
      {.name = "a card the check refuses",
       .session = alex,
       .message = u"card-2",
       .action = 27,
       .webService = true,
       .cardService = true,
       .clipboard = nullptr,
       .joins = 0},
      {.name = "no card check",
       .session = alex,
       .message = u"card-1",
       .action = 27,
       .webService = true,
       .cardService = false,
       .clipboard = nullptr,
       .joins = 0},
      {.name = "another action",
       .session = alex,
       .message = u"card-1",
       .action = 28,
       .webService = true,
       .cardService = true,
       .clipboard = nullptr,
       .joins = 0},
      {.name = "a message without a card",
       .session = alex,
       .message = u"m-1",
       .action = 26,
       .webService = true,
       .cardService = true,
       .clipboard = nullptr,
       .joins = 0},
      {.name = "an unknown message",
       .session = alex,
       .message = u"nothing",
       .action = 27,
       .webService = true,
       .cardService = true,
       .clipboard = nullptr,
       .joins = 0},
      {.name = "an unknown session",
       .session = u"nobody@sim.local",
       .message = u"card-1",
       .action = 26,
       .webService = true,
       .cardService = true,
       .clipboard = nullptr,
       .joins = 0},
  };
  Host().Script().SetMeetingCardJoinable(u"CARD-2-KEY", 0);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::SetClipboardText(u"before");
    const size_t joinsBefore = Host().App().JoinRequests().size();
    Host().Script().SetWebService(row.webService);
    Host().Script().SetMeetingCardService(row.cardService);
    RunMeetingCardAction(owner, row.session, row.message, row.action);
    EXPECT_EQ(pt::testing::ClipboardText(),
              std::optional<std::u16string>(row.clipboard ? row.clipboard : u"before"));
    EXPECT_EQ(Host().App().JoinRequests().size() - joinsBefore, row.joins);
  }
}

TEST_F(MeetingCardActionTest, AJoinAsksTheCheckByTheMessageKeyAndCarriesTheCardsFields) {
  Advance(5000);
  const DWORD now = GetTickCount();
  RunMeetingCardAction(owner, u"alex@sim.local", u"card-1", kMeetingCardJoin);
  const auto& lines = Host().App().Calls().Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "CanJoin(card-1-key)"), lines.end());
  ASSERT_EQ(Host().App().JoinRequests().size(), 1u);
  const JoinMeetingRequest& join = Host().App().JoinRequests().front();
  EXPECT_EQ(join.meetingNumber, u"123");
  EXPECT_EQ(join.firstText, u"Weekly sync");
  EXPECT_EQ(join.secondText, u"Alex Rivera");
  EXPECT_EQ(join.fourthText, u"pass-9");
  EXPECT_EQ(join.fifthText + join.sixthText + join.seventhText + join.extraText, u"");
  EXPECT_EQ(join.hasExtraText, 0);
  EXPECT_EQ(join.finalValueA, static_cast<int>(now));
  EXPECT_EQ(Host().Web().Calls().Lines(), std::vector<std::string>{}) << "a join needs no link";
}

TEST(FillJoinMeetingParam, CopiesFieldByFieldAndMarksTheExtraText) {
  JoinMeetingRequest request;
  request.valueA = request.valueB = request.clearedFlag = 9;
  FillJoinMeetingParam(request, u"42", u"a", nullptr, u"d", 3, 4, u"e", u"f", u"g", u"x", 7, 8);
  EXPECT_EQ(request.meetingNumber, u"42");
  EXPECT_EQ(request.secondText, u"") << "a null text is empty";
  EXPECT_EQ(request.fourthText, u"d");
  EXPECT_EQ(request.valueA + request.valueB + request.clearedFlag, 0);
  EXPECT_EQ(request.valueC * 10 + request.valueD, 34);
  EXPECT_EQ(request.fifthText + request.sixthText + request.seventhText, u"efg");
  EXPECT_EQ(request.hasExtraText, 1);
  EXPECT_EQ(request.finalValueA * 10 + request.finalValueB, 78);
  FillJoinMeetingParam(request, u"42", u"", u"", u"", 0, 0, u"", u"", u"", u"", 0, 0);
  EXPECT_EQ(request.hasExtraText, 0);
}

TEST_F(MeetingCardActionTest, AMessageMarkGoesToTheThreadDataService) {
  EXPECT_TRUE(SetMessageMark(true, u"alex@sim.local", u"card-1"));
  EXPECT_TRUE(SetMessageMark(false, u"alex@sim.local", u"card-1"));
  EXPECT_FALSE(SetMessageMark(true, u"alex@sim.local", u"nothing"));
  EXPECT_EQ(Host().Messenger().Threads().MarkCalls().Lines(),
            (std::vector<std::string>{"MarkMessage(alex@sim.local,card-1)",
                                      "UnmarkMessage(alex@sim.local,card-1)",
                                      "MarkMessage(alex@sim.local,nothing)"}));
}

// ---- control geometry and embedded objects ----

TEST_F(IsCursorOverControlTest, OuterSizesAddThePaddingInPixelsOfTheWindow) {
  top->SetFixedWidth(50);
  top->SetPadding({3, 4, 5, 6});
  EXPECT_EQ(GetControlOuterWidth(top), 58);
  EXPECT_EQ(GetControlOuterHeight(top), 50);
  top->GetManager()->GetDPIObj()->SetDPI(144);
  EXPECT_EQ(GetControlOuterWidth(top), 75 + 5 + 8);
  EXPECT_EQ(GetControlOuterHeight(top), 60 + 6 + 9);
  EXPECT_EQ(GetControlOuterWidth(nullptr), 0);
  EXPECT_EQ(GetControlOuterHeight(nullptr), 0);
}

TEST_F(IsCursorOverControlTest, AClientRectangleMovesByTheClientOrigin) {
  RECT rc{5, 6, 25, 36};
  ClientRectToScreen(window->GetHWND(), rc);
  POINT origin{0, 0};
  ClientToScreen(window->GetHWND(), &origin);
  pt::testing::ExpectRect(rc, {origin.x + 5, origin.y + 6, origin.x + 25, origin.y + 36});
}

TEST(ReleaseReObject, ReleasesWhatGetObjectHandedOutOnce) {
  pt::testing::EmbeddedObject e;  // outlives the field, which lets its objects go last
  DuiLib::CRichEditUI edit;
  IRichEditOle* ole = edit.GetRichEditOle();
  REOBJECT inserted = e.Record(1);
  ASSERT_EQ(ole->InsertObject(&inserted), S_OK);
  for (DWORD flags : {DWORD(REO_GETOBJ_ALL_INTERFACES), DWORD(REO_GETOBJ_POLEOBJ)}) {
    SCOPED_TRACE(flags);
    REOBJECT r = {};
    r.cbStruct = sizeof(r);
    ASSERT_EQ(ole->GetObject(0, &r, flags), S_OK);
    ReleaseReObject(r);
    ReleaseReObject(r);  // a second time finds nothing to release
    EXPECT_EQ(e.object.References() + e.storage.References() + e.site.References(), 3);
    EXPECT_EQ(r.poleobj, nullptr);
  }
  ole->Release();
}

// ---- the popup screen ----

// Windows made back to front; each is this process's, a child process's or a grandchild's.
class PopupScreenRectTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    UseSecondScreenAt144Dpi({1920, 0, 4480, 1440}, {1920, 0, 4480, 1400});
  }
  void TearDown() override {
    pt::testing::ResetProcessHooks();
    DesktopFixture::TearDown();
  }
  // A pop-up with the extended style (tool window, topmost), shown or not.
  static HWND PopupWindow(const RECT& rc, DWORD exStyle, bool visible) {
    HWND hwnd = pt::testing::PlainPopup(rc, WS_POPUP | (visible ? WS_VISIBLE : 0));
    if (!hwnd) return nullptr;
    if (exStyle & WS_EX_TOOLWINDOW) SetWindowLongPtrW(hwnd, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
    if (exStyle & WS_EX_TOPMOST)
      SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return hwnd;
  }
};

TEST_F(PopupScreenRectTest, FollowsTheFrontWindowOfThisProcessOrATopmostOneOfAChild) {
  enum Owner { kSelf, kChild, kGrandchild };
  struct Win {
    Owner owner;
    DWORD exStyle;
    bool visible;
    bool second;  // on the second screen, else the first
  };
  const RECT kFirst{0, 0, 1920, 1040};
  const RECT kSecond{1920, 0, 4480, 1400};
  struct Row {
    const char* name;
    std::vector<Win> windows;  // back to front
    RECT want;
  };
  const Row rows[] = {
      {"a tool window on top, a normal window below",
       {{kSelf, 0, true, true}, {kSelf, WS_EX_TOOLWINDOW, true, false}},
       kSecond},
      {"the front window of this process",
       {{kSelf, 0, true, false}, {kSelf, 0, true, true}},
       kSecond},
      {"a hidden window is passed over",
       {{kSelf, 0, true, true}, {kSelf, 0, false, false}},
       kSecond},
      {"a child's topmost window in front",
       {{kSelf, 0, true, false}, {kChild, WS_EX_TOPMOST, true, true}},
       kSecond},
      {"a child's window that is not topmost",
       {{kSelf, 0, true, false}, {kChild, 0, true, true}},
       kFirst},
      {"a grandchild's topmost window",
       {{kSelf, 0, true, false}, {kGrandchild, WS_EX_TOPMOST, true, true}},
       kFirst},
      {"only tool windows: the primary screen", {{kSelf, WS_EX_TOOLWINDOW, true, true}}, kFirst},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const DWORD child = pt::testing::StartProcess(u"helper.exe");
    const DWORD grandchild = pt::testing::StartProcess(u"worker.exe", child);
    std::vector<HWND> made;
    for (const Win& w : row.windows) {
      const int x = w.second ? 2000 : 100;
      HWND hwnd = PopupWindow({x, 100, x + 300, 300}, w.exStyle, w.visible);
      ASSERT_NE(hwnd, nullptr);
      if (w.owner != kSelf) {
        ASSERT_TRUE(pt::testing::GiveWindowToProcess(hwnd, w.owner == kChild ? child : grandchild));
      }
      made.push_back(hwnd);
    }
    RECT rc{};
    GetPopupScreenRect(96, rc);
    pt::testing::ExpectRect(rc, row.want);
    for (HWND hwnd : made) DestroyWindow(hwnd);
    pt::testing::EndProcess(grandchild);
    pt::testing::EndProcess(child);
  }
}

TEST_F(PopupScreenRectTest, AnswersInLogicalUnitsAtTheDpiAndPassesOverAnUnplacedWindow) {
  HWND placed = PopupWindow({2000, 100, 2300, 300}, 0, true);
  // Left and right both 0: not placed yet.
  HWND unplaced = PopupWindow({0, 100, 0, 300}, 0, true);
  ASSERT_TRUE(placed && unplaced);
  RECT rc{};
  GetPopupScreenRect(144, rc);
  pt::testing::ExpectRect(rc, {1280, 0, 2987, 933});
  DestroyWindow(unplaced);
  DestroyWindow(placed);
}

// ---- session-change notifications ----

class SessionChangeRegistrationTest : public pt::testing::DesktopFixture {
 protected:
  void TearDown() override {
    pt::testing::ResetProcessHooks();
    DesktopFixture::TearDown();
  }
};

TEST_F(SessionChangeRegistrationTest, OnlyWindows10AndLaterRegister) {
  struct Row {
    const char* name;
    DWORD major, minor;
    bool registers;
  };
  const Row rows[] = {
      {"Windows 8.1 registers nothing", 6, 3, false},
      {"Windows 7 registers nothing", 6, 1, false},
      {"Windows 10 registers once", 10, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::SetOsVersion(row.major, row.minor);
    HWND hwnd = pt::testing::PlainPopup({0, 0, 10, 10});
    EXPECT_EQ(RegisterSessionChangeNotifications(hwnd), row.registers);
    EXPECT_EQ(pt::testing::SessionChangeRegistrations(hwnd), row.registers ? 1 : 0);
    EXPECT_EQ(pt::testing::IsRegisteredForSessionChanges(hwnd), row.registers);
    EXPECT_EQ(UnregisterSessionChangeNotifications(hwnd), row.registers);
    EXPECT_FALSE(pt::testing::IsRegisteredForSessionChanges(hwnd));
    DestroyWindow(hwnd);
  }
  // Without the export, nothing is called.
  pt::testing::SetOsVersion(10, 0);
  pt::testing::RemoveBuiltinExport("Wtsapi32.dll", "WTSRegisterSessionNotification");
  HWND hwnd = pt::testing::PlainPopup({0, 0, 10, 10});
  EXPECT_FALSE(RegisterSessionChangeNotifications(hwnd));
  EXPECT_EQ(pt::testing::SessionChangeRegistrations(hwnd), 0);
  DestroyWindow(hwnd);
}

}  // namespace
