// The send and transfer states of a chat's messages as its list follows them, on the signed-in
// sim: the backend's file state becomes the row's state, a sent or failed message gets a new
// row, a transfer's progress and end reach the row they concern, and the bodies and senders
// are drawn again when they change. Events with missing or odd values change nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/items/ChatFileItem.h"
#include "chat/items/CodeSnippetMsgItemUI.h"
#include "chat/items/FileTransferItemUI.h"
#include "chat/items/ImageMsgItemUI.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "chat/messages/IAddMessageHandler.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/TipXWndMgr.h"
#include "duilib/ListUI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessage.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "skarn/Globals.h"
#include "skarn/NewAvatarUI.h"
#include "support/chat/CodeSnippetItemTestApi.h"
#include "support/chat/FileTransferItemTestApi.h"
#include "support/chat/MessageItemBaseTestApi.h"
#include "support/module/ChatFileItemTestApi.h"
#include "support/module/HubRecorder.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"

namespace {

// Hub events are sent as a running backend would send them, and the result is read from the rows,
// the tips, the announcements and the hub. OpenChat comes before Helper, Row or an event meant for
// the list, because they work on the panel it stores. A test changes a Record copy to set what the
// event says, and the Backend message to set what the helper looks up itself. An event may replace
// a row, so the row is looked up again afterwards instead of being kept.
constexpr WCHAR kStatesMediaLab[] = u"media-lab@groups.sim.local";
constexpr WCHAR kStatesDesign[] = u"design-team@groups.sim.local";
constexpr WCHAR kStatesStudio[] = u"open-studio@groups.sim.local";

class MessageListStatesTest : public pt::test::MessagePanelFixture {
 protected:
  // A second call replaces both panel and list. Only the panel is returned, so list can still be
  // null when the control is missing or of another type.
  CChatMsgPanel* OpenChat(const WCHAR* sessionId) {
    panel = Open(sessionId);
    list = panel ? dynamic_cast<DuiLib::CListUI*>(panel->FindSubControl(u"chat_msg_panel_msg_list"))
                 : nullptr;
    return panel;
  }
  CChatMessageListHelper& Helper() { return panel->GetListHelper(); }
  // Null when the list shows no row for the message, even if the session still holds it. The tests
  // of lost rows use that difference.
  CMessageItemBase* Row(const WCHAR* messageId) { return Helper().FindMessageItem(messageId); }
  // Gives a copy, so changes to it do not reach the backend.
  ChatMessageInfo Record(const WCHAR* sessionId, const WCHAR* messageId) {
    ChatMessageInfo record;
    // A fatal assertion cannot be used in a function that returns a value. On failure the test
    // goes on with an unfilled record.
    EXPECT_TRUE(GetChatSessionService()->GetMessageRecord(sessionId, messageId, record));
    return record;
  }
  // Gives the live sim message, unlike Record: a change here is seen by whatever reads the message
  // next. Null when the chat or the message is unknown.
  sim::SimMessage* Backend(const WCHAR* sessionId, const WCHAR* messageId) {
    auto* session = dynamic_cast<sim::SimSession*>(Host().Messenger().FindSession(sessionId));
    return session ? session->Find(messageId) : nullptr;
  }
  static std::vector<std::u16string> TipTexts() {
    std::vector<std::u16string> out;
    for (CAutoCloseTooltipWithXWnd* tip : CNewTipXWndMgr::GetInstance()->GetShownTips())
      out.emplace_back(tip->GetTipText().GetString());
    return out;
  }
  static std::u16string Res(UINT id) { return module_res::Text(id).GetString(); }

