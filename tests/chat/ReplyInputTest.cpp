// The reply box under a thread of the design team's chat, rows built by the real builder on
// the signed-in sim: opening it, its height, focus loss and idle, the tool commands, and the
// draft's attachment kinds.

#include <gtest/gtest.h>

#include <string>

#include "MessagePanelFixture.h"
#include "chat/threads/ChatCommentInputItem.h"
#include "chat/threads/MessageThreadItem.h"
#include "duilib/HighDpi.h"
#include "duilib/NotifyUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimThreadDataService.h"
#include "support/chat/ChatCommentInputItemTestApi.h"
#include "win32/Utf.h"
#include "win32/WinUser.h"

namespace {

using InputApi = ChatCommentInputItemTestApi;
constexpr WCHAR kReplyDesign[] = u"design-team@groups.sim.local";

// Tests look threads up by id and open the box themselves, because several of them need something
// set on the thread or the panel first, such as loaded comments or another DPI.
class ReplyInputTest : public pt::test::MessagePanelFixture {
 protected:
  // A failed ASSERT in the base SetUp only returns from that function, so HasFatalFailure is asked
  // before the panel is opened on a host that did not come up.
  void SetUp() override {
    pt::test::MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kReplyDesign);
    ASSERT_NE(panel, nullptr);
    Advance(USER_TIMER_MINIMUM);
  }
  // Null for an id without a row and also for a row of another type. The lookup is repeated on
  // each call, so no thread pointer is kept across a collapse.
  CMessageThreadItem* Thread(const WCHAR* id) {
    return dynamic_cast<CMessageThreadItem*>(panel->FindMessageItem(id));
  }
  // The thread's reply box, opened with the focus in its edit.
  CChatCommentInputItem* OpenInput(const WCHAR* id) {
    // A missing thread and a refused opening both end in null, which is why the tests assert on
    // the result before using it.
    CMessageThreadItem* thread = Thread(id);
    if (!thread || !thread->OpenReplyInput(false)) return nullptr;
    Advance(USER_TIMER_MINIMUM);
    return thread->GetReplyInput();
  }
  // Calls the sender's OnNotify directly, so its handlers have run by the time this returns and
  // msg can live on the stack. A test can thus choose the wParam, which decides what a focus loss
  // does.
  static void Notify(DuiLib::CControlUI* sender, const WCHAR* type, WPARAM wParam = 0) {
    DuiLib::TNotifyUI msg;
    msg.sType = type;
    msg.pSender = sender;
    msg.wParam = wParam;
    sender->OnNotify(&msg);
  }

  CChatMsgPanel* panel = nullptr;
};

TEST_F(ReplyInputTest, OpensWithItsEditUnderTheThreadAndNeverLowerThanOneLine) {
  CChatCommentInputItem* input = OpenInput(u"m-4");
  ASSERT_NE(input, nullptr);
  EXPECT_TRUE(input->IsVisible());
  EXPECT_TRUE(ChatCommentInputItemTestApi::IsEditorShown(*input));
  EXPECT_TRUE(input->GetEdit()->IsFocused());
  // An empty edit is measured as one line: the edit row keeps a line's height.
  DuiLib::CContainerUI* row = InputApi::EditRow(*input);
  EXPECT_GT(row->GetFixedHeight(true), 0);
  // kMinHeight is in unscaled units, so it goes through ToPixel before it is compared with a
  // height in pixels.
  EXPECT_GE(input->GetFixedHeight(true),
            panel->GetManager()->GetDPIObj()->ToPixel(CChatCommentInputItem::kMinHeight));
  // The measuring never reached the text-change handling.
  EXPECT_FALSE(InputApi::TextChangeTimerRunning(*input));
  EXPECT_TRUE(input->GetEdit()->GetText().IsEmpty());
}

TEST_F(ReplyInputTest, AGrowingTextGrowsTheRowAndAnEmptiedOneShrinksItBack) {
  CChatCommentInputItem* input = OpenInput(u"m-4");
  ASSERT_NE(input, nullptr);
  // Measured on the open, empty box instead of written as a constant, so the test holds for
  // whatever font and scale the box uses.
  const int oneLine = InputApi::EditRow(*input)->GetFixedHeight(true);
  // Three returns make four paragraphs. AdjustHeight is then called directly, which keeps the
  // text-change delay out of this test.
  input->GetEdit()->SetText(u"one\rtwo\rthree\rfour");
  InputApi::AdjustHeight(*input);
  EXPECT_GT(InputApi::EditRow(*input)->GetFixedHeight(true), oneLine);
  input->GetEdit()->SetText(u"");
  InputApi::AdjustHeight(*input);
  EXPECT_EQ(InputApi::EditRow(*input)->GetFixedHeight(true), oneLine);
}

