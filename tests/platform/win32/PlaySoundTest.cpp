// PlaySoundW as the module calls it for a new message: a wave resource of the resource
// library by id. What was played is recorded; what is missing plays the default or nothing.

#include <gtest/gtest.h>

#include "support/platform/ResourceLibrary.h"
#include "testing/Desktop.h"
#include "testing/Sound.h"
#include "win32/Win32.h"

namespace {

using pt::testing::PlayedSounds;

constexpr DWORD kNewMessageFlags =
    SND_RESOURCE | SND_ASYNC | SND_NODEFAULT | SND_NOSTOP | SND_NOWAIT;
// 0x40004 + 0x1 + 0x2 + 0x10 + 0x2000 = 0x42017; a constant defined with another value stops the
// build.
static_assert(kNewMessageFlags == 0x42017);

class PlaySoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The record outlives a single test, so each one starts by emptying it.
    pt::testing::ClearPlayedSounds();
    res = pt::test::ResourceLibrary();
    // A fatal failure here keeps the test body from running with a null module.
    ASSERT_NE(res, nullptr);
  }
  HMODULE res = nullptr;
};

TEST_F(PlaySoundTest, ResourceSoundsPlayOrFallBack) {
  // With SND_NODEFAULT a missing id answers FALSE and records nothing; without it the same id
  // answers TRUE and records SystemDefault, with no resource id.
  const struct {
    const char* name;
    LPCWSTR sound;
    DWORD flags;
    BOOL answer;
    UINT playedId;           // 0: no resource sound recorded
    const char16_t* played;  // the name recorded, or null for nothing recorded
  } rows[] = {
      {"the new-message sound by id, flags kept", MAKEINTRESOURCEW(10054), kNewMessageFlags, TRUE,
       10054, u""},
      {"a missing id with no default is silent", MAKEINTRESOURCEW(10053), kNewMessageFlags, FALSE,
       0, nullptr},
      {"a missing id plays the default sound", MAKEINTRESOURCEW(10053), SND_RESOURCE | SND_ASYNC,
       TRUE, 0, u"SystemDefault"},
      {"a resource of another type is not a wave", MAKEINTRESOURCEW(10067), kNewMessageFlags, FALSE,
       0, nullptr},
      {"a system alias", u"SystemAsterisk", SND_ALIAS | SND_ASYNC, TRUE, 0, u"SystemAsterisk"},
      {"null stops playing and plays nothing", nullptr, kNewMessageFlags, TRUE, 0, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Emptied for each row, so that the count of one below belongs to this call alone.
    pt::testing::ClearPlayedSounds();
    EXPECT_EQ(PlaySoundW(row.sound, res, row.flags), row.answer);
    auto played = PlayedSounds();
    if (!row.played) {
      EXPECT_TRUE(played.empty());
      // A row that expects silence has no entry to look at, and reading played[0] would go past
      // the end.
      continue;
    }
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].resourceId, row.playedId);
    EXPECT_EQ(played[0].name, std::u16string(row.played));
    EXPECT_EQ(played[0].flags, row.flags);
    if (row.playedId) {
      EXPECT_EQ(played[0].module, res);
      EXPECT_GT(played[0].bytes, 44u) << "a header and samples";
    }
  }
}

TEST_F(PlaySoundTest, SoundsAccumulateInOrderUntilTheDesktopIsReset) {
  PlaySoundW(MAKEINTRESOURCEW(10054), res, kNewMessageFlags);
  // An alias is looked up by name and needs no module.
  PlaySoundW(u"SystemHand", nullptr, SND_ALIAS);
  PlaySoundW(MAKEINTRESOURCEW(10054), res, kNewMessageFlags);
  auto played = PlayedSounds();
  // The repeated sound counts again, so equal calls are not merged.
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].resourceId, 10054u);
  EXPECT_EQ(played[1].name, u"SystemHand");
  EXPECT_EQ(played[2].resourceId, 10054u);
  // Resetting the desktop empties the sound record as well, without ClearPlayedSounds.
  pt::testing::ResetDesktop();
  EXPECT_TRUE(PlayedSounds().empty());
}

}  // namespace
