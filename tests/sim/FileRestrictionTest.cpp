// The simulated file-transfer policy: answers from the data set, changed per path by the
// script, every question recorded in order.

#include <gtest/gtest.h>

#include "host/IFileRestrictionService.h"
#include "sim/SimScript.h"
#include "tests/sim/SimHostFixture.h"

namespace {

class FileRestrictionTest : public SimHostTest {
 protected:
  const char* DataText() const override {
    return R"({"app": {"fileRestrictions": [
      {"path": "C:\\Files\\blocked.gif", "restricted": true},
      {"path": "C:\\Files\\reviewed.gif", "restricted": true, "secondary": true}]}})";
  }
  IFileRestrictionService* Policy() { return host_->App().GetFilePolicyMgr(); }
};

TEST_F(FileRestrictionTest, AnswersComeFromTheDataSetWithPathsComparedWithoutCase) {
  struct Row {
    const char* name;
    const WCHAR* path;
    BOOL restricted;
    BOOL secondary;
  } rows[] = {
      {"restricted", u"C:\\Files\\blocked.gif", TRUE, FALSE},
      {"other case", u"c:\\FILES\\Blocked.GIF", TRUE, FALSE},
      {"secondary", u"C:\\Files\\reviewed.gif", TRUE, TRUE},
      {"not listed", u"C:\\Files\\free.gif", FALSE, FALSE},
      {"empty", u"", FALSE, FALSE},
  };
  ASSERT_NE(Policy(), nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Policy()->IsRestricted(row.path), row.restricted);
    EXPECT_EQ(Policy()->IsSecondaryRestriction(row.path), row.secondary);
  }
  EXPECT_FALSE(Policy()->IsRestricted(nullptr));
}

TEST_F(FileRestrictionTest, TheScriptChangesOnePathAndEveryQuestionIsRecorded) {
  host_->Script().SetFileRestriction(u"C:\\Files\\blocked.gif", false, false);
  host_->Script().SetFileRestriction(u"C:\\Files\\new.png", true, false);
  EXPECT_FALSE(Policy()->IsRestricted(u"C:\\Files\\blocked.gif"));
  EXPECT_TRUE(Policy()->IsRestricted(u"C:\\Files\\new.png"));
  EXPECT_TRUE(Policy()->IsSecondaryRestriction(u"C:\\Files\\reviewed.gif"));
  const auto& asked = host_->App().FileRestrictions().Questions();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_STREQ(asked[0].op, "IsRestricted");
  EXPECT_EQ(asked[0].path, u"C:\\Files\\blocked.gif");
  EXPECT_STREQ(asked[1].op, "IsRestricted");
  EXPECT_EQ(asked[1].path, u"C:\\Files\\new.png");
  EXPECT_STREQ(asked[2].op, "IsSecondaryRestriction");
  EXPECT_EQ(asked[2].path, u"C:\\Files\\reviewed.gif");
}

}  // namespace
