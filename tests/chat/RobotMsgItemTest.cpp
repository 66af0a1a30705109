// The bot card row in the stand-up bot's open chat: what a delivered card shows, its buttons
// and menu, what each action asks of the page and the backend, links, icons, and bodies that
// arrive broken.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <zlib.h>

#include "MessagePanelFixture.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/items/bot/RobotMsgItemUI.h"
#include "chat/items/bot/RobotMsgSubItem.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "chat/threads/IMessageContextMenuSink.h"
#include "sim/SimAppUtility.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "skarn/DrawMenu.h"
#include "support/chat/RobotCardTestApi.h"
#include "support/chat/RobotMsgItemTestApi.h"
#include "testing/DrawMenus.h"
#include "testing/ImageFiles.h"
#include "testing/Shell.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace pt::test {
namespace {

// Most tests here deliver a bot message into a chat panel opened by the fixture, pump the message
// loop, and find the resulting row by its message id. They then read what the row shows, or drive
// its card through actions, clicks and hover. Requests to the bot are judged from the call log of
// the simulated messenger, so tests clear that log just before the step they measure. Row pointers
// come from the panel's list and must not be used once their message is removed. The last two
// tests need no panel and check the address helpers directly.
constexpr WCHAR kBotChat[] = u"standup-bot@sim.local";

// The document travels as Base64 inside the outer element, so markup, broken tags and even a zero
// byte in it cannot disturb the wrapper.
std::u16string BotBody(const std::string& document) {
  return pt::Utf8ToUtf16("<robot>" + sim::EncodeBase64(document) + "</robot>");
}

// A PNG that holds only its header: enough for a reader to learn its size and refuse it.
std::vector<uint8_t> PngHeaderOnly(uint32_t width, uint32_t height) {
  // The eight signature bytes are followed by the chunk length 13 as a big-endian number: four
  // bytes each for width and height, plus five single-byte fields.
  std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13};
  // The chunk is built apart from the signature and length because its checksum covers the type
  // and data but not the length.
  std::vector<uint8_t> chunk = {'I', 'H', 'D', 'R'};
  // PNG stores numbers with the high byte first, so 20000 (0x4E20) goes out as 00 00 4E 20.
  for (uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) chunk.push_back(static_cast<uint8_t>(v >> shift));
  // Bit depth 8 and colour type 6 (RGBA), then the compression, filter and interlace fields at
  // zero. These are valid values, so the size is what sets the header apart.
  for (uint8_t b : {8, 6, 0, 0, 0}) chunk.push_back(b);
  // The checksum has to match, or a reader could refuse the file as corrupt before it ever looks
  // at the size.
  const uLong crc = crc32(0, chunk.data(), static_cast<uInt>(chunk.size()));
  bytes.insert(bytes.end(), chunk.begin(), chunk.end());
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(crc >> shift));
  return bytes;
}

