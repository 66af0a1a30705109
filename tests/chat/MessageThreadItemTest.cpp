// Threads under messages in the design team's chat, its rows built by the real builder on the
// signed-in sim: the replies button and its texts and pictures, loading the latest and older
// comments, the window around one comment, the unread dot and segment, the seen check, the
// thread kept across a rebuilt row, the keys, and pages the backend got wrong.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "module/ResourceText.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessage.h"
#include "sim/messenger/SimSession.h"
#include "sim/messenger/SimThreadDataService.h"
#include "support/chat/MessageThreadItemTestApi.h"
#include "support/platform/StringPrinters.h"
#include "win32/Utf.h"
#include "win32/WinUser.h"

namespace {

using ThreadApi = MessageThreadItemTestApi;
using ns_kavo_messager::CommentQueryParam;
using ns_kavo_messager::CommentQueryResult;

constexpr WCHAR kThreadDesign[] = u"design-team@groups.sim.local";
// The 1 ms refresh fires after the platform's shortest timer period.
constexpr unsigned kThreadRefreshMs = USER_TIMER_MINIMUM;

class MessageThreadItemTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    pt::test::MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kThreadDesign);
    ASSERT_NE(panel, nullptr);
    Advance(kThreadRefreshMs);
  }
  CMessageThreadItem* Thread(const WCHAR* id) {
    return dynamic_cast<CMessageThreadItem*>(panel->FindMessageItem(id));
  }
  sim::SimThreadDataService& Threads() { return Host().Messenger().Threads(); }
  sim::SimSession* Session() {
    return dynamic_cast<sim::SimSession*>(Host().Messenger().GetSessionById(kThreadDesign));
  }
  // The counts of the comment pages the service was asked for since the mark, each as the
  // item asked it (the request asks one more).
  std::vector<int> AskedCounts(size_t from = 0) {
    std::vector<int> counts;
    const std::vector<std::string>& lines = Threads().Calls().Lines();
    for (size_t i = from; i < lines.size(); ++i) {
      if (lines[i].rfind("LoadComments(", 0) != 0) continue;
      const size_t comma = lines[i].find(',');
      counts.push_back(std::stoi(lines[i].substr(comma + 1)) - 1);
    }
    return counts;
  }
  size_t Mark() { return Threads().Calls().Lines().size(); }
  static std::u16string Text(DuiLib::CControlUI* control) {
    return control ? std::u16string(control->GetText().GetData()) : u"(none)";
  }
  static std::u16string Res(UINT id) { return std::u16string(module_res::Text(id).GetString()); }
  void Refresh(CMessageThreadItem* item) {
    item->ScheduleThreadRefresh();
    Advance(kThreadRefreshMs);
  }

  CChatMsgPanel* panel = nullptr;
};

TEST_F(MessageThreadItemTest, AThreadWithCommentsExpandsWithoutLoadingAndItsButtonCountsThem) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->IsExpanded());
  EXPECT_TRUE(root->HasComments());
  EXPECT_TRUE(ThreadApi::IsStateKnown(*root));
  EXPECT_EQ(root->GetCommentItemCount(), 0) << "nothing unread: nothing loaded";
  DuiLib::CButtonUI* replies = ThreadApi::RepliesButton(*root);
  ASSERT_NE(replies, nullptr);
  EXPECT_TRUE(replies->IsVisible());
  EXPECT_EQ(Text(replies), Res(chat_res::kStringThreadReplies).replace(0, 2, u"3"));
}

}  // namespace
