// The list helper of a chat on the signed-in sim: what it does with its list's own events (the
// copy menu, the selected row's focus and keyboard access, the posted work, a copy's rich
// text) and with the commands picked in a message menu, each passed on to the owner.

#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "chat/items/LinkActionItem.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IThreadDataService.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "sim/SimAppModule.h"
#include "sim/messenger/SimSession.h"
#include "vadorar/Time.h"
#include "skarn/DrawMenu.h"
#include "support/module/HubRecorder.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "support/module/WndContainerTestApi.h"
#include "support/platform/UiInput.h"
#include "testing/Clipboard.h"
#include "testing/DrawMenus.h"
#include "testing/Shell.h"
#include "win32/Utf.h"
#include "support/chat/ChatMessageListHelperTestApi.h"

namespace {

// Tests open one group chat, put into the helper what a right click would have recorded, call its
// event or command entry and read the outcome from the backend's call log, the clipboard, the
// shell launches, the dialog or a plug-in double. The fixture holds the chat's panel, helper and
// list. Order matters: the menu state is set before OnMenuCommand, MarkCalls comes before the
// action whose backend calls are counted, and Pump runs posted work before its result is checked.
// The menu and shell records are global, so SetUp empties them for each test.
constexpr WCHAR kCmdDesign[] = u"design-team@groups.sim.local";

// An owner's menu sink that notes every command it hears.
class NotingMenuSink final : public Skarn::IDrawMenuSink {
 public:
  void OnMenuCommand(int id) override { heard.push_back(id); }
  // Ids stay in the order of arrival with repeats kept, so a comparison catches a command that was
  // lost, doubled or reordered.
  std::vector<int> heard;
};

// The three pointers are borrowed from the open chat and hold only until the base TearDown. A test
// that swaps the helper's window or sink puts the old one back before it ends.
class MessageListMenuCommandsTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    // Both records are emptied before the base starts the sim, so what they hold later comes from
    // this test alone.
    pt::testing::ResetShell();
    pt::testing::ResetDrawMenus();
    MessagePanelFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function. Without this check the
    // chat would be opened on a sim that did not start.
    if (HasFatalFailure()) return;
    panel = Open(kCmdDesign);
    ASSERT_NE(panel, nullptr);
    helper = &panel->GetListHelper();
    // The tests need the selection and copy calls of CListUIEx, so a list of another type stops
    // the test here instead of at the first use.
    list = dynamic_cast<CListUIEx*>(helper->GetList());
    ASSERT_NE(list, nullptr);
  }
  // The chat's messages went to the server (each has its second id); the newest is the user's.
  bool EditDataSet(Json::Value& root) override {
    // The data set holds the messages of other chats too. They are skipped, so only this chat's
    // messages are changed.
    for (Json::Value& message : root["messages"]) {
      if (message["session"].asString() != "design-team@groups.sim.local") continue;
      // An id that is already there is kept. Otherwise it is made from the first one, so "m-4"
      // gets "m-4-s".
      if (!message.isMember("linkedId")) message["linkedId"] = message["id"].asString() + "-s";
      if (message["id"].asString() == "dt-follow-up") message["sender"] = "ada.quill@sim.local";
      // Only the path is stored here. The file itself is written later by the GIF test, at the
      // same GifPath().
      if (message["id"].asString() == "img-6") message["localPath"] = GifPath();
    }
    return true;
  }
  // The upper-case ending matters: the GIF test passes only if the helper recognises the type
  // without regard to case.
  std::string GifPath() { return DataRootPath() + "/anim.GIF"; }
  // The message was sent just now: young enough to be deleted.
  void MakeRecent(const WCHAR* messageId) {
    // The cast to the sim's own session gives access to its writable messages, since the time has
    // to be changed on the stored message itself.
    auto* session = dynamic_cast<sim::SimSession*>(GetKavoMessenger()->GetSessionById(kCmdDesign));
    sim::SimMessage* message = session ? session->Find(messageId) : nullptr;
    // A fatal assertion leaves only this helper. The calling test goes on, with the failure
    // already recorded.
    ASSERT_NE(message, nullptr) << pt::Utf16ToUtf8(messageId);
    message->time = Vrel::Time::Now();
  }
  void TearDown() override {
    // A hook may capture a test's locals by reference, so it must not remain set once the test
    // body has ended.
    CYLWndContainerTestApi::SetCommandHook(nullptr);
    // A test that stops between showing a menu and answering it leaves the menu up. It is hidden
    // while the panel and helper still exist.
    if (Skarn::CDrawMenu* shown = pt::testing::ShownDrawMenu()) shown->HideMenu();
    MessagePanelFixture::TearDown();
    pt::testing::ResetShell();
  }

  // Calls the helper directly instead of going through the window, so the return value tells
  // whether the helper took the event. The meaning of w and l depends on the type: row indexes for
  // "itemselect", a control's address for the posted focus.
  bool Event(const WCHAR* type, DuiLib::CControlUI* sender, WPARAM w = 0, LPARAM l = 0) {
    DuiLib::TNotifyUI msg;
    msg.sType = type;
    msg.pSender = sender;
    msg.wParam = w;
    msg.lParam = l;
    return helper->OnListEvent(&msg);
  }
  // Gives the entries of the latest showing in menu order. With no showing yet the result is
  // empty, so a comparison with expected ids fails instead of reading past the end.
  std::vector<UINT> LastMenuIds() {
    const auto showings = pt::testing::DrawMenuShowings();
    std::vector<UINT> ids;
    if (showings.empty()) return ids;
    for (const Skarn::CDrawMenuItem& item : showings.back().items) ids.push_back(item.nID);
    return ids;
  }
  // Records the message a menu command will act on, without showing a menu. The path is left
  // empty, so tests that need one call the test API themselves.
  void Target(const WCHAR* messageId) {
    ChatMessageListHelperTestApi::SetMenuTarget(*helper, kCmdDesign, messageId, Vrel::CStringW(), 1,
                                                0);
  }
  // Null without the session and also once the message is gone, which the test of the failed
  // message relies on.
  ns_kavo_messager::IMessengerMessage* Backend(const WCHAR* messageId) {
    ns_kavo_messager::IMessengerSession* session = GetKavoMessenger()->GetSessionById(kCmdDesign);
    return session ? session->GetMessageById(messageId) : nullptr;
  }
  std::vector<std::string> MessengerCalls(const char* op) {
    std::vector<std::string> out;
    const std::vector<std::string>& lines = Host().Messenger().Calls().Lines();
    // Searching backwards from position 0 can match only at the start of a line. The added bracket
    // makes the name match as a whole, so a call whose name merely begins with op is not counted.
    for (size_t i = callsMark; i < lines.size(); ++i)
      if (lines[i].rfind(std::string(op) + "(", 0) == 0) out.push_back(lines[i]);
    return out;
  }
  // The log is not cleared but only marked. MessengerCalls then reads from this index on, so
  // earlier calls stay out of the count.
  void MarkCalls() { callsMark = Host().Messenger().Calls().Lines().size(); }
  HWND Dialog() {
    CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
    // The dialog object can exist while its window does not, so the window is tested as well. Null
    // therefore means that no question is open.
    return dialog && IsWindow(dialog->GetHWND()) ? dialog->GetHWND() : nullptr;
  }

  CChatMsgPanel* panel = nullptr;
  CChatMessageListHelper* helper = nullptr;
  CListUIEx* list = nullptr;
  size_t callsMark = 0;
};