// Matches a whole log line. Tests that know just a part of the line search it with find instead.
bool HasCall(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class RobotCardRowTest : public MessagePanelFixture {
 protected:
  // A fatal assertion in the base setup returns from that function alone, so the failure is
  // checked here before the panel is opened. If this setup fails too, the test framework skips the
  // test body, which is why tests use the panel without a null check.
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kBotChat);
    ASSERT_NE(panel, nullptr);
  }
  // Looks the row up anew on each call and gives null when the list holds no such message, which
  // the removal test relies on.
  CMessageItemBase* Row(const std::u16string& messageId) {
    return panel->GetListHelper().FindMessageItem(messageId.c_str());
  }
  // The row of a message the bot just sent with that body.
  CMessageItemBase* DeliverBody(const std::u16string& body, int pumps = 2) {
    // The row is looked up after the pumps, since handling the delivery takes turns of the message
    // loop. An empty id is reported without ending the helper, so callers still have to check the
    // row.
    const std::u16string id = Host().Messenger().DeliverBotBody(kBotChat, body);
    EXPECT_FALSE(id.empty());
    for (int i = 0; i < pumps; ++i) Pump();
    return Row(id);
  }
  // Gives null both when there is no row and when the message became another kind of row, so a
  // caller's null check covers the two cases.
  CRobotMsgItemUI* DeliverCard(const std::string& document, int pumps = 2) {
    return dynamic_cast<CRobotMsgItemUI*>(DeliverBody(BotBody(document), pumps));
  }
  // Pumps six times by default instead of two, which gives a card's icon time to download; the
  // first test expects it loaded on return.
  CRobotMsgItemUI* DeliverFile(const char16_t* file, int pumps = 6) {
    const std::u16string id = Host().Script().DeliverBotCard(kBotChat, file);
    EXPECT_FALSE(id.empty());
    for (int i = 0; i < pumps; ++i) Pump();
    return dynamic_cast<CRobotMsgItemUI*>(Row(id));
  }
  // A null row reads as empty text, so a failed delivery shows up as a failed comparison instead
  // of a crash.
  static std::u16string Text(CRobotMsgItemUI* row, const char16_t* label) {
    return row ? row->GetRobotCardText(label) : std::u16string();
  }
  // The sim's bot requests since the last clear.
  std::vector<std::string> Calls() { return Host().Messenger().Calls().Lines(); }

  CChatMsgPanel* panel = nullptr;
};

TEST_F(RobotCardRowTest, TheStandUpCardShowsEverySectionAndItsIcon) {
  CRobotMsgItemUI* row = DeliverFile(u"standup-card.xml");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetItemType(), 7);
  EXPECT_FALSE(row->IsReplyable());
  EXPECT_FALSE(row->CanAddReaction());
  EXPECT_EQ(row->GetRobotCardClass(), u"CRobotMsgSubItem_Github");
  EXPECT_EQ(Text(row, u"title"), u"Daily stand-up");
  EXPECT_EQ(Text(row, u"summary"), u"3 updates, 1 blocker");
  EXPECT_NE(Text(row, u"desc").find(u"Board item 42"), std::u16string::npos);
  EXPECT_EQ(Text(row, u"tags"), u"Team Platform\nPosted 09:30");
  // The icon of 48 by 96 shows 23 high, its width by the ratio.
  EXPECT_EQ(row->GetRobotIconSize(), (std::pair<int, int>{11, 23}));
  // The first button stays visible and the others move behind the "..." button, whose menu lists
  // them in document order.
  EXPECT_EQ(row->GetRobotButtonTexts(), (std::vector<std::u16string>{u"Show issues", u"..."}));
  EXPECT_EQ(row->GetRobotMenuCaptions(), (std::vector<std::u16string>{u"Reply", u"Snooze"}));
  ASSERT_NE(RobotMsgItemTestApi::GetCard(*row), nullptr);
  // An empty request id means no icon download is pending, so the size checked above is that of
  // the finished picture.
  EXPECT_TRUE(RobotCardTestApi::GetIconRequestId(*RobotMsgItemTestApi::GetCard(*row)).IsEmpty());
  // A row holds one card: a second document changes nothing.
  EXPECT_FALSE(row->CreateSubItem(u"<robot><title>x</title></robot>"));
  EXPECT_FALSE(row->GetAccDisplayName().IsEmpty());
}

