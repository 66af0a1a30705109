// The emoji pack's files read into the catalogue after a sign-in: entries, categories and
// emoticons, the pictures preloaded into memory, the compact table's items updated in place,
// and files that are missing, too large or malformed ending the load cleanly.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "emoji/EmojiCatalogueRecord.h"
#include "emoji/EmojiHelper.h"
#include "module/NotificationIds.h"
#include "skarn/TKImage.h"
#include "support/module/EmojiHelperTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "win32/Path.h"

namespace emoji_catalogue_load_test {

namespace fs = std::filesystem;

constexpr int kConfEmojiLoaded = 20030;

const char kCategories[] = R"([
  {"category": "people", "order": 2, "category_label": "Smileys & People"},
  {"category": "activity", "order": 10, "category_label": "Activity"},
  {"category": "broken", "order": -1, "category_label": "Broken"}
])";

const char kEmojiEntries[] = R"({
  "smile": {"code_points": {"output": "1f642", "base": "1f642"}, "shortname": ":slight_smile:",
            "category": "people", "order": 1, "diversity": null, "diversities": [],
            "genders": []},
  "thumbs": {"code_points": {"output": "1f44d", "base": "1f44d"}, "shortname": ":thumbsup:",
             "category": "people", "order": 2, "diversities": ["1f44d-1f3fb", "1f44d-1f3fc"]},
  "light": {"code_points": {"output": "1f44d-1f3fb", "base": "1f44d-1f3fb"},
            "shortname": ":thumbsup_tone1:", "category": "people", "order": 3,
            "diversity": "1f3fb", "genders": ["m"]},
  "numbered": {"code_points": {"output": "1f923", "base": "1f923"}, "shortname": ":rofl:",
               "category": "people", "order": 4, "diversity": 1},
  "party": {"code_points": {"output": "1f389", "base": "1f389"}, "shortname": ":tada:",
            "category": "activity", "order": 1},
  "unordered": {"code_points": {"output": "1f3c8", "base": "1f3c8"}, "shortname": ":football:",
                "category": "activity", "order": "1"}
})";

const char kSquareSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='72' height='72'><rect width='72' "
    "height='72' fill='#F0C020'/></svg>";

class EmojiCatalogueLoadTest : public pt::test::ModuleFixture {
 protected:
  // The test's own pack files are the only ones: the backend announces no pack, so none is
  // downloaded at the sign-in and the compact table serves until the test loads its files.
  bool EditDataSet(Json::Value& root) override {
    if (root["messenger"].isObject()) root["messenger"].removeMember("resourceVersions");
    return true;
  }
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    helper = GetChatUIManager() ? GetChatUIManager()->GetEmojiHelper() : nullptr;
    ASSERT_NE(helper, nullptr);
    folder = pt::ToNativePath(helper->GetResourceFolder().View());
    fs::create_directories(folder + "Emojis");
  }
  void Write(const std::string& name, const std::string& content) {
    std::ofstream(folder + name, std::ios::binary | std::ios::trunc) << content;
  }
  // The load as the catalogue queues it, with what it posted delivered.
  void Load() {
    helper->LoadEmojiAsync();
    Pump();
  }
  IEmojiItem* Find(std::string_view code) {
    return helper->FindEmojiByText(EmojiHelperTestApi::TextOfCode(code));
  }
  int ConfMessagesLoaded() {
    const auto& sent = Host().App().ConfMessages();
    return int(std::count_if(sent.begin(), sent.end(), [](const auto& message) {
      return message.number == kConfEmojiLoaded && message.bytes.empty();
    }));
  }

  CEmojiHelper* helper = nullptr;
  std::string folder;
};

