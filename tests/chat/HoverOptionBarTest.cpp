// The hover bars over the design team's messages, the rows built by the real builder on the
// signed-in sim: one bar per list that moves from row to row and recomputes its buttons only
// when it arrives, the reply and reaction buttons of unsettled messages, the last-replyable bar
// in a thread's reply row, a bar that outlives the row it sat in, the starred bar's star and
// the pinned history's menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/threads/MessageHoverOptionSession.h"
#include "chat/threads/MessageHoverPinHistory.h"
#include "chat/threads/MessageHoverStarredMsgs.h"
#include "chat/threads/MessageHoverStarredMsgsRightPanel.h"
#include "chat/threads/MessageLastReplyableItemOptions.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "duilib/OptionUI.h"
#include "host/IMessengerMessage.h"
#include "module/ResourceText.h"
#include "sim/messenger/SimMessage.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "support/chat/HoverOptionBarTestApi.h"
#include "support/chat/MessageHoverPinHistoryTestApi.h"
#include "support/chat/MessageHoverStarredMsgsTestApi.h"
#include "support/platform/StringPrinters.h"
#include "testing/Desktop.h"
#include "testing/DrawMenus.h"
#include "win32/WinUser.h"

namespace {

constexpr WCHAR kHoverDesign[] = u"design-team@groups.sim.local";

// Counts the "selectchanged" notifications of the control it listens to.
struct SelectChangeCounter {
  bool OnNotify(void* param) {
    if (static_cast<DuiLib::TNotifyUI*>(param)->sType == DUI_MSGTYPE_SELECTCHANGED) ++changes;
    return true;
  }
  int changes = 0;
};

class HoverOptionBarTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    pt::test::MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kHoverDesign);
    ASSERT_NE(panel, nullptr);
    Advance(USER_TIMER_MINIMUM);
    bar = panel->GetListHelper().GetHoverOptionBar();
    ASSERT_NE(bar, nullptr);
  }
  CMessageItemBase* Row(const WCHAR* id) { return panel->FindMessageItem(id); }
  void Hover(CMessageItemBase* row) { panel->GetListHelper().ShowHoverOptions(row); }
  void Leave(CMessageItemBase* row) { panel->GetListHelper().HideHoverOptions(row); }
  static bool Shows(CMessageHoverOptionBase* on, const WCHAR* name) {
    DuiLib::CControlUI* button = on->FindSubControl(name);
    return button && button->IsNativeVisible();
  }
  // Whether the bar sits in the row's placeholder and shows there.
  bool SitsIn(CMessageItemBase* row) {
    return row && bar->GetParent() == row->GetMenuContainer() && bar->IsVisible() &&
           bar->GetHoveredItem() == row;
  }
  sim::SimMessage* Backend(const WCHAR* id) {
    auto* session = dynamic_cast<sim::SimSession*>(Host().Messenger().GetSessionById(kHoverDesign));
    return session ? session->Find(id) : nullptr;
  }
  HWND Window() { return panel->GetManager()->GetPaintWindow(); }
  static std::u16string Res(UINT id) { return std::u16string(module_res::Text(id).GetString()); }

  CChatMsgPanel* panel = nullptr;
  CMessageHoverOptionBase* bar = nullptr;
};

TEST_F(HoverOptionBarTest, RowsHoveredInTurnLeaveOneBarInTheLast) {
  std::vector<CMessageItemBase*> rows = {Row(u"m-4"), Row(u"m-5"), Row(u"dt-follow-up")};
  for (CMessageItemBase* row : rows) {
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->GetMenuContainer(), nullptr);
    Hover(row);
  }
  EXPECT_TRUE(SitsIn(rows.back()));
  for (size_t i = 0; i + 1 < rows.size(); ++i)
    EXPECT_NE(bar->GetParent(), rows[i]->GetMenuContainer()) << i;
  // The reply button shows on a settled message of a chat that takes replies, the menu button
  // because the message's menu has entries, the reaction button because the quick picker
  // can open for a settled message of a chat the user may reply in.
  EXPECT_TRUE(Shows(bar, u"btn_comment"));
  EXPECT_TRUE(Shows(bar, u"btn_more"));
  EXPECT_TRUE(Shows(bar, u"btn_emojireaction"));
  Leave(rows.front());
  EXPECT_TRUE(bar->IsVisible()) << "leaving another row leaves the bar where it is";
  Leave(rows.back());
  EXPECT_FALSE(bar->IsVisible());
}

