// The pinned message bar of an open chat: what it shows for each kind of pinned message, the
// pinner's name, protected content, the snippet and attachment files it reads, its clicks and
// keys, its menu and its re-fill when the header widens; on the signed-in module over the
// simulated backend.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/json.h>

#include "chat/MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/services/ISessionService.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "duilib/AccProxyObject.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "module/ResourceText.h"
#include "sim/SimHost.h"
#include "support/platform/PictureFixtures.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessenger.h"
#include "skarn/DrawMenu.h"
#include "skarn/NewAvatarUI.h"
#include "testing/Desktop.h"
#include "testing/DrawMenus.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WinUser.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

// The chat id is kept in both encodings: the UTF-16 form goes to the panel, the session service
// and the script, the UTF-8 form into the JSON data set. The two must spell the same id, or the
// panel opens a chat that the data set does not hold.
constexpr char16_t kPinChat[] = u"pins@groups.sim.local";
constexpr char kPinChat8[] = "pins@groups.sim.local";
constexpr char kLongNameJid[] = "long.name@sim.local";
constexpr char kSelf[] = "ada.quill@sim.local";
// The start of the test chat's clock in microseconds. AddMessage adds 1,000,000 per message, so
// the messages lie one second apart and the first has the time 1700200001000000.
constexpr long long kPinBaseUs = 1700200000000000;

std::u16string PinText(UINT id) { return std::u16string(module_res::Text(id).GetString()); }
std::u16string PinFormatted(UINT id, const std::u16string& arg) {
  return std::u16string(module_res::Formatted(id, Vrel::CStringW(arg.c_str())).GetString());
}

class MessagePanelPinnedTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    // A fatal assertion inside the base SetUp returns only from that function, so this check is
    // what stops the rest of the set-up. The menu records are cleared before and after each test
    // because the menu test counts them from zero.
    if (HasFatalFailure()) return;
    pt::testing::ResetDrawMenus();
  }
  void TearDown() override {
    pt::testing::ResetDrawMenus();
    MessagePanelFixture::TearDown();
  }

  // A message of the test chat; `extra` adds its keys.
  void AddMessage(Json::Value& root, const char* id, Json::Value extra) {
    // `extra` is a copy, so the caller's object stays as it was. Session, id and time overwrite
    // keys of the same name, while the sender is only a default.
    extra["session"] = kPinChat8;
    extra["id"] = id;
    // Indexing a non-const JSON object creates a missing key as null, so this one check covers
    // both an absent and a null sender.
    if (extra["sender"].isNull()) extra["sender"] = "bo@sim.local";
    // The counter goes up before it is used, so the order of the AddMessage calls is the order in
    // time. p-text is added first and is therefore the chat's oldest message, which the click test
    // relies on.
    extra["time"] = Json::Int64(kPinBaseUs + static_cast<long long>(++m_count) * 1000000LL);
    root["messages"].append(extra);
  }
  // Builds a JSON object from a braced list so that each message fits in one call. If a key is
  // given twice, the later value wins.
  static Json::Value Keys(std::initializer_list<std::pair<const char*, Json::Value>> keys) {
    Json::Value v(Json::objectValue);
    for (const auto& [key, value] : keys) v[key] = value;
    return v;
  }
  static Json::Value File(const char* name, const std::string& localPath = std::string()) {
    Json::Value f(Json::objectValue);
    f["name"] = name;
    // With no path the key is left out altogether rather than written as an empty string;
    // p-picture-net uses this to describe a picture that is not on disk yet.
    if (!localPath.empty()) f["localPath"] = localPath;
    return f;
  }
  // Maps the style kind, written as a decimal string, to a list of ranges one unit long.
  // Styles(0x100000, {1, 0}) gives the key "1048576" with the ranges 1 to 2 and 0 to 1, in the
  // order passed in.
  static Json::Value Styles(int64_t kind, std::vector<int> indexes) {
    Json::Value ranges(Json::objectValue);
    Json::Value& list = ranges[std::to_string(kind)];
    // The array type is set before the loop so that an empty index list still yields an empty
    // array and not null.
    list = Json::Value(Json::arrayValue);
    for (int index : indexes) {
      Json::Value r(Json::objectValue);
      r["start"] = index;
      r["end"] = index + 1;
      list.append(r);
    }
    return ranges;
  }

  bool EditDataSet(Json::Value& root) override {
    Json::Value buddy;
    buddy["jid"] = kLongNameJid;
    // 33 units, a surrogate pair at units 32 and 33.
    buddy["name"] = pt::Utf16ToUtf8(u"Maximiliana Abernathy-Fitzgeral\U0001F600");
    root["buddies"].append(buddy);
    Json::Value session;
    session["id"] = kPinChat8;
    session["group"] = true;
    session["name"] = "Pins";
    // Every account that pins in these tests (the user, bo and the long-named buddy) is a member
    // of the group.
    for (const char* member : {kSelf, "bo@sim.local", "kim@sim.local", kLongNameJid})
      session["members"].append(member);
    root["sessions"].append(session);

    // A picture already on disk.
    m_diskPicture = DataRootPath() + "/pinned-on-disk.png";
    const std::vector<uint8_t> png = pt::test::SolidPng(8, 8);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the data set names its path.
    std::ofstream(m_diskPicture, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    const std::string diskPath = pt::Utf16ToUtf8(pt::FromNativePath(m_diskPicture));

    AddMessage(root, "p-text", Keys({{"body", "Review at 3 pm."}}));
    // The first picture carries a local path and the next one only a name and a preview file. That
    // difference decides whether the bar can show the image at once or has to show an icon first.
    AddMessage(root, "p-picture", Keys({{"kind", 1}, {"file", File("board.png", diskPath)}}));
    AddMessage(root, "p-picture-net",
               Keys({{"kind", 5}, {"file", File("sketch.png")}, {"previewFile", "sketch.png"}}));
    AddMessage(root, "p-voice", Keys({{"kind", 7}, {"voiceValue", 75}}));
    AddMessage(root, "p-file", Keys({{"kind", 10}, {"file", File("brief.pdf")}}));
    // The expected text for this title is "deploy", so both ".sh" and ".zip" are dropped. The
    // newline that ends the text does not count as a second line, which is why the row expects no
    // dots after "echo go".
    AddMessage(
        root, "p-snippet-1",
        Keys({{"kind", 13}, {"snippetTitle", "deploy.sh.zip"}, {"snippetText", "echo go\n"}}));
    AddMessage(root, "p-snippet-2",
               Keys({{"kind", 13},
                     {"snippetTitle", "build.py.zip"},
                     {"snippetText", "  import os  \r\nprint(1)\n"}}));
    AddMessage(root, "p-snippet-gone", Keys({{"kind", 13}, {"snippetTitle", "gone.c.zip"}}));
    // The cut at 1,023 bytes falls inside a two-byte character.
    AddMessage(root, "p-snippet-long",
               Keys({{"kind", 13},
                     {"snippetTitle", "long.txt.zip"},
                     {"snippetText",
                      std::string(1022, 'a') + "\xC3\xA9" + std::string(3976, 'b') + "\n"}}));
    AddMessage(root, "p-snippet-climb", Keys({{"kind", 13}, {"snippetTitle", "../../x.cpp.zip"}}));
    // Position in the file list is what a style index refers to: 0 is one.png and 1 is two.png.
    // p-att-2 lists index 1 first, yet its expected text names one.png.
    Json::Value twoFiles(Json::arrayValue);
    twoFiles.append(File("one.png"));
    twoFiles.append(File("two.png"));
    AddMessage(root, "p-att-1",
               Keys({{"kind", 17}, {"styleRanges", Styles(0x100000, {0})}, {"files", twoFiles}}));
    AddMessage(
        root, "p-att-2",
        Keys({{"kind", 17}, {"styleRanges", Styles(0x100000, {1, 0})}, {"files", twoFiles}}));
    Json::Value oneFile(Json::arrayValue);
    oneFile.append(File("notes.pdf"));
    // This index is far past the end of a list with one file. The message after it uses index 0,
    // which does exist, but its kind 0x100002000000 has the low 32 bits 0x02000000, the same as
    // the kind here. Cutting the kind to 32 bits would make notes.pdf appear, and its row would
    // fail.
    AddMessage(
        root, "p-att-far",
        Keys({{"kind", 17}, {"styleRanges", Styles(0x2000000, {1000000})}, {"files", oneFile}}));
    // A style kind with a high half names no attachment.
    AddMessage(
        root, "p-att-high",
        Keys({{"kind", 17}, {"styleRanges", Styles(0x100002000000LL, {0})}, {"files", oneFile}}));
    for (int kind = 50; kind <= 55; ++kind)
      AddMessage(root, ("p-call-" + std::to_string(kind)).c_str(),
                 Keys({{"kind", kind}, {"body", "Call " + std::to_string(kind)}}));
    // The message has a body, yet its row expects a hidden bar: a body alone does not make an
    // unknown kind showable.
    AddMessage(root, "p-unknown", Keys({{"kind", 99}, {"body", "strange"}}));
    // The three lists all begin with 1, so the second value is what tells the cases apart: 2 is
    // readable as it stands, 3 is asked for again, and 5 is refused without asking.
    Json::Value p3(Json::arrayValue), p5(Json::arrayValue), p2(Json::arrayValue);
    for (int v : {1, 3}) p3.append(v);
    for (int v : {1, 5}) p5.append(v);
    for (int v : {1, 2}) p2.append(v);
    // Differs from p-protected-refused only in `retryContent`. With that key the row expects the
    // body, without it the protected-content text.
    AddMessage(root, "p-protected-retried",
               Keys({{"body", "Secret plan"}, {"protection", p3}, {"retryContent", 0}}));
    AddMessage(root, "p-protected-refused", Keys({{"body", "Secret plan"}, {"protection", p3}}));
    AddMessage(root, "p-protected-other", Keys({{"body", "Secret plan"}, {"protection", p5}}));
    AddMessage(root, "p-protected-readable", Keys({{"body", "Open plan"}, {"protection", p2}}));
    return true;
  }

  // The test chat's panel with its bar laid out at the window's width.
  CChatMsgPanel* OpenPins() {
    CChatMsgPanel* panel = Open(kPinChat);
    if (panel) Layout(panel);
    return panel;
  }
  // The first pump delivers waiting reports, so the layout sees their effect. NeedUpdate marks the
  // layout as out of date and UpdateWindow has the window paint now, which is when DuiLib lays
  // out. The last pump handles what the layout itself posted. Positions read before this may be
  // old ones.
  void Layout(CChatMsgPanel* panel) {
    Pump();
    panel->GetManager()->NeedUpdate();
    UpdateWindow(panel->GetPanelHwnd());
    Pump();
  }
  // The actor pins the message; the module hears of it as the server reports it.
  void Pin(CChatMsgPanel* panel, const char* messageId, const char* actor = "bo@sim.local") {
    // A fatal assertion needs a void function and leaves only that function: on failure the layout
    // is skipped and the calling test carries on.
    ASSERT_TRUE(
        Host().Script().PinMessage(kPinChat, pt::Utf8ToUtf16(actor), pt::Utf8ToUtf16(messageId)));
    Layout(panel);
  }
  static DuiLib::CControlUI* Bar(CChatMsgPanel* panel) { return Find(panel, u"pin_content_area"); }
  // The cast gives null when the control is missing or of another type. Callers use the result
  // without a check, so renaming the control in the layout crashes these tests instead of failing
  // them neatly.
  static Skarn::CNewAvatarUI* Picture(CChatMsgPanel* panel) {
    return dynamic_cast<Skarn::CNewAvatarUI*>(Find(panel, u"pin_msg_img"));
  }
  // A missing rich edit and an empty one both give an empty string here.
  static std::u16string Shown(CChatMsgPanel* panel) {
    auto* edit = dynamic_cast<DuiLib::CRichEditUI*>(Find(panel, u"pin_richedit"));
    return edit ? std::u16string(edit->GetText().GetData()) : std::u16string();
  }
  std::vector<std::string> Calls(const char* prefix) {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // "starts with" test. Callers include the opening bracket in the prefix, so that a longer call
    // name with the same beginning is not counted.
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
  }
  // The point is in the window's client coordinates and is only as fresh as the last layout. A
  // control from 10 to 30 across gives x = 20.
  static POINT Centre(DuiLib::CControlUI* control) {
    const RECT rc = control->GetPos();
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }

  std::string m_diskPicture;
  int m_count = 0;
};

