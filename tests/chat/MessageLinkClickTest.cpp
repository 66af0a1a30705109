// Clicks on the links of message texts in the media lab's chat on the signed-in sim: a
// mention goes into the compose box (by its span, or by its name for a span without a
// kind), a channel reference opens the channel, a mail address opens a mail draft, a number
// shows the row's menu, and a link the app module takes ends there. The clicked control
// comes as a window message's value and the spans from other clients: a stray value and a
// span outside the text are never followed.

#include <gtest/gtest.h>

#include <json/json.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/IPTUIChatManager.h"
#include "chat/input/LinkAddress.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ISessionService.h"
#include "duilib/NotifyUI.h"
#include "duilib/PaintManagerUI.h"
#include "host/MessengerRecords.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessage.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "testing/Shell.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kLinkLab[] = u"media-lab@groups.sim.local";
constexpr WCHAR kLinkRui[] = u"rui@sim.local";
constexpr long long kLinkTimeUs = 1700000900000000;

struct LinkMessage {
  const char* id;
  const char* body;
  // Each mention: jid, start, end (the wire's unsigned positions), type.
  std::vector<std::tuple<const char*, Json::UInt, Json::UInt, int>> mentions;
};

const std::vector<LinkMessage>& LinkMessages() {
  static const std::vector<LinkMessage> messages = {
      {"lk-rui", "@Rui has the palette", {{"rui@sim.local", 0, 3, 1}}},
      {"lk-all", "@all the palette moved", {{"media-lab@groups.sim.local.atall", 0, 3, 2}}},
      {"lk-me", "@Ada Quill review please", {{"ada.quill@sim.local", 0, 9, 1}}},
      // An older client's span: no kind and no positions; the name tells whom it means.
      {"lk-old", "@Rui Tanaka thanks", {{"rui@sim.local", 0, 0, 0}}},
      // Spans from another client that lie outside the text or cannot be placed.
      {"lk-bad",
       "@Rui here",
       {{"rui@sim.local", 50, 10, 1},
        {"rui@sim.local", 2, 300, 1},
        {"rui@sim.local", 0xFFFFFFFFu, 0xFFFFFFFFu, 1}}},
      // Its channel references are given to the sim's message once it is loaded.
      {"lk-chan", "#Design Team and #Media Lab", {}},
      {"lk-text", "write a+b&c@x.example or call +1 555 0100 about the palette", {}},
  };
  return messages;
}

// The menu notifications the window's controls send, with their values.
class LinkMenuRecorder : public DuiLib::INotifyUI {
 public:
  void Notify(DuiLib::TNotifyUI& msg) override {
    if (msg.sType == u"menu") menus.emplace_back(msg.pSender, msg.wParam);
  }
  std::vector<std::pair<DuiLib::CControlUI*, WPARAM>> menus;
};