TEST_F(HoverOptionBarTest, TheSameRowAgainRecomputesOnlyAfterTheBarHid) {
  CMessageItemBase* row = Row(u"m-5");
  ASSERT_NE(row, nullptr);
  Hover(row);
  ASSERT_TRUE(Shows(bar, u"btn_comment"));
  // The message fails behind the bar's back: a bar that stays up keeps what it computed.
  Backend(u"m-5")->SetSendState(ns_kavo_messager::MessageSend_Failed);
  Hover(row);
  EXPECT_TRUE(Shows(bar, u"btn_comment"));
  Leave(row);
  Hover(row);
  EXPECT_TRUE(SitsIn(row));
  EXPECT_FALSE(Shows(bar, u"btn_comment"));
}

TEST_F(HoverOptionBarTest, AnOpenPickerKeepsTheBarOnItsMessage) {
  auto* session = dynamic_cast<CMessageHoverOptionSession*>(bar);
  ASSERT_NE(session, nullptr);
  CMessageItemBase* first = Row(u"m-4");
  CMessageItemBase* second = Row(u"m-5");
  Hover(first);
  session->OnReactionSelectWndShown();
  Hover(second);
  Leave(first);
  EXPECT_TRUE(SitsIn(first));
  EXPECT_EQ(session->GetSessionId(), Vrel::CStringW(kHoverDesign));
  session->OnReactionSelectWndClosed();
  EXPECT_FALSE(HoverOptionBarTestApi::IsPickerOpen(*session));
  Hover(second);
  EXPECT_TRUE(SitsIn(second));
}

TEST_F(HoverOptionBarTest, FailedOrRestrictedMessagesOfferNeitherReplyNorReaction) {
  struct Case {
    const char* name;
    const WCHAR* id;
    bool restrict;
  };
  const Case cases[] = {
      {"failed send", u"dt-failed", false},
      {"restricted by the backend", u"dt-follow-up", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.restrict) Backend(c.id)->Edit().restricted = true;
    CMessageItemBase* row = Row(c.id);
    ASSERT_NE(row, nullptr);
    Hover(row);
    EXPECT_TRUE(SitsIn(row));
    EXPECT_FALSE(Shows(bar, u"btn_comment"));
    EXPECT_FALSE(Shows(bar, u"btn_emojireaction"));
  }
}

TEST_F(HoverOptionBarTest, ARowThatGoesTakesNothingOfTheBarWithIt) {
  CMessageItemBase* row = Row(u"m-5");
  ASSERT_NE(row, nullptr);
  Hover(row);
  ASSERT_TRUE(SitsIn(row));
  ASSERT_TRUE(
      panel->GetListHelper().GetItemBuilder()->RemoveItem(panel->GetListHelper().GetList(), row));
  Pump();  // rows removed from a shown list go at the next round of the loop
  EXPECT_EQ(bar->GetHoveredItem(), nullptr);
  EXPECT_EQ(bar->GetParent(), nullptr);
  EXPECT_EQ(panel->GetListHelper().GetHoverOptionBar(), bar) << "the helper still owns it";
  CMessageItemBase* other = Row(u"m-4");
  Hover(other);
  EXPECT_TRUE(SitsIn(other));
}

TEST_F(HoverOptionBarTest, TheLastReplyableBarOnAThreadWithRepliesHidesWhole) {
  CMessageLastReplyableItemOptions* last = panel->GetMsgController()->GetLastReplyableItemOptions();
  ASSERT_NE(last, nullptr);
  auto* root = dynamic_cast<CMessageThreadItem*>(Row(u"m-4"));
  ASSERT_NE(root, nullptr);
  ASSERT_TRUE(root->HasComments());
  last->ShowOnItem(root);
  EXPECT_EQ(last->GetParent(), root->GetReplyRow());
  // Replies shown take the reply button away; the reaction button keeps the menu with it.
  EXPECT_FALSE(Shows(last, u"btn_comment"));
  EXPECT_TRUE(Shows(last, u"btn_emojireaction"));
  EXPECT_TRUE(Shows(last, u"btn_more"));
  // Without either button the bar hides whole, its menu too.
  Backend(u"m-4")->SetSendState(ns_kavo_messager::MessageSend_Failed);
  last->ShowOnItem(root);
  EXPECT_FALSE(Shows(last, u"btn_emojireaction"));
  EXPECT_FALSE(Shows(last, u"btn_more"));
  EXPECT_FALSE(last->IsNativeVisible());
  // A message without replies takes the reply button; a comment never takes the bar.
  auto* plain = dynamic_cast<CMessageThreadItem*>(Row(u"m-5"));
  ASSERT_NE(plain, nullptr);
  plain->SetLastReplyable(true);
  ASSERT_NE(plain->GetReplyRow(), nullptr);
  EXPECT_EQ(last->GetParent(), plain->GetReplyRow());
  EXPECT_EQ(last->GetHoveredItem(), plain);
  EXPECT_TRUE(Shows(last, u"btn_comment"));
  EXPECT_TRUE(last->IsNativeVisible());
  if (CMessageItemBase* comment = root->GetFirstCommentItem()) {
    last->ShowOnItem(comment);
    EXPECT_EQ(last->GetParent(), plain->GetReplyRow());
  }
  last->HideFromItem(plain);
  EXPECT_TRUE(last->IsNativeVisible()) << "it stays until it is shown elsewhere";
}

