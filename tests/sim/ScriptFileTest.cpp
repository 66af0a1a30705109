// Scripts of the simulated backend: each line a step, read whole before any runs. A good
// line becomes the backend's call with the values the file wrote; a bad one is refused with
// its line number and why, and nothing of the file runs.
#include "sim/ScriptFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimHostFixture.h"
#include "host/AppRequestRecords.h"
#include "host/AppSinkRecords.h"
#include "host/IYLPTAppSink.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerSession.h"
#include "host/INotificationSettingMgr.h"
#include "sim/SinkTable.h"
#include "vadorar/Time.h"
#include "win32/Utf.h"

namespace {

std::string Utf8(const WCHAR* text) { return pt::Utf16ToUtf8(pt::WideView(text)); }

// What the module would hear, written out with every value it was given.
class AppRequestSink : public IYLPTAppSink {
 public:
  void OnAppRequest(int code, LPARAM param, void* data) override {
    std::string call = "AppRequest(" + std::to_string(code) + "," + std::to_string(param);
    if (code == kAppRequestChatLaunch && data) {
      const auto* d = static_cast<const tagChatLaunchRequest*>(data);
      call += "," + Utf8(d->jid) + "|" + Utf8(d->requestId) + "|" + std::to_string(d->kind) + "|" +
              Utf8(d->address) + "|" + Utf8(d->callKey);
    } else if (auto* d = static_cast<tagInvitationRequestData*>(data))
      call += ",\"" + Utf8(d->text) + "\"," + std::to_string(d->value1) + "," +
              std::to_string(d->value2) + "," + std::to_string(d->code);
    calls.push_back(call + ")");
  }
  void OnUpdateText(WPARAM, const WCHAR* text) override {
    calls.push_back("UpdateText(\"" + Utf8(text) + "\")");
  }
  void OnEditionNotice(WPARAM a, LPARAM b) override {
    calls.push_back("EditionNotice(" + std::to_string(a) + "," + std::to_string(b) + ")");
  }
  LRESULT OnItemListUpdated(WPARAM, WPARAM a, LPARAM b, const AppItemList& list) override {
    std::string call = "ItemListUpdated(" + std::to_string(a) + "," + std::to_string(b);
    for (const tagAppItemRecord& r : list) {
      call += ",{";
      for (const std::u16string& t : r.texts) call += pt::Utf16ToUtf8(t) + "|";
      for (int v : r.values) call += std::to_string(v) + "|";
      call += pt::Utf16ToUtf8(r.lastText) + "|" + std::to_string(r.lastValue) + "}";
    }
    calls.push_back(call + ")");
    return 0;
  }
  void OnRecordingItemId(WPARAM, LONGLONG id) override {
    calls.push_back("RecordingItemId(" + std::to_string(id) + ")");
  }
  void OnOpenFolder(const WCHAR* path) override {
    calls.push_back("OpenFolder(\"" + Utf8(path) + "\")");
  }
  void OnAppTripleEvent(LPARAM value, int a, int b, int c) override {
    calls.push_back("AppTripleEvent(" + std::to_string(value) + "," + std::to_string(a) + "," +
                    std::to_string(b) + "," + std::to_string(c) + ")");
  }
  void OnSignInResult(int result) override {
    calls.push_back("SignInResult(" + std::to_string(result) + ")");
  }
  void OnAppNotify(int code, LPARAM param, void* data) override {
    std::string call = "AppNotify(" + std::to_string(code) + "," + std::to_string(param);
    if (auto* text = static_cast<const Vrel::CStringW*>(data))
      call += ",\"" + Utf8(text->GetString()) + "\"";
    calls.push_back(call + ")");
  }
  void OnConfMessage(int number, const void* data, int length) override {
    std::string call = "ConfMessage(" + std::to_string(number) + ",";
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (int i = 0; i < length; ++i) call += (i ? " " : "") + std::to_string(bytes[i]);
    calls.push_back(call + ")");
  }
  void OnUpdateState(int kind, const char* text, int status) override {
    calls.push_back("UpdateState(" + std::to_string(kind) + ",\"" + text + "\"," +
                    std::to_string(status) + ")");
  }
  void OnDomainChoice(const void* choice) override {
    const auto* r = static_cast<const tagDomainChoiceRecord*>(choice);
    calls.push_back("DomainChoice(" + Utf8(r->third.GetString()) + "|" +
                    Utf8(r->domain.GetString()) + "|" + Utf8(r->fallback.GetString()) + "|" +
                    std::to_string(r->kind) + ")");
  }

  std::vector<std::string> calls;
};

// A row's name as a test name: letters and digits, the rest underscores.
template <class Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  std::string name = info.param.name;
  for (char& c : name)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

class ScriptFileTest : public SimHostTest {
 protected:
  void SetUp() override {
    SimHostTest::SetUp();
    host_->App().SetSink(&sink_);
  }
  void TearDown() override {
    host_->App().SetSink(nullptr);
    SimHostTest::TearDown();
  }

  // Parses and runs `text` (no waits asked for) and delivers what it raised.
  void RunText(const std::string& text) {
    sim::ScriptFile file;
    std::string error;
    ASSERT_TRUE(file.Parse(text, &error)) << error;
    EXPECT_EQ(file.Run(host_->Script(), {}), file.Steps().size());
    Pump();
  }

