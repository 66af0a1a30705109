// The in-app toaster and its windows, driven as the toaster manager and the user drive them:
// records shown, updated and withdrawn, windows clicked, dragged, hovered and timed out.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "notifications/toasts/KavoToastNotifier.h"
#include "notifications/toasts/KavoToastNotifierWnd.h"
#include "support/module/KavoToasterTestApi.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "testing/Registry.h"
#include "win32/Win32.h"

namespace {

// One handler callback as a comparable value. The reason keeps its -1 for callbacks that carry
// none, so an expected removal is written with two fields, {"remove", id}, while an expected
// dismissal has to name its reason to match.
struct HandlerCall {
  std::string what;
  Vrel::CStringW text;  // the launch text, or the id
  int reason = -1;

  // Compares all three fields, so an EXPECT_EQ on whole vectors checks the number and order of the
  // calls together with their texts and reasons.
  bool operator==(const HandlerCall&) const = default;
};

// Stands in for the real handler and notes callbacks in the order they arrive. The tests read the
// notes through Only and clear them when one test runs several scenarios.
class RecordingToastHandler final : public CToastHandler {
 public:
  void OnActivate(const Vrel::CStringW& text) override {
    calls.push_back({"activate", text});
    // The call is recorded before the hook runs, so a callback that the hook provokes, such as a
    // removal, lands after its activation in the list.
    if (onActivate) onActivate(text);
  }
  void OnDismiss(const Vrel::CStringW& id, const Vrel::CStringW&, const Vrel::CStringW&,
                 int reason) override {
    calls.push_back({"dismiss", id, reason});
  }
  void OnFail(const tagToastData& record, HRESULT, int) override {
    calls.push_back({"fail", record.id});
  }
  void OnRemove(const tagToastData& record) override { calls.push_back({"remove", record.id}); }

  // Copies the calls of one kind in arrival order. A test can so check the dismissals without
  // fixing how they interleave with the removals that closing also reports.
  std::vector<HandlerCall> Only(const std::string& what) const {
    std::vector<HandlerCall> out;
    for (const HandlerCall& call : calls)
      if (call.what == what) out.push_back(call);
    return out;
  }

  std::vector<HandlerCall> calls;
  // Runs inside the activation callback, which lets a test change the toaster while the click is
  // still being handled. An empty function does nothing.
  std::function<void(const Vrel::CStringW&)> onActivate;
};

// The launch text ends in the id, so toasts differ in it: id "a" gives
// "Action=OpenChat;Session=a". The group defaults to the one that the tests pass to RemoveToast
// and Query.
tagToastData MakeToast(const WCHAR* id, const WCHAR* group = u"Message") {
  tagToastData record;
  record.id = id;
  record.group = group;
  record.title = u"Kim Okafor";
  record.firstLine = u"Can you call me?";
  record.launchParam = Vrel::CStringW(u"Action=OpenChat;Session=") + id;
  return record;
}

class InAppToasterTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // A fatal failure in the base only returns from the base's own SetUp. Without this check the
    // code below would go on with a module that did not start.
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    m_toaster = std::make_unique<CKavoToastNotifier>();
    // The handler is set before Init, so it is in place before the first toast can report
    // anything.
    m_toaster->SetHandler(&m_handler);
    m_toaster->Init();
  }
  void TearDown() override {
    // The pointer is null when SetUp returned early. The toaster is shut down and destroyed before
    // the base tears down the module it runs on.
    if (m_toaster) m_toaster->Uninit();
    m_toaster.reset();
    ModuleFixture::TearDown();
  }

  CKavoToasterTestApi Api() { return CKavoToasterTestApi(*m_toaster); }
  std::vector<CKavoToastNotifierWnd*> Shown() { return Api().Shown(); }
  static RECT RectOf(HWND hwnd) {
    RECT rc{};
    GetWindowRect(hwnd, &rc);
    return rc;
  }
  // Gives the midpoint of the control's rectangle, rounded by integer division. The named control
  // has to exist in the window.
  static POINT CentreOf(HWND hwnd, const WCHAR* name) {
    DuiLib::CControlUI* control = pt::test::UiFindControl(hwnd, name);
    const RECT& rc = control->GetPos();
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }

  RecordingToastHandler m_handler;
  std::unique_ptr<CKavoToastNotifier> m_toaster;
};

