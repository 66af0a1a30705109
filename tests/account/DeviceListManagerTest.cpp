// The device-list manager between the conference process and the simulated backend: what
// each request and each backend answer sends back, byte for byte, in order.

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "account/DeviceListManager.h"
#include "account/IPTUIDeviceListManager.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessenger.h"
#include "support/module/ModuleFixture.h"
#include "support/module/SessionServiceDouble.h"
#include "win32/Utf.h"

namespace {

using ns_kavo_messager::kDeviceInfo;

// States pass through unchanged, so a test sees only the manager's own remapping.
class PresenceDouble : public IPTUIIMPresenceManager {
 public:
  // The manager's own list code takes its states from the device entries, so this lookup by buddy
  // only has to satisfy the interface.
  int GetBuddyPresenceState(ns_kavo_messager::IMessengerBuddy*) override { return 0; }
  bool GetPresenceText(int state, Vrel::CStringW& text) override {
    // The text carries the number it was asked for, so "state 6" in a sent list shows which state
    // the manager had settled on by then.
    text.Format(u"state %d", state);
    return true;
  }
  // Hands the first code back and ignores the second argument. A number that differs between input
  // and output was therefore changed by the manager, not here.
  int MapPresenceCodes(int status, int) override { return status; }
};

// One sent message: a JSON text as it is, a 4-byte payload as "int N".
struct Sent {
  // The conference message number, compared together with the payload, so the right text under the
  // wrong number still fails.
  int code;
  std::string payload;
  friend bool operator==(const Sent&, const Sent&) = default;
};

// GoogleTest finds this by argument-dependent lookup and prints a readable pair when two lists
// differ.
void PrintTo(const Sent& sent, std::ostream* os) { *os << sent.code << " " << sent.payload; }

// Shared by the table rows and the plain tests. Its helpers are public because the row lambdas are
// not members and reach them through a reference to the fixture.
class DeviceListManagerTest : public pt::test::ModuleFixture {
 public:
  void SetUp() override {
    ModuleFixture::SetUp();
    // The messenger's events reach the module once someone is signed in.
    Host().Script().SignIn(0);
    // Lets the work queued by the sign-in finish, so a test starts with the signed-in state
    // already in the module.
    Pump();
  }

  // Asks the module's accessor on each call, so the tests drive the same manager that answers the
  // conference messages.
  IPTUIDeviceListManager* Devices() { return GetDeviceListManager(); }
  sim::SimHost& Backend() { return Host(); }

  // The messages sent since the last call.
  std::vector<Sent> TakeSent() {
    // The host's list is not emptied. m_seen remembers how far earlier calls have read, and the
    // loop goes on from there, so calling this and dropping the result marks everything sent so
    // far as old.
    std::vector<Sent> sent;
    const auto& all = Host().App().ConfMessages();
    for (; m_seen < all.size(); ++m_seen) {
      const auto& message = all[m_seen];
      std::string payload(message.bytes.begin(), message.bytes.end());
      if (message.number == CDeviceListManager::kConfAllowMultiDeviceLogin) {
        // Stays 0 unless the payload is exactly as long as an int. The byte count in the text
        // tells the cases apart: a two-byte payload reads "int 0 (2 bytes)" and cannot pass for
        // "int 0 (4 bytes)".
        int value = 0;
        if (message.bytes.size() == sizeof(value))
          std::memcpy(&value, message.bytes.data(), sizeof(value));
        payload = "int " + std::to_string(value) + " (" + std::to_string(message.bytes.size()) +
                  " bytes)";
      }
      sent.push_back({message.number, payload});
    }
    return sent;
  }

  // Delivers one message as if from the conference process and pumps. Both the immediate reply and
  // the answers that the backend queues are therefore recorded when it returns.
  void Conference(const char16_t* key, const std::u16string& value = u"") {
    Host().Script().ConferenceMessage(key, value);
    Pump();
  }

