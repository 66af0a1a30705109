// What an open chat's message list tells its panel: a burst of visible-range changes settles
// into one follow-up, the wheel at the top and the scroll bar dragged there follow the
// load-retry link, the list's update runs each waiting scroll once, and the notice labels
// grow to the height of their text.

#include <gtest/gtest.h>

#include <json/json.h>

#include <algorithm>
#include <string>

#include "MessagePanelFixture.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "controls/ListUIEx.h"
#include "duilib/Delegate.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/ScrollBarUI.h"
#include "module/NotificationIds.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "support/module/ChatMsgControllerTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/MessagePanelTimersTestApi.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "win32/Utf.h"
#include "win32/WinUser.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

constexpr WCHAR kListEvtTeam[] = u"design-team@groups.sim.local";
constexpr WCHAR kListEvtAlex[] = u"alex@sim.local";

class MessagePanelListEventsTest : public pt::test::MessagePanelFixture {
 protected:
  size_t LoadQueries() {
    const auto& lines = Host().Messenger().Threads().Calls().Lines();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.rfind("LoadMessages(", 0) == 0;
    }));
  }
  // The middle of a control, in its window's client pixels.
  static POINT Middle(DuiLib::CControlUI* control) {
    const RECT rc = control->GetPos();
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }
};

TEST_F(MessagePanelListEventsTest, ABurstOfRangeChangesLeadsToOneFollowUpAfterTheLast) {
  CChatMsgPanel* panel = Open(kListEvtAlex);
  ASSERT_NE(panel, nullptr);
  DuiLib::CPaintManagerUI* pm = panel->GetManager();
  pt::test::PanelTimerCounter counter(panel, CChatMsgPanel::kVisibleRangeTimerId, true);
  for (int i = 0; i < 3; ++i) {
    pm->SendNotify(panel->GetMessageList(), u"ExtendedListVisibleRangeChanged");
    Advance(200);
  }
  // The last change came 200 ms ago.
  Advance(299);
  EXPECT_EQ(counter.fired, 0);
  Advance(1);
  EXPECT_EQ(counter.fired, 1);
  EXPECT_FALSE(counter.stillSet) << "the follow-up stops its timer";
}