  AppRequestSink sink_;
};

struct GoodRow {
  const char* name;
  const char* text;
  std::vector<std::string> calls;     // what the sink heard, in order
  std::vector<const char*> requests;  // the sink-table rows it raised
};

void PrintTo(const GoodRow& row, std::ostream* os) { *os << row.name; }

const std::string kBlank = "|||||||||";  // the nine empty texts after a first one

const GoodRow kGoodRows[] = {
    {"decimal and negative numbers",
     "app.AppRequest 4 -1",
     {"AppRequest(4,-1)"},
     {"app.AppRequest"}},
    {"hex numbers, a 32-bit pattern and a negative hex",
     "app.AppTripleEvent 0x10 0xFFFFFFFF -0x2 0X7fffffff",
     {"AppTripleEvent(16,-1,-2,2147483647)"},
     {"app.AppTripleEvent"}},
    {"the ends of a 64-bit id",
     "app.RecordingItemId -9223372036854775808",
     {"RecordingItemId(-9223372036854775808)"},
     {"app.RecordingItemId"}},
    {"an unsigned value, written whole or negative",
     "app.EditionNotice 18446744073709551615 9223372036854775807\napp.EditionNotice -1 0",
     {"EditionNotice(18446744073709551615,9223372036854775807)",
      "EditionNotice(18446744073709551615,0)"},
     {"app.EditionNotice", "app.EditionNotice"}},
    {"a text with escapes and UTF-8",
     "app.UpdateText \"say \\\"hi\\\" \\\\ \xC3\xA9 \xF0\x9F\x98\x80\"",
     {"UpdateText(\"say \"hi\" \\ \xC3\xA9 \xF0\x9F\x98\x80\")"},
     {"app.UpdateText"}},
    {"a line break and an empty text",
     "app.UpdateText \"a\\nb\"\napp.UpdateText \"\"",
     {"UpdateText(\"a\nb\")", "UpdateText(\"\")"},
     {"app.UpdateText", "app.UpdateText"}},
    {"a # inside a text is no comment",
     "app.OpenFolder \"C:\\\\a#b\"  # the folder",
     {"OpenFolder(\"C:\\a#b\")"},
     {"app.OpenFolder"}},
    {"texts and numbers mixed",
     "app.InvitationRequest 7 \"join now\" 1 -2 99",
     {"AppRequest(0,7,\"join now\",1,-2,99)"},
     {"app.InvitationRequest"}},
    {"braced records of a list",
     "app.ItemListUpdated 5 -6 {texts[0]=\"w\" values[3]=-1} {lastText=\"x\" lastValue=0x7fffffff}",
     {"ItemListUpdated(5,-6,{w|" + kBlank + "0|0|0|-1||0},{" + kBlank + "|0|0|0|0|x|2147483647})"},
     {"app.ItemListUpdated"}},
    {"the bare fields of one record",
     "app.ItemListUpdated 0 0 texts[9]=\"nine\" values[0]=2",
     {"ItemListUpdated(0,0,{|||||||||nine|2|0|0|0||0})"},
     {"app.ItemListUpdated"}},
    {"an empty list and an empty record",
     "app.ItemListUpdated 1 2\napp.ItemListUpdated 1 2 {}",
     {"ItemListUpdated(1,2)", "ItemListUpdated(1,2,{" + kBlank + "|0|0|0|0||0})"},
     {"app.ItemListUpdated", "app.ItemListUpdated"}},
    {"steps in order among comments, blank lines and CRLF",
     "# a script\r\n\r\n   app.AppRequest 1 0   \r\n\t# indented comment\r\napp.SignIn 5\r\n",
     {"AppRequest(1,0)", "SignInResult(5)"},
     {"app.AppRequest", "app.SignInFailed"}},
    {"bytes as hex pairs, as a text, and none",
     "app.ConfMessage 20024 x01000000\napp.ConfMessage 20025 \"{}\"\napp.ConfMessage 7 x\n",
     {"ConfMessage(20024,1 0 0 0)", "ConfMessage(20025,123 125)", "ConfMessage(7,)"},
     {"app.ConfMessage", "app.ConfMessage", "app.ConfMessage"}},
    {"a narrow text",
     "app.UpdateState 3 \"QuitPT\" 5",
     {"UpdateState(3,\"QuitPT\",5)"},
     {"app.UpdateState"}},
    {"a last argument given or left out",
     "app.AppNotify 30 0 \"sso.example.com\"\napp.AppNotify 0 4\n",
     {"AppNotify(30,0,\"sso.example.com\")", "AppNotify(0,4)"},
     {"app.AppNotify", "app.AppNotify"}},
    {"a meeting scheduled and removed elsewhere: the list-changed notice each time",
     "app.ScheduleMeeting 5551000000 \"Standup\" \"2026-01-05T09:10:00Z\" 15\n"
     "app.RemoveMeeting 5551000000\n",
     {"AppNotify(4,0)", "AppNotify(4,0)"},
     {"app.ScheduleMeeting", "app.RemoveMeeting"}},
    {"a record's fields in any order, the rest at their defaults",
     "app.DomainChoice kind=101 fallback=\"gov.example\"",
     {"DomainChoice(||gov.example|101)"},
     {"app.DomainChoice"}},
    {"a chat and a call asked for from outside",
     "app.LaunchChat \"pat@sim.local\" \"r-1\" \"\"\n"
     "app.LaunchCall \"\" \"r-2\" \"Pat\"",
     {"AppRequest(40,0,pat@sim.local|r-1|102||)", "AppRequest(40,0,|r-2|102||Pat)"},
     {"app.LaunchChat", "app.LaunchCall"}},
    {"a byte-order mark before the first step",
     "\xEF\xBB\xBF"
     "app.AppRequest 3 3",
     {"AppRequest(3,3)"},
     {"app.AppRequest"}},
};

class ScriptFileGoodLineTest : public ScriptFileTest,
                               public ::testing::WithParamInterface<GoodRow> {};

TEST_P(ScriptFileGoodLineTest, CallsTheBackendWithTheValuesWritten) {
  const GoodRow& row = GetParam();
  RunText(row.text);
  EXPECT_EQ(sink_.calls, row.calls);
  std::vector<std::string> ops;
  for (const char* request : row.requests)
    for (const std::string& op : sim::SinkOpsFor(request)) ops.push_back(op);
  EXPECT_EQ(sim::SimHost::SinkCalls(), ops);
}

INSTANTIATE_TEST_SUITE_P(Lines, ScriptFileGoodLineTest, ::testing::ValuesIn(kGoodRows),
                         RowName<GoodRow>);

// The app module holds the latest launch request as its pending one.
TEST_F(ScriptFileTest, TheAppModuleHoldsTheLatestLaunchRequest) {
  Vrel::CStringW id;
  int kind = -1;
  EXPECT_FALSE(host_->App().GetPendingLaunchRequest(id, kind));
  EXPECT_EQ(kind, 0);
  RunText("app.LaunchChat \"pat@sim.local\" \"r-1\" \"\"\napp.LaunchChat \"\" \"r-2\" \"a@b\"");
  ASSERT_TRUE(host_->App().GetPendingLaunchRequest(id, kind));
  EXPECT_EQ(id, Vrel::CStringW(u"r-2"));
  EXPECT_EQ(kind, 102);
}

// The answers the backend gives from now on, set as the script says (truth values
// included), with no sink call.
TEST_F(ScriptFileTest, SetsTheBackendsAnswers) {
  RunText(
      "app.SetWebAddress 3 \"https://help.example.com/x?a=1\"\n"
      "app.SetQuitTests false true 1\n"
      "app.SetSignInState 100\n"
      "app.SetAccountObject 0\n"
      "messenger.SetMessengerState 2\n"
      "messenger.SetMessageRestricted \"alex@sim.local\" \"img-1\" 1\n"
      "app.SetStickerResult 0\n");
  sim::SimAppModule& app = host_->App();
  EXPECT_EQ(pt::WideView(app.GetWebAddress(3)), u"https://help.example.com/x?a=1");
  EXPECT_FALSE(app.IsQuitIdle());
  EXPECT_TRUE(app.IsQuitAllowed());
  EXPECT_TRUE(app.IsQuitBlocked());
  EXPECT_TRUE(app.IsSignedIn());
  EXPECT_EQ(app.GetAccountObject(), nullptr);
  EXPECT_EQ(host_->Messenger().GetMessengerState(), 2);
  EXPECT_TRUE(host_->Messenger()
                  .GetSessionById(u"alex@sim.local")
                  ->GetMessageById(u"img-1")
                  ->IsRestricted());
  EXPECT_FALSE(app.GetStickerMgr()->AddCustomEmoji(u"k"));
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty());
  EXPECT_TRUE(sink_.calls.empty());
}