// ---- what the bar shows ----

struct PinnedShowRow {
  const char* name;
  const char* messageId;
  bool shown;
  std::u16string text;  // the rich edit's text (for a hidden bar: empty)
  bool picture;         // the picture beside the text shows
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PinnedShowRow. Without it a failure would print the row's raw bytes instead of its name.
void PrintTo(const PinnedShowRow& row, std::ostream* os) { *os << row.name; }

// The fixture already derives from the GoogleTest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class PinnedShowTest : public MessagePanelPinnedTest,
                       public ::testing::WithParamInterface<PinnedShowRow> {};

TEST_P(PinnedShowTest, TheBarShowsThePinnedMessageAsItsKindSays) {
  const PinnedShowRow& row = GetParam();
  CChatMsgPanel* panel = OpenPins();
  ASSERT_NE(panel, nullptr);
  Pin(panel, row.messageId);
  EXPECT_EQ(Bar(panel)->IsVisible(), row.shown);
  // The id is checked for hidden bars too: the panel remembers what is pinned even when it has
  // nothing to show for it, as with p-unknown.
  EXPECT_EQ(ChatMsgPanelTestApi::GetPinnedMessageId(*panel),
            Vrel::CStringW(pt::Utf8ToUtf16(row.messageId).c_str()));
  // Only a visible bar has its text compared, so a hidden one may hold anything. The picture below
  // is checked in both cases.
  if (row.shown) {
    EXPECT_EQ(Shown(panel), row.text);
  }
  EXPECT_EQ(Picture(panel)->IsVisible(), row.picture);
}

// Designated initializers must follow the order in which the struct declares its fields. In the
// two-line snippet, "  import os  " loses its outer spaces and its line end, and the dots stand
// for the line after it.
const PinnedShowRow kPinnedShowRows[] = {
    {.name = "text",
     .messageId = "p-text",
     .shown = true,
     .text = u"Review at 3 pm.",
     .picture = false},
    {.name = "the first call notice kind",
     .messageId = "p-call-50",
     .shown = true,
     .text = u"Call 50",
     .picture = false},
    {.name = "the last call notice kind",
     .messageId = "p-call-55",
     .shown = true,
     .text = u"Call 55",
     .picture = false},
    {.name = "a file shows its name",
     .messageId = "p-file",
     .shown = true,
     .text = u"brief.pdf",
     .picture = true},
    {.name = "a snippet of one line",
     .messageId = "p-snippet-1",
     .shown = true,
     .text = u"deploy\necho go",
     .picture = false},
    {.name = "a snippet of two lines",
     .messageId = "p-snippet-2",
     .shown = true,
     .text = u"build\nimport os...",
     .picture = false},
    {.name = "a text with one picture shows its name",
     .messageId = "p-att-1",
     .shown = true,
     .text = u"one.png",
     .picture = true},
    {.name = "an unknown kind shows nothing",
     .messageId = "p-unknown",
     .shown = false,
     .text = u"",
     .picture = false},
    {.name = "an attachment index the file list lacks gives no file",
     .messageId = "p-att-far",
     .shown = false,
     .text = u"",
     .picture = false},
    {.name = "a style kind with a high half names no attachment",
     .messageId = "p-att-high",
     .shown = false,
     .text = u"",
     .picture = false},
    {.name = "protected content readable now",
     .messageId = "p-protected-readable",
     .shown = true,
     .text = u"Open plan",
     .picture = false},
    {.name = "protected content the retry made readable",
     .messageId = "p-protected-retried",
     .shown = true,
     .text = u"Secret plan",
     .picture = false},
};

INSTANTIATE_TEST_SUITE_P(Kinds, PinnedShowTest, ::testing::ValuesIn(kPinnedShowRows));

// Texts from the resources, which the rows above cannot name before the module runs.
TEST_F(MessagePanelPinnedTest, TheBarsResourceTextsFollowTheKind) {
  CChatMsgPanel* panel = OpenPins();
  ASSERT_NE(panel, nullptr);
  struct Row {
    const char* messageId;
    std::u16string text;
  };
  // The voice message lasts 75 seconds, one minute and 15 seconds, hence "(1:15)" after the
  // resource text.
  const Row rows[] = {
      {"p-voice", PinText(chat_res::kStringPinnedVoice) + u" (1:15)"},
      {"p-snippet-gone", PinText(chat_res::kStringPinnedSnippetMissing)},
      {"p-att-2", PinFormatted(chat_res::kStringPinnedAttachments, u"one.png")},
      {"p-protected-refused", PinText(chat_res::kStringPinnedProtected)},
      {"p-protected-other", PinText(chat_res::kStringPinnedProtected)},
  };
  // All rows go through one panel, so each pin also has to replace the text left by the row before
  // it.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.messageId);
    Pin(panel, row.messageId);
    EXPECT_TRUE(Bar(panel)->IsVisible());
    EXPECT_EQ(Shown(panel), row.text);
  }
  // Only state 3 is asked for again.
  EXPECT_EQ(Calls("RetryMessageContent(").size(), 1u);
}