  CChatMsgPanel* panel = nullptr;
  DuiLib::CListUI* list = nullptr;
};

TEST_F(MessageListStatesTest, TheBackendFileStateGivesTheRowsState) {
  // ml-4's file is the store's "file-2"; the record's own and file-available flags choose
  // the two split states.
  struct Case {
    int backend;
    bool own;
    bool available;
    int shown;
  };
  // Two backend states depend on the flags. State 0 shows 0 for another's file but 4 for an own
  // one, and state 4 shows 3 when the file is available but 0 for an own one that is not. Values
  // without a meaning here, such as 7 and -1, end at 18.
  const Case cases[] = {
      {0, false, false, 0},   {0, true, false, 4},    {1, false, false, 2},
      {2, false, false, 4},   {3, false, false, 6},   {4, false, true, 3},
      {4, true, false, 0},    {10, false, false, 9},  {11, true, true, 11},
      {12, false, false, 13}, {13, false, false, 10}, {14, false, false, 14},
      {15, false, false, 15}, {16, false, false, 16}, {28, false, false, 1},
      {29, false, false, 8},  {7, false, false, 18},  {-1, true, true, 18},
  };
  ChatMessageInfo record = Record(kStatesMediaLab, u"ml-4");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.backend);
    // The state is set in the backend under the file's id, while the flags go into the record. The
    // function joins the two, which is why no chat needs to be open.
    Host().Script().SetFileTransferState(u"file-2", c.backend);
    record.isOwn = c.own ? 1 : 0;
    record.localState = c.available ? 1 : 0;
    EXPECT_EQ(CChatMessageListHelper::GetFileItemTransferState(record), c.shown);
  }
  // A message without a file object; the fixture checks every lent file came back.
  EXPECT_EQ(CChatMessageListHelper::GetFileItemTransferState(Record(kStatesMediaLab, u"ml-1")), 18);
}

TEST_F(MessageListStatesTest, Result18ShowsItsTipAndAMissingRowJoinsOnlyWhenTheSessionListsIt) {
  ASSERT_NE(OpenChat(kStatesDesign), nullptr);
  const int count = list->GetCount();
  ChatMessageInfo nowhere;
  // Only the two ids are filled in. They are enough for the helper to tell that the chat is its
  // own but the message is not in it.
  nowhere.sessionId = kStatesDesign;
  nowhere.messageId = u"m-nowhere";
  SendHub<kNotifyListMessageResult>(&nowhere, 18);
  EXPECT_EQ(TipTexts(), std::vector<std::u16string>{Res(chat_res::kStringActionNotAllowed)});
  EXPECT_EQ(list->GetCount(), count) << "a message the session does not hold stays out";

  // A row the list lost comes back: the session still lists its message.
  const ChatMessageInfo follow = Record(kStatesDesign, u"dt-follow");
  // Only the row is removed. The session keeps the message, and this is what allows the row to
  // return.
  Helper().GetItemBuilder()->RemoveMessage(list, u"dt-follow", kStatesDesign);
  ASSERT_EQ(Row(u"dt-follow"), nullptr);
  SendHub<kNotifyListMessageResult>(&follow, 0);
  EXPECT_NE(Row(u"dt-follow"), nullptr);
  // Another chat's event is not this list's.
  ChatMessageInfo other = follow;
  // Only the session differs from the event that brought the row back, so the session id alone
  // must keep the row out.
  other.sessionId = u"alex@sim.local";
  // The row came back a moment ago and has to go again, or the check below would say nothing about
  // the foreign event.
  Helper().GetItemBuilder()->RemoveMessage(list, u"dt-follow", kStatesDesign);
  SendHub<kNotifyListMessageResult>(&other, 0);
  EXPECT_EQ(Row(u"dt-follow"), nullptr);
  // A null record changes nothing.
  SendHub<kNotifyListMessageResult>(nullptr, 18);
}