class MessageLinkClickTest : public pt::test::MessagePanelFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    long long time = kLinkTimeUs;
    for (const LinkMessage& message : LinkMessages()) {
      Json::Value m;
      m["session"] = "media-lab@groups.sim.local";
      m["id"] = message.id;
      m["sender"] = "bo@sim.local";
      m["body"] = message.body;
      m["time"] = Json::Int64(time += 1000000);
      m["read"] = true;
      // The rows find their message by its second id, and format only a rich one.
      m["linkedId"] = std::string(message.id) + "-l";
      m["allowsRichText"] = true;
      for (const auto& [jid, start, end, type] : message.mentions) {
        Json::Value mention;
        mention["jid"] = jid;
        mention["start"] = start;
        mention["end"] = end;
        mention["type"] = type;
        m["mentions"].append(mention);
      }
      root["messages"].append(m);
    }
    return true;
  }
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    auto* lab = dynamic_cast<sim::SimSession*>(Host().Messenger().GetSessionById(kLinkLab));
    sim::SimMessage* channels = lab ? lab->Find(u"lk-chan") : nullptr;
    ASSERT_NE(channels, nullptr);
    channels->Edit().mentions = {{u"design-team@groups.sim.local", 0, 11, 3},
                                 {u"media-lab@groups.sim.local", 17, 26, 3}};
    panel = Open(kLinkLab);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetInputHandler(), nullptr);
    hwnd = panel->GetManager()->GetPaintWindow();
    pt::testing::ResetShell();
  }

  CTextLinkUIRichEdit* BodyOf(const WCHAR* messageId) {
    auto* row = dynamic_cast<CTextMsgItemUI*>(panel->FindMessageItem(messageId));
    return row ? row->GetBodyEdit() : nullptr;
  }
  // A click on the link [start, end) of the row's text as the text services tell it: the
  // button's release over the link's characters.
  void ClickLink(CTextLinkUIRichEdit* edit, long start, long end) {
    ASSERT_NE(edit, nullptr);
    ENLINK link = {};
    link.msg = WM_LBUTTONUP;
    link.chrg = CHARRANGE{LONG(start), LONG(end)};
    edit->OnTxNotify(EN_LINK, &link);
    Pump();
  }
  // The link's message as a window's message arrives: through the panel's filter.
  bool Deliver(WPARAM value) {
    bool handled = false;
    panel->MessageHandler(CTextLinkUIRichEdit::kMsgOpenLink, value, 0, handled);
    Pump();
    return handled;
  }
  std::vector<IMessagePanelFacts::ComposeMention> Mentions() const {
    return panel->GetComposeMentions();
  }
  std::u16string ComposeText() const { return panel->GetComposeObjects().plainText; }

  CChatMsgPanel* panel = nullptr;
  HWND hwnd = nullptr;
};

