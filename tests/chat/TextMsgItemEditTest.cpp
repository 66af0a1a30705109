// Editing the user's own text message in place, on the signed-in sim with alex's and the
// design team's chats open: the editor's height, Return and Cancel, mentions of everybody,
// empty and soft-broken texts, the content check's verdicts, a large group's confirmation,
// and the backend's refusal and failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/dialogs/SimpleMessageDialog.h"
#include "chat/ChatUIManager.h"
#include "LargeGroupsData.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "MessagePanelFixture.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "chat/ResourceIds.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/items/TextMsgItemEditUI.h"
#include "chat/items/TextMsgItemUI.h"
#include "emoji/EmojiButtonHelper.h"
#include "emoji/EmojiHelper.h"
#include "emoji/picker/EmojiSelectWnd.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "support/chat/TextMsgItemEditTestApi.h"
#include "support/emoji/EmojiSelectWndTestApi.h"
#include "testing/Desktop.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"
#include "support/chat/ChatDataManagerTestApi.h"

namespace {

// Session ids are UTF-16, as the panel and session lookups take them. The user's own address is a
// narrow string because it goes straight into the JSON data set as a sender.
constexpr WCHAR kEditAlex[] = u"alex@sim.local";
constexpr WCHAR kEditDesign[] = u"design-team@groups.sim.local";
constexpr WCHAR kEditCrowd[] = u"crowd@groups.sim.local";
constexpr WCHAR kEditNearCrowd[] = u"near-crowd@groups.sim.local";
constexpr char kEditSelf[] = "ada.quill@sim.local";

// Returns an owned std::u16string, so EXPECT_EQ compares the label's characters and not two
// pointers.
std::u16string EditRes(UINT id) { return module_res::Text(id).GetString(); }

// The usual path of a test is EditRow, which opens the edit and sets the mark, then an action on
// the editor, then Edits for what reached the messenger since the mark. Assertions placed before
// Pump see the state while a save is still under way, and those after it see the backend's answer
// applied. Moving a Pump therefore changes what a test proves.
class TextMsgItemEditTest : public pt::test::MessagePanelFixture {
 protected:
  // The user wrote the design team's mention of everybody; two large groups stand on either
  // side of the size at which such a mention asks first, each with one message of the user's.
  bool EditDataSet(Json::Value& root) override {
    for (Json::Value& message : root["messages"]) {
      if (message["id"].asString() == "m-2") message["linkedId"] = "m-2-l";
      if (message["id"].asString() == "dt-emoji") message["sender"] = kEditSelf;
      // The lines below rewrite the mention, so other messages must leave the loop here. The
      // sender and linked id changes above stand before this test because they concern other
      // messages.
      if (message["id"].asString() != "dt-at-all") continue;
      message["sender"] = kEditSelf;
      message["mentions"][0]["end"] = 3;
    }
    pt::test::AddGroupsAroundMentionLimit(root, pt::Utf16ToUtf8(kEditCrowd),
                                          pt::Utf16ToUtf8(kEditNearCrowd), kEditSelf);
    for (const WCHAR* group : {kEditCrowd, kEditNearCrowd}) {
      Json::Value message;
      message["session"] = pt::Utf16ToUtf8(group);
      message["id"] = pt::Utf16ToUtf8(group) + "-mine";
      message["sender"] = kEditSelf;
      message["body"] = "Hello";
      message["linkedId"] = pt::Utf16ToUtf8(group) + "-l";
      // The value does not fit in 32 bits, and the cast selects the JSON value's 64-bit integer
      // constructor explicitly.
      message["time"] = Json::Int64(1700000900000000);
      root["messages"].append(message);
    }
    return true;
  }
  void TearDown() override {
    // The window container is a singleton, so a dialog left open by a failed assertion could be
    // seen by the next test's Dialog(). It is destroyed while the fixture is still up, and the
    // Pump that follows lets messages already posted run before the base class tears down.
    if (CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog())
      if (HWND hwnd = dialog->GetHWND()) DestroyWindow(hwnd);
    Pump();
    MessagePanelFixture::TearDown();
  }