TEST_F(ReplyInputTest, KillFocusWithValueOneChangesNothing) {
  CChatCommentInputItem* input = OpenInput(u"m-4");
  ASSERT_NE(input, nullptr);
  DuiLib::CControlUI* layout = InputApi::InputLayout(*input);
  // Copied into a string of its own, so the later comparison is with the image from before the
  // notification.
  const std::u16string frame(layout->GetBkImage());
  Notify(input->GetEdit(), DUI_MSGTYPE_KILLFOCUS, 1);
  EXPECT_FALSE(InputApi::KillFocusTimerRunning(*input));
  EXPECT_EQ(std::u16string(layout->GetBkImage()), frame);
  // The same notification with 0 does start the timer, which shows that the earlier check could
  // have failed.
  Notify(input->GetEdit(), DUI_MSGTYPE_KILLFOCUS, 0);
  EXPECT_TRUE(InputApi::KillFocusTimerRunning(*input));
}

TEST_F(ReplyInputTest, IdleAfterFocusLossStaysUnderCommentsAndGoesWithoutThem) {
  // m-4 has comments: the box stays. m-5 has none: the whole thread part collapses with it.
  Thread(u"m-4")->LoadLatestComments(3);
  CChatCommentInputItem* kept = OpenInput(u"m-4");
  ASSERT_NE(kept, nullptr);
  // Without loaded comments this half would test the same case as m-5 below.
  ASSERT_GT(Thread(u"m-4")->GetCommentItemCount(), 0);
  // Focus is really taken away before the notification is sent by hand, so the edit is not focused
  // when the delay runs out.
  panel->GetManager()->RemoveFocus();
  Notify(kept->GetEdit(), DUI_MSGTYPE_KILLFOCUS, 0);
  Advance(CChatCommentInputItem::kKillFocusDelayMs);
  EXPECT_TRUE(kept->IsVisible());
  EXPECT_TRUE(Thread(u"m-4")->IsExpanded());

  CChatCommentInputItem* lone = OpenInput(u"m-5");
  ASSERT_NE(lone, nullptr);
  panel->GetManager()->RemoveFocus();
  Notify(lone->GetEdit(), DUI_MSGTYPE_KILLFOCUS, 0);
  Advance(CChatCommentInputItem::kKillFocusDelayMs);
  // The thread is asked, not `lone`: its reply input is gone after the collapse, so the old
  // pointer must not be used here.
  EXPECT_FALSE(Thread(u"m-5")->IsExpanded());
  EXPECT_EQ(Thread(u"m-5")->GetReplyInput(), nullptr);
}

TEST_F(ReplyInputTest, AReplyBeingTypedKeepsTheBoxAfterFocusLoss) {
  // m-5 has no comments and would collapse when idle, so the typed text is the one thing that can
  // keep the box here. Under m-4 the test would pass without it.
  CChatCommentInputItem* input = OpenInput(u"m-5");
  ASSERT_NE(input, nullptr);
  input->GetEdit()->SetText(u"half a reply");
  panel->GetManager()->RemoveFocus();
  Notify(input->GetEdit(), DUI_MSGTYPE_KILLFOCUS, 0);
  Advance(CChatCommentInputItem::kKillFocusDelayMs);
  // An ASSERT, so that a collapsed thread ends the test before `input` is used again.
  ASSERT_TRUE(Thread(u"m-5")->IsExpanded());
  EXPECT_TRUE(input->IsVisible());
  EXPECT_EQ(std::u16string(input->GetEdit()->GetText()), u"half a reply");
}

TEST_F(ReplyInputTest, CommandsOutsideOneToFourDoNothing) {
  CChatCommentInputItem* input = OpenInput(u"m-4");
  ASSERT_NE(input, nullptr);
  // 0 and 5 lie just outside the accepted range of 1 to 4, and -1 covers negative codes.
  for (int code : {0, 5, -1}) {
    SCOPED_TRACE(code);
    input->OnInputCommand(code);
    EXPECT_FALSE(InputApi::ToolDialogOpen(*input));
    EXPECT_FALSE(ChatCommentInputItemTestApi::IsRecording(*input));
  }
  // A code inside the range opens the dialog on the same box, so the false results above are not
  // just a check that cannot report true.
  input->OnInputCommand(3);
  EXPECT_TRUE(InputApi::ToolDialogOpen(*input));
}

TEST_F(ReplyInputTest, TheTypedTextBecomesTheThreadsDraftAfterAPause) {
  CChatCommentInputItem* input = OpenInput(u"m-4");
  ASSERT_NE(input, nullptr);
  input->GetEdit()->SetText(u"draft words");
  Notify(input->GetEdit(), DUI_MSGTYPE_TEXTCHANGED);
  EXPECT_TRUE(InputApi::TextChangeTimerRunning(*input));
  Advance(CChatCommentInputItem::kTextChangeDelayMs);
  ns_kavo_messager::ThreadReplyDraft draft;
  // Read back from the sim's thread service under the chat and the thread's message id, so it
  // proves the draft left the box.
  ASSERT_TRUE(Host().Messenger().Threads().GetReplyDraft(kReplyDesign, u"m-4", draft));
  EXPECT_EQ(draft.text, u"draft words");
}

struct DraftKindRow {
  const char* name;
  int kind;
  const WCHAR* path;
  int64_t expected;
};