TEST_F(EmojiCatalogueLoadTest, ThePackFilesFillTheCatalogue) {
  Write("emoji-categories.json", kCategories);
  Write("emoji.json", kEmojiEntries);
  pt::test::HubRecorder hub({kNotifyBannerBarHidden});
  Load();
  EXPECT_EQ(helper->IsEmojiLoaded(), 1);
  EXPECT_EQ(hub.Count(kNotifyBannerBarHidden), 1);
  EXPECT_EQ(ConfMessagesLoaded(), 1);

  IEmojiItem* smile = Find("1f642");
  IEmojiItem* thumbs = Find("1f44d");
  IEmojiItem* light = Find("1f44d-1f3fb");
  ASSERT_NE(smile, nullptr);
  ASSERT_NE(thumbs, nullptr);
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(smile->GetShortCut(), Vrel::CStringW(u":slight_smile:"));
  EXPECT_EQ(smile->GetCode(), Vrel::CStringW(u"1f642"));
  EXPECT_EQ(smile->GetType(), 8);
  // "diversity" absent: a base emoji; a number: the entry is left out.
  EXPECT_TRUE(thumbs->GetDiversity().IsEmpty());
  EXPECT_EQ(thumbs->GetDiversities()->size(), 2u);
  EXPECT_EQ(light->GetDiversity(), Vrel::CStringW(u"1f3fb"));
  EXPECT_EQ(light->HasGenders(), 1);
  EXPECT_EQ(thumbs->HasGenders(), 0);
  EXPECT_EQ(helper->FindEmojiByShortName(u":rofl:"), nullptr);
  EXPECT_EQ(helper->FindEmojiByShortName(u":football:"), nullptr) << "an order that is no number";
  // The emoticons of the loaded emojis name them too.
  EXPECT_EQ(helper->FindEmojiByShortName(u":)"), smile);
  EXPECT_EQ(helper->FindEmojiByShortName(u":yes:"), thumbs);
  EXPECT_EQ(helper->FindEmojiByShortName(u":no:"), nullptr);

  // Order texts: "10" stands before "2"; the category without an order is left out.
  std::vector<std::u16string> orders;
  for (const auto& [order, category] : helper->GetCategoriesByOrder())
    orders.emplace_back(order.View());
  EXPECT_EQ(orders, (std::vector<std::u16string>{u"10", u"2"}));
  const CEmojiHelper::EmojiCategory* people = helper->GetCategoriesByOrder().at(u"2");
  EXPECT_EQ(people->label, Vrel::CStringW(u"Smileys & People"));
  EXPECT_EQ(people->baseTextByOrder.size(), 3u);
  EXPECT_EQ(people->baseTextByOrder.at(1), EmojiHelperTestApi::TextOfCode("1f642"));
  EXPECT_EQ(helper->GetHiddenCodes(), (CEmojiHelper::HiddenCodes{u"1f1f9-1f1fc", u"1f595"}));
}

TEST_F(EmojiCatalogueLoadTest, WithoutTheCategoriesFileNothingLoads) {
  Write("emoji.json", kEmojiEntries);
  pt::test::HubRecorder hub({kNotifyBannerBarHidden});
  Load();
  EXPECT_EQ(helper->IsEmojiLoaded(), 0);
  EXPECT_EQ(hub.Count(kNotifyBannerBarHidden), 0);
  EXPECT_EQ(ConfMessagesLoaded(), 0);
  EXPECT_TRUE(helper->GetCategories().empty());
}

// The compact table serves matching before the pack arrives; the pack's load then updates
// the same item, so a row that holds it keeps a good pointer.
TEST_F(EmojiCatalogueLoadTest, ACompactTableItemIsUpdatedInPlace) {
  IEmojiItem* before = Find("1f642");
  ASSERT_NE(before, nullptr) << "the compact table lists 1f642";
  int length = 0;
  IEmojiItem* matched = nullptr;
  EXPECT_TRUE(helper->MatchEmojiAtStart(u"\U0001F642 thanks", length, &matched));
  EXPECT_EQ(matched, before);
  Write("emoji-categories.json", kCategories);
  Write("emoji.json", kEmojiEntries);
  Load();
  ASSERT_EQ(helper->IsEmojiLoaded(), 1);
  EXPECT_EQ(Find("1f642"), before);
  EXPECT_EQ(before->GetShortCut(), Vrel::CStringW(u":slight_smile:"));
  EXPECT_EQ(helper->FindEmojiByShortName(u":)"), before);
}

