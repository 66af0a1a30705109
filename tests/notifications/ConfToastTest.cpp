// The conference process's toasts: 20025 shows one, 20026 removes some, a click on one is
// reported back as 20027; outside text is bounded and read by type.

#include <gtest/gtest.h>

#include <string>

#include "host/MeetingResultRecord.h"
#include "notifications/toasts/ToasterMgr.h"
#include "sim/SimAppModule.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/ModuleFixture.h"
#include "support/module/ToasterTestApi.h"
#include "testing/Policies.h"
#include "win32/Utf.h"

namespace {

constexpr int kSkipUpdatePolicy = 268;

// Makes a std::u16string, so that the expectations below compare text by content and print it when
// they fail.
std::u16string ConfField(const Vrel::CStringW& text) { return text.GetString(); }

bool ParseShow(const std::string& json, tagToastData& record) {
  return CToasterMgr::ParseShowToastJson(json.data(), json.size(), record);
}

// Signs in first, then swaps in a recording notifier, so every toast or removal a test sees comes
// from its own messages. The module takes ownership of the notifier; the fixture keeps a plain
// pointer that is good only while that notifier stays installed.
class ConfToastTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    auto notifier = std::make_unique<RecordingToastNotifier>();
    // The pointer has to be read before the move below, which leaves the local unique_ptr null.
    m_notifier = notifier.get();
    CToasterTestApi::InstallNotifier(std::move(notifier));
  }
  // Hands the text over as bare bytes without a closing zero, then pumps, so the message has been
  // handled when the caller checks the notifier.
  void Conf(int number, const std::string& json) {
    Host().Script().ConfMessage(number, std::vector<unsigned char>(json.begin(), json.end()));
    Pump();
  }
  RecordingToastNotifier* m_notifier = nullptr;
};