TEST_F(MessagePanelPinnedTest, ThePicturesShowAsTheyAreOrAsTheirIconWhileAPreviewComes) {
  CChatMsgPanel* panel = OpenPins();
  ASSERT_NE(panel, nullptr);
  Skarn::CNewAvatarUI* picture = Picture(panel);
  Pin(panel, "p-picture");
  EXPECT_EQ(Shown(panel), u"board.png");
  EXPECT_TRUE(picture->IsVisible());
  EXPECT_TRUE(picture->IsAvatarImageShown());

  // Counted after the picture from disk has been pinned, so the difference below belongs to the
  // second picture alone.
  const size_t asked = Calls("RequestFilePreview(").size();
  Pin(panel, "p-picture-net");
  EXPECT_EQ(Shown(panel), u"sketch.png");
  EXPECT_TRUE(picture->IsVisible());
  EXPECT_FALSE(picture->IsAvatarImageShown());
  const std::u16string icon(picture->GetIconImage().GetData());
  EXPECT_NE(icon.find(u"'TKIMGRES' dest='5,4,19,20' "), std::u16string::npos)
      << pt::Utf16ToUtf8(icon);
  EXPECT_EQ(picture->GetAvatarBkColor(), 0xFFFFFFFFu);
  // The download comes in on the next pump; the bar fills again (here: as the header widens).
  panel->SetPos(RECT{0, 0, 900, 700});
  // The pump at the start of Layout brings the download in before the wider header makes the bar
  // fill again. That second fill finds the preview and must not ask for it anew, so the count
  // stays at one more than before.
  Layout(panel);
  EXPECT_EQ(Calls("RequestFilePreview(").size(), asked + 1) << "one request per picture";
  EXPECT_TRUE(picture->IsAvatarImageShown());

  // Voice messages use the same picture control with their own icon and background and with the
  // round shape turned off. Pinning a text afterwards shows that none of those settings stay
  // behind.
  Pin(panel, "p-voice");
  EXPECT_EQ(picture->GetAvatarBkColor(), 0xFFFEF3DFu);
  EXPECT_FALSE(picture->IsRoundDisplay());
  EXPECT_EQ(std::u16string(picture->GetIconImage().GetData()),
            u"res='pin_voice_icon.svg' restype='TKIMGRES' dest='4,4,20,20' ");
  Pin(panel, "p-text");
  EXPECT_FALSE(picture->IsVisible());
  EXPECT_TRUE(picture->IsRoundDisplay()) << "the reset sets both display flags";
  EXPECT_TRUE(picture->IsInitialsDisplay());
}