// The chat services' answers and bulk, as a demo script sets them.
TEST_F(ScriptFileTest, SetsTheChatServicesAnswers) {
  RunText(
      "messenger.SetSendBlockState 2 false\n"
      "messenger.SetContentMode 2\n"
      "messenger.SetMaxFileSize 0x40\n"
      "messenger.SetCloudSources 4 1 0x7\n"
      "messenger.SetMessengerValue 1 6\n"
      "messenger.SetServerClockOffset -5000000\n"
      "app.SetSessionMuted \"alex@sim.local\" true\n"
      "app.FailNextNotificationWrite\n"
      "messenger.BuildSessions 2 3\n"
      "messenger.BuildMessages \"launch@groups.sim.local\" 4\n");
  ns_kavo_messager::IKavoMessenger& m = host_->Messenger();
  int state = 0;
  EXPECT_EQ(m.QuerySendBlockState(state), 0);
  EXPECT_EQ(state, 2);
  EXPECT_EQ(m.GetContentMode(), 2);
  EXPECT_EQ(m.GetMaxFileSize(), 64);
  std::vector<int> sources;
  m.GetCloudStorageSources(sources);
  EXPECT_EQ(sources, (std::vector<int>{4, 1, 7}));
  EXPECT_EQ(m.GetChatValue(ns_kavo_messager::IKavoMessenger::Value_CountA), 6);
  EXPECT_EQ(Vrel::Time::MM_Svr_Now() - Vrel::Time::Now(), -5000000);
  INotificationSettingMgr* n = host_->App().GetNotificationSettingMgr();
  EXPECT_TRUE(n->IsSessionMuted(u"alex@sim.local"));
  EXPECT_FALSE(n->SetOptionA(1)) << "the refusal the script asked for";
  ASSERT_NE(m.GetSessionById(u"bulk-1@sim.local"), nullptr);
  EXPECT_EQ(m.GetSessionById(u"bulk-1@sim.local")->GetMessageCount(), 3);
  EXPECT_EQ(m.GetSessionById(u"launch@groups.sim.local")->GetMessageCount(), 5);
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty());
}

struct BadScriptRow {
  const char* name;
  const char* text;
  const char* error;  // the whole message
};

void PrintTo(const BadScriptRow& row, std::ostream* os) { *os << row.name; }

