// The container's chat popups follow the window that asks for them: the emoji picker is one
// object whose window lives under the caller's window, made ahead and kept over a sign-out;
// a caller whose window has gone gets nothing, and a refused creation leaves a clean state.

#include <gtest/gtest.h>

#include "chat/input/FontStyleWnd.h"
#include "duilib/UIlib.h"
#include "emoji/picker/EmojiSelectWnd.h"
#include "emoji/reactions/EmojiReactionSelectWindow.h"
#include "module/YLWndContainer.h"
#include "sim/SimScript.h"
#include "support/module/ModuleFixture.h"
#include "testing/WindowTable.h"
#include "win32/Win32.h"
#include "support/emoji/EmojiSelectWndTestApi.h"

namespace {

constexpr char16_t kPickerClass[] = u"TKEmojiSelectWndClass";

// A chat-like window with its paint manager, which (unlike the layout test window) outlives
// its window, so a test can ask for a popup from a caller whose window has gone.
class PopupOwnerWindow final : public DuiLib::CWindowWnd {
 public:
  HWND Open(int x) {
    HWND hwnd = Create(nullptr, u"owner", WS_POPUP | WS_VISIBLE, 0, x, 100, 500, 400);
    // The manager is tied to the window only after a successful creation. If creation fails it
    // keeps no window, and Open returns null.
    if (hwnd) pm.Init(hwnd);
    return hwnd;
  }
  void Close() {
    // Tests close a caller themselves and TearDown closes it again, so a second call must do
    // nothing.
    if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
  }
  DuiLib::CPaintManagerUI pm;

 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtPopupOwnerWindow"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    LRESULT result = 0;
    // Messages sent during creation arrive before Init has run. The manager has no window at that
    // point, so they go straight to the base class.
    if (pm.GetPaintWindow() && pm.MessageHandler(message, wParam, lParam, result)) return result;
    return CWindowWnd::HandleMessage(message, wParam, lParam);
  }
};

class WndContainerPopupsTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be checked
    // here before the host is used.
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    // Each caller is 500 wide, so they cover 100 to 600 and 700 to 1200 and do not overlap.
    ASSERT_NE(first.Open(100), nullptr);
    ASSERT_NE(second.Open(700), nullptr);
  }
  void TearDown() override {
    // The picker is hidden while its owner still exists; closing the owners first would destroy
    // the picker's window along with them.
    container->HideEmojiSelectWnd();
    first.Close();
    second.Close();
    ModuleFixture::TearDown();
  }
  void ShowPicker(DuiLib::CPaintManagerUI& pm) {
    container->ShowEmojiSelectWnd(&pm, nullptr, RECT{200, 300, 220, 320}, 0, 0, 1);
    Pump();
  }
  CEmojiSelectWnd* Picker() const { return container->GetEmojiSelectWnd(); }
  HWND PickerWindow() const {
    HWND hwnd = Picker() ? Picker()->GetHWND() : nullptr;
    // Null stands for three cases: no picker object, an object without a window, and a handle
    // whose window has been destroyed.
    return hwnd && ::IsWindow(hwnd) ? hwnd : nullptr;
  }
  HWND PickerOwner() const {
    HWND hwnd = PickerWindow();
    // Null means either no window or a window without owner, so a test that expects no owner
    // checks PickerWindow first.
    return hwnd ? ::GetWindow(hwnd, GW_OWNER) : nullptr;
  }
  bool PickerShown() const { return PickerWindow() && ::IsWindowVisible(PickerWindow()); }

  CYLWndContainer* container = CYLWndContainer::GetInstance();
  PopupOwnerWindow first;
  PopupOwnerWindow second;
};

}  // namespace

