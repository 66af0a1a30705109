// The avatar: initials from a user name, presence, its picture file, what a screen reader
// hears, and what it draws (the disc, the picture, the presence mark) as pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "skarn/NewAvatarUI.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "win32/WinCore.h"
#include "win32/WinGdi.h"
#include "win32/gdi/Image.h"

using Skarn::CNewAvatarUI;

namespace {

// Sets up avatar controls through setters, attribute strings and events, then checks getters, what
// a handler hears and single pixels. Tests of plain values mostly use an avatar on the stack; the
// drawing tests hand one to a paint manager and paint it into a memory bitmap. Pictures are
// written as real files in the data root, so a test can change a file behind an unchanged path.
// The handlers record message types in order, and some delete the avatar or send it another event
// during the call, which fixes what the control may touch after a notification.
struct InitialsRow {
  const char* name;
  const char16_t* user;
  const char16_t* initials;
};

class AvatarInitials : public ::testing::TestWithParam<InitialsRow> {};

// Only the initials are trimmed and put in capitals. The name itself must come back as given: "
// lee \t ann " yields LA but keeps its blanks and its tab.
TEST_P(AvatarInitials, FirstLettersOfTheFirstAndLastWords) {
  CNewAvatarUI avatar;
  avatar.SetUserName(GetParam().user);
  EXPECT_EQ(avatar.GetInitials(), GetParam().initials);
  EXPECT_EQ(avatar.GetUserName(), GetParam().user);
}

// The row names become part of the test names, so they must be unique and free of blanks. U+1D49C
// takes two UTF-16 units, and cutting it after the first would leave half a character; its
// initials are therefore three units long. The wide blank U+3000 parts words just as an ASCII
// blank does.
INSTANTIATE_TEST_SUITE_P(
    Rows, AvatarInitials,
    ::testing::Values(InitialsRow{"TwoWords", u"ann lee", u"AL"},
                      InitialsRow{"MiddleWordsLeftOut", u"Ann Marie Lee", u"AL"},
                      InitialsRow{"OneWord", u"ann", u"A"},
                      InitialsRow{"SpacesAround", u"  lee \t ann ", u"LA"},
                      InitialsRow{"Empty", u"", u""}, InitialsRow{"OnlySpaces", u"   ", u""},
                      InitialsRow{"AccentedCapitals", u"\u00e9mile zola", u"\u00c9Z"},
                      InitialsRow{"SurrogatePairKeptWhole", u"\U0001D49Cbc def", u"\U0001D49CD"},
                      InitialsRow{"IdeographicSpace", u"\u5c71\u7530\u3000\u592a\u90ce",
                                  u"\u5c71\u592a"}),
    [](const ::testing::TestParamInfo<InitialsRow>& info) { return std::string(info.param.name); });

TEST(Avatar, PresenceOutsideTheStatesIsNone) {
  CNewAvatarUI avatar;
  // Both ends of the kept range are tried: -1 and 14 stay as they are, while their neighbours -2
  // and 15 turn into -1.
  for (int state : {-1, 0, 9, 14}) {
    avatar.SetPresence(state);
    EXPECT_EQ(avatar.GetPresence(), state);
  }
  for (int state : {15, -2, 1000}) {
    avatar.SetPresence(state);
    EXPECT_EQ(avatar.GetPresence(), -1) << state;
  }
  // A real state is set first, so that clearing has something to undo.
  avatar.SetPresence(3);
  avatar.ClearPresence();
  EXPECT_EQ(avatar.GetPresence(), -1);
  // Colour 0 stands for no mark, which is why a real state must give something else.
  EXPECT_EQ(CNewAvatarUI::PresenceColor(-1), 0u);
  EXPECT_NE(CNewAvatarUI::PresenceColor(9), 0u);
}

TEST(Avatar, ScreenReadersHearTheUserNameUnlessTheProxyNamesIt) {
  CNewAvatarUI avatar;
  // The values stand in double quotes, so the apostrophe in the tooltip does not end its value.
  avatar.ApplyAttributeList(u"username=\"Ann Lee\" tooltip=\"Ann's picture\" presence=\"1\"");
  EXPECT_EQ(avatar.GetAccText(), u"Ann Lee");
  EXPECT_EQ(avatar.GetToolTip(), u"Ann's picture");
  EXPECT_EQ(avatar.GetPresence(), 1);
  avatar.SetCustomizeAccRole(u"");
  DuiLib::CAccProxyObject* proxy = avatar.GetAccProxyObject();
  ASSERT_NE(proxy, nullptr);
  proxy->SetPrefixName(u"Ann Lee");
  proxy->SetDisplayName(u"photo.png");
  proxy->SetSuffixName(u", 10:42");
  // The proxy keeps its parts separate: setting a prefix and a suffix must not change the display
  // name read back.
  EXPECT_EQ(proxy->GetDisplayName(), u"photo.png");
  EXPECT_EQ(proxy->GetPrefixName(), u"Ann Lee");
  EXPECT_TRUE(avatar.IsTabStop()) << "the avatar can take the keyboard focus";
  EXPECT_NE(avatar.GetInterface(u"NewAvatar"), nullptr);
  // The colour has to depend on the id alone, or one person would change colour between two
  // places. Which colour it is stays open here.
  EXPECT_EQ(Skarn::GetAvatarBkColor(u"u1@x"), Skarn::GetAvatarBkColor(u"u1@x"));
}

// A tip source that answers one id with one picture and records what it was asked.
class AvatarTipSource : public Skarn::INewAvatarTipSource {
 public:
  bool GetAvatarTipPicture(LPCTSTR sessionId, DuiLib::CDuiString& path) override {
    // Recorded before the answer is chosen, so ids that get no picture are listed too.
    asked.emplace_back(sessionId);
    if (std::u16string(sessionId) != u"ann@x") return false;
    path = u"C:\\pictures\\ann.png";
    return true;
  }
  std::vector<std::u16string> asked;
};

TEST(Avatar, TheTipShowsThePersonFromItsSourceOnlyForTipKindOne) {
  // Declared before the avatar and so destroyed after it: the avatar is given only its address.
  AvatarTipSource source;
  CNewAvatarUI avatar;
  avatar.SetUserName(u"Ann Lee");
  avatar.SetTipSource(&source);
  avatar.SetSesssionID(u"ann@x");
  EXPECT_EQ(avatar.GetSessionID(), u"ann@x");
  EXPECT_TRUE(avatar.GetTipPicture().IsEmpty()) << "tip kind 0 asks nothing";
  EXPECT_TRUE(source.asked.empty());

  avatar.SetShowTipInfoType(1);
  EXPECT_EQ(avatar.GetShowTipInfoType(), 1);
  EXPECT_EQ(avatar.GetToolTip(), u"Ann Lee");
  EXPECT_EQ(avatar.GetTipPicture(), u"C:\\pictures\\ann.png");
  avatar.SetUserName(u"Ann Marie Lee");
  EXPECT_EQ(avatar.GetToolTip(), u"Ann Marie Lee") << "the tip follows the name";

  avatar.SetSesssionID(u"bob@x");
  EXPECT_TRUE(avatar.GetTipPicture().IsEmpty()) << "no picture for an id the source lacks";
  avatar.SetSesssionID(nullptr);
  EXPECT_TRUE(avatar.GetTipPicture().IsEmpty());
  // Three pictures were asked for under tip kind 1, but the list holds two ids: a null session id
  // is answered without asking the source.
  EXPECT_EQ(source.asked, (std::vector<std::u16string>{u"ann@x", u"bob@x"}));

  // Unlike a kept setting, an unknown kind is replaced by 0, which also ends the kind 1 set
  // before.
  avatar.SetShowTipInfoType(7);
  EXPECT_EQ(avatar.GetShowTipInfoType(), 0) << "unknown kinds count as none";
  avatar.ApplyAttributeList(u"tipinfotype=\"1\"");
  EXPECT_EQ(avatar.GetShowTipInfoType(), 1);
}

TEST(Avatar, TheAccessibleDisplayNameReplacesTheUserNameUntilEmptied) {
  CNewAvatarUI avatar;
  // The name looks like a formatting tag of the UI library's rich text. It must be read out
  // literally, not taken for markup.
  avatar.SetUserName(u"{a x}y");
  EXPECT_EQ(avatar.GetAccText(), u"{a x}y");
  avatar.SetAccDisplayName(u"Ann Lee, sender");
  EXPECT_EQ(avatar.GetAccText(), u"Ann Lee, sender");
  // Null empties the replacement, and the user name shows through again without being set anew.
  avatar.SetAccDisplayName(nullptr);
  EXPECT_EQ(avatar.GetAccText(), u"{a x}y");
  avatar.ApplyAttributeList(u"font=\"7\" tabstop=\"false\"");
  EXPECT_EQ(avatar.GetFont(), 7);
  EXPECT_FALSE(avatar.IsTabStop());
}

// The avatar drawn 40 x 40 (a presence mark at its lower right) into a bitmap of a window's
// manager, read back as pixels.
class AvatarDrawing : public pt::test::FreshDataRoot {
 protected:
  // The manager takes the avatar as its root control, so the fixture does not delete it. The
  // position must be set before painting, because Draw chooses only the size of the bitmap, not
  // that of the avatar.
  void SetUp() override {
    pt::testing::ResetDesktop();
    avatar = new CNewAvatarUI;
    pm.AttachDialog(avatar);
    avatar->SetPos(RECT{0, 0, 40, 40});
  }
  void TearDown() override { pt::testing::ResetDesktop(); }

