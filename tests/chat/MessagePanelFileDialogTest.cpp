// Files picked in the system's file-open dialog from an open chat: the dialog's title counts
// the selection and its Open button refuses more than ten, the pick fills the compose box up
// to its ten attachments with a tip for what stayed out, the policy's and the app's refusals,
// a new chat's files, cancel, and COM that cannot be set up.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "MessagePanelFilesFixture.h"
#include "chat/ResourceIds.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/InputItemBase.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "duilib/ContainerUI.h"
#include "mainframe/MainFrameMessages.h"
#include "module/ModuleAccessors.h"
#include "testing/Com.h"
#include "testing/FileDialogs.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

using pt::test::FilesText;
using pt::test::FilesTip;
using pt::testing::ItemDialogCalls;
using pt::testing::ItemDialogStep;
using pt::testing::QueueItemDialogAnswer;
using Paths = std::vector<std::u16string>;

// Runs the panel's AttachFilesFromComputer against a scripted file-open dialog and compares what
// the dialog was asked for, what landed in the compose box and which tips came up. Tests queue an
// answer first and then make the call, because the dialog takes its answer while the call runs.
// The fixture opens one chat and keeps its panel and attachment container for the test bodies.
// That container keeps its items from one table row to the next, so each table loop empties it
// before a round.
constexpr char16_t kFdAlex[] = u"alex@sim.local";

std::u16string Counted(int n) {
  return FilesText(chat_res::kStringFileDialogCount, pt::Utf8ToUtf16(std::to_string(n)));
}

// Clamps n to the size, so a list shorter than n comes back whole instead of being read past its
// end.
Paths Head(const Paths& paths, size_t n) {
  return Paths(paths.begin(),
               paths.begin() + static_cast<std::ptrdiff_t>(std::min(n, paths.size())));
}

// While it lives the main window does not get to change the dialog's Open button, so the
// dialog can hand back more files than the button allows (as a typed list of names would).
class FdOpenButtonLeftAlone {
 public:
  // Takes over the main window's procedure for the object's lifetime. One object at a time: a
  // second would save Proc itself as the previous procedure, and Proc would then call itself
  // without end.
  FdOpenButtonLeftAlone() : m_main(GetMainFrameHwnd()) {
    s_previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(m_main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
  }
  ~FdOpenButtonLeftAlone() {
    SetWindowLongPtrW(m_main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s_previous));
  }
  FdOpenButtonLeftAlone(const FdOpenButtonLeftAlone&) = delete;
  FdOpenButtonLeftAlone& operator=(const FdOpenButtonLeftAlone&) = delete;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_APP_ENABLE_WINDOW) return 0;
    // CallWindowProcW and not a direct call, since the value SetWindowLongPtrW returned may be a
    // handle that only this function can resolve.
    return CallWindowProcW(s_previous, hwnd, msg, wParam, lParam);
  }
  // Static because the system calls Proc without an object to read it from.
  static inline WNDPROC s_previous = nullptr;
  HWND m_main;
};

