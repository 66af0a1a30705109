// The file actions of an open chat's file rows: kept and run once the row's event is over,
// the download the resume button asks for, opening (a program shows its folder instead, a
// missing file shows a tip and the row forgets its copy), save-as under the file-type
// policy with a name from the sender made clean, the save dialog of a failed download, and
// the size limit of a stopped transfer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "chat/items/FileTransferItemUI.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "controls/ListUIEx.h"
#include "controls/TipXWndMgr.h"
#include "chat/messages/IAddMessageHandler.h"
#include "chat/services/ChatMessageInfo.h"
#include "module/NotificationCenter.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "sim/SimFileContentMgr.h"
#include "duilib/PaintManagerUI.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "sim/SimAppModule.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessage.h"
#include "support/module/HubRecorder.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "testing/FileDialogs.h"
#include "testing/Shell.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// Puts numbered file actions to the list helper of one open chat and reads the outcome from what
// the simulator records: the messenger's call log, shell launches, file dialogs and shown tips.
// The usual path is to deliver a file from Alex, perhaps download it by moving the sim's clock on,
// then hand an action to the helper and pump, since the helper keeps the request until the
// window's queue runs. Those records build up, so a test clears them between its preparation and
// the step it measures. The answer to a file dialog has to be queued before the action that opens
// it, and a transfer error before the download that is to fail.
constexpr WCHAR kActionsAlex[] = u"alex@sim.local";
// Plain integers given to OnFileAction as its last argument: a wrong number still compiles and
// just asks for a different action.
constexpr int32_t kActionCancel = 1;
constexpr int32_t kActionPause = 2;
constexpr int32_t kActionOpen = 3;
constexpr int32_t kActionSaveAs = 5;
constexpr int32_t kActionDownload = 6;

class MessageListFileActionsTest : public pt::test::MessagePanelFixture {
 protected:
  // The shell's record is emptied before the chat opens, so launches left by an earlier test are
  // not counted in this one.
  void SetUp() override {
    pt::testing::ResetShell();
    MessagePanelFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone; without this check the
    // code would go on to open a chat on a host that did not start.
    if (HasFatalFailure()) return;
    panel = Open(kActionsAlex);
    ASSERT_NE(panel, nullptr);
    helper = &panel->GetListHelper();
  }
  void TearDown() override {
    // The tip manager is a singleton that outlives the test, so a tip still standing would turn up
    // in the next test's Tips().
    CNewTipXWndMgr::GetInstance()->DestroyAll();
    MessagePanelFixture::TearDown();
    pt::testing::ResetShell();
  }
  // A file from Alex, landed in the open chat; its id.
  std::u16string Deliver(const char16_t* name) {
    const std::u16string id = Host().Script().DeliverFile(kActionsAlex, kActionsAlex, name, 4096);
    Pump();
    return id;
  }
  // The same, downloaded: the download asked for and its second of work run.
  std::u16string Downloaded(const char16_t* name) {
    // The action just starts the download; moving the clock one second lets it finish and the last
    // pump brings the result to the row. The download also leaves a DownloadOrResumeFile line in
    // the messenger's log, which a test counting that request has to clear first.
    const std::u16string id = Deliver(name);
    Act(id, kActionDownload);
    Advance(1000);
    Pump();
    return id;
  }
  // Keeps the action and runs it before returning, because the pump reaches the helper's pending
  // work. Tests that must look between those two moments call OnFileAction themselves.
  void Act(const std::u16string& id, int32_t code) {
    helper->OnFileAction(kActionsAlex, id.c_str(), 0, code);
    Pump();
  }
  // Looks the row up afresh at every call, since an action may have replaced the row's control.
  // Null when the list has no such message or its row is not a file row.
  CFileTransferItemUI* Row(const std::u16string& id) {
    return dynamic_cast<CFileTransferItemUI*>(helper->FindMessageItem(id.c_str()));
  }
  // The messenger's log lines of that request.
  std::vector<std::string> Requests(const std::string& op) {
    std::vector<std::string> found;
    // rfind with position 0 tests the start of the line. The added bracket ends the name, so
    // asking for "SaveFile" would not count a "SaveFileAs(" line.
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind(op + "(", 0) == 0) found.push_back(line);
    return found;
  }
  static std::vector<std::u16string> Tips() {
    std::vector<std::u16string> texts;
    for (CAutoCloseTooltipWithXWnd* tip : CNewTipXWndMgr::GetInstance()->GetShownTips())
      texts.push_back(tip->GetTipText().GetString());
    return texts;
  }
  static size_t Launches(pt::LaunchWay way) {
    const auto all = pt::testing::ShellLaunches();
    return static_cast<size_t>(std::count_if(
        all.begin(), all.end(), [way](const pt::ShellLaunchRecord& r) { return r.way == way; }));
  }
  // The dialog object alone proves nothing: it may have no window, or one that is hidden, and both
  // count as not shown.
  static bool DialogShown() {
    CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
    HWND hwnd = dialog ? dialog->GetHWND() : nullptr;
    return hwnd && IsWindowVisible(hwnd);
  }

  // Both pointers are borrowed: the helper is reached through the panel and is valid as long as
  // the panel is. They stay null when SetUp stops early.
  CChatMsgPanel* panel = nullptr;
  CChatMessageListHelper* helper = nullptr;
};