  // The row of the message as the chat's panel holds it now, in edit mode (an open edit
  // stays), with the messenger's log marked.
  CTextMsgItemUI* EditRow(const WCHAR* session, const WCHAR* message) {
    CChatMsgPanel* panel = Open(session);
    if (!panel) return nullptr;
    auto* row = dynamic_cast<CTextMsgItemUI*>(panel->GetListHelper().FindMessageItem(message));
    // BeginEdit runs only if the row is not editing yet, so a loop that left its editor open gets
    // the same edit back. A missing panel, a missing row or a refused BeginEdit all give nullptr,
    // which callers must assert on.
    if (!row || (!row->IsEditing() && !row->BeginEdit())) return nullptr;
    Pump();
    // The mark is set after the Pump, so calls logged while opening the chat or finishing an
    // earlier save are not counted as this edit's.
    MarkCalls();
    return row;
  }
  // The row of the message as the chat's list holds it now: the backend's report of an
  // edit may give the message a new row.
  CTextMsgItemUI* Row(const WCHAR* session, const WCHAR* message) {
    // Unlike EditRow, this neither starts an edit nor moves the mark, so it can be used after a
    // save without disturbing what Edits counts.
    CChatMsgPanel* panel = Open(session);
    return panel ? dynamic_cast<CTextMsgItemUI*>(panel->GetListHelper().FindMessageItem(message))
                 : nullptr;
  }
  // Hands the click notification straight to the button, with no mouse input or message queue, so
  // the handler has run when this returns. It does not look at whether the button is enabled. The
  // assertion on a missing button leaves this helper but not the calling test.
  static void Click(DuiLib::CContainerUI* root, LPCTSTR name) {
    DuiLib::CControlUI* button = root->FindSubControl(name);
    ASSERT_NE(button, nullptr);
    DuiLib::TNotifyUI msg;
    msg.sType = DUI_MSGTYPE_CLICK;
    msg.pSender = button;
    button->OnNotify(&msg);
  }
  static void SetText(CTextMsgItemEditUI* editor, const std::u16string& text) {
    editor->GetEditBox()->SetText(text.c_str());
  }
  // Collects the EditMessage calls logged since the mark, as text with their arguments. The log is
  // not cleared between steps, so a test that saves twice needs MarkCalls in between, or the first
  // call is counted again.
  std::vector<std::string> Edits() {
    std::vector<std::string> out;
    const std::vector<std::string>& lines = Host().Messenger().Calls().Lines();
    for (size_t i = mark; i < lines.size(); ++i)
      if (lines[i].rfind("EditMessage(", 0) == 0) out.push_back(lines[i]);
    return out;
  }
  void MarkCalls() { mark = Host().Messenger().Calls().Lines().size(); }
  // Reads the simulated backend's own copy of the message, which shows what was really saved
  // whatever the row displays. An unknown session gives nullptr, since a dynamic_cast of null is
  // null.
  sim::SimMessage* Stored(const WCHAR* session, const WCHAR* message) {
    auto* s = dynamic_cast<sim::SimSession*>(Host().Messenger().GetSessionById(session));
    return s ? s->Find(message) : nullptr;
  }
  // A dialog object without a window, or with a hidden one, counts as no dialog. The tests can
  // thus compare the result with nullptr to ask whether the user is being asked something now.
  static HWND Dialog() {
    CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
    HWND hwnd = dialog ? dialog->GetHWND() : nullptr;
    return hwnd && IsWindowVisible(hwnd) ? hwnd : nullptr;
  }
  // The save button's label doubles as the sign of the editor's state: one text while it can be
  // saved, another while a save is under way. The button must exist, as the lookup is not checked.
  static std::u16string SaveText(CTextMsgItemEditUI* editor) {
    return editor->FindSubControl(u"textmsg_btn_save_edit")->GetText().GetData();
  }
  // Index into the messenger's log of the first call that counts. At zero, before any MarkCalls,
  // the whole log counts.
  size_t mark = 0;
};

TEST_F(TextMsgItemEditTest, TheEditorTakesTheBubblesPlaceWithTheMessageAndAnEmptyOneKeepsOneLine) {
  CTextMsgItemUI* row = EditRow(kEditAlex, u"m-2");
  ASSERT_NE(row, nullptr);
  CTextMsgItemEditUI* editor = row->GetEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(row->IsEditing());
  EXPECT_EQ(std::u16string(editor->GetEditBox()->GetText().GetData()),
            u"Sending them in a minute.");
  EXPECT_EQ(row->GetEditorEditBox(), editor->GetEditBox());
  EXPECT_TRUE(row->IsEditorFocused());
  // Both containers stay in the row and swap visibility, so each must be checked: showing the
  // editor without hiding the bubble would draw both.
  EXPECT_FALSE(row->FindSubControl(u"win_text_msg_container")->IsVisible());
  EXPECT_TRUE(row->FindSubControl(u"win_edit_msg_container")->IsVisible());
  EXPECT_EQ(SaveText(editor), EditRes(chat_res::kStringEditSave));
  EXPECT_EQ(std::u16string(editor->FindSubControl(u"textmsg_btn_cancel_edit")->GetText().GetData()),
            EditRes(chat_res::kStringPanelCancel));
  // While editing the row measures the editor, which counts its box.
  std::pair<int, int> size;
  row->GetContentSize(size);
  EXPECT_EQ(size, std::make_pair(0, editor->GetContentHeight()));

  // A one-character text gives the height of a single line as the reference for the empty text.
  SetText(editor, u"x");
  editor->AdjustInputHeight();
  const int oneLine = editor->GetEditBox()->GetFixedHeight(true);
  SetText(editor, u"");
  editor->AdjustInputHeight();
  // Without this check the comparison below would also hold if both heights were zero.
  EXPECT_GT(oneLine, 0);
  EXPECT_EQ(editor->GetEditBox()->GetFixedHeight(true), oneLine);
  // Measuring an empty box must not leave any text behind in it, or the user would find characters
  // they did not type.
  EXPECT_EQ(std::u16string(editor->GetEditBox()->GetText().GetData()), u"");
}

TEST_F(TextMsgItemEditTest, ReturnSavesThroughAPostedClickAndCancelLeavesWithoutTheBackend) {
  CTextMsgItemUI* row = EditRow(kEditAlex, u"m-2");
  ASSERT_NE(row, nullptr);
  CTextMsgItemEditUI* editor = row->GetEditor();
  SetText(editor, u"Sending them now.");
  // Return is sent as the edit box's notification through the paint manager. Its handler only
  // posts the save, so the log stays empty and the buttons stay enabled until the Pump.
  editor->GetManager()->SendNotify(editor->GetEditBox(), DUI_MSGTYPE_RETURN);
  EXPECT_TRUE(Edits().empty()) << "the click waits for the key's handling to end";
  EXPECT_FALSE(TextMsgItemEditTestApi::AreButtonsEnabled(*editor) == false);
  Pump();
  ASSERT_EQ(Edits().size(), 1u);
  EXPECT_EQ(Edits()[0], "EditMessage(alex@sim.local,m-2-l,Sending them now.)");
  // The backend's success ends the edit and the row shows the new text, marked edited.
  row = Row(kEditAlex, u"m-2");
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->IsEditing());
  EXPECT_EQ(row->GetEditor(), nullptr);
  EXPECT_EQ(std::u16string(row->GetBodyText().GetString()), u"Sending them now.");
  EXPECT_NE(row->GetEditedTime(), 0);

