// User settings beside the administrator's policies, and the policy provider that tells
// observers of changes through the UI thread's message loop.
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "PolicyReads.h"
#include "support/platform/DataRootFixture.h"
#include "support/platform/DesktopFixture.h"
#include "testing/Policies.h"
#include "vadorar/Policy.h"
#include "vadorar/PolicyUpdateObserver.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// Each call as one line, "248=Ctrl+W 271=(none)", ids in the order the change set gives.
class RecordingObserver final : public kpref::IPolicyUpdateObserver {
 public:
  void OnPolicyUpdated(const kpref::PolicyChangeSet& changes) override {
    std::string line;
    for (const auto& [id, item] : changes) {
      if (!line.empty()) line += ' ';
      line += std::to_string(int(id)) + '=';
      const kpref::IPolicyValue* value = item ? item->GetValue() : nullptr;
      line += value ? value->GetStringValue() : "(none)";
    }
    calls.push_back(line);
    if (during) during();
  }

  std::vector<std::string> calls;
  std::function<void()> during;  // run inside the call, after it is recorded
};

std::string ReadSettingsFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "(missing)";
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class UserSettingsTest : public pt::testing::DesktopFixture {
 protected:
  void TearDown() override {
    for (RecordingObserver* observer : {&first, &second}) Provider()->RemoveObserver(observer);
    EXPECT_EQ(pt::testing::PolicyObserverCount(), 0u) << "an observer was left registered";
    DesktopFixture::TearDown();
  }

  static kpref::IPolicyProvider* Provider() { return kpref::GetPolicyProvider(); }

  static std::string Boolean(int id) { return pt::test::QueriedBoolean(id); }
  static std::string Text(int id) { return pt::test::QueriedText(id); }
  static std::string Int32(int id) { return pt::test::QueriedInt32(id); }

  pt::test::DataRootScope root;
  RecordingObserver first, second;
};

using CallLines = std::vector<std::string>;

// ---- reads -----------------------------------------------------------------------------

enum class Kind { None, Boolean, Text, Int };
struct Setting {
  Kind kind = Kind::None;
  bool flag = false;
  const char16_t* text = u"";
  int number = 0;
};
constexpr Setting kNone{};
constexpr Setting Flag(bool v) { return {Kind::Boolean, v, u"", 0}; }
constexpr Setting Words(const char16_t* v) { return {Kind::Text, false, v, 0}; }
constexpr Setting Number(int v) { return {Kind::Int, false, u"", v}; }

