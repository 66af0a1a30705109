// The messenger's session walk (GetSessionCount, GetSessionAt): id order, any index in any
// order, and a session added or removed seen by the next walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/IMessengerSession.h"
#include "sim/messenger/SimMessenger.h"
#include "tests/sim/MessengerTestSupport.h"

namespace {

class SessionWalkTest : public SimHostTest {
 protected:
  std::vector<std::u16string> Walk(bool backwards = false) {
    sim::SimMessenger& m = host_->Messenger();
    std::vector<std::u16string> ids(static_cast<size_t>(m.GetSessionCount()));
    for (size_t k = 0; k < ids.size(); ++k) {
      const size_t i = backwards ? ids.size() - 1 - k : k;
      ns_kavo_messager::IMessengerSession* session = m.GetSessionAt(static_cast<int>(i));
      if (session) ids[i] = session->GetSessionId();
    }
    return ids;
  }
};

TEST_F(SessionWalkTest, TheWalkFollowsTheSessionsAsTheyChange) {
  sim::SimMessenger& m = host_->Messenger();
  const std::vector<std::u16string> first = Walk();
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
  EXPECT_EQ(Walk(true), first) << "any order of indexes answers the same sessions";
  EXPECT_EQ(m.GetSessionAt(-1), nullptr);
  EXPECT_EQ(m.GetSessionAt(m.GetSessionCount()), nullptr);

  m.AddBulkSession(u"aaa-walk@sim.local", 1);
  std::vector<std::u16string> added = Walk();
  ASSERT_EQ(added.size(), first.size() + 1);
  EXPECT_EQ(added.front(), u"aaa-walk@sim.local");
  EXPECT_TRUE(std::is_sorted(added.begin(), added.end()));

  ASSERT_TRUE(m.RemoveSession(u"aaa-walk@sim.local"));
  EXPECT_EQ(Walk(), first);
}

}  // namespace
