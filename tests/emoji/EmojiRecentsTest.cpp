// The recent emojis and the skin tone of the signed-in user: the list's order and limit, the
// delayed writes of "client.config", setting 169 against the file, and the chat callbacks'
// part (another device's tone, the writes at sign-out).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "chat/services/ChatDataManager.h"
#include "emoji/EmojiHelper.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "sim/SimScript.h"
#include "support/module/EmojiHelperTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/StringPrinters.h"
#include "vadorar/Policy.h"
#include "vadorar/PolicyUpdateObserver.h"
#include "win32/Win32.h"

namespace {

// The recent names are stored here under the keys "0" to "15", newest first, and the tone under
// "skintone".
constexpr WCHAR kSection[] = u"emoji.recent";
// The delay between the first unsaved change and its write to the file.
constexpr unsigned kSaveDelayMs = 60000;

// Every change of setting 169 that reaches an observer other than the writer.
class SkinToneSettingWatch : public kpref::IPolicyUpdateObserver {
 public:
  // The provider holds a bare pointer to this object, so the destructor has to take it out again
  // before the object goes.
  SkinToneSettingWatch() { kpref::GetPolicyProvider()->AddObserver(this, {169}); }
  ~SkinToneSettingWatch() { kpref::GetPolicyProvider()->RemoveObserver(this); }
  // Counts calls and does not look at what changed, which is enough because only setting 169 is
  // observed.
  void OnPolicyUpdated(const kpref::PolicyChangeSet&) override { ++changes; }
  int changes = 0;
};

// The helper reads and writes the file of the signed-in user, so every test starts with a sign-in
// and stops if there is no path. Most tests build a helper of their own; the last two use the chat
// manager's, the one the chat callbacks reach.
class EmojiRecentsTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    SignInToMainWindow();
    ASSERT_FALSE(File().IsEmpty());
  }
  // Asked for anew at each use and dependent on the signed-in account, so a test that signs out
  // keeps a copy first.
  static Vrel::CStringW File() { return GetChatDataManager()->GetUserClientConfigPath(); }
  // The default is an empty text, so a missing key and an empty value look the same. The length
  // returned leaves out the terminator, and values beyond 255 characters would be cut.
  static std::u16string Value(const WCHAR* key) {
    WCHAR buffer[256] = {};
    const DWORD read =
        GetPrivateProfileStringW(kSection, key, u"", buffer, 256, File().GetString());
    return std::u16string(buffer, read);
  }
  static void Write(const WCHAR* key, const WCHAR* value) {
    ASSERT_TRUE(WritePrivateProfileStringW(kSection, key, value, File().GetString()));
  }
  static std::vector<std::u16string> Recents(const CEmojiHelper& helper) {
    std::vector<std::u16string> names;
    for (const Vrel::CStringW& name : helper.GetRecentEmojis())
      names.emplace_back(name.GetString());
    return names;
  }
  // The value starts at 0, so a query that stores nothing reads as unset.
  static int Setting169() {
    int value = 0;
    Vrel::QueryInt32PolicyValueFromMemory(169, value, nullptr, nullptr);
    return value;
  }
};

TEST_F(EmojiRecentsTest, AddingMovesANameToTheFrontAndKeepsSixteen) {
  CEmojiHelper helper;
  pt::test::HubRecorder hub({kNotifyRecentEmojiAdded});
  EXPECT_FALSE(helper.AddRecentEmoji(u":smile:"));
  EXPECT_FALSE(helper.AddRecentEmoji(u":wave:"));
  // The name counts as already listed although its case differs. It moves to the front in its new
  // spelling, and the result of true is repeated as 1 in the notification.
  EXPECT_TRUE(helper.AddRecentEmoji(u":SMILE:"));
  EXPECT_EQ(Recents(helper), (std::vector<std::u16string>{u":SMILE:", u":wave:"}));
  ASSERT_EQ(hub.Events().size(), 3u);
  EXPECT_EQ(hub.Events()[0].value2, 0);
  EXPECT_EQ(hub.Events()[2].value2, 1);

  // Adds ":na:" to ":no:". With the two names before them that makes 17, one too many, so ":wave:"
  // at the end falls out.
  for (int i = 0; i < 15; ++i)
    helper.AddRecentEmoji(Vrel::CStringW(u":n" + std::u16string(1, u'a' + i) + u":"));
  ASSERT_EQ(helper.GetRecentEmojis().size(), 16u);
  EXPECT_EQ(Recents(helper).front(), u":no:");
  // The 17th name pushed out the oldest.
  EXPECT_EQ(Recents(helper).back(), u":SMILE:");
}

