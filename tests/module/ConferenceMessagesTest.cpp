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
    {"AudioDeviceQuestionIsAnsweredWithAZero",
     u"IPC_CONF_PT_ASK_NEED_SYNC_AUDIODEVICE_INFO",
     u"",
     {"conf: 20007 0x0 0x0 0x0 0x0"}},
    {"CloudPbxResync",
     u"IPC_CONF_PT_SYNC_SIPCALL_CLOUDPBX_SETTINGS_INFO",
     u"",
     {"plugin: resync cloud pbx"}},
    {"CloudPbxResyncWithoutCloudPbx",
     u"IPC_CONF_PT_SYNC_SIPCALL_CLOUDPBX_SETTINGS_INFO",
     u"",
     {},
     kNothingAvailable},
    {"IntegrationResync",
     u"IPC_CONF_PT_SYNC_SIPCALL_INTEGRATION_SETTINGS_INFO",
     u"",
     {"plugin: resync integration"}},
    {"IntegrationResyncWithoutIntegration",
     u"IPC_CONF_PT_SYNC_SIPCALL_INTEGRATION_SETTINGS_INFO",
     u"",
     {},
     kNothingAvailable},
    {"DesktopBlockAll",
     u"IPC_CONF_TO_PT_NOTIFICATION_DESKTOP_BLOCK_ALL_TYPE",
     u"2",
     // The new kind goes to the backend, then the settings go back to the conference process
     // (as the backend holds them: the session service here is a recording double).
     {"conf: 20008 2;2;1;1;false;22:0to7:0;false;false;false;true;false",
      "sessions: global kind 2"}},
    {"DesktopBlockAllOutOfRangeIsKindZero",
     u"IPC_CONF_TO_PT_NOTIFICATION_DESKTOP_BLOCK_ALL_TYPE",
     u"3",
     {"conf: 20008 2;2;1;1;false;22:0to7:0;false;false;false;true;false",
      "sessions: global kind 0"}},
    {"DesktopBlockAllNotANumber", u"IPC_CONF_TO_PT_NOTIFICATION_DESKTOP_BLOCK_ALL_TYPE", u"3x", {}},
    {"DoNotDisturbTakesTheText",
     u"IPC_CONF_TO_PT_NOTIFICATION_DND_PARAM",
     u"true;22:00to07:00",
     {"sessions: quiet hours 0 22:0 7:0 1"}},
    {"DoNotDisturbOutOfRangeChangesNothing",
     u"IPC_CONF_TO_PT_NOTIFICATION_DND_PARAM",
     u"true;22:00to24:00",
     {}},
    {"MuteInCallTrue",
     u"IPC_CONF_TO_PT_NOTIFICATION_MUTE_IN_CALL_TYPE",
     u"true",
     {"sessions: mute in call 1"}},
    {"MuteInCallZero",
     u"IPC_CONF_TO_PT_NOTIFICATION_MUTE_IN_CALL_TYPE",
     u"0",
     {"sessions: mute in call 0"}},
    {"MuteInCallNotASwitch", u"IPC_CONF_TO_PT_NOTIFICATION_MUTE_IN_CALL_TYPE", u"maybe", {}},
    {"Diagnostics",
     u"IPC_CONF_PT_SYNC_SIPCALL_REPORT_DIAGNOSTICS",
     u"trace on",
     {"plugin: diagnostics trace on"}},
    {"DiagnosticsWithoutALoadedPlugin",
     u"IPC_CONF_PT_SYNC_SIPCALL_REPORT_DIAGNOSTICS",
     u"trace",
     {},
     kNotLoaded},
    {"ThreadReplies",
     u"IPC_CONF_PT_NOTIFICATION_REPLIES_ON_THREAD_TYPE",
     u"1",
     {"sessions: thread replies 1"}},
    {"AlwaysShowMeetingControlsIsPosted",
     u"IPC_CONF_PT_ACCESSIBILITY_ALWAYS_SHOW_MEETING_CTROLS",
     u"true",
     {"hub: 278 posted (1, 0)"}},
    {"AlwaysShowMeetingControlsOff",
     u"IPC_CONF_PT_ACCESSIBILITY_ALWAYS_SHOW_MEETING_CTROLS",
     u"false",
     {"hub: 278 posted (0, 0)"}},
    {"AlwaysShowMeetingControlsNotASwitch",
     u"IPC_CONF_PT_ACCESSIBILITY_ALWAYS_SHOW_MEETING_CTROLS",
     u"on",
     {}},
    {"KeepUnreadOnTop",
     u"IPC_CONF_PT_SYNC_KEEP_UNREAD_ON_TOP",
     u"false",
     {"sessions: keep unread on top 0"}},
    {"StartPositionTrue",
     u"IPC_CONF_PT_START_POS_FOR_CHANNELS",
     u"true",
     {"settings: start position 1", "store: 2"}},
    {"StartPositionFalse",
     u"IPC_CONF_PT_START_POS_FOR_CHANNELS",
     u"false",
     {"settings: start position 2", "store: 3"}},
    {"StartPositionNotASwitch", u"IPC_CONF_PT_START_POS_FOR_CHANNELS", u"yes", {}},
    {"UnreadBadgeForChannels",
     u"IPC_CONF_PT_SYNC_SHOW_UNREAD_MESSAGE_BADGE_FOR_CHANNELS",
     u"TRUE",
     {"sessions: unread badge 1"}},
    {"PresenceIsSynchronisedByTheAccountManager",
     u"IPC_CONF_PT_SYNC_ACCOUNT_USER_PRESENCE_CHANGED",
     u"",
     {"conf: 20015 0xff 0xff 0xff 0xff"}},
    {"ChannelsInfoQuery",
     u"IPC_CONF_PT_SYNC_SIPCALL_QUERY_CHANNELS_INFO",
     u"",
     {"phone: channel query"}},
    {"AutoDialApps",
     u"IPC_CONF_PT_SYNC_SIPCALL_AUTODIAL_APPS_INFO",
     u"[\"x\"]",
     {"plugin: auto-dial [\"x\"]"}},
    {"AutoDialAppsWithoutCloudPbx",
     u"IPC_CONF_PT_SYNC_SIPCALL_AUTODIAL_APPS_INFO",
     u"[]",
     {},
     kNothingAvailable},
    {"UnlistedKey", u"IPC_CONF_PT_SOMETHING_ELSE", u"true", {}},
    {"KeysCompareCaseSensitively", u"ipc_conf_pt_sync_keep_unread_on_top", u"true", {}},
    {"NotificationSettingsAreSentBack",
     u"IPC_CONF_PT_SYNC_NOTIFICATION_SETTINGS_INFO",
     u"",
     {"conf: 20008 2;2;1;1;false;22:0to7:0;false;false;false;true;false"}},
    {"DeviceListIsRequested",
     u"IPC_CONF_PT_SYNC_DEVICE_LIST",
     u"",
     {"messenger: RequestDeviceList()"}},

    // The phone settings object: only the first key present in its type counts.
    {"LocationPermission",
     kSettings,
     u"{\"location_permission\":true}",
     {"plugin: location 1,0,1"}},
    {"LocationPermissionRefused",
     kSettings,
     u"{\"location_permission\":false}",
     {"plugin: location 1,0,0"}},
    {"TwoKeysApplyOnlyTheFirst",
     kSettings,
     u"{\"supress_call\":true,\"location_permission\":true}",
     {"plugin: location 1,0,1"}},
    {"AKeyOfTheWrongTypeIsPassedOver",
     kSettings,
     u"{\"location_permission\":\"yes\",\"supress_call\":true}",
     {"phone: suppress 1"}},
    {"ReceiveSlgSetsItsBit",
     kSettings,
     u"{\"receive_slg\":true}",
     {"phone: options 0x80 -> 0x80"},
     kAvailable,
     0x1},
    {"ReceiveSlgClearsItsBit",
     kSettings,
     u"{\"receive_slg\":false}",
     {"phone: options 0x80 -> 0x0"},
     kAvailable,
     0x81},
    {"ReceiveSlgUnchangedIsNoUpdate", kSettings, u"{\"receive_slg\":true}", {}, kAvailable, 0x80},
    {"ManageAddressOpensTheManagement",
     kSettings,
     u"{\"manage_addr\":true}",
     {"plugin: address management"}},
    {"ManageAddressFalseDoesNothing", kSettings, u"{\"manage_addr\":false}", {}},
    {"LaunchUrlCommandOn",
     kSettings,
     u"{\"launch_url_cmd\":true}",
     {"phone: options all -> 0x21"},
     kAvailable,
     0x1},
    {"LaunchUrlCommandOff",
     kSettings,
     u"{\"launch_url_cmd\":false}",
     {"phone: options all -> 0x1"},
     kAvailable,
     0x21},
    {"SavedUrlCommand",
     kSettings,
     u"{\"saved_url_cmd\":\"tel:%s \u00e9\"}",
     {"phone: saved command tel:%s \xC3\xA9"}},
    {"SavedUrlCommandNotAText", kSettings, u"{\"saved_url_cmd\":5}", {}},
    {"SavedUrlCommandWithAnEscapedNulIsPassedOver",
     kSettings,
     u"{\"saved_url_cmd\":\"tel:%s\\u0000x\"}",
     {}},
    {"AValueHoldingARawNulIsRefused",
     kSettings,
     std::u16string(u"{\"supress_call\":true}\0{\"manage_addr\":true}", 42),
     {}},
    {"AnObjectWithoutKnownKeys", kSettings, u"{\"other\":true}", {}},
    {"WithoutALoadedPlugin", kSettings, u"{\"supress_call\":true}", {}, kNotLoaded},
    {"NoJson", kSettings, u"supress_call=true", {}},
    {"AnArrayIsNoObject", kSettings, u"[{\"supress_call\":true}]", {}},
    {"NullIsNoObject", kSettings, u"null", {}},
    {"EmptyText", kSettings, u"", {}},
    {"CutShort", kSettings, u"{\"supress_call\":true", {}},
    {"TrailingText", kSettings, u"{\"supress_call\":true} x", {}},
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