// A mention's click puts a mention of that person into the compose box, named in full; the
// mention of everyone goes in as "all" of the whole session; the user's own mention and a
// message whose spans lie outside its text put nothing in.
TEST_F(MessageLinkClickTest, AMentionGoesIntoTheComposeBoxByItsSpan) {
  struct Row {
    const char* name;
    const WCHAR* message;
    long end;                  // the clicked link is [0, end)
    const char16_t* inserted;  // null: nothing goes in
    const WCHAR* id;
    int kind;
  } rows[] = {
      {"a person", u"lk-rui", 4, u"@Rui Tanaka", kLinkRui, 1},
      {"everyone", u"lk-all", 4, u"@all", kLinkLab, 2},
      {"the user", u"lk-me", 9, nullptr, nullptr, 0},
      {"spans outside the text", u"lk-bad", 4, nullptr, nullptr, 0},
      {"no kind, found by its name", u"lk-old", 11, u"@Rui Tanaka", kLinkRui, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    panel->GetInput()->SetText(u"");
    panel->GetInputHandler()->ClearMentions();
    Pump();
    ClickLink(BodyOf(row.message), 0, row.end);
    const std::vector<IMessagePanelFacts::ComposeMention> mentions = Mentions();
    if (!row.inserted) {
      EXPECT_TRUE(mentions.empty());
      EXPECT_EQ(ComposeText().find(u'@'), std::u16string::npos) << pt::Utf16ToUtf8(ComposeText());
      continue;
    }
    ASSERT_EQ(mentions.size(), 1u);
    EXPECT_EQ(mentions[0].id, row.id);
    EXPECT_EQ(mentions[0].kind, row.kind);
    EXPECT_NE(ComposeText().find(row.inserted), std::u16string::npos)
        << pt::Utf16ToUtf8(ComposeText());
  }
  EXPECT_TRUE(pt::testing::ShellLaunches().empty());
}

// The name of a span without a kind is looked up among the ids the message mentions: a
// person by the name shown for them, everyone by the module's "all" when the session's
// everyone id is among them; any other name finds nobody.
TEST_F(MessageLinkClickTest, AMentionedNameFindsItsIdAmongTheMessagesMentions) {
  auto* row = dynamic_cast<CTextMsgItemUI*>(panel->FindMessageItem(u"lk-all"));
  auto* old = dynamic_cast<CTextMsgItemUI*>(panel->FindMessageItem(u"lk-old"));
  ASSERT_NE(row, nullptr);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(panel->FindMentionedUserId(u"Rui Tanaka", old), kLinkRui);
  EXPECT_EQ(panel->FindMentionedUserId(u"all", row), kLinkLab);
  EXPECT_EQ(panel->FindMentionedUserId(u"all", old), u"");
  EXPECT_EQ(panel->FindMentionedUserId(u"Bo Chen", old), u"");
  EXPECT_EQ(panel->FindMentionedUserId(u"Rui Tanaka", nullptr), u"");
  // The row's name at a position: within the mention, just behind it, and past it.
  EXPECT_EQ(old->GetMentionNameAt(3), u"Rui Tanaka");
  EXPECT_EQ(old->GetMentionNameAt(11), u"Rui Tanaka");
  EXPECT_EQ(old->GetMentionNameAt(13), u"");
  EXPECT_EQ(old->GetMentionNameAt(-1), u"");
}

// A channel reference opens that channel's chat; one to the chat itself opens nothing.
TEST_F(MessageLinkClickTest, AChannelReferenceOpensItsChatButNotTheChatItself) {
  IPTUIChatManager* chats = GetPTUIChatManager();
  ASSERT_NE(chats, nullptr);
  CTextLinkUIRichEdit* edit = BodyOf(u"lk-chan");
  ClickLink(edit, 17, 27);
  EXPECT_TRUE(chats->IsCurrentSession(kLinkLab));
  ClickLink(edit, 0, 12);
  EXPECT_TRUE(chats->IsCurrentSession(u"design-team@groups.sim.local"));
  EXPECT_TRUE(Mentions().empty());
}

// A mail address opens only as "mailto:" with its UTF-8 percent-encoded; a number asks its
// row for the menu of the selected link and opens nothing; a plain word does nothing at all.
TEST_F(MessageLinkClickTest, AnAddressOpensAMailDraftAndANumberTheRowsMenu) {
  CTextLinkUIRichEdit* edit = BodyOf(u"lk-text");
  LinkMenuRecorder recorder;
  ASSERT_TRUE(panel->GetManager()->AddNotifier(&recorder));
  ClickLink(edit, 6, 21);  // "a+b&c@x.example"
  std::vector<pt::ShellLaunchRecord> launches = pt::testing::ShellLaunches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].file, u"mailto:a%2Bb%26c%40x.example");
  EXPECT_TRUE(recorder.menus.empty());

  pt::testing::ResetShell();
  ClickLink(edit, 30, 41);  // "+1 555 0100"
  EXPECT_TRUE(pt::testing::ShellLaunches().empty());
  const std::vector<std::pair<DuiLib::CControlUI*, WPARAM>> numberMenu = {
      {static_cast<DuiLib::CControlUI*>(edit), WPARAM(2)}};
  EXPECT_EQ(recorder.menus, numberMenu);

  recorder.menus.clear();
  ClickLink(edit, 52, 59);  // "palette"
  EXPECT_TRUE(pt::testing::ShellLaunches().empty());
  EXPECT_TRUE(recorder.menus.empty());
  EXPECT_TRUE(Mentions().empty());
  panel->GetManager()->RemoveNotifier(&recorder);
}