TEST_F(MessageListFileActionsTest, TwoRequestsBeforeTheirRunRunTheSecondOnce) {
  const std::u16string id = Deliver(u"slides.pdf");
  helper->OnFileAction(kActionsAlex, id.c_str(), 0, kActionPause);
  // The helper has room for one waiting action, so this request takes the place of the pause:
  // after the pump the log holds one download and no pause.
  helper->OnFileAction(kActionsAlex, id.c_str(), 0, kActionDownload);
  EXPECT_TRUE(Requests("DownloadOrResumeFile").empty()) << "nothing runs inside the row's event";
  Pump();
  EXPECT_EQ(Requests("DownloadOrResumeFile").size(), 1u);
  EXPECT_TRUE(Requests("PauseFileTransfer").empty());
  // Another session's row is not this list's to serve.
  helper->OnFileAction(u"bo@sim.local", id.c_str(), 0, kActionDownload);
  Pump();
  EXPECT_EQ(Requests("DownloadOrResumeFile").size(), 1u);
}

TEST_F(MessageListFileActionsTest, TheResumeButtonOfAnOfferedFileDownloadsIt) {
  const std::u16string id = Deliver(u"slides.pdf");
  CFileTransferItemUI* row = Row(id);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetTransferState(), FileTransferState::NotDownloaded);
  // The click goes through the window to the named button, so this also covers the way from the
  // button to the action, which Act skips.
  ASSERT_TRUE(pt::test::UiClick(panel->GetManager()->GetPaintWindow(), u"btn_resumefile"));
  Pump();
  const auto asked = Requests("DownloadOrResumeFile");
  ASSERT_EQ(asked.size(), 1u);
  // The last argument is 0 for an offered file; the tests of failed transfers further down expect
  // 1 there.
  EXPECT_EQ(asked[0], "DownloadOrResumeFile(alex@sim.local," + pt::Utf16ToUtf8(id) + ",0,0)");
}

TEST_F(MessageListFileActionsTest, OpeningRunsOnlyAFileTheShellShows) {
  const std::u16string document = Downloaded(u"notes.pdf");
  const std::u16string program = Downloaded(u"setup.exe");
  // Cleared after both downloads, so the counts below start at zero. They are not cleared between
  // the two opens: the plain launch still counted after the program's turn is the document's.
  pt::testing::ResetShell();
  Act(document, kActionOpen);
  Pump();
  EXPECT_EQ(Launches(pt::LaunchWay::kPlain), 1u);
  EXPECT_EQ(Launches(pt::LaunchWay::kShowInFolder), 0u);
  Act(program, kActionOpen);
  Pump();
  EXPECT_EQ(Launches(pt::LaunchWay::kPlain), 1u) << "a program is never run from the chat";
  EXPECT_EQ(Launches(pt::LaunchWay::kShowInFolder), 1u);
}

