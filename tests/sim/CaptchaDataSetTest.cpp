// The data set's captchas: the sample's, and the rows a loader refuses with their place.

#include <gtest/gtest.h>

#include <string>

#include "sim/DataSet.h"

namespace {

TEST(CaptchaDataSetTest, TheSampleAsksAfterOneWrongPasswordWithFilesOfItsFolder) {
  sim::DataSet data;
  std::string error;
  ASSERT_TRUE(data.LoadFile(sim::DataSet::DefaultPath(), &error)) << error;
  EXPECT_EQ(data.App().captchaAfterFailures, 1);
  ASSERT_EQ(data.App().captchas.size(), 3u);
  EXPECT_EQ(data.App().captchas[0].picture, u"captcha-1.png");
  EXPECT_EQ(data.App().captchas[0].sound, u"captcha-1.wav");
  EXPECT_EQ(data.App().captchas[0].answer, u"K7Q2M");
}

TEST(CaptchaDataSetTest, BadCaptchaRowsAreRefusedWithTheirPlace) {
  struct Row {
    const char* name;
    const char* text;
    const char* place;
  };
  const Row rows[] = {
      {"not a list", R"({"captchas": {}})", "captchas"},
      {"a row that is no object", R"({"captchas": [1]})", "captchas[0]"},
      {"a picture outside the folder",
       R"({"captchas": [{"picture": "../x.png", "sound": "a.wav", "answer": "A"}]})",
       "captchas[0]"},
      {"a sound with a folder",
       R"({"captchas": [{"picture": "x.png", "sound": "d/a.wav", "answer": "A"}]})", "captchas[0]"},
      {"no characters", R"({"captchas": [{"picture": "x.png", "sound": "a.wav", "answer": ""}]})",
       "captchas[0].answer"},
      {"a negative count", R"({"app": {"signIn": {"captchaAfterFailures": -1}}})",
       "app.signIn.captchaAfterFailures"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sim::DataSet data;
    std::string error;
    EXPECT_FALSE(data.LoadText(row.text, "test.json", &error));
    EXPECT_NE(error.find(std::string("test.json: ") + row.place + ":"), std::string::npos) << error;
  }
}

}  // namespace