TEST_F(MessagePanelPinnedTest, ASnippetsFirstLineIsCutOnACharactersBoundary) {
  CChatMsgPanel* panel = OpenPins();
  ASSERT_NE(panel, nullptr);
  Pin(panel, "p-snippet-long");
  EXPECT_TRUE(ChatMsgPanelTestApi::IsPinnedSnippetLonger(*panel));
  const std::u16string line(ChatMsgPanelTestApi::GetPinnedSnippetLine(*panel).GetString());
  // The 1,022 one-byte letters and the first byte of the two-byte character fill the 1,023 bytes.
  // Dropping that half character leaves 1,022 letters, and the dots mark the rest.
  EXPECT_EQ(line, std::u16string(1022, u'a') + u"...") << "the split character goes whole";
}

// The title comes from the sender: however it climbs, the content is read from the package's
// folder only.
TEST_F(MessagePanelPinnedTest, ASnippetTitleNeverReachesOutOfItsPackagesFolder) {
  // Two decoys are written before the panel opens. Without ".zip" the title is "../../x.cpp",
  // which from this folder leads to the first file; the second is where the bare name would lead
  // once the climb is stripped. Expecting the missing-snippet text shows that neither is taken.
  const std::string folder = DataRootPath() + "/sim/snippets/p-snippet-climb";
  std::ofstream(folder + "/../../x.cpp") << "outside\n";
  std::ofstream(folder + "/x.cpp") << "beside\n";
  CChatMsgPanel* panel = OpenPins();
  ASSERT_NE(panel, nullptr);
  Pin(panel, "p-snippet-climb");
  EXPECT_TRUE(Bar(panel)->IsVisible());
  EXPECT_EQ(Shown(panel), PinText(chat_res::kStringPinnedSnippetMissing));
  EXPECT_TRUE(ChatMsgPanelTestApi::GetPinnedSnippetLine(*panel).IsEmpty());
}