TEST_F(MessageListFileActionsTest, OpeningAMissingFileTipsAndTheRowForgetsItsCopy) {
  const std::u16string id = Downloaded(u"gone.pdf");
  // This first open shows that the copy was usable, so what the second one meets comes from the
  // deleted file alone.
  Act(id, kActionOpen);  // the file is there: it opens
  Pump();
  const std::string path = DataRootPath() + "/sim/downloads/gone.pdf";
  ASSERT_EQ(std::remove(path.c_str()), 0) << path;
  // Drops the launch of the first open; otherwise the check for no launches would fail on it.
  pt::testing::ResetShell();
  Act(id, kActionOpen);
  EXPECT_EQ(Tips(), std::vector<std::u16string>{module_res::Text(2139).GetString()});
  EXPECT_TRUE(pt::testing::ShellLaunches().empty());
  ASSERT_NE(Row(id), nullptr);
  EXPECT_EQ(Row(id)->GetTransferState(), FileTransferState::NotDownloaded);
}

TEST_F(MessageListFileActionsTest, SaveAsFollowsTheFileTypePolicy) {
  struct Row {
    const char* name;
    int policy;
    bool dialog;
    bool warning;
    const char16_t* tip;  // null: none
  } rows[] = {
      {"blocked: the tip and nothing saved", 0, false, false, u"12542"},
      {"allowed: the save dialog", 1, true, false, nullptr},
      {"ask first: the warning instead of the dialog", 2, false, true, nullptr},
  };
  // One file serves the three rows and is downloaded before a policy is set, so each outcome comes
  // from the policy in force at the moment of saving, not at the download.
  const std::u16string id = Downloaded(u"report.pdf");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CNewTipXWndMgr::GetInstance()->DestroyAll();
    pt::testing::ResetFileDialogs();
    Host().Script().SetFileTypePolicy(u".pdf", row.policy);
    // Queued ahead because the dialog is answered while Act pumps. A cancelled dialog saves
    // nothing, which is why the log can be expected empty of SaveFileAs after the loop.
    pt::testing::QueueFileDialogCancel();
    Act(id, kActionSaveAs);
    EXPECT_EQ(!pt::testing::FileDialogCalls().empty(), row.dialog);
    EXPECT_EQ(DialogShown(), row.warning);
    const std::vector<std::u16string> tips = Tips();
    if (row.tip) EXPECT_EQ(tips, std::vector<std::u16string>{module_res::Text(12542).GetString()});
    else EXPECT_TRUE(tips.empty());
    // The warning's window has to go before the next row, or DialogShown would report this row's
    // warning again.
    if (CSimpleMessageDialog* d = CYLWndContainer::GetInstance()->GetSimpleMessageDialog())
      if (d->GetHWND()) DestroyWindow(d->GetHWND());
    Pump();
  }
  EXPECT_TRUE(Requests("SaveFileAs").empty());
}