// A plain TEST: DraftAttachmentKind is static and needs neither a box nor a sign-in.
TEST(ReplyDraftKinds, EachAttachmentKindHasItsDraftStyle) {
  // For kind 8 the path's extension decides, in either case of letters: jpg gives 0x20000000 +
  // 0x800000, png 0x20000000 + 0x100000. Kinds 1 and 2 get paths whose extension would point to
  // the other value, a jpg with 0x100000 and a png with 0x800000, so a mapping that looked at the
  // path there would fail.
  const DraftKindRow rows[] = {
      {"jpg picture", 8, u"C:\\p\\a.jpg", 0x20800000},
      {"JPEG picture", 8, u"C:\\p\\a.JPEG", 0x20800000},
      {"png picture", 8, u"C:\\p\\a.png", 0x20100000},
      {"kind 1", 1, u"C:\\p\\a.jpg", 0x100000},
      {"kind 2", 2, u"C:\\p\\a.png", 0x800000},
      {"kind 3", 3, u"C:\\p\\a.gif", 0x1000000},
      {"kind 5", 5, u"C:\\p\\a.txt", 0x2000000},
      {"other kind", 7, u"C:\\p\\a.txt", 0},
  };
  for (const DraftKindRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CChatCommentInputItem::DraftAttachmentKind(row.kind, row.path), row.expected);
  }
}

}  // namespace

// The parameter is the DPI. The class reuses the fixture's SetUp, so the panel is already open
// when the test changes the scale.
class ReplyInputLayoutTest : public ReplyInputTest, public testing::WithParamInterface<int> {};

TEST_P(ReplyInputLayoutTest, TheOpenBoxShowsItsAvatarWholeAndItsToolsInARowInsideTheFrame) {
  // Set before the box is opened, so the box is created and laid out at this scale.
  panel->GetManager()->SetDPI(GetParam());
  Thread(u"m-4")->LoadLatestComments(3);
  CChatCommentInputItem* input = OpenInput(u"m-4");
  ASSERT_NE(input, nullptr);
  const WCHAR* const tools[] = {u"chat_comment_btn_emoji", u"chat_comment_btn_file",
                                u"chat_comment_btn_record_voice", u"chat_comment_btn_codesnippet",
                                u"chat_comment_btn_screenshot"};
  // Forced visible so that all five take part in the layout; a hidden tool would leave its place
  // untested.
  for (const WCHAR* name : tools) input->FindSubControl(name)->SetVisible(true);
  Advance(USER_TIMER_MINIMUM);

  // The thread part clips what lies left of the thread's line: the avatar lies inside every
  // container it sits in, and left of the framed box.
  DuiLib::CControlUI* avatar = input->FindSubControl(u"chat_comment_avatar");
  ASSERT_TRUE(avatar->IsVisible());
  // At 96 DPI the expected width is 24 pixels, at 144 it is 36.
  const RECT face = avatar->GetPos();
  // Whole at the window's scale, not squeezed by the box.
  EXPECT_EQ(face.right - face.left, panel->GetManager()->GetDPIObj()->ToPixel(24));
  for (DuiLib::CControlUI* up = avatar->GetParent(); up != panel->GetMessageList();
       up = up->GetParent()) {
    // Ends the climb with a failure if the avatar turns out not to sit under the message list.
    ASSERT_NE(up, nullptr);
    const RECT box = up->GetPos();
    EXPECT_GE(face.left, box.left) << pt::Utf16ToUtf8(up->GetName().GetData());
    EXPECT_LE(face.right, box.right) << pt::Utf16ToUtf8(up->GetName().GetData());
  }
  const RECT frame = InputApi::InputLayout(*input)->GetPos();
  EXPECT_LE(face.right, frame.left);

  // The edit, then the tools in their order, each wholly inside the frame and none on
  // another.
  RECT previous = input->GetEdit()->GetPos();
  for (const WCHAR* name : tools) {
    const RECT r = input->FindSubControl(name)->GetPos();
    // A tool squeezed to no width could still satisfy the order and frame checks below, so its
    // width is checked first.
    EXPECT_GT(r.right, r.left) << pt::Utf16ToUtf8(name);
    // Neighbours may touch, since a RECT's right edge is exclusive: one ending at 200 and the next
    // starting at 200 do not overlap.
    EXPECT_GE(r.left, previous.right) << pt::Utf16ToUtf8(name);
    EXPECT_GE(r.left, frame.left) << pt::Utf16ToUtf8(name);
    EXPECT_LE(r.right, frame.right) << pt::Utf16ToUtf8(name);
    EXPECT_GE(r.top, frame.top) << pt::Utf16ToUtf8(name);
    EXPECT_LE(r.bottom, frame.bottom) << pt::Utf16ToUtf8(name);
    previous = r;
  }
  // The box takes the row up to its right padding; the focus holder takes none of it.
  const RECT row = InputApi::WinInput(*input)->GetPos();
  EXPECT_EQ(frame.right, row.right);
}

// 100 and 150 percent scaling.
INSTANTIATE_TEST_SUITE_P(Dpi, ReplyInputLayoutTest, testing::Values(96, 144));
