// The failed-send row of a header row on the running module: its texts by row kind, the
// resend after the backend's content check (codes 0, 1 and 2), the send block, the hub
// order of a resend and of a cancel, the failure tip's table and its cut of long names, and
// the deletion's 730-day limit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/module/AutoCloseTooltipTestApi.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "chat/ChatRecordsFixture.h"
#include "chat/ChatTestText.h"
#include "chat/items/FileTransferItemUI.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatMessageDeletion.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/ListUIEx.h"
#include "controls/TipXWndMgr.h"
#include "duilib/UIlib.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "support/module/HubRecorder.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/UiRead.h"
#include "vadorar/Time.h"
#include "support/chat/MessageItemHeaderTestApi.h"

namespace {

using pt::test::Res;

// Microseconds, the unit of Vrel::Time::Now() and of the message times it is compared with. A day
// is 86,400,000,000 of them, more than a 32-bit int holds, so the product starts from an LL
// factor.
constexpr int64_t kFailedSendDay = 24LL * 60 * 60 * 1000 * 1000;

// The rows under test are built by hand in a list of the fixture's own and fed from the backend's
// records, while dialogs and tips still come from the module's shared singletons. A test therefore
// has to undo what it leaves in those singletons, not just in its members.
class MessageItemFailedSendTest : public pt::test::ChatRecordsFixture {
 protected:
  // Three messages cover the tests: fs-text and fs-reply carry state 4 for the failed rows, and
  // fs-sent is an ordinary sent one. The linkedId of fs-sent is the id its deletion must pass to
  // the messenger, and fs-reply hangs in its thread, which decides what remains of fs-sent after a
  // deletion.
  void AddData(Json::Value& root) override {
    AddMessage(root, "alex@sim.local", "fs-text", "ada.quill@sim.local", "try again")["state"] = 4;
    AddMessage(root, "alex@sim.local", "fs-sent", "alex@sim.local", "old news")["linkedId"] =
        "fs-sent-2";
    Json::Value& reply = AddMessage(root, "alex@sim.local", "fs-reply", "ada.quill@sim.local",
                                    "a reply", 1700001000000001);
    reply["state"] = 4;
    reply["threadReply"] = true;
    reply["thread"] = "fs-sent";
  }
  void SetUp() override {
    ChatRecordsFixture::SetUp();
    // An ASSERT that fails in the base SetUp returns from that function alone, so the failure has
    // to be asked for here before the container is used.
    if (HasFatalFailure()) return;
    container->OpenMainFrame();
    Pump();
    // A window of its own, so that a row removed inside its button's click goes after the
    // click, as in the client.
    window = pt::testing::PlainPopup(RECT{0, 0, 400, 300});
    ASSERT_NE(window, nullptr);
    pm.Init(window);
    // The paint manager takes the list over in AttachDialog, and the rows added later hang in that
    // list, so nothing here deletes them.
    list = new CListUIEx;
    pm.AttachDialog(list);
  }
  // Runs after a failed SetUp too, hence the test for a null window. The tips belong to a
  // singleton and would otherwise be counted by the next test. pm is a member and so outlives the
  // window destroyed here.
  void TearDown() override {
    tips->DestroyAll();
    if (window) DestroyWindow(window);
    ChatRecordsFixture::TearDown();
  }