// The mail draft's address is the UTF-8 bytes percent-encoded, a blank as "%20".
TEST_F(MessageLinkClickTest, TheMailDraftLinkEncodesEveryByteOfTheAddress) {
  struct Row {
    const char* name;
    const char16_t* address;
    const char16_t* link;
  } rows[] = {
      {"plus and ampersand", u"a+b&c@x.example", u"mailto:a%2Bb%26c%40x.example"},
      {"a blank", u"a b@x.example", u"mailto:a%20b%40x.example"},
      {"a query and a line break", u"a@x.example?cc=b\r\n", u"mailto:a%40x.example%3Fcc%3Db%0D%0A"},
      {"beyond ASCII", u"j\u00f6rg@x.example", u"mailto:j%C3%B6rg%40x.example"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(MailtoLinkOfAddress(row.address), row.link);
  }
}

// A link the app module takes ends with it: the click is marked handled, the edit forgets
// the link, and nothing else happens.
TEST_F(MessageLinkClickTest, ALinkTheAppModuleTakesEndsThere) {
  ns_kavo_messager::PendingRequestRecord record;
  Host().Messenger().AddPendingRequest(u"@Rui", record, 1);
  CTextLinkUIRichEdit* edit = BodyOf(u"lk-rui");
  ASSERT_NE(edit, nullptr);
  // The link's release as the text services tell it; its message is taken off the queue and
  // handed to the panel's filter, to see the flag.
  ENLINK link = {};
  link.msg = WM_LBUTTONUP;
  link.chrg = CHARRANGE{0, 4};
  edit->OnTxNotify(EN_LINK, &link);
  MSG posted = {};
  ASSERT_TRUE(PeekMessageW(&posted, hwnd, CTextLinkUIRichEdit::kMsgOpenLink,
                           CTextLinkUIRichEdit::kMsgOpenLink, PM_REMOVE));
  EXPECT_EQ(posted.wParam, reinterpret_cast<WPARAM>(edit));
  EXPECT_TRUE(Deliver(posted.wParam));
  EXPECT_TRUE(edit->GetActionLinkerURL().IsEmpty());
  EXPECT_TRUE(Mentions().empty());
  EXPECT_TRUE(pt::testing::ShellLaunches().empty());
}

// The row of a text is found among the panel's own rows, a comment shown in a row's thread
// included; a row of another chat's panel is not this panel's.
TEST_F(MessageLinkClickTest, TheRowOfATextIsFoundOnlyInThePanelsOwnLists) {
  auto* root = dynamic_cast<CTextMsgItemUI*>(panel->FindMessageItem(u"lk-rui"));
  ASSERT_NE(root, nullptr);
  ChatMessageInfo record;
  record.sessionId = kLinkLab;
  record.messageId = u"lk-reply";
  record.senderJid = u"ada.quill@sim.local";
  record.senderName = u"Ada Quill";
  record.bodyText = u"on it";
  record.serverTime = kLinkTimeUs + 60000000;
  record.sortTime = record.serverTime / 1000;
  record.sendTime = record.serverTime / 1000000;
  record.threadId = u"lk-rui";
  record.threadReply = 1;
  record.isOwn = 1;
  auto* comment = dynamic_cast<CTextMsgItemUI*>(root->AddComment(record));
  ASSERT_NE(comment, nullptr);
  ASSERT_NE(comment->GetBodyEdit(), nullptr);
  EXPECT_EQ(panel->FindItemOfTextControl(comment->GetBodyEdit()), comment);

  CChatMsgPanel* design = Open(u"design-team@groups.sim.local");
  ASSERT_NE(design, nullptr);
  auto* theirs = dynamic_cast<CTextMsgItemUI*>(design->FindMessageItem(u"dt-link"));
  ASSERT_NE(theirs, nullptr);
  EXPECT_EQ(design->FindItemOfTextControl(theirs->GetBodyEdit()), theirs);
  EXPECT_EQ(panel->FindItemOfTextControl(theirs->GetBodyEdit()), nullptr);
  EXPECT_EQ(design->FindItemOfTextControl(comment->GetBodyEdit()), nullptr);
}

// Any process may post the link message: a value that names no text control of the two
// lists is only compared, never read, and the message goes on to the window's other filters.
TEST_F(MessageLinkClickTest, AStrayValueNamesNoRowAndIsNeverRead) {
  CTextLinkUIRichEdit* edit = BodyOf(u"lk-rui");
  ASSERT_NE(edit, nullptr);
  auto* row = dynamic_cast<CTextMsgItemUI*>(panel->FindMessageItem(u"lk-rui"));
  EXPECT_EQ(panel->FindItemOfTextControl(edit), row);
  EXPECT_EQ(panel->FindItemOfTextControl(row), nullptr);
  EXPECT_EQ(panel->FindItemOfTextControl(nullptr), nullptr);
  // An edit of the same kind that no row holds.
  CTextLinkUIRichEdit outside;
  EXPECT_EQ(panel->FindItemOfTextControl(&outside), nullptr);

  const WPARAM stray = static_cast<WPARAM>(0xDEAD0000BEEFull & UINTPTR_MAX);
  for (WPARAM value : {stray, WPARAM(1), reinterpret_cast<WPARAM>(&outside)}) {
    EXPECT_FALSE(Deliver(value));
    PostMessageW(hwnd, CTextLinkUIRichEdit::kMsgOpenLink, value, 0x1234);
    Pump();
  }
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_TRUE(Mentions().empty());
  EXPECT_TRUE(pt::testing::ShellLaunches().empty());
}

}  // namespace
