// The edition hook's answers that follow the app module, on the simulated backend whose data
// set gives the edition's settings: each row raises its event as its caller does, after the
// module's Init, and reads the out argument.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "account/FTEWindowExTestApi.h"
#include "account/signin/FTEWindowEx.h"
#include "module/EditionHook.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "skarn/Skarn.h"
#include "support/module/ModuleFixture.h"

namespace {

// The out argument's value as a number (flags: 0 or 1).
using Raise = std::function<int(int initial)>;

Raise Flag(int category, int event) {
  return [category, event](int initial) {
    bool flag = initial != 0;
    InvokeEditionHook(category, event, 1, &flag);
    return flag ? 1 : 0;
  };
}

Raise Number(int category, int event) {
  return [category, event](int initial) {
    int number = initial;
    InvokeEditionHook(category, event, 1, &number);
    return number;
  };
}

// Category 1, event 183: is a shortcut not available in this edition?
Raise ShortcutUnavailable(int id) {
  return [id](int initial) {
    bool flag = initial != 0;
    InvokeEditionHook(1, 183, 2, id, &flag);
    return flag ? 1 : 0;
  };
}

struct EditionRow {
  const char* name;
  // Members of the data set's "app" object; a null member removes it.
  const char* app;
  Raise raise;
  int initial;
  int expected;
  friend void PrintTo(const EditionRow& row, std::ostream* os) {
    *os << row.name << " " << row.app;
  }
};

class EditionRowsTest : public pt::test::ModuleFixture,
                        public ::testing::WithParamInterface<EditionRow> {
 protected:
  bool EditDataSet(Json::Value& root) override {
    Json::CharReaderBuilder builder;
    Json::Value app;
    std::string errors;
    std::string text = GetParam().app;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &app, &errors) || !app.isObject()) {
      ADD_FAILURE() << "row data: " << errors;
      return false;
    }
    for (const std::string& key : app.getMemberNames()) {
      if (app[key].isNull()) root["app"].removeMember(key);
      else root["app"][key] = app[key];
    }
    return true;
  }
};