TEST_F(UserSettingsTest, ReadsAnswerTheAdministratorElseTheUser) {
  struct Row {
    const char* name;
    Setting admin, user;
    std::string boolean, text, int32;
    bool fixed;
  };
  const Row rows[] = {
      {.name = "neither",
       .admin = kNone,
       .user = kNone,
       .boolean = "absent",
       .text = "absent",
       .int32 = "absent",
       .fixed = false},
      {.name = "the user's boolean",
       .admin = kNone,
       .user = Flag(true),
       .boolean = "true",
       .text = "absent",
       .int32 = "absent",
       .fixed = false},
      {.name = "the administrator over the user",
       .admin = Flag(false),
       .user = Flag(true),
       .boolean = "false",
       .text = "absent",
       .int32 = "absent",
       .fixed = true},
      {.name = "the user's text",
       .admin = kNone,
       .user = Words(u"120"),
       .boolean = "absent",
       .text = "120",
       .int32 = "absent",
       .fixed = false},
      {.name = "the administrator's text over the user's",
       .admin = Words(u"150"),
       .user = Words(u"80"),
       .boolean = "absent",
       .text = "150",
       .int32 = "absent",
       .fixed = true},
      {.name = "the user's number",
       .admin = kNone,
       .user = Number(65537),
       .boolean = "absent",
       .text = "absent",
       .int32 = "65537",
       .fixed = false},
      {.name = "a negative number",
       .admin = kNone,
       .user = Number(-2),
       .boolean = "absent",
       .text = "absent",
       .int32 = "-2",
       .fixed = false},
      {.name = "the administrator's number over the user's",
       .admin = Number(5),
       .user = Number(7),
       .boolean = "absent",
       .text = "absent",
       .int32 = "5",
       .fixed = true},
      // The administrator fixed the id: a value of another kind still hides the user's.
      {.name = "another kind still fixes",
       .admin = Words(u"x"),
       .user = Flag(true),
       .boolean = "absent",
       .text = "x",
       .int32 = "absent",
       .fixed = true},
      {.name = "a text of digits is no number",
       .admin = kNone,
       .user = Words(u"12"),
       .boolean = "absent",
       .text = "12",
       .int32 = "absent",
       .fixed = false},
  };
  int id = 300;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ++id;
    auto apply = [id](const Setting& s, bool admin) {
      switch (s.kind) {
        case Kind::None: break;
        case Kind::Boolean:
          admin ? pt::testing::SetBooleanPolicy(id, s.flag)
                : pt::testing::SetBooleanUserSetting(id, s.flag);
          break;
        case Kind::Text:
          admin ? pt::testing::SetStringPolicy(id, s.text)
                : pt::testing::SetStringUserSetting(id, s.text);
          break;
        case Kind::Int:
          admin ? pt::testing::SetInt32Policy(id, s.number)
                : pt::testing::SetInt32UserSetting(id, s.number);
          break;
      }
    };
    apply(row.admin, true);
    apply(row.user, false);
    EXPECT_EQ(Boolean(id), row.boolean);
    EXPECT_EQ(Text(id), row.text);
    EXPECT_EQ(Int32(id), row.int32);
    EXPECT_EQ(IsPolicyValueFixed(id) != FALSE, row.fixed);
    bool value = false, fixed = !row.fixed;
    EXPECT_EQ(QueryBooleanPolicyValueFromMemory(id, value, fixed) != FALSE,
              row.boolean != "absent");
    EXPECT_EQ(fixed, row.fixed);
  }
}

TEST_F(UserSettingsTest, WritesAreStoredAndReadBack) {
  EXPECT_TRUE(Vrel::UpdateUserSettingAsString(271, u"Ctrl+\u00e9", 1, nullptr));
  EXPECT_TRUE(Vrel::UpdateUserSettingAsBoolean(274, true, 1, nullptr));
  EXPECT_TRUE(Vrel::UpdateUserSettingAsInt32(187, 65537, 0, nullptr));
  EXPECT_FALSE(Vrel::UpdateUserSettingAsString(272, nullptr, 1, nullptr));
  EXPECT_FALSE(Vrel::UpdateUserSettingAsBoolean(70000, true, 1, nullptr));
  EXPECT_FALSE(Vrel::UpdateUserSettingAsInt32(-1, 1, 1, nullptr));
  EXPECT_EQ(Text(271), "Ctrl+\xc3\xa9");
  EXPECT_EQ(Boolean(274), "true");
  EXPECT_EQ(Int32(187), "65537");
  EXPECT_EQ(Text(272), "absent");
  // The settings live in their own file beside the policies; the policies stay unset.
  EXPECT_EQ(pt::testing::UserSettingsPath(), root.root() + "/user_settings.json");
  EXPECT_FALSE(std::filesystem::exists(root.root() + "/policies.json"));
  EXPECT_FALSE(IsPolicyValueFixed(271));
  // Replacing a value's kind is a write like any other.
  EXPECT_TRUE(Vrel::UpdateUserSettingAsInt32(274, 1, 1, nullptr));
  EXPECT_EQ(Boolean(274), "absent");
  EXPECT_EQ(Int32(274), "1");
}

