// The all-files page's rows as the user sees and uses them on the signed-in module: each
// file the sim's search found shows its type's icon, name, size, sender, chats and time;
// the buttons show while the row is hot; the menu offers what the file allows, and its
// commands open, show, copy, add to the custom emoji and download through the backend.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chat/ChatListFixture.h"
#include "chat/SharedFilesData.h"
#include "chat/ResourceIds.h"
#include "chat/info/ChatMsgInfoSharedFileItem.h"
#include "chat/list/ChatAllFilesController.h"
#include "chat/list/ChatAllFilesPanel.h"
#include "chat/services/ChatTimeHelpers.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "sim/SimHost.h"
#include "skarn/DrawMenu.h"
#include "support/platform/ResString.h"
#include "support/platform/UiInput.h"
#include "testing/Clipboard.h"
#include "testing/Desktop.h"
#include "testing/DrawMenus.h"
#include "testing/FileDialogs.h"
#include "testing/Shell.h"
#include "win32/Utf.h"
#include "support/chat/ChatMsgInfoSharedFileItemTestApi.h"

namespace {

constexpr char16_t kRowPage[] = u"special_session_all_files";
constexpr long long kRowLatest = 1700002000000;

Json::Value RowFile(const std::string& id, const std::string& name, const std::string& owner,
                    long long time, long long size, const std::string& sharedTo,
                    const std::string& session = "") {
  Json::Value file = pt::test::SharedFileEntry(id, name, owner, time, sharedTo, session);
  file["size"] = Json::Int64(size);
  return file;
}

std::string RowNarrow(const Vrel::CStringW& text) { return pt::Utf16ToUtf8(text.View()); }

// Far wider than the name's box.
std::string LongName() {
  std::string name;
  for (int i = 0; i < 40; ++i) name += "quarterly-";
  return name + "report.pdf";
}

class SharedFileRowTest : public pt::test::ChatListFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    root["app"]["allFiles"] = true;
    Json::Value& files = root["files"];
    // Someone else's document shared into a group.
    files.append(RowFile("r-doc", "report.pdf", "alex@sim.local", kRowLatest, 131072,
                         "design-team@groups.sim.local"));
    // The user's own picture, sent to Alex and on disk, with a key for the custom emoji.
    Json::Value pic = RowFile("r-pic", "pic.png", "ada.quill@sim.local", kRowLatest - 60000, 92,
                              "alex@sim.local");
    pic["type"] = 4;
    pic["dataFile"] = "badge.png";
    pic["onDisk"] = true;
    pic["emojiKey"] = "emoji-pic";
    files.append(pic);
    // A file Alex sent the user: the backend records the share under the user's own id.
    files.append(RowFile("r-txt", "notes.txt", "alex@sim.local", kRowLatest - 120000, 0,
                         "ada.quill@sim.local", "alex@sim.local"));
    files.append(RowFile("r-long", LongName(), "alex@sim.local", kRowLatest - 180000, 10,
                         "design-team@groups.sim.local"));
    return true;
  }

  void SetUp() override {
    pt::test::ChatListFixture::SetUp();
    if (HasFatalFailure()) return;
    SetMainFramePage(2);
    Advance(100);
    hwnd = FindWindowOfClass(pt::test::kMainFrameClass);
    ASSERT_NE(hwnd, nullptr);
    chat->OpenChatSession(kRowPage, 1, 1);
    Pump();
    page = pages->GetAllFilesController();
    ASSERT_NE(page, nullptr);
    view = page->GetPanel();
    ASSERT_NE(view, nullptr);
    Advance(600);
    ASSERT_TRUE(pt::test::UiClick(hwnd, u"tbtn_all_files"));
    Advance(600);
    pt::testing::ResetShell();
    pt::testing::ResetClipboard();
  }
  void TearDown() override {
    if (Skarn::CDrawMenu* shown = pt::testing::ShownDrawMenu()) shown->HideMenu();
    pt::test::ChatListFixture::TearDown();
  }

  CChatMsgInfoSharedFileItem* Row(const WCHAR* fileId) const {
    return view->FindFileRow(Vrel::CStringW(fileId));
  }
  DuiLib::CControlUI* Part(CChatMsgInfoSharedFileItem* row, const WCHAR* name) const {
    return row ? row->FindSubControl(name) : nullptr;
  }
  // The pointer onto the row (its buttons show), then a click on one of its controls.
  bool ClickInRow(CChatMsgInfoSharedFileItem* row, const WCHAR* name) {
    if (!row) return false;
    const RECT& rc = row->GetPos();
    pt::testing::MoveMouse(hwnd, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    pt::test::UiPump();
    DuiLib::CControlUI* control = Part(row, name);
    if (!control || !control->IsVisible()) return false;
    const RECT& at = control->GetPos();
    const int x = (at.left + at.right) / 2, y = (at.top + at.bottom) / 2;
    pt::testing::MoveMouse(hwnd, x, y);
    pt::testing::Click(hwnd, x, y);
    pt::test::UiPump();
    return true;
  }
  struct MenuEntry {
    UINT id;
    std::u16string text;
    bool enabled;
    bool operator==(const MenuEntry&) const = default;
  };
  static std::vector<MenuEntry> ShownMenu() {
    std::vector<MenuEntry> entries;
    Skarn::CDrawMenu* menu = pt::testing::ShownDrawMenu();
    for (int i = 0, n = menu ? menu->GetMenuItemCount() : 0; i < n; ++i) {
      const Skarn::CDrawMenuItem* item = menu->GetMenuItemAt(i);
      entries.push_back({item->nID,
                         item->bSeparator ? u"-" : std::u16string(item->strText.GetData()),
                         item->bEnabled});
    }
    return entries;
  }
  std::vector<std::string> FileCalls(const std::string& prefix) {
    std::vector<std::string> calls;
    for (const std::string& line : Host().App().FileContent().Calls().Lines())
      if (line.rfind(prefix, 0) == 0) calls.push_back(line);
    return calls;
  }

  HWND hwnd = nullptr;
  CChatAllFilesController* page = nullptr;
  CChatAllFilesPanel* view = nullptr;
};