TEST_F(MessagePanelPinnedTest, TheBarStaysHiddenWithoutAPinToShow) {
  CChatMsgPanel* panel = OpenPins();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(Bar(panel)->IsVisible()) << "no pin";
  EXPECT_TRUE(ChatMsgPanelTestApi::GetPinnedMessageId(*panel).IsEmpty());
  Pin(panel, "p-text");
  ASSERT_TRUE(Bar(panel)->IsVisible());
  // Hidden by the user: the id stays, the bar goes, until the next pin.
  ISessionService* service = GetSessionService();
  // This changes only the service's state. The panel does not look at it until UpdatePinnedMessage
  // runs, so the bar would still be up without the next call.
  service->HidePinnedMessage(kPinChat);
  panel->UpdatePinnedMessage(false);
  EXPECT_FALSE(Bar(panel)->IsVisible());
  EXPECT_EQ(ChatMsgPanelTestApi::GetPinnedMessageId(*panel), Vrel::CStringW(u"p-text"));
  Pin(panel, "p-file");
  EXPECT_TRUE(Bar(panel)->IsVisible());
  // Unpinned by a member: the server's report takes the bar away.
  ASSERT_TRUE(Host().Script().UnpinMessage(kPinChat, u"bo@sim.local", u"p-file", 0));
  Layout(panel);
  EXPECT_FALSE(Bar(panel)->IsVisible());
  EXPECT_TRUE(ChatMsgPanelTestApi::GetPinnedMessageId(*panel).IsEmpty());
  // Pinned again so that the bar is up before pinning is turned off. Otherwise the last check
  // would pass merely because the unpin had already hidden it.
  Pin(panel, "p-file");
  // Pinning turned off by the messenger.
  Host().Messenger().SetPinMode(0);
  panel->UpdatePinnedMessage(false);
  EXPECT_FALSE(Bar(panel)->IsVisible());
}