TEST_F(InAppToasterTest, ThreeWindowsShowAndTheFourthWaitsForAFreePlace) {
  for (const WCHAR* id : {u"a", u"b", u"c", u"d"}) EXPECT_TRUE(m_toaster->ShowToast(MakeToast(id)));
  Pump();
  ASSERT_EQ(Shown().size(), 3u);
  EXPECT_EQ(Api().PendingCount(), 1u);
  // Counting by window class shows that the waiting toast has no window of its own yet: four
  // toasts, three windows.
  EXPECT_EQ(pt::test::UiCountWindowsByClass(u"TKKavoToastNotifierWnd"), 3);
  for (CKavoToastNotifierWnd* wnd : Shown()) EXPECT_TRUE(IsWindowVisible(wnd->GetHWND()));
  ASSERT_NE(m_toaster->Query(u"d", u"MESSAGE"), nullptr) << "the waiting one is found, any case";

  // Index 0 is the lowest toast of the stack. The handle is kept because the closed window is
  // expected to come back with the waiting toast in it.
  HWND lowest = Shown()[0]->GetHWND();
  ASSERT_TRUE(pt::test::UiClick(lowest, u"btn_close"));
  Pump();
  ASSERT_EQ(Shown().size(), 3u);
  EXPECT_EQ(Api().PendingCount(), 0u);
  // The waiting toast joins at the end of the list although it reuses the window of the first one.
  // The order of the list follows the toasts, not the window handles.
  EXPECT_EQ(Shown().back()->GetData().id, Vrel::CStringW(u"d"));
  EXPECT_EQ(Shown().back()->GetHWND(), lowest) << "the closed window is used again";
  // A click on the close button is reported with reason 1; the time-out test further down expects
  // 3. The removal is reported beside the dismissal, not in place of it.
  EXPECT_EQ(m_handler.Only("dismiss"), (std::vector<HandlerCall>{{"dismiss", u"a", 1}}));
  EXPECT_EQ(m_handler.Only("remove"), (std::vector<HandlerCall>{{"remove", u"a"}}));
  EXPECT_TRUE(m_handler.Only("activate").empty());
  // The window handed on keeps the new toast's own time-out.
  Advance(CKavoToastNotifierWnd::kAutoCloseMs + 100);
  EXPECT_FALSE(IsWindowVisible(lowest));
}

TEST_F(InAppToasterTest, AToastOfTheSameIdAndGroupUpdatesInPlace) {
  ASSERT_TRUE(m_toaster->ShowToast(MakeToast(u"a")));
  // Both id and group differ from the shown toast in case only, so the match has to ignore case in
  // both.
  tagToastData changed = MakeToast(u"A", u"message");
  changed.firstLine = u"Running late";
  // With this flag a toast is never created, so success below proves that the existing one was
  // found.
  changed.onlyUpdate = true;
  EXPECT_TRUE(m_toaster->ShowToast(changed));
  ASSERT_EQ(Shown().size(), 1u);
  // The text is read from the label in the window and not from the stored record, which shows that
  // the update reached the screen.
  auto* line = static_cast<DuiLib::CLabelUI*>(
      pt::test::UiFindControl(Shown()[0]->GetHWND(), u"lb_content_1"));
  EXPECT_EQ(Vrel::CStringW(line->GetText().GetData()), Vrel::CStringW(u"Running late"));

  // An update of a toast nobody shows creates none.
  tagToastData stray = MakeToast(u"z");
  stray.onlyUpdate = true;
  EXPECT_FALSE(m_toaster->ShowToast(stray));
  EXPECT_EQ(Shown().size(), 1u);
  // A refused update must not be queued either, or it would appear later as a new toast.
  EXPECT_EQ(Api().PendingCount(), 0u);
}