  ASSERT_TRUE(row->BeginEdit());
  // The save above is already in the log, so the mark moves before Cancel is tested.
  MarkCalls();
  Click(row->GetEditor(), u"textmsg_btn_cancel_edit");
  Pump();
  EXPECT_FALSE(row->IsEditing());
  EXPECT_TRUE(Edits().empty());
  EXPECT_TRUE(row->FindSubControl(u"win_text_msg_container")->IsVisible());
}

TEST_F(TextMsgItemEditTest, APostedSaveOfAGoneEditorOrOneAlreadySavingSendsNothing) {
  CTextMsgItemUI* row = EditRow(kEditAlex, u"m-2");
  ASSERT_NE(row, nullptr);
  CTextMsgItemEditUI* editor = row->GetEditor();
  editor->GetManager()->SendNotify(editor->GetEditBox(), DUI_MSGTYPE_RETURN);
  // The edit ends between the posting of the save and its delivery. The Pump then delivers a click
  // whose editor is gone, and nothing may be sent. The old editor pointer must not be used after
  // this, which is why it is fetched again below.
  row->EndEdit();
  Pump();
  EXPECT_TRUE(Edits().empty());

  ASSERT_TRUE(row->BeginEdit());
  editor = row->GetEditor();
  SetText(editor, u"Twice");
  // Puts the editor into its saving state by hand, with no call to the backend. The click below
  // still reaches the handler, so it is the handler that must turn down a second save.
  editor->SetButtonsState(false, chat_res::kStringEditSaving);
  Click(editor, u"textmsg_btn_save_edit");
  EXPECT_TRUE(Edits().empty());
}