TEST_F(MessagePanelPinnedTest, ThePinnerIsNamedCutOnACharactersBoundaryOrAsTheUser) {
  CChatMsgPanel* panel = OpenPins();
  ASSERT_NE(panel, nullptr);
  DuiLib::CAccProxyObject* acc = Bar(panel)->GetAccProxyObject();
  ASSERT_NE(acc, nullptr);
  // The name is 31 plain units followed by a surrogate pair. The expected text keeps the 31 units
  // and adds the dots, so no lone half of the pair is left at the cut.
  Pin(panel, "p-text", kLongNameJid);
  EXPECT_EQ(std::u16string(acc->GetSuffixName().GetData()),
            PinFormatted(chat_res::kStringPinnedBy, u"Maximiliana Abernathy-Fitzgeral..."));
  Pin(panel, "p-file", kSelf);
  EXPECT_EQ(std::u16string(acc->GetSuffixName().GetData()),
            PinFormatted(chat_res::kStringPinnedBy, PinText(chat_res::kStringPinnedByMe)));
  EXPECT_EQ(std::u16string(acc->GetDisplayName().GetData()), u"brief.pdf");
}

// ---- the bar's clicks and keys ----

TEST_F(MessagePanelPinnedTest, APressAndReleaseAtOnePointOrReturnOpensThePinnedMessage) {
  CChatMsgPanel* panel = OpenPins();
  ASSERT_NE(panel, nullptr);
  Pin(panel, "p-text");
  const HWND hwnd = panel->GetPanelHwnd();
  DuiLib::CControlUI* edit = Find(panel, u"pin_richedit");
  DuiLib::CControlUI* more = Find(panel, u"pin_content_more");
  // Pin has just laid the window out, so this point is current. All presses below start here.
  const POINT at = Centre(edit);
  // The pinned message is the chat's oldest, not in the loaded page: the jump shows the
  // messages around it.
  IMessagePanelFacts* facts = panel;
  ASSERT_EQ(facts->GetMessageViewPlace(u"p-text"), 0);
  // Place 0 means that the message is not among the rows in view, so any other value shows that
  // the jump took place. Closing the context brings the place back to 0, and each step can then
  // start from the same state.
  auto opened = [facts] { return facts->GetMessageViewPlace(u"p-text") != 0; };
  auto reset = [panel] { panel->CloseMessageContext(); };

  // A release with no press before it opens nothing.
  pt::testing::MoveMouse(hwnd, at.x, at.y);
  pt::testing::MouseButton(hwnd, at.x, at.y, WM_LBUTTONUP);
  Pump();
  EXPECT_FALSE(opened());
  EXPECT_TRUE(more->IsVisible()) << "the pointer over the bar shows the more button";
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));

  pt::testing::Click(hwnd, at.x, at.y);
  Pump();
  EXPECT_TRUE(opened());
  reset();
  ASSERT_FALSE(opened());

  // A drag: pressed at one point, let go at another.
  pt::testing::MouseButton(hwnd, at.x, at.y, WM_LBUTTONDOWN);
  Pump();
  pt::testing::MoveMouse(hwnd, at.x + 3, at.y);
  pt::testing::MouseButton(hwnd, at.x + 3, at.y, WM_LBUTTONUP);
  Pump();
  EXPECT_FALSE(opened());

  // Pressed on the bar, let go over the more button.
  const POINT button = Centre(more);
  pt::testing::MouseButton(hwnd, at.x, at.y, WM_LBUTTONDOWN);
  Pump();
  pt::testing::MoveMouse(hwnd, button.x, button.y);
  pt::testing::MouseButton(hwnd, button.x, button.y, WM_LBUTTONUP);
  Pump();
  EXPECT_FALSE(opened());
  // The release landed on the more button, so any menu it recorded is cleared before the key is
  // tried.
  pt::testing::ResetDrawMenus();

  // A key press goes to the focused control, so the rich edit needs the focus for Return to reach
  // it.
  edit->SetFocus();
  pt::testing::PressKey(hwnd, VK_RETURN);
  Pump();
  EXPECT_TRUE(opened());
}

