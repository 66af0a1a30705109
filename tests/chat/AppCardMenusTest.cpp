// An app card's answers to its list and its links and menus, in an open chat on the signed-in
// sim: the row's accessible text, copy text, menu and hover through the list's menu face;
// right clicks on its edits give the link or the text menu, link activations open pages,
// mail drafts, chats, calls and meeting joins, and stray link messages are never trusted.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "AppCardFixture.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/items/cards/AppTemplateDropdownItem.h"
#include "chat/items/cards/AppTemplateSubBody.h"
#include "chat/list/ChatPageController.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "host/IKavoMessenger.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/AppCardElementsTestApi.h"
#include "support/module/AppCardTestApi.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "testing/Clipboard.h"
#include "testing/DrawMenus.h"
#include "testing/Shell.h"
#include "win32/Utf.h"

namespace app_card_menus_test {

constexpr const char* kMenuCards = R"({
  "links": {"head": {"text": "Docs and more", "segments": [
      {"text": "Docs", "link": "https://docs.sim.local/a"}, {"text": " and more"}]},
    "subHead": {"text": "Plain sub"},
    "body": [{"type": 1, "id": "m", "text": "Body text"}]},
  "copy": {"head": {"text": "Head"}, "body": [{"type": 1, "id": "m", "text": "Section text"}]},
  "pick": {"head": {"text": "Pick"}, "body": [{"type": 2, "id": "pick", "text": "Owner",
    "source": {"type": 2, "groups": [{"label": "All", "options": [
      {"text": "One", "value": "o1"}, {"text": "Two", "value": "o2"}]}]}}]}
})";

// The menu's commands, as the card numbers them.
constexpr UINT kCopyText = 1;
constexpr UINT kCopyTarget = 2;
constexpr UINT kJoin = 3;
constexpr UINT kCall = 4;
constexpr UINT kOpen = 5;

// A segment of the card's text, as its edits register them.
RichTextSegment Segment(int kind, const char16_t* text, const char16_t* link) {
  RichTextSegment segment;
  segment.kind = kind;
  segment.text = text;
  segment.link = link;
  return segment;
}

// A test double of the list's menu face: what the row asked, one line each.
class MenuSinkDouble : public IMessageContextMenuSink {
 public:
  std::vector<std::string> calls;
  bool resetAnswer = true;
  bool ResetContextMenu() override {
    calls.push_back("ResetContextMenu");
    return resetAnswer;
  }
  bool ShowContextMenu(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId, int kind,
                       CMessageItemBase*, const Vrel::CStringW&, int source, CMessageItemBase*, int,
                       POINT anchor) override {
    calls.push_back("ShowContextMenu " + pt::Utf16ToUtf8(sessionId.GetString()) + " " +
                    pt::Utf16ToUtf8(messageId.GetString()) + " " + std::to_string(kind) + " " +
                    std::to_string(source) + " " + std::to_string(anchor.x) + "," +
                    std::to_string(anchor.y));
    return true;
  }
  int CountContextMenuItems(const Vrel::CStringW&, const Vrel::CStringW&, int kind,
                            CMessageItemBase*, const Vrel::CStringW&, int source) override {
    calls.push_back("CountContextMenuItems " + std::to_string(kind) + " " + std::to_string(source));
    return 4;
  }
  bool ShowHoverOptions(CMessageItemBase*) override {
    calls.push_back("ShowHoverOptions");
    return true;
  }
  bool HideHoverOptions(CMessageItemBase*) override {
    calls.push_back("HideHoverOptions");
    return true;
  }
};

class AppCardMenusTest : public pt::test::AppCardFixture {
 protected:
  AppCardMenusTest() : AppCardFixture(kMenuCards) {}
  void SetUp() override {
    AppCardFixture::SetUp();
    if (HasFatalFailure()) return;
    hwnd = panel->GetManager()->GetPaintWindow();
    pt::testing::ResetDrawMenus();
    pt::testing::ResetShell();
  }
  // The pointer comes to rest over a character of the edit, as the system sends it.
  void PointAt(CMarkdownUIRichEdit* edit, long cp) {
    const POINT pt = edit->PosFromChar(cp);
    const LPARAM at = MAKELPARAM(pt.x + 1, pt.y + 2);
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, at);
    SendMessageW(hwnd, WM_SETCURSOR, WPARAM(hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, at);
  }
  // A right click at a client point of the window: the system's WM_CONTEXTMENU.
  void RightClickAt(POINT client) {
    POINT screen = client;
    ClientToScreen(hwnd, &screen);
    SetCursorPos(screen.x, screen.y);
    SendMessageW(hwnd, WM_CONTEXTMENU, WPARAM(hwnd), MAKELPARAM(screen.x, screen.y));
  }
  void RightClickOn(CMarkdownUIRichEdit* edit, long cp) {
    PointAt(edit, cp);
    const POINT pt = edit->PosFromChar(cp);
    RightClickAt(POINT{pt.x + 1, pt.y + 2});
  }
  // The items of the menu shown last; empty when none was shown.
  static std::vector<UINT> LastMenu() {
    const auto showings = pt::testing::DrawMenuShowings();
    std::vector<UINT> ids;
    if (showings.empty()) return ids;
    for (const Skarn::CDrawMenuItem& item : showings.back().items) ids.push_back(item.nID);
    return ids;
  }
  static bool LastMenuItemEnabled(UINT id) {
    const auto showings = pt::testing::DrawMenuShowings();
    if (showings.empty()) return false;
    for (const Skarn::CDrawMenuItem& item : showings.back().items)
      if (item.nID == id) return item.bEnabled;
    return false;
  }
  std::vector<pt::ShellLaunchRecord> Launches() {
    Pump();
    return pt::testing::ShellLaunches();
  }