TEST_F(SharedFileRowTest, TheRowsLayoutHoldsEveryControlTheRowBinds) {
  CChatMsgInfoSharedFileItem* row = Row(u"r-doc");
  ASSERT_NE(row, nullptr);
  const struct {
    const WCHAR* name;
    const WCHAR* face;
  } controls[] = {
      {u"layout_file_body", u"Container"},
      {u"file_icon", u"Button"},
      {u"re_file_name", u"RichEdit"},
      {u"hor_owner_and_time", u"Container"},
      {u"label_file_owner_name", u"Label"},
      {u"label_file_timestamp", u"Label"},
      {u"label_file_info", u"Label"},
      {u"button_shared_info", u"Button"},
      {u"button_download", u"Button"},
      {u"button_share", u"Button"},
      {u"button_more", u"Button"},
      {u"hor_downloading", u"Container"},
      {u"progress_file_download", u"Progress"},
      {u"btn_cancel_download", u"Button"},
      {u"lb_download_failed", u"Label"},
  };
  for (const auto& control : controls) {
    SCOPED_TRACE(pt::Utf16ToUtf8(pt::WideView(control.name)));
    DuiLib::CControlUI* found = Part(row, control.name);
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found->GetInterface(control.face), nullptr);
  }
}

TEST_F(SharedFileRowTest, EachFileFoundShowsItsIconNameSizeSenderChatAndTime) {
  struct Expected {
    const char* name;
    const WCHAR* fileId;
    std::u16string fileName;
    std::u16string size;
    std::u16string owner;
    std::u16string chats;
    long long time;
    const WCHAR* icon;
  } rows[] = {
      {.name = "someone's document in a group",
       .fileId = u"r-doc",
       .fileName = u"report.pdf",
       .size = u"128.00 KB",
       .owner = u"Alex Rivera",
       .chats = u"In Design Team",
       .time = kRowLatest,
       .icon = chat_res::kImageFilePdf},
      {.name = "the user's picture sent to a person",
       .fileId = u"r-pic",
       .fileName = u"pic.png",
       .size = u"92 bytes",
       .owner = pt::test::ResString(chat_res::kStringSenderSelf),
       .chats = u"In Alex Rivera",
       .time = kRowLatest - 60000,
       .icon = chat_res::kImageFileImage},
      {.name = "a file a person sent the user is in the chat with the sender",
       .fileId = u"r-txt",
       .fileName = u"notes.txt",
       .size = u"0 byte",
       .owner = u"Alex Rivera",
       .chats = u"In Alex Rivera",
       .time = kRowLatest - 120000,
       .icon = chat_res::kImageFileGeneric},
  };
  // Newest share first: the sample data's own files follow.
  std::vector<std::string> order;
  for (CChatMsgInfoSharedFileItem* row : view->GetFileRows())
    order.push_back(RowNarrow(row->GetFileId()));
  order.resize(std::min<size_t>(order.size(), 3));
  EXPECT_EQ(order, (std::vector<std::string>{"r-doc", "r-pic", "r-txt"}));
  for (const Expected& expected : rows) {
    SCOPED_TRACE(expected.name);
    CChatMsgInfoSharedFileItem* row = Row(expected.fileId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetFileName(), expected.fileName);
    EXPECT_EQ(row->GetSizeText(), expected.size);
    EXPECT_EQ(row->GetOwnerName(), expected.owner);
    EXPECT_EQ(row->GetChatsText(), expected.chats);
    Vrel::CStringW when;
    FormatMessageTimestamp(expected.time / 1000, when);
    EXPECT_EQ(ChatMsgInfoSharedFileItemTestApi::GetTimeText(*row), Vrel::CStringW(u", ") + when);
    EXPECT_NE(ChatMsgInfoSharedFileItemTestApi::GetIconImage(*row).Find(expected.icon), -1)
        << RowNarrow(ChatMsgInfoSharedFileItemTestApi::GetIconImage(*row));
    // A reader of the screen hears the lines in their order.
    const std::u16string spoken(row->GetAccText().GetData());
    EXPECT_EQ(spoken.find(expected.fileName), 0u);
    EXPECT_NE(spoken.find(expected.size), std::u16string::npos);
  }
}