TEST_F(MessagePanelListEventsTest, TheWheelAtTheTopFollowsTheLoadRetryLink) {
  CChatMsgPanel* panel = Open(kListEvtTeam);
  ASSERT_NE(panel, nullptr);
  CListUIEx* list = panel->GetMessageList();
  ASSERT_NE(ChatMsgControllerTestApi::ViewMoreItem(*panel), nullptr);
  ASSERT_GT(list->GetScrollRange().cy, 0) << "the first page scrolls";
  HWND hwnd = panel->GetManager()->GetPaintWindow();
  struct Row {
    const char* name;
    bool top;
    int delta;
    bool loads;
  };
  // The step down at the top scrolls the list and asks for nothing; the last row stands the
  // list at the top again.
  const Row rows[] = {
      {"a step up in the middle", false, 120, false},
      {"a step down at the top", true, -120, false},
      {"a step up at the top", true, 120, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    list->SetScrollPos({0, row.top ? 0 : list->GetScrollRange().cy / 2});
    Pump();
    const size_t before = LoadQueries();
    const POINT at = Middle(list);
    pt::testing::MouseWheel(hwnd, at.x, at.y, row.delta);
    Pump();
    // A page of older messages may take more than one query of the backend.
    EXPECT_EQ(LoadQueries() > before, row.loads);
  }
}

TEST_F(MessagePanelListEventsTest, TheScrollBarAtTheTopRetriesOnlyWhileItHasTheFocus) {
  CChatMsgPanel* panel = Open(kListEvtTeam);
  ASSERT_NE(panel, nullptr);
  CListUIEx* list = panel->GetMessageList();
  DuiLib::CScrollBarUI* bar = list->GetVerticalScrollBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(ChatMsgControllerTestApi::ViewMoreItem(*panel), nullptr);
  DuiLib::CPaintManagerUI* pm = panel->GetManager();
  struct Row {
    const char* name;
    bool focused;
    bool loads;
  };
  const Row rows[] = {{"the list came to the top", false, false},
                      {"the bar was dragged to the top", true, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    list->SetScrollPos({0, list->GetScrollRange().cy / 2});
    Pump();
    pm->SetFocus(row.focused ? static_cast<DuiLib::CControlUI*>(bar) : panel->GetInput());
    ASSERT_EQ(pm->GetFocus() == bar, row.focused);
    const size_t before = LoadQueries();
    list->SetScrollPos({0, 0});
    Pump();
    // A page of older messages may take more than one query of the backend.
    EXPECT_EQ(LoadQueries() > before, row.loads);
  }
}

TEST_F(MessagePanelListEventsTest, AnUpdateWithBothScrollsPendingScrollsTwiceAndClearsThem) {
  CChatMsgPanel* panel = Open(kListEvtAlex);
  ASSERT_NE(panel, nullptr);
  CListUIEx* list = panel->GetMessageList();
  panel->RequestScrollToLatest(false);
  panel->ScrollToLatestMessage();
  ASSERT_TRUE(ChatMsgPanelTestApi::IsScrollToLatestPending(*panel));
  ASSERT_TRUE(ChatMsgPanelTestApi::IsScrollAfterSendPending(*panel))
      << "the chat holds a message the user sent";
  // Each scroll to the newest message reports the chat on screen read.
  pt::test::HubRecorder hub({kNotifyUnreadCountsChanged});
  panel->GetManager()->SendNotify(list, u"listupdated");
  EXPECT_EQ(hub.Count(kNotifyUnreadCountsChanged), 2);
  EXPECT_FALSE(ChatMsgPanelTestApi::IsScrollToLatestPending(*panel));
  EXPECT_FALSE(ChatMsgPanelTestApi::IsScrollAfterSendPending(*panel));
  hub.Clear();
  panel->GetManager()->SendNotify(list, u"listupdated");
  EXPECT_EQ(hub.Count(kNotifyUnreadCountsChanged), 0) << "each runs once";
}

TEST_F(MessagePanelListEventsTest, ANoticeLabelIsAsTallAsItsWrappedTextAndItsPadding) {
  pt::testing::ScopedFixedMetrics metrics;
  CChatMsgPanel* panel = Open(kListEvtAlex);
  ASSERT_NE(panel, nullptr);
  DuiLib::CPaintManagerUI* pm = panel->GetManager();
  for (const WCHAR* name : {u"fake_edit_input_link_text", u"chatNotification_text"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(name));
    auto* label = dynamic_cast<DuiLib::CLabelUI*>(Find(panel, name));
    ASSERT_NE(label, nullptr);
    // Three words of which one fits a line.
    label->SetTextStyle(DT_LEFT | DT_WORDBREAK);
    label->SetText(u"alpha bravo charl");
    label->SetTextPadding({4, 5, 6, 7});
    RECT one = {0, 0, 9999, 9999};
    DuiLib::CRenderEngine::DrawHtmlText(pm->GetPaintDC(), pm, one, u"alpha", 0, nullptr, nullptr,
                                        nullptr, label->GetFont(), DT_LEFT | DT_CALCRECT);
    const LONG line = one.bottom - one.top;
    const LONG word = one.right - one.left;
    ASSERT_GT(line, 0);
    // Room for one word but not two: the width less the padding, plus the one pixel more the
    // measure takes.
    const LONG width = word + 4 + 6 + word / 2;
    const LONG wrapped = 3 * line + 5 + 7;

    label->SetFixedHeight(1, true);
    label->SetPos({0, 0, width, 40});
    EXPECT_EQ(label->GetFixedHeight(true), wrapped);

    label->SetFixedHeight(77, true);
    label->SetPos({0, 0, width, wrapped});
    EXPECT_EQ(label->GetFixedHeight(true), 77) << "a label of that height stays as it is";
  }
}

}  // namespace