class MessagePanelFileDialogTest : public pt::test::MessagePanelFilesFixture {
 protected:
  void SetUp() override {
    MessagePanelFilesFixture::SetUp();
    // A fatal failure in the base SetUp returns from that function only, so it is checked here
    // before a chat is opened.
    if (HasFatalFailure()) return;
    panel = Open(kFdAlex);
    ASSERT_NE(panel, nullptr);
    files = panel->GetInputBoxHelper().GetFilesContainer();
    ASSERT_NE(files, nullptr);
    pt::testing::ResetFileDialogs();
  }
  void TearDown() override {
    // The forced COM failure is kept outside the fixture object, so it is put back here for
    // whichever test runs next.
    pt::testing::SetCoInitializeFailure(S_OK);
    pt::testing::ResetFileDialogs();
    MessagePanelFilesFixture::TearDown();
  }
  Paths WriteFiles(const std::string& stem, int count, const std::string& ext = ".txt") {
    Paths out;
    // Names run from stem0 upward, so a count of 11 ends with stem10. Three bytes each keep the
    // files from being empty, and the returned order is the order the tests expect in the box.
    for (int i = 0; i < count; ++i)
      out.push_back(WriteFile(stem + std::to_string(i) + ext, 3).GetString());
    return out;
  }
  // The panel's box holds `count` files of its own and nothing else.
  void Fill(int count, const std::string& stem) {
    // Empties the box first, so count is the total and not an addition to what an earlier row
    // left.
    files->RemoveAll();
    for (const std::u16string& path : WriteFiles(stem, count))
      panel->GetInputBoxHelper().AddFileItem(path.c_str(), kFdAlex, u"", u"", 0, 0, 0, 1);
    ASSERT_EQ(files->GetCount(), count);
    // Drops tips caused by the filling, so a later TakeTips returns those of the pick under test.
    TakeTips();
  }
  static Paths Attached(DuiLib::CContainerUI* list) {
    Paths out;
    for (int i = 0; list && i < list->GetCount(); ++i)
      if (auto* item = dynamic_cast<CInputItemBase*>(list->GetItemAt(i)))
        out.push_back(item->GetLocalPath().GetString());
    return out;
  }
  Paths AttachedAfter(size_t present) const {
    const Paths all = Attached(files);
    // With 7 present and 10 in the box this gives the last three. A box holding no more than
    // present gives an empty list, which keeps begin() + present inside the range.
    return present < all.size()
               ? Paths(all.begin() + static_cast<std::ptrdiff_t>(present), all.end())
               : Paths{};
  }
  // The user confirms these files at once.
  static void Pick(const Paths& paths) { QueueItemDialogAnswer({paths}, true); }
  // A message of the open chat that is a thread item of the main list.
  Vrel::CStringW AnyThreadMessageId() const {
    // Gives the first thread item's id that is not empty. A null list or one without such an item
    // gives an empty string, which the caller has to check for.
    CListUIEx* list = panel->GetMessageList();
    for (int i = 0; list && i < list->GetCount(); ++i)
      if (auto* thread = dynamic_cast<CMessageThreadItem*>(list->GetItemAt(i)))
        if (!thread->GetMessageId().IsEmpty()) return thread->GetMessageId();
    return Vrel::CStringW();
  }

  CChatMsgPanel* panel = nullptr;
  DuiLib::CContainerUI* files = nullptr;
};

TEST_F(MessagePanelFileDialogTest, TheDialogCountsTheSelectionAndRefusesMoreThanTen) {
  const Paths eleven = WriteFiles("pick", 11);
  const Paths ten = Head(eleven, 10);
  const Paths one = Head(eleven, 1);
  struct Row {
    const char* name;
    // What the user selects in turn while the dialog is open; the last entry is the one Open would
    // hand back.
    std::vector<Paths> selections;
    std::vector<ItemDialogStep> steps;
    // Whether the last selection gets through the Open button; it also decides the expected return
    // value, 1 or 0.
    bool confirmed;
    Paths attached;
  } rows[] = {
      {"eleven disable Open, one fewer enables it again",
       {eleven, ten},
       {{11, Counted(11), false}, {10, Counted(10), true}},
       true,
       ten},
      {"eleven cannot be confirmed",
       {ten, eleven},
       {{10, Counted(10), true}, {11, Counted(11), false}},
       false,
       {}},
      {"nothing selected has the plain title",
       {{}, one},
       {{0, FilesText(chat_res::kStringFileDialogTitle), true}, {1, Counted(1), true}},
       true,
       one},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    files->RemoveAll();
    pt::testing::ResetFileDialogs();
    QueueItemDialogAnswer(row.selections, true);
    EXPECT_EQ(panel->AttachFilesFromComputer(), row.confirmed ? 1 : 0);
    const std::vector<pt::testing::ItemDialogCall> calls = ItemDialogCalls();
    ASSERT_EQ(calls.size(), 1u);
    const pt::testing::ItemDialogCall& call = calls[0];
    EXPECT_EQ(call.owner, panel->GetPanelHwnd());
    // Compares only the bits of the mask, so further options on the dialog do not fail the test.
    EXPECT_EQ(call.options & 0x1A00u, 0x1A00u);
    EXPECT_EQ(
        call.fileTypes,
        (std::vector<std::pair<std::u16string, std::u16string>>{{u"All Files (*.*)", u"*.*"}}));
    EXPECT_EQ(call.fileTypeIndex, 0u);
    EXPECT_EQ(call.title, Counted(10)) << "the dialog opens with the limit in its title";
    ASSERT_EQ(call.steps.size(), row.steps.size());
    for (size_t i = 0; i < row.steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i));
      EXPECT_EQ(call.steps[i].selected, row.steps[i].selected);
      EXPECT_EQ(call.steps[i].title, row.steps[i].title);
      // Nothing selected leaves the button as it was.
      if (row.steps[i].selected > 0) {
        EXPECT_EQ(call.steps[i].openEnabled, row.steps[i].openEnabled);
      }
    }
    EXPECT_EQ(call.confirmed, row.confirmed);
    EXPECT_EQ(Attached(files), row.attached);
  }
}