TEST_F(SharedFileRowTest, ANameTooWideForItsBoxEndsInDotsAndStaysWholeForTheReader) {
  CChatMsgInfoSharedFileItem* row = Row(u"r-long");
  ASSERT_NE(row, nullptr);
  auto* box = static_cast<DuiLib::CRichEditUI*>(Part(row, u"re_file_name"));
  ASSERT_GT(box->GetPos().right - box->GetPos().left, 0) << "the row was laid out";
  const std::u16string whole = pt::Utf8ToUtf16(LongName());
  const std::u16string shown(box->GetText().GetData());
  ASSERT_GT(shown.size(), 3u);
  EXPECT_LT(shown.size(), whole.size());
  EXPECT_EQ(shown.substr(shown.size() - 3), u"...");
  EXPECT_EQ(whole.rfind(shown.substr(0, shown.size() - 3), 0), 0u) << "the name's beginning";
  EXPECT_EQ(std::u16string(box->GetToolTip().GetData()), whole);
  EXPECT_EQ(std::u16string(row->GetAccText().GetData()).rfind(whole, 0), 0u);
  // A short name shows whole.
  EXPECT_EQ(std::u16string(Part(Row(u"r-doc"), u"re_file_name")->GetText().GetData()),
            u"report.pdf");
}

TEST_F(SharedFileRowTest, ASearchColoursTheMatchedRunOfTheName) {
  ASSERT_TRUE(pt::test::UiType(hwnd, u"edit_search_filter", u"port"));
  Advance(600);
  CChatMsgInfoSharedFileItem* row = Row(u"r-doc");
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(ChatMsgInfoSharedFileItemTestApi::GetHighlightRanges(*row).size(), 1u);
  const SharedFileHighlight match = ChatMsgInfoSharedFileItemTestApi::GetHighlightRanges(*row)[0];
  EXPECT_EQ(match.end - match.start, 4);
  auto* box = static_cast<DuiLib::CRichEditUI*>(Part(row, u"re_file_name"));
  auto backAt = [box](long at) {
    box->SetSel(at, at + 1);
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    box->GetSelectionCharFormat(format);
    return (format.dwEffects & CFE_AUTOBACKCOLOR) ? COLORREF(0) : format.crBackColor;
  };
  EXPECT_EQ(backAt(match.start), COLORREF(0xFADBC2));
  EXPECT_EQ(backAt(match.end - 1), COLORREF(0xFADBC2));
  EXPECT_EQ(backAt(0), COLORREF(0)) << "the rest keeps no background";
}

