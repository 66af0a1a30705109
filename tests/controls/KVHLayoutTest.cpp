// Key/value rows: built from their layout class, the key label and the link value made by
// the row with their looks, the operations on them, and what the user does with the value
// reaching the row's handler (a double here) by way of the value's events and notifications.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ControlFactory.h"
#include "controls/KVHLayoutUI.h"
#include "duilib/UIlib.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "skarn/LinkRichEditUI.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/UiInput.h"
#include "win32/Utf.h"
#include "support/module/KVHLayoutUITestApi.h"

using namespace DuiLib;

namespace {

// Passed to the test window as its builder callback, so that a class name in the XML such as
// KVHLayoutUI can be made by CreateCommonControl. The second hook makes nothing.
struct CommonControls : IDialogBuilderCallback {
  CControlUI* CreateControl(LPCTSTR cls) override { return CreateCommonControl(cls); }
  CControlUI* CreateControlEx(LPCTSTR, CPaintManagerUI*) override { return nullptr; }
};

// Records each call as text; the row kind is read through the pointer the row hands over.
struct HandlerDouble : IKVHLayoutUIEventHandler {
  // The kind is read through the pointer during the call, so it must not be null. The value has no
  // name of its own and is written by its class: "link LinkRichEditUI kind 2".
  void OnValueLink(CControlUI* value, int* kind) override {
    calls.push_back("link " + Name(value) + " kind " + std::to_string(*kind));
  }
  void OnValueMenu(CControlUI* value) override { calls.push_back("menu " + Name(value)); }
  // `next` carries a control pointer as an integer, or 0 when there is none. Leaving the row for
  // the button reads "leave row kind 2 next other".
  void OnRowFocus(CControlUI* row, int* kind, bool entered, UINT_PTR next) override {
    calls.push_back(std::string(entered ? "enter " : "leave ") + Name(row) + " kind " +
                    std::to_string(*kind) + " next " +
                    (next ? Name(reinterpret_cast<CControlUI*>(next)) : "0"));
  }
  // Falls back from name to class, so a control without a name still gives a readable entry.
  static std::string Name(CControlUI* c) {
    if (!c) return "null";
    if (c->GetName().IsEmpty()) return pt::Utf16ToUtf8(c->GetClass());
    return pt::Utf16ToUtf8(c->GetName().View());
  }
  std::vector<std::string> calls;
};

class KVHLayout : public pt::testing::DesktopFixture {
 protected:
  // The window must be open and pumped before the row is looked up, and the row found before its
  // value can be asked for. A failed ASSERT here skips the test body but not TearDown.
  void SetUp() override {
    pt::testing::DesktopFixture::SetUp();
    window = std::make_unique<pt::test::CRichEditTestWindow>(
        u"<Window><VerticalLayout><KVHLayoutUI name=\"row\" height=\"24\"/>"
        u"<Button name=\"other\" height=\"20\"/></VerticalLayout></Window>",
        &callback);
    hwnd = window->Open();
    ASSERT_NE(hwnd, nullptr);
    pt::test::UiPump();
    row = window->Find<CKVHLayoutUI>(u"row");
    ASSERT_NE(row, nullptr);
    value = KVHLayoutUITestApi::GetValueEdit(*row);
    ASSERT_NE(value, nullptr);
    row->SetKeyText(u"Phone");
    row->SetValueText(u"+1 555 0100");
    KVHLayoutUITestApi::SetValueEnableLink(*row, true);
    // The new texts need a layout pass before GetValuePos gives the rectangle that ValueMiddle
    // aims at.
    window->pm.NeedUpdate();
    pt::test::UiPump();
  }
  // `hwnd` is null when SetUp stopped before opening the window. The window is destroyed while the
  // object that opened it still exists; `row` and `value` must not be used afterwards.
  void TearDown() override {
    if (hwnd) DestroyWindow(hwnd);
    window.reset();
    pt::testing::DesktopFixture::TearDown();
  }
  // Only y is the middle. x stays 4 pixels from the left edge, to land on the text even when the
  // value is much wider than it: a rectangle {60, 0, 200, 24} gives (64, 12).
  POINT ValueMiddle() const {
    RECT rc = row->GetValuePos();
    return {rc.left + 4, (rc.top + rc.bottom) / 2};
  }
  // SendMessageW returns once the window has handled the message; the pump then delivers what the
  // handling posted, such as a link action.
  void Send(UINT msg, WPARAM w, POINT pt) {
    SendMessageW(hwnd, msg, w, MAKELPARAM(pt.x, pt.y));
    pt::test::UiPump();
  }