TEST_F(RobotCardRowTest, PlainBotMessagesAndBrokenBodiesBecomeTextRows) {
  const std::u16string plain = Host().Script().DeliverBotCard(kBotChat, u"standup-plain.xml");
  Pump();
  Pump();
  auto* text = dynamic_cast<CTextMsgItemUI*>(Row(plain));
  ASSERT_NE(text, nullptr);
  EXPECT_NE(std::u16string(text->GetText().View()).find(u"All quiet today"), std::u16string::npos);

  // Builds 10,000 nested paragraphs around a single letter; a parser that recurses once per level
  // would risk exhausting its stack on them.
  std::string deep;
  for (int i = 0; i < 10000; ++i) deep += "<p>";
  deep += "x";
  for (int i = 0; i < 10000; ++i) deep += "</p>";
  // Each body fails at a different stage: no XML, another format, the wrong outer element, invalid
  // Base64, an unclosed tag, and a zero byte. The last one passes its length of 18 (7 + 3 + 8)
  // because a plain C string would end at the zero.
  const std::u16string bodies[] = {
      u"not xml at all",
      u"{\"text\": \"a bot's JSON\"}",
      u"<other>" + pt::Utf8ToUtf16(sim::EncodeBase64("<title>x</title>")) + u"</other>",
      u"<robot>%%%not base64%%%</robot>",
      BotBody("<title>unclosed"),
      BotBody(std::string("<title>a\0b</title>", 18)),
  };
  // A broken body must still leave a row in the chat, so the row has to exist and yet not be a
  // card.
  for (const std::u16string& body : bodies) {
    CMessageItemBase* row = DeliverBody(body);
    ASSERT_NE(row, nullptr) << pt::Utf16ToUtf8(body);
    EXPECT_EQ(dynamic_cast<CRobotMsgItemUI*>(row), nullptr) << pt::Utf16ToUtf8(body);
  }
  // Paragraphs 10,000 deep are beyond what the reader parses: a text row, no stack run out.
  EXPECT_NE(DeliverBody(BotBody("<summary>" + deep + "</summary>")), nullptr);
  // A body of a megabyte still makes a card, cut to the budget.
  CRobotMsgItemUI* big = DeliverCard("<body>" + std::string(1 << 20, 'w') + "</body>");
  ASSERT_NE(big, nullptr);
  // The body holds 1,048,576 letters and the card keeps 2048 of them.
  EXPECT_EQ(Text(big, u"desc").size(), 2048u);
}

// With A, B and C the card shows A and "...", and the menu holds B and C. With two buttons both
// show and no menu is made. The paragraph around the last set must not change the outcome.
TEST_F(RobotCardRowTest, OneOrTwoButtonsShowDirectlyThreeMakeAMenu) {
  const struct {
    std::string buttons;
    std::vector<std::u16string> shown;
    std::vector<std::u16string> menu;
  } cases[] = {
      {"<button onclick=\"sendMsg(2,'a')\">A</button>", {u"A"}, {}},
      {"<button>A</button><button>B</button>", {u"A", u"B"}, {}},
      {"<button>A</button><button>B</button><button>C</button>", {u"A", u"..."}, {u"B", u"C"}},
      {"<p><button>A</button><button>B</button><button>C</button><button>D</button></p>",
       {u"A", u"..."},
       {u"B", u"C", u"D"}},
  };
  for (const auto& c : cases) {
    CRobotMsgItemUI* row = DeliverCard("<actions>" + c.buttons + "</actions>");
    ASSERT_NE(row, nullptr) << c.buttons;
    EXPECT_EQ(row->GetRobotButtonTexts(), c.shown) << c.buttons;
    EXPECT_EQ(row->GetRobotMenuCaptions(), c.menu) << c.buttons;
    // Menu entries are keyed from zero in menu order, so for B, C and D the keys 0, 1 and 2 must
    // each be present.
    const auto& entries = RobotMsgItemTestApi::GetCard(*row)->GetMenuEntries();
    for (unsigned key = 0; key < c.menu.size(); ++key) EXPECT_EQ(entries.count(key), 1u);
    // A card without a menu must not hold the shared one, since the menu's lifetime follows the
    // cards that hold it.
    EXPECT_EQ(RobotCardTestApi::HoldsMenu(*RobotMsgItemTestApi::GetCard(*row)), !c.menu.empty())
        << c.buttons;
  }
}