const BadScriptRow kBadRows[] = {
    {"unknown step", "app.NoSuchThing 1", "line 1: unknown step \"app.NoSuchThing\""},
    {"step without a name", "\"app.AppRequest\" 1 2", "line 1: a step starts with its name"},
    {"too few arguments", "app.AppRequest 4",
     "line 1: app.AppRequest: argument 2: too few arguments"},
    {"a text in a list of numbers", "messenger.SetCloudSources 4 \"1\"",
     "line 1: messenger.SetCloudSources: argument 1: a list of numbers holds only numbers"},
    {"a word in a list of numbers", "messenger.SetCloudSources 4 box",
     "line 1: messenger.SetCloudSources: argument 1: \"box\" is not a number"},
    {"too many arguments", "app.AppRequest 4 5 6",
     "line 1: app.AppRequest: too many arguments (it takes 2)"},
    {"a word for a number", "app.AppRequest four 5",
     "line 1: app.AppRequest: argument 1: \"four\" is not a number"},
    {"a number with a tail", "app.AppRequest 4x 5",
     "line 1: app.AppRequest: argument 1: \"4x\" is not a number"},
    {"a sign alone", "app.AppRequest - 5",
     "line 1: app.AppRequest: argument 1: \"-\" is not a number"},
    {"hex without digits", "app.AppRequest 0x 5",
     "line 1: app.AppRequest: argument 1: \"0x\" is not a number"},
    {"past 32 bits in decimal", "app.AppTripleEvent 0 2147483648 0 0",
     "line 1: app.AppTripleEvent: argument 2: 2147483648 is out of range for a 32-bit number"},
    {"past 32 bits in hex", "app.AppTripleEvent 0 0x100000000 0 0",
     "line 1: app.AppTripleEvent: argument 2: 0x100000000 is out of range for a 32-bit number"},
    {"below 32 bits", "app.AppTripleEvent 0 -2147483649 0 0",
     "line 1: app.AppTripleEvent: argument 2: -2147483649 is out of range for a 32-bit number"},
    {"past 64 bits", "app.RecordingItemId 9223372036854775808",
     "line 1: app.RecordingItemId: argument 1: 9223372036854775808 is out of range for a "
     "signed 64-bit number"},
    {"far past 64 bits", "app.EditionNotice 999999999999999999999 0",
     "line 1: app.EditionNotice: argument 1: 999999999999999999999 is out of range for an "
     "unsigned 64-bit number"},
    {"a text for a number", "app.AppRequest \"4\" 5",
     "line 1: app.AppRequest: argument 1: a text where a number belongs"},
    {"a number for a text", "app.UpdateText 5",
     "line 1: app.UpdateText: argument 1: \"5\" is not a quoted text"},
    {"bytes with an odd digit", "app.ConfMessage 20024 x010",
     "line 1: app.ConfMessage: argument 2: \"x010\" is not bytes (a quoted text, or x and hex "
     "pairs)"},
    {"bytes with a stray letter", "app.ConfMessage 20024 x0g",
     "line 1: app.ConfMessage: argument 2: \"x0g\" is not bytes (a quoted text, or x and hex "
     "pairs)"},
    {"a word for a truth value", "app.SetUIHidden yes",
     "line 1: app.SetUIHidden: argument 1: \"yes\" is not true or false"},
    {"an open text", "app.UpdateText \"abc", "line 1: the text has no closing quote"},
    {"a text ending in a backslash", "app.UpdateText \"abc\\",
     "line 1: the text has no closing quote"},
    {"an unknown escape", "app.UpdateText \"a\\tb\"", "line 1: unknown escape \\t in a text"},
    {"a text glued to a word", "app.UpdateText \"a\"b",
     "line 1: a text must be followed by a space"},
    {"two texts glued", "app.UpdateText \"a\"\"b\"", "line 1: a text must be followed by a space"},
    {"a word glued to a text", "app.UpdateText x\"a\"",
     "line 1: a text must start after a space: x\""},
    {"a record for a single value", "app.AppRequest {} 1",
     "line 1: app.AppRequest: argument 1: a record where a single value belongs"},
    {"an unknown field", "app.ItemListUpdated 0 0 {colour=1}",
     "line 1: app.ItemListUpdated: argument 3: the record has no field colour (fields: "
     "texts[0], values[0], lastText, lastValue)"},
    {"an index past the array", "app.ItemListUpdated 0 0 texts[10]=\"x\"",
     "line 1: app.ItemListUpdated: argument 3: the record has no field texts[10] (fields: "
     "texts[0], values[0], lastText, lastValue)"},
    {"a field given twice", "app.ItemListUpdated 0 0 {lastValue=1 lastValue=2}",
     "line 1: app.ItemListUpdated: argument 3: field lastValue is given twice"},
    {"a field of the wrong type", "app.ItemListUpdated 0 0 {lastText=5}",
     "line 1: app.ItemListUpdated: argument 3: field lastText: \"5\" is not a quoted text"},
    {"a record without its closing brace", "app.ItemListUpdated 0 0 {lastValue=1",
     "line 1: app.ItemListUpdated: argument 3: a record has no closing brace"},
    {"a value among records", "app.ItemListUpdated 0 0 {lastValue=1} 7",
     "line 1: app.ItemListUpdated: argument 3: a list of records is braced records: "
     "{field=value ...}"},
    {"a field without a value",
     "app.ItemListUpdated 0 0 lastValue=", "line 1: field lastValue has no value"},
    {"a field without a name", "app.ItemListUpdated 0 0 =1",
     "line 1: a field has no name before \"=\""},
    {"a wait without its time", "wait", "line 1: wait takes one number of milliseconds"},
    {"a negative wait", "wait -1", "line 1: wait takes 0 to 3600000 milliseconds, not -1"},
    {"a wait past an hour", "wait 3600001",
     "line 1: wait takes 0 to 3600000 milliseconds, not 3600001"},
    {"a wait in words", "wait soon", "line 1: wait takes 0 to 3600000 milliseconds, not soon"},
    {"a snapshot into another folder", "snapshot \"../x\"",
     "line 1: snapshot takes one name of letters, digits, '-', '_' and '.', and may name a "
     "window class in quotes"},
    {"a hidden snapshot name", "snapshot .png",
     "line 1: snapshot takes one name of letters, digits, '-', '_' and '.', and may name a "
     "window class in quotes"},
    {"a snapshot of two names", "snapshot a b",
     "line 1: snapshot names the window it shows by its class, in quotes"},
    {"a window's picture of no class", "snapshot a \"\"",
     "line 1: snapshot names the window it shows by its class, in quotes"},
    {"a snapshot of three names", "snapshot a \"Wnd\" \"Other\"",
     "line 1: snapshot takes one name of letters, digits, '-', '_' and '.', and may name a "
     "window class in quotes"},
    {"typing without a text", "type \"Wnd\"",
     "line 1: type takes a window class and a text, both in quotes"},
    {"typing a bare word", "type \"Wnd\" hello",
     "line 1: type takes a window class and a text, both in quotes"},
    {"a click on no control", "click \"Wnd\" \"\"",
     "line 1: click takes a window class and a control's name, in quotes"},
    {"a right click on no control", "rclick \"Wnd\" \"\"",
     "line 1: rclick takes a window class and a control's name, in quotes"},
    {"a right click with a bare word", "rclick \"Wnd\" edit_header",
     "line 1: rclick takes a window class and a control's name, in quotes"},
    {"maximising no window", "maximize", "line 1: maximize takes a window class, in quotes"},
    {"restoring a bare word", "restore Wnd", "line 1: restore takes a window class, in quotes"},
    {"an item's click without its text", "clickitem \"Wnd\" \"chat_list\"",
     "line 1: clickitem takes a window class, a list's name and an item's text, in quotes"},
    {"an item's click on an empty text", "clickitem \"Wnd\" \"chat_list\" \"\"",
     "line 1: clickitem takes a window class, a list's name and an item's text, in quotes"},
    {"an item's click with a bare word", "clickitem \"Wnd\" chat_list \"Starred\"",
     "line 1: clickitem takes a window class, a list's name and an item's text, in quotes"},
    {"an item's hover without its text", "hoveritem \"Wnd\" \"msg_list\"",
     "line 1: hoveritem takes a window class, a list's name and an item's text, in quotes"},
    {"a control in a row without its index", "clickin \"Wnd\" \"msg_list\" \"Hi\" \"chip\"",
     "line 1: clickin takes a window class, a list's name, an item's text and a control's name, "
     "in quotes, and the control's index from 0 to 65535"},
    {"a control in a row with a negative index", "hoverin \"Wnd\" \"msg_list\" \"Hi\" \"chip\" -1",
     "line 1: hoverin takes a window class, a list's name, an item's text and a control's name, "
     "in quotes, and the control's index from 0 to 65535"},
    {"a control in a row with no name", "hoverin \"Wnd\" \"msg_list\" \"Hi\" \"\" 0",
     "line 1: hoverin takes a window class, a list's name, an item's text and a control's name, "
     "in quotes, and the control's index from 0 to 65535"},
    {"an item's right click with a bare word", "rclickitem \"Wnd\" msg_list \"Morning!\"",
     "line 1: rclickitem takes a window class, a list's name and an item's text, in quotes"},
    {"a text's click on an empty text", "clicktext \"Wnd\" \"\"",
     "line 1: clicktext takes a window class and a button's text, in quotes"},
    {"a text's click with a bare word", "clicktext \"Wnd\" Reply",
     "line 1: clicktext takes a window class and a button's text, in quotes"},
    {"a link's click on an empty text", "clicklink \"Wnd\" \"\"",
     "line 1: clicklink takes a window class and a link's text, in quotes"},
    {"a link's click without its text", "clicklink \"Wnd\"",
     "line 1: clicklink takes a window class and a link's text, in quotes"},
    {"a hover over no control", "hover \"Wnd\" \"\"",
     "line 1: hover takes a window class and a control's name, in quotes"},
    {"a hover with a bare word", "hover \"Wnd\" btn_info",
     "line 1: hover takes a window class and a control's name, in quotes"},
    {"a link without its index", "link \"Wnd\" \"desc\"",
     "line 1: link takes a window class and a control's name, in quotes, and a link index from "
     "0 to 65535"},
    {"a link before the first", "link \"Wnd\" \"desc\" -1",
     "line 1: link takes a window class and a control's name, in quotes, and a link index from "
     "0 to 65535"},
    {"a link index past the range", "link \"Wnd\" \"desc\" 65536",
     "line 1: link takes a window class and a control's name, in quotes, and a link index from "
     "0 to 65535"},
    {"a link index as text", "link \"Wnd\" \"desc\" \"0\"",
     "line 1: link takes a window class and a control's name, in quotes, and a link index from "
     "0 to 65535"},
    {"a selection without its end", "select \"Wnd\" \"re\" 1",
     "line 1: select takes a window class and a control's name in quotes, a start from 0 and "
     "an end from 0 (-1: the text's end)"},
    {"a selection before the text", "select \"Wnd\" \"re\" -1 4",
     "line 1: select takes a window class and a control's name in quotes, a start from 0 and "
     "an end from 0 (-1: the text's end)"},
    {"a selection past 31 bits", "select \"Wnd\" \"re\" 0 2147483648",
     "line 1: select takes a window class and a control's name in quotes, a start from 0 and "
     "an end from 0 (-1: the text's end)"},
    {"a chord without its key", "chord \"Wnd\" 17",
     "line 1: chord takes a window class in quotes and two key codes from 1 to 254"},
    {"a chord of key 0", "chord \"Wnd\" 17 0",
     "line 1: chord takes a window class in quotes and two key codes from 1 to 254"},
    {"a chord past the key codes", "chord \"Wnd\" 255 86",
     "line 1: chord takes a window class in quotes and two key codes from 1 to 254"},
    {"a chord of no class", "chord \"\" 17 86",
     "line 1: chord takes a window class in quotes and two key codes from 1 to 254"},
    {"a tray pick without its command", "tray",
     "line 1: tray takes one menu command from 1 to 65535"},
    {"a tray pick of command 0", "tray 0", "line 1: tray takes one menu command from 1 to 65535"},
    {"a tray pick past 16 bits", "tray 65536",
     "line 1: tray takes one menu command from 1 to 65535"},
    {"a tray pick of a quoted command", "tray \"10019\"",
     "line 1: tray takes one menu command from 1 to 65535"},
    {"a tray pick of two commands", "tray 10019 10029",
     "line 1: tray takes one menu command from 1 to 65535"},
    {"a menu pick without its command", "menu",
     "line 1: menu takes one menu command from 0 to 65535, or close"},
    {"a menu pick past 16 bits", "menu 65536",
     "line 1: menu takes one menu command from 0 to 65535, or close"},
    {"a menu pick of a word", "menu shut",
     "line 1: menu takes one menu command from 0 to 65535, or close"},
    {"a menu pick of two commands", "menu 69 70",
     "line 1: menu takes one menu command from 0 to 65535, or close"},
    {"a line that is not UTF-8", "app.UpdateText \"\xC3\x28\"", "line 1: the line is not UTF-8"},
    {"the line counts blank lines, comments and CR LF",
     "# first\r\n\r\nwait 1\r\n  # fourth\r\napp.Nope\r\nwait 1\r\n",
     "line 5: unknown step \"app.Nope\""},
    {"a number in a list of texts", "threads.CommentsRemoved 1 2 3 \"a\" 4",
     "line 1: threads.CommentsRemoved: argument 4: a list of texts holds only quoted texts"},
    {"the first bad line of several", "wait x\napp.Nope",
     "line 1: wait takes 0 to 3600000 "
     "milliseconds, not x"},
};