TEST_F(EmojiRecentsTest, AddsWithinAMinuteAreWrittenOnceAMinuteAfterTheFirst) {
  CEmojiHelper helper;
  helper.AddRecentEmoji(u":cat:");
  Advance(30000);
  helper.AddRecentEmoji(u":dog:");
  // Brings the clock to 59999 ms after the first add. A timer restarted by the second add would
  // run until 90000, so the write one millisecond later shows that it was not.
  Advance(kSaveDelayMs - 30000 - 1);
  EXPECT_EQ(Value(u"0"), u"");
  Advance(1);
  EXPECT_EQ(Value(u"0"), u":dog:");
  EXPECT_EQ(Value(u"1"), u":cat:");
  // The timer ran once: a later edit of the file stays until the next add.
  Write(u"0", u":kept:");
  Advance(kSaveDelayMs);
  EXPECT_EQ(Value(u"0"), u":kept:");
}

// Key "0" is the front of the list. "1" repeats it in another case and is dropped, the missing "2"
// is skipped without ending the read, "15" is the last key read and "16" lies beyond the limit.
TEST_F(EmojiRecentsTest, TheFileIsReadAsTheListWouldHaveBecome) {
  Write(u"0", u":smile:");
  Write(u"1", u":SMILE:");
  Write(u"3", u":wave:");
  Write(u"15", u":cat:");
  Write(u"16", u":beyond:");
  CEmojiHelper helper;
  helper.LoadRecentEmojis();
  EXPECT_EQ(Recents(helper), (std::vector<std::u16string>{u":smile:", u":wave:", u":cat:"}));
}

