// The pinned message's row in an open chat: its pin line names who pinned it, and the row is
// tall enough for the line, its body and the reply count, so that the rows below it never
// start over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chat/ChatTestText.h"
#include "chat/MessagePanelFixture.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "support/platform/StringPrinters.h"

namespace {

using pt::test::Res;

constexpr WCHAR kPinDesign[] = u"design-team@groups.sim.local";
constexpr WCHAR kPinnedId[] = u"m-4";

class MessagePinnedRowTest : public pt::test::MessagePanelFixture {
 protected:
  static CListUIEx* List(CChatMsgPanel* panel) {
    return dynamic_cast<CListUIEx*>(Find(panel, u"chat_msg_panel_msg_list"));
  }
  static CMessageItemWithHeaderAndAvatar* Row(CListUIEx* list, const WCHAR* messageId) {
    for (int i = 0; list && i < list->GetCount(); ++i) {
      auto* row = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(list->GetItemAt(i));
      if (row && row->GetMessageId() == Vrel::CStringW(messageId)) return row;
    }
    return nullptr;
  }
  // Brings the row into view and lets the list lay it out.
  void Show(CListUIEx* list, DuiLib::CControlUI* row) {
    list->AnchorToControl(row, CListUIEx::kAnchorCentre, false, 0);
    Pump();
  }
  // Every shown part of the row ends inside it.
  static void ExpectHoldsItsParts(DuiLib::CControlUI* row, DuiLib::CControlUI* part) {
    auto* container = dynamic_cast<DuiLib::CContainerUI*>(part);
    for (int i = 0; container && i < container->GetCount(); ++i) {
      DuiLib::CControlUI* child = container->GetItemAt(i);
      if (!child->IsVisible() || child->IsFloat()) continue;
      EXPECT_LE(child->GetPos().bottom, row->GetPos().bottom)
          << pt::Utf16ToUtf8(child->GetName().GetData()) << " ends below its row";
      ExpectHoldsItsParts(row, child);
    }
  }
  // The shown rows around `around` follow one another without overlapping, each holding
  // its parts.
  static void ExpectRowsApart(CListUIEx* list, DuiLib::CControlUI* around) {
    const int at = list->GetItemIndex(around);
    ASSERT_GE(at, 0);
    for (int i = std::max(0, at - 1); i < std::min(list->GetCount(), at + 3); ++i) {
      DuiLib::CControlUI* row = list->GetItemAt(i);
      if (!row->IsVisible()) continue;
      SCOPED_TRACE("row " + std::to_string(i));
      ExpectHoldsItsParts(row, row);
      if (i + 1 < list->GetCount() && list->GetItemAt(i + 1)->IsVisible()) {
        EXPECT_LE(row->GetPos().bottom, list->GetItemAt(i + 1)->GetPos().top);
      }
    }
  }
  // The design team's chat opened, its pinned row shown; null when it is missing.
  CMessageItemWithHeaderAndAvatar* OpenPinnedRow() {
    CChatMsgPanel* panel = Open(kPinDesign);
    if (!panel) return nullptr;
    Pump();
    list_ = List(panel);
    CMessageItemWithHeaderAndAvatar* row = Row(list_, kPinnedId);
    if (row) Show(list_, row);
    return row;
  }
  static std::u16string PinnedBy(const std::u16string& name) {
    std::u16string text = Res(14263);
    return text.replace(text.find(u"%s"), 2, name);
  }

  CListUIEx* list_ = nullptr;
};

TEST_F(MessagePinnedRowTest, ThePinnedRowNamesItsPinnerAndHoldsItsWholeBubble) {
  CMessageItemWithHeaderAndAvatar* row = OpenPinnedRow();
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->IsPinned());
  DuiLib::CControlUI* owner = row->FindSubControl(u"lb_pin_owner");
  ASSERT_NE(owner, nullptr);
  EXPECT_TRUE(owner->IsVisible());
  EXPECT_EQ(std::u16string(owner->GetText().GetData()), PinnedBy(u"Bo Chen"));
  DuiLib::CControlUI* line = row->FindSubControl(u"pin_and_comment_area");
  ASSERT_NE(line, nullptr);
  EXPECT_GT(line->GetPos().bottom - line->GetPos().top, 0);
  ExpectRowsApart(list_, row);
}

// The pinned message has replies: its thread's replies button stands under the body in the
// message list, outside the pin line, inside the row; the row shrinks again when the pin goes.
TEST_F(MessagePinnedRowTest, TheRowHoldsItsRepliesButtonAndShrinksWhenUnpinned) {
  CMessageItemWithHeaderAndAvatar* row = OpenPinnedRow();
  ASSERT_NE(row, nullptr);
  // The thread's 1 ms refresh runs after the platform's shortest timer period.
  Advance(USER_TIMER_MINIMUM);
  row->NeedParentUpdate();
  Show(list_, row);
  DuiLib::CControlUI* replies = row->FindSubControl(u"btn_x_replies");
  ASSERT_NE(replies, nullptr);
  EXPECT_TRUE(replies->IsVisible());
  EXPECT_LE(replies->GetPos().bottom, row->GetPos().bottom);
  const int withCount = row->GetPos().bottom - row->GetPos().top;
  ExpectRowsApart(list_, row);

  auto* session = dynamic_cast<sim::SimSession*>(Host().Messenger().GetSessionById(kPinDesign));
  ASSERT_NE(session, nullptr);
  session->pinned.clear();
  row->UpdatePinArea();
  Show(list_, row);
  EXPECT_FALSE(row->FindSubControl(u"pin_and_comment_area")->IsVisible());
  EXPECT_LT(row->GetPos().bottom - row->GetPos().top, withCount);
  ExpectRowsApart(list_, row);
}

}  // namespace