TEST_F(InAppToasterTest, ClearAllShowsWithTwoToastsAndHidesWithOne) {
  ASSERT_TRUE(m_toaster->ShowToast(MakeToast(u"a")));
  // With a single toast the button's window does not exist yet; it is created when the second
  // toast arrives.
  EXPECT_EQ(Api().ClearAllWindow(), nullptr);
  ASSERT_TRUE(m_toaster->ShowToast(MakeToast(u"b")));
  HWND clearAll = Api().ClearAllWindow();
  ASSERT_NE(clearAll, nullptr);
  EXPECT_TRUE(IsWindowVisible(clearAll));
  // It sits 4 pixels left of the anchor and 4 above the stack's top.
  const RECT top = RectOf(Shown()[1]->GetHWND());
  const RECT button = RectOf(clearAll);
  // The index 1 toast is the top of this stack of two. If its top is at 500 and its right edge at
  // 1000, the button ends at 496 and 996.
  EXPECT_EQ(button.bottom, top.top - 4);
  EXPECT_EQ(button.right, top.right - 4);
  EXPECT_EQ(button.right - button.left, 28);

  m_toaster->RemoveToast(u"a", u"Message");
  EXPECT_FALSE(IsWindowVisible(clearAll));

  // The same handle is checked again: going down to one toast hid the button's window without
  // destroying it, and the next second toast brings it back.
  ASSERT_TRUE(m_toaster->ShowToast(MakeToast(u"c")));
  ASSERT_TRUE(IsWindowVisible(clearAll));
  ASSERT_TRUE(pt::test::UiClick(clearAll, u"btn_clear_all"));
  Pump();
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(IsWindowVisible(clearAll));
  EXPECT_TRUE(m_handler.Only("dismiss").empty()) << "the toaster's own close is no dismissal";
}

TEST_F(InAppToasterTest, AStackTallerThanTheWorkAreaShowsWhatFits) {
  // Room on the screen for two toasts, but a work area that holds one.
  pt::testing::Screen screen;
  screen.rect = {0, 0, 800, 420};
  screen.work = {0, 0, 800, 150};
  pt::testing::SetScreens({screen});
  m_toaster->SetPoint(POINT{780, 140});
  for (const WCHAR* id : {u"a", u"b"}) ASSERT_TRUE(m_toaster->ShowToast(MakeToast(id)));
  ASSERT_EQ(Shown().size(), 2u);
  HWND lowest = Shown()[0]->GetHWND();
  const RECT rc = RectOf(lowest);
  // Guards the premise. Two toasts of height h need 2h + 36 pixels, so h has to exceed 57 for the
  // second one not to fit in 150. With smaller toasts the visibility checks below would prove
  // nothing.
  ASSERT_GT(2 * (rc.bottom - rc.top) + 36, 150) << "the fixture's toasts are too small";
  EXPECT_TRUE(IsWindowVisible(lowest));
  // The work area ends at 150, so the edge is 150 - 8 = 142. The requested anchor of 140 is not
  // kept when the stack is too high for the area.
  EXPECT_EQ(rc.bottom, 142) << "8 pixels above the bottom edge";
  // The toast is still in Shown, so being in that list means having a window in the stack, not
  // being visible.
  EXPECT_FALSE(IsWindowVisible(Shown()[1]->GetHWND())) << "the one that does not fit";
}

// The screen shrinks under three toasts (a lower resolution, a smaller monitor): a second
// later the stack sits on the new screen with only what fits, the rest hidden.
TEST_F(InAppToasterTest, AStackTallerThanTheMonitorShowsWhatFitsAfterTheDisplayChanges) {
  for (const WCHAR* id : {u"a", u"b", u"c"}) ASSERT_TRUE(m_toaster->ShowToast(MakeToast(id)));
  ASSERT_EQ(Shown().size(), 3u);
  HWND lowest = Shown()[0]->GetHWND();
  // Taken before the screen shrinks, because the stack must still be at this place shortly before
  // the delay ends.
  const RECT before = RectOf(lowest);
  const int height = before.bottom - before.top;
  pt::testing::Screen small;
  // Room for the lowest toast and the clear-all button, not for a second toast.
  small.rect = {0, 0, 640, height + 36 + height / 2};
  small.work = small.rect;
  pt::testing::SetScreens({small});
  // The message goes to the middle toast alone, yet the whole stack is laid out again. It is
  // enough that one window hears of the change.
  SendMessageW(Shown()[1]->GetHWND(), WM_DISPLAYCHANGE, 0, 0);
  Advance(900);
  EXPECT_EQ(RectOf(lowest).bottom, before.bottom) << "the layout waits a second";
  // Brings the total to 1100 ms, just past the one-second delay, while the 900 ms before stayed
  // short of it.
  Advance(200);
  ASSERT_EQ(Shown().size(), 3u) << "hidden, not closed";
  EXPECT_TRUE(IsWindowVisible(lowest));
  EXPECT_EQ(RectOf(lowest).bottom, small.rect.bottom - 8) << "8 pixels above the bottom edge";
  EXPECT_EQ(RectOf(lowest).right, small.rect.right - 14);
  EXPECT_FALSE(IsWindowVisible(Shown()[1]->GetHWND()));
  EXPECT_FALSE(IsWindowVisible(Shown()[2]->GetHWND()));
}