TEST_F(EmojiRecentsTest, TheToneComesFromTheSettingOrElseFromTheFile) {
  struct Row {
    const char* name;
    int setting;  // 169 before the load, 0 unset
    const WCHAR* file;
    const WCHAR* tone;
    int settingAfter;
    int settingWrites;
  };
  const Row rows[] = {
      {.name = "the setting wins",
       .setting = 4,
       .file = u"1f3fb",
       .tone = u"1f3fd",
       .settingAfter = 4,
       .settingWrites = 0},
      {.name = "the file's tone is copied into the setting",
       .setting = 0,
       .file = u"1f3fb",
       .tone = u"1f3fb",
       .settingAfter = 2,
       .settingWrites = 1},
      {.name = "no modifier",
       .setting = 1,
       .file = u"",
       .tone = u"",
       .settingAfter = 1,
       .settingWrites = 0},
      {.name = "an unknown setting value",
       .setting = 9,
       .file = u"1f3fb",
       .tone = u"",
       .settingAfter = 9,
       .settingWrites = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Written before the watch exists, so that the test's own change is not counted among the
    // helper's writes.
    ASSERT_TRUE(Vrel::UpdateUserSettingAsInt32(169, row.setting, 0, nullptr));
    Write(u"skintone", row.file);
    SkinToneSettingWatch watch;
    CEmojiHelper helper;
    helper.LoadSkinTone();
    // Lets a pending change notification arrive before the count is compared.
    Pump();
    EXPECT_EQ(helper.GetSkinTone(), Vrel::CStringW(row.tone));
    EXPECT_EQ(Setting169(), row.settingAfter);
    EXPECT_EQ(watch.changes, row.settingWrites);
  }
}

TEST_F(EmojiRecentsTest, TheSameToneChangesNothing) {
  CEmojiHelper helper;
  pt::test::HubRecorder hub({kNotifySkinToneChanged});
  ASSERT_TRUE(helper.SetSkinTone(u"1f3fe", false));
  Advance(kSaveDelayMs);
  ASSERT_EQ(Value(u"skintone"), u"1f3fe");
  // Serves as a marker: if setting the same tone again started a save, this value would be
  // overwritten within the minute.
  Write(u"skintone", u"edited");
  EXPECT_FALSE(helper.SetSkinTone(u"1f3fe", true));
  Advance(kSaveDelayMs);
  EXPECT_EQ(hub.Count(kNotifySkinToneChanged), 1);
  EXPECT_EQ(Value(u"skintone"), u"edited");
}

TEST_F(EmojiRecentsTest, TheToneSelectsTheVariantTheCatalogueLists) {
  CEmojiHelper helper;
  auto* base = EmojiHelperTestApi::AddCatalogueEmoji(helper, "1f44d");
  for (const char* tone : {"1f3fb", "1f3fc", "1f3fd"}) {
    const std::string code = std::string("1f44d-") + tone;
    IEmojiItem* variant = EmojiHelperTestApi::AddCatalogueEmoji(helper, code);
    // Widens the five plain characters of the tone's code, from tone up to tone + 5.
    variant->SetDiversity(Vrel::CStringW(std::u16string(tone, tone + 5)));
    base->AddDiversity(EmojiHelperTestApi::TextOfCode(code));
  }
  // No tone has been chosen yet, so the same item comes back, not a copy.
  EXPECT_EQ(helper.ApplySkinTone(base), base);
  helper.SetSkinTone(u"1f3fc", false);
  IEmojiItem* toned = helper.ApplySkinTone(base);
  ASSERT_NE(toned, base);
  EXPECT_EQ(toned->GetDiversity(), Vrel::CStringW(u"1f3fc"));
  // This tone is neither listed on the base nor in the catalogue, so the lookup falls back to the
  // base.
  helper.SetSkinTone(u"1f3ff", false);
  EXPECT_EQ(helper.ApplySkinTone(base), base);
}

// The chat manager's catalogue, through the chat callbacks.
TEST_F(EmojiRecentsTest, AnotherDevicesToneIsAppliedWithoutWritingItBack) {
  CEmojiHelper* helper = GetChatUIManager()->GetEmojiHelper();
  ASSERT_NE(helper, nullptr);
  // 8 names no tone: written back, the setting would become 1.
  ASSERT_TRUE(Vrel::UpdateUserSettingAsInt32(169, 5, 1, nullptr));
  Pump();
  EXPECT_EQ(helper->GetSkinTone(), Vrel::CStringW(u"1f3fe"));
  ASSERT_TRUE(Vrel::UpdateUserSettingAsInt32(169, 8, 1, nullptr));
  Pump();
  EXPECT_TRUE(helper->GetSkinTone().IsEmpty());
  EXPECT_EQ(Setting169(), 8);
}

TEST_F(EmojiRecentsTest, SigningOutWritesAtOnce) {
  CEmojiHelper* helper = GetChatUIManager()->GetEmojiHelper();
  ASSERT_NE(helper, nullptr);
  helper->AddRecentEmoji(u":rocket:");
  helper->SetSkinTone(u"1f3fd", false);
  // Taken while the account is still there, because the path can't be relied on after the
  // sign-out.
  const Vrel::CStringW file = File();
  // What the user's sign-out (and the quit) sends first, while the account is still there.
  SendHub<kNotifyQuitting>(0, 0);
  WCHAR buffer[256] = {};
  GetPrivateProfileStringW(kSection, u"0", u"", buffer, 256, file.GetString());
  // The clock was never advanced, so the one-minute timer can't have written this; the
  // notification did.
  EXPECT_EQ(std::u16string(buffer), u":rocket:");
  GetPrivateProfileStringW(kSection, u"skintone", u"", buffer, 256, file.GetString());
  EXPECT_EQ(std::u16string(buffer), u"1f3fd");
}

}  // namespace