// ---- the list's events ----

TEST_F(MessageListMenuCommandsTest, TheCopyMenuOffersCopyOnlyForASelectionThatMayBeCopied) {
  struct Case {
    const char* name;
    bool select;
    int copySetting;
    std::vector<UINT> ids;
  };
  // Entry 49 comes and goes while 51 is there in each case. The third case has a selection just
  // like the second, so the setting alone takes 49 away.
  const Case cases[] = {
      {"nothing selected", false, 1, {51}},
      {"a selection", true, 1, {49, 51}},
      {"a selection the messenger does not let be copied", true, 0, {51}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host().Script().SetMessengerValue(ns_kavo_messager::IKavoMessenger::Value_Copy, c.copySetting);
    // The list is the same in each round, so the selection of the round before has to go first.
    list->ClearContentSelection();
    if (c.select) list->SelectAllContent();
    // The right click reaches the helper through the list's own notification.
    panel->GetManager()->SendNotify(list, u"menu");
    EXPECT_EQ(LastMenuIds(), c.ids);
    ASSERT_NE(pt::testing::ShownDrawMenu(), nullptr);
    // While it is up a second right click is not the helper's.
    EXPECT_FALSE(Event(u"menu", list));
    // The pointer difference is the case's index: the third case has index 2 and expects 3
    // showings. One more would mean that the refused click had opened a menu after all.
    EXPECT_EQ(pt::testing::DrawMenuShowings().size(), &c - cases + 1u);
    // This takes the menu down. The next round needs that, because the helper refuses a right
    // click while a menu is up.
    pt::testing::AnswerShownDrawMenu(0);
  }
}

TEST_F(MessageListMenuCommandsTest, NoEventIsTakenWithoutTheWindowAndUnknownOnesAreNot) {
  // Sender and window are in order here, so the unknown name alone makes the helper decline.
  EXPECT_FALSE(Event(u"listupdated", list));
  EXPECT_FALSE(helper->OnListEvent(nullptr));
  // The same "menu" event opens a menu in the test above. Here the missing window must stop it
  // before anything is shown.
  helper->SetPaintManager(nullptr);
  EXPECT_FALSE(Event(u"menu", list));
  EXPECT_TRUE(pt::testing::DrawMenuShowings().empty());
  // The window is put back so that the helper is whole again when the fixture closes the chat.
  helper->SetPaintManager(panel->GetManager());
}

TEST_F(MessageListMenuCommandsTest, SelectionMovesFocusAndThreadKeysButALinkLineTakesNoFocus) {
  auto* first = dynamic_cast<CMessageThreadItem*>(helper->FindMessageItem(u"m-4"));
  auto* second = dynamic_cast<CMessageThreadItem*>(helper->FindMessageItem(u"m-5"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  auto* firstAvatar = first->FindSubControl(u"avatar");
  auto* secondAvatar = second->FindSubControl(u"avatar");
  ASSERT_NE(firstAvatar, nullptr);
  ASSERT_NE(secondAvatar, nullptr);
  const int a = list->GetItemIndex(first);
  const int b = list->GetItemIndex(second);
  // The first index is the row now selected, the second the row left, and -1 means that no row was
  // selected before. The avatar's tab stop changes within the call, while the focus is posted and
  // arrives with Pump.
  EXPECT_TRUE(Event(u"itemselect", list, a, -1));
  EXPECT_TRUE(firstAvatar->IsTabStop());
  Pump();
  EXPECT_TRUE(first->IsFocused()) << "focus follows once the selection has finished";
  EXPECT_TRUE(Event(u"itemselect", list, b, a));
  EXPECT_FALSE(firstAvatar->IsTabStop()) << "the row left gives its thread keys up";
  EXPECT_TRUE(secondAvatar->IsTabStop());
  Pump();
  EXPECT_TRUE(second->IsFocused());

  // A link line ("view more") is reached by its link, not focused.
  auto* link = new CLinkActionItem(panel->GetManager(), nullptr, nullptr);
  // Inserting at 0 moves the other rows down by one, so a and b no longer name their rows from
  // here on.
  list->AddAt(link, 0);
  EXPECT_TRUE(Event(u"itemselect", list, 0, -1));
  Pump();
  EXPECT_FALSE(link->IsFocused());
  // The earlier row still has the focus, which shows that nothing at all was moved for the link
  // line.
  EXPECT_TRUE(second->IsFocused());
}

// The posted event carries a bare pointer, and its row may have been deleted by the time the event
// is handled. The helper therefore has to find it among the list's items before it uses it.
TEST_F(MessageListMenuCommandsTest, PostedFocusOnlyReachesARowStillInTheListAndOnlyFromTheList) {
  auto* row = dynamic_cast<CMessageItemBase*>(helper->FindMessageItem(u"m-4"));
  ASSERT_NE(row, nullptr);
  // Posted by another control: handled, and nothing happens.
  EXPECT_TRUE(Event(u"asyncop_list_item_focus", panel, reinterpret_cast<WPARAM>(row)));
  EXPECT_FALSE(row->IsFocused());
  // A control that is no item of the list (its address is only compared) takes no focus.
  DuiLib::CControlUI stray;
  EXPECT_TRUE(Event(u"asyncop_list_item_focus", list, reinterpret_cast<WPARAM>(&stray)));
  EXPECT_FALSE(stray.IsFocused());
  // An unknown name that begins with "asyncop_" counts as handled, whereas an unknown
  // "listupdated" is declined in the test further up.
  EXPECT_TRUE(Event(u"asyncop_unknown", list, 0));
  // The same row as in the first call, now sent by the list, takes the focus. This shows that the
  // sender alone made the earlier call do nothing.
  EXPECT_TRUE(Event(u"asyncop_list_item_focus", list, reinterpret_cast<WPARAM>(row)));
  EXPECT_TRUE(row->IsFocused());
}

TEST_F(MessageListMenuCommandsTest, APlainCopyKeepsTheStoredRichTextAStyledOneReplacesIt) {
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(data, nullptr);
  ns_kavo_messager::StyleRangeMap kept;
  ns_kavo_messager::StyleRange bold;
  bold.rangeStart = 0;
  bold.rangeEnd = 3;
  // The map leads from a number to a list of ranges. One range, 0 to 3 under key 1, is enough to
  // recognise the kept copy again below.
  kept[1].push_back(bold);
  data->SetCopyBuffer(u"Kept", kept);
  // A copy without styles leaves the earlier rich copy for the paste.
  list->ClearContentSelection();
  EXPECT_TRUE(Event(u"ExtendedListCopiedTextChanged", list));
  EXPECT_EQ(std::u16string(data->GetCopyText().GetString()), u"Kept");
  ASSERT_EQ(data->GetCopyStyles().size(), 1u);
  ASSERT_EQ(data->GetCopyStyles().at(1).size(), 1u);
  EXPECT_EQ(data->GetCopyStyles().at(1)[0].rangeEnd, 3);

  // Copying the whole chat takes the styled rows' styles along: the list tells the helper.
  list->SelectAllContent();
  // The copy raises the list's event before it returns, so the buffer can be checked without Pump.
  list->CopySelectedContent();
  ASSERT_FALSE(list->GetLastCopiedParts().empty()) << "the chat holds styled text";
  // Text and styles are replaced together. If "Kept" stayed beside the new styles, the ranges
  // would belong to another text.
  EXPECT_EQ(data->GetCopyText(), list->GetLastCopiedText());
  EXPECT_FALSE(data->GetCopyStyles().empty());
}

// ---- the menu's commands ----

TEST_F(MessageListMenuCommandsTest, EveryCommandReachesTheOwnerUnchangedAfterItsOwnEffect) {
  NotingMenuSink owner;
  // The former sink is kept because owner is a local. The helper would otherwise hold a dangling
  // pointer once the test returns.
  Skarn::IDrawMenuSink* before = ChatMessageListHelperTestApi::GetDrawMenuSink(*helper);
  helper->SetDrawMenuSink(&owner);
  Target(u"m-4");
  // The ids must come out once each and in this order. A helper that kept back a command it had
  // carried out itself would shorten the list.
  for (int id : {66, 30, 106, 999}) helper->OnMenuCommand(id);
  EXPECT_EQ(owner.heard, (std::vector<int>{66, 30, 106, 999}));
  // Without the window nothing runs and the owner hears nothing.
  helper->SetPaintManager(nullptr);
  // 67 is not among the ids sent before. Had it been passed on, the count would be 5 instead of 4.
  helper->OnMenuCommand(67);
  EXPECT_EQ(owner.heard.size(), 4u);
  helper->SetPaintManager(panel->GetManager());
  helper->SetDrawMenuSink(before);
}

TEST_F(MessageListMenuCommandsTest, StarAndUnstarLandOnTheMessageByItsServerTime) {
  CChatSessionService* service = GetChatSessionService();
  ASSERT_NE(service, nullptr);
  Target(u"m-4");
  helper->OnMenuCommand(106);
  EXPECT_TRUE(service->IsMessageStarred(kCmdDesign, u"m-4"));
  // The target stays set after a command, so 107 acts on the same message without a second Target
  // call.
  helper->OnMenuCommand(107);
  EXPECT_FALSE(service->IsMessageStarred(kCmdDesign, u"m-4"));
}

TEST_F(MessageListMenuCommandsTest, CopyingAGifPutsItsFileOnTheClipboardWhateverTheCase) {
  // The temporary stream is closed at the end of this statement, so the file is complete on disk
  // before the copy looks for it.
  std::ofstream(GifPath()) << "GIF89a";
  pt::testing::ResetClipboard();
  // The path given here leads nowhere, so the file on the clipboard can come only from the
  // message's own local path, which EditDataSet set for img-6.
  ChatMessageListHelperTestApi::SetMenuTarget(*helper, kCmdDesign, u"img-6",
                                              u"C:\\nowhere\\still.png", 12, 0);
  helper->OnMenuCommand(22);
  EXPECT_EQ(pt::testing::ClipboardFiles(),
            (std::vector<std::u16string>{pt::Utf8ToUtf16(GifPath())}));
  // Another picture goes as its bitmap, from the path the menu kept: a missing one copies
  // nothing.
  pt::testing::ResetClipboard();
  ChatMessageListHelperTestApi::SetMenuTarget(*helper, kCmdDesign, u"img-7",
                                              u"C:\\nowhere\\still.png", 1, 0);
  helper->OnMenuCommand(22);
  EXPECT_TRUE(pt::testing::ClipboardFiles().empty());
}

TEST_F(MessageListMenuCommandsTest, TheThreadMarkIsKeptPerMessageApartFromTheStar) {
  ns_kavo_messager::IThreadDataService* threads = GetSessionService()->GetThreadDataMgr();
  ASSERT_NE(threads, nullptr);
  Target(u"m-4");
  helper->OnMenuCommand(104);
  EXPECT_TRUE(threads->IsMessageMarked(kCmdDesign, u"m-4"));
  // The neighbouring message checks that the mark is kept per message, and the next line that the
  // star, asked of another service, did not change with it.
  EXPECT_FALSE(threads->IsMessageMarked(kCmdDesign, u"m-5"));
  EXPECT_FALSE(GetChatSessionService()->IsMessageStarred(kCmdDesign, u"m-4"));
  helper->OnMenuCommand(105);
  EXPECT_FALSE(threads->IsMessageMarked(kCmdDesign, u"m-4"));
}

TEST_F(MessageListMenuCommandsTest, DeletingAPinnedMessageAsksFirstAndTheAnswerDeletesIt) {
  ISessionService* service = GetSessionService();
  // The id is copied into a string of the test's own because it is needed again after the
  // deletion, to build the expected answer text.
  const std::u16string pinned(GetKavoMessenger()->GetSessionById(kCmdDesign)->GetPinnedMessageId());
  ASSERT_FALSE(pinned.empty());
  ASSERT_TRUE(service->IsPinnedMessage(kCmdDesign, pinned.c_str()));
  // Both messages are made recent before the mark is set. An old one could not be deleted, and the
  // counts below would stay at 0 for the wrong reason.
  MakeRecent(pinned.c_str());
  MakeRecent(u"dt-follow-up");
  MarkCalls();
  Target(pinned.c_str());
  helper->OnMenuCommand(62);
  Pump();
  EXPECT_TRUE(MessengerCalls("DeleteMessageBySecondId").empty()) << "nothing before the answer";
  ASSERT_NE(Dialog(), nullptr);
  std::vector<std::pair<DLG_CMD_CODE, std::u16string>> seen;
  // The hook takes the place of the normal delivery. It has to pass the command on itself, or the
  // answer would be noted but nothing deleted.
  CYLWndContainerTestApi::SetCommandHook(
      [&](DLG_CMD_CODE code, INT_PTR data, const Vrel::CStringW& text, int flag) {
        seen.emplace_back(code, std::u16string(text.GetString()));
        GetYLPTUI()->OnDialogCommand(code, data, text, flag);
      });
  EXPECT_TRUE(pt::test::UiClick(Dialog(), u"btn_ok"));
  // The hook comes off before Pump, so the command must have been delivered during the click for
  // seen to hold it.
  CYLWndContainerTestApi::SetCommandHook(nullptr);
  Pump();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, 28);
  // The answer is compact JSON with its keys in alphabetical order and a line feed at the end, and
  // the comparison is exact, so another writer setting would fail here.
  EXPECT_EQ(seen[0].second,
            u"{\"msg\":\"" + pinned + u"\",\"session\":\"design-team@groups.sim.local\"}\n");
  EXPECT_EQ(MessengerCalls("DeleteMessageBySecondId").size(), 1u);

  // Any other message goes at once, without a dialog.
  MarkCalls();
  Target(u"dt-follow-up");
  helper->OnMenuCommand(62);
  Pump();
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(MessengerCalls("DeleteMessageBySecondId").size(), 1u);
}

TEST_F(MessageListMenuCommandsTest, DeletingTheFileOfAFailedMessageRemovesItHereOnly) {
  // The recorder has to exist before the command, since it hears only what is sent while it lives.
  pt::test::HubRecorder hub({kNotifyListMessageRemoved});
  MarkCalls();
  Target(u"dt-failed");
  helper->OnMenuCommand(38);
  Pump();
  // A failed message is removed through a call of its own, and the next line checks that the
  // deletion used for sent messages is not made as well.
  EXPECT_EQ(MessengerCalls("DeleteFailedLocalMessage").size(), 1u);
  EXPECT_TRUE(MessengerCalls("DeleteMessageBySecondId").empty());
  EXPECT_GE(hub.Count(kNotifyListMessageRemoved), 1);
  EXPECT_EQ(Backend(u"dt-failed"), nullptr);
  EXPECT_EQ(helper->FindMessageItem(u"dt-failed"), nullptr) << "its row left the list";
}

TEST_F(MessageListMenuCommandsTest, TheDeleteAnswerNeedsBothIdsAsTexts) {
  MarkCalls();
  // Each text lacks a usable id in its own way. jsoncpp would turn the number 1 into "1" and
  // throws when an array is read as a string or by a key, so types have to be checked before
  // values are read.
  for (const WCHAR* text : {u"{}", u"[]", u"{\"msg\":1}", u"not JSON",
                            u"{\"msg\":1,\"session\":\"design-team@groups.sim.local\"}",
                            u"{\"msg\":\"m-7\",\"session\":[]}"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(text));
    GetYLPTUI()->OnDialogCommand(28, 0, Vrel::CStringW(text), 0);
    Pump();
  }
  EXPECT_TRUE(MessengerCalls("DeleteMessageBySecondId").empty());
  // m-7 is the one real message these texts name, in the last of them. It must still be there and
  // not be withdrawn.
  ASSERT_NE(Backend(u"m-7"), nullptr);
  EXPECT_FALSE(Backend(u"m-7")->IsWithdrawn());
}

TEST_F(MessageListMenuCommandsTest, JoinAndCallEmptyTheirNumberAndJoinOnlyWhatIsAMeetingNumber) {
  struct Case {
    const char* name;
    const WCHAR* number;
    bool joined;
  };
  // Spaces are allowed, so the first entry gives 1234567890. Forty digits are far more than 64
  // bits can hold (20 digits at most), and an entry of zeros reads as 0, which is no meeting.
  const Case cases[] = {
      {"a meeting number", u"123 456 7890", true},
      {"forty digits", u"1234567890123456789012345678901234567890", false},
      {"no digits", u"abc", false},
      {"zero", u"000 000 0000", false},
  };
  Host().App().SetMeetingJoinState(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Requests add up over the cases, so each compares with the count at its own start. The first
    // must add exactly 1 although the command is sent twice.
    const size_t before = Host().App().JoinRequests().size();
    ChatMessageListHelperTestApi::SetMenuMeetingNumber(*helper, c.number);
    helper->OnMenuCommand(101);
    // The number is used once: picking the entry again joins nothing.
    helper->OnMenuCommand(101);
    EXPECT_EQ(Host().App().JoinRequests().size(), before + (c.joined ? 1u : 0u));
  }
  // Without the plug-in nothing is dialled, and the number goes all the same: the plug-in
  // that comes later has nothing to dial.
  ChatMessageListHelperTestApi::SetMenuPhoneNumber(*helper, u"+1 415 555 0134");
  helper->OnMenuCommand(102);
  pt::test::ScopedSipcallPluginManager sip;
  // The plug-in is ready before the second try, so only the emptied number can explain that
  // nothing is dialled.
  sip->callingCapabilityA = true;
  helper->OnMenuCommand(102);
  EXPECT_TRUE(sip->calls.empty());
  sip->callingCapabilityA = false;
  ChatMessageListHelperTestApi::SetMenuPhoneNumber(*helper, u"+1 415 555 0134");
  helper->OnMenuCommand(102);
  EXPECT_TRUE(sip->calls.empty()) << "neither readiness test holds";
  sip->callingCapabilityA = true;
  ChatMessageListHelperTestApi::SetMenuPhoneNumber(*helper, u"+1 415 555 0134");
  // The number is set once for two commands: 109 uses it and leaves it in place, then 102 dials
  // it. In the opposite order 109 would find it empty.
  helper->OnMenuCommand(109);
  helper->OnMenuCommand(102);
  EXPECT_EQ(sip->calls, (std::vector<std::string>{"RunNumberAction 1 +1 415 555 0134",
                                                  "CallNumber +1 415 555 0134"}));
}

TEST_F(MessageListMenuCommandsTest, OnlyTheRowsOwnWebLinksOpen) {
  auto* row = dynamic_cast<CTextMsgItemUI*>(helper->FindMessageItem(u"dt-link"));
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->GetLinkTexts().count(u"https://news.example.com/launch"), 1u);
  struct Case {
    const char* name;
    const WCHAR* link;
    size_t opened;
  };
  // The second case is an ordinary web link too, so the scheme alone is not enough: the link must
  // also be one of the row's own.
  const Case cases[] = {
      {"the row's link", u"https://news.example.com/launch", 1},
      {"a web link of no row", u"https://elsewhere.example.com/", 0},
      {"a local file", u"file:///etc/passwd", 0},
      {"a script", u"javascript:x", 0},
  };
  Target(u"dt-link");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that launches[0] belongs to the link just picked.
    pt::testing::ResetShell();
    ChatMessageListHelperTestApi::SetMenuSelectedLink(*helper, c.link);
    helper->OnMenuCommand(108);
    // The link is used once.
    helper->OpenStoredPathAsync();
    Pump();
    const auto launches = pt::testing::ShellLaunches();
    // This has to be fatal, since launches[0] is read right after it.
    ASSERT_EQ(launches.size(), c.opened);
    if (c.opened) {
      EXPECT_EQ(launches[0].file, std::u16string(c.link));
    }
  }
}

TEST_F(MessageListMenuCommandsTest, EditStartsOnTheOwnRowUnlessTheSendCheckRefuses) {
  CTextMsgItemUI* row = helper->FindLastOwnEditTarget();
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->CanEdit());
  ChatMessageListHelperTestApi::SetMenuTarget(*helper, kCmdDesign, row->GetMessageId(),
                                              Vrel::CStringW(), 1, 0);
  // Every text row asks before its edit starts, as a send would.
  EXPECT_TRUE(row->NeedsEditCheck());
  // The first try is refused, and the same command on the same target succeeds once the state is
  // 0. The refusal therefore must leave no edited item behind that would stand in the way.
  Host().Script().SetSendBlockState(1);
  helper->OnMenuCommand(65);
  EXPECT_FALSE(row->IsEditing());
  EXPECT_EQ(ChatMessageListHelperTestApi::GetMenuEditedItem(*helper), nullptr);
  Host().Script().SetSendBlockState(0);
  helper->OnMenuCommand(65);
  EXPECT_TRUE(row->IsEditing());
  EXPECT_EQ(ChatMessageListHelperTestApi::GetMenuEditedItem(*helper), row);
}

}  // namespace