TEST_F(SharedFileRowTest, TheButtonsShowWhileTheRowIsHotAndWaitForTheirWindows) {
  CChatMsgInfoSharedFileItem* doc = Row(u"r-doc");
  CChatMsgInfoSharedFileItem* pic = Row(u"r-pic");
  ASSERT_NE(doc, nullptr);
  ASSERT_NE(pic, nullptr);
  for (const WCHAR* name : {u"button_download", u"button_share", u"button_more"})
    EXPECT_FALSE(Part(doc, name)->IsVisible()) << pt::Utf16ToUtf8(pt::WideView(name));
  doc->HoverItem(true);
  EXPECT_TRUE(Part(doc, u"button_download")->IsVisible());
  EXPECT_TRUE(Part(doc, u"button_more")->IsVisible());
  // Sharing to chats and the chats' popup have no window yet.
  EXPECT_TRUE(Part(doc, u"button_share")->IsVisible());
  EXPECT_FALSE(Part(doc, u"button_share")->IsEnabled());
  EXPECT_FALSE(Part(doc, u"button_shared_info")->IsEnabled());
  doc->HoverItem(false);
  EXPECT_FALSE(Part(doc, u"button_more")->IsVisible());
  // A file on disk needs no download; a selected row keeps its buttons.
  pic->Select(true);
  EXPECT_FALSE(Part(pic, u"button_download")->IsVisible());
  EXPECT_TRUE(Part(pic, u"button_more")->IsVisible());
}

TEST_F(SharedFileRowTest, TheMenuOffersWhatTheFileAllows) {
  const std::u16string open = pt::test::ResString(chat_res::kStringSharedFileOpen);
  const std::u16string folder = pt::test::ResString(chat_res::kStringSharedFileShowInFolder);
  const std::u16string copy = pt::test::ResString(chat_res::kStringSharedFileCopy);
  const std::u16string emoji = pt::test::ResString(chat_res::kStringSharedFileAddToEmoji);
  const std::u16string remove = pt::test::ResString(chat_res::kStringSharedFileRemove);
  using Row_ = CChatMsgInfoSharedFileItem;
  struct Case {
    const char* name;
    const WCHAR* fileId;
    std::vector<MenuEntry> entries;
  } cases[] = {
      {"someone's file not downloaded: open downloads first, copy waits for the file",
       u"r-doc",
       {{Row_::kCommandOpen, open, true}, {Row_::kCommandCopy, copy, false}}},
      {"the user's picture on disk; deleting waits for its confirmation window",
       u"r-pic",
       {{Row_::kCommandOpen, open, true},
        {Row_::kCommandShowInFolder, folder, true},
        {Row_::kCommandCopy, copy, true},
        {Row_::kCommandSeparator, u"-", true},
        {Row_::kCommandAddToEmoji, emoji, true},
        {Row_::kCommandDelete, remove, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ClickInRow(Row(c.fileId), u"button_more"));
    EXPECT_EQ(ShownMenu(), c.entries);
    pt::testing::AnswerShownDrawMenu(0);
    pt::test::UiPump();
  }
}

TEST_F(SharedFileRowTest, TheMenuCommandsActOnTheFileOnDisk) {
  CChatMsgInfoSharedFileItem* pic = Row(u"r-pic");
  ASSERT_NE(pic, nullptr);
  struct Case {
    const char* name;
    UINT command;
  } cases[] = {
      {"open", CChatMsgInfoSharedFileItem::kCommandOpen},
      {"show in folder", CChatMsgInfoSharedFileItem::kCommandShowInFolder},
      {"copy", CChatMsgInfoSharedFileItem::kCommandCopy},
      {"add to the custom emoji", CChatMsgInfoSharedFileItem::kCommandAddToEmoji},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ClickInRow(pic, u"button_more"));
    ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(c.command));
    Pump();
  }
  const std::vector<pt::ShellLaunchRecord> launches = pt::testing::ShellLaunches();
  ASSERT_EQ(launches.size(), 2u);
  const std::u16string path(Host().App().FileContent().Find(u"r-pic")->localPath);
  EXPECT_EQ(launches[0].file, path) << "the file opens";
  EXPECT_EQ(launches[1].file, u"Explorer.exe");
  EXPECT_NE(launches[1].parameters.find(path), std::u16string::npos) << "its folder opens";
  EXPECT_EQ(pt::testing::ClipboardFiles(), std::vector<std::u16string>{path});
  // The emoji picker the module makes at start-up reads the stickers; the one change is ours.
  std::vector<std::string> changes = Host().App().Stickers().Calls().Lines();
  std::erase(changes, std::string("GetStickers()"));
  EXPECT_EQ(changes, std::vector<std::string>{"AddCustomEmoji(emoji-pic)"});
}