  // Reads the simulated messenger's own devices, not what the manager sent, so a row can tell a
  // reply that claims a sign-out from a device that is really gone.
  std::vector<std::u16string> DeviceIds() {
    std::vector<std::u16string> ids;
    for (const kDeviceInfo& d : Host().Messenger().Devices()) ids.push_back(d.deviceId);
    return ids;
  }

 private:
  // Index of the first message not yet returned by TakeSent. GoogleTest builds a new fixture for
  // each test, so it starts at 0 again.
  size_t m_seen = 0;
};

// Expected text, byte for byte: no spaces and the keys in alphabetical order, so "res_type" comes
// before "resource". Reordering the keys here breaks the comparison even though the JSON would
// mean the same.
constexpr char kDesktop[] =
    R"({"device_id":"dev-desktop","device_name":"This computer","is_current_session":1,)"
    R"("is_supported_sign_out":0,"presence_image":"file='presence_4.png'",)"
    R"("presence_text":"state 4","res_type":1,"resource":"res-desktop"})";
// A phone's state 4 is shown as 6, so the 6 here is the remapped value and not the one stored in
// the device entry.
constexpr char kPhone[] =
    R"({"device_id":"dev-phone","device_name":"Phone","is_current_session":0,)"
    R"("is_supported_sign_out":1,"presence_image":"file='presence_6.png'",)"
    R"("presence_text":"state 6","res_type":2,"resource":"res-phone"})";
// Shows 8, the value that an away room device gets from the remapping.
constexpr char kRoom[] =
    R"({"device_id":"dev-room","device_name":"Meeting room","is_current_session":0,)"
    R"("is_supported_sign_out":1,"presence_image":"file='presence_8.png'",)"
    R"("presence_text":"state 8","res_type":4,"resource":"res-room"})";

// Joins the objects as a compact array with a closing newline. The text is just "[" before the
// first object, so its size of 1 suppresses the comma there; two objects give "[a,b]" and the
// newline. An empty list would give "[]", which is not what the manager sends for no devices.
std::string List(std::initializer_list<const char*> objects) {
  std::string text = "[";
  for (const char* o : objects) text += (text.size() > 1 ? "," : "") + std::string(o);
  return text + "]\n";
}

// In the messenger's order, since DeviceIds is compared element by element. It must stay above
// kDeviceRows: the rows copy it during dynamic initialisation, which runs from top to bottom
// within a source file.
const std::vector<std::u16string> kAllDevices = {u"dev-desktop", u"dev-phone", u"dev-room"};

// One request scenario: what is done, the complete list of messages it must cause, and the devices
// the messenger must still hold afterwards.
struct DeviceRow {
  const char* name;
  bool presence;  // a presence manager is installed
  // Takes the fixture as an argument because the rows are built before there is a test object.
  std::function<void(DeviceListManagerTest&)> act;
  std::vector<Sent> sent;
  std::vector<std::u16string> devicesLeft;
};

// The designated initialisers have to follow the order in which DeviceRow declares its fields.
const DeviceRow kDeviceRows[] = {
    {.name = "the list request: the messenger's list, remapped",
     .presence = true,
     .act = [](DeviceListManagerTest& t) { t.Conference(u"IPC_CONF_PT_SYNC_DEVICE_LIST"); },
     .sent = {{20016, List({kDesktop, kPhone, kRoom})}},
     .devicesLeft = kAllDevices},
    {.name = "without a presence manager every entry is null",
     .presence = false,
     .act = [](DeviceListManagerTest& t) { t.Conference(u"IPC_CONF_PT_SYNC_DEVICE_LIST"); },
     .sent = {{20016, "[null,null,null]\n"}},
     .devicesLeft = kAllDevices},
    {.name = "sign-out of one device: the immediate reply, then the server's, then the list",
     .presence = true,
     .act =
         [](DeviceListManagerTest& t) {
           // sign_out_result reads differently in the two replies. With from_web 0, a 1 means the
           // request was taken; with from_web 1, the 0 comes with a phone that is really gone. The
           // fresh list then follows without a request for it.
           t.Conference(u"IPC_CONF_PT_SYNC_SIGN_OUT_DEVICE",
                        u"{\"device_id\":\"dev-phone\",\"resource\":\"res-phone\"}");
         },
     .sent = {{20017, R"({"device_id":"dev-phone","from_web":0,"resource":"res-phone",)"
                      R"("sign_out_result":1})"
                      "\n"},
              {20017, R"({"device_id":"dev-phone","from_web":1,"resource":"res-phone",)"
                      R"("sign_out_result":0})"
                      "\n"},
              {20016, List({kDesktop, kRoom})}},
     .devicesLeft = {u"dev-desktop", u"dev-room"}},
    {.name = "a numeric id goes out empty and the backend refuses it",
     .presence = true,
     .act =
         [](DeviceListManagerTest& t) {
           // The JSON itself is valid, so there is a reply. The number is not converted to "42":
           // both the id and the absent resource come back as empty strings.
           t.Conference(u"IPC_CONF_PT_SYNC_SIGN_OUT_DEVICE", u"{\"device_id\":42}");
         },
     .sent = {{20017, R"({"device_id":"","from_web":0,"resource":"","sign_out_result":0})"
                      "\n"}},
     .devicesLeft = kAllDevices},
    {.name = "an unknown id is refused and signs nothing out",
     .presence = true,
     .act =
         [](DeviceListManagerTest& t) {
           // A well-formed but unknown id is echoed in the refusal with its resource, unlike an
           // unusable id, which comes back empty.
           t.Conference(u"IPC_CONF_PT_SYNC_SIGN_OUT_DEVICE",
                        u"{\"device_id\":\"dev-gone\",\"resource\":\"r\"}");
         },
     .sent = {{20017, R"({"device_id":"dev-gone","from_web":0,"resource":"r","sign_out_result":0})"
                      "\n"}},
     .devicesLeft = kAllDevices},
    {.name = "an id holding an escaped NUL is refused like a missing one",
     .presence = true,
     .act =
         [](DeviceListManagerTest& t) {
           t.Conference(
               u"IPC_CONF_PT_SYNC_SIGN_OUT_DEVICE",
               u"{\"device_id\":\"dev-phone\\u0000-not-this\",\"resource\":\"res-phone\"}");
         },
     .sent = {{20017, R"({"device_id":"","from_web":0,"resource":"res-phone","sign_out_result":0})"
                      "\n"}},
     .devicesLeft = kAllDevices},
    {.name = "a request holding a raw NUL is no request at all",
     .presence = true,
     .act =
         [](DeviceListManagerTest& t) {
           // The length is given because a string built from the bare pointer would end at the NUL
           // and become a valid request. The object takes 25 characters, the NUL and the x make
           // 27.
           t.Conference(u"IPC_CONF_PT_SYNC_SIGN_OUT_DEVICE",
                        std::u16string(u"{\"device_id\":\"dev-phone\"}\0x", 27));
         },
     .sent = {},
     .devicesLeft = kAllDevices},
    {.name = "text that is not JSON: no request, no reply",
     .presence = true,
     .act =
         [](DeviceListManagerTest& t) {
           // The closing brace is missing. Unlike a valid object with a bad id, this gets no reply
           // at all.
           t.Conference(u"IPC_CONF_PT_SYNC_SIGN_OUT_DEVICE", u"{\"device_id\":\"dev-phone\"");
         },
     .sent = {},
     .devicesLeft = kAllDevices},
    {.name = "sign-out of all: the immediate reply, then the server's; this device stays",
     .presence = true,
     .act =
         [](DeviceListManagerTest& t) {
           // The request has no body, so the default empty value is sent. No 20016 list follows
           // here, in contrast to the sign-out of a single device.
           t.Conference(u"IPC_CONF_PT_SYNC_SIGN_ME_OUT_OF_ALL_DEVICES");
         },
     .sent = {{20018, "{\"from_web\":0,\"sign_out_result\":1}\n"},
              {20018, "{\"from_web\":1,\"sign_out_result\":1}\n"}},
     .devicesLeft = {u"dev-desktop"}},
    {.name = "a refused sign-out of all replies 0 at once and nothing later",
     .presence = true,
     .act =
         [](DeviceListManagerTest& t) {
           // The refusal has to be scripted before the request, because the immediate reply
           // already carries its outcome.
           t.Backend().Script().RefuseSignOutAllDevices(1);
           t.Conference(u"IPC_CONF_PT_SYNC_SIGN_ME_OUT_OF_ALL_DEVICES");
         },
     .sent = {{20018, "{\"from_web\":0,\"sign_out_result\":0}\n"}},
     .devicesLeft = kAllDevices},
    {.name = "the multi-device setting as four bytes",
     .presence = true,
     .act =
         [](DeviceListManagerTest& t) {
           // Asked before and after the change. Two messages in total also show that changing the
           // setting on the backend does not send one by itself.
           t.Conference(u"IPC_CONF_PT_SYNC_ALLOW_MULTI_DEVICE_LOGIN");
           t.Backend().Script().SetAllowMultiDeviceLogin(0);
           t.Conference(u"IPC_CONF_PT_SYNC_ALLOW_MULTI_DEVICE_LOGIN");
         },
     .sent = {{20014, "int 1 (4 bytes)"}, {20014, "int 0 (4 bytes)"}},
     .devicesLeft = kAllDevices},
};

void PrintTo(const DeviceRow& row, std::ostream* os) { *os << row.name; }

class DeviceRequestTest : public DeviceListManagerTest,
                          public ::testing::WithParamInterface<DeviceRow> {};

// Each row starts from the data set's devices.
TEST_P(DeviceRequestTest, SendsItsMessagesInOrder) {
  const DeviceRow& row = GetParam();
  // Declared before the install object, so it is destroyed after it and the installed pointer
  // stays valid for as long as it is installed.
  PresenceDouble presence;
  pt::test::SessionServiceInstall install(nullptr, row.presence ? &presence : nullptr);
  ASSERT_TRUE(install.installed());
  // Drops whatever the sign-in in SetUp sent, so the comparison below holds only this row's
  // messages.
  TakeSent();

  row.act(*this);
  // Compares whole lists, so an extra message, a missing one or a changed order fails as well as a
  // wrong payload.
  EXPECT_EQ(TakeSent(), row.sent);
  EXPECT_EQ(DeviceIds(), row.devicesLeft);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique. "sign-out of one" becomes "sign_out_of_one", so two row names must differ in more than
// their punctuation.
std::string RowName(const ::testing::TestParamInfo<DeviceRow>& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c)
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, DeviceRequestTest, ::testing::ValuesIn(kDeviceRows), RowName);

// The table above checks the reply to such ids; this checks the messenger's call log too, since a
// refusal by the backend would look the same from outside. It installs no presence manager, so the
// refusal does not depend on one.
TEST_F(DeviceListManagerTest, AnIdThatNamesNoDeviceIsRefusedBeforeTheMessengerIsAsked) {
  struct Row {
    const char* name;
    std::u16string request;
  };
  const Row rows[] = {
      {"an escaped NUL inside the id", u"{\"device_id\":\"dev-phone\\u0000x\",\"resource\":\"r\"}"},
      {"an escaped NUL at the start", u"{\"device_id\":\"\\u0000dev-phone\"}"},
      {"a numeric id", u"{\"device_id\":42}"},
      {"no id at all", u"{\"resource\":\"res-phone\"}"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TakeSent();
    // Clears the calls of the sign-in and of earlier rows, so a SignOutDevice line found below
    // belongs to this request.
    Host().Messenger().ClearCalls();
    Conference(u"IPC_CONF_PT_SYNC_SIGN_OUT_DEVICE", row.request);
    const std::vector<Sent> sent = TakeSent();
    // Stops the test here if there is no reply, because the next lines read the first element.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, 20017);
    EXPECT_NE(sent[0].payload.find("\"sign_out_result\":0"), std::string::npos);
    for (const std::string& line : Host().Messenger().Calls().Lines())
      EXPECT_EQ(line.find("SignOutDevice"), std::string::npos) << line;
    EXPECT_EQ(DeviceIds(), kAllDevices);
  }
}

// Calls the conversion directly with made-up entries, which reaches pairs of type and state that
// the simulated devices do not have.
TEST_F(DeviceListManagerTest, PresenceIsRemappedForMobileAndRoomDevices) {
  struct Row {
    const char* name;
    int resType;
    int state;
    int shown;
  };
  // State 4 becomes 6 on types 2 and 3 and 7 on type 4. State 1 becomes 8 on type 4 alone, so an
  // away phone stays 1. The computer row and the busy row guard the values that must pass through.
  const Row rows[] = {
      {"a computer keeps its state", 1, 4, 4}, {"an available phone", 2, 4, 6},
      {"an available tablet", 3, 4, 6},        {"an away phone keeps away", 2, 1, 1},
      {"an available room", 4, 4, 7},          {"an away room", 4, 1, 8},
      {"a busy room keeps busy", 4, 5, 5},
  };
  PresenceDouble presence;
  pt::test::SessionServiceInstall install(nullptr, &presence);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    kDeviceInfo device;
    device.resType = row.resType;
    device.presenceStatus = row.state;
    const Json::Value object = CDeviceListManager::DeviceInfoToJson(device);
    // Without a presence manager an entry converts to null, so this separates a failed install
    // from a wrong state.
    ASSERT_TRUE(object.isObject());
    EXPECT_EQ(object["presence_text"].asString(), "state " + std::to_string(row.shown));
    EXPECT_EQ(object["presence_image"].asString(),
              "file='presence_" + std::to_string(row.shown) + ".png'");
  }
}

TEST_F(DeviceListManagerTest, ListsOfDevicesAndEmptyOnes) {
  PresenceDouble presence;
  pt::test::SessionServiceInstall install(nullptr, &presence);
  TakeSent();

  // A messenger event's empty list sends nothing; the messenger's empty list sends null.
  EXPECT_EQ(Devices()->SendDeviceInfos({}), 0);
  EXPECT_EQ(TakeSent(), std::vector<Sent>{});
  // Empties the messenger's list one device at a time. The request for all devices would not do,
  // since it leaves dev-desktop in place.
  for (const char16_t* id : {u"dev-desktop", u"dev-phone", u"dev-room"}) {
    Conference(u"IPC_CONF_PT_SYNC_SIGN_OUT_DEVICE",
               (u"{\"device_id\":\"" + std::u16string(id) + u"\"}").c_str());
  }
  ASSERT_TRUE(DeviceIds().empty());
  // Discards the sign-out replies and the lists that came with them.
  TakeSent();
  EXPECT_EQ(Devices()->SendDeviceList(), 1);
  EXPECT_EQ(TakeSent(), (std::vector<Sent>{{20016, "null\n"}}));

  // The same phone as kPhone, but built by hand with state 4, which the remapping turns into the
  // expected 6. The session flag is left at its default and must come out as 0.
  kDeviceInfo phone;
  phone.deviceName = u"Phone";
  phone.deviceId = u"dev-phone";
  phone.resource = u"res-phone";
  phone.resType = 2;
  phone.isSupportedSignOut = 1;
  phone.presenceStatus = 4;
  // Devices passed in by the caller go out as 20019, while the messenger's own list goes out as
  // 20016. The result is 1 when a message was sent and 0 for the empty list above.
  EXPECT_EQ(Devices()->SendDeviceInfos({phone}), 1);
  EXPECT_EQ(TakeSent(), (std::vector<Sent>{{20019, List({kPhone})}}));
}

}  // namespace