// A file that cannot be written leaves the earlier value, and tells nobody.
TEST_F(UserSettingsTest, AWriteThatFailsChangesNothing) {
  ASSERT_TRUE(Vrel::UpdateUserSettingAsString(271, u"100", 1, nullptr));
  ASSERT_TRUE(Provider()->AddObserver(&first, {271}));
  std::filesystem::create_directory(pt::testing::UserSettingsPath() + ".tmp");
  EXPECT_FALSE(Vrel::UpdateUserSettingAsString(271, u"120", 1, nullptr));
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(Text(271), "100");
  EXPECT_EQ(first.calls, CallLines{});
}

// ---- the provider ----------------------------------------------------------------------

TEST_F(UserSettingsTest, AChangeReachesItsObserversAtTheNextPumpButNotTheWriter) {
  ASSERT_TRUE(Provider()->AddObserver(&first, {271, 266, 187}));
  ASSERT_TRUE(Provider()->AddObserver(&second, {271, 266}));
  EXPECT_EQ(pt::testing::PolicyObserverCount(), 2u);

  EXPECT_TRUE(Vrel::UpdateUserSettingAsString(271, u"120", 1, &first));
  EXPECT_EQ(second.calls, CallLines{}) << "told inside the write";
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(first.calls, CallLines{});
  EXPECT_EQ(second.calls, CallLines{"271=120"});

  // Booleans read "true" or "false", numbers in decimal; an id nobody observes is quiet.
  EXPECT_TRUE(Vrel::UpdateUserSettingAsBoolean(266, true, 1, nullptr));
  EXPECT_TRUE(Vrel::UpdateUserSettingAsInt32(187, -65537, 1, &second));
  EXPECT_TRUE(Vrel::UpdateUserSettingAsInt32(999, 1, 1, nullptr));
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(first.calls, (CallLines{"187=-65537 266=true"}));
  EXPECT_EQ(second.calls, (CallLines{"271=120", "266=true"}));

  // A write with no notice, or of the value already stored, tells nobody.
  first.calls.clear();
  second.calls.clear();
  EXPECT_TRUE(Vrel::UpdateUserSettingAsBoolean(266, false, 0, nullptr));
  EXPECT_TRUE(Vrel::UpdateUserSettingAsString(271, u"120", 1, nullptr));
  EXPECT_TRUE(Vrel::UpdateUserSettingAsInt32(187, -65537, 1, nullptr));
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(Boolean(266), "false");
  EXPECT_EQ(first.calls, CallLines{});
  EXPECT_EQ(second.calls, CallLines{});
}

TEST_F(UserSettingsTest, ChangesBeforeThePumpAreOneCallInIdOrder) {
  ASSERT_TRUE(Provider()->AddObserver(&first, {250, 248, 300, 301}));
  pt::testing::SetStringUserSetting(301, u"mine");
  pt::testing::PumpUntilIdle();
  first.calls.clear();

  Vrel::UpdateUserSettingAsString(250, u"a", 1, nullptr);
  pt::testing::SetBooleanPolicy(300, true);
  Vrel::UpdateUserSettingAsString(248, u"b", 1, nullptr);
  Vrel::UpdateUserSettingAsString(250, u"c", 1, nullptr);  // the latest value goes
  pt::testing::SetStringPolicy(301, u"fixed");
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(first.calls, CallLines{"248=b 250=c 300=true 301=fixed"});

  // A removed policy: an item without a value, unless the user's setting shows again.
  pt::testing::RemovePolicy(300);
  pt::testing::RemovePolicy(301);
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(first.calls.back(), "300=(none) 301=mine");
}

// What the queries answer is what counts: a write hidden by the administrator's policy, or
// a policy equal to the user's setting, changes nothing anyone reads.
TEST_F(UserSettingsTest, OnlyAChangedAnswerIsTold) {
  ASSERT_TRUE(Provider()->AddObserver(&first, {271}));
  pt::testing::SetStringUserSetting(271, u"100");
  pt::testing::SetStringPolicy(271, u"100");
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(first.calls, CallLines{"271=100"});

  pt::testing::SetStringPolicy(271, u"150");
  Vrel::UpdateUserSettingAsString(271, u"120", 1, nullptr);
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(first.calls, (CallLines{"271=100", "271=150"}));

  pt::testing::RemovePolicy(271);
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(first.calls, (CallLines{"271=100", "271=150", "271=120"}));

  // A whole new administrator document is compared id by id too.
  pt::testing::WritePolicyDocument(R"({"271": "200", "9": true})");
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(first.calls.back(), "271=200");
  EXPECT_EQ(first.calls.size(), 4u);
}