TEST_F(MessageListStatesTest, ASentMessageGetsANewRowAndAFailedOneItsMarkAndIsReadOut) {
  ASSERT_NE(OpenChat(kStatesDesign), nullptr);
  sim::SimMessage* backend = Backend(kStatesDesign, u"dt-follow");
  ASSERT_NE(backend, nullptr);
  pt::testing::SetScreenReaderRunning(true);
  // Whatever was announced while the chat opened is dropped, so the later count of 1 covers the
  // failure only.
  pt::testing::ClearAccAnnouncements();
  // Created after the chat is open, so its counts start at 0. It serves both halves of the test
  // and therefore goes from 1 to 2.
  pt::test::HubRecorder hub({kNotifySessionMessagesChanged});

  // Still sending when the record says it went: rebuilt without mark.
  backend->SetSendState(ns_kavo_messager::MessageSend_Sending);
  ChatMessageInfo sent = Record(kStatesDesign, u"dt-follow");
  // The record says sent (2) while the backend still says sending. The row must follow the event,
  // not the older backend state.
  sent.state = 2;
  SendHub<kNotifyListMessageResult>(&sent, 0);
  ASSERT_NE(Row(u"dt-follow"), nullptr);
  EXPECT_FALSE(MessageItemBaseTestApi::HasRebuildMark(*Row(u"dt-follow")));
  EXPECT_EQ(hub.Count(kNotifySessionMessagesChanged), 1);
  EXPECT_TRUE(pt::testing::AccAnnouncements().empty());

  // Failed: rebuilt with the mark, told and read out.
  backend->SetSendState(ns_kavo_messager::MessageSend_Failed);
  // A new record is read after the backend changed, so all its other fields match the failed
  // message.
  ChatMessageInfo failed = Record(kStatesDesign, u"dt-follow");
  failed.state = 4;
  SendHub<kNotifyListMessageResult>(&failed, 0);
  ASSERT_NE(Row(u"dt-follow"), nullptr);
  // The row is looked up anew because the failure built another one. A pointer from the first half
  // would no longer be valid.
  EXPECT_TRUE(MessageItemBaseTestApi::HasRebuildMark(*Row(u"dt-follow")));
  EXPECT_EQ(hub.Count(kNotifySessionMessagesChanged), 2);
  // This has to be fatal because the first announcement is read on the next line.
  ASSERT_EQ(pt::testing::AccAnnouncements().size(), 1u);
  EXPECT_EQ(pt::testing::AccAnnouncements()[0].text, Res(chat_res::kStringAccSendFailed));
}