TEST_F(MessagePanelPinnedTest, TheMoreButtonShowsTheMenuWithUnpinWhenTheUserMay) {
  CChatMsgPanel* panel = OpenPins();
  ASSERT_NE(panel, nullptr);
  Pin(panel, "p-text", kSelf);
  DuiLib::CControlUI* more = Find(panel, u"pin_content_more");
  // The button otherwise appears when the pointer is over the bar, and no pointer has moved here.
  // It is shown by hand and laid out so that its centre is a real place to click.
  more->SetVisible(true);
  Layout(panel);
  const POINT at = Centre(more);
  pt::testing::Click(panel->GetPanelHwnd(), at.x, at.y);
  Pump();
  std::vector<pt::testing::DrawMenuShowing> showings = pt::testing::DrawMenuShowings();
  ASSERT_EQ(showings.size(), 1u);
  const pt::testing::DrawMenuShowing& menu = showings[0];
  std::vector<UINT> ids;
  for (const Skarn::CDrawMenuItem& item : menu.items) ids.push_back(item.nID);
  // Fatal on purpose: the checks below index items 0 and 2, which must exist and be in this order.
  ASSERT_EQ(ids, (std::vector<UINT>{69, 67, 70}));
  EXPECT_EQ(std::u16string(menu.items[0].strText.GetData()),
            PinText(chat_res::kStringPinnedMenuHide));
  EXPECT_TRUE(menu.items[0].bEnabled);
  EXPECT_TRUE(menu.items[2].bEnabled) << "the item opens the chat information panel";
  // Under the button's lower left corner, in screen coordinates.
  POINT corner = {more->GetPos().left - 9, more->GetPos().bottom - 5};
  ClientToScreen(panel->GetPanelHwnd(), &corner);
  EXPECT_EQ(menu.point.x, corner.x);
  EXPECT_EQ(menu.point.y, corner.y);
  // The panel is the menu's sink, so it is the one told of the chosen item. The cast picks the
  // sink base of a class with several bases, so that like pointers are compared.
  EXPECT_EQ(g_pPinMenu->GetSink(), static_cast<Skarn::IDrawMenuSink*>(panel));
  // Up already: a second click shows nothing more.
  panel->OnPinnedMoreClick();
  EXPECT_EQ(pt::testing::DrawMenuShowings().size(), 1u);
}

// ---- the header's width ----

TEST_F(MessagePanelPinnedTest, WideningTheHeaderFillsTheBarAgainOnce) {
  CChatMsgPanel* panel = OpenPins();
  ASSERT_NE(panel, nullptr);
  Pin(panel, "p-text");
  DuiLib::CControlUI* header = Find(panel, u"chat_options_bar");
  ASSERT_TRUE(Bar(panel)->IsVisible());
  // The bar takes the header's width less 18: a header 600 wide gives a bar of 582.
  EXPECT_EQ(Bar(panel)->GetFixedWidth() + 18, header->GetWidth());
  // Hidden behind the bar's back: a layout at the same width does not look again...
  GetSessionService()->HidePinnedMessage(kPinChat);
  Layout(panel);
  EXPECT_TRUE(Bar(panel)->IsVisible());
  // ...a wider header does.
  RECT rc = panel->GetPos();
  // The growth has to reach the header, since a changed header width is what makes the layout fill
  // the bar again and notice that the pin was hidden.
  rc.right += 120;
  panel->SetPos(rc);
  Layout(panel);
  EXPECT_FALSE(Bar(panel)->IsVisible());
}

}  // namespace