TEST_P(EditionRowsTest, AnswersAsTheAppModuleSays) {
  const EditionRow& row = GetParam();
  EXPECT_EQ(row.raise(row.initial), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EditionRowsTest,
    ::testing::Values(
        // 0/8: the edition flag of the app module's extension face.
        EditionRow{"Flag0_8_Set", R"({"editionFlag": 1})", Flag(0, 8), 0, 1},
        EditionRow{"Flag0_8_AnyNonZero", R"({"editionFlag": -4})", Flag(0, 8), 0, 1},
        EditionRow{"Flag0_8_ClearOverridesTheCaller", R"({"editionFlag": 0})", Flag(0, 8), 1, 0},
        // 0/12: the settings object's type is 1.
        EditionRow{"Type0_12_One", R"({"editionSettings": {"value": 0, "type": 1}})", Flag(0, 12),
                   0, 1},
        EditionRow{"Type0_12_OtherClearsTheFlag", R"({"editionSettings": {"value": 0, "type": 2}})",
                   Flag(0, 12), 1, 0},
        EditionRow{"Type0_12_NoSettingsLeavesTheFlag", R"({"editionSettings": null})", Flag(0, 12),
                   1, 1},
        // 1/183: with the settings' value 0 the listed shortcuts are not available.
        EditionRow{"Shortcut1_183_FirstListed", R"({"editionSettings": {"value": 0, "type": 0}})",
                   ShortcutUnavailable(246), 0, 1},
        EditionRow{"Shortcut1_183_LastListed", R"({"editionSettings": {"value": 0, "type": 0}})",
                   ShortcutUnavailable(257), 0, 1},
        EditionRow{"Shortcut1_183_GapInTheList", R"({"editionSettings": {"value": 0, "type": 0}})",
                   ShortcutUnavailable(253), 0, 0},
        EditionRow{"Shortcut1_183_PastTheList", R"({"editionSettings": {"value": 0, "type": 0}})",
                   ShortcutUnavailable(258), 0, 0},
        EditionRow{"Shortcut1_183_IdReadAs16Bits",
                   R"({"editionSettings": {"value": 0, "type": 0}})",
                   ShortcutUnavailable(0x10000 + 250), 0, 1},
        EditionRow{"Shortcut1_183_ValueNotZero", R"({"editionSettings": {"value": 1, "type": 0}})",
                   ShortcutUnavailable(246), 0, 0},
        EditionRow{"Shortcut1_183_NoSettings", R"({"editionSettings": null})",
                   ShortcutUnavailable(246), 0, 0},
        EditionRow{"Shortcut1_183_OnlyEverSetsTheFlag",
                   R"({"editionSettings": {"value": 1, "type": 0}})", ShortcutUnavailable(246), 1,
                   1},
        // 19/14: the app module has an edition notice text.
        EditionRow{"Notice19_14_Text", R"({"editionNoticeText": "Managed by your school"})",
                   Flag(19, 14), 0, 1},
        EditionRow{"Notice19_14_EmptyLeavesTheFlag", R"({"editionNoticeText": ""})", Flag(19, 14),
                   0, 0},
        EditionRow{"Notice19_14_EmptyNeverClears", R"({"editionNoticeText": ""})", Flag(19, 14), 1,
                   1},
        // 20/168: the settings' value.
        EditionRow{"Value20_168", R"({"editionSettings": {"value": 7, "type": 0}})",
                   Number(20, 168), -1, 7},
        EditionRow{"Value20_168_Zero", R"({"editionSettings": {"value": 0, "type": 1}})",
                   Number(20, 168), -1, 0},
        EditionRow{"Value20_168_NoSettingsLeavesTheNumber", R"({"editionSettings": null})",
                   Number(20, 168), -1, -1}),
    [](const ::testing::TestParamInfo<EditionRow>& info) { return std::string(info.param.name); });

// ---- the rows that act on the module rather than answer ----------------------------

class EditionInitRowTest : public pt::test::ModuleFixture {
 protected:
  void BeforeInitModule() override { Skarn::g_qel_xml[54321] = u"<Window />"; }
  void TearDown() override {
    Skarn::g_qel_xml.clear();
    ModuleFixture::TearDown();
  }
};

// 1/15: Init empties the edition's layout table before any window is built.
TEST_F(EditionInitRowTest, InitEmptiesTheEditionLayoutTable) {
  EXPECT_TRUE(Skarn::g_qel_xml.empty());
  // Raised without the module class it leaves the table alone.
  Skarn::g_qel_xml[54321] = u"<Window />";
  InvokeEditionHook(1, 15, 1, static_cast<CYLPTUI*>(nullptr));
  EXPECT_EQ(Skarn::g_qel_xml.size(), 1u);
  InvokeEditionHook(1, 15, 1, GetYLPTUI());
  EXPECT_TRUE(Skarn::g_qel_xml.empty());
}

struct WarningRow {
  const char* name;
  int count;
  int code;
  int expectedPage;
  friend void PrintTo(const WarningRow& row, std::ostream* os) { *os << row.name; }
};

class EditionWarningRowTest : public pt::test::ModuleFixture,
                              public ::testing::WithParamInterface<WarningRow> {};

// 1/22: warning code 98 takes the sign-in window back to its first page.
TEST_P(EditionWarningRowTest, Code98TakesTheSignInWindowToItsFirstPage) {
  const WarningRow& row = GetParam();
  CFTEWindowEx* window = CYLWndContainer::GetInstance()->GetSignInWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(IsWindow(window->GetHWND()));
  window->ShowPage(3, 0);
  ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(window), 3);
  if (row.count == 2) InvokeEditionHook(1, 22, 2, row.code, 0);
  else InvokeEditionHook(1, 22, 1, row.code);
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(window), row.expectedPage);
}

INSTANTIATE_TEST_SUITE_P(Codes, EditionWarningRowTest,
                         ::testing::Values(WarningRow{"Code98", 2, 98, 0},
                                           WarningRow{"OtherCode", 2, 97, 3},
                                           WarningRow{"WrongCount", 1, 98, 3}),
                         [](const ::testing::TestParamInfo<WarningRow>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