TEST_F(InAppToasterTest, AHighStackMovesItsAnchorToTheBottomEdge) {
  pt::testing::Screen small;
  small.rect = {0, 0, 800, 420};
  small.work = small.rect;
  pt::testing::SetScreens({small});
  m_toaster->SetPoint(POINT{780, 100});
  for (const WCHAR* id : {u"a", u"b"}) ASSERT_TRUE(m_toaster->ShowToast(MakeToast(id)));
  ASSERT_EQ(Shown().size(), 2u);
  // Twice the height of the lowest toast stands for the stack, as both toasts carry the same kind
  // of content.
  const int stack = (RectOf(Shown()[0]->GetHWND()).bottom - RectOf(Shown()[0]->GetHWND()).top) * 2;
  POINT anchor{};
  m_toaster->GetPoint(anchor);
  // The branch depends on the real height of a toast. At 100 pixels the stack is 200 and the
  // anchor moves from 100 to 236; a stack that leaves no room for the extra 36 pixels puts it at
  // 420 - 8 = 412.
  if (stack + 36 < 420) {
    EXPECT_EQ(anchor.y, stack + 36) << "moved down just enough to fit";
  } else {
    EXPECT_EQ(anchor.y, 412) << "8 pixels above the bottom edge";
  }
  EXPECT_EQ(RectOf(Shown()[0]->GetHWND()).bottom, anchor.y);
}

TEST_F(InAppToasterTest, ADefaultToastClosesEightSecondsAfterThePointerLeft) {
  tagToastData reminder = MakeToast(u"r");
  reminder.scenario = kToastScenarioReminder;
  ASSERT_TRUE(m_toaster->ShowToast(MakeToast(u"a")));
  ASSERT_TRUE(m_toaster->ShowToast(reminder));
  HWND plain = Shown()[0]->GetHWND();

  Advance(5000);
  SendMessageW(plain, WM_MOUSEHOVER, 0, 0);
  // Ten seconds have now passed since the toast appeared, more than its time-out, so only the
  // hover can have kept it open.
  Advance(5000);
  EXPECT_TRUE(IsWindowVisible(plain)) << "the pointer rests on it";
  SendMessageW(plain, WM_MOUSELEAVE, 0, 0);
  // The five seconds that ran before the hover do not count. The full eight start when the pointer
  // leaves: still open after 7900 ms, closed after 8100.
  Advance(7900);
  EXPECT_TRUE(IsWindowVisible(plain));
  Advance(200);
  EXPECT_FALSE(IsWindowVisible(plain));
  EXPECT_EQ(m_handler.Only("dismiss"), (std::vector<HandlerCall>{{"dismiss", u"a", 3}}));

  // The reminder was shown at the same time as the plain toast and had no hover, so only its
  // scenario keeps it open this long.
  Advance(60000);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0]->GetData().id, Vrel::CStringW(u"r")) << "a reminder stays";
}