  // Puts a new row into the list first and then hands it its session and its record, so its
  // controls can be found when the data arrives. The checks are EXPECTs because an ASSERT cannot
  // be used in a function that returns a value; a missing record fails the test, but the row is
  // still returned.
  template <class Row>
  Row* AddRow(Row* row, const char16_t* id) {
    ChatMessageInfo record;
    EXPECT_TRUE(Service()->GetMessageRecord(kAlex, id, record)) << U8(std::u16string(id));
    EXPECT_TRUE(list->Add(row));
    row->SetSessionId(kAlex);
    row->SetMessageRecord(record);
    return row;
  }
  CTextMsgItemUI* TextRow(const char16_t* id) {
    return AddRow(new CTextMsgItemUI(&pm, nullptr, nullptr), id);
  }
  static std::u16string TextOf(DuiLib::CContainerUI* row, LPCTSTR name) {
    DuiLib::CControlUI* control = row->FindSubControl(name);
    return control ? std::u16string(control->GetText().GetData()) : u"<none>";
  }
  // Hands the click straight to the button's OnNotify, so its handler has run when this returns,
  // apart from work it posts. The ASSERT leaves this helper and not the calling test.
  static void Click(DuiLib::CContainerUI* row, LPCTSTR name) {
    DuiLib::CControlUI* button = row->FindSubControl(name);
    ASSERT_NE(button, nullptr) << pt::Utf16ToUtf8(std::u16string(name));
    DuiLib::TNotifyUI msg;
    msg.sType = DUI_MSGTYPE_CLICK;
    msg.pSender = button;
    button->OnNotify(&msg);
  }
  // The messenger's calls of the operation since the last mark.
  std::vector<std::string> MessengerCalls(const char* op) {
    std::vector<std::string> out;
    const std::vector<std::string>& lines = Host().Messenger().Calls().Lines();
    // Starts at the mark, so calls logged before it do not count. The bracket added to the name
    // makes the match a whole name: "ResendMessage(" does not match a longer name that merely
    // starts with ResendMessage.
    for (size_t i = callsMark; i < lines.size(); ++i)
      if (lines[i].rfind(std::string(op) + "(", 0) == 0) out.push_back(lines[i]);
    return out;
  }
  // Remembers the length of the log and leaves its lines in place.
  void MarkCalls() { callsMark = Host().Messenger().Calls().Lines().size(); }
  // With no tip or with several it returns a marker text, so a comparison with the expected text
  // fails and prints the reason without reading from an empty list.
  std::u16string OnlyTipText() const {
    if (tips->GetShownTips().size() != 1) return u"<" + std::u16string(u"no single tip") + u">";
    return tips->GetShownTips().front()->GetTipText().GetString();
  }
  // Null stands for no dialog object, no window and a hidden window alike. A handle whose window
  // has been destroyed also ends up as null, because IsWindowVisible answers false for it.
  HWND Dialog() const {
    CSimpleMessageDialog* dialog = container->GetSimpleMessageDialog();
    HWND hwnd = dialog ? dialog->GetHWND() : nullptr;
    return hwnd && IsWindowVisible(hwnd) ? hwnd : nullptr;
  }

