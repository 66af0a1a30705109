// The notice row of a message list on the running module: its text line's height, the link
// notices (pins, pending contact requests) and their jumps, copying and drag selection, and
// the link label that takes the pointer only while the row is hovered or focused.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "chat/ChatUIManager.h"
#include "chat/ChatRecordsFixture.h"
#include "chat/ChatUIManager.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/services/ChatMessageInfo.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "support/chat/SystemMsgItemTestApi.h"
#include "support/module/ChatPageControllerTestApi.h"
#include "support/module/LayoutTestWindow.h"
#include "support/module/SessionHostDouble.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr const char* kNoticePeer = "alex@sim.local";
// The same address as above in UTF-16, for the records and session ids; the two have to stay
// equal.
constexpr const char16_t* kNoticePeerW = u"alex@sim.local";
constexpr int kNoticeRowWidth = 800;

std::string NoticeU8(const DuiLib::CDuiString& text) { return pt::Utf16ToUtf8(text.View()); }

// Gives no context menu and inserts no date lines, so the list holds only the rows a test adds.
class NoticeRowsSink : public IAddMessageHandlerSink {
 public:
  IMessageContextMenuSink* GetContextMenuSink() override { return nullptr; }
  bool InsertDateLine(int64_t, DuiLib::CControlUI*) override { return false; }
  void OnItemRemoved(CMessageItemBase*, DuiLib::CControlUI*) override {}
};

// The message page's builder knows the notice row's class.
class NoticeRowsCallback : public DuiLib::IDialogBuilderCallback {
 public:
  // Compares the text of the name by way of a CStringW, as two pointers would compare addresses.
  // Any other name gives null.
  DuiLib::CControlUI* CreateControl(LPCTSTR name) override {
    return Vrel::CStringW(name) == u"SystemMsgItem" ? new CSystemMsgItemUI : nullptr;
  }
  // Both ways of asking have to give the same class, so this one forwards and ignores the paint
  // manager.
  DuiLib::CControlUI* CreateControlEx(LPCTSTR name, DuiLib::CPaintManagerUI*) override {
    return CreateControl(name);
  }
};

// ---- the texts the row reads ----

TEST(SystemNoticeText, MarkupIsDroppedInOnePassWithoutNesting) {
  // Text from an opening brace to the next closing one is dropped. What is left is not scanned
  // again: "a {b}{/b}b" gives "a b". A closing brace outside a pair is plain text, and an opening
  // one without an end drops the rest.
  struct Case {
    const char16_t* text;
    const char16_t* plain;
  };
  const Case cases[] = {
      {u"{a pin_msg 5}here{/a} now", u"here now"},
      {u"no markup", u"no markup"},
      {u"a {b}{/b}b", u"a b"},
      {u"{{x}y", u"y"},  // the second "{" does not open a second pair
      {u"kept} brace", u"kept} brace"},
      {u"cut {off here", u"cut "},
      {u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pt::Utf16ToUtf8(c.text));
    EXPECT_EQ(std::u16string(StripNoticeMarkup(c.text).GetString()), c.plain);
  }
  // A hundred thousand openers leave nothing, and fifty thousand closers below all stay. Searching
  // again for a closing brace from each opener would make the first of these very slow.
  EXPECT_TRUE(StripNoticeMarkup(std::u16string(100000, u'{')).IsEmpty());
  EXPECT_EQ(StripNoticeMarkup(std::u16string(50000, u'}')).GetLength(), 50000);
}