TEST_F(RobotCardRowTest, ActionsReachTheBotThePageAndTheBackend) {
  CRobotMsgItemUI* row = DeliverFile(u"standup-card.xml");
  ASSERT_NE(row, nullptr);
  CRobotMsgSubItem* card = RobotMsgItemTestApi::GetCard(*row);
  // Delivering the card can log calls of its own, so the log is emptied before the first action.
  Host().Messenger().ClearCalls();

  // Mode 2 goes out as a bot command, while mode 1 is sent as a chat message, which a later test
  // covers.
  card->RunAction(u"sendMsg(2,'show issues')");
  EXPECT_TRUE(HasCall(Calls(),
                      "SendRobotCommand(standup-bot@sim.local,show issues,,"
                      "standup-bot@sim.local)"))
      << ::testing::PrintToString(Calls());

  // Copied texts go into the compose box in the mode of the action, with the focus timer
  // armed.
  for (int mode : {2, 1}) {
    // The mode is reset and the timer stopped before each action, so a value left from the
    // previous pass cannot satisfy the checks below.
    panel->SetCommandMode(0);
    panel->KillPanelTimer(CChatMsgPanel::kFocusInputTimerId);
    card->RunAction(mode == 2 ? u"copyMsg(2,'Done with ')" : u"copyMsg(1,'Done with ')");
    Vrel::CStringW input;
    panel->GetInputText(input);
    // The text is trimmed as every action argument is.
    EXPECT_EQ(input, u"Done with");
    EXPECT_EQ(ChatMsgPanelTestApi::GetCommandMode(*panel), mode);
    // Stopping the timer doubles as the query: a true result is taken to mean that it was armed.
    EXPECT_TRUE(panel->KillPanelTimer(CChatMsgPanel::kFocusInputTimerId)) << mode;
  }

  // The POST address is split into its base and its decoded pairs.
  Host().Messenger().ClearCalls();
  card->RunAction(u"sendHttpMsg('post','https://bots.example.com/snooze?minutes=10&who=ada')");
  card->RunAction(u"sendHttpMsg('get','https://bots.example.com/ping')");
  // Another scheme never leaves the client, nor does an action that does not parse.
  card->RunAction(u"sendHttpMsg('get','file:///etc/passwd')");
  card->RunAction(u"sendMsg(3,'x')");
  // Four actions ran and two may reach the log. The count is asserted first, because the checks
  // below index into the list.
  const std::vector<std::string> calls = Calls();
  ASSERT_EQ(calls.size(), 2u) << ::testing::PrintToString(calls);
  EXPECT_NE(calls[0].find("SendHttpPost(https://bots.example.com/snooze"), std::string::npos);
  EXPECT_NE(calls[0].find("minutes"), std::string::npos);
  EXPECT_NE(calls[1].find("SendHttpGet(https://bots.example.com/ping"), std::string::npos);
}

TEST_F(RobotCardRowTest, TheMoreButtonsMenuRunsTheEntryPicked) {
  CRobotMsgItemUI* row = DeliverFile(u"standup-card.xml");
  ASSERT_NE(row, nullptr);
  // Index 0 is the button shown directly and index 1 is the "..." button that opens the menu.
  const std::vector<DuiLib::CButtonUI*> buttons =
      RobotMsgItemTestApi::GetCard(*row)->GetActionButtons();
  ASSERT_EQ(buttons.size(), 2u);
  // The row is made for the list: no key reaches its buttons and texts.
  EXPECT_FALSE(buttons[0]->IsKeyboardEnabled());
  EXPECT_FALSE(RobotMsgItemTestApi::GetCard(*row)->GetLabel(u"desc")->IsKeyboardEnabled());
  Host().Messenger().ClearCalls();
  // Sends the click notification through the button's own manager, so the card's normal
  // notification handling opens the menu.
  buttons[1]->GetManager()->SendNotify(buttons[1], DUI_MSGTYPE_CLICK);
  Skarn::CDrawMenu* menu = pt::testing::ShownDrawMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->GetMenuItemCount(), 2);
  EXPECT_EQ(menu->GetMenuItemAt(0)->strText, u"Reply");
  EXPECT_EQ(menu->GetMenuItemAt(1)->strText, u"Snooze");
  // The second entry: the snooze request with its two parameters.
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(menu->GetMenuItemAt(1)->nID));
  const std::vector<std::string> calls = Calls();
  ASSERT_EQ(calls.size(), 1u) << ::testing::PrintToString(calls);
  // A position of 0 requires the line to begin with this request, whereas the parameter name may
  // stand anywhere in it.
  EXPECT_EQ(calls[0].find("SendHttpPost(https://bots.example.com/snooze"), 0u) << calls[0];
  EXPECT_NE(calls[0].find("who"), std::string::npos) << calls[0];
}