  HWND hwnd = nullptr;
};

TEST_F(AppCardMenusTest, TheRowAnswersItsListThroughTheMenuFace) {
  CAppTemplateMsgItemUI* card = Deliver(u"copy");
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->IsReplyable());
  EXPECT_FALSE(card->CanAddReaction());
  EXPECT_FALSE(card->UpdateCard(Vrel::CStringW(), u"text")) << "no message id";
  EXPECT_FALSE(card->UpdateCard(card->GetMessageId(), Vrel::CStringW())) << "no text";

  MenuSinkDouble sink;
  card->SetContextMenuSink(&sink);
  card->ShowContextMenu(3);
  EXPECT_EQ(card->GetContextMenuItemCount(3), 4);
  sink.resetAnswer = false;
  card->ShowContextMenu(3);
  card->HoverItem(true);
  card->HoverItem(true);
  card->HoverItem(false);
  const std::string ids = pt::Utf16ToUtf8(card->GetSessionId().GetString()) + " " +
                          pt::Utf16ToUtf8(card->GetMessageId().GetString());
  EXPECT_EQ(sink.calls,
            (std::vector<std::string>{"ResetContextMenu", "ShowContextMenu " + ids + " 13 3 -1,-1",
                                      "CountContextMenuItems 13 3", "ResetContextMenu",
                                      "ShowHoverOptions", "HideHoverOptions"}))
      << "a refused reset shows nothing; hover is told once per change";
  card->SetContextMenuSink(nullptr);
  EXPECT_EQ(card->GetContextMenuItemCount(3), 0);
}

TEST_F(AppCardMenusTest, TheCopyAndAccessibleTextsHoldTheLinesAndSections) {
  CAppTemplateMsgItemUI* card = Deliver(u"copy");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(std::u16string(card->GetCardCopyText().GetString()), u"Head\r\n\r\nSection text\r\n");
  card->CopyCardText();
  EXPECT_EQ(pt::testing::ClipboardText(), std::u16string(u"Head\r\n\r\nSection text\r\n"));
  const std::u16string acc(card->GetText().GetData());
  EXPECT_NE(acc.find(u"Head\r\n"), std::u16string::npos) << pt::Utf16ToUtf8(acc);
  EXPECT_NE(acc.find(u"Section text"), std::u16string::npos) << pt::Utf16ToUtf8(acc);
  EXPECT_EQ(std::u16string(card->GetAccDisplayName().GetData()), acc);
}

TEST_F(AppCardMenusTest, ARightClickOnALinkSelectsItAndOffersOpenAndCopyLink) {
  CAppTemplateMsgItemUI* card = Deliver(u"links");
  ASSERT_NE(card, nullptr);
  CMarkdownUIRichEdit* header = AppCardTestApi(card).Header();
  ASSERT_TRUE(header->IsVisible());
  RightClickOn(header, 1);
  ASSERT_EQ(LastMenu(), (std::vector<UINT>{kOpen, kCopyTarget}));
  long start = -1, end = -1;
  header->GetSel(start, end);
  EXPECT_EQ(std::vector<long>({start, end}), std::vector<long>({0, 4})) << "the link is selected";
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(kOpen));
  const auto launches = Launches();
  ASSERT_EQ(launches.size(), 1u) << "Open opens the target as a link";
  EXPECT_EQ(launches[0].file, u"https://docs.sim.local/a");

  header->SetSelNone();
  RightClickOn(header, 1);
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(kCopyTarget));
  EXPECT_EQ(pt::testing::ClipboardText(), std::u16string(u"https://docs.sim.local/a"));

  // Another selection keeps its place: only Copy, which copies that selection.
  header->SetSel(5, 8);
  RightClickOn(header, 1);
  ASSERT_EQ(LastMenu(), (std::vector<UINT>{kCopyText}));
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(kCopyText));
  EXPECT_EQ(pt::testing::ClipboardText(), std::u16string(u"and"));
}