  CommonControls callback;
  std::unique_ptr<pt::test::CRichEditTestWindow> window;
  HWND hwnd = nullptr;
  CKVHLayoutUI* row = nullptr;
  Skarn::CLinkRichEditUI* value = nullptr;
};

}  // namespace

TEST_F(KVHLayout, BuildsItsKeyAndLinkValueWithTheirLooks) {
  // The interface name differs from the class name checked next, so a lookup by "ContactInfoUI"
  // depends on this string staying as it is.
  EXPECT_EQ(row->GetInterface(u"ContactInfoUI"), row);
  EXPECT_EQ(pt::WideView(row->GetClass()), u"KVHLayoutUI");
  CLabelUI* key = KVHLayoutUITestApi::GetKeyLabel(*row);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->GetParent(), row);
  EXPECT_EQ(value->GetParent(), row);
  EXPECT_EQ(key->GetFont(), 2);
  EXPECT_EQ(key->GetTextColor(), 0xFF747487u);
  EXPECT_TRUE(key->GetTextStyle() & DT_SINGLELINE);
  EXPECT_TRUE(key->GetTextStyle() & DT_END_ELLIPSIS);
  EXPECT_EQ(key->GetPadding().top, 2);

  EXPECT_TRUE(value->IsReadOnly());
  EXPECT_TRUE(value->IsMultiLine());
  EXPECT_FALSE(value->IsWantReturn());
  EXPECT_FALSE(value->IsWantTab());
  EXPECT_TRUE(value->IsMenuEnabled());
  EXPECT_TRUE(value->IsOutline());
  EXPECT_TRUE(value->IsAutoWidth());
  EXPECT_TRUE(value->IsWantRichColor());
  EXPECT_TRUE(value->GetLangOptions() & IMF_UIFONTS);
  EXPECT_TRUE(value->IsKeyboardEnabled());
  EXPECT_EQ(value->GetFixedHeight(), 20);
  EXPECT_EQ(value->GetPadding().top, 2);
  EXPECT_EQ(value->GetFont(), 2);
  // Both bits are compared at once, because a plain non-zero check would pass with one of them
  // missing.
  EXPECT_EQ(value->GetEventMask() & (ENM_CHANGE | ENM_MOUSEEVENTS),
            static_cast<DWORD>(ENM_CHANGE | ENM_MOUSEEVENTS));
  EXPECT_EQ(value->GetAccRole(), value->GetCustomizeAccRole());
  // Without this line the comparison above would also hold for two roles of 0.
  EXPECT_NE(value->GetCustomizeAccRole(), 0);
  CHARFORMAT2W cf = {};
  value->GetDefaultCharFormat(cf);
  // With CFE_AUTOCOLOR set, a rich edit ignores crTextColor and uses the system's text colour, so
  // the colour below counts only while this bit is clear.
  EXPECT_EQ(cf.dwEffects & CFE_AUTOCOLOR, 0u);
  EXPECT_EQ(cf.crTextColor, RGB(0x23, 0x23, 0x33));

  EXPECT_EQ(row->GetKeyText(), u"Phone");
  EXPECT_EQ(row->GetValueText(), u"+1 555 0100");
  row->SetValueLinkUrl(u"tel:+15550100");
  EXPECT_EQ(value->GetActionLinkerURL(), u"tel:+15550100");
  // Selects the first three characters. Equal ends afterwards mean an empty selection, wherever
  // the caret was left.
  value->SetSel(0, 3);
  row->ClearValueSelection();
  long s = 0, e = 0;
  value->GetSel(s, e);
  EXPECT_EQ(s, e);
  row->SetValueFixedWidth(120, false);
  EXPECT_EQ(value->GetFixedWidth(), 120);
  EXPECT_GT(row->GetValueFitSize(400).cy, 0);
}