TEST_F(RobotCardRowTest, SendMsgModeOneGoesOutAsTheUsersOwnMessage) {
  CRobotMsgItemUI* row = DeliverCard("<actions><button>A</button></actions>");
  ASSERT_NE(row, nullptr);
  Host().Messenger().ClearCalls();
  RobotMsgItemTestApi::GetCard(*row)->RunAction(u"sendMsg(1,'hello bot')");
  Pump();
  // Other calls may be logged around the send, so every line is scanned, and the recipient and the
  // text must be found in the same line.
  bool sent = false;
  for (const std::string& line : Calls())
    sent = sent || (line.find("SendChatMessage(standup-bot@sim.local") == 0 &&
                    line.find("hello bot") != std::string::npos);
  EXPECT_TRUE(sent) << ::testing::PrintToString(Calls());
}

TEST_F(RobotCardRowTest, OnlyWebLinksOpen) {
  CRobotMsgItemUI* row = DeliverCard(
      "<body><a href=\"https://board.example.com/42\">ok</a>"
      "<a href=\"C:\\x.exe\">exe</a><a href=\"\\\\srv\\s\">share</a>"
      "<a href=\"javascript:alert(1)\">js</a><a href=\"file:///etc/passwd\">file</a>"
      "<a href=\"board/42\">relative</a></body>");
  ASSERT_NE(row, nullptr);
  DuiLib::CLabelUI* desc = RobotMsgItemTestApi::GetCard(*row)->GetLabel(u"desc");
  ASSERT_NE(desc, nullptr);
  // All six anchors become links in the label, including those that must not open; the refusal
  // happens on the click.
  ASSERT_EQ(desc->GetLinkCount(), 6);
  // Launches are counted from here because the list may already hold earlier ones.
  const size_t before = pt::testing::ShellLaunches().size();
  // The notification carries the index of the link, so each of the six is clicked once in document
  // order.
  for (int link = 0; link < 6; ++link) desc->GetManager()->SendNotify(desc, DUI_MSGTYPE_LINK, link);
  Pump();
  const auto launches = pt::testing::ShellLaunches();
  ASSERT_EQ(launches.size(), before + 1);
  EXPECT_EQ(launches.back().file, u"https://board.example.com/42");
}

TEST_F(RobotCardRowTest, RemoteMarkupCannotInjectALink) {
  CRobotMsgItemUI* row =
      DeliverCard("<summary><label>{/r}{a file:///etc/passwd}x{/a}</label></summary>");
  ASSERT_NE(row, nullptr);
  DuiLib::CLabelUI* summary = RobotMsgItemTestApi::GetCard(*row)->GetLabel(u"summary");
  ASSERT_NE(summary, nullptr);
  // The braces are the label's own markup syntax. Text from the bot must come out literally, with
  // no link made from it, even after a closing tag meant to break out.
  EXPECT_EQ(summary->GetLinkCount(), 0);
  EXPECT_EQ(Text(row, u"summary"), u"{/r}{a file:///etc/passwd}x{/a}");
}