TEST_F(MessagePanelFileDialogTest, ThePickFillsTheBoxUpToTenWithATipForWhatStayedOut) {
  Host().Script().SetBlockedExtensions({u".exe"});
  const FilesTip full{FilesText(chat_res::kStringAttachmentsFull), 1, 0, true};
  const FilesTip refused{FilesText(chat_res::kStringTypeNotSent), 2, 3000, false};
  const std::u16string tool = WriteFile("bin/tool.exe", 20).GetString();
  const Paths five = WriteFiles("five", 5);
  const Paths two = WriteFiles("two", 2);
  const Paths twelve = WriteFiles("twelve", 12);
  struct Row {
    const char* name;
    // Files already in the box, so the room left is 10 minus this. With 8 present, the pick of
    // tool, five0, five1 and five2 adds two files: the refused tool takes no place, and five2
    // stays out.
    int present;
    Paths picked;
    Paths added;
    // No row expects more than one tip: when a type is refused and the box fills up as well, the
    // tip about the full box wins.
    std::vector<FilesTip> tips;
  } rows[] = {
      {"seven present, five picked: three go and the box is full", 7, five, Head(five, 3), {full}},
      {"a refused type beside two good files", 0, {two[0], tool, two[1]}, two, {refused}},
      {"a refused type and a full box: the full box is told",
       8,
       {tool, five[0], five[1], five[2]},
       Head(five, 2),
       {full}},
      {"twelve returned: the first ten are looked at, the rest never",
       0,
       twelve,
       Head(twelve, 10),
       {}},
      {"room to spare says nothing", 2, two, two, {}},
  };
  int round = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Fill(row.present, "present" + std::to_string(round++));
    Pick(row.picked);
    // Needed for the row of twelve, which the disabled Open button would otherwise keep from being
    // confirmed. It is made anew in each round and gives the window its procedure back at the
    // round's end.
    FdOpenButtonLeftAlone leftAlone;
    EXPECT_EQ(panel->AttachFilesFromComputer(), 1);
    EXPECT_EQ(AttachedAfter(static_cast<size_t>(row.present)), row.added);
    EXPECT_EQ(TakeTips(), row.tips);
  }
}

TEST_F(MessagePanelFileDialogTest, FilesThePolicyStopsLeaveSilentlyBeforeTheTenAreCounted) {
  const Paths twelve = WriteFiles("policy", 12);
  Host().Script().SetFileRestriction(twelve[3], true, false);
  // Restricted by the secondary rule alone does not stop a file.
  Host().Script().SetFileRestriction(twelve[4], true, true);
  Pick(twelve);
  {
    FdOpenButtonLeftAlone leftAlone;
    EXPECT_EQ(panel->AttachFilesFromComputer(), 1);
  }
  // Index 3 is stopped and index 4 is not, which leaves 0 to 2 and 4 to 10, ten files in all. The
  // twelfth finds no place, and no tip says so.
  Paths expected = Head(twelve, 11);
  expected.erase(expected.begin() + 3);
  EXPECT_EQ(Attached(files), expected) << "the eleventh moves up into the ten";
  EXPECT_TRUE(TakeTips().empty());

  SCOPED_TRACE("every file stopped");
  files->RemoveAll();
  // A mark to look for afterwards: a pick that adds files empties this id, while one whose files
  // are all stopped leaves it alone.
  ChatMsgPanelTestApi::SetUploadThreadId(*panel, u"thread-not-in-the-list");
  Pick({twelve[3]});
  EXPECT_EQ(panel->AttachFilesFromComputer(), 0);
  EXPECT_TRUE(Attached(files).empty());
  EXPECT_TRUE(TakeTips().empty());
  EXPECT_EQ(ChatMsgPanelTestApi::GetUploadThreadId(*panel),
            Vrel::CStringW(u"thread-not-in-the-list"));
}