TEST_F(UserSettingsTest, AnObserverRemovedBeforeThePumpIsNotCalled) {
  auto gone = std::make_unique<RecordingObserver>();
  ASSERT_TRUE(Provider()->AddObserver(gone.get(), {271}));
  ASSERT_TRUE(Provider()->AddObserver(&first, {271, 272}));
  Vrel::UpdateUserSettingAsString(271, u"120", 1, nullptr);
  Vrel::UpdateUserSettingAsString(272, u"x", 1, nullptr);
  EXPECT_TRUE(Provider()->RemoveObserver(gone.get()));
  gone.reset();  // a call now would reach freed memory
  // Taking back one id drops its queued change and keeps the others.
  EXPECT_TRUE(Provider()->RemoveObserver(&first, {272}));
  EXPECT_EQ(pt::testing::ObservedPolicyIds(&first), std::vector<int>{271});
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(first.calls, CallLines{"271=120"});
  EXPECT_FALSE(Provider()->RemoveObserver(&second)) << "never registered";

  // An observer removed inside an earlier observer's call of the same pump is skipped.
  ASSERT_TRUE(Provider()->AddObserver(&second, {271}));
  first.during = [&] { Provider()->RemoveObserver(&second); };
  Vrel::UpdateUserSettingAsString(271, u"150", 1, nullptr);
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(first.calls, (CallLines{"271=120", "271=150"}));
  EXPECT_EQ(second.calls, CallLines{});
  EXPECT_EQ(pt::testing::PolicyObserverCount(), 1u);

  // The last observer may leave inside its own call; a later one is told as before.
  first.during = [&] { Provider()->RemoveObserver(&first); };
  Vrel::UpdateUserSettingAsString(271, u"180", 1, nullptr);
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(first.calls.back(), "271=180");
  EXPECT_EQ(pt::testing::PolicyObserverCount(), 0u);
  ASSERT_TRUE(Provider()->AddObserver(&second, {271}));
  Vrel::UpdateUserSettingAsString(271, u"200", 1, nullptr);
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(second.calls, CallLines{"271=200"});
  EXPECT_EQ(first.calls.size(), 3u);
}

TEST_F(UserSettingsTest, RegistrationsAddUpAndEndWithTheirLastId) {
  EXPECT_FALSE(Provider()->AddObserver(nullptr, {271}));
  EXPECT_FALSE(Provider()->AddObserver(&first, std::vector<kpref::kPolicyId>{}));
  EXPECT_EQ(pt::testing::PolicyObserverCount(), 0u);
  ASSERT_TRUE(Provider()->AddObserver(&first, {245, 265}));
  ASSERT_TRUE(Provider()->AddObserver(&first, {265, 217}));
  EXPECT_EQ(pt::testing::PolicyObserverCount(), 1u);
  EXPECT_EQ(pt::testing::ObservedPolicyIds(&first), (std::vector<int>{217, 245, 265}));
  EXPECT_TRUE(Provider()->RemoveObserver(&first, {217, 245, 265}));
  EXPECT_EQ(pt::testing::PolicyObserverCount(), 0u);
  EXPECT_EQ(pt::testing::ObservedPolicyIds(&first), std::vector<int>{});
}