TEST_F(RobotCardRowTest, GetTextEndsWithTheBodyAndThreeLineBreaks) {
  CRobotMsgItemUI* row = DeliverCard("<body>Body text</body>");
  ASSERT_NE(row, nullptr);
  const std::u16string text(row->GetText().View());
  const std::u16string tail = u"Body text\r\n\r\n\r\n";
  // The length is asserted first: the sizes are unsigned, so a text shorter than the 15 characters
  // of the tail would wrap the subtraction and make substr throw.
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(RobotCardRowTest, OnlyTheFirstTitlePictureIsFetched) {
  Host().Messenger().ClearCalls();
  CRobotMsgItemUI* row = DeliverCard(
      "<title><img src=\"\"/><img src=\"https://files.example.com/bot-icon.png\"/>"
      "<img src=\"https://files.example.com/other.png\"/><label>T</label></title>",
      6);
  ASSERT_NE(row, nullptr);
  // The first picture has an empty address and is passed over, so the second is the one to fetch.
  // Both remaining addresses share a host, and fetching the third as well would raise the count to
  // 2.
  int downloads = 0;
  for (const std::string& line : Calls())
    if (line.find("files.example.com") != std::string::npos) ++downloads;
  EXPECT_EQ(downloads, 1) << ::testing::PrintToString(Calls());
  EXPECT_EQ(row->GetRobotIconSize(), (std::pair<int, int>{11, 23}));
}

TEST_F(RobotCardRowTest, ACardThatGoesWhileItsIconDownloadsLeavesNoWaiter) {
  // Downloads have to be held before the card is delivered, or the icon could arrive before the
  // row is removed.
  Host().Script().HoldDownloads(1);
  CRobotMsgItemUI* row = DeliverCard(
      "<title><img src=\"https://files.example.com/bot-icon.png\"/><label>T</label></title>", 1);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(RobotMsgItemTestApi::GetCard(*row), nullptr);
  ASSERT_FALSE(RobotCardTestApi::GetIconRequestId(*RobotMsgItemTestApi::GetCard(*row)).IsEmpty())
      << "the download is still on its way";
  // The id is kept in a local because the row must not be touched after its removal.
  const Vrel::CStringW id = row->GetMessageId();
  panel->GetListHelper().OnMessageRemoved(kBotChat, id.GetString());
  Pump();
  EXPECT_EQ(panel->GetListHelper().FindMessageItem(id), nullptr);
  // The download ends after its card went: the sanitizers see any call into the dead card.
  Host().Script().HoldDownloads(0);
  // These turns let the released download finish and report back, which is when a leftover waiter
  // would be called.
  for (int i = 0; i < 6; ++i) Pump();
}

TEST_F(RobotCardRowTest, IconsKeepTheirRatioAndBadPicturesShowNone) {
  CRobotMsgItemUI* row = DeliverCard("<summary>s</summary>");
  ASSERT_NE(row, nullptr);
  CRobotMsgSubItem* card = RobotMsgItemTestApi::GetCard(*row);
  // Writes the bytes under the test's data root and returns the path in the form the card takes.
  auto write = [this](const char* name, const std::vector<uint8_t>& bytes) {
    const std::string path = DataRootPath() + "/" + name;
    EXPECT_TRUE(pt::testing::WriteBytes(path, bytes));
    return Vrel::CStringW(pt::FromNativePath(path));
  };
  // The tall picture is limited by height: 48 * 23 / 96 is 11.5, cut to 11. The 30 by 20 one
  // already fits and is not enlarged. The two bare headers give sizes that must be refused, one
  // empty and one far too large.
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    bool shown;
    SIZE size;
  } cases[] = {
      {"tall.jpg", pt::testing::JpegBytes(48, 96), true, {11, 23}},
      {"small.jpg", pt::testing::JpegBytes(30, 20), true, {30, 20}},
      {"empty.png", PngHeaderOnly(0, 0), false, {0, 0}},
      {"huge.png", PngHeaderOnly(20000, 20000), false, {0, 0}},
  };
  for (const auto& c : cases) {
    const bool shown = card->SetIconImage(write(c.name, c.bytes));
    EXPECT_EQ(shown, c.shown) << c.name;
    // Sizes are compared just for pictures that show; for a refused one the false result is the
    // whole check.
    if (!shown) continue;
    EXPECT_EQ(card->GetIconSize().cx, c.size.cx) << c.name;
    EXPECT_EQ(card->GetIconSize().cy, c.size.cy) << c.name;
  }
}

