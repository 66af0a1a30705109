// The call-transfer buttons inside a row of a real window: the layout, names and tooltips,
// a click that tells the owner first and then transfers what the group held, and the focus
// and mouse rules that tell the owner the group lost the user's attention.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/HorBtnsUI.h"
#include "duilib/UIlib.h"
#include "support/module/LayoutTestWindow.h"
#include "support/module/ModuleFixture.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// The 100 px control comes first in the row, and the group is added behind it in SetUp. The row
// and the button below take 22 + 30 of the 80 px, which leaves an empty strip at the bottom for
// the mouse test to move to.
constexpr const char16_t* kLayout =
    u"<Window size=\"300,80\"><VerticalLayout>"
    u"<HorizontalLayout name=\"row\" height=\"22\"><Control width=\"100\"/></HorizontalLayout>"
    u"<Button name=\"btn_other\" height=\"30\" text=\"Other\"/>"
    u"</VerticalLayout></Window>";

// The owner of the group, as the contact pane is: it hears when the group is done. It
// changes what the group holds at that moment, as an owner that reuses the group may, so
// a transfer can be seen to use what the group held before.
class CRecordingSink : public IHorBtnsUISink {
 public:
  // Tests point the plugin double's events at this same list, so one vector shows whether the
  // owner or the transfer came first.
  std::vector<std::string> events;
  UINT_PTR lastOwner = 0;
  // The owner takes the group out of its row at once, as the contact pane does.
  bool removeGroup = false;
  void OnHorBtnsDone(UINT_PTR owner, CHorBtnsUI* group) override {
    events.push_back("done");
    lastOwner = owner;
    if (removeGroup) {
      // The owner value is the row's pointer, passed in by SetUp, so this cast is valid only for a
      // group created with a container as its owner. The function returns at once because the
      // group must not be used after its removal.
      reinterpret_cast<CContainerUI*>(owner)->Remove(group);
      return;
    }
    // A transfer that read the group after this call would carry "changed" and "000" instead of
    // the name and number the tests expect.
    group->SetUserData(u"changed");
    group->SetNumber(u"000");
    group->SetNumberKind(0);
  }
};

// Opens a real window, adds the group to its row and gives it a name, a number and a kind. The row
// owns the group once it is added, so the fixture never deletes it.
class HorBtnsTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    window = pt::test::CLayoutTestWindow::Open(kLayout, {0, 0, 300, 80});
    ASSERT_NE(window, nullptr);
    row = static_cast<CContainerUI*>(window->Find(u"row"));
    ASSERT_NE(row, nullptr);
    group = new CHorBtnsUI(&window->pm, 0, &sink, reinterpret_cast<UINT_PTR>(row));
    group->SetUserData(u"Grace Hopper");
    group->SetNumber(u"+1 555 0199");
    group->SetNumberKind(2);
    ASSERT_TRUE(row->Add(group));
    window->Layout();
  }
  void TearDown() override {
    if (window) DestroyWindow(window->GetHWND());
    // Messages still queued after the window is destroyed are handled here, before the base class
    // takes its own set-up down.
    Pump();
    ModuleFixture::TearDown();
  }
  HWND Hwnd() const { return window->GetHWND(); }
  CButtonUI* Button(LPCTSTR name) {
    // The name must exist in the window, since the result of Find is used directly.
    return static_cast<CButtonUI*>(window->Find(name)->GetInterface(u"Button"));
  }

  CRecordingSink sink;
  pt::test::CLayoutTestWindow* window = nullptr;
  CContainerUI* row = nullptr;
  CHorBtnsUI* group = nullptr;
};