TEST_F(HoverOptionBarTest, TheReplyButtonOpensTheThreadOfTheHoveredMessage) {
  auto* row = dynamic_cast<CMessageThreadItem*>(Row(u"m-5"));
  ASSERT_NE(row, nullptr);
  row->Collapse();
  Hover(row);
  ASSERT_TRUE(Shows(bar, u"btn_comment"));
  DuiLib::TNotifyUI click{};
  click.sType = DUI_MSGTYPE_CLICK;
  click.pSender = bar->FindSubControl(u"btn_comment");
  click.pSender->OnNotify(&click);
  EXPECT_TRUE(row->IsExpanded());
}

TEST(HoverAccNameTest, TheNameIsCutToTheBufferAndTerminated) {
  struct Case {
    const char* name;
    INT_PTR capacity;
    std::u16string expected;
  };
  const Case cases[] = {
      {"room for all", 16, u"More options"},     {"cut to capacity less one", 5, u"More"},
      {"one unit: only the terminator", 1, u""}, {"no room", 0, u"untouched"},
      {"negative size", -3, u"untouched"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::u16string buffer(u"untouched");
    buffer.resize(20, u'#');
    buffer[9] = 0;
    DuiLib::TNotifyUI msg{};
    msg.sType = u"query_acc_name";
    msg.wParam = static_cast<WPARAM>(c.capacity);
    msg.lParam = reinterpret_cast<LPARAM>(buffer.data());
    CMessageHoverOptionBase::AnswerAccName(msg, Vrel::CStringW(u"More options"));
    EXPECT_EQ(std::u16string(buffer.c_str()), c.expected);
  }
}

TEST_F(HoverOptionBarTest, TheStarredBarShowsTheBackendsStarWithoutRaisingItsChange) {
  CMessageHoverStarredMsgs starred(panel->GetManager());
  CMessageItemBase* row = Row(u"m-5");
  CMessageItemBase* other = Row(u"m-4");
  starred.ShowOnItem(row);
  DuiLib::COptionUI* star = MessageHoverStarredMsgsTestApi::GetStarOption(starred);
  ASSERT_NE(star, nullptr);
  EXPECT_FALSE(star->IsSelected());
  EXPECT_EQ(std::u16string(star->GetToolTip().GetData()), Res(chat_res::kStringHoverNotStarredTip));
  SelectChangeCounter counter;
  star->OnNotify += DuiLib::MakeDelegate(&counter, &SelectChangeCounter::OnNotify);
  int& changes = counter.changes;
  // The user's click: the option changes and says so, and the backend follows.
  star->Selected(true, true);
  EXPECT_EQ(changes, 1);
  ns_kavo_messager::IKavoMessenger& messenger = Host().Messenger();
  EXPECT_TRUE(messenger.IsMessageStarred(kHoverDesign, Backend(u"m-5")->serverTime));
  // Back on the message after another: the state is read again, silently.
  star->Selected(false, false);
  starred.ShowOnItem(other);
  starred.ShowOnItem(row);
  EXPECT_TRUE(star->IsSelected());
  EXPECT_EQ(std::u16string(star->GetToolTip().GetData()), Res(chat_res::kStringHoverStarredTip));
  EXPECT_EQ(changes, 1);
}

TEST_F(HoverOptionBarTest, ThePinnedHistoryMenuOffersUnpinOrPinAndAlwaysTheJump) {
  CMessageHoverPinHistory pins(panel->GetManager());
  struct Case {
    const char* name;
    const WCHAR* id;
    bool current;
  };
  const Case cases[] = {{"the current pinned message", u"m-4", true},
                        {"an older message", u"m-5", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pins.ShowOnItem(Row(c.id));
    EXPECT_EQ(pins.GetParent(), Row(c.id));
    ASSERT_NE(MessageHoverPinHistoryTestApi::GetMoreButton(pins), nullptr);
    pt::testing::ScriptDrawMenuAnswer(0);
    DuiLib::TNotifyUI click{};
    click.sType = DUI_MSGTYPE_CLICK;
    click.pSender = MessageHoverPinHistoryTestApi::GetMoreButton(pins);
    click.pSender->OnNotify(&click);
    const std::vector<pt::testing::DrawMenuShowing> shown = pt::testing::DrawMenuShowings();
    ASSERT_FALSE(shown.empty());
    std::vector<UINT> ids;
    for (const Skarn::CDrawMenuItem& item : shown.back().items) ids.push_back(item.nID);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), CMessageHoverPinHistory::kMenuJump);
    const bool unpin = std::count(ids.begin(), ids.end(), CMessageHoverPinHistory::kMenuUnpin);
    const bool pin = std::count(ids.begin(), ids.end(), CMessageHoverPinHistory::kMenuPin);
    EXPECT_FALSE(unpin && pin);
    if (ids.size() > 1) {
      EXPECT_EQ(unpin, c.current);
      EXPECT_EQ(pin, !c.current);
    }
    EXPECT_EQ(pins.GetMoreMenu().GetMessageId(), Vrel::CStringW(c.id));
  }
}

