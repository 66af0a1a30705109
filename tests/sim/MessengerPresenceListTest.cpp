// The simulated messenger's presence list: batches taken or refused as the script asks,
// what the list then holds, releases, and the log of every operation; none raises a sink
// call.

#include "MessengerTestSupport.h"

#include "sim/ScriptFile.h"
#include "sim/SimScript.h"
#include "sim/UiPoster.h"
#include "sim/messenger/SimMessenger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ns_kavo_messager;

namespace {

using MessengerPresenceListTest = simtest::MessengerTest;

TEST_F(MessengerPresenceListTest, TakenBatchesFillTheListAndRefusedOnesLeaveIt) {
  sim::SimMessenger& sim = host_->Messenger();
  sim.ClearCalls();
  sim::ScriptFile file;
  std::string error;
  ASSERT_TRUE(file.Parse("messenger.RefusePresenceModes 2", &error)) << error;
  EXPECT_EQ(file.Run(host_->Script(), {}), 1u);

  const PresenceModeList batch = {{u"ann@x", 1}, {u"bob@x", 3}, {u"ann@x", 1}};
  EXPECT_NE(0, messenger->SubmitPresenceModes(batch));
  EXPECT_NE(0, messenger->SubmitPresenceModes(batch));
  IdList held;
  messenger->GetPresenceJidList(held);
  EXPECT_TRUE(held.empty());
  EXPECT_EQ(0, messenger->SubmitPresenceModes(batch));
  messenger->GetPresenceJidList(held);
  EXPECT_EQ((IdList{u"ann@x", u"bob@x"}), held);
  EXPECT_TRUE(messenger->HasPresenceJid(u"bob@x"));
  EXPECT_FALSE(messenger->HasPresenceJid(nullptr));

  EXPECT_FALSE(messenger->ReleasePresenceList({u"nobody@x"}));
  EXPECT_TRUE(messenger->ReleasePresenceList({u"ann@x", u"nobody@x"}));
  messenger->GetPresenceJidList(held);
  EXPECT_EQ(IdList{u"bob@x"}, held);
  EXPECT_TRUE(messenger->SubmitPresenceList({u"ann@x"}, 0));
  EXPECT_TRUE(messenger->SubmitPresenceListNow({u"ann@x"}));
  EXPECT_FALSE(messenger->IsPresenceListDirect());
  EXPECT_FALSE(messenger->HasPresenceJid(u"ann@x"));  // handed over, not held

  const std::vector<std::string> expected = {
      "SubmitPresenceModes([ann@x:1|bob@x:3|ann@x:1])",
      "SubmitPresenceModes([ann@x:1|bob@x:3|ann@x:1])",
      "GetPresenceJidList()",
      "SubmitPresenceModes([ann@x:1|bob@x:3|ann@x:1])",
      "GetPresenceJidList()",
      "HasPresenceJid(bob@x)",
      "HasPresenceJid((null))",
      "ReleasePresenceList([nobody@x])",
      "ReleasePresenceList([ann@x|nobody@x])",
      "GetPresenceJidList()",
      "SubmitPresenceList([ann@x],0)",
      "SubmitPresenceListNow([ann@x])",
      "IsPresenceListDirect()",
      "HasPresenceJid(ann@x)",
  };
  EXPECT_EQ(expected, sim.Calls().Lines());
  EXPECT_EQ(0u, sim::UiPoster::PendingCount());
}

}  // namespace
