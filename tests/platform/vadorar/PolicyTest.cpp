// Administrator policies read from memory, and the app-property face over the app context.
#include "vadorar/Policy.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "PolicyReads.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Policies.h"
#include "vadorar/AppContext.h"
#include "vadorar/AppPropData.h"
#include "win32/Utf.h"

namespace {

class PolicyTest : public pt::test::FreshDataRoot {
 protected:
  static std::string Boolean(int id) { return pt::test::QueriedBoolean(id); }
  static std::string Text(int id) { return pt::test::QueriedText(id); }
};

TEST_F(PolicyTest, QueriesFindOnlyValuesOfTheirOwnKind) {
  EXPECT_EQ(Boolean(72), "absent");  // no document at all
  pt::testing::SetBooleanPolicy(72, true);
  pt::testing::SetBooleanPolicy(49, false);
  pt::testing::SetStringPolicy(271, u"Ctrl+Alt+\u00e9");
  EXPECT_EQ(Boolean(72), "true");
  EXPECT_EQ(Boolean(49), "false");
  EXPECT_EQ(Text(271), "Ctrl+Alt+\xc3\xa9");
  EXPECT_EQ(Text(72), "absent");
  EXPECT_EQ(Boolean(271), "absent");
  pt::testing::RemovePolicy(72);
  EXPECT_EQ(Boolean(72), "absent");
  EXPECT_EQ(Boolean(49), "false");
  EXPECT_EQ(pt::testing::PolicyDocumentError(), "");
}

TEST_F(PolicyTest, DocumentsOfTheAdministrator) {
  struct Row {
    const char* name;
    const char* document;
    std::string policy72;
    std::string policy304;
    bool error;
  };
  const Row rows[] = {
      {.name = "booleans and texts",
       .document = R"({"72": true, "304": "x"})",
       .policy72 = "true",
       .policy304 = "x",
       .error = false},
      {.name = "a number is no boolean",
       .document = R"({"72": 1, "304": "x"})",
       .policy72 = "absent",
       .policy304 = "x",
       .error = false},
      {.name = "a text is no boolean",
       .document = R"({"72": "true"})",
       .policy72 = "absent",
       .policy304 = "absent",
       .error = false},
      {.name = "a boolean is no text",
       .document = R"({"304": false})",
       .policy72 = "absent",
       .policy304 = "absent",
       .error = false},
      {.name = "bad ids are left out",
       .document = R"({"072": true, "70000": true, "x": 1, "304": "y"})",
       .policy72 = "absent",
       .policy304 = "y",
       .error = true},
      {.name = "a nested value is left out",
       .document = R"({"72": {"v": true}, "304": "z"})",
       .policy72 = "absent",
       .policy304 = "z",
       .error = true},
      {.name = "not JSON",
       .document = R"({"72": true,)",
       .policy72 = "absent",
       .policy304 = "absent",
       .error = true},
      {.name = "trailing text",
       .document = R"({"72": true} x)",
       .policy72 = "absent",
       .policy304 = "absent",
       .error = true},
      {.name = "an array",
       .document = R"([true])",
       .policy72 = "absent",
       .policy304 = "absent",
       .error = true},
      {.name = "empty", .document = "", .policy72 = "absent", .policy304 = "absent", .error = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::WritePolicyDocument(row.document);
    EXPECT_EQ(Boolean(72), row.policy72);
    EXPECT_EQ(Text(304), row.policy304);
    EXPECT_EQ(!pt::testing::PolicyDocumentError().empty(), row.error);
  }
}

TEST_F(PolicyTest, ANewDataRootHasItsOwnPolicies) {
  pt::testing::SetBooleanPolicy(72, true);
  {
    pt::test::DataRootScope other;
    EXPECT_EQ(Boolean(72), "absent");
  }
  EXPECT_EQ(Boolean(72), "true");
}

TEST_F(PolicyTest, AppPropertiesAndTheAppContextAreOneStore) {
  Vrel::IKavoAppPropData* props = Vrel::GetKavoAppPropData();
  ASSERT_NE(props, nullptr);
  EXPECT_TRUE(props->SetProperty(u"com.kavo.client.leaveAction", u"reset.data", u"KavoChat", 0));
  Vrel::CStringW text;
  EXPECT_TRUE(
      Vrel::GetAppContext()->GetProperty(u"com.kavo.client.leaveAction", text, u"KavoChat"));
  EXPECT_EQ(std::u16string(text.GetString()), u"reset.data");
  EXPECT_FALSE(props->GetProperty(u"com.kavo.client.leaveAction", text, u"OstrelChat", 0, 0));

  EXPECT_TRUE(
      Vrel::GetAppContext()->SetIntProperty(u"com.kavo.client.langid", 2052, u"OstrelChat"));
  int id = 0;
  EXPECT_TRUE(props->GetIntProperty(u"com.kavo.client.langid", id, u"OstrelChat"));
  EXPECT_EQ(id, 2052);
  EXPECT_TRUE(props->SetIntProperty(u"com.kavo.client.langid", 3076, u"OstrelChat"));
  EXPECT_TRUE(Vrel::GetAppContext()->GetIntProperty(u"com.kavo.client.langid", id, u"OstrelChat"));
  EXPECT_EQ(id, 3076);
  EXPECT_FALSE(props->SetProperty(nullptr, u"x", u"KavoChat", 0));
  EXPECT_FALSE(props->GetIntProperty(u"com.kavo.client.langid", id, nullptr));
}

// A setter changes its own id only: members the store does not take stay in the document.
TEST_F(PolicyTest, ASetterKeepsTheMembersItDoesNotTake) {
  pt::testing::WritePolicyDocument(R"({"271": "120", "300": {"v": 1}, "abc": true, "09": 2})");
  pt::testing::SetBooleanPolicy(72, true);
  pt::testing::RemovePolicy(271);
  std::ifstream in(DataRootPath() + "/policies.json");
  std::ostringstream text;
  text << in.rdbuf();
  Json::Value kept;
  std::istringstream parse(text.str());
  ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), parse, &kept, nullptr));
  EXPECT_EQ(kept["300"]["v"].asInt(), 1);
  EXPECT_TRUE(kept["abc"].asBool());
  EXPECT_EQ(kept["09"].asInt(), 2);
  EXPECT_FALSE(kept.isMember("271"));
  EXPECT_EQ(Boolean(72), "true");
}

// A document that is no JSON object is kept aside as "policies.json.bad" by the next
// setter, never overwritten unseen.
TEST_F(PolicyTest, ASetterAfterAnUnreadableDocumentKeepsItAside) {
  pt::testing::WritePolicyDocument(R"({"72": true,)");
  pt::testing::SetBooleanPolicy(49, false);
  std::ifstream in(DataRootPath() + "/policies.json.bad");
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), R"({"72": true,)");
  EXPECT_EQ(Boolean(49), "false");
  EXPECT_EQ(Boolean(72), "absent");
  EXPECT_EQ(pt::testing::PolicyDocumentError(), "");
}

}  // namespace