// Both cards have three buttons and so need the menu. Removing the first must leave it for the
// second, and it is gone once the second is removed as well. The last check needs no other card
// with a menu to be alive.
TEST_F(RobotCardRowTest, TheSharedMenuGoesWithItsLastCard) {
  const std::string three =
      "<actions><button>A</button><button>B</button><button>C</button></actions>";
  CRobotMsgItemUI* first = DeliverCard(three);
  CRobotMsgItemUI* second = DeliverCard(three);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(GetRobotActionsMenu(), nullptr);
  panel->GetListHelper().OnMessageRemoved(kBotChat, first->GetMessageId().GetString());
  Pump();
  EXPECT_NE(GetRobotActionsMenu(), nullptr);
  panel->GetListHelper().OnMessageRemoved(kBotChat, second->GetMessageId().GetString());
  Pump();
  EXPECT_EQ(GetRobotActionsMenu(), nullptr);
}

// Counts the show and hide requests and reports each as handled.
class RobotHoverSink : public IMessageContextMenuSink {
 public:
  bool ShowHoverOptions(CMessageItemBase*) override {
    ++shown;
    return true;
  }
  bool HideHoverOptions(CMessageItemBase*) override {
    ++hidden;
    return true;
  }
  int shown = 0;
  int hidden = 0;
};

TEST_F(RobotCardRowTest, HoverIsReportedOncePerChangeAndNoSinkCountsNoMenu) {
  CRobotMsgItemUI* row = DeliverCard("<summary>s</summary>");
  ASSERT_NE(row, nullptr);
  RobotHoverSink sink;
  // The row's own sink is kept and put back at the end, because the replacement is a local and the
  // row would otherwise keep a pointer to a dead object. The checks in between do not end the
  // test, so the restore is reached.
  IMessageContextMenuSink* kept = row->GetContextMenuSink();
  row->SetContextMenuSink(nullptr);
  EXPECT_EQ(row->QueryContentCommand(0), 0);
  row->SetContextMenuSink(&sink);
  // Entering twice and leaving twice must reach the sink as one show and one hide, since repeats
  // of the same state are dropped.
  row->HoverItem(true);
  row->HoverItem(true);
  row->HoverItem(false);
  row->HoverItem(false);
  EXPECT_EQ(sink.shown, 1);
  EXPECT_EQ(sink.hidden, 1);
  row->SetContextMenuSink(kept);
}

}  // namespace

// The POST parameters of an address, decoded by the sim's utility object.
TEST(RobotPostUrl, SplitsTheBaseAndKeepsTheFirstOfEachKey) {
  // A key without an equals sign is dropped, as b is in "a=1&b", but "=" alone gives an empty key
  // with an empty value. For "a=1&a=2" the first value, 1, stays. An address without a query is
  // all base.
  const struct {
    const char16_t* url;
    const char16_t* base;
    std::map<std::u16string, std::u16string> values;
  } cases[] = {
      {u"p?a=1&b=2", u"p", {{u"a", u"1"}, {u"b", u"2"}}},
      {u"p?a=1&b", u"p", {{u"a", u"1"}}},
      {u"p", u"p", {}},
      {u"p?a=1&a=2", u"p", {{u"a", u"1"}}},
      {u"p?b&c=3", u"p", {{u"c", u"3"}}},
      {u"p?", u"p", {}},
      {u"p?=&", u"p", {{u"", u""}}},
  };
  for (const auto& c : cases) {
    // Both outputs are fresh for each case, so no pair from an earlier address can remain in the
    // map.
    Vrel::CStringW base;
    std::map<std::u16string, std::u16string> values;
    SplitRobotPostUrl(c.url, base, values);
    EXPECT_EQ(base, c.base) << pt::Utf16ToUtf8(c.url);
    EXPECT_EQ(values, c.values) << pt::Utf16ToUtf8(c.url);
  }
}

TEST(RobotPostUrl, OnlyWebAddressesLeaveTheClient) {
  for (const char16_t* url : {u"https://a.example/x", u"HTTP://a.example"})
    EXPECT_TRUE(IsRobotWebAddress(url)) << pt::Utf16ToUtf8(url);
  for (const char16_t* url : {u"file:///etc/passwd", u"C:\\x.exe", u"\\\\srv\\s", u"javascript:x",
                              u"board/42", u"https://", u""})
    EXPECT_FALSE(IsRobotWebAddress(url)) << pt::Utf16ToUtf8(url);
}

}  // namespace pt::test