TEST_F(ConfToastTest, MembersReadByTheirType) {
  struct Row {
    const char* json;
    int scenario;
    bool onlyUpdate;
    UINT expiration;
  };
  // Scenario names match by exact case: "alarm" gives 1, "Alarm" gives 0. only_update counts as
  // set for the number 1, but not for true or "1". A negative expiration, or one written as a
  // string, ends as 0.
  const Row rows[] = {
      {R"({"scenario":"alarm","only_update":1,"expiration":30})", 1, true, 30},
      {R"({"scenario":"reminder","only_update":0})", 2, false, 0},
      {R"({"scenario":"incomingCall"})", 3, false, 0},
      {R"({"scenario":"Alarm","only_update":true,"expiration":-5})", 0, false, 0},
      {R"({"scenario":7,"only_update":"1","expiration":"30"})", 0, false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    tagToastData record;
    ASSERT_TRUE(ParseShow(row.json, record));
    EXPECT_EQ(row.scenario, record.scenario);
    EXPECT_EQ(row.onlyUpdate, record.onlyUpdate);
    EXPECT_EQ(row.expiration, record.expiration);
  }
  tagToastData record;
  // A member of the wrong type reads as if absent and does not fail the parse: the numeric
  // toast_id leaves the id empty. crop_circle wants a real boolean, so 1 is false here, the
  // reverse of only_update.
  ASSERT_TRUE(ParseShow(R"({"toast_id":5,"title":"T","logo_image":{"path":"p","crop_circle":1},)"
                        R"("buttons":[{"text":"One","param":"p1"},{"text":2},{"text":"x"}]})",
                        record));
  EXPECT_EQ(u"", ConfField(record.id));
  EXPECT_EQ(u"T", ConfField(record.title));
  EXPECT_EQ(u"p", ConfField(record.logoPath));
  EXPECT_FALSE(record.cropCircle);
  EXPECT_EQ(u"One", ConfField(record.button1Text));
  EXPECT_EQ(u"p1", ConfField(record.button1Param));
  // The second button's text is a number, so its slot stays empty; the third button's "x" does not
  // move up into it.
  EXPECT_EQ(u"", ConfField(record.button2Text));
}

TEST_F(ConfToastTest, OutsideTextBeyondItsBoundsIsRefused) {
  tagToastData record;
  // The wrapper adds 12 characters to the 1,048,576 of the title, so the text is just over one
  // mebibyte.
  std::string big = R"({"title":")" + std::string(1024 * 1024, 'a') + R"("})";
  EXPECT_FALSE(ParseShow(big, record));
  EXPECT_FALSE(ParseShow(std::string(10000, '[') + std::string(10000, ']'), record));
  std::string deep17 = std::string(17, '[') + std::string(17, ']');
  // The outer object counts as a level: 1 + 16 = 17 is refused, while 1 + 15 = 16 further down is
  // accepted. That pair fixes the limit at 16.
  EXPECT_FALSE(ParseShow(R"({"a":)" + std::string(16, '[') + std::string(16, ']') + "}", record));
  EXPECT_FALSE(ParseShow(deep17, record));
  EXPECT_TRUE(ParseShow(R"({"a":)" + std::string(15, '[') + std::string(15, ']') + "}", record));
  // Brackets inside a string are text, not nesting.
  EXPECT_TRUE(ParseShow(R"({"title":")" + std::string(100, '[') + R"("})", record));
  EXPECT_FALSE(ParseShow("not json", record));
  // Valid JSON, but the root has to be an object.
  EXPECT_FALSE(ParseShow("[1]", record));
  EXPECT_FALSE(CToasterMgr::ParseShowToastJson(nullptr, 0, record));
  std::vector<Vrel::CStringW> ids;
  Vrel::CStringW group;
  EXPECT_FALSE(CToasterMgr::ParseRemoveToastJson(big.data(), big.size(), ids, group));
}

TEST_F(ConfToastTest, AShownToastCarriesItsParametersWrapped) {
  Conf(20025,
       R"({"toast_id":"c1","group":"ConfInvite","title":"Design review",)"
       R"("launch_param":"open;x=1","logo_image":{"path":"C:\\missing.png","crop_circle":true},)"
       R"("buttons":[{"text":"Rejoin","param":"rejoin=1"}]})");
  ASSERT_EQ(1u, m_notifier->shown.size());
  const tagToastData& toast = m_notifier->shown[0];
  EXPECT_EQ(u"ConfInvite", ConfField(toast.group));
  // The parameters are joined as name=value pairs with semicolons, so a semicolon inside a value
  // is written %3B; otherwise "open;x=1" would split into two pairs. The equals sign stays as it
  // is.
  EXPECT_EQ(u"From=Conf;LaunchParam=open%3Bx=1;ToastID=c1", ConfField(toast.launchParam));
  EXPECT_EQ(u"ButtonParam=rejoin=1;From=Conf;ToastID=c1", ConfField(toast.button1Param));
  // A button that was not sent gets no wrapper at all, not one holding just From and ToastID.
  EXPECT_EQ(u"", ConfField(toast.button2Param));
  // A logo that is no picture file is not handed on.
  EXPECT_NE(u"C:\\missing.png", ConfField(toast.logoPath));
  // The message asked for a round crop, but the flag is dropped together with the logo.
  EXPECT_FALSE(toast.cropCircle);
  Conf(20025, "not json");
  EXPECT_EQ(1u, m_notifier->shown.size());
}

TEST_F(ConfToastTest, RemovalNeedsAGroup) {
  Conf(20026, R"({"toast_id":"a","toast_id_array":["b",3,""]})");
  EXPECT_TRUE(m_notifier->removed.empty());
  // The single id and the array are merged, single id first; the number 3 and the empty string are
  // skipped, which leaves a and b.
  Conf(20026, R"({"toast_id":"a","toast_id_array":["b",3,""],"group":"G"})");
  const std::vector<std::u16string> named = {u"toast a G", u"toast b G"};
  EXPECT_EQ(named, m_notifier->removed);
  m_notifier->removed.clear();
  // With a group and no ids, the whole group goes in one call, not toast by toast.
  Conf(20026, R"({"group":"G"})");
  EXPECT_EQ(std::vector<std::u16string>{u"group G"}, m_notifier->removed);
}

TEST_F(ConfToastTest, AMeetingsEndTakesItsConferenceToasts) {
  // Without the update step the result reaches its dialog step.
  pt::testing::SetBooleanPolicy(kSkipUpdatePolicy, true);
  for (const char16_t* code : {u"1", u"2", u"44"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(code));
    // Cleared for each code, so that every result has to cause its own removal.
    m_notifier->removed.clear();
    tagMeetingResultRecord record;
    record.resultText = code;
    record.valid = 1;
    // Wider than 32 bits on purpose: it is 4886718345 in decimal, and a number cut to 32 bits
    // would give the group Unknown591751049.
    record.meetingNumber = 0x123456789LL;
    Host().Script().MeetingResult(record);
    Pump();
    EXPECT_EQ(std::vector<std::u16string>{u"group Unknown4886718345"}, m_notifier->removed);
  }
}

TEST_F(ConfToastTest, AClickIsReportedWithWhatWasClicked) {
  // Messages may have been sent before the clicks, so the checks count from here and not from
  // zero.
  const size_t before = Host().App().ConfMessages().size();
  CToasterMgr::GetInstance()->SendToastActivation(u"c1", u"", u"rejoin=1");
  CToasterMgr::GetInstance()->SendToastActivation(u"c2", u"", u"");
  CToasterMgr::GetInstance()->SendToastActivation(u"c3", u"body", u"");
  const auto& sent = Host().App().ConfMessages();
  ASSERT_EQ(before + 3, sent.size());
  auto text = [&](size_t i) {
    return std::string(sent[before + i].bytes.begin(), sent[before + i].bytes.end());
  };
  EXPECT_EQ(20027, sent[before].number);
  // An empty parameter is left out, and with both empty the whole activate_param object goes, as
  // for c2. The text ends with a newline, which is part of what is compared.
  EXPECT_EQ("{\"activate_param\":{\"button_param\":\"rejoin=1\"},\"toast_id\":\"c1\"}\n", text(0));
  EXPECT_EQ("{\"toast_id\":\"c2\"}\n", text(1));
  EXPECT_EQ("{\"activate_param\":{\"launch_param\":\"body\"},\"toast_id\":\"c3\"}\n", text(2));
}

}  // namespace