TEST_F(HorBtnsTest, TheGroupIsItsLayoutsThreeNamedButtonsAtItsFixedSize) {
  EXPECT_EQ(group->GetFixedWidth(), 68);
  EXPECT_EQ(group->GetFixedHeight(), 22);
  EXPECT_EQ(group->GetPos().right - group->GetPos().left, 68);
  struct Row {
    LPCTSTR name;
    const char* text;
  };
  for (const Row& r :
       {Row{u"btn_blind_transfer", "Blind transfer"}, Row{u"btn_warm_transfer", "Warm transfer"},
        Row{u"btn_sendto_voicemail", "Send to voicemail"}}) {
    SCOPED_TRACE(r.text);
    CButtonUI* button = Button(r.name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(pt::Utf16ToUtf8(button->GetToolTip().Str()), r.text);
    EXPECT_EQ(pt::Utf16ToUtf8(button->GetAccProxyObject()->GetName().Str()), r.text);
  }
}

TEST_F(HorBtnsTest, AClickTellsTheOwnerFirstThenTransfersWhatTheGroupHeld) {
  struct Row {
    const char* name;
    LPCTSTR button;
    int rowKind;
    int transferKind;
    int numberKind;
  };
  // The kind is translated on its way into the request: a row kind of 2 goes out as 2, 3 as 1 and
  // 4 as 0.
  const Row rows[] = {
      {.name = "warm transfer of an extension row",
       .button = u"btn_warm_transfer",
       .rowKind = 2,
       .transferKind = tagCallTransferRequest::kWarm,
       .numberKind = 2},
      {.name = "blind transfer of a direct number row",
       .button = u"btn_blind_transfer",
       .rowKind = 3,
       .transferKind = tagCallTransferRequest::kBlind,
       .numberKind = 1},
      {.name = "voicemail of a phone row",
       .button = u"btn_sendto_voicemail",
       .rowKind = 4,
       .transferKind = tagCallTransferRequest::kVoicemail,
       .numberKind = 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A new double for each row, so that its request list holds only this row's click.
    pt::test::ScopedSipcallPluginManager sip;
    sip->events = &sink.events;
    sink.events.clear();
    // The sink overwrote these values during the previous row's click, so they are filled in
    // again.
    group->SetUserData(u"Grace Hopper");
    group->SetNumber(u"+1 555 0199");
    group->SetNumberKind(r.rowKind);
    ASSERT_TRUE(pt::test::UiClick(Hwnd(), r.button));
    EXPECT_EQ(sink.events, (std::vector<std::string>{"done", "transfer"}));
    EXPECT_EQ(sink.lastOwner, reinterpret_cast<UINT_PTR>(row));
    ASSERT_EQ(sip->requests.size(), 1u);
    EXPECT_EQ(pt::test::Describe(sip->requests[0]), "call-7 | +1 555 0199 | Grace Hopper | " +
                                                        std::to_string(r.transferKind) + " | " +
                                                        std::to_string(r.numberKind));
  }
}

TEST_F(HorBtnsTest, TheOwnerMayRemoveTheGroupWhileItsClickIsDelivered) {
  pt::test::ScopedSipcallPluginManager sip;
  sip->events = &sink.events;
  sink.removeGroup = true;
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_blind_transfer"));
  // The transfer still follows although the group has left its row, so the click has to keep what
  // it needs before it tells the owner.
  EXPECT_EQ(sink.events, (std::vector<std::string>{"done", "transfer"}));
  EXPECT_EQ(window->Find(u"btn_blind_transfer"), nullptr);
  ASSERT_EQ(sip->requests.size(), 1u);
  EXPECT_EQ(pt::test::Describe(sip->requests[0]),
            "call-7 | +1 555 0199 | Grace Hopper | " +
                std::to_string(tagCallTransferRequest::kBlind) + " | 2");
  window->Layout();  // the group is destroyed now, after its notification
  // The pointer is stale once the layout has destroyed the group.
  group = nullptr;
}

TEST_F(HorBtnsTest, WithoutThePluginAClickOnlyTellsTheOwner) {
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_warm_transfer"));
  EXPECT_EQ(sink.events, (std::vector<std::string>{"done"}));
}

TEST_F(HorBtnsTest, FocusLeavingTheButtonsEndsTheGroupButMovingBetweenThemDoesNot) {
  struct Row {
    const char* name;
    LPCTSTR next;  // null: the focus goes nowhere
    bool done;
  };
  const Row rows[] = {
      {"to another transfer button", u"btn_warm_transfer", false},
      {"to the last transfer button", u"btn_sendto_voicemail", false},
      {"to a control outside the group", u"btn_other", true},
      {"to nothing", nullptr, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row starts from the first transfer button. The events are cleared only after this move,
    // so that just the move to the row's target is counted.
    window->pm.SetFocus(Button(u"btn_blind_transfer"));
    sink.events.clear();
    window->pm.SetFocus(r.next ? window->Find(r.next) : nullptr);
    EXPECT_EQ(sink.events.size(), r.done ? 1u : 0u);
  }
}

TEST_F(HorBtnsTest, TheMouseLeavingTheGroupEndsItUnlessItIsStillOverTheGroup) {
  const RECT pos = group->GetPos();
  const RECT blind = Button(u"btn_blind_transfer")->GetPos();
  // Ten pixels down is inside the group's 22 px height. A RECT's right edge is exclusive, so
  // blind.right is the first pixel past the button, in the gap.
  const int y = pos.top + 10;
  // The gap between the first two buttons belongs to the group itself.
  pt::testing::MoveMouse(Hwnd(), blind.right, y);
  Pump();
  ASSERT_EQ(window->pm.FindControl(POINT{blind.right, y}), group);
  // The mouse leaves the group's own surface here but stays within its bounds, which must not end
  // it.
  pt::testing::MoveMouse(Hwnd(), blind.left + 5, y);
  Pump();
  EXPECT_TRUE(sink.events.empty()) << "moving onto a button of the group ended it";
  pt::testing::MoveMouse(Hwnd(), blind.right, y);
  Pump();
  // This point is below both rows of the layout, so the mouse has really left the group, and the
  // owner hears of it exactly once.
  pt::testing::MoveMouse(Hwnd(), 10, 60);
  Pump();
  EXPECT_EQ(sink.events, (std::vector<std::string>{"done"}));
}

TEST_F(HorBtnsTest, WithoutItsLayoutTheGroupStaysEmptyAtItsSize) {
  HINSTANCE resources = CPaintManagerUI::GetResourceDll();
  // The resource module is missing only while the constructor runs, which is when the group loads
  // its layout. It is put back at once so that nothing else is affected.
  CPaintManagerUI::SetResourceDll(nullptr);
  auto* empty = new CHorBtnsUI(&window->pm, 0, &sink, 0);
  CPaintManagerUI::SetResourceDll(resources);
  ASSERT_TRUE(row->Add(empty));
  window->Layout();
  EXPECT_EQ(empty->GetCount(), 0);
  EXPECT_EQ(empty->GetFixedWidth(), 68);
  EXPECT_EQ(empty->GetFixedHeight(), 22);
  // Both groups report to the same sink, so the empty list shows that neither of them told its
  // owner anything.
  window->pm.SetFocus(nullptr);
  EXPECT_TRUE(sink.events.empty());
}

}  // namespace