TEST_F(InAppToasterTest, ClicksReportTheirOwnParameter) {
  tagToastData record = MakeToast(u"a");
  record.button1Text = u"Join";
  record.button1Param = u"Action=JoinEventDirectMeeting;MeetingNo=1";
  record.button2Text = u"Snooze";
  record.button2Param = u"Action=SnoozeMeeting;MeetingReminderID=7";
  const struct {
    const char* name;
    const WCHAR* control;
    Vrel::CStringW activated;  // empty: nothing activates
  } rows[] = {
      {"first button", u"btn_action_1", record.button1Param},
      {"second button", u"btn_action_2", record.button2Param},
      {"body", u"lb_content_1", record.launchParam},
      {"close", u"btn_close", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one handler, so the calls of the row before have to go. The same id can be
    // shown anew each time because every row ends with its toast closed.
    m_handler.calls.clear();
    ASSERT_TRUE(m_toaster->ShowToast(record));
    HWND hwnd = Shown()[0]->GetHWND();
    const RECT before = RectOf(hwnd);
    ASSERT_TRUE(pt::test::UiClick(hwnd, row.control));
    Pump();
    // A press on the toast can also begin a drag, so a press and release at one spot must leave
    // the window where it was.
    EXPECT_EQ(RectOf(hwnd).left, before.left) << "a click does not move the toast";
    if (row.activated.IsEmpty()) EXPECT_TRUE(m_handler.Only("activate").empty());
    else
      EXPECT_EQ(m_handler.Only("activate"),
                (std::vector<HandlerCall>{{"activate", row.activated}}));
    EXPECT_TRUE(Shown().empty());
    // A click that activates closes the toast without a dismissal. Only the close button row,
    // which activates nothing, reports one.
    EXPECT_EQ(m_handler.Only("dismiss").size(), row.activated.IsEmpty() ? 1u : 0u);
  }
}

// Opening a chat withdraws its toasts: the click's own close must not hit the toast that
// took the window meanwhile.
TEST_F(InAppToasterTest, AToastWithdrawnByItsClickLeavesTheNextOneShown) {
  for (const WCHAR* id : {u"a", u"b", u"c", u"d"}) ASSERT_TRUE(m_toaster->ShowToast(MakeToast(id)));
  // The fourth toast is waiting here. The click activates "a", this hook withdraws it, and the
  // freed window is given to "d", all before the click has finished with the window.
  m_handler.onActivate = [this](const Vrel::CStringW&) {
    m_toaster->RemoveToast(u"a", u"Message");
  };
  HWND lowest = Shown()[0]->GetHWND();
  ASSERT_TRUE(pt::test::UiClick(lowest, u"lb_content_1"));
  Pump();
  ASSERT_EQ(Shown().size(), 3u);
  EXPECT_TRUE(IsWindowVisible(lowest));
  // This compares addresses, not contents. Query returns the very record the window holds, so "d"
  // is in the stack and no longer waiting.
  EXPECT_EQ(m_toaster->Query(u"d", u"Message"), &Shown().back()->GetData());
  // The hook is dropped so that nothing the teardown triggers can run it again.
  m_handler.onActivate = nullptr;
}

TEST_F(InAppToasterTest, ADragMovesTheStackAndDoesNotActivate) {
  for (const WCHAR* id : {u"a", u"b"}) ASSERT_TRUE(m_toaster->ShowToast(MakeToast(id)));
  HWND lowest = Shown()[0]->GetHWND();
  HWND upper = Shown()[1]->GetHWND();
  const RECT before = RectOf(lowest);
  // The title is neither a button nor the close control, so a press there can become a drag.
  const POINT grip = CentreOf(lowest, u"lb_title");
  pt::testing::MoveMouse(lowest, grip.x, grip.y);
  pt::testing::MouseButton(lowest, grip.x, grip.y, WM_LBUTTONDOWN);
  pt::testing::MoveMouse(lowest, grip.x - 300, grip.y - 200);
  pt::testing::MouseButton(lowest, grip.x - 300, grip.y - 200, WM_LBUTTONUP);
  pt::test::UiPump();
  EXPECT_TRUE(m_handler.Only("activate").empty());
  ASSERT_EQ(Shown().size(), 2u);
  const RECT after = RectOf(lowest);
  EXPECT_EQ(after.right, before.right - 300);
  EXPECT_EQ(after.bottom, before.bottom - 200);
  POINT anchor{};
  m_toaster->GetPoint(anchor);
  // The anchor is the lower right corner of the lowest toast, so after a drag it has to equal that
  // corner's new place.
  EXPECT_EQ(anchor.x, after.right);
  EXPECT_EQ(anchor.y, after.bottom);
  EXPECT_EQ(RectOf(upper).bottom, after.top) << "the stack follows its lowest toast";
}

TEST_F(InAppToasterTest, AToastWithoutItsLogoFileShowsTheSmallIcon) {
  tagToastData record = MakeToast(u"a");
  record.logoPath = u"C:\\nowhere\\logo.png";
  ASSERT_TRUE(m_toaster->ShowToast(record));
  HWND hwnd = Shown()[0]->GetHWND();
  // Exactly one of the two icons may show. A path that cannot be loaded must not leave the big one
  // visible and empty.
  EXPECT_TRUE(pt::test::UiFindControl(hwnd, u"ver_small_icon")->IsVisible());
  EXPECT_FALSE(pt::test::UiFindControl(hwnd, u"ver_big_icon")->IsVisible());
}

TEST_F(InAppToasterTest, OnlyTheUserAndTheClockDismiss) {
  const struct {
    const char* name;
    int code;
    bool dismissed;
  } rows[] = {{"activated", kToastClosedActivated, false},
              {"closed by the user", kToastClosedByUser, true},
              {"timed out", kToastClosedTimedOut, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    m_handler.calls.clear();
    ASSERT_TRUE(m_toaster->ShowToast(MakeToast(u"a")));
    // Close is called directly with each code, so the result depends on the code alone and not on
    // how a click or a timer leads to it.
    Shown()[0]->Close(row.code);
    EXPECT_EQ(m_handler.Only("dismiss").size(), row.dismissed ? 1u : 0u);
    // A removal is reported for every way of closing, also where no dismissal is.
    EXPECT_EQ(m_handler.Only("remove").size(), 1u);
  }
}

TEST_F(InAppToasterTest, UninitDestroysEveryWindow) {
  for (const WCHAR* id : {u"a", u"b", u"c"}) ASSERT_TRUE(m_toaster->ShowToast(MakeToast(id)));
  Shown()[0]->Close(kToastClosedByUser);
  // The windows are at this point in three places: two in the stack, one in the pool, and the
  // clear-all window. Uninit has to destroy them all, which the two counts below check.
  EXPECT_EQ(Api().PoolCount(), 1u) << "nothing waits, so the pool keeps the closed window";
  m_toaster->Uninit();
  EXPECT_EQ(pt::test::UiCountWindowsByClass(u"TKKavoToastNotifierWnd"), 0);
  EXPECT_EQ(pt::test::UiCountWindowsByClass(u"kClearAllKavoToastWindow"), 0);
}

// The theme changes in the system's settings; the toasts follow about a second later.
TEST_F(InAppToasterTest, TheThemeFollowsTheSystemASecondLater) {
  for (const WCHAR* id : {u"a", u"b"}) ASSERT_TRUE(m_toaster->ShowToast(MakeToast(id)));
  auto titleColour = [this](size_t index) {
    auto* title = static_cast<DuiLib::CLabelUI*>(
        pt::test::UiFindControl(Shown()[index]->GetHWND(), u"lb_title"));
    return title->GetTextColor();
  };
  EXPECT_EQ(titleColour(0), 0xFFFFFFFFu) << "no registry value: dark";
  // The value is stored before the message is sent. The message carries no parameters here, so the
  // toaster has to read the setting itself.
  pt::testing::SetRegistryDword(
      u"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
      u"SystemUsesLightTheme", 1);
  SendMessageW(Shown()[0]->GetHWND(), WM_SETTINGCHANGE, 0, 0);
  Advance(900);
  // The message went to toast 0, and toast 1 is looked at here, so neither an early change nor a
  // change of one window alone passes this test.
  EXPECT_EQ(titleColour(1), 0xFFFFFFFFu);
  Advance(200);
  EXPECT_EQ(titleColour(0), 0xFF000000u);
  EXPECT_EQ(titleColour(1), 0xFF000000u) << "every toast, not only the one that heard it";
}

}  // namespace