  pt::Image Draw(int side = 40) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen's DC, not the memory DC: a new memory DC holds a one-bit bitmap, and a
    // bitmap compatible with it would have no colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, side, side);
    HGDIOBJ old = SelectObject(dc, bitmap);
    avatar->DoPaint(dc, RECT{0, 0, side, side});
    // The bitmap is taken out of the DC before it is read and deleted, since GDI does not delete a
    // bitmap that is still selected.
    SelectObject(dc, old);
    pt::Image pixels = pt::ImageFromBitmap(bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixels;
  }
  // A picture file of one colour in the data root; its Windows path.
  std::u16string WritePicture(const char* name, uint32_t argb) {
    pt::Image image(8, 8);
    for (int i = 0; i < 64; ++i) image.Pixels()[i] = argb;
    std::vector<uint8_t> png = pt::EncodePng(image);
    std::string path = DataRootPath() + "/" + name;
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before its path is handed out.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return pt::FromNativePath(path);
  }
  // Writes the bytes exactly as given, zero bytes included, because the string carries its own
  // length. Serves for files that are no valid picture.
  std::u16string WriteBytes(const char* name, const std::string& bytes) {
    std::string path = DataRootPath() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return pt::FromNativePath(path);
  }

  DuiLib::CPaintManagerUI pm;
  CNewAvatarUI* avatar = nullptr;
};

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;
// A point of the disc away from the initials, a corner outside the disc, the presence mark.
constexpr POINT kDisc = {6, 20};
// The disc has its centre at (20, 20) and a radius of 20. This corner is about 27 pixels from the
// centre, so it lies outside, while the disc point is only 14 away.
constexpr POINT kCorner = {1, 1};
constexpr POINT kMark = {34, 34};

TEST_F(AvatarDrawing, WithoutAPictureTheColourDiscAndTheMarkShow) {
  avatar->SetUserName(u"Ann Lee");
  avatar->SetAvatarBkColor(0xFF336699);
  avatar->SetPresence(1);
  pt::Image pixels = Draw();
  ASSERT_FALSE(pixels.Empty());
  EXPECT_EQ(pixels.Pixel(kDisc.x, kDisc.y), 0xFF336699u);
  // Shifting by 24 leaves the alpha byte. Zero means nothing at all was painted there, not merely
  // another colour.
  EXPECT_EQ(pixels.Pixel(kCorner.x, kCorner.y) >> 24, 0u) << "the disc is round";
  EXPECT_EQ(pixels.Pixel(kMark.x, kMark.y), CNewAvatarUI::PresenceColor(1));
  EXPECT_FALSE(avatar->IsAvatarImageShown());
}

// On a selected row the mark's ring takes the row's colour when one is given, the library's
// light ring otherwise; the mark itself keeps its state's colour.
TEST_F(AvatarDrawing, TheSelectedMarkRingsInTheSelectedRowsColour) {
  // On the same row as the mark's own point but five pixels to the left, where the ring is hit and
  // not the fill.
  constexpr POINT kRing = {29, 34};
  avatar->SetAvatarBkColor(0xFF336699);
  struct Case {
    BOOL selected;
    DWORD ring;
    uint32_t expected;
  };
  // The first row gives a ring colour without selection and must still be white: the colour counts
  // only while selected. A colour of 0 with selection means none was given.
  const Case cases[] = {
      {FALSE, 0xFF0E71EB, 0xFFFFFFFF}, {TRUE, 0, 0xFFE0ECFD}, {TRUE, 0xFF0E71EB, 0xFF0E71EB}};
  for (const Case& c : cases) {
    avatar->SetSelectedRingColor(c.ring);
    avatar->SetPresence(1, c.selected);
    pt::Image pixels = Draw();
    ASSERT_FALSE(pixels.Empty());
    EXPECT_EQ(pixels.Pixel(kRing.x, kRing.y), c.expected) << c.selected << " " << c.ring;
    EXPECT_EQ(pixels.Pixel(kMark.x, kMark.y), CNewAvatarUI::PresenceColor(1));
  }
}

// A window's default font may be a large headline face: the initials still fit the disc at
// every avatar size, neither cut at its sides nor shrunk to nothing.
TEST_F(AvatarDrawing, TheInitialsFitTheDiscAtEverySize) {
  pm.AddFont(-1, u"Segoe UI", 24, true);
  avatar->SetUserName(u"Bea Chu");
  avatar->SetAvatarBkColor(0xFF336699);
  for (int side : {24, 32, 40, 80}) {
    SCOPED_TRACE(side);
    avatar->SetPos(RECT{0, 0, side, side});
    pt::Image pixels = Draw(side);
    ASSERT_FALSE(pixels.Empty());
    // The columns and rows where the white letters are drawn.
    int left = side, right = -1, top = side, bottom = -1;
    // The bounds start inside out, left at side and right at -1, so the first white pixel sets all
    // four. If there is none, right stays below left and the assertion after the loop fails.
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        // Alpha is masked off, and only pure white counts, so the blended edges of the letters are
        // left out. No presence is set here, because the white ring of its mark would be measured
        // as well.
        if ((pixels.Pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    ASSERT_GE(right, left) << "the initials are drawn";
    // The margins scale with the avatar. For a side of 40 the letters must lie between columns 5
    // and 34 and span at least 10 columns.
    EXPECT_GE(left, side / 8) << "clear of the disc's left side";
    EXPECT_LE(right, side - 1 - side / 8) << "clear of the disc's right side";
    EXPECT_GE(top, side / 8);
    EXPECT_LE(bottom, side - 1 - side / 8);
    EXPECT_GE(right - left + 1, side / 4) << "legible, not shrunk away";
  }
}

// The icon stands where its description's "dest" puts it; the display flags take the disc
// (the colour fills the square) and the initials away.
TEST_F(AvatarDrawing, TheIconDrawsAtItsPlaceAndTheDisplayFlagsShapeTheRest) {
  avatar->SetUserName(u"Ann Lee");
  avatar->SetAvatarBkColor(0xFF336699);
  avatar->SetRoundDisplay(FALSE);
  avatar->SetInitialsDisplay(FALSE);
  pt::Image pixels = Draw();
  ASSERT_FALSE(pixels.Empty());
  EXPECT_EQ(pixels.Pixel(kCorner.x, kCorner.y), 0xFF336699u) << "square";
  int white = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) white += (pixels.Pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
  EXPECT_EQ(white, 0) << "no initials";

  // The red icon covers 4 to 20 in both directions, so (12, 12) falls inside it and (30, 30) shows
  // the plain background. It also stays clear of the corner point, which can therefore still tell
  // round from square at the end.
  const std::u16string red = WritePicture("icon.png", kRed);
  avatar->SetAvatarIcon((u"file='" + red + u"' dest='4,4,20,20' ").c_str());
  pixels = Draw();
  EXPECT_EQ(pixels.Pixel(12, 12), kRed);
  EXPECT_EQ(pixels.Pixel(30, 30), 0xFF336699u) << "outside its place";
  avatar->SetRoundDisplay(TRUE);
  avatar->SetInitialsDisplay(TRUE);
  EXPECT_NE(Draw().Pixel(kCorner.x, kCorner.y) >> 24, 0xFFu) << "round again";
}

TEST_F(AvatarDrawing, AReplysAvatarDrawsNoPresenceMark) {
  avatar->SetAvatarBkColor(0xFF336699);
  avatar->SetPresence(1);
  avatar->SetStateFlags(CNewAvatarUI::kStateCommentLook);
  EXPECT_TRUE(avatar->IsCommentLook());
  pt::Image pixels = Draw();
  ASSERT_FALSE(pixels.Empty());
  EXPECT_NE(pixels.Pixel(kMark.x, kMark.y), CNewAvatarUI::PresenceColor(1));
  EXPECT_EQ(pixels.Pixel(kDisc.x, kDisc.y), 0xFF336699u);
  // Only the flag is taken back. That the mark returns without another SetPresence shows that the
  // state was kept and just not drawn.
  avatar->SetStateFlags(0);
  EXPECT_EQ(Draw().Pixel(kMark.x, kMark.y), CNewAvatarUI::PresenceColor(1));
}

TEST_F(AvatarDrawing, APictureFileReplacesTheDiscAndBadFilesLeaveIt) {
  avatar->SetAvatarBkColor(0xFF336699);
  struct Row {
    const char* name;
    std::u16string path;
    bool shown;
    uint32_t disc;
  };
  // The files are written while this table is built, before the first row runs. The good picture
  // comes first, so the missing file after it also has to take the shown picture away. The
  // truncated one needs its explicit length of 10, or the string would end at its first zero byte.
  const Row rows[] = {
      {"a picture", WritePicture("red.png", kRed), true, kRed},
      {"a missing file", pt::FromNativePath(DataRootPath() + "/none.png"), false, 0xFF336699},
      {"not a picture", WriteBytes("text.png", "no picture here"), false, 0xFF336699},
      {"an empty file", WriteBytes("empty.png", ""), false, 0xFF336699},
      {"a truncated picture", WriteBytes("cut.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10)),
       false, 0xFF336699},
      {"none", u"", false, 0xFF336699},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    avatar->SetAvatarImage(row.path.c_str());
    EXPECT_EQ(avatar->IsAvatarImageShown(), row.shown);
    EXPECT_EQ(Draw().Pixel(kDisc.x, kDisc.y), row.disc);
  }
}

TEST_F(AvatarDrawing, TheFileIsReadAgainOnlyWhenAsked) {
  std::u16string path = WritePicture("face.png", kRed);
  avatar->SetAvatarImage(path.c_str());
  // The file changes on disk while its path stays the same, which is what tells a picture kept in
  // memory from one read again.
  WritePicture("face.png", kBlue);
  avatar->SetAvatarImage(path.c_str());
  EXPECT_EQ(Draw().Pixel(kDisc.x, kDisc.y), kRed) << "the same path is not read again";
  // The third argument forces a new read of the same path. RefreshBitmap below does the same
  // without being told the path.
  avatar->SetAvatarImage(path.c_str(), FALSE, TRUE);
  EXPECT_EQ(Draw().Pixel(kDisc.x, kDisc.y), kBlue);
  WritePicture("face.png", kRed);
  avatar->RefreshBitmap();
  EXPECT_EQ(Draw().Pixel(kDisc.x, kDisc.y), kRed);
}

TEST_F(AvatarDrawing, TheHoveredPictureShowsWhileTheMouseIsOver) {
  avatar->SetAvatarImage(WritePicture("plain.png", kRed).c_str());
  // TRUE files this picture as the hovered one; the plain picture set before stays in use until
  // the mouse enters.
  avatar->SetAvatarImage(WritePicture("hover.png", kBlue).c_str(), TRUE);
  EXPECT_EQ(Draw().Pixel(kDisc.x, kDisc.y), kRed);
  DuiLib::TEventUI enter;
  enter.Type = DuiLib::UIEVENT_MOUSEENTER;
  enter.pSender = avatar;
  // The event is handed straight to the control, so the test needs neither a window nor a real
  // pointer.
  avatar->DoEvent(enter);
  EXPECT_EQ(Draw().Pixel(kDisc.x, kDisc.y), kBlue);
  DuiLib::TEventUI leave = enter;
  leave.Type = DuiLib::UIEVENT_MOUSELEAVE;
  avatar->DoEvent(leave);
  EXPECT_EQ(Draw().Pixel(kDisc.x, kDisc.y), kRed);
}

}  // namespace

namespace {

TEST_F(AvatarDrawing, GroupLooksDrawTheirMarksInTheRowsColours) {
  constexpr DWORD kDiscColour = 0xFF336699;
  struct Case {
    const char* name;
    bool channel;
    bool current;
    bool dark;
    POINT markAt;
    POINT discAt;
    uint32_t mark;
  };
  // Marks are dark (39394D) on a light row and light (F5F5F5) when the row is current or the theme
  // dark. The disc points are picked between the strokes of each look, where the background colour
  // must still show.
  const Case cases[] = {
      {.name = "several people, light",
       .channel = false,
       .current = false,
       .dark = false,
       .markAt = {13, 20},
       .discAt = {20, 20},
       .mark = 0xFF39394D},
      {.name = "several people, current",
       .channel = false,
       .current = true,
       .dark = false,
       .markAt = {27, 20},
       .discAt = {20, 20},
       .mark = 0xFFF5F5F5},
      {.name = "a channel, dark",
       .channel = true,
       .current = false,
       .dark = true,
       .markAt = {20, 20},
       .discAt = {20, 10},
       .mark = 0xFFF5F5F5},
      {.name = "a channel, light",
       .channel = true,
       .current = false,
       .dark = false,
       .markAt = {12, 20},
       .discAt = {6, 20},
       .mark = 0xFF39394D},
  };
  // One avatar goes through the cases in turn, so each call has to replace the look and colours of
  // the one before. The last two cases differ only in the theme.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    avatar->SetUserName(u"Ann Lee");
    avatar->SetAvatarBkColor(kDiscColour);
    if (c.channel) avatar->SetChannelAvatar(u"g@groups", c.current, c.dark);
    else avatar->SetMucAvatar(u"g@groups", c.current, c.dark);
    EXPECT_EQ(avatar->GetSessionID(), u"g@groups");
    EXPECT_EQ(avatar->GetGroupLook(),
              c.channel ? CNewAvatarUI::kGroupLookChannel : CNewAvatarUI::kGroupLookMuc);
    pt::Image pixels = Draw();
    ASSERT_FALSE(pixels.Empty());
    EXPECT_EQ(pixels.Pixel(c.markAt.x, c.markAt.y), c.mark);
    EXPECT_EQ(pixels.Pixel(c.discAt.x, c.discAt.y), kDiscColour);
  }
  // Without a group look the initials come back in place of the marks.
  avatar->ClearGroupLook();
  EXPECT_EQ(avatar->GetGroupLook(), CNewAvatarUI::kGroupLookNone);
}

TEST(Avatar, TheRowsSettingsAreKeptAsGiven) {
  CNewAvatarUI avatar;
  EXPECT_EQ(avatar.GetPortraitType(), 0);
  EXPECT_FALSE(avatar.IsIconShown());
  avatar.SetPortraitType(1);
  // The description is only stored and read back here, as text; nothing is painted.
  avatar.SetIconImage(u"res='ICON.SVG' restype='TKIMGRES'");
  avatar.SetIconShown(true);
  EXPECT_EQ(avatar.GetPortraitType(), 1);
  EXPECT_EQ(avatar.GetIconImage(), u"res='ICON.SVG' restype='TKIMGRES'");
  EXPECT_TRUE(avatar.IsIconShown());
  avatar.SetIconImage(nullptr);
  EXPECT_TRUE(avatar.GetIconImage().IsEmpty());
  EXPECT_EQ(avatar.GetNotifyHandler(), nullptr);
}

// Records what reaches the handler; consumes clicks when asked, or deletes the avatar.
class RecordingAvatarHandler final : public Skarn::INewAvatarNotifyHandler {
 public:
  bool OnAvatarNotify(DuiLib::TNotifyUI& msg) override {
    // The type is written down before anything can delete the sender.
    heard.push_back(pt::Utf16ToUtf8(msg.sType.View()));
    EXPECT_NE(msg.pSender, nullptr);
    if (msg.sType == DUI_MSGTYPE_CLICK && deleteOnClick)
      delete static_cast<CNewAvatarUI*>(msg.pSender);
    // Reads the message's type and the handler's own flags but not the sender, which may be gone
    // by now.
    return consumeClicks && msg.sType == DUI_MSGTYPE_CLICK;
  }
  bool OnAvatarCancelProfile(CNewAvatarUI*) override { return false; }
  std::vector<std::string> heard;
  bool consumeClicks = false;
  bool deleteOnClick = false;
};

TEST(Avatar, ItsHoversAndClicksReachItsHandlerAndAConsumedClickGoesNoFurther) {
  CNewAvatarUI avatar;
  // True although nobody listens: a missing handler must not make the click fail.
  EXPECT_TRUE(avatar.Activate());  // without a handler, a plain button
  RecordingAvatarHandler handler;
  avatar.SetNotifyHandler(&handler);
  DuiLib::TEventUI event;
  event.pSender = &avatar;
  for (DuiLib::EVENTTYPE_UI type : {DuiLib::UIEVENT_MOUSEENTER, DuiLib::UIEVENT_MOUSELEAVE}) {
    event.Type = type;
    avatar.DoEvent(event);
  }
  EXPECT_TRUE(avatar.Activate());
  handler.consumeClicks = true;
  // The result is the same as for the unconsumed click above. It tells that the avatar was
  // clicked, not what the handler answered.
  EXPECT_TRUE(avatar.Activate());
  EXPECT_EQ(handler.heard,
            (std::vector<std::string>{"mouseenter", "mouseleave", "click", "click"}));
  // A disabled avatar is not clicked.
  avatar.SetEnabled(false);
  // Refused before the handler is told, so the count below stays at four.
  EXPECT_FALSE(avatar.Activate());
  EXPECT_EQ(handler.heard.size(), 4u);

  EXPECT_FALSE(avatar.GetIsShowProfile());
  avatar.SetIsShowProfile(true);
  EXPECT_TRUE(avatar.GetIsShowProfile());

  // A handler whose click removes the avatar: nothing touches it afterwards.
  auto* doomed = new CNewAvatarUI();
  RecordingAvatarHandler deleting;
  deleting.deleteOnClick = true;
  doomed->SetNotifyHandler(&deleting);
  // The avatar is gone when this call returns, yet its result is still read, so Activate must not
  // fetch it from the object after notifying. The test neither uses nor deletes the pointer again.
  EXPECT_TRUE(doomed->Activate());
  EXPECT_EQ(deleting.heard, std::vector<std::string>{"click"});
}

// A handler whose click makes the avatar tell it of a hover meanwhile (its card moving under
// the pointer): each message keeps its own type and sender while the handler reads it.
class NestingAvatarHandler final : public Skarn::INewAvatarNotifyHandler {
 public:
  bool OnAvatarNotify(DuiLib::TNotifyUI& msg) override {
    // Copied before the nested event, to be set against the message's type read again afterwards.
    // If the avatar reused one message for both, the entry would read "click then mouseleave".
    const std::string type = pt::Utf16ToUtf8(msg.sType.View());
    if (msg.sType == DUI_MSGTYPE_CLICK) {
      DuiLib::TEventUI leave;
      leave.Type = DuiLib::UIEVENT_MOUSELEAVE;
      leave.pSender = msg.pSender;
      // Calls this same handler again before the click has returned. The inner call writes its
      // entry first, which is why the mouseleave stands ahead of the click in the expected list.
      static_cast<CNewAvatarUI*>(msg.pSender)->DoEvent(leave);
    }
    heard.push_back(type + " then " + pt::Utf16ToUtf8(msg.sType.View()));
    EXPECT_NE(msg.pSender, nullptr);
    return false;
  }
  bool OnAvatarCancelProfile(CNewAvatarUI*) override { return false; }
  std::vector<std::string> heard;
};

TEST(Avatar, AHoverToldWhileTheHandlerReadsAClickLeavesTheClickAsItWas) {
  CNewAvatarUI avatar;
  NestingAvatarHandler handler;
  avatar.SetNotifyHandler(&handler);
  DuiLib::TEventUI enter;
  enter.Type = DuiLib::UIEVENT_MOUSEENTER;
  enter.pSender = &avatar;
  avatar.DoEvent(enter);
  EXPECT_TRUE(avatar.Activate());
  // A further hover shows that the nested call left the avatar able to send ordinary messages.
  avatar.DoEvent(enter);
  EXPECT_EQ(handler.heard,
            (std::vector<std::string>{"mouseenter then mouseenter", "mouseleave then mouseleave",
                                      "click then click", "mouseenter then mouseenter"}));
}

// A handler whose click makes the avatar tell it of a hover, and that removes the avatar on
// hearing that hover: neither the hover nor the click touches the avatar once it is gone.
class RemovingOnNestedHoverHandler final : public Skarn::INewAvatarNotifyHandler {
 public:
  bool OnAvatarNotify(DuiLib::TNotifyUI& msg) override {
    heard.push_back(pt::Utf16ToUtf8(msg.sType.View()));
    auto* avatar = static_cast<CNewAvatarUI*>(msg.pSender);
    if (msg.sType == DUI_MSGTYPE_CLICK) {
      DuiLib::TEventUI leave;
      leave.Type = DuiLib::UIEVENT_MOUSELEAVE;
      leave.pSender = avatar;
      // The nested mouseleave takes the other branch and deletes the avatar, so this pointer is
      // dead once the call returns and is not used again.
      avatar->DoEvent(leave);
    } else {
      // At this point two calls into the avatar are still open, DoEvent inside Activate. Both have
      // to notice the removal when control comes back to them.
      delete avatar;
    }
    return false;
  }
  bool OnAvatarCancelProfile(CNewAvatarUI*) override { return false; }
  std::vector<std::string> heard;
};

TEST(Avatar, AnAvatarRemovedByANestedHoverIsNotTouchedByTheClickThatToldIt) {
  RemovingOnNestedHoverHandler handler;
  auto* doomed = new CNewAvatarUI();
  doomed->SetNotifyHandler(&handler);
  EXPECT_TRUE(doomed->Activate());
  // The type is recorded on entry here, so the click comes before the hover it caused.
  EXPECT_EQ(handler.heard, (std::vector<std::string>{"click", "mouseleave"}));
}

}  // namespace