class ScriptFileBadLineTest : public ::testing::TestWithParam<BadScriptRow> {};

TEST_P(ScriptFileBadLineTest, IsRefusedWithItsNumberAndWhy) {
  const BadScriptRow& row = GetParam();
  sim::ScriptFile file;
  std::string error;
  ASSERT_TRUE(file.Parse("wait 5\nsnapshot kept\n", &error)) << error;
  EXPECT_FALSE(file.Parse(row.text, &error));
  EXPECT_EQ(error, row.error);
  // The script read before stays as it was.
  ASSERT_EQ(file.Steps().size(), 2u);
  EXPECT_EQ(file.Steps()[1].name, "kept");
}

INSTANTIATE_TEST_SUITE_P(Lines, ScriptFileBadLineTest, ::testing::ValuesIn(kBadRows),
                         RowName<BadScriptRow>);

TEST(ScriptFileLoadTest, ANulOrAMissingFileIsRefused) {
  sim::ScriptFile file;
  std::string error;
  EXPECT_FALSE(file.Parse(std::string_view("wait 1\nwait\0 1\n", 14), &error));
  EXPECT_EQ(error, "line 2: the line holds a NUL character");
  EXPECT_FALSE(file.Load("/nonexistent/folder/demo.script", &error));
  EXPECT_EQ(error, "/nonexistent/folder/demo.script: the script cannot be read");
}