// The provider's hidden window may go under it (a test resets the desktop): the next
// change makes a new one, and what was queued on the old one is delivered with it.
TEST_F(UserSettingsTest, ObserversOutliveTheProvidersWindow) {
  ASSERT_TRUE(Provider()->AddObserver(&first, {271, 273}));
  Vrel::UpdateUserSettingAsString(273, u"queued", 1, nullptr);
  pt::testing::ResetDesktop();
  pt::testing::UseManualClock();
  EXPECT_EQ(first.calls, CallLines{});
  Vrel::UpdateUserSettingAsString(272, u"x", 1, nullptr);  // nobody observes it
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(first.calls, CallLines{});
  Vrel::UpdateUserSettingAsString(271, u"150", 1, nullptr);
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(first.calls, CallLines{"271=150 273=queued"});
}

// An observer may write settings from its call; the others hear of it on the following
// turn of a plain message loop, and the writer never does.
TEST_F(UserSettingsTest, ObserversRunFromTheMessageLoop) {
  ASSERT_TRUE(Provider()->AddObserver(&first, {271}));
  ASSERT_TRUE(Provider()->AddObserver(&second, {271, 364}));
  first.during = [&] {
    if (first.calls.size() == 1) Vrel::UpdateUserSettingAsString(271, u"80", 1, &first);
  };
  second.during = [&] {
    if (second.calls.size() == 2) PostQuitMessage(0);
  };
  Vrel::UpdateUserSettingAsString(271, u"150", 1, nullptr);
  MSG msg;
  int turns = 0;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0 && ++turns < 100) DispatchMessageW(&msg);
  EXPECT_EQ(first.calls, CallLines{"271=150"});
  EXPECT_EQ(second.calls, (CallLines{"271=150", "271=80"}));
}

// ---- the settings document -------------------------------------------------------------

// A document that is no JSON object sets nothing and says why; the next write keeps its
// text aside as "<file>.bad" and starts a new document, so nothing is overwritten unseen.
TEST_F(UserSettingsTest, AnUnreadableDocumentIsKeptAsideByTheNextWrite) {
  const struct {
    const char* name;
    const char* text;
  } rows[] = {
      {"not JSON", R"({"271": "120",)"},
      {"an array", R"([{"271": "120"}])"},
      {"empty", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = pt::testing::UserSettingsPath();
    std::filesystem::remove(path + ".bad");
    pt::testing::WriteUserSettingsDocument(row.text);
    EXPECT_EQ(Text(271), "absent");
    EXPECT_NE(pt::testing::UserSettingsDocumentError(), "");
    EXPECT_EQ(ReadSettingsFile(path), row.text) << "reading changed the file";

    EXPECT_TRUE(Vrel::UpdateUserSettingAsBoolean(274, true, 1, nullptr));
    EXPECT_EQ(ReadSettingsFile(path + ".bad"), row.text);
    EXPECT_EQ(pt::testing::UserSettingsDocumentError(), "");
    EXPECT_EQ(Boolean(274), "true");
    pt::testing::WriteUserSettingsDocument("{}");
  }
}

// Members the store does not take survive a write of another id.
TEST_F(UserSettingsTest, AWriteKeepsTheMembersItDoesNotTake) {
  pt::testing::WriteUserSettingsDocument(R"({"271": "120", "300": {"v": 1}, "abc": true})");
  EXPECT_EQ(Text(271), "120");
  EXPECT_NE(pt::testing::UserSettingsDocumentError().find("300"), std::string::npos);
  EXPECT_TRUE(Vrel::UpdateUserSettingAsString(250, u"x", 1, nullptr));
  EXPECT_FALSE(std::filesystem::exists(pt::testing::UserSettingsPath() + ".bad"));
  Json::Value kept;
  std::istringstream in(ReadSettingsFile(pt::testing::UserSettingsPath()));
  ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &kept, nullptr));
  EXPECT_EQ(kept["300"]["v"].asInt(), 1);
  EXPECT_TRUE(kept["abc"].asBool());
  EXPECT_EQ(Text(250), "x");
  EXPECT_EQ(Text(271), "120");
}

}  // namespace