// The editor's emoji button opens the picker without its GIF and sticker tabs, a pick goes
// into the editor, and the button rests with the others while a save is under way.
TEST_F(TextMsgItemEditTest, TheEmojiButtonOpensTheEmojiOnlyPickerForTheEditor) {
  CTextMsgItemUI* row = EditRow(kEditAlex, u"m-2");
  ASSERT_NE(row, nullptr);
  CTextMsgItemEditUI* editor = row->GetEditor();
  DuiLib::CControlUI* button = editor->FindSubControl(u"textmsg_btn_sendemoji");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->IsEnabled());
  SetText(editor, u"Hi");
  // An empty selection at 2 puts the caret after "Hi", where the picked emoji is to go.
  editor->GetEditBox()->SetSel(2, 2);

  Click(editor, u"textmsg_btn_sendemoji");
  // The picker opens after a delay, not in the click itself, so time has to pass before it is
  // looked up. The timer minimum is added to go beyond the helper's own delay.
  Advance(USER_TIMER_MINIMUM + CEmojiButtonHelper::kClickOpenMs);
  CEmojiSelectWnd* picker = CYLWndContainer::GetInstance()->GetEmojiSelectWnd();
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(::IsWindowVisible(picker->GetHWND()));
  EXPECT_EQ(CEmojiSelectWndTestApi::GetMode(*picker), CEmojiButtonHelper::kPickerModeEmojiOnly);
  ASSERT_NE(picker->GetSink(), nullptr);
  const int before = editor->GetEditBox()->GetTextLength();
  IEmojiItem* emoji = GetChatUIManager()->GetEmojiHelper()->GetEmojiItem(0, 0);
  ASSERT_NE(emoji, nullptr);
  picker->GetSink()->OnEmojiSelected(emoji);
  EXPECT_GT(editor->GetEditBox()->GetTextLength(), before) << "the emoji is in the editor";
  CYLWndContainer::GetInstance()->HideEmojiSelectWnd();

  editor->SetButtonsState(false, chat_res::kStringEditSaving);
  EXPECT_FALSE(button->IsEnabled());
  editor->SetButtonsState(true, chat_res::kStringEditSave);
  EXPECT_TRUE(button->IsEnabled());
}