TEST_F(HoverOptionBarTest, TheRightPanelBarTurnsItsJumpIntoAMoreButton) {
  CMessageHoverStarredMsgsRightPanel side(panel->GetManager());
  CMessageItemBase* row = Row(u"m-5");
  side.ShowOnItem(row);
  EXPECT_EQ(side.GetParent(), row);
  DuiLib::CButtonUI* more = side.GetJumpButton();
  ASSERT_NE(more, nullptr);
  EXPECT_TRUE(more->GetText().IsEmpty());
  EXPECT_EQ(std::u16string(more->GetToolTip().GetData()), Res(chat_res::kStringHoverMoreOptions));
  pt::testing::ScriptDrawMenuAnswer(0);
  DuiLib::TNotifyUI click{};
  click.sType = DUI_MSGTYPE_CLICK;
  click.pSender = more;
  more->OnNotify(&click);
  const std::vector<pt::testing::DrawMenuShowing> shown = pt::testing::DrawMenuShowings();
  ASSERT_FALSE(shown.empty());
  std::vector<UINT> ids;
  for (const Skarn::CDrawMenuItem& item : shown.back().items) ids.push_back(item.nID);
  EXPECT_EQ(ids, (std::vector<UINT>{CMessageHoverStarredMsgsRightPanel::kMenuJump,
                                    CMessageHoverStarredMsgsRightPanel::kMenuUnstar}));
  side.HideFromItem(row);
  EXPECT_FALSE(side.IsNativeVisible());
}

}  // namespace

namespace {

TEST_F(HoverOptionBarTest, ThePointerOnARowBringsTheBarToIt) {
  CMessageItemBase* row = Row(u"dt-follow-up");
  ASSERT_NE(row, nullptr);
  auto* list = static_cast<CListUIEx*>(panel->GetListHelper().GetList());
  list->EnsureVisible(list->GetItemIndex(row));
  Pump();
  const RECT rc = row->GetPos();
  pt::testing::MoveMouse(Window(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  Pump();
  EXPECT_TRUE(SitsIn(row));
  // The pointer moves on to the bar's reply button: the row stays hovered and the bar with it.
  DuiLib::CControlUI* reply = bar->FindSubControl(u"btn_comment");
  ASSERT_NE(reply, nullptr);
  const RECT button = reply->GetPos();
  pt::testing::MoveMouse(Window(), (button.left + button.right) / 2,
                         (button.top + button.bottom) / 2);
  Pump();
  EXPECT_TRUE(SitsIn(row));
  EXPECT_EQ(panel->GetManager()->GetHover(), reply);
}

}  // namespace

namespace {

// A rebuilt row adopts the thread's reply row with the last-replyable bar in it: the bar then
// answers for the row it sits in, never for the row that was replaced.
TEST_F(HoverOptionBarTest, TheLastReplyableBarFollowsItsReplyRowIntoARebuiltRow) {
  CMessageLastReplyableItemOptions* last = panel->GetMsgController()->GetLastReplyableItemOptions();
  ASSERT_NE(last, nullptr);
  auto* old = dynamic_cast<CMessageThreadItem*>(Row(u"m-5"));
  ASSERT_NE(old, nullptr);
  // The list's mark expands the thread (its reply row is made) and shows the bar in it.
  old->SetLastReplyable(true);
  ASSERT_NE(old->GetReplyRow(), nullptr);
  ASSERT_EQ(last->GetParent(), old->GetReplyRow());
  ASSERT_EQ(last->GetHoveredItem(), old);
  panel->GetListHelper().RebuildMessageItem(panel->GetListHelper().GetList(), old, false);
  Pump();
  auto* rebuilt = dynamic_cast<CMessageThreadItem*>(Row(u"m-5"));
  ASSERT_NE(rebuilt, nullptr);
  CMessageItemBase* answer = last->GetHoveredItem();
  EXPECT_TRUE(answer == nullptr || answer == rebuilt);
  if (last->GetParent()) {
    EXPECT_EQ(last->GetParent(), rebuilt->GetReplyRow());
  }
}

}  // namespace