  CYLWndContainer* container = CYLWndContainer::GetInstance();
  CNewTipXWndMgr* tips = CNewTipXWndMgr::GetInstance();
  DuiLib::CPaintManagerUI pm;
  CListUIEx* list = nullptr;  // owned by pm
  HWND window = nullptr;
  // Index of the first log line that MessengerCalls looks at; 0 takes in the whole log.
  size_t callsMark = 0;
};

TEST_F(MessageItemFailedSendTest, TheRowSaysWhatFailedAndGoesWhenTheSendIsNoLongerFailed) {
  struct Case {
    const char* name;
    CMessageItemWithHeaderAndAvatar* row;
    UINT text;
  };
  // The file row is fed the same record as the text row, so the difference between 2257 and 2258
  // comes from the row's class. The reply uses the text class, so its 13392 comes from the message
  // being a thread reply.
  const Case cases[] = {
      {"a text", TextRow(u"fs-text"), 2257},
      {"a file", AddRow(new CFileTransferItemUI(&pm, nullptr, nullptr), u"fs-text"), 2258},
      {"a thread reply", TextRow(u"fs-reply"), 13392},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.row->ShowFailedSendRow(true);
    EXPECT_EQ(TextOf(c.row, u"lb_fail_to_send"), Res(c.text));
    EXPECT_EQ(TextOf(c.row, u"btn_resend_msg"), Res(2133));
    EXPECT_EQ(TextOf(c.row, u"btn_cancel_msg"), Res(2108));
    // Shown a second time on purpose: the count below must still be 1.
    c.row->ShowFailedSendRow(true);
    auto* main = dynamic_cast<DuiLib::CContainerUI*>(c.row->FindSubControl(u"win_main"));
    ASSERT_NE(main, nullptr);
    int failedRows = 0;
    for (int i = 0; i < main->GetCount(); ++i)
      failedRows += main->GetItemAt(i)->GetName() == u"failed_send_row" ? 1 : 0;
    EXPECT_EQ(failedRows, 1) << "one failed-send row, however often shown";
    c.row->ShowFailedSendRow(false);
    // Hiding takes the controls out of the row; a button that was merely invisible would still be
    // found here.
    EXPECT_EQ(c.row->FindSubControl(u"btn_resend_msg"), nullptr);
  }
}

TEST_F(MessageItemFailedSendTest, ResendRunsTheContentCheckFirst) {
  struct Case {
    const char* name;
    int code;
    bool resent;
    bool dialog;
  };
  // Code 0 resends and reports nothing. Code 1 resends and reports once. Code 2 resends nothing,
  // opens the dialog and leaves the row its check id, by which the pending check can be found.
  const Case cases[] = {
      {"nothing applies", 0, true, false},
      {"the text passes", 1, true, false},
      {"the text needs a warning", 2, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host().Script().SetContentPolicy(c.code, u"a word");
    // Marked anew in each pass, or the resend of code 0 would be counted again for code 1.
    MarkCalls();
    CTextMsgItemUI* row = TextRow(u"fs-text");
    // Asked for directly, because an earlier pass may already have resent this same message.
    row->ShowFailedSendRow(true);
    Click(row, u"btn_resend_msg");
    Pump();
    EXPECT_EQ(MessengerCalls("ResendMessage").size(), c.resent ? 1u : 0u);
    // Compares two truths: the button must be gone exactly when the message was resent.
    EXPECT_EQ(row->FindSubControl(u"btn_resend_msg") == nullptr, c.resent);
    // A passed check is reported as sent anyway and dropped; a warning waits for the user.
    EXPECT_EQ(MessengerCalls("ReportContentPolicy").size(), c.code == 1 ? 1u : 0u);
    EXPECT_EQ(MessageItemHeaderTestApi::GetContentCheckId(*row).IsEmpty(), !c.dialog);
    HWND dialog = Dialog();
    // An ASSERT, so that an expected but missing dialog ends the test; a dialog nobody expected
    // ends it too, before it can disturb the next pass.
    ASSERT_EQ(dialog != nullptr, c.dialog);
    if (dialog) {
      EXPECT_EQ(GetWindow(dialog, GW_OWNER), GetMainFrameHwnd());
      EXPECT_EQ(pt::test::UiText(dialog, u"lb_msg_title"), Res(14307));
      EXPECT_EQ(pt::test::UiText(dialog, u"btn_ok"), Res(14309));
      EXPECT_EQ(pt::test::UiText(dialog, u"btn_cancel"), Res(2024));
      std::u16string description = Res(14308);
      // Fills the one placeholder as the dialog should, with the word given to SetContentPolicy; 2
      // is the length of "%s". If the resource lost its placeholder, find would give npos and
      // replace would throw.
      description.replace(description.find(u"%s"), 2, u"a word");
      EXPECT_EQ(pt::test::UiText(dialog, u"lb_msg_desc"), description);
      EXPECT_NE(GetChatDataManager()->FindPendingContentCheck(
                    MessageItemHeaderTestApi::GetContentCheckId(*row)),
                nullptr);
      // The dialog object is shared by the container, so a window left open would be taken for the
      // next test's dialog.
      DestroyWindow(dialog);
      Pump();
    }
    // The next pass adds its own row for the same message. The row pointer is not used after this
    // line.
    list->Remove(row);
  }
}

// State 1 answers the click with a tip and state 2 with a dialog; neither reaches the messenger.
TEST_F(MessageItemFailedSendTest, ASendBlockStopsTheResendWithItsNotice) {
  Host().Script().SetSendBlockState(1);
  CTextMsgItemUI* row = TextRow(u"fs-text");
  // Only a row with a restriction asks whether sending is allowed.
  row->SetRestrictionCode(1);
  row->ShowFailedSendRow(true);
  MarkCalls();
  Click(row, u"btn_resend_msg");
  Pump();
  EXPECT_TRUE(MessengerCalls("ResendMessage").empty());
  EXPECT_EQ(OnlyTipText(), Res(13701));
  EXPECT_NE(row->FindSubControl(u"btn_resend_msg"), nullptr) << "the failed row stays";

  // The failed row is still there, so the same button serves the second state. The first notice is
  // cleared away beforehand.
  tips->DestroyAll();
  Host().Script().SetSendBlockState(2);
  Click(row, u"btn_resend_msg");
  Pump();
  EXPECT_TRUE(MessengerCalls("ResendMessage").empty());
  HWND dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(pt::test::UiText(dialog, u"lb_msg_title"), Res(13702));
  DestroyWindow(dialog);
  Pump();
}

TEST_F(MessageItemFailedSendTest, ResendAndCancelTellTheListsInOrder) {
  MarkCalls();
  // Records these three notifications alone, in the order they are sent. The expected ids below
  // are written as numbers, so a changed constant shows up as a failure.
  pt::test::HubRecorder hub(
      {kNotifyMessageResent, kNotifySessionMessagesChanged, kNotifyListMessageRemoved});
  CTextMsgItemUI* row = TextRow(u"fs-text");
  row->ShowFailedSendRow(true);
  Click(row, u"btn_resend_msg");
  // Read before any Pump, so both notifications and the resend have to happen inside the click.
  EXPECT_EQ(hub.Ids(), (std::vector<UINT>{358, 357}));
  EXPECT_EQ(MessengerCalls("ResendMessage").size(), 1u);

  hub.Clear();
  // Young enough to delete on any clock.
  auto* session = dynamic_cast<sim::SimSession*>(Service()->GetSession(kAlex, 0));
  ASSERT_NE(session, nullptr);
  session->Find(u"fs-text")->time = Vrel::Time::Now();
  // The resend failed again.
  session->Find(u"fs-text")->SetSendState(ns_kavo_messager::MessageSend_Failed);
  row->ShowFailedSendRow(true);
  Click(row, u"btn_cancel_msg");
  // The failed message is deleted by the session (its own 322 and 357), then the row's.
  EXPECT_EQ(hub.Ids(), (std::vector<UINT>{322, 357, 322, 357}));
  // A message that failed to send goes by this call; a sent one goes by DeleteMessageBySecondId,
  // as the 730-day test shows.
  EXPECT_EQ(MessengerCalls("DeleteFailedLocalMessage").size(), 1u);
  Pump();
  ChatMessageInfo gone;
  EXPECT_FALSE(Service()->GetMessageRecord(kAlex, u"fs-text", gone));
}

TEST_F(MessageItemFailedSendTest, AMessageOf730DaysIsNotDeleted) {
  auto* session = dynamic_cast<sim::SimSession*>(Service()->GetSession(kAlex, 0));
  ASSERT_NE(session, nullptr);
  sim::SimMessage* message = session->Find(u"fs-sent");
  ASSERT_NE(message, nullptr);

  // Exactly 730 days old, the first age that is refused. DeleteChatMessage then answers 0, calls
  // no deletion in the messenger and puts a notice into the chat.
  message->time = Vrel::Time::Now() - 730 * kFailedSendDay;
  MarkCalls();
  const int count = session->GetMessageCount();
  EXPECT_EQ(DeleteChatMessage(kAlex, u"fs-sent"), 0);
  Pump();
  EXPECT_TRUE(MessengerCalls("DeleteMessageBySecondId").empty());
  ASSERT_NE(session->Find(u"fs-sent"), nullptr);
  EXPECT_EQ(session->GetMessageCount(), count + 1) << "the notice joined the chat";
  EXPECT_EQ(session->GetLastMessage()->GetBody(), Res(12575));

  // One microsecond younger than the limit and so accepted. This holds only while the clock stands
  // still between this line and the deletion, since a single microsecond more would reach 730
  // days.
  message->time = Vrel::Time::Now() - 730 * kFailedSendDay + 1;
  EXPECT_NE(DeleteChatMessage(kAlex, u"fs-sent"), 0);
  // The call carries the message's linkedId, fs-sent-2, and not the id the caller passed.
  EXPECT_EQ(MessengerCalls("DeleteMessageBySecondId"),
            (std::vector<std::string>{"DeleteMessageBySecondId(alex@sim.local,fs-sent-2)"}));
  Pump();
  // Its reply keeps it in the backend as its thread's deleted placeholder.
  ASSERT_NE(session->Find(u"fs-sent"), nullptr);
  EXPECT_TRUE(session->Find(u"fs-sent")->IsWithdrawn());
}

TEST_F(MessageItemFailedSendTest, AMessageFromTheFutureIsYoungEnoughToDelete) {
  auto* session = dynamic_cast<sim::SimSession*>(Service()->GetSession(kAlex, 0));
  ASSERT_NE(session, nullptr);
  sim::SimMessage* message = session->Find(u"fs-sent");
  ASSERT_NE(message, nullptr);
  // Now minus this time is -800 days, which is below the limit. A check of the plain distance
  // would see 800 and refuse.
  message->time = Vrel::Time::Now() + 800 * kFailedSendDay;
  EXPECT_NE(DeleteChatMessage(kAlex, u"fs-sent"), 0);
}

TEST_F(MessageItemFailedSendTest, TheFailureTipNamesTheFileByItsReason) {
  Host().Script().SetMaxFileSize(500);
  const std::u16string name37 = u"quarterly-report-final-version-22.pdf";
  const std::u16string name40 = u"quarterly-report-final-version-2024.pdf!";
  // The cuts below are written as fixed offsets, so a changed name must fail here first.
  ASSERT_EQ(name37.size(), 37u);
  ASSERT_EQ(name40.size(), 40u);
  // Of 40 units the first 30 and the last 7 stay, and three dots take the place of units 30 to 32,
  // which gives "quarterly-report-final-version...24.pdf!".
  const std::u16string cut40 = name40.substr(0, 30) + u"..." + name40.substr(33);
  // A pair at units 30 and 31 stays out of the head whole; a pair whose low half would open
  // the tail stays out of it whole.
  const std::u16string emoji = u"\U0001F600";
  // The emoji takes the zero-based units 29 and 30. A head of 30 units would end in its first
  // half, so the expected head has 29.
  const std::u16string acrossHead = name40.substr(0, 29) + emoji + name40.substr(31);
  // Here the emoji takes units 32 and 33. A tail from 33 would open with its second half, so the
  // expected tail starts at 34.
  const std::u16string acrossTail = name40.substr(0, 32) + emoji + name40.substr(34);
  struct Case {
    const char* name;
    std::u16string file;
    int reason;
    UINT text;  // 0: no tip
    std::u16string shown;
  };
  // A name of 37 units is shown whole and one of 40 is cut; the table leaves 38 and 39 open. An
  // unlisted reason and an empty name give no tip, and braces in a name come out as they were
  // typed.
  const Case cases[] = {
      {.name = "reason 1, 37 characters",
       .file = name37,
       .reason = 1,
       .text = 14376,
       .shown = name37},
      {.name = "reason 1, 40 characters",
       .file = name40,
       .reason = 1,
       .text = 14376,
       .shown = cut40},
      {.name = "reason 2", .file = name40, .reason = 2, .text = 14377, .shown = cut40},
      {.name = "reason 3", .file = name40, .reason = 3, .text = 14379, .shown = cut40},
      {.name = "reason 4", .file = name40, .reason = 4, .text = 14380, .shown = cut40},
      {.name = "reason 5 with the limit",
       .file = name37,
       .reason = 5,
       .text = 14381,
       .shown = name37},
      {.name = "reason 6", .file = name37, .reason = 6, .text = 14382, .shown = name37},
      {.name = "another reason", .file = name37, .reason = 7, .text = 0, .shown = u""},
      {.name = "an empty name", .file = u"", .reason = 1, .text = 0, .shown = u""},
      {.name = "a name with markup",
       .file = u"{a x}y",
       .reason = 1,
       .text = 14376,
       .shown = u"{a x}y"},
      {.name = "an emoji across the head's cut",
       .file = acrossHead,
       .reason = 1,
       .text = 14376,
       .shown = acrossHead.substr(0, 29) + u"..." + acrossHead.substr(33)},
      {.name = "an emoji across the tail's cut",
       .file = acrossTail,
       .reason = 1,
       .text = 14376,
       .shown = acrossTail.substr(0, 30) + u"..." + acrossTail.substr(34)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // OnlyTipText wants a single tip, so the one of the pass before has to go.
    tips->DestroyAll();
    ShowSendFailureTip(Vrel::CStringW(c.file.c_str()), c.reason);
    if (c.text == 0) {
      EXPECT_TRUE(tips->GetShownTips().empty());
      continue;
    }
    std::u16string expected = Res(c.text);
    expected.replace(expected.find(u"%s"), 2, c.shown);
    // Reason 5 also names the size limit, the 500 set at the top of the test. 5 is the length of
    // "%I64d".
    if (c.reason == 5) expected.replace(expected.find(u"%I64d"), 5, u"500");
    EXPECT_EQ(OnlyTipText(), expected);
    // The EXPECT above lets the test go on without a tip, and front() on an empty list is
    // undefined.
    ASSERT_EQ(tips->GetShownTips().size(), 1u);
    EXPECT_EQ(AutoCloseTooltipTestApi::GetTipType(*tips->GetShownTips().front()), 2);
    EXPECT_EQ(tips->GetShownTips().front()->GetOwnerWindow(), GetMainFrameHwnd());
  }
}

}  // namespace