TEST_F(WndContainerPopupsTest, ThePickerIsOneObjectWhoseWindowFollowsTheCaller) {
  // Made ahead when the windows were set up: hidden, without owner.
  CEmojiSelectWnd* picker = Picker();
  ASSERT_NE(picker, nullptr);
  ASSERT_NE(PickerWindow(), nullptr);
  EXPECT_EQ(PickerOwner(), nullptr);
  EXPECT_FALSE(PickerShown());

  // Leaves the window made ahead out of the count, so the first step expects 1 and not 2.
  pt::testing::ClearCreatedWindows();
  struct Step {
    const char* name;
    PopupOwnerWindow* caller;
    int windowsMade;  // picker windows made since the start
  };
  // The counts add up over the steps: 1 for the first caller, still 1 when it asks again, then 2
  // and 3 as the caller changes. Going back to the first caller makes a new window, as its earlier
  // one was not kept.
  const Step steps[] = {
      {"the first caller: made again under it", &first, 1},
      {"the same caller again: kept", &first, 1},
      {"a second window: made again under that one", &second, 2},
      {"back to the first", &first, 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    ShowPicker(step.caller->pm);
    EXPECT_EQ(Picker(), picker);
    EXPECT_TRUE(PickerShown());
    EXPECT_EQ(PickerOwner(), step.caller->GetHWND());
    // The one object serves several callers, so the manager it refers to has to change together
    // with the window's owner.
    EXPECT_EQ(CEmojiSelectWndTestApi::GetOwnerPaintManager(*Picker()), &step.caller->pm);
    EXPECT_EQ(pt::testing::CreatedWindowCount(kPickerClass), step.windowsMade);
  }
}

TEST_F(WndContainerPopupsTest, ACallerWhoseWindowIsGoneOrMissingGetsNoPicker) {
  ShowPicker(first.pm);
  ASSERT_EQ(PickerOwner(), first.GetHWND());
  CEmojiSelectWnd* picker = Picker();
  // The owner's going takes the picker's window with it; the object stays.
  first.Close();
  Pump();
  EXPECT_EQ(Picker(), picker);
  EXPECT_EQ(PickerWindow(), nullptr);

  pt::testing::ClearCreatedWindows();
  ShowPicker(first.pm);
  // Never given an Init, this manager has no window at all, unlike the one above, whose window
  // existed and was destroyed.
  DuiLib::CPaintManagerUI windowless;
  ShowPicker(windowless);
  container->ShowEmojiSelectWnd(nullptr, nullptr, RECT{0, 0, 1, 1}, 0, 0, 1);
  EXPECT_EQ(pt::testing::CreatedWindowCount(kPickerClass), 0);
  EXPECT_EQ(PickerWindow(), nullptr);

  // A live caller afterwards is served as usual.
  ShowPicker(second.pm);
  EXPECT_TRUE(PickerShown());
  EXPECT_EQ(PickerOwner(), second.GetHWND());
  EXPECT_EQ(Picker(), picker);
}

TEST_F(WndContainerPopupsTest, ARefusedPickerWindowLeavesTheContainerAbleToShowItLater) {
  CEmojiSelectWnd* picker = Picker();
  // The window made ahead has no owner, so this first caller needs a new one, and that is the
  // creation refused here.
  pt::testing::RefuseWindowClass(kPickerClass);
  ShowPicker(first.pm);
  EXPECT_FALSE(PickerShown());
  EXPECT_EQ(Picker(), picker);
  pt::testing::RefuseWindowClass(kPickerClass, false);
  ShowPicker(first.pm);
  EXPECT_TRUE(PickerShown());
  EXPECT_EQ(PickerOwner(), first.GetHWND());
}

TEST_F(WndContainerPopupsTest, SigningOutKeepsThePickerObjectWithoutItsWindow) {
  ShowPicker(first.pm);
  CEmojiSelectWnd* picker = Picker();
  container->DestroyAllExcept();
  Pump();
  EXPECT_EQ(Picker(), picker);
  EXPECT_EQ(PickerWindow(), nullptr);
  // A caller other than the one before sign-out is used, so the new window cannot depend on the
  // earlier owner.
  ShowPicker(second.pm);
  EXPECT_TRUE(PickerShown());
  EXPECT_EQ(Picker(), picker);
}

TEST_F(WndContainerPopupsTest, TooltipsWithoutAnAnchorAndHidingNoPopupsChangeNothing) {
  pt::testing::ClearCreatedWindows();
  int closed = 0;
  container->ShowSmallTooltip(nullptr, u"tip");
  container->ShowNewTooltip(nullptr, u"tip", 315, -5, true, u"link", nullptr, false);
  container->ShowTooltipWithClose(nullptr, u"tip", &closed);
  container->HideChatPopups();
  Pump();
  // Looks at windows of every class, not just the picker's, so a tooltip made without its anchor
  // would show up too.
  EXPECT_TRUE(pt::testing::CreatedWindows().empty());
  EXPECT_EQ(container->GetSharedTooltip(), nullptr);
  EXPECT_EQ(container->GetTooltipWithClose(), nullptr);
  EXPECT_FALSE(container->IsAtListWndVisible());
  EXPECT_FALSE(container->IsSlashCommandWndVisible());
  EXPECT_FALSE(container->IsFontStyleWndVisible());
  EXPECT_FALSE(container->IsImagePreviewWndVisible());
  EXPECT_EQ(closed, 0);
}

TEST_F(WndContainerPopupsTest, NoPopupIsMadeForACallerWhoseWindowHasGone) {
  // Only the window goes: the manager handed to each row below is still a living object, so the
  // calls get a valid pointer to a caller without a window.
  first.Close();
  Pump();
  pt::testing::ClearCreatedWindows();
  struct Row {
    const char* name;
    void (*show)(CYLWndContainer&, DuiLib::CPaintManagerUI&);
  };
  const Row rows[] = {
      {"quick reaction picker",
       [](CYLWndContainer& c, DuiLib::CPaintManagerUI& pm) {
         c.ShowEmojiReactionSelectWindow(&pm, nullptr, RECT{0, 0, 10, 10});
       }},
      {"who-reacted tooltip",
       [](CYLWndContainer& c, DuiLib::CPaintManagerUI& pm) {
         c.ShowEmojiReactionBuddyListTooltip(&pm, RECT{0, 0, 10, 10}, {u"alex@sim.local"}, nullptr,
                                             u"+1");
       }},
      {"full reaction list",
       [](CYLWndContainer& c, DuiLib::CPaintManagerUI& pm) {
         c.ShowEmojiReactionFullBuddyListWnd(&pm, nullptr, u"+1");
       }},
      {"formatting bar",
       [](CYLWndContainer& c, DuiLib::CPaintManagerUI& pm) {
         c.ShowFontStyleWnd(u"compose", &pm, nullptr, 100, POINT{10, 10}, 0);
       }},
      {"picture preview",
       [](CYLWndContainer& c, DuiLib::CPaintManagerUI& pm) {
         c.ShowImagePreviewWnd(u"a.png", POINT{10, 10}, &pm, 0, FALSE);
       }},
      {"emoji picker",
       [](CYLWndContainer& c, DuiLib::CPaintManagerUI& pm) {
         c.ShowEmojiSelectWnd(&pm, nullptr, RECT{0, 0, 10, 10}, 0, 0, 1);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.show(*container, first.pm);
    Pump();
    // The log is cleared once before the loop, so a window made by one row also fails the rows
    // after it. The first row reported is the one to look at.
    EXPECT_TRUE(pt::testing::CreatedWindows().empty());
  }
  EXPECT_FALSE(container->IsFontStyleWndVisible());
  EXPECT_FALSE(container->IsImagePreviewWndVisible());
}

// A chat window moved to a screen of another DPI asks again: each popup that follows it keeps
// its window and takes the caller's DPI before it stands there.
TEST_F(WndContainerPopupsTest, AKeptPopupTakesTheCallersNewDpi) {
  struct Row {
    const char* name;
    void (*show)(CYLWndContainer&, DuiLib::CPaintManagerUI&);
    // Returns the common base class, so one loop can read the handle and DPI of three different
    // popup types.
    Skarn::CKUIWindowBaseImpl* (*popup)(CYLWndContainer&);
  };
  const Row rows[] = {
      {"formatting bar",
       [](CYLWndContainer& c, DuiLib::CPaintManagerUI& pm) {
         c.ShowFontStyleWnd(u"compose", &pm, nullptr, static_cast<UINT>(pm.GetScale()),
                            POINT{300, 300});
       },
       [](CYLWndContainer& c) -> Skarn::CKUIWindowBaseImpl* { return c.GetFontStyleWnd(); }},
      {"emoji picker",
       [](CYLWndContainer& c, DuiLib::CPaintManagerUI& pm) {
         c.ShowEmojiSelectWnd(&pm, nullptr, RECT{200, 300, 220, 320}, 0, 0, 1);
       },
       [](CYLWndContainer& c) -> Skarn::CKUIWindowBaseImpl* { return c.GetEmojiSelectWnd(); }},
      {"quick reaction picker",
       [](CYLWndContainer& c, DuiLib::CPaintManagerUI& pm) {
         c.ShowEmojiReactionSelectWindow(&pm, nullptr, RECT{200, 300, 220, 320});
       },
       [](CYLWndContainer& c) -> Skarn::CKUIWindowBaseImpl* {
         return c.GetEmojiReactionSelectWindow();
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The row before leaves the caller at 144, so each row has to start again from 96.
    first.pm.SetDPI(96);
    row.show(*container, first.pm);
    Pump();
    Skarn::CKUIWindowBaseImpl* popup = row.popup(*container);
    ASSERT_NE(popup, nullptr);
    HWND window = popup->GetHWND();
    ASSERT_TRUE(::IsWindow(window));
    EXPECT_EQ(popup->GetPaintManager()->GetDPI(), 96);

    first.pm.SetDPI(144);
    row.show(*container, first.pm);
    Pump();
    EXPECT_EQ(row.popup(*container), popup);
    EXPECT_EQ(popup->GetHWND(), window) << "kept: the caller is the same";
    EXPECT_EQ(popup->GetPaintManager()->GetDPI(), 144);
    // The scale is a percentage of 96 DPI: 144 / 96 = 1.5, hence 150.
    EXPECT_EQ(popup->GetPaintManager()->GetScale(), 150);
  }
  // TearDown hides only the picker, so the formatting bar is put away here.
  container->HideFontStyleWnd();
  first.pm.SetDPI(96);
}