// Waits and snapshots go to the runner's hooks in the file's order, and a wait that answers
// false ends the run: the steps after it never reach the backend.
TEST_F(ScriptFileTest, RunsStepsInOrderUntilAWaitStopsIt) {
  sim::ScriptFile file;
  std::string error;
  ASSERT_TRUE(file.Parse(
      "app.AppRequest 1 0\nwait 10\nsnapshot first-picture\n\nwait 20 # the module quits\n"
      "app.AppRequest 2 0\n",
      &error))
      << error;
  std::vector<std::string> seen;
  sim::ScriptHooks hooks;
  hooks.before = [&](const sim::ScriptStep& step) {
    seen.push_back(std::to_string(step.line) + ": " + step.text);
  };
  hooks.wait = [&](unsigned ms) {
    seen.push_back("wait " + std::to_string(ms));
    Pump();
    return ms != 20;
  };
  hooks.snapshot = [&](const std::string& name) { seen.push_back("picture " + name); };
  EXPECT_EQ(file.Run(host_->Script(), hooks), 4u);
  Pump();
  EXPECT_EQ(seen, (std::vector<std::string>{"1: app.AppRequest 1 0", "2: wait 10", "wait 10",
                                            "3: snapshot first-picture", "picture first-picture",
                                            "5: wait 20", "wait 20"}));
  EXPECT_EQ(sink_.calls, (std::vector<std::string>{"AppRequest(1,0)"}));
}

// A snapshot that names a window class pictures that window alone: it reaches the window's
// hook with its class, never the screen's, and a plain snapshot never the window's.
TEST_F(ScriptFileTest, ASnapshotOfOneWindowGoesToTheWindowsHook) {
  sim::ScriptFile file;
  std::string error;
  ASSERT_TRUE(file.Parse("snapshot docked \"KChatWindow\"\nsnapshot \"screen\"\n", &error))
      << error;
  std::vector<std::string> seen;
  sim::ScriptHooks hooks;
  hooks.snapshot = [&](const std::string& name) { seen.push_back("screen " + name); };
  hooks.windowSnapshot = [&](const std::string& name, const std::u16string& window) {
    seen.push_back("window " + name + " of " + pt::Utf16ToUtf8(window));
  };
  EXPECT_EQ(file.Run(host_->Script(), hooks), 2u);
  EXPECT_EQ(seen, (std::vector<std::string>{"window docked of KChatWindow", "screen screen"}));
  // Without a window's hook the window's picture is not taken in the screen's place.
  seen.clear();
  hooks.windowSnapshot = nullptr;
  EXPECT_EQ(file.Run(host_->Script(), hooks), 2u);
  EXPECT_EQ(seen, (std::vector<std::string>{"screen screen"}));
}

