#include <string>
#include <vector>

#include "host/IAppQueueSettings.h"
#include "tests/sim/SimHostFixture.h"

namespace {

class CallQueuesSimTest : public SimHostTest {
 protected:
  IAppQueueSettings* Settings() { return host_->App().GetQueueSettings(); }
  std::string Queues() {
    std::string text;
    for (const tagQueueOptOutItem& q : host_->App().GetQueueList()->GetQueueItems())
      text += (text.empty() ? "" : " ") + pt::Utf16ToUtf8(q.id) + ":" + std::to_string(q.opted);
    return text;
  }
};

// Scripts add, replace (ids without case) and remove queues; the set-all request moves only
// the all-queues flag, and a refused backend changes nothing.
TEST_F(CallQueuesSimTest, ScriptsAndChangesKeepTheQueuesConsistent) {
  RunScript(
      "app.SetQueueFlags 2\n"
      "app.SetQueue \"q1\" \"Sales\" 0\n"
      "app.SetQueue \"q2\" \"Support\" 1\n"
      "app.SetQueue \"Q1\" \"Sales-2\" 1\n"
      "app.RemoveQueue \"Q2\"\n");
  EXPECT_EQ(Queues(), "Q1:1");
  EXPECT_EQ(host_->App().GetQueueList()->GetQueueItems()[0].id, u"Q1");

  tagQueueOptOutAll all;
  all.on = 1;
  EXPECT_EQ(Settings()->SetQueueOptOutAll(all, 0), 0);
  EXPECT_EQ(Settings()->GetQueueFlags(), 3u);

  std::vector<tagQueueOptOutItem> one{{u"q1", u"", u"", 0}};
  EXPECT_NE(Settings()->SetQueueOptOutItems(&one), 0);
  EXPECT_EQ(Queues(), "Q1:0");
  std::vector<tagQueueOptOutItem> unknown{{u"q1", u"", u"", 1}, {u"zz", u"", u"", 1}};
  EXPECT_EQ(Settings()->SetQueueOptOutItems(&unknown), 0);
  EXPECT_EQ(Queues(), "Q1:0");

  RunScript("app.RefuseQueueChanges 1\n");
  all.on = 0;
  EXPECT_NE(Settings()->SetQueueOptOutAll(all, 0), 0);
  EXPECT_EQ(Settings()->GetQueueFlags(), 3u);
}

}  // namespace