TEST_F(AppCardMenusTest, PlainPartsOfTheCardKeepTheRightClickWithoutAMenu) {
  CAppTemplateMsgItemUI* card = Deliver(u"links");
  ASSERT_NE(card, nullptr);
  CAppTemplateSubBody* section = AppCardTestApi(card).Sections().at(0);
  const RECT rc = section->GetPos();
  POINT screen{rc.left + 1, rc.top + 1};
  ClientToScreen(hwnd, &screen);
  bool handled = false;
  card->MessageHandler(WM_CONTEXTMENU, WPARAM(hwnd), MAKELPARAM(screen.x, screen.y), handled);
  EXPECT_TRUE(handled) << "the list shows no menu of its own either";
  EXPECT_TRUE(LastMenu().empty());
  // Outside the card the right click is the list's.
  handled = true;
  card->MessageHandler(WM_CONTEXTMENU, WPARAM(hwnd), MAKELPARAM(-1, -1), handled);
  EXPECT_FALSE(handled);

  // With copying not allowed no menu opens at all.
  Host().Script().SetMessengerValue(ns_kavo_messager::IKavoMessenger::Value_Copy, 0);
  CMarkdownUIRichEdit* header = AppCardTestApi(card).Header();
  RightClickOn(header, 1);
  header->SetSel(5, 8);
  RightClickOn(header, 6);
  EXPECT_TRUE(LastMenu().empty());
}

TEST_F(AppCardMenusTest, LinkActivationsOpenWhatTheirKindSays) {
  CAppTemplateMsgItemUI* card = Deliver(u"links");
  ASSERT_NE(card, nullptr);
  CMarkdownUIRichEdit* header = AppCardTestApi(card).Header();
  pt::test::ScopedSipcallPluginManager sip;
  sip->sipCallAvailable = 1;
  sip->callingCapabilityA = true;

  card->OnLinkActivated(Segment(1, u"Docs", u"https://docs.sim.local/a"), header, 1);
  auto launches = Launches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].file, u"https://docs.sim.local/a");

  // A link the app module takes is not opened again.
  Host().App().AddInAppLink(u"https://app.sim.local/x");
  pt::testing::ResetShell();
  card->OnLinkActivated(Segment(1, u"x", u"https://app.sim.local/x"), header, 1);
  EXPECT_TRUE(Launches().empty());

  // "+" is encoded, and the form encoding's blank is "%20".
  pt::testing::ResetShell();
  card->OnLinkActivated(Segment(3, u"mail", u"a+b@x.example"), header, 1);
  launches = Launches();
  ASSERT_EQ(launches.size(), 1u) << "the chat page admits a mail draft";
  EXPECT_EQ(launches[0].file, u"mailto:a%2Bb%40x.example");
  pt::testing::ResetShell();
  card->OnLinkActivated(Segment(3, u"mail", u"not an address"), header, 1);
  EXPECT_TRUE(Launches().empty());

  // A phone segment that shows its number dials; one that shows other text asks first.
  card->OnLinkActivated(Segment(2, u"415-555-0134", u"415-555-0134"), header, 1);
  EXPECT_EQ(sip->calls, std::vector<std::string>{"CallNumber 415-555-0134"});
  EXPECT_TRUE(LastMenu().empty());
  card->OnLinkActivated(Segment(2, u"the bridge", u"415-555-0134"), header, 1);
  EXPECT_EQ(LastMenu(), (std::vector<UINT>{kCall, kCopyTarget}));
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(kCall));
  EXPECT_EQ(sip->calls.back(), "CallNumber 415-555-0134");
}