TEST_F(TextMsgItemEditTest, TheNewLineShortcutBreaksTheLineOfTheFocusedEditor) {
  CChatMsgPanel* panel = Open(kEditAlex);
  ASSERT_NE(panel, nullptr);
  CTextMsgItemUI* row = EditRow(kEditAlex, u"m-2");
  ASSERT_NE(row, nullptr);
  CTextMsgItemEditUI* editor = row->GetEditor();
  SetText(editor, u"ab");
  // The caret stands between the two letters, so the break yields a, CR LF, b. The second call,
  // made with the focus in the compose box, must leave that text as it is.
  editor->GetEditBox()->SetSel(1, 1);
  panel->InsertEditorLineBreak();
  EXPECT_EQ(std::u16string(editor->GetEditBox()->GetText().GetData()), u"a\r\nb");
  // Without the focus the editor takes no break.
  panel->GetInput()->SetFocus();
  panel->InsertEditorLineBreak();
  EXPECT_EQ(std::u16string(editor->GetEditBox()->GetText().GetData()), u"a\r\nb");
}

TEST_F(TextMsgItemEditTest, TextsThatSendNothingAndSoftBreaksThatArriveAsReturns) {
  struct Case {
    const char* name;
    std::u16string typed;
    bool sent;
    std::u16string body;
  };
  const Case cases[] = {
      {"only spaces", u"   ", false, u""},
      {"nothing", u"", false, u""},
      {"a soft line break", u"first\vsecond", true, u"first\rsecond"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTextMsgItemUI* row = EditRow(kEditAlex, u"m-2");
    ASSERT_NE(row, nullptr);
    CTextMsgItemEditUI* editor = row->GetEditor();
    SetText(editor, c.typed);
    // A nonzero result means that an edit went out, and it must agree with the log. Blank text is
    // dropped quietly: the result is zero and no error row appears.
    EXPECT_EQ(editor->SaveEdit(true) != 0, c.sent);
    EXPECT_FALSE(TextMsgItemEditTestApi::IsErrorRowShown(*editor));
    EXPECT_EQ(Edits().size(), c.sent ? 1u : 0u);
    Pump();
    if (c.sent) {
      EXPECT_EQ(Stored(kEditAlex, u"m-2")->body, c.body);
    }
  }
}

TEST_F(TextMsgItemEditTest, AMentionOfEverybodyIsRestoredUnderTheSessionAndSentWithItsSuffix) {
  CTextMsgItemUI* row = EditRow(kEditDesign, u"dt-at-all");
  ASSERT_NE(row, nullptr);
  CTextMsgItemEditUI* editor = row->GetEditor();
  std::vector<MentionRangeInfo> mentions;
  editor->GetInputHandler()->GetMentions(mentions);
  ASSERT_EQ(mentions.size(), 1u);
  // The editor holds the mention under the plain session id, while the backend's copy carries the
  // same id with .atall appended. The save must put the suffix back, or the mention would no
  // longer have the form checked below.
  EXPECT_EQ(std::u16string(mentions[0].id.GetString()), kEditDesign);
  EXPECT_EQ(mentions[0].start, 0);
  EXPECT_EQ(mentions[0].end, 3);
  EXPECT_EQ(mentions[0].kind, 2);
  Click(editor, u"textmsg_btn_save_edit");
  ASSERT_EQ(Edits().size(), 1u);
  Pump();
  const ns_kavo_messager::MentionList& stored = Stored(kEditDesign, u"dt-at-all")->Read().mentions;
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].jid, std::u16string(kEditDesign) + u".atall");
  EXPECT_EQ(stored[0].type, 2u);
}

TEST_F(TextMsgItemEditTest, AnEmojiTakesOnePlaceInTheEditorAndGoesBackAsItsTextAndSpan) {
  CTextMsgItemUI* row = EditRow(kEditDesign, u"dt-emoji");
  ASSERT_NE(row, nullptr);
  const std::u16string body =
      u"Great work on the board \U00100010 see https://design.example.com/board";
  CTextMsgItemEditUI* editor = row->GetEditor();
  // The emoji lies outside the basic plane, so it takes two UTF-16 units in the body but one place
  // in the editor, hence one less than the body's size.
  EXPECT_EQ(editor->GetEditBox()->GetTextLength(), long(body.size()) - 1);
  Click(editor, u"textmsg_btn_save_edit");
  ASSERT_EQ(Edits().size(), 1u);
  EXPECT_EQ(Edits()[0],
            "EditMessage(design-team@groups.sim.local,dt-emoji-l," + pt::Utf16ToUtf8(body) + ")");
  Pump();
  sim::SimMessage* stored = Stored(kEditDesign, u"dt-emoji");
  ASSERT_NE(stored, nullptr);
  const auto& spans = stored->Read().spans;
  ASSERT_TRUE(spans.has_value());
  ASSERT_EQ(spans->size(), 1u);
  // The span counts UTF-16 units of the body: "Great work on the board " is 24 units long, and the
  // emoji's surrogate pair fills 24 and 25, so the end is 26. Editor positions would give 25.
  EXPECT_EQ((*spans)[0].start, 24);
  EXPECT_EQ((*spans)[0].end, 26);
}