// The user's steps reach their hooks with what the line wrote.
TEST_F(ScriptFileTest, TypingSelectingAndClickingGoToTheirHooks) {
  sim::ScriptFile file;
  std::string error;
  ASSERT_TRUE(
      file.Parse("type \"ChatWnd\" \"Ship \\\"it\\\"\"\n"
                 "select \"ChatWnd\" \"rich_input\" 5 9\n"
                 "select \"ChatWnd\" \"rich_input\" 0 -1\n"
                 "click \"ChatWnd\" \"btn_bold\"\n"
                 "clickitem \"ChatWnd\" \"chat_list\" \"Starred Messages\"\n"
                 "rclick \"ChatWnd\" \"edit_header\"\n"
                 "clicktext \"ChatWnd\" \"Show issues\"\n"
                 "link \"ChatWnd\" \"desc\" 0x2\n"
                 "hover \"ChatWnd\" \"btn_info\"\n"
                 "hoveritem \"ChatWnd\" \"msg_list\" \"be there\"\n"
                 "clicklink \"ChatWnd\" \"@Rui\"\n"
                 "rclickitem \"ChatWnd\" \"msg_list\" \"Review\"\n"
                 "hoverin \"ChatWnd\" \"msg_list\" \"Back\" \"chip\" 0\n"
                 "clickin \"ChatWnd\" \"msg_list\" \"Back\" \"btn_add\" 0x1\n",
                 &error))
      << error;
  std::vector<std::string> seen;
  sim::ScriptHooks hooks;
  hooks.type = [&](const std::u16string& window, const std::u16string& text) {
    seen.push_back("type " + pt::Utf16ToUtf8(window) + " " + pt::Utf16ToUtf8(text));
  };
  hooks.select = [&](const std::u16string& window, const std::u16string& control, long start,
                     long end) {
    seen.push_back("select " + pt::Utf16ToUtf8(window) + " " + pt::Utf16ToUtf8(control) + " " +
                   std::to_string(start) + " " + std::to_string(end));
  };
  hooks.click = [&](const std::u16string& window, const std::u16string& control) {
    seen.push_back("click " + pt::Utf16ToUtf8(window) + " " + pt::Utf16ToUtf8(control));
  };
  hooks.clickItem = [&](const std::u16string& window, const std::u16string& list,
                        const std::u16string& text) {
    seen.push_back("clickitem " + pt::Utf16ToUtf8(window) + " " + pt::Utf16ToUtf8(list) + " " +
                   pt::Utf16ToUtf8(text));
  };
  hooks.rclick = [&](const std::u16string& window, const std::u16string& control) {
    seen.push_back("rclick " + pt::Utf16ToUtf8(window) + " " + pt::Utf16ToUtf8(control));
  };
  hooks.clickText = [&](const std::u16string& window, const std::u16string& text) {
    seen.push_back("clicktext " + pt::Utf16ToUtf8(window) + " " + pt::Utf16ToUtf8(text));
  };
  hooks.link = [&](const std::u16string& window, const std::u16string& control, int index) {
    seen.push_back("link " + pt::Utf16ToUtf8(window) + " " + pt::Utf16ToUtf8(control) + " " +
                   std::to_string(index));
  };
  hooks.hover = [&](const std::u16string& window, const std::u16string& control) {
    seen.push_back("hover " + pt::Utf16ToUtf8(window) + " " + pt::Utf16ToUtf8(control));
  };
  hooks.hoverItem = [&](const std::u16string& window, const std::u16string& list,
                        const std::u16string& text) {
    seen.push_back("hoveritem " + pt::Utf16ToUtf8(window) + " " + pt::Utf16ToUtf8(list) + " " +
                   pt::Utf16ToUtf8(text));
  };
  hooks.clickLink = [&](const std::u16string& window, const std::u16string& text) {
    seen.push_back("clicklink " + pt::Utf16ToUtf8(window) + " " + pt::Utf16ToUtf8(text));
  };
  hooks.rclickItem = [&](const std::u16string& window, const std::u16string& list,
                         const std::u16string& text) {
    seen.push_back("rclickitem " + pt::Utf16ToUtf8(window) + " " + pt::Utf16ToUtf8(list) + " " +
                   pt::Utf16ToUtf8(text));
  };
  hooks.inItem = [&](const std::u16string& window, const std::u16string& list,
                     const std::u16string& text, const std::u16string& control, int index,
                     bool click) {
    seen.push_back(std::string(click ? "clickin " : "hoverin ") + pt::Utf16ToUtf8(window) + " " +
                   pt::Utf16ToUtf8(list) + " " + pt::Utf16ToUtf8(text) + " " +
                   pt::Utf16ToUtf8(control) + " " + std::to_string(index));
  };
  EXPECT_EQ(file.Run(host_->Script(), hooks), 14u);
  EXPECT_EQ(seen,
            (std::vector<std::string>{
                "type ChatWnd Ship \"it\"", "select ChatWnd rich_input 5 9",
                "select ChatWnd rich_input 0 -1", "click ChatWnd btn_bold",
                "clickitem ChatWnd chat_list Starred Messages", "rclick ChatWnd edit_header",
                "clicktext ChatWnd Show issues", "link ChatWnd desc 2", "hover ChatWnd btn_info",
                "hoveritem ChatWnd msg_list be there", "clicklink ChatWnd @Rui",
                "rclickitem ChatWnd msg_list Review", "hoverin ChatWnd msg_list Back chip 0",
                "clickin ChatWnd msg_list Back btn_add 1"}));
  // Without hooks the steps do nothing.
  EXPECT_EQ(file.Run(host_->Script(), sim::ScriptHooks{}), 14u);
}

TEST_F(ScriptFileTest, MaximisingAndRestoringGoToTheirHook) {
  sim::ScriptFile file;
  std::string error;
  ASSERT_TRUE(file.Parse("maximize \"MainWnd\"\nrestore \"MainWnd\"\n", &error)) << error;
  std::vector<std::string> seen;
  sim::ScriptHooks hooks;
  hooks.windowState = [&](const std::u16string& window, bool maximize) {
    seen.push_back((maximize ? "maximize " : "restore ") + pt::Utf16ToUtf8(window));
  };
  EXPECT_EQ(file.Run(host_->Script(), hooks), 2u);
  EXPECT_EQ(seen, (std::vector<std::string>{"maximize MainWnd", "restore MainWnd"}));
}

