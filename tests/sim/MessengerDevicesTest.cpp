// The account's devices in the simulated backend: the data set's list, the sign-out of one
// device and of all others, each answered a round after the request.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessengerTestSupport.h"
#include "host/IYLPTAppAPI.h"
#include "sim/DataSet.h"
#include "sim/SinkTable.h"

namespace {

using ns_kavo_messager::kDeviceInfo;

// The two entries differ on purpose. Desk is the current device and leaves out canSignOut, which
// must read back as 0, while Phone sets the optional numbers so that each can be checked against
// its own value.
constexpr const char* kDevicesData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}],
  "devices": [
    {"name": "Desk", "id": "d1", "resource": "r1", "current": true},
    {"name": "Phone", "id": "d2", "resource": "r2", "resType": 2, "canSignOut": true,
     "presence": 4, "subPresence": 1}
  ]
})";

class MessengerDevicesTest : public simtest::MessengerTest {
 protected:
  const char* DataText() const override { return kDevicesData; }
  // Asks the messenger again on each call, so comparing two results shows whether the list changed
  // in between, its order included.
  std::vector<std::u16string> Ids() {
    std::vector<kDeviceInfo> devices;
    messenger->GetDeviceList(devices);
    std::vector<std::u16string> ids;
    for (const kDeviceInfo& d : devices) ids.push_back(d.deviceId);
    return ids;
  }
};

TEST_F(MessengerDevicesTest, TheDataSetsDevicesAreTheList) {
  std::vector<kDeviceInfo> devices;
  messenger->GetDeviceList(devices);
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_EQ(devices[0].isCurrentSession, 1);
  EXPECT_EQ(devices[0].isSupportedSignOut, 0);
  EXPECT_EQ(devices[1].deviceName, u"Phone");
  EXPECT_EQ(devices[1].resource, u"r2");
  EXPECT_EQ(devices[1].resType, 2);
  EXPECT_EQ(devices[1].isSupportedSignOut, 1);
  EXPECT_EQ(devices[1].presenceStatus, 4);
  EXPECT_EQ(devices[1].presenceSubStatus, 1);

  EXPECT_EQ(messenger->RequestDeviceList(), 1);
  Pump();
  // The return value of 1 tells only that the request was accepted; the report to the sink is
  // compared after the Pump that delivers the answer.
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("messenger.RequestDeviceList"));
}

TEST_F(MessengerDevicesTest, SignOutOfOneDeviceRefusesUnknownAndEmptyIds) {
  for (const char16_t* id : {u"", u"d9"}) {
    EXPECT_EQ(messenger->SignOutDevice(id, u"r2"), 0);
    Pump();
  }
  // The record is not cleared between the two refused ids, so this one check covers both. It also
  // leaves the record empty for the accepted request below, whose calls are compared as a whole.
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty());
  EXPECT_EQ(Ids(), (std::vector<std::u16string>{u"d1", u"d2"}));

  EXPECT_EQ(messenger->SignOutDevice(u"d2", u"r2"), 1);
  EXPECT_EQ(Ids(), (std::vector<std::u16string>{u"d1", u"d2"})) << "gone only with the answer";
  Pump();
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("messenger.SignOutDevice"));
  EXPECT_EQ(Ids(), std::vector<std::u16string>{u"d1"});
}

TEST_F(MessengerDevicesTest, SignOutOfAllOthersLeavesThisDevice) {
  IYLPTAppAPI& app = host_->App();
  host_->Script().RefuseSignOutAllDevices(1);
  EXPECT_EQ(app.SignMeOutOfAllDevices(), 0);
  Pump();
  EXPECT_EQ(Ids(), (std::vector<std::u16string>{u"d1", u"d2"}));

  // The refusal is lifted explicitly before the second attempt. The refused request left both
  // devices in place, so the accepted one starts from the full list and must remove d2 but keep
  // d1, the current device.
  host_->Script().RefuseSignOutAllDevices(0);
  EXPECT_EQ(app.SignMeOutOfAllDevices(), 1);
  Pump();
  EXPECT_EQ(Ids(), std::vector<std::u16string>{u"d1"});
}

TEST(MessengerDevicesData, MalformedDevicesAreRefusedWithTheirPlace) {
  struct Row {
    const char* name;
    const char* devices;
    const char* error;  // a part of the message
  };
  // Where two entries clash, the error is expected at the later one: with the id "a" given twice,
  // devices[0] stands and devices[1].id is reported.
  const Row rows[] = {
      {"no id", R"([{"name": "x"}])", "devices[0].id"},
      {"a duplicate id", R"([{"id": "a"}, {"id": "a"}])", "devices[1].id"},
      {"two current devices", R"([{"id": "a", "current": true}, {"id": "b", "current": true}])",
       "devices[1].current"},
      {"a text for a number", R"([{"id": "a", "resType": "2"}])", "devices[0].resType"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Everything except the devices value is the same for each row, and that value is pasted in as
    // raw JSON. The expected place in the error then ties the refusal to the devices and not to
    // the user or buddies.
    const std::string text = std::string(R"({"user": {"id": "u1", "jid": "me@x"},)") +
                             R"("buddies": [{"jid": "me@x"}], "devices": )" + row.devices + "}";
    sim::DataSet data;
    std::string error;
    EXPECT_FALSE(data.LoadText(text, "test data", &error));
    EXPECT_NE(error.find(row.error), std::string::npos) << error;
  }
}

}  // namespace