// Leading blanks are skipped, the word ends at a blank or tab, and the number ends at the first
// character that is not a digit, so "42abc" gives 42. A number outside 64 bits gives 0 and is not
// cut to the limit: 9223372036854775807 is still read, one more is not.
TEST(SystemNoticeText, ALinkIsAWordAndASigned64BitNumber) {
  struct Case {
    const char16_t* content;
    const char16_t* word;
    int64_t number;
  };
  const Case cases[] = {
      {u"pin_msg 1699990000000000", u"pin_msg", 1699990000000000},
      {u"  unpin_msg\t42abc", u"unpin_msg", 42},
      {u"pin_msg x", u"pin_msg", 0},
      {u"pin_msg", u"pin_msg", 0},
      {u"pin_msg -", u"pin_msg", 0},
      {u"pin_msg -17", u"pin_msg", -17},
      {u"pin_msg 9223372036854775807", u"pin_msg", std::numeric_limits<int64_t>::max()},
      {u"pin_msg -9223372036854775808", u"pin_msg", std::numeric_limits<int64_t>::min()},
      {u"pin_msg 9223372036854775808", u"pin_msg", 0},
      {u"pin_msg 99999999999999999999", u"pin_msg", 0},
      {u"", u"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pt::Utf16ToUtf8(c.content));
    const NoticeLinkTarget target = ParseNoticeLink(c.content);
    EXPECT_EQ(target.word, c.word);
    EXPECT_EQ(target.number, c.number);
  }
}

// ---- rows in a window ----

class SystemNoticeRowTest : public pt::test::ChatRecordsFixture {
 protected:
  void SetUp() override {
    ChatRecordsFixture::SetUp();
    if (HasFatalFailure()) return;
    // A fixed width of 800, since the height of a row depends on where its text wraps.
    window = pt::test::CLayoutTestWindow::Open(u"<VerticalLayout name=\"host\"/>",
                                               {0, 0, kNoticeRowWidth, 700});
    ASSERT_NE(window, nullptr);
    auto* host = dynamic_cast<DuiLib::CContainerUI*>(window->Find(u"host"));
    ASSERT_NE(host, nullptr);
    // Plain new, as the host container takes the list over with Add just below.
    list = new CListUIEx;
    ASSERT_TRUE(host->Add(list));
    // Keeps the addresses of the window's paint manager, the callback and the sink, which all have
    // to outlive it.
    handler = std::make_unique<CAddMessageHandler>(&window->pm, &callback, &sink);
  }
  void TearDown() override {
    // The page double is a member of this fixture, so the controller has to let go of it before
    // the fixture dies. Only tests that called Page have one registered.
    if (pageAdded) ChatPageControllerTestApi::CloseAll(*GetChatPageController());
    // Goes before the window, because it points to the window's paint manager.
    handler.reset();
    // Null when SetUp stopped early. Destroying the window also deletes the object and the list in
    // it, and the pump after it handles what that posted.
    if (window) DestroyWindow(window->GetHWND());
    Pump();
    ChatRecordsFixture::TearDown();
  }

  // A backend notice of the peer's chat, laid out in the window.
  CSystemMsgItemUI* Add(const std::u16string& body, UINT kind = 82, UINT styleValue = 1) {
    ChatMessageInfo record;
    record.sessionId = kNoticePeerW;
    // The counter gives each row its own id and a later time: the first is "n-1" at 1700000001,
    // the second "n-2" a second count higher.
    record.messageId = pt::Utf8ToUtf16("n-" + std::to_string(++added)).c_str();
    record.bodyText = body.c_str();
    record.kind = kind;
    record.isSpecialKind = 1;
    record.noticeKind = styleValue;
    record.sendTime = 1700000000 + added;
    auto* row = dynamic_cast<CSystemMsgItemUI*>(handler->AddMessage(record, list, false));
    EXPECT_NE(row, nullptr);
    // Laid out twice because the first pass gives the row its width, from which its height
    // follows; the second places it with that height.
    window->Layout();
    window->Layout();
    return row;
  }
  // Registers the double as the chat's open page on the first call only; later calls return the
  // same one. The flag also tells TearDown that there is something to close.
  pt::test::SessionHostDouble& Page() {
    if (!pageAdded)
      ChatPageControllerTestApi::AddPage(*GetChatPageController(), kNoticePeerW, &page);
    pageAdded = true;
    return page;
  }
  // Acts as a click on the link with the given index, counted from 0 in the order of the text. It
  // is handled before the call returns, so jumps can be checked at once.
  static void FollowLink(CSystemMsgItemUI* row, int index) {
    DuiLib::CControlUI* link = row->FindSubControl(u"link_sys_msg");
    ASSERT_NE(link, nullptr);
    link->GetManager()->SendNotify(link, DUI_MSGTYPE_LINK, static_cast<WPARAM>(index));
  }
  // Moves the real cursor as well as sending the message, so code that asks for the cursor
  // position sees the same point. SetCursorPos takes screen coordinates and WM_MOUSEMOVE client
  // ones, hence the two points.
  void PointAt(POINT at) {
    HWND hwnd = window->GetHWND();
    POINT screen = at;
    ClientToScreen(hwnd, &screen);
    SetCursorPos(screen.x, screen.y);
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  }
  static POINT Middle(DuiLib::CControlUI* control) {
    const RECT& rc = control->GetPos();
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }

  NoticeRowsSink sink;
  NoticeRowsCallback callback;
  pt::test::CLayoutTestWindow* window = nullptr;  // deletes itself
  CListUIEx* list = nullptr;                      // owned by the window
  std::unique_ptr<CAddMessageHandler> handler;
  pt::test::SessionHostDouble page;
  // Set by Page and read by TearDown.
  bool pageAdded = false;
  int added = 0;
};

TEST_F(SystemNoticeRowTest, TheTextLineHasItsMinimumAndTheDateLineItsOwnHeight) {
  const std::u16string longText(600, u'w');
  // Too wide for one line at this window's width; used with a date line it shows that such a row
  // does not grow.
  struct Case {
    const char* name;
    std::u16string text;
    UINT kind;
    UINT style;
    int height;  // 0: taller than one line
  };
  // Both margins of the layout show, 4 units each.
  const Case cases[] = {
      {.name = "an empty text", .text = u"", .kind = 20, .style = 1, .height = 24 + 8},
      {.name = "a short text",
       .text = u"Bo renamed the chat",
       .kind = 20,
       .style = 1,
       .height = 24 + 8},
      {.name = "a date line", .text = u"Today", .kind = 0, .style = 4, .height = 20 + 8},
      {.name = "a long date line", .text = longText, .kind = 0, .style = 4, .height = 20 + 8},
      {.name = "a long text wraps", .text = longText, .kind = 20, .style = 1, .height = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSystemMsgItemUI* row = Add(c.text, c.kind, c.style);
    ASSERT_NE(row, nullptr);
    if (c.height) {
      EXPECT_EQ(row->GetFixedHeight(), c.height);
      // The fixed height is what the row asks for, the position what the layout gave it; both have
      // to agree.
      EXPECT_EQ(row->GetPos().bottom - row->GetPos().top, c.height);
    } else {
      // More than two minimum lines with margins, that is 24 * 2 + 8 = 56.
      EXPECT_GT(row->GetFixedHeight(), 24 * 2 + 8);
    }
    DuiLib::CLabelUI* label = row->GetTextControl();
    ASSERT_NE(label, nullptr);
    // The text keeps 48 units of the width free, so at 800 it may take 752 at the utmost.
    EXPECT_LE(label->GetFixedWidth(), kNoticeRowWidth - 48);
    // Taken out again so that each case is measured as the only row in the list.
    list->Remove(row);
  }
}

TEST_F(SystemNoticeRowTest, OnlyANewWidthOrTextMeasuresTheTextAgain) {
  CSystemMsgItemUI* row = Add(u"Bo renamed the chat", 20, 1);
  ASSERT_NE(row, nullptr);
  // The reference for all checks below, which compare with it and not with fixed numbers.
  const int oneLine = row->GetFixedHeight();
  const std::u16string longText(600, u'w');
  // The label's text grows behind the row's back and the row is made taller: the same width
  // measures nothing.
  row->GetTextControl()->SetText(longText.c_str());
  // A height that no measuring would give, so the check after the layout can tell a kept height
  // from a measured one.
  row->SetFixedHeight(oneLine + 10);
  window->Layout();
  EXPECT_EQ(row->GetFixedHeight(), oneLine + 10);
  // The row's own text measures at once.
  row->SetText(longText.c_str());
  // No layout runs between SetText and this check; the row measures in the call itself.
  EXPECT_GT(row->GetFixedHeight(), oneLine + 10);
  row->SetText(u"short again");
  // Measuring works downwards too: a short text takes the row back to its one-line height.
  EXPECT_EQ(row->GetFixedHeight(), oneLine);
}

TEST_F(SystemNoticeRowTest, ALinkNoticeShowsInTheLinkLabelAndCopiesWithoutMarkup) {
  CSystemMsgItemUI* row = Add(u"{a pin_msg 5}here{/a} now");
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(SystemMsgItemTestApi::IsLinkMode(*row));
  EXPECT_EQ(SystemMsgItemTestApi::GetStyleKind(*row), 1);
  // The row has two labels, one for plain text and one for links, and shows one of them.
  // GetTextControl returns the one in use, here the link label.
  EXPECT_FALSE(row->FindSubControl(u"lb_systemMsg")->IsVisible());
  ASSERT_EQ(row->GetTextControl(), row->FindSubControl(u"link_sys_msg"));
  EXPECT_TRUE(row->GetTextControl()->IsVisible());
  // The braces are gone and a line break is added; the accessible name is the same text.
  EXPECT_EQ(NoticeU8(row->GetText()), "here now\r\n");
  EXPECT_EQ(NoticeU8(row->GetAccDisplayName()), "here now\r\n");

  // A hostile text: every "{" opens markup that never closes.
  CSystemMsgItemUI* openers = Add(std::u16string(100000, u'{'));
  ASSERT_NE(openers, nullptr);
  EXPECT_EQ(NoticeU8(openers->GetText()), "\r\n");

  // A notice of a plain kind with the same kind of braces: they are ordinary characters there and
  // stay in the copied text.
  CSystemMsgItemUI* plain = Add(u"Bo {b}left{/b}", 20, 1);
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(SystemMsgItemTestApi::IsLinkMode(*plain));
  EXPECT_EQ(NoticeU8(plain->GetText()), "Bo {b}left{/b}\r\n") << "only link mode drops markup";
}

TEST_F(SystemNoticeRowTest, APendingContactRequestHasItsPanelLook) {
  CSystemMsgItemUI* row = Add(u"Sam Ito sent you a contact request", 28, 1);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(SystemMsgItemTestApi::IsLinkMode(*row));
  DuiLib::CLabelUI* label = row->GetTextControl();
  ASSERT_NE(label, nullptr);
  // 16 above and 20 below make the 36 units that the height check at the end adds to the margins
  // of 8, so the row is at least 44 high.
  const RECT pad = label->GetTextPadding();
  EXPECT_EQ(pad.left, 20);
  EXPECT_EQ(pad.top, 16);
  EXPECT_EQ(pad.right, 16);
  EXPECT_EQ(pad.bottom, 20);
  EXPECT_EQ(label->GetTextColor(), 0x8F040413u);
  EXPECT_TRUE(label->IsShowHtml());
  // Looks for the file name inside the attribute, which may hold more than the name.
  EXPECT_NE(std::u16string(label->GetBkImage()).find(u"PENDING_CONTACT_SYS_BK.SVG"),
            std::u16string::npos);
  // The padding counts in the line: a single line of text with 36 units around it.
  EXPECT_GE(row->GetFixedHeight(), 36 + 8);
}

TEST_F(SystemNoticeRowTest, PinLinksJumpToTheirTimeAndOtherLinksDoNothing) {
  pt::test::SessionHostDouble& host = Page();
  struct Case {
    const char* name;
    const char16_t* text;
    int64_t jumpTime;  // 0: no jump
  };
  // An unreadable or oversized time is parsed as 0 and must not jump anywhere. PIN_MSG carries a
  // good number, so it is the word's case alone that stops it.
  const Case cases[] = {
      {"a pin", u"Alex pinned {a pin_msg 1699990000000000}a message{/a}.", 1699990000000000},
      {"an unpin", u"Alex unpinned {a unpin_msg 1699990000000001}a message{/a}.", 1699990000000001},
      {"an unreadable time", u"{a pin_msg x}a message{/a}", 0},
      {"a time beyond 64 bits", u"{a pin_msg 99999999999999999999}a message{/a}", 0},
      {"a word the row does not know", u"{a https://example.com}a site{/a}", 0},
      {"a known word with other case", u"{a PIN_MSG 5}a message{/a}", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The double is shared by all cases, so the jumps of the case before are dropped first.
    host.jumps.clear();
    CSystemMsgItemUI* row = Add(c.text);
    ASSERT_NE(row, nullptr);
    FollowLink(row, 0);
    if (c.jumpTime == 0) {
      EXPECT_TRUE(host.jumps.empty());
    } else {
      ASSERT_EQ(host.jumps.size(), 1u);
      EXPECT_EQ(host.jumps[0].jumpTime, c.jumpTime);
      EXPECT_EQ(std::u16string(host.jumps[0].sessionId.GetString()), kNoticePeerW);
      // A jump from a notice names the chat and a time but no message, since the link holds
      // nothing else.
      EXPECT_TRUE(host.jumps[0].messageId.IsEmpty());
      EXPECT_EQ(host.calls.back(), "SetJumpTarget(,4)");
    }
  }
  // The second link of a text is the one at index 1.
  host.jumps.clear();
  CSystemMsgItemUI* two = Add(u"{a https://example.com}x{/a} and {a pin_msg 7}y{/a}");
  FollowLink(two, 1);
  ASSERT_EQ(host.jumps.size(), 1u);
  EXPECT_EQ(host.jumps[0].jumpTime, 7);
  // The text has two links, so index 5 is past the end: it is ignored and the earlier jump stays
  // the only one.
  FollowLink(two, 5);
  EXPECT_EQ(host.jumps.size(), 1u) << "no link at that index";
}

TEST_F(SystemNoticeRowTest, ADragAcrossTheTextSelectsItAndOneInsideDoesNot) {
  CSystemMsgItemUI* row = Add(u"Bo renamed the chat", 20, 1);
  ASSERT_NE(row, nullptr);
  // Read after Add has laid the row out; the cases are offsets from these edges.
  const RECT text = row->GetTextControl()->GetPos();
  struct Case {
    const char* name;
    LONG fromY;
    LONG toY;
    bool selected;
  };
  // The drag has to cross an edge of the text, in either direction. The row keeps its selection
  // between cases, so the fourth, coming after three that select, also shows that a drag inside
  // the text clears it.
  const Case cases[] = {
      {"from above to below", text.top - 5, text.bottom + 5, true},
      {"from below to above", text.bottom + 5, text.top - 5, true},
      {"from above into the text", text.top - 5, text.top + 2, true},
      {"inside the text", text.top + 1, text.bottom - 1, false},
      {"above the text only", text.top - 9, text.top - 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Start and end share the same x, so only their heights decide.
    DuiLib::tagContentSelect request;
    request.ptStart = {text.left + 2, c.fromY};
    request.ptEnd = {text.left + 2, c.toY};
    row->SelectContent(request);
    EXPECT_EQ(SystemMsgItemTestApi::IsTextSelected(*row), c.selected);
  }

  DuiLib::tagContentSelect all;
  // Selects the row without any points, which are left unset.
  all.bWhole = true;
  row->SelectContent(all);
  DuiLib::tagSelectedContent content;
  // Stands for the text of a row collected earlier. The row adds its own on a new line and, unlike
  // GetText, puts no line break at the end.
  content.sText = u"before";
  row->GetSelectedContent(content);
  EXPECT_EQ(NoticeU8(content.sText), "before\r\nBo renamed the chat");
  EXPECT_EQ(content.nReserved1, 1);
  EXPECT_EQ(content.nFlags, 1);

  DuiLib::tagContentSelect clear;
  clear.bClear = true;
  row->SelectContent(clear);
  DuiLib::tagSelectedContent none;
  // An unselected row adds nothing, not even a line break, so it leaves no blank line in a copy of
  // several rows.
  row->GetSelectedContent(none);
  EXPECT_TRUE(none.sText.IsEmpty());
}

TEST_F(SystemNoticeRowTest, TheLinkTakesThePointerOnlyWhileTheRowIsHoveredOrFocused) {
  CSystemMsgItemUI* row = Add(u"Alex pinned {a pin_msg 5}a message{/a}.");
  ASSERT_NE(row, nullptr);
  DuiLib::CControlUI* link = row->FindSubControl(u"link_sys_msg");
  ASSERT_NE(link, nullptr);
  EXPECT_FALSE(link->IsEnabled()) << "a new row's link waits for the pointer";

  // Near the row's left edge: hovering the row is enough, the pointer need not be on the link.
  PointAt({5, row->GetPos().top + 2});
  EXPECT_TRUE(link->IsEnabled());
  link->SetFocus();
  // An ASSERT, because the rest of the test is about a link that has the focus.
  ASSERT_TRUE(link->IsFocused());

  // The pointer leaves the row: the focused link stays enabled until the focus goes
  // elsewhere.
  auto* other = new DuiLib::CButtonUI;
  other->SetFixedHeight(20);
  // Placed beside the list in its parent, so pointing at it really leaves the row; it also gives
  // the focus somewhere to go.
  ASSERT_TRUE(dynamic_cast<DuiLib::CContainerUI*>(list->GetParent())->Add(other));
  // Gives the new button its position, which PointAt reads next.
  window->Layout();
  PointAt({5, other->GetPos().top + 2});
  EXPECT_TRUE(link->IsEnabled());
  // The pointer is already away, so with the focus gone neither reason to stay enabled is left.
  other->SetFocus();
  EXPECT_FALSE(link->IsEnabled());
}

}  // namespace