TEST_F(MessageListStatesTest, AFileRowShowsItsSendStateElseTheBackendsAndTheEndOfItsTransfer) {
  ASSERT_NE(OpenChat(kStatesMediaLab), nullptr);
  // ml-4 is the user's own file, coming down again.
  Host().Script().SetFileTransferState(u"file-2", 10);
  struct Case {
    const char* name;
    UINT sendState;
    int shown;
  };
  // Send states 6 and 4 decide by themselves, giving 5 and 4 whatever the transfer does. With 2
  // the message has gone, so the backend's 10 counts and shows as 9.
  const Case cases[] = {
      {"interrupted", 6, 5},
      {"failed", 4, 4},
      {"sent: the backend's state", 2, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChatMessageInfo record = Record(kStatesMediaLab, u"ml-4");
    record.state = c.sendState;
    // A failed message gets a row of its own first; the state goes to the row there is.
    SendHub<kNotifyListMessageResult>(&record, 0);
    // Looked up in each round, since the failed case replaces the row.
    auto* row = dynamic_cast<CFileTransferItemUI*>(Row(u"ml-4"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(static_cast<int>(row->GetTransferState()), c.shown);
  }

  // The end of a transfer: clear keeps the row, set rebuilds it with the mark and tells the
  // session's lists.
  pt::test::HubRecorder hub({kNotifySessionMessagesChanged});
  const ChatMessageInfo record = Record(kStatesMediaLab, u"ml-4");
  // The second argument is the flag: 0 is the clear end and 1 the failed one.
  SendHub<kNotifyListMessageFailed5003>(&record, 0);
  auto* row = dynamic_cast<CFileTransferItemUI*>(Row(u"ml-4"));
  ASSERT_NE(row, nullptr);
  // The clear end is noted on the existing row, and no list of the session is told, as the count
  // of 0 on the next line shows.
  EXPECT_EQ(FileTransferItemTestApi::GetErrorCode(*row), 24);
  EXPECT_EQ(hub.Count(kNotifySessionMessagesChanged), 0);
  SendHub<kNotifyListMessageFailed5003>(&record, 1);
  // The set flag has replaced the row, so the pointer from above must not be used again.
  row = dynamic_cast<CFileTransferItemUI*>(Row(u"ml-4"));
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(MessageItemBaseTestApi::HasRebuildMark(*row));
  EXPECT_EQ(static_cast<int>(row->GetTransferState()), 4);
  EXPECT_EQ(hub.Count(kNotifySessionMessagesChanged), 1);
}

TEST_F(MessageListStatesTest, TheEndOfATransferReachesEveryKindOfRow) {
  // Clear: the row shows the end (11) in place; set: the row is built anew with the mark,
  // shows the failure (4) and the session's lists are told. ml-2 is a picture, ml-6 a code
  // snippet, os-files' attachment 25 a file among a text's attachments.
  struct Case {
    const WCHAR* session;
    const WCHAR* message;
    // Names the attachment within a message. It is 0 where the message itself is the file.
    int64_t key;
  };
  const Case cases[] = {{kStatesMediaLab, u"ml-2", 0},
                        {kStatesMediaLab, u"ml-6", 0},
                        {kStatesStudio, u"os-files", 25}};
  // Each kind of row keeps its state in a place of its own, so the kinds are tried in turn. A
  // missing row, another kind or an unknown attachment gives -1, which no check expects.
  auto shownState = [this](const Case& c) -> int {
    CMessageItemBase* row = Row(c.message);
    if (auto* image = dynamic_cast<CImageMsgItemUI*>(row))
      return static_cast<int>(image->GetDisplayState());
    if (auto* snippet = dynamic_cast<CCodeSnippetMsgItemUI*>(row))
      return CodeSnippetItemTestApi::GetState(*snippet);
    auto* withFiles = dynamic_cast<CTextAndFileMsgItemUI*>(row);
    auto* file =
        withFiles ? dynamic_cast<CChatFileItem*>(withFiles->FindAttachmentElement(c.key)) : nullptr;
    return file ? file->GetTransferState() : -1;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pt::Utf16ToUtf8(c.message));
    ASSERT_NE(OpenChat(c.session), nullptr);
    ChatMessageInfo record = Record(c.session, c.message);
    // For this event the attachment's key travels in viewTime. Without it the event for os-files
    // would not say which file had ended.
    record.viewTime = c.key;
    pt::test::HubRecorder hub({kNotifySessionMessagesChanged});
    // Kept only for the comparison after the clear end. The set end builds another row, after
    // which this pointer is stale.
    CMessageItemBase* before = Row(c.message);
    ASSERT_NE(before, nullptr);
    SendHub<kNotifyListMessageFailed5003>(&record, 0);
    EXPECT_EQ(Row(c.message), before) << "a clear end keeps the row";
    EXPECT_EQ(shownState(c), 11);
    EXPECT_EQ(hub.Count(kNotifySessionMessagesChanged), 0);
    // A text's attachments are built anew only for a message that failed; a failed upload
    // is one.
    if (c.key != 0) Backend(c.session, c.message)->SetSendState(4);
    SendHub<kNotifyListMessageFailed5003>(&record, 1);
    ASSERT_NE(Row(c.message), nullptr);
    EXPECT_TRUE(MessageItemBaseTestApi::HasRebuildMark(*Row(c.message)));
    EXPECT_EQ(shownState(c), 4);
    EXPECT_EQ(hub.Count(kNotifySessionMessagesChanged), 1);
  }
}

TEST_F(MessageListStatesTest, ProgressStaysWithinAllAndNothingAndAnEmptyRecordChangesNothing) {
  ASSERT_NE(OpenChat(kStatesMediaLab), nullptr);
  // Progress changes the row in place, so this pointer holds through all the rounds below.
  auto* row = dynamic_cast<CFileTransferItemUI*>(Row(u"ml-4"));
  ASSERT_NE(row, nullptr);
  const ChatMessageInfo record = Record(kStatesMediaLab, u"ml-4");
  struct Case {
    int percent;
    int shown;
  };
  // Values outside 0 to 100 are cut to the nearer end: -5 becomes 0 and 250 becomes 100.
  for (const Case& c : {Case{40, 40}, Case{-5, 0}, Case{250, 100}}) {
    SCOPED_TRACE(c.percent);
    tagMsgStateRecord progress;
    progress.first = kStatesMediaLab;
    progress.second = u"ml-4";
    // valueA is the percentage, valueX arrives as figure 0 and valueB as figure 1. The numbers 7,
    // 8 and 9 all differ, so a mix-up of the fields would show.
    progress.valueA = c.percent;
    progress.valueB = 7;
    progress.valueC = 8;
    progress.valueX = 9;
    SendHub<kNotifyMessageImageDownloading>(&record, &progress);
    EXPECT_EQ(FileTransferItemTestApi::GetPercent(*row), c.shown);
    // The user's own file goes up.
    EXPECT_EQ(static_cast<int>(row->GetTransferState()), 2);
    EXPECT_EQ(FileTransferItemTestApi::GetTransferFigure(*row, 0), 9);
    EXPECT_EQ(FileTransferItemTestApi::GetTransferFigure(*row, 1), 7);
  }
  SendHub<kNotifyMessageImageDownloading>(&record, nullptr);
  SendHub<kNotifyMessageImageDownloading>(nullptr, nullptr);
  // The row still shows the 100 of the last round, so neither incomplete event reset it.
  EXPECT_EQ(FileTransferItemTestApi::GetPercent(*row), 100);
}

TEST_F(MessageListStatesTest, AnOwnAttachmentSendsUntilTheServerHoldsIt) {
  ASSERT_NE(OpenChat(kStatesStudio), nullptr);
  auto* row = dynamic_cast<CTextAndFileMsgItemUI*>(Row(u"os-files"));
  ASSERT_NE(row, nullptr);
  auto* file = dynamic_cast<CChatFileItem*>(row->FindAttachmentElement(25));
  ASSERT_NE(file, nullptr);
  sim::SimMessage* backend = Backend(kStatesStudio, u"os-files");
  ASSERT_NE(backend, nullptr);
  ASSERT_NE(backend->FindAttachment(25), nullptr);
  const ChatMessageInfo record = Record(kStatesStudio, u"os-files");
  // The states expected below hold for an own message only, so this is checked first.
  ASSERT_TRUE(record.isOwn);
  tagMsgStateRecord progress;
  progress.first = kStatesStudio;
  progress.second = u"os-files";
  progress.valueA = 30;
  // A progress event names the attachment in valueD, unlike the end of a transfer, which takes it
  // from the record's viewTime.
  progress.valueD = 25;
  struct Case {
    bool onServer;
    int shown;
  };
  // The same event gives 9 once the server holds the file and 2 before that, so only the flag on
  // the attachment makes the difference.
  for (const Case& c : {Case{true, 9}, Case{false, 2}}) {
    SCOPED_TRACE(c.onServer);
    // Set on the live attachment before the event, because the helper looks it up while handling
    // the event. The record stays the same in both rounds.
    backend->FindAttachment(25)->onServer = c.onServer;
    SendHub<kNotifyMessageImageDownloading>(&record, &progress);
    EXPECT_EQ(CChatFileItemTestApi(file).GetProgress(), 30);
    EXPECT_EQ(file->GetTransferState(), c.shown);
  }
}

TEST_F(MessageListStatesTest, MentionsOfEverybodyAreTheIdsThatEndSo) {
  struct Case {
    const char16_t* jid;
    std::vector<std::u16string> names;
  };
  // Built from the program's own text for everybody, so the expectation follows that text instead
  // of repeating it.
  const std::u16string all = u"@" + Skarn::g_strAll;
  // The ending ".atall" counts in upper and lower case alike, even with nothing in front of it.
  // Without the dot "atall" is an ordinary id, and as it has no name it gives nothing.
  const Case cases[] = {
      {u"design-team@groups.sim.local.atall", {all}},
      {u"x.AtAll", {all}},
      {u".atall", {all}},
      {u"atall", {}},
      {u"nobody@nowhere", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pt::Utf16ToUtf8(c.jid));
    // The result starts with an old entry on purpose: the function must empty it first, or "left
    // over" would show up in each comparison.
    std::vector<Vrel::CStringW> names{u"left over"};
    CChatMessageListHelper::BuildMentionNames({Vrel::CStringW(c.jid)}, names);
    std::vector<std::u16string> shown;
    for (const Vrel::CStringW& name : names) shown.emplace_back(name.GetString());
    EXPECT_EQ(shown, c.names);
  }
  std::vector<Vrel::CStringW> names;
  // Three ids go in and two names come out. The unknown one in the middle is left out without an
  // empty entry, so positions in the result do not match positions in the input.
  CChatMessageListHelper::BuildMentionNames({u"kim@sim.local", u"nobody@nowhere", u"bo@sim.local"},
                                            names);
  ASSERT_EQ(names.size(), 2u) << "an id without a name gives nothing";
  EXPECT_EQ(names[0].Left(1), u"@");
}

TEST_F(MessageListStatesTest, AProfileChangeRenamesTheSendersRowsAndTheUserIsShownAsThemselves) {
  ASSERT_NE(OpenChat(kStatesDesign), nullptr);
  const Vrel::CStringW me = GetChatSessionService()->GetMyJid();
  auto* kim = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(Row(u"m-5"));
  ASSERT_NE(kim, nullptr);
  // A wrong name is put in first, so the check can see that the event looked the name up again.
  kim->SetSenderName(u"stale");
  SendHub<kNotifyListHeaderRedraw>(u"kim@sim.local", 0);
  EXPECT_NE(kim->GetSenderName(), u"stale");
  EXPECT_FALSE(kim->GetSenderName().IsEmpty());

  // The user's own rows: the header says the flagged name's text, the picture keeps the
  // user's name.
  CMessageItemWithHeaderAndAvatar* mine = nullptr;
  // The search ends at the first own row that has an avatar. Own rows without one are passed over
  // because the picture's name is checked below.
  for (int i = 0; i < list->GetCount() && !mine; ++i) {
    auto* row = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(list->GetItemAt(i));
    // Ids are compared without regard to case, since the row and the service may write the same id
    // differently.
    if (row && row->GetSenderJid().CompareNoCase(me.GetString()) == 0 &&
        row->FindSubControl(u"avatar"))
      mine = row;
  }
  ASSERT_NE(mine, nullptr);
  Vrel::CStringW myName;
  int flag = 0;
  GetChatSessionService()->GetScreenNameByJid(me.GetString(), myName, flag);
  // The flag is what makes the header say the text for the user instead of the name. If it were
  // not set, the next check would fail for another reason.
  ASSERT_TRUE(flag);
  SendHub<kNotifyListHeaderRedraw>(me.GetString(), 0);
  EXPECT_EQ(mine->GetSenderName(), module_res::Text(chat_res::kStringSenderSelf));
  // GetInterface gives an untyped pointer, so the cast is right only because the name asked for
  // belongs to this class. A control of another kind gives null and stops the test below.
  auto* avatar = static_cast<Skarn::CNewAvatarUI*>(
      mine->FindSubControl(u"avatar")->GetInterface(u"NewAvatar"));
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->GetUserName(), myName.GetString());
  // Neither a null nor an empty id names a sender. The two calls have no check of their own: the
  // handler only has to return from them.
  SendHub<kNotifyListHeaderRedraw>(nullptr, 0);
  SendHub<kNotifyListHeaderRedraw>(u"", 0);
}

}  // namespace