TEST_F(TextMsgItemEditTest, TheContentChecksVerdictDecidesWhetherTheEditGoes) {
  struct Case {
    const char* name;
    int code;
    bool sent;
    bool dialog;
    size_t reports;
  };
  const Case cases[] = {
      {.name = "nothing applies", .code = 0, .sent = true, .dialog = false, .reports = 0},
      {.name = "the text passes, reported and released",
       .code = 1,
       .sent = true,
       .dialog = false,
       .reports = 1},
      {.name = "a warning asks, the edit stays open",
       .code = 2,
       .sent = false,
       .dialog = true,
       .reports = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTextMsgItemUI* row = EditRow(kEditAlex, u"m-2");
    ASSERT_NE(row, nullptr);
    Host().Script().SetContentPolicy(c.code, u"a word");
    CTextMsgItemEditUI* editor = row->GetEditor();
    SetText(editor, u"Checked text");
    Click(editor, u"textmsg_btn_save_edit");
    EXPECT_EQ(Edits().size(), c.sent ? 1u : 0u);
    EXPECT_EQ(Dialog() != nullptr, c.dialog);
    // Reports are counted over the whole log and not from the mark, so the comparison for a passed
    // text is a lower bound.
    size_t reports = 0;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind("ReportContentPolicy(", 0) == 0) ++reports;
    if (c.code == 1) {
      EXPECT_GE(reports, c.reports);
    }
    EXPECT_EQ(TextMsgItemEditTestApi::GetContentCheckId(*editor).IsEmpty(), !c.dialog);
    if (c.dialog) {
      // Taken as a copy, because the editor clears its own id once the answer arrives, and the id
      // is still needed to ask whether the pending check is gone.
      const Vrel::CStringW checkId = TextMsgItemEditTestApi::GetContentCheckId(*editor);
      EXPECT_NE(GetChatDataManager()->FindPendingContentCheck(checkId), nullptr);
      EXPECT_TRUE(row->IsEditing());
      DestroyWindow(Dialog());
      // The dialog's "send anyway" comes back under the edit's origin.
      Host().Script().SetContentPolicy(0, u"");
      SendHub<kNotifyMessageCommand3>(checkId.GetString(), 0);
      EXPECT_EQ(Edits().size(), 1u);
      EXPECT_TRUE(TextMsgItemEditTestApi::GetContentCheckId(*editor).IsEmpty());
      EXPECT_EQ(GetChatDataManager()->FindPendingContentCheck(checkId), nullptr);
      // No Pump has run since the answer, so the backend's reply is still outstanding and the
      // label shows the save under way.
      EXPECT_EQ(SaveText(editor), EditRes(chat_res::kStringEditSaving));
    }
    Pump();
    EXPECT_FALSE(Row(kEditAlex, u"m-2")->IsEditing());
  }
}