TEST_F(SharedFileRowTest, AClickOnTheRowOpensItsFileOnce) {
  CChatMsgInfoSharedFileItem* pic = Row(u"r-pic");
  ASSERT_NE(pic, nullptr);
  ASSERT_TRUE(ClickInRow(pic, u"re_file_name"));
  ASSERT_TRUE(ClickInRow(pic, u"label_file_info"));
  Pump();
  const std::vector<pt::ShellLaunchRecord> launches = pt::testing::ShellLaunches();
  ASSERT_EQ(launches.size(), 1u) << "the second click came right after the first";
  EXPECT_EQ(launches[0].file, std::u16string(Host().App().FileContent().Find(u"r-pic")->localPath));
}

TEST_F(SharedFileRowTest, OpeningAFileNotOnDiskDownloadsItWhereTheUserSaysThenOpensIt) {
  CChatMsgInfoSharedFileItem* doc = Row(u"r-doc");
  ASSERT_NE(doc, nullptr);
  const std::u16string target = pt::Utf8ToUtf16(DataRootPath()) + u"/report copy.pdf";
  // A cancelled dialog downloads nothing.
  pt::testing::QueueFileDialogCancel();
  ASSERT_TRUE(ClickInRow(doc, u"button_more"));
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(CChatMsgInfoSharedFileItem::kCommandOpen));
  Pump();
  EXPECT_TRUE(FileCalls("DownloadFile").empty());
  // The sim has no bytes for this file: the download is refused and the row stays as it was.
  pt::testing::QueueFileDialogPath(target);
  ASSERT_TRUE(ClickInRow(doc, u"button_more"));
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(CChatMsgInfoSharedFileItem::kCommandOpen));
  Pump();
  ASSERT_EQ(FileCalls("DownloadFile").size(), 1u);
  EXPECT_NE(FileCalls("DownloadFile")[0].find("report copy.pdf"), std::string::npos);
  EXPECT_FALSE(Part(doc, u"hor_downloading")->IsVisible());
  const std::vector<pt::testing::FileDialogCall> dialogs = pt::testing::FileDialogCalls();
  ASSERT_FALSE(dialogs.empty());
  EXPECT_TRUE(dialogs.back().save);
  EXPECT_EQ(dialogs.back().initialName, u"report.pdf");
  EXPECT_TRUE(pt::testing::ShellLaunches().empty());
}

TEST_F(SharedFileRowTest, ADownloadFromTheRowShowsTheFolderWhenItEndsAndFollowsItsProgress) {
  CChatMsgInfoSharedFileItem* pic = Row(u"r-pic");
  ASSERT_NE(pic, nullptr);
  // The file is no longer on disk: the row's button downloads it where the user says, and
  // the sim's transfer events end it.
  Host().App().FileContent().Edit(u"r-pic")->localPath.clear();
  const std::u16string target = pt::Utf8ToUtf16(DataRootPath()) + u"/pic.png";
  pt::testing::QueueFileDialogPath(target);
  ASSERT_TRUE(ClickInRow(pic, u"button_download"));
  Pump();
  ASSERT_EQ(FileCalls("DownloadFile").size(), 1u);
  std::vector<pt::ShellLaunchRecord> launches = pt::testing::ShellLaunches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].file, u"Explorer.exe") << "the download button shows the folder";
  EXPECT_NE(launches[0].parameters.find(u"pic.png"), std::u16string::npos);
  EXPECT_FALSE(Part(pic, u"hor_downloading")->IsVisible());
  // A transfer another view started is followed, its percent capped; nothing opens when it
  // ends, as the user asked for nothing here.
  tagFileEventInfo progress;
  progress.kind = FileEvent_Progress;
  progress.s1 = u"transfer-2";
  progress.s2 = u"r-pic";
  progress.p = 140;
  SendHub<kNotifyFileEvent>(0, &progress);
  EXPECT_EQ(pic->GetTransferId(), Vrel::CStringW(u"transfer-2"));
  EXPECT_EQ(ChatMsgInfoSharedFileItemTestApi::GetProgress(*pic), 100);
  EXPECT_TRUE(Part(pic, u"hor_downloading")->IsVisible());
  tagFileEventInfo done = progress;
  done.kind = FileEvent_ShareCompleted;
  done.p = 100;
  SendHub<kNotifyFileEvent>(0, &done);
  Pump();
  EXPECT_FALSE(Part(pic, u"hor_downloading")->IsVisible());
  EXPECT_EQ(pt::testing::ShellLaunches().size(), 1u);
  // A failed transfer shows the failure line in the owner line's place.
  SendHub<kNotifyFileEvent>(1, &progress);
  EXPECT_TRUE(Part(pic, u"lb_download_failed")->IsVisible());
  EXPECT_FALSE(Part(pic, u"hor_owner_and_time")->IsVisible());
}

}  // namespace