TEST_F(MessagePanelFileDialogTest, NoDialogWhileThereIsNoRoomOrNoBoxToFill) {
  {
    SCOPED_TRACE("ten already attached");
    Fill(10, "full");
    // An answer is ready, so a dialog opened by mistake would be answered and show up in the
    // checks below.
    Pick(WriteFiles("more", 1));
    EXPECT_EQ(panel->AttachFilesFromComputer(), 0);
    EXPECT_TRUE(ItemDialogCalls().empty());
    EXPECT_EQ(files->GetCount(), 10);
    EXPECT_TRUE(TakeTips().empty()) << "nothing is said";
  }
  {
    SCOPED_TRACE("a thread whose reply box is not shown");
    // Makes room again; otherwise the full box alone would explain the refusal below.
    files->RemoveAll();
    const Vrel::CStringW thread = AnyThreadMessageId();
    ASSERT_FALSE(thread.IsEmpty());
    ChatMsgPanelTestApi::SetUploadThreadId(*panel, thread);
    EXPECT_EQ(panel->AttachFilesFromComputer(), 0);
    EXPECT_TRUE(ItemDialogCalls().empty());
    EXPECT_TRUE(Attached(files).empty()) << "the panel's own box is not the thread's";
    EXPECT_EQ(ChatMsgPanelTestApi::GetUploadThreadId(*panel), thread);
  }
}

TEST_F(MessagePanelFileDialogTest, CancelKeepsTheUploadThreadAndAPickEmptiesIt) {
  const Paths picked = WriteFiles("cancel", 2);
  ChatMsgPanelTestApi::SetUploadThreadId(*panel, u"thread-not-in-the-list");
  QueueItemDialogAnswer({picked}, false);
  EXPECT_EQ(panel->AttachFilesFromComputer(), 0);
  ASSERT_EQ(ItemDialogCalls().size(), 1u);
  EXPECT_FALSE(ItemDialogCalls()[0].confirmed);
  EXPECT_TRUE(Attached(files).empty());
  EXPECT_TRUE(TakeTips().empty());
  EXPECT_EQ(ChatMsgPanelTestApi::GetUploadThreadId(*panel),
            Vrel::CStringW(u"thread-not-in-the-list"));

  // A thread no longer in the list leaves the panel's own box as the target.
  Pick(picked);
  // Same files and same thread id as in the cancelled round, so the confirmation is the only
  // difference.
  EXPECT_EQ(panel->AttachFilesFromComputer(), 1);
  EXPECT_EQ(Attached(files), picked);
  EXPECT_TRUE(ChatMsgPanelTestApi::GetUploadThreadId(*panel).IsEmpty());
}

TEST_F(MessagePanelFileDialogTest, COMThatCannotBeSetUpShowsNoDialog) {
  // Set once the chat is open, so the failure meets the attaching and not the fixture's own setup.
  pt::testing::SetCoInitializeFailure(E_OUTOFMEMORY);
  Pick(WriteFiles("nocom", 2));
  EXPECT_EQ(panel->AttachFilesFromComputer(), 0);
  EXPECT_TRUE(ItemDialogCalls().empty());
  EXPECT_TRUE(Attached(files).empty());
  EXPECT_TRUE(TakeTips().empty());
}

TEST_F(MessagePanelFileDialogTest, ANewChatsFilesAreAttachedUnderTheNewChatSession) {
  ASSERT_TRUE(GetChatUIManager()->OpenNewChatPage(1));
  Pump();
  auto* page = dynamic_cast<CChatMsgController*>(GetChatPageController()->GetSessionHost(u""));
  ASSERT_NE(page, nullptr);
  // A panel other than the fixture's, so its box is fetched below instead of using files.
  CChatMsgPanel* newChat = page->GetPanel();
  ASSERT_TRUE(newChat->IsNewChatMode());
  DuiLib::CContainerUI* list = newChat->GetInputBoxHelper().GetFilesContainer();
  ASSERT_NE(list, nullptr);
  const Paths picked = WriteFiles("newchat", 2);
  Pick(picked);
  EXPECT_EQ(newChat->AttachFilesFromComputer(), 1);
  ASSERT_EQ(Attached(list), picked);
  for (int i = 0; i < list->GetCount(); ++i)
    EXPECT_EQ(dynamic_cast<CInputItemBase*>(list->GetItemAt(i))->GetSessionId(),
              Vrel::CStringW(u"special_session_new_chat"));
}

}  // namespace