TEST_F(TextMsgItemEditTest, AnyAnswerToTheEditsCheckForgetsItAndOnlySendAnywaySaves) {
  CTextMsgItemUI* row = EditRow(kEditAlex, u"m-2");
  ASSERT_NE(row, nullptr);
  // An answer of 0 sends the text, as the verdict test shows; these two do not. The editor stays
  // open between the rounds, so the second round also proves that a new check can start after the
  // first was forgotten.
  for (int answer : {1, 2}) {
    SCOPED_TRACE(answer);
    Host().Script().SetContentPolicy(2, u"a word");
    CTextMsgItemEditUI* editor = row->GetEditor();
    SetText(editor, u"Checked text");
    Click(editor, u"textmsg_btn_save_edit");
    const Vrel::CStringW checkId = TextMsgItemEditTestApi::GetContentCheckId(*editor);
    ASSERT_FALSE(checkId.IsEmpty());
    if (HWND dialog = Dialog()) DestroyWindow(dialog);
    SendHub<kNotifyMessageCommand3>(checkId.GetString(), answer);
    EXPECT_TRUE(Edits().empty());
    EXPECT_TRUE(TextMsgItemEditTestApi::GetContentCheckId(*editor).IsEmpty());
    EXPECT_EQ(GetChatDataManager()->FindPendingContentCheck(checkId), nullptr);
    EXPECT_TRUE(row->IsEditing());
  }
}