// Before its children exist a row answers empty results and touches nothing.
TEST(KVHLayoutBare, WithoutChildrenEveryOperationDoesNothing) {
  // The row is built directly, with no parent, window or builder, so neither the label nor the
  // value has been made. For the setters the check is that the calls return.
  CKVHLayoutUI row;
  row.SetKeyText(u"k");
  row.SetKeyAttribute(u"font", u"1");
  row.SetValueText(u"v");
  row.SetValueAttribute(u"font", u"1");
  row.SetValueToolTip(u"t");
  row.SetValueLinkUrl(u"u");
  KVHLayoutUITestApi::SetValueEnableLink(row, true);
  row.SetValueFixedWidth(10, true);
  row.SetValueFixedHeight(10, true);
  row.ClearValueSelection();
  EXPECT_TRUE(row.GetKeyText().IsEmpty());
  EXPECT_TRUE(row.GetValueText().IsEmpty());
  EXPECT_EQ(row.GetKeyFixedWidth(), 0);
  SIZE fit = row.GetValueFitSize(100);
  EXPECT_EQ(fit.cx, 0);
  EXPECT_EQ(fit.cy, 0);
  RECT pos = row.GetValuePos();
  // The OR of the edges is 0 only if each of them is 0; a sum could hide a negative edge behind a
  // positive one.
  EXPECT_EQ(pos.left | pos.top | pos.right | pos.bottom, 0);
  EXPECT_EQ(row.GetItemAt(0), nullptr);
}

TEST_F(KVHLayout, ARowWithoutHandlerTakesNoEvents) {
  // Drops what opening the window and setting the texts have logged, so the loop below sees the
  // entries of these gestures.
  window->log.clear();
  Send(WM_MOUSEMOVE, 0, ValueMiddle());
  Send(WM_RBUTTONDOWN, 0, ValueMiddle());
  Send(WM_LBUTTONDOWN, MK_LBUTTON, ValueMiddle());
  Send(WM_LBUTTONUP, 0, ValueMiddle());
  for (const std::string& entry : window->log) {
    SCOPED_TRACE(entry);
    // rfind with position 0 can match at the very start only, so this tests a prefix. Other
    // entries in the log are allowed.
    EXPECT_EQ(entry.rfind("menu", 0), std::string::npos);
    EXPECT_EQ(entry.rfind("richedit_link", 0), std::string::npos);
  }
  // The same gestures with a handler reach the value.
  HandlerDouble handler;
  KVHLayoutUITestApi::SetEventHandler(*row, &handler);
  window->log.clear();
  Send(WM_RBUTTONDOWN, 0, ValueMiddle());
  // One right press gives one menu notification to the window and one call to the handler; a
  // second path raising the menu would make either count 2.
  EXPECT_EQ(std::count_if(window->log.begin(), window->log.end(),
                          [](const std::string& e) { return e.rfind("menu", 0) == 0; }),
            1);
  EXPECT_EQ(std::count(handler.calls.begin(), handler.calls.end(), "menu LinkRichEditUI"), 1);
  // The handler lives on this function's stack while the row lives until TearDown, so the row lets
  // go of it here.
  KVHLayoutUITestApi::SetEventHandler(*row, nullptr);
}

