// The conference process's keyed messages (the app module's request 11), raised through the
// simulated backend: each row says everything the message changed, as one line per effect,
// so a row also fails when anything else happened.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "module/ModuleAccessors.h"
#include "module/YLPTUI.h"
#include "sim/SinkSlot.h"
#include "sim/SinkTable.h"
#include "support/module/ManagerDoubles.h"
#include "support/module/ModuleFixture.h"
#include "support/module/PluginManagerTestApi.h"
#include "support/module/SessionServiceDouble.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "vadorar/AppPropData.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"

namespace {

using Effects = std::vector<std::string>;

std::string Hex(ULONGLONG value) {
  char text[24];
  std::snprintf(text, sizeof(text), "0x%llx", static_cast<unsigned long long>(value));
  return text;
}

// The plug-in as the settings find it, writing each call it takes into the log.
class PluginProbe : public pt::test::CSipcallPluginManagerDouble {
 public:
  explicit PluginProbe(Effects& log) : m_log(log) {}
  int loaded = 1;
  int cloudPbx = 1;
  int integration = 1;

  int IsPluginLoaded() override { return loaded; }
  int IsCloudPbxAvailable() override { return cloudPbx; }
  int IsIntegrationAvailable() override { return integration; }
  void ResyncCloudPbxSettings() override { m_log.push_back("plugin: resync cloud pbx"); }
  void ResyncIntegrationSettings() override { m_log.push_back("plugin: resync integration"); }
  void SetAutoDialApps(const WCHAR* text) override {
    m_log.push_back("plugin: auto-dial " + pt::Utf16ToUtf8(pt::WideView(text)));
  }
  void ReportDiagnostics(const WCHAR* text) override {
    m_log.push_back("plugin: diagnostics " + pt::Utf16ToUtf8(pt::WideView(text)));
  }
  void SetLocationPermission(int kind, int reserved, bool allowed) override {
    m_log.push_back("plugin: location " + std::to_string(kind) + "," + std::to_string(reserved) +
                    "," + std::to_string(allowed));
  }
  void OpenAddressManagement() override { m_log.push_back("plugin: address management"); }

 private:
  Effects& m_log;
};

class Hub278 : public INotifcationHandler {
 public:
  explicit Hub278(Effects& log) : m_log(log) {
    CNotificationCenter::GetInstance()->AddHandler(278, this);
  }
  ~Hub278() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    m_log.push_back("hub: " + std::to_string(id) +
                    (sim::InsideSinkCall() ? " sent (" : " posted (") + std::to_string(value1) +
                    ", " + std::to_string(value2) + ")");
  }

 private:
  Effects& m_log;
};

constexpr WCHAR kStartPositionKey[] = u"messenger.view_message_pos";
constexpr WCHAR kStartPositionSection[] = u"KavoChat";

class ConferenceMessagesTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    m_sessions.emplace(&sessions, nullptr, &data);
    ASSERT_TRUE(m_sessions->installed());
    m_plugins = GetPTUIPluginManager();
    m_oldPlugin = PluginManagerTestApi::ReplaceSipcallPluginManager(m_plugins, &plugin);
    Vrel::GetKavoAppPropData()->SetIntProperty(kStartPositionKey, 0, kStartPositionSection);
    sim::SimHost::ClearSinkCalls();
  }
  void TearDown() override {
    if (m_plugins && GetPTUIPluginManager() == m_plugins)
      PluginManagerTestApi::ReplaceSipcallPluginManager(m_plugins, m_oldPlugin);
    m_sessions.reset();
    ModuleFixture::TearDown();
  }

  // Raises the message, pumps, and answers everything it changed.
  Effects Apply(const std::u16string& key, const std::u16string& value) {
    Hub278 hub(log);
    sim::SimHost::ClearSinkCalls();
    Host().Script().ConferenceMessage(key, value);
    EXPECT_TRUE(log.empty()) << "the message arrives on the next pump";
    Pump();
    EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.ConferenceMessage"));
    return Collect();
  }

  // Everything the messages so far changed, one line per effect.
  Effects Collect() {
    Effects effects = log;
    for (const auto& message : Host().App().ConfMessages()) {
      std::string line = "conf: " + std::to_string(message.number);
      // The notification settings travel as text; the other messages as binary values.
      if (message.number == 20008)
        line += " " + std::string(message.bytes.begin(), message.bytes.end());
      else
        for (unsigned char byte : message.bytes) line += " " + Hex(byte);
      effects.push_back(line);
    }
    for (const std::string& call : Host().Messenger().Calls().Lines())
      if (call.rfind("RequestDeviceList", 0) == 0) effects.push_back("messenger: " + call);
    if (sessions.globalNotifyKind)
      effects.push_back("sessions: global kind " + std::to_string(*sessions.globalNotifyKind));
    if (const auto& s = sessions.schedule)
      effects.push_back("sessions: quiet hours " + std::to_string(s->enabled) + " " +
                        std::to_string(s->startHour) + ":" + std::to_string(s->startMinute) + " " +
                        std::to_string(s->endHour) + ":" + std::to_string(s->endMinute) + " " +
                        std::to_string(s->last));
    if (sessions.notifyOptionB)
      effects.push_back("sessions: mute in call " + std::to_string(*sessions.notifyOptionB));
    auto flag = [&](const char* name, const std::optional<bool>& value) {
      if (value) effects.push_back(std::string("sessions: ") + name + " " + std::to_string(*value));
    };
    flag("thread replies", sessions.threadReplies);
    flag("keep unread on top", sessions.keepUnreadOnTop);
    flag("unread badge", sessions.unreadBadgeForChannels);
    const sim::SimPhoneSettings& phone = Host().App().PhoneSettings();
    for (int i = 0; i < phone.channelQueries; ++i) effects.push_back("phone: channel query");
    if (phone.suppressCalls)
      effects.push_back("phone: suppress " + std::to_string(*phone.suppressCalls));
    for (const auto& [mask, bits] : phone.optionChanges)
      effects.push_back("phone: options " + (mask == ~0ull ? std::string("all") : Hex(mask)) +
                        " -> " + Hex(bits));
    if (phone.savedUrlCommand)
      effects.push_back("phone: saved command " + pt::Utf16ToUtf8(*phone.savedUrlCommand));
    for (int position : Host().App().ChannelStartPositions())
      effects.push_back("settings: start position " + std::to_string(position));
    int stored = 0;
    Vrel::GetKavoAppPropData()->GetIntProperty(kStartPositionKey, stored, kStartPositionSection);
    if (stored != 0) effects.push_back("store: " + std::to_string(stored));
    return effects;
  }

  Effects log;
  CChatDataManager data;
  pt::test::SessionServiceDouble sessions;
  PluginProbe plugin{log};

 private:
  std::optional<pt::test::SessionServiceInstall> m_sessions;
  ptui_plugin_manager* m_plugins = nullptr;
  ptui_sipcall_plugin_manager* m_oldPlugin = nullptr;
};

enum PluginState { kAvailable, kNotLoaded, kNothingAvailable };

struct ConferenceRow {
  const char* name;
  std::u16string key;
  std::u16string value;
  Effects effects;
  PluginState plugin = kAvailable;
  ULONGLONG options = 0;  // the phone's call options before the message
  friend void PrintTo(const ConferenceRow& row, std::ostream* os) { *os << row.name; }
};

class ConferenceMessageTableTest : public ConferenceMessagesTest,
                                   public ::testing::WithParamInterface<ConferenceRow> {};

TEST_P(ConferenceMessageTableTest, ChangesWhatItsKeyNamesAndNothingElse) {
  const ConferenceRow& row = GetParam();
  plugin.loaded = row.plugin == kNotLoaded ? 0 : 1;
  plugin.cloudPbx = plugin.integration = row.plugin == kAvailable ? 1 : 0;
  Host().Script().SetPhoneCallOptions(row.options);
  EXPECT_EQ(Apply(row.key, row.value), row.effects);
}

const std::u16string kSettings = u"IPC_CONF_PT_SYNC_SETTINGS_TO_SIPPHONE";