TEST_F(TextMsgItemEditTest, AMentionOfEverybodyAsksFirstFromAThousandMembersOn) {
  struct Case {
    const char* name;
    const WCHAR* session;
    std::u16string message;
    bool asks;
  };
  const Case cases[] = {
      {"999 members save at once", kEditNearCrowd, std::u16string(kEditNearCrowd) + u"-mine",
       false},
      {"1000 members ask first", kEditCrowd, std::u16string(kEditCrowd) + u"-mine", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTextMsgItemUI* row = EditRow(c.session, c.message.c_str());
    ASSERT_NE(row, nullptr);
    CTextMsgItemEditUI* editor = row->GetEditor();
    SetText(editor, u"@all hello");
    // The range 0 to 4 covers the four characters of "@all", and kind 2 is the one the restored
    // mention of everybody has. It is added after the text, since its positions refer to that
    // text.
    editor->GetInputHandler()->AppendMention({Vrel::CStringW(c.session), u"@all", 0, 4, 2});
    Click(editor, u"textmsg_btn_save_edit");
    EXPECT_EQ(Dialog() != nullptr, c.asks);
    EXPECT_EQ(Edits().size(), c.asks ? 0u : 1u);
    // Being asked is not a failure, so the error row must stay hidden in both cases.
    EXPECT_FALSE(TextMsgItemEditTestApi::IsErrorRowShown(*editor));
    if (!c.asks) continue;
    EXPECT_EQ(GetChatDataManager()->GetPendingMentionAllSession(), Vrel::CStringW(c.session));
    // The pending question keeps the message's id beside the session, so that a confirmation can
    // be tied to this row's edit.
    EXPECT_EQ(ChatDataManagerTestApi::GetPendingMentionAllSecond(*GetChatDataManager()),
              row->GetMessageId());
    DestroyWindow(Dialog());
    // The user confirmed: the panel has the row save again without asking.
    row->SaveEditAfterConfirm();
    EXPECT_EQ(Edits().size(), 1u);
    EXPECT_EQ(SaveText(editor), EditRes(chat_res::kStringEditSaving));
    // The confirmed save has been sent but not answered, so the buttons must stay disabled; the
    // Pump in TearDown delivers the answer.
    EXPECT_FALSE(TextMsgItemEditTestApi::AreButtonsEnabled(*editor));
  }
}

TEST_F(TextMsgItemEditTest, ARefusedEditShowsTheErrorRowAndAFailedOneGivesTheEditorBack) {
  CTextMsgItemUI* row = EditRow(kEditAlex, u"m-2");
  ASSERT_NE(row, nullptr);
  CTextMsgItemEditUI* editor = row->GetEditor();
  // The backend refuses at once a message that is no longer there.
  row->SetSecondaryMessageId(u"gone");
  SetText(editor, u"Refused");
  Click(editor, u"textmsg_btn_save_edit");
  // A refused call is logged like any other. The refusal is known before any Pump, so the error
  // row and the enabled buttons are checked right after the click.
  EXPECT_EQ(Edits().size(), 1u);
  EXPECT_TRUE(TextMsgItemEditTestApi::IsErrorRowShown(*editor));
  EXPECT_EQ(std::u16string(editor->FindSubControl(u"textmsg_edit_error")->GetText().GetData()),
            EditRes(chat_res::kStringEditFailed));
  EXPECT_TRUE(TextMsgItemEditTestApi::AreButtonsEnabled(*editor));
  EXPECT_EQ(SaveText(editor), EditRes(chat_res::kStringEditSave));

  row->SetSecondaryMessageId(u"m-2-l");
  // This time the backend accepts the call and fails it later. The buttons are therefore disabled
  // first, and the Pump brings the failure that restores them.
  Host().Script().FailNextEdit();
  MarkCalls();
  Click(editor, u"textmsg_btn_save_edit");
  EXPECT_FALSE(TextMsgItemEditTestApi::AreButtonsEnabled(*editor));
  EXPECT_EQ(SaveText(editor), EditRes(chat_res::kStringEditSaving));
  Pump();
  EXPECT_EQ(Row(kEditAlex, u"m-2"), row) << "a failed edit keeps its row and its editor";
  EXPECT_TRUE(row->IsEditing());
  EXPECT_EQ(row->GetEditor(), editor);
  EXPECT_TRUE(TextMsgItemEditTestApi::IsErrorRowShown(*editor));
  EXPECT_TRUE(TextMsgItemEditTestApi::AreButtonsEnabled(*editor));
  EXPECT_EQ(SaveText(editor), EditRes(chat_res::kStringEditSave));
  EXPECT_EQ(Stored(kEditAlex, u"m-2")->body, u"Sending them in a minute.");
}

TEST_F(TextMsgItemEditTest, UpInTheEmptyComposeBoxEditsTheLastOwnMessage) {
  CChatMsgPanel* panel = Open(kEditAlex);
  ASSERT_NE(panel, nullptr);
  auto* row = dynamic_cast<CTextMsgItemUI*>(panel->GetListHelper().FindMessageItem(u"m-2"));
  ASSERT_NE(row, nullptr);
  CChatMsgController* page = panel->GetMsgController();
  ASSERT_NE(page, nullptr);
  // A reply input's Up and another session's are not this list's.
  page->OnNavigationKey(VK_UP, kEditAlex, u"m-1");
  page->OnNavigationKey(VK_UP, kEditDesign, u"");
  EXPECT_FALSE(row->IsEditing());
  panel->GetInput()->SetFocus();
  Pump();
  const HWND window = panel->GetManager()->GetPaintWindow();
  // The controls have no windows of their own, so the key goes to the paint window, which passes
  // it to the focused control. The compose box must have the focus first.
  SendMessageW(window, WM_KEYDOWN, VK_UP, 0);
  SendMessageW(window, WM_KEYUP, VK_UP, 0);
  Pump();
  EXPECT_TRUE(row->IsEditing());
  EXPECT_TRUE(row->IsEditorFocused());
  // What the user types goes into the editor, and Return saves it.
  pt::testing::TypeText(window, u" now");
  Pump();
  // The typed text lands behind the old one, which shows that an edit begins with the caret at the
  // end.
  EXPECT_EQ(std::u16string(row->GetEditorEditBox()->GetText().GetData()),
            u"Sending them in a minute. now");
  MarkCalls();
  pt::testing::PressKey(window, VK_RETURN);
  Pump();
  EXPECT_EQ(Edits().size(), 1u);
  // The save may have replaced the row, so the old pointer is dropped before the next edit begins.
  row = Row(kEditAlex, u"m-2");
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->BeginEdit());
  // Leaving the edit gives the compose box the focus back.
  Click(row->GetEditor(), u"textmsg_btn_cancel_edit");
  // The focus is checked only after some time has passed and the queue has been emptied, not
  // directly after the click.
  Advance(200);
  Pump();
  EXPECT_TRUE(panel->GetInput()->IsFocused());
}

}  // namespace