TEST_F(EmojiCatalogueLoadTest, PicturesAreCachedAndDrawnWithoutTheirFiles) {
  struct Row {
    const char* name;
    std::vector<std::string> files;
    std::vector<std::string> cached;
  } rows[] = {
      {"SVG pictures alone are cached", {"1f642.svg", "1f44d.png"}, {"1f642.svg"}},
      {"without SVG pictures the PNG ones",
       {"1f642.png", "1f44d.png", "notes.txt"},
       {"1f44d.png", "1f642.png"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(folder + "Emojis");
    fs::create_directories(folder + "Emojis/folder.svg");
    for (const std::string& file : row.files) Write("Emojis/" + file, kSquareSvg);
    CEmojiHelper::ImageCacheRecord record;
    CEmojiHelper::PreloadImages(record, helper->GetResourceFolder() + u"Emojis", u".svg");
    if (record.cache.empty())
      CEmojiHelper::PreloadImages(record, helper->GetResourceFolder() + u"Emojis", u".png");
    std::vector<std::string> cached;
    for (const auto& [path, stream] : record.cache)
      cached.push_back(fs::path(pt::ToNativePath(path.View())).filename().string());
    EXPECT_EQ(cached, row.cached);
  }

  // With the cache ready, a picture is drawn from memory: its file may be gone. A picture
  // over 1 MiB stays out of the cache and is read when it is drawn.
  fs::remove_all(folder + "Emojis");
  fs::create_directories(folder + "Emojis");
  Write("Emojis/1f642.svg", kSquareSvg);
  const std::string large =
      std::string(kSquareSvg) + "<!--" + std::string(1024 * 1024, 'x') + "-->";
  Write("Emojis/1f44d.svg", large);
  Write("emoji-categories.json", kCategories);
  Write("emoji.json", kEmojiEntries);
  Load();
  ASSERT_EQ(helper->IsImageCacheReady(), 1);
  ASSERT_EQ(helper->GetImageCache()->size(), 1u);
  const Vrel::CStringW path = Find("1f642")->GetImagePath();
  fs::remove(pt::ToNativePath(path.View()));
  Skarn::CTKImage image;
  EXPECT_EQ(helper->LoadEmojiImage(&image, path, 32, 32), 1);
  EXPECT_EQ(image.GetImageWidth(), 32);
  EXPECT_EQ(image.GetImageHeight(), 32);
  Skarn::CTKImage fromFile;
  EXPECT_EQ(helper->LoadEmojiImage(&fromFile, Find("1f44d")->GetImagePath(), 20, 20), 1);
  EXPECT_EQ(fromFile.GetImageWidth(), 20);
}

// The fallback folder is where the resource library lies, never the current folder.
TEST_F(EmojiCatalogueLoadTest, TheFallbackFolderIsTheResourceLibrarys) {
  EmojiHelperTestApi::SetFallbackFolder(*helper, true);
  const std::string fallback = pt::ToNativePath(helper->GetResourceFolder().View());
  EmojiHelperTestApi::SetFallbackFolder(*helper, false);
  EXPECT_TRUE(fs::exists(fallback + "kWinRes.dll")) << fallback;
  EXPECT_NE(fallback, folder);
}

// Outside files that are too large, too deep or hold values out of range end the load or
// leave their entry out; none of them stops the module.
TEST_F(EmojiCatalogueLoadTest, BadPackFilesEndCleanly) {
  auto entry = [](const std::string& output, const std::string& shortName) {
    return R"({"bad": {"code_points": {"output": ")" + output + R"(", "base": ")" + output +
           R"("}, "shortname": ")" + shortName +
           R"(", "category": "people", "order": 9}, "good": {"code_points": {"output": "1f600",)"
           R"( "base": "1f600"}, "shortname": ":grinning:", "category": "people", "order": 8}})";
  };
  struct Row {
    const char* name;
    std::string emoji;
    bool loads;
    const char16_t* absentName;
  };
  const Row rows[] = {
      {"a 9 MiB file", "{\"a\": \"" + std::string(9 * 1024 * 1024, 'x') + "\"}", false, nullptr},
      {"10,000 nested arrays", "{\"a\": " + std::string(10000, '[') + std::string(10000, ']') + "}",
       false, nullptr},
      {"an array root", "[]", false, nullptr},
      {"more than six digits", entry("1f6421f6421f642", ":long:"), true, u":long:"},
      {"beyond the code space", entry("110000", ":beyond:"), true, u":beyond:"},
      {"a lone surrogate", entry("d800", ":lone:"), true, u":lone:"},
      {"a short name with a line break", entry("1f60e", ":a\\r\\n[x]:"), true, u":a\r\n[x]:"},
  };
  Write("emoji-categories.json", kCategories);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Write("emoji.json", row.emoji);
    pt::test::HubRecorder hub({kNotifyBannerBarHidden});
    Load();
    EXPECT_EQ(hub.Count(kNotifyBannerBarHidden), row.loads ? 1 : 0);
    if (row.absentName) {
      EXPECT_EQ(helper->FindEmojiByShortName(row.absentName), nullptr);
      EXPECT_NE(helper->FindEmojiByShortName(u":grinning:"), nullptr);
    }
  }
  EXPECT_EQ(Find("1f60e")->GetShortCut(), Vrel::CStringW(u":sunglasses:"))
      << "the compact table's entry is left as it was";
}

}  // namespace emoji_catalogue_load_test