TEST_F(ScriptFileTest, AChordGoesToItsHookWithTheKeyHeldAndTheKeyPressed) {
  sim::ScriptFile file;
  std::string error;
  ASSERT_TRUE(file.Parse("chord \"ChatWnd\" 17 86\nchord \"ChatWnd\" 0x10 0x41\n", &error))
      << error;
  std::vector<std::string> seen;
  sim::ScriptHooks hooks;
  hooks.chord = [&](const std::u16string& window, unsigned modifier, unsigned key) {
    seen.push_back(pt::Utf16ToUtf8(window) + " " + std::to_string(modifier) + "+" +
                   std::to_string(key));
  };
  hooks.press = [&](const std::u16string&, unsigned key) {
    seen.push_back("press " + std::to_string(key));
  };
  EXPECT_EQ(file.Run(host_->Script(), hooks), 2u);
  EXPECT_EQ(seen, (std::vector<std::string>{"ChatWnd 17+86", "ChatWnd 16+65"}));
}

TEST_F(ScriptFileTest, ATrayPickGoesToItsHookWithItsCommand) {
  sim::ScriptFile file;
  std::string error;
  ASSERT_TRUE(file.Parse("tray 10019\ntray 0x271D\n", &error)) << error;
  std::vector<unsigned> picked;
  sim::ScriptHooks hooks;
  hooks.tray = [&](unsigned command) { picked.push_back(command); };
  EXPECT_EQ(file.Run(host_->Script(), hooks), 2u);
  EXPECT_EQ(picked, (std::vector<unsigned>{10019u, 10013u}));
}

TEST_F(ScriptFileTest, ADrawMenuPickGoesToItsHookWithItsCommandOrTheClose) {
  sim::ScriptFile file;
  std::string error;
  ASSERT_TRUE(file.Parse("menu 69\nmenu 0\nmenu close\n", &error)) << error;
  std::vector<std::string> picked;
  sim::ScriptHooks hooks;
  hooks.menu = [&](unsigned command, bool close) {
    picked.push_back(close ? "close" : std::to_string(command));
  };
  EXPECT_EQ(file.Run(host_->Script(), hooks), 3u);
  EXPECT_EQ(picked, (std::vector<std::string>{"69", "0", "close"}));
}

}  // namespace

// The meeting state's two forms: a name with two rows takes the one its arguments fit.
TEST_F(ScriptFileTest, TheMeetingStateStepTakesTheFormItsArgumentsFit) {
  struct Row {
    const char* text;
    const char* request;
  };
  const Row rows[] = {
      {"app.MeetingState 2", "app.MeetingState N"},
      {"app.MeetingState", "app.MeetingState"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    sim::SimHost::ClearSinkCalls();
    RunText(row.text);
    EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor(row.request));
  }
  EXPECT_EQ(host_->Conf().GetMeetingState(), 2);
  sim::ScriptFile file;
  std::string error;
  EXPECT_FALSE(file.Parse("app.MeetingState 1 2", &error));
  EXPECT_NE(error.find("app.MeetingState"), std::string::npos) << error;
}

namespace {

TEST_F(ScriptFileTest, ADropNamesAWindowAControlAndPlainFilesOfTheDemo) {
  sim::ScriptFile file;
  std::string error;
  ASSERT_TRUE(file.Parse("drop \"MainWnd\" \"msg_list\" \"photo.jpg\" \"report.pdf\"\n", &error))
      << error;
  std::vector<std::string> seen;
  sim::ScriptHooks hooks;
  hooks.drop = [&](const std::u16string& window, const std::u16string& control,
                   const std::vector<std::u16string>& files) {
    std::string line = "drop " + pt::Utf16ToUtf8(window) + " " + pt::Utf16ToUtf8(control);
    for (const std::u16string& name : files) line += " " + pt::Utf16ToUtf8(name);
    seen.push_back(line);
  };
  EXPECT_EQ(file.Run(host_->Script(), hooks), 1u);
  EXPECT_EQ(seen, (std::vector<std::string>{"drop MainWnd msg_list photo.jpg report.pdf"}));

  for (const char* bad :
       {"drop \"MainWnd\" \"msg_list\"\n", "drop \"MainWnd\" \"msg_list\" \"../secret.txt\"\n",
        "drop \"MainWnd\" \"msg_list\" \".hidden\"\n",
        "drop \"MainWnd\" \"msg_list\" photo.jpg\n"}) {
    SCOPED_TRACE(bad);
    sim::ScriptFile refused;
    EXPECT_FALSE(refused.Parse(bad, &error));
    EXPECT_NE(error.find("drop takes"), std::string::npos) << error;
  }
}

}  // namespace

namespace {

TEST_F(ScriptFileTest, AChosenFileIsOnePlainNameOfTheDemoHandedToTheNextFileDialog) {
  sim::ScriptFile file;
  std::string error;
  ASSERT_TRUE(file.Parse("choosefile \"sketch.png\"\n", &error)) << error;
  std::vector<std::u16string> seen;
  sim::ScriptHooks hooks;
  hooks.chooseFile = [&](const std::u16string& name) { seen.push_back(name); };
  EXPECT_EQ(file.Run(host_->Script(), hooks), 1u);
  EXPECT_EQ(seen, (std::vector<std::u16string>{u"sketch.png"}));

  for (const char* bad :
       {"choosefile\n", "choosefile \"..\\\\sketch.png\"\n", "choosefile \"../sketch.png\"\n",
        "choosefile sketch.png\n", "choosefile \"a.png\" \"b.png\"\n"}) {
    SCOPED_TRACE(bad);
    sim::ScriptFile refused;
    EXPECT_FALSE(refused.Parse(bad, &error));
    EXPECT_NE(error.find("choosefile takes"), std::string::npos) << error;
  }
}

}  // namespace