TEST_F(AppCardMenusTest, OnlyAGoodMeetingNumberOffersAJoinThatJoinsIt) {
  CAppTemplateMsgItemUI* card = Deliver(u"links");
  ASSERT_NE(card, nullptr);
  CMarkdownUIRichEdit* header = AppCardTestApi(card).Header();
  struct Row {
    const char* name;
    const char16_t* number;
    int joinState;
    std::vector<UINT> items;
    bool joinEnabled;
  };
  const Row rows[] = {
      {.name = "a meeting number, joining allowed",
       .number = u"123 456 7890",
       .joinState = 0,
       .items = {kJoin, kCopyTarget},
       .joinEnabled = true},
      {.name = "joining not allowed now",
       .number = u"123 456 7890",
       .joinState = 2,
       .items = {kJoin, kCopyTarget},
       .joinEnabled = false},
      {.name = "past 64 bits",
       .number = u"99999999999999999999",
       .joinState = 0,
       .items = {kCopyTarget},
       .joinEnabled = false},
      {.name = "thirty digits",
       .number = u"123456789012345678901234567890",
       .joinState = 0,
       .items = {},
       .joinEnabled = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ResetDrawMenus();
    Host().App().SetMeetingJoinState(row.joinState);
    card->OnLinkActivated(Segment(1, row.number, row.number), header, 1);
    EXPECT_EQ(LastMenu(), row.items);
    EXPECT_EQ(LastMenuItemEnabled(kJoin), row.joinEnabled);
    pt::testing::AnswerShownDrawMenu(0);
  }
  EXPECT_TRUE(Host().App().JoinRequests().empty());

  Host().App().SetMeetingJoinState(0);
  card->OnLinkActivated(Segment(1, u"123 456 7890", u"123 456 7890"), header, 1);
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(kJoin));
  ASSERT_EQ(Host().App().JoinRequests().size(), 1u);
  EXPECT_EQ(Host().App().JoinRequests()[0].meetingNumber, u"1234567890");
  EXPECT_GT(Host().App().JoinRequests()[0].finalValueA, 0) << "the time of the request";
}

TEST_F(AppCardMenusTest, ALinkMessageNamingNoEditOfTheCardIsIgnored) {
  CAppTemplateMsgItemUI* card = Deliver(u"links");
  ASSERT_NE(card, nullptr);
  CMarkdownUIRichEdit* header = AppCardTestApi(card).Header();
  struct Row {
    const char* name;
    WPARAM address;
  };
  const Row rows[] = {
      {"no address", 0},
      {"an address of nothing", WPARAM(0x1234)},
      {"the card itself", reinterpret_cast<WPARAM>(static_cast<DuiLib::CControlUI*>(card))},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (LPARAM mode : {0, 1}) {
      bool handled = true;
      card->MessageHandler(CMarkdownUIRichEdit::kMsgSegmentAction, row.address, mode, handled);
      EXPECT_FALSE(handled);
    }
    SendMessageW(hwnd, CMarkdownUIRichEdit::kMsgSegmentAction, row.address, 0);
  }
  EXPECT_TRUE(LastMenu().empty());
  EXPECT_TRUE(Launches().empty());
  // The card's own edit: a click on its hovered link opens it.
  PointAt(header, 1);
  bool handled = false;
  card->MessageHandler(CMarkdownUIRichEdit::kMsgSegmentAction, reinterpret_cast<WPARAM>(header), 0,
                       handled);
  EXPECT_TRUE(handled);
  const auto launches = Launches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].file, u"https://docs.sim.local/a");
}

TEST_F(AppCardMenusTest, TheBackendsAnswerToAChoiceReachesItsSelectThroughTheList) {
  CAppTemplateMsgItemUI* card = Deliver(u"pick");
  ASSERT_NE(card, nullptr);
  CAppTemplateSubBody* section = AppCardTestApi(card).Sections().at(0);
  CAppTemplateDropdownItem* item = section->FindDropdownItem(u"pick");
  ASSERT_NE(item, nullptr);
  AppCardDropdownTestApi api(item);
  api.Combo()->Activate();
  api.Combo()->OnDropItemClicked(1);
  EXPECT_TRUE(api.SavingIcon()->IsVisible()) << "sent, not answered yet";
  Pump();
  EXPECT_FALSE(api.SavingIcon()->IsVisible()) << "the sim's answer came through the list";
  EXPECT_TRUE(api.PendingRequest().IsEmpty());
  EXPECT_EQ(std::u16string(item->GetSelectedText().GetString()), u"Two");
  // An answer for an element the card does not hold changes nothing.
  card->OnDropdownEvent(u"other", u"r-1", {}, false);
  EXPECT_EQ(std::u16string(item->GetSelectedText().GetString()), u"Two");
}

TEST_F(AppCardMenusTest, TheChatPageOpensOnlyWebAndMailLinks) {
  struct Row {
    const char* name;
    const char16_t* text;
    bool opens;
  };
  const Row rows[] = {
      {"a web page", u"https://docs.sim.local/a", true},
      {"a mail draft", u"mailto:a%2Bb%40x.example", true},
      {"a mail draft in capitals", u"MAILTO:a%40x.example", true},
      {"a script", u"javascript:alert(1)", false},
      {"a file", u"file:///etc/passwd", false},
      {"a blank before the scheme", u" mailto:a%40x.example", false},
      {"the scheme alone", u"mailto", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ResetShell();
    CChatPageController::RunShellRequest(hwnd, row.text, 2);
    EXPECT_EQ(pt::testing::ShellLaunches().size(), row.opens ? 1u : 0u);
  }
}

}  // namespace app_card_menus_test