TEST_F(KVHLayout, TheHandlerHearsFocusHoverMenuAndLinks) {
  HandlerDouble handler;
  KVHLayoutUITestApi::SetEventHandler(*row, &handler);
  KVHLayoutUITestApi::SetRowKind(*row, 2);
  CControlUI* other = window->pm.FindControl(u"other");

  // Focus and hover arrive through the same handler call. Focus on the value reports the row, not
  // the value, and moving the focus names the control that gets it. The pointer coming and going
  // reports next 0.
  value->SetFocus();
  other->SetFocus();
  Send(WM_MOUSEMOVE, 0, ValueMiddle());
  // The row is 24 high and the button 20, so y 110 lies below both and the pointer has left the
  // row.
  Send(WM_MOUSEMOVE, 0, {300, 110});
  const std::vector<std::string> focus = {
      "enter row kind 2 next 0",
      "leave row kind 2 next other",
      "enter row kind 2 next 0",
      "leave row kind 2 next 0",
  };
  EXPECT_EQ(handler.calls, focus);

  // A click on the link: the value posts the action, the handler decides what opens.
  handler.calls.clear();
  Send(WM_LBUTTONDOWN, MK_LBUTTON, ValueMiddle());
  Send(WM_LBUTTONUP, 0, ValueMiddle());
  // Counts the exact entry instead of comparing the whole list, since the press may bring focus
  // entries as well.
  EXPECT_EQ(std::count(handler.calls.begin(), handler.calls.end(), "link LinkRichEditUI kind 2"),
            1);
}

// Space and Enter on a focused link: kind 4 performs the link's own action (which reaches
// the handler as a link once posted); other kinds ask the handler at once; no link, nothing.
TEST_F(KVHLayout, SpaceAndEnterOnAFocusedLinkFollowTheRowKind) {
  // `atOnce` is the number of link calls when Event returns, `afterPump` the number once the queue
  // is empty. The count is not reset in between, so 1 and 1 means that nothing was posted in
  // addition, and 0 and 1 that the call came from the queue.
  struct Row {
    const char* name;
    int kind;
    bool link;
    UINT vk;
    size_t atOnce;
    size_t afterPump;
  };
  const Row rows[] = {
      {.name = "kind 4 space",
       .kind = 4,
       .link = true,
       .vk = VK_SPACE,
       .atOnce = 0,
       .afterPump = 1},
      {.name = "kind 4 enter",
       .kind = 4,
       .link = true,
       .vk = VK_RETURN,
       .atOnce = 0,
       .afterPump = 1},
      {.name = "kind 1 space",
       .kind = 1,
       .link = true,
       .vk = VK_SPACE,
       .atOnce = 1,
       .afterPump = 1},
      {.name = "kind 4 without link",
       .kind = 4,
       .link = false,
       .vk = VK_SPACE,
       .atOnce = 0,
       .afterPump = 0},
      {.name = "kind 1 other key", .kind = 1, .link = true, .vk = 'A', .atOnce = 0, .afterPump = 0},
  };
  HandlerDouble handler;
  KVHLayoutUITestApi::SetEventHandler(*row, &handler);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Kind and link are both set for each row of the table, so the row without a link does not
    // leave its state to the next one.
    KVHLayoutUITestApi::SetRowKind(*row, r.kind);
    KVHLayoutUITestApi::SetValueEnableLink(*row, r.link);
    value->SetFocus();
    // Cleared after the focus change, so only calls caused by the key remain.
    handler.calls.clear();
    TEventUI event;
    event.Type = UIEVENT_KEYDOWN;
    event.chKey = static_cast<WCHAR>(r.vk);
    event.wParam = r.vk;
    event.pSender = value;
    // The key event is made by hand and given straight to the value, with no window message in
    // between; what the first count sees happened inside this call.
    value->Event(event);
    auto links = [&] {
      return static_cast<size_t>(
          std::count_if(handler.calls.begin(), handler.calls.end(),
                        [](const std::string& c) { return c.rfind("link", 0) == 0; }));
    };
    EXPECT_EQ(links(), r.atOnce);
    pt::test::UiPump();
    EXPECT_EQ(links(), r.afterPump);
  }
  KVHLayoutUITestApi::SetEventHandler(*row, nullptr);
}