const ConferenceRow kConferenceRows[] = {
    {.name = "AudioDeviceQuestionIsAnsweredWithAZero",
     .key = u"IPC_CONF_PT_ASK_NEED_SYNC_AUDIODEVICE_INFO",
     .value = u"",
     .effects = {"conf: 20007 0x0 0x0 0x0 0x0"}},
    {.name = "CloudPbxResync",
     .key = u"IPC_CONF_PT_SYNC_SIPCALL_CLOUDPBX_SETTINGS_INFO",
     .value = u"",
     .effects = {"plugin: resync cloud pbx"}},
    {.name = "CloudPbxResyncWithoutCloudPbx",
     .key = u"IPC_CONF_PT_SYNC_SIPCALL_CLOUDPBX_SETTINGS_INFO",
     .value = u"",
     .effects = {},
     .plugin = kNothingAvailable},
    {.name = "IntegrationResync",
     .key = u"IPC_CONF_PT_SYNC_SIPCALL_INTEGRATION_SETTINGS_INFO",
     .value = u"",
     .effects = {"plugin: resync integration"}},
    {.name = "IntegrationResyncWithoutIntegration",
     .key = u"IPC_CONF_PT_SYNC_SIPCALL_INTEGRATION_SETTINGS_INFO",
     .value = u"",
     .effects = {},
     .plugin = kNothingAvailable},
    {.name = "DesktopBlockAll",
     .key = u"IPC_CONF_TO_PT_NOTIFICATION_DESKTOP_BLOCK_ALL_TYPE",
     .value = u"2",
     // The new kind goes to the backend, then the settings go back to the conference process
     // (as the backend holds them: the session service here is a recording double).
     .effects = {"conf: 20008 2;2;1;1;false;22:0to7:0;false;false;false;true;false",
                 "sessions: global kind 2"}},
    {.name = "DesktopBlockAllOutOfRangeIsKindZero",
     .key = u"IPC_CONF_TO_PT_NOTIFICATION_DESKTOP_BLOCK_ALL_TYPE",
     .value = u"3",
     .effects = {"conf: 20008 2;2;1;1;false;22:0to7:0;false;false;false;true;false",
                 "sessions: global kind 0"}},
    {.name = "DesktopBlockAllNotANumber",
     .key = u"IPC_CONF_TO_PT_NOTIFICATION_DESKTOP_BLOCK_ALL_TYPE",
     .value = u"3x",
     .effects = {}},
    {.name = "DoNotDisturbTakesTheText",
     .key = u"IPC_CONF_TO_PT_NOTIFICATION_DND_PARAM",
     .value = u"true;22:00to07:00",
     .effects = {"sessions: quiet hours 0 22:0 7:0 1"}},
    {.name = "DoNotDisturbOutOfRangeChangesNothing",
     .key = u"IPC_CONF_TO_PT_NOTIFICATION_DND_PARAM",
     .value = u"true;22:00to24:00",
     .effects = {}},
    {.name = "MuteInCallTrue",
     .key = u"IPC_CONF_TO_PT_NOTIFICATION_MUTE_IN_CALL_TYPE",
     .value = u"true",
     .effects = {"sessions: mute in call 1"}},
    {.name = "MuteInCallZero",
     .key = u"IPC_CONF_TO_PT_NOTIFICATION_MUTE_IN_CALL_TYPE",
     .value = u"0",
     .effects = {"sessions: mute in call 0"}},
    {.name = "MuteInCallNotASwitch",
     .key = u"IPC_CONF_TO_PT_NOTIFICATION_MUTE_IN_CALL_TYPE",
     .value = u"maybe",
     .effects = {}},
    {.name = "Diagnostics",
     .key = u"IPC_CONF_PT_SYNC_SIPCALL_REPORT_DIAGNOSTICS",
     .value = u"trace on",
     .effects = {"plugin: diagnostics trace on"}},
    {.name = "DiagnosticsWithoutALoadedPlugin",
     .key = u"IPC_CONF_PT_SYNC_SIPCALL_REPORT_DIAGNOSTICS",
     .value = u"trace",
     .effects = {},
     .plugin = kNotLoaded},
    {.name = "ThreadReplies",
     .key = u"IPC_CONF_PT_NOTIFICATION_REPLIES_ON_THREAD_TYPE",
     .value = u"1",
     .effects = {"sessions: thread replies 1"}},
    {.name = "AlwaysShowMeetingControlsIsPosted",
     .key = u"IPC_CONF_PT_ACCESSIBILITY_ALWAYS_SHOW_MEETING_CTROLS",
     .value = u"true",
     .effects = {"hub: 278 posted (1, 0)"}},
    {.name = "AlwaysShowMeetingControlsOff",
     .key = u"IPC_CONF_PT_ACCESSIBILITY_ALWAYS_SHOW_MEETING_CTROLS",
     .value = u"false",
     .effects = {"hub: 278 posted (0, 0)"}},
    {.name = "AlwaysShowMeetingControlsNotASwitch",
     .key = u"IPC_CONF_PT_ACCESSIBILITY_ALWAYS_SHOW_MEETING_CTROLS",
     .value = u"on",
     .effects = {}},
    {.name = "KeepUnreadOnTop",
     .key = u"IPC_CONF_PT_SYNC_KEEP_UNREAD_ON_TOP",
     .value = u"false",
     .effects = {"sessions: keep unread on top 0"}},
    {.name = "StartPositionTrue",
     .key = u"IPC_CONF_PT_START_POS_FOR_CHANNELS",
     .value = u"true",
     .effects = {"settings: start position 1", "store: 2"}},
    {.name = "StartPositionFalse",
     .key = u"IPC_CONF_PT_START_POS_FOR_CHANNELS",
     .value = u"false",
     .effects = {"settings: start position 2", "store: 3"}},
    {.name = "StartPositionNotASwitch",
     .key = u"IPC_CONF_PT_START_POS_FOR_CHANNELS",
     .value = u"yes",
     .effects = {}},
    {.name = "UnreadBadgeForChannels",
     .key = u"IPC_CONF_PT_SYNC_SHOW_UNREAD_MESSAGE_BADGE_FOR_CHANNELS",
     .value = u"TRUE",
     .effects = {"sessions: unread badge 1"}},
    {.name = "PresenceIsSynchronisedByTheAccountManager",
     .key = u"IPC_CONF_PT_SYNC_ACCOUNT_USER_PRESENCE_CHANGED",
     .value = u"",
     .effects = {"conf: 20015 0xff 0xff 0xff 0xff"}},
    {.name = "ChannelsInfoQuery",
     .key = u"IPC_CONF_PT_SYNC_SIPCALL_QUERY_CHANNELS_INFO",
     .value = u"",
     .effects = {"phone: channel query"}},
    {.name = "AutoDialApps",
     .key = u"IPC_CONF_PT_SYNC_SIPCALL_AUTODIAL_APPS_INFO",
     .value = u"[\"x\"]",
     .effects = {"plugin: auto-dial [\"x\"]"}},
    {.name = "AutoDialAppsWithoutCloudPbx",
     .key = u"IPC_CONF_PT_SYNC_SIPCALL_AUTODIAL_APPS_INFO",
     .value = u"[]",
     .effects = {},
     .plugin = kNothingAvailable},
    {.name = "UnlistedKey", .key = u"IPC_CONF_PT_SOMETHING_ELSE", .value = u"true", .effects = {}},
    {.name = "KeysCompareCaseSensitively",
     .key = u"ipc_conf_pt_sync_keep_unread_on_top",
     .value = u"true",
     .effects = {}},
    {.name = "NotificationSettingsAreSentBack",
     .key = u"IPC_CONF_PT_SYNC_NOTIFICATION_SETTINGS_INFO",
     .value = u"",
     .effects = {"conf: 20008 2;2;1;1;false;22:0to7:0;false;false;false;true;false"}},
    {.name = "DeviceListIsRequested",
     .key = u"IPC_CONF_PT_SYNC_DEVICE_LIST",
     .value = u"",
     .effects = {"messenger: RequestDeviceList()"}},

    // The phone settings object: only the first key present in its type counts.
    {.name = "LocationPermission",
     .key = kSettings,
     .value = u"{\"location_permission\":true}",
     .effects = {"plugin: location 1,0,1"}},
    {.name = "LocationPermissionRefused",
     .key = kSettings,
     .value = u"{\"location_permission\":false}",
     .effects = {"plugin: location 1,0,0"}},
    {.name = "TwoKeysApplyOnlyTheFirst",
     .key = kSettings,
     .value = u"{\"supress_call\":true,\"location_permission\":true}",
     .effects = {"plugin: location 1,0,1"}},
    {.name = "AKeyOfTheWrongTypeIsPassedOver",
     .key = kSettings,
     .value = u"{\"location_permission\":\"yes\",\"supress_call\":true}",
     .effects = {"phone: suppress 1"}},
    {.name = "ReceiveSlgSetsItsBit",
     .key = kSettings,
     .value = u"{\"receive_slg\":true}",
     .effects = {"phone: options 0x80 -> 0x80"},
     .plugin = kAvailable,
     .options = 0x1},
    {.name = "ReceiveSlgClearsItsBit",
     .key = kSettings,
     .value = u"{\"receive_slg\":false}",
     .effects = {"phone: options 0x80 -> 0x0"},
     .plugin = kAvailable,
     .options = 0x81},
    {.name = "ReceiveSlgUnchangedIsNoUpdate",
     .key = kSettings,
     .value = u"{\"receive_slg\":true}",
     .effects = {},
     .plugin = kAvailable,
     .options = 0x80},
    {.name = "ManageAddressOpensTheManagement",
     .key = kSettings,
     .value = u"{\"manage_addr\":true}",
     .effects = {"plugin: address management"}},
    {.name = "ManageAddressFalseDoesNothing",
     .key = kSettings,
     .value = u"{\"manage_addr\":false}",
     .effects = {}},
    {.name = "LaunchUrlCommandOn",
     .key = kSettings,
     .value = u"{\"launch_url_cmd\":true}",
     .effects = {"phone: options all -> 0x21"},
     .plugin = kAvailable,
     .options = 0x1},
    {.name = "LaunchUrlCommandOff",
     .key = kSettings,
     .value = u"{\"launch_url_cmd\":false}",
     .effects = {"phone: options all -> 0x1"},
     .plugin = kAvailable,
     .options = 0x21},
    {.name = "SavedUrlCommand",
     .key = kSettings,
     .value = u"{\"saved_url_cmd\":\"tel:%s \u00e9\"}",
     .effects = {"phone: saved command tel:%s \xC3\xA9"}},
    {.name = "SavedUrlCommandNotAText",
     .key = kSettings,
     .value = u"{\"saved_url_cmd\":5}",
     .effects = {}},
    {.name = "SavedUrlCommandWithAnEscapedNulIsPassedOver",
     .key = kSettings,
     .value = u"{\"saved_url_cmd\":\"tel:%s\\u0000x\"}",
     .effects = {}},
    {.name = "AValueHoldingARawNulIsRefused",
     .key = kSettings,
     .value = std::u16string(u"{\"supress_call\":true}\0{\"manage_addr\":true}", 42),
     .effects = {}},
    {.name = "AnObjectWithoutKnownKeys",
     .key = kSettings,
     .value = u"{\"other\":true}",
     .effects = {}},
    {.name = "WithoutALoadedPlugin",
     .key = kSettings,
     .value = u"{\"supress_call\":true}",
     .effects = {},
     .plugin = kNotLoaded},
    {.name = "NoJson", .key = kSettings, .value = u"supress_call=true", .effects = {}},
    {.name = "AnArrayIsNoObject",
     .key = kSettings,
     .value = u"[{\"supress_call\":true}]",
     .effects = {}},
    {.name = "NullIsNoObject", .key = kSettings, .value = u"null", .effects = {}},
    {.name = "EmptyText", .key = kSettings, .value = u"", .effects = {}},
    {.name = "CutShort", .key = kSettings, .value = u"{\"supress_call\":true", .effects = {}},
    {.name = "TrailingText",
     .key = kSettings,
     .value = u"{\"supress_call\":true} x",
     .effects = {}},
};

INSTANTIATE_TEST_SUITE_P(Messages, ConferenceMessageTableTest, ::testing::ValuesIn(kConferenceRows),
                         [](const ::testing::TestParamInfo<ConferenceRow>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ConferenceMessagesTest, SettingsThatAreNoJsonObjectLeaveADebugLine) {
  for (const char16_t* text : {u"not json", u"[1]", u"{\"a\":"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(text));
    pt::ClearDebugLog();
    EXPECT_EQ(Apply(kSettings, text), Effects{});
    bool logged = false;
    for (const std::string& line : pt::DebugLog())
      logged = logged || line.find("phone settings ignored") != std::string::npos;
    EXPECT_TRUE(logged);
  }
}

TEST_F(ConferenceMessagesTest, ARecordWithoutDataChangesNothing) {
  Hub278 hub(log);
  Host().Script().AppRequest(11, 0);
  Pump();
  EXPECT_EQ(Collect(), Effects{});
}

}  // namespace