// The override character U+202E makes the text after it read backwards, so "invoice", the override
// and "fdp.exe" would look like "invoiceexe.pdf" while still being a program. The expected names
// have such direction marks removed, and every backslash turned into "-", which leaves a single
// file name with no folder part.
TEST_F(MessageListFileActionsTest, NamesFromTheSenderReachTheDialogClean) {
  struct Row {
    const char* name;
    const char16_t* sent;
    const char16_t* shown;
  } rows[] = {
      {"a right-to-left override", u"invoice\u202Efdp.exe", u"invoicefdp.exe"},
      {"isolates and embeddings", u"\u2066a\u2069\u202Ab\u202C.txt", u"ab.txt"},
      {"a climb out of the folder", u"..\\..\\evil.txt", u"..-..-evil.txt"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::u16string id = Downloaded(row.sent);
    pt::testing::ResetFileDialogs();
    pt::testing::QueueFileDialogCancel();
    Act(id, kActionSaveAs);
    // Fatal on purpose: with no recorded call, the next line would index an empty list.
    ASSERT_EQ(pt::testing::FileDialogCalls().size(), 1u);
    EXPECT_EQ(pt::testing::FileDialogCalls()[0].initialName, row.shown);
  }
}

TEST_F(MessageListFileActionsTest, SavedCopyIsWhereTheUserChose) {
  const std::u16string id = Downloaded(u"report.pdf");
  const std::u16string target = pt::Utf8ToUtf16(DataRootPath()) + u"/chosen.pdf";
  pt::testing::ResetFileDialogs();
  pt::testing::QueueFileDialogPath(target);
  Act(id, kActionSaveAs);
  ASSERT_EQ(Requests("SaveFileAs").size(), 1u);
  // The log line shows just that a save was asked for; this checks that a file really exists at
  // the chosen path.
  EXPECT_NE(GetFileAttributesW(target.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(MessageListFileActionsTest, AFailedDownloadWithoutAFolderAsksWhereToSave) {
  const std::u16string id = Deliver(u"slides.pdf");
  // Set before the download so that the second of work ends in failure. The row then holds a
  // failed transfer, whose download action takes another path than that of an offered file.
  ASSERT_TRUE(Host().Script().SetFileTransferError(kActionsAlex, id, 1203));
  Act(id, kActionDownload);
  Advance(1000);
  Pump();
  pt::testing::ResetFileDialogs();
  // Removes the request of the download that failed, so the empty log below speaks for the second
  // attempt alone.
  Host().Messenger().ClearCalls();
  pt::testing::QueueFileDialogCancel();
  Act(id, kActionDownload);
  ASSERT_EQ(pt::testing::FileDialogCalls().size(), 1u) << "no folder part: the user is asked";
  EXPECT_EQ(pt::testing::FileDialogCalls()[0].initialName, u"slides.pdf");
  EXPECT_TRUE(Requests("DownloadOrResumeFile").empty());
}

// Stands for the list's file-state handler that builds a cancelled file's row anew.
class RebuildOnFileState final : public INotifcationHandler {
 public:
  // Registers for as long as the object lives. It keeps a reference to the helper, so it has to be
  // destroyed first; as a local of the test body it is gone before TearDown.
  explicit RebuildOnFileState(CChatMessageListHelper& helper) : m_helper(helper) {
    CNotificationCenter::GetInstance()->AddHandler(kNotifyListFileStateChanged, this);
  }
  ~RebuildOnFileState() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  // The first value carries the address of a message record, used just for the length of this
  // call. A null record is passed over, as is a helper without an item builder.
  void OnNotify(UINT, WPARAM value1, LPARAM) override {
    const auto* record = reinterpret_cast<const ChatMessageInfo*>(value1);
    if (record && m_helper.GetItemBuilder())
      m_helper.GetItemBuilder()->UpdateMessage(m_helper.GetList(), *record, true);
  }

 private:
  CChatMessageListHelper& m_helper;
};

TEST_F(MessageListFileActionsTest, CancelSelectsTheNewRowOnlyWhenTheUserWasOnTheOld) {
  RebuildOnFileState rebuild(*helper);
  CListUIEx* list = panel->GetMessageList();
  struct Case {
    const char* name;
    bool onRow;
  } rows[] = {{"the card focused", true}, {"the user elsewhere", false}};
  for (const Case& row : rows) {
    SCOPED_TRACE(row.name);
    const std::u16string id = Deliver(u"slides.pdf");
    Act(id, kActionDownload);
    CFileTransferItemUI* before = Row(id);
    ASSERT_NE(before, nullptr);
    // The item directly above the card. With the card at index 7 the selection starts at 6, so a
    // selection moved to the new row can be told from one that stayed.
    const int elsewhere = list->GetItemIndex(before) - 1;
    list->SelectItemEx(elsewhere, false, false, false);
    if (row.onRow) before->FindSubControl(u"win_filetransferinfo")->SetFocus();
    else panel->GetInput()->SetFocus();
    // Checks the start after the focus was set: focusing the card must not have moved the
    // selection by itself, or the first case would pass without the cancel doing anything.
    ASSERT_EQ(list->GetCurSel(), elsewhere);
    ASSERT_EQ(before->IsFileInfoFocused(), row.onRow);
    // Run where the window would run it, and looked at before anything else moves.
    helper->OnFileAction(kActionsAlex, id.c_str(), 0, kActionCancel);
    // Called directly in place of a pump, which would also deliver other messages, such as focus
    // changes, before the selection is looked at.
    helper->HandlePendingFileAction();
    CFileTransferItemUI* after = Row(id);
    ASSERT_NE(after, nullptr);
    // The old row may be gone by now, so its pointer is compared and not followed.
    ASSERT_NE(after, before) << "the handler built the row anew";
    EXPECT_EQ(list->GetCurSel(), row.onRow ? list->GetItemIndex(after) : elsewhere);
    // The old row's focus ends while the pump runs; the selection stays where it was put.
    Pump();
    EXPECT_EQ(list->GetCurSel(), row.onRow ? list->GetItemIndex(Row(id)) : elsewhere);
  }
  // One cancel per case; the log is not cleared inside the loop.
  EXPECT_EQ(Requests("CancelFileTransfer").size(), 2u);
}

TEST_F(MessageListFileActionsTest, AFailedDownloadWithALongPathAsksWhereToSave) {
  struct Case {
    const char* name;
    int pathLength;
    bool asks;
  } rows[] = {{"240 units: saved where it is", 240, false},
              {"241 units: the user is asked", 241, true}};
  for (const Case& row : rows) {
    SCOPED_TRACE(row.name);
    const std::u16string id = Deliver(u"slides.pdf");
    ASSERT_TRUE(Host().Script().SetFileTransferError(kActionsAlex, id, 1203));
    Act(id, kActionDownload);
    Advance(1000);
    Pump();
    // The store keeps the file's last download path; a long one leaves no room to save.
    std::u16string path = u"C:\\";
    // The fixed parts take 14 units: 3 for the drive with its backslash and 11 for the backslash
    // with "slides.pdf". For 240 the folder name gets 226 letters, and 3 + 226 + 11 = 240.
    path += std::u16string(static_cast<size_t>(row.pathLength) - 14, u'd');
    path += u"\\slides.pdf";
    // Goes by name, so the second case also changes the entry left by the first one. That does no
    // harm, as the action below names the new message's id.
    for (const sim::SimFileData& file : Host().App().FileContent().Files())
      if (file.name == u"slides.pdf") Host().App().FileContent().Edit(file.id)->localPath = path;
    pt::testing::ResetFileDialogs();
    Host().Messenger().ClearCalls();
    pt::testing::QueueFileDialogCancel();
    Act(id, kActionDownload);
    // Exactly one of the two happens: 240 units send the request again with no dialog, 241 open
    // the dialog, whose cancel leaves the log empty.
    EXPECT_EQ(pt::testing::FileDialogCalls().size(), row.asks ? 1u : 0u);
    EXPECT_EQ(Requests("DownloadOrResumeFile").size(), row.asks ? 0u : 1u);
  }
}

TEST_F(MessageListFileActionsTest, ABlockedTypeIsNeitherDownloadedNorSaved) {
  Host().Script().SetFileTypePolicy(u".pdf", 0);
  const std::u16string offered = Deliver(u"slides.pdf");
  Act(offered, kActionDownload);
  EXPECT_TRUE(Requests("DownloadOrResumeFile").empty());
  EXPECT_TRUE(Tips().empty()) << "an offered file says nothing: only its row refreshes";
  const std::u16string failed = Deliver(u"notes.pdf");
  ASSERT_TRUE(Host().Script().SetFileTransferError(kActionsAlex, failed, 1203));
  // Allowed for a while so that the download can start and fail; while the type is blocked the
  // file would stay merely offered and the second half would repeat the first.
  Host().Script().SetFileTypePolicy(u".pdf", 1);
  Act(failed, kActionDownload);
  Advance(1000);
  Pump();
  Host().Script().SetFileTypePolicy(u".pdf", 0);
  Host().Messenger().ClearCalls();
  // The same block now shows the tip, because this row holds a failed transfer rather than an
  // offer.
  Act(failed, kActionDownload);
  EXPECT_TRUE(Requests("DownloadOrResumeFile").empty());
  EXPECT_EQ(Tips(), std::vector<std::u16string>{module_res::Text(12542).GetString()});
}

TEST_F(MessageListFileActionsTest, ALongNameWarnsShortened) {
  // 300 letters and the extension make 305 units, past the 260 of Windows' MAX_PATH.
  const std::u16string name = std::u16string(300, u'n') + u".docm";
  Host().Script().SetFileTypePolicy(u".docm", 2);
  const std::u16string id = Downloaded(name.c_str());
  Act(id, kActionSaveAs);
  ASSERT_TRUE(DialogShown());
  if (CSimpleMessageDialog* d = CYLWndContainer::GetInstance()->GetSimpleMessageDialog())
    DestroyWindow(d->GetHWND());
  Pump();
  EXPECT_TRUE(pt::testing::FileDialogCalls().empty()) << "the warning stands instead of the dialog";
}

}  // namespace

namespace {

// The user's own upload of a 2 MiB file that failed, with a limit of 1 MiB.
class MessageListFileSizeTest : public MessageListFileActionsTest {
 protected:
  // Adds a failed upload to the sim's data. Message and file entry are tied by the shared
  // "linkedId" value "big-l", so the two have to change together. Returns false if the file on
  // disk cannot be created.
  bool EditDataSet(Json::Value& root) override {
    const std::string native = DataRootPath() + "/big.bin";
    std::FILE* out = std::fopen(native.c_str(), "wb");
    if (!out) return false;
    const std::string bytes(2 * 1024 * 1024, 'b');
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    // Counted in MiB: the file's 2 * 1024 * 1024 = 2097152 bytes are twice the limit, and the tip
    // is expected to name the same 1.
    root["messenger"]["maxFileSize"] = 1;
    // Has to be a reference: the transfer values appended below must land in the entry inside
    // root, and a copy would lose them.
    Json::Value& message = AddOwnFile(root);
    message["transfer"] = Json::Value(Json::arrayValue);
    for (int value : {2, 0, 0, 0, 0}) message["transfer"].append(value);
    Json::Value file(Json::objectValue);
    file["id"] = "big-file";
    file["name"] = "big.bin";
    file["localPath"] = pt::Utf16ToUtf8(pt::FromNativePath(native));
    file["session"] = "alex@sim.local";
    file["linkedId"] = "big-l";
    // Taken from the bytes written, so the size in the data agrees with the file on disk.
    file["size"] = static_cast<Json::Int64>(bytes.size());
    root["files"].append(file);
    return true;
  }
  // The sender is the signed-in user, which makes this an upload and not an offer. Returns the
  // entry inside root's array for the caller to complete, valid as long as root keeps it.
  static Json::Value& AddOwnFile(Json::Value& root) {
    Json::Value message(Json::objectValue);
    message["session"] = "alex@sim.local";
    message["id"] = "big";
    message["sender"] = "ada.quill@sim.local";
    message["time"] = Json::Int64{1700001000000000};
    message["kind"] = 10;
    message["fileName"] = "big.bin";
    message["linkedId"] = "big-l";
    return root["messages"].append(message);
  }
};

TEST_F(MessageListFileSizeTest, AStoppedUploadOverTheLimitTipsAndSendsNothing) {
  pt::test::HubRecorder hub({kNotifyListFileStateChanged});
  // On the user's own stopped transfer the download code means sending again, so the size limit
  // applies here.
  Act(u"big", kActionDownload);
  EXPECT_EQ(Tips(), std::vector<std::u16string>{
                        module_res::Formatted(module_res::kStringFileTooLarge, 1LL).GetString()});
  EXPECT_TRUE(Requests("DownloadOrResumeFile").empty());
  EXPECT_EQ(hub.Count(kNotifyListFileStateChanged), 0) << "the list is told nothing";
  // While the app module disables file sending the limit is not this list's to apply.
  CNewTipXWndMgr::GetInstance()->DestroyAll();
  // With this set the same action passes the 2 MiB file on. The log needs no clearing in between,
  // as the first attempt was just shown to have sent nothing, and the comparison below is with the
  // whole list.
  Host().Script().SetFileSharingBlocked(1);
  Act(u"big", kActionDownload);
  EXPECT_TRUE(Tips().empty());
  EXPECT_EQ(Requests("DownloadOrResumeFile"),
            std::vector<std::string>{"DownloadOrResumeFile(alex@sim.local,big,0,1)"});
}

}  // namespace

// The module's save request (its notice timer): a download that failed or paused is handed
// back to the backend where it is, unless its place is no folder path the download can add
// to; then the user is asked, and a chosen place is saved to.
TEST_F(MessageListFileActionsTest, TheModulesSaveRequestAsksOnlyWithoutAUsablePlace) {
  struct Case {
    const char* name;
    int pathLength;  // 0: a bare name, no folder part
    bool pause;      // paused instead of failed
    // The end of the expected request, closing bracket included; null means that the dialog is
    // expected instead. The paused row has a bare name and still opens no dialog: the place
    // matters for failed downloads.
    const char* direct;
  } rows[] = {{"failed, 240 units: fetched again where it is", 240, false, ",0,1)"},
              {"failed, 241 units: the user is asked", 241, false, nullptr},
              {"failed, no folder part: the user is asked", 0, false, nullptr},
              {"paused: goes on where it is", 0, true, ",0,0)"}};
  for (const Case& row : rows) {
    SCOPED_TRACE(row.name);
    const std::u16string id = Deliver(u"slides.pdf");
    if (row.pause) {
      Act(id, kActionDownload);
      // The clock is not advanced between the two actions, so the download is still running when
      // the pause reaches it.
      Act(id, kActionPause);
    } else {
      ASSERT_TRUE(Host().Script().SetFileTransferError(kActionsAlex, id, 1203));
      Act(id, kActionDownload);
      Advance(1000);
      Pump();
    }
    std::u16string path = u"slides.pdf";
    if (row.pathLength > 0)
      path = u"C:\\" + std::u16string(static_cast<size_t>(row.pathLength) - 14, u'd') +
             u"\\slides.pdf";
    ns_kavo_messager::IMessengerSession* session = Host().Messenger().FindSession(kActionsAlex);
    ASSERT_NE(session, nullptr);
    auto* message = dynamic_cast<sim::SimMessage*>(session->GetMessageById(id.c_str()));
    ASSERT_NE(message, nullptr);
    // Written to the message itself, whereas the earlier long-path test changes the file store's
    // entry.
    message->Edit().localPath = path;
    ChatMessageInfo record;
    ASSERT_TRUE(GetSessionService()->GetMessageRecord(kActionsAlex, id.c_str(), record));
    // Guards the start of the case: 13 for the paused download and 11 for the failed one. In
    // another state the request below would test something else.
    ASSERT_EQ(record.fileDisplayState, row.pause ? 13u : 11u);
    pt::testing::ResetFileDialogs();
    Host().Messenger().ClearCalls();
    const std::u16string chosen = pt::Utf8ToUtf16(DataRootPath()) + u"/saved-again.pdf";
    pt::testing::QueueFileDialogPath(chosen);
    // The notification carries the addresses of these two locals, so they are declared here to
    // live past the pump.
    const Vrel::CStringW messageId(id.c_str());
    const ULONGLONG key = 0;
    SendHub<kNotifyNoticeTimer>(&messageId, &key);
    Pump();
    EXPECT_EQ(pt::testing::FileDialogCalls().size(), row.direct ? 0u : 1u);
    const std::vector<std::string> fetched = Requests("DownloadOrResumeFile");
    const std::vector<std::string> saved = Requests("SaveFileAs");
    if (row.direct) {
      ASSERT_EQ(fetched.size(), 1u);
      // Searches for the end of the line because the message id in its middle differs from case to
      // case.
      EXPECT_NE(fetched[0].find(row.direct), std::string::npos) << fetched[0];
      EXPECT_TRUE(saved.empty());
    } else {
      EXPECT_TRUE(fetched.empty());
      EXPECT_EQ(saved.size(), 1u) << "the chosen place is saved to";
    }
  }
}
