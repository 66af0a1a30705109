// The all-files page on the signed-in module, opened as the chat list's all-files row opens
// it: when its searches run, what each query carries, which hits become rows or tiles,
// what the answers, failures and empty states show and announce, how file events and the
// row refresh move rows, and the stored view order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatListFixture.h"
#include "chat/SharedFilesData.h"
#include "chat/ResourceIds.h"
#include "chat/info/ChatMsgInfoSharedFileItem.h"
#include "chat/info/ChatMsgInfoSharedImageItem.h"
#include "chat/info/ChatMsgInfoSharedImageWall.h"
#include "chat/list/ChatAllFilesController.h"
#include "chat/list/ChatAllFilesPanel.h"
#include "chat/messages/MsgLoadingItem.h"
#include "controls/ListUIEx.h"
#include "host/FileQueryRecord.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "search/widgets/FilterViewUI.h"
#include "sim/SimHost.h"
#include "support/chat/AllFilesControllerTestApi.h"
#include "support/chat/AllFilesPanelTestApi.h"
#include "support/platform/ResString.h"
#include "support/platform/UiInput.h"
#include "win32/Utf.h"
#include "support/chat/ChatMsgInfoSharedFileItemTestApi.h"

namespace {

constexpr char16_t kAfPageId[] = u"special_session_all_files";
constexpr char16_t kAfSelf[] = u"ada.quill@sim.local";
constexpr char16_t kAfTeam[] = u"design-team@groups.sim.local";
// Share times are in milliseconds. Apart from t-early, the other entries added below lie 1 to 6 ms
// under this one, so t-ok must head a list that puts the newest share first.
constexpr long long kAfLatest = 1700002000000;

Json::Value AfFile(const std::string& id, const std::string& name, const std::string& owner,
                   long long time) {
  return pt::test::SharedFileEntry(id, name, owner, time);
}

std::string AfNarrow(const Vrel::CStringW& text) { return pt::Utf16ToUtf8(text.View()); }

// Seeds the host's files, opens the page, drives it with clicks, typing and direct calls, and
// reads back rows, announcements and recorded queries. Time moves through Advance, so a test can
// stop one millisecond short of a delay. OpenPage must have set page and view before the other
// helpers use them.
class AllFilesPageTest : public pt::test::ChatListFixture {
 protected:
  // Entries are appended to the files the data set already holds, and some tests use those too:
  // plan.pdf, for one, is not added here.
  bool EditDataSet(Json::Value& root) override {
    root["app"]["allFiles"] = true;
    Json::Value& files = root["files"];
    files.append(AfFile("t-ok", "notes.txt", "alex@sim.local", kAfLatest));
    files.append(AfFile("t-early", "early.txt", "alex@sim.local", 999));
    files.append(AfFile("t-noname", "", "alex@sim.local", kAfLatest - 1));
    Json::Value hidden = AfFile("t-hidden", "hidden.txt", "alex@sim.local", kAfLatest - 2);
    hidden["hidden"] = true;
    files.append(hidden);
    Json::Value gone = AfFile("t-state6", "state6.txt", "alex@sim.local", kAfLatest - 3);
    gone["state"] = 6;
    files.append(gone);
    // The leading bytes are U+202E in UTF-8, the right-to-left override, which would make the rest
    // of the name display backwards. The hex escape ends at t because t is no hex digit.
    files.append(AfFile("t-rtl", "\xE2\x80\xAEtxt.exe", "bo@sim.local", kAfLatest - 4));
    files.append(AfFile("t-marks", "x%1%2.txt", "bo@sim.local", kAfLatest - 5));
    Json::Value pic = AfFile("t-pic", "pic.png", "alex@sim.local", kAfLatest - 6);
    pic["type"] = 4;
    files.append(pic);
    EditFiles(files);
    return true;
  }
  virtual void EditFiles(Json::Value&) {}

  void SetUp() override {
    pt::test::ChatListFixture::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it is checked here
    // before the main frame is used.
    if (HasFatalFailure()) return;
    SetMainFramePage(2);
    Advance(100);
    hwnd = FindWindowOfClass(pt::test::kMainFrameClass);
    ASSERT_NE(hwnd, nullptr);
  }

  // Leaves the first search still waiting, so a test can measure its delay from here.
  void OpenPage() {
    chat->OpenChatSession(kAfPageId, 1, 1);
    Pump();
    page = pages->GetAllFilesController();
    ASSERT_NE(page, nullptr);
    view = page->GetPanel();
    ASSERT_NE(view, nullptr);
  }
  // Opens the page and lets its first search answer.
  void OpenAndLoad() {
    OpenPage();
    // 600 ms is longer than the 550 ms the first search waits and the 500 ms that later ones do;
    // the other helpers use the same span.
    Advance(600);
  }
  void ShowTab(const WCHAR* name) {
    ASSERT_TRUE(pt::test::UiClick(hwnd, name));
    Advance(600);
  }
  // Replaces the search box's text as the user would, and lets the search answer.
  void Search(const WCHAR* keyword) {
    DuiLib::CControlUI* box = view->FindSubControl(u"edit_search_filter");
    ASSERT_NE(box, nullptr);
    // UiType adds to the text already in the box, so the old keyword is emptied first.
    box->SetText(u"");
    // An empty keyword leaves nothing to type, so the page is then told of the change directly.
    if (*keyword) ASSERT_TRUE(pt::test::UiType(hwnd, u"edit_search_filter", keyword));
    else page->OnFilterChanged();
    Advance(600);
  }
  CFilterViewUI* Filter(const WCHAR* name) {
    DuiLib::CControlUI* control = view->FindSubControl(name);
    return control ? static_cast<CFilterViewUI*>(control->GetInterface(u"FilterView")) : nullptr;
  }
  void SelectFilter(const WCHAR* name, int index) {
    CFilterViewUI* filter = Filter(name);
    ASSERT_NE(filter, nullptr);
    filter->SelectItem(index);
    page->OnFilterChanged();
    Advance(600);
  }
  // Ids come in list order, so front() is the top row and back() the bottom one. Images shown on
  // the wall are not among them.
  std::vector<std::string> RowIds() const {
    std::vector<std::string> ids;
    for (CChatMsgInfoSharedFileItem* row : view->GetFileRows())
      ids.push_back(AfNarrow(row->GetFileId()));
    return ids;
  }
  CChatMsgInfoSharedFileItem* Row(const WCHAR* fileId) const {
    return view->FindFileRow(Vrel::CStringW(fileId));
  }
  // A status is a CMsgLoadingItem in the list's first place; anything else there, or an empty
  // list, gives an empty text. Trailing line ends are dropped so that the result compares equal to
  // the bare resource string.
  std::u16string StatusText() const {
    CListUIEx* list = AllFilesPanelTestApi::GetFileList(*view);
    DuiLib::CControlUI* item = list && list->GetCount() > 0 ? list->GetItemAt(0) : nullptr;
    auto* status = dynamic_cast<CMsgLoadingItem*>(item);
    std::u16string text = status ? std::u16string(status->GetAccText().GetData()) : u"";
    while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r')) text.pop_back();
    return text;
  }
  const std::vector<ns_kavo_messager::FileQueryRecord>& Queries() {
    return Host().App().SearchMgr().FileQueries();
  }
  bool Has(const std::vector<std::string>& ids, const std::string& id) const {
    for (const std::string& i : ids)
      if (i == id) return true;
    return false;
  }

  HWND hwnd = nullptr;
  CChatAllFilesController* page = nullptr;
  CChatAllFilesPanel* view = nullptr;
};

// Both delays are checked to the millisecond: no query after 549 ms, one after 550. Typing again
// restarts the 500 ms wait: with "no" at 0 ms and "tes" at 300 ms the search is due at 800, so at
// 799 there is still one query, and the second carries the whole word "notes".
TEST_F(AllFilesPageTest, FirstShowSearchesAfter550MsAndChangesAfter500MsOfQuiet) {
  OpenPage();
  Advance(549);
  EXPECT_EQ(Queries().size(), 0u);
  Advance(1);
  ASSERT_EQ(Queries().size(), 1u);
  // The first tab fixes the sender to the user.
  EXPECT_EQ(Queries()[0].senderId, kAfSelf);
  EXPECT_EQ(Queries()[0].pageSize, 99);
  EXPECT_EQ(Queries()[0].pageFlag, 1);
  EXPECT_EQ(Queries()[0].fileType, 1);
  Pump();
  ASSERT_TRUE(pt::test::UiType(hwnd, u"edit_search_filter", u"no"));
  Advance(300);
  ASSERT_TRUE(pt::test::UiType(hwnd, u"edit_search_filter", u"tes"));
  Advance(499);
  EXPECT_EQ(Queries().size(), 1u);
  Advance(1);
  ASSERT_EQ(Queries().size(), 2u);
  EXPECT_EQ(Queries()[1].keyword, u"notes");
}

// SelectFilter waits out the delay, so an unchanged query count means that the search was held
// back, not just late.
TEST_F(AllFilesPageTest, CustomTimeWithoutRangeStartsNoSearch) {
  OpenAndLoad();
  const size_t before = Queries().size();
  SelectFilter(u"filter_when", CChatAllFilesPanel::kTimeCustom);
  EXPECT_EQ(Queries().size(), before);
}

TEST_F(AllFilesPageTest, OnlyTheNewestRequestFillsThePage) {
  OpenAndLoad();
  ShowTab(u"tbtn_all_files");
  page->RunFileSearch(Vrel::CStringW(u"notes"));
  // Read before the next call, which gives the page a new request id.
  const Vrel::CStringW older = AllFilesControllerTestApi::RequestId(*page);
  page->RunFileSearch(Vrel::CStringW(u"pic"));
  Pump();
  EXPECT_EQ(RowIds(), std::vector<std::string>{"t-pic"});
  // The older request's answer, a record of another id and no record change nothing.
  Host().Script().FileSearchResult(older.Str(), 0, 1);
  Pump();
  tagStringIntRecord other;
  other.text = u"sim-file-search-999";
  SendHub<kNotifyFileSearchResult>(&other, 0);
  SendHub<kNotifyFileSearchResult>(nullptr, 0);
  EXPECT_EQ(RowIds(), std::vector<std::string>{"t-pic"});
}

// The images choice sets both imagesOnly and fileType 2 in the query, where the first tab's query
// has fileType 1, and the hits become tiles of 163 by 110 instead of rows.
TEST_F(AllFilesPageTest, ImagesGoToTheWallAndTheListHides) {
  OpenAndLoad();
  ShowTab(u"tbtn_all_files");
  SelectFilter(u"filter_file_type", CChatAllFilesPanel::kFileTypeImages);
  EXPECT_EQ(Queries().back().imagesOnly, 1);
  EXPECT_EQ(Queries().back().fileType, 2);
  CChatMsgInfoSharedImageWall* wall = view->GetImageWall();
  ASSERT_NE(wall, nullptr);
  EXPECT_TRUE(wall->IsVisible());
  EXPECT_FALSE(AllFilesPanelTestApi::GetFileList(*view)->IsVisible());
  CChatMsgInfoSharedImageItem* tile = wall->FindTile(Vrel::CStringW(u"t-pic"), Vrel::CStringW());
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->GetFixedWidth(), 163);
  EXPECT_EQ(tile->GetFixedHeight(), 110);
  // The count is taken from the wall because the data set may hold other images than t-pic. The
  // keyword is empty, so the text ends with the space after "for".
  EXPECT_EQ(AfNarrow(AllFilesControllerTestApi::GetLastAnnouncement(*page)),
            std::to_string(wall->GetTileCount()) + " files found for ");
  EXPECT_TRUE(RowIds().empty());
}

// The rows are read once and each seeded id is looked up in them. The last case shows that an
// image is a row like any other file as long as the filter is not on images.
TEST_F(AllFilesPageTest, HitsThatFailTheListingTestAreNotListed) {
  OpenAndLoad();
  ShowTab(u"tbtn_all_files");
  const std::vector<std::string> ids = RowIds();
  const struct {
    const char* name;
    const char* fileId;
    bool listed;
  } rows[] = {
      {"a share time under a second", "t-early", false},
      {"an empty name", "t-noname", false},
      {"the hidden flag", "t-hidden", false},
      {"state 6", "t-state6", false},
      {"an ordinary file", "t-ok", true},
      {"an image on the all-types filter", "t-pic", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Has(ids, row.fileId), row.listed);
  }
  // Newest share first.
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.front(), "t-ok");
}

// The name is checked both plain and with a matching keyword. The loop must end on txt.exe: the
// highlight check after it relies on that keyword still being in the box and expects one range for
// the one match.
TEST_F(AllFilesPageTest, RightToLeftMarkNeverShowsInAName) {
  OpenAndLoad();
  ShowTab(u"tbtn_all_files");
  for (const WCHAR* keyword : {u"", u"txt.exe"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(keyword));
    Search(keyword);
    CChatMsgInfoSharedFileItem* row = Row(u"t-rtl");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetFileName(), u"txt.exe");
  }
  EXPECT_EQ(ChatMsgInfoSharedFileItemTestApi::GetHighlightRanges(*Row(u"t-rtl")).size(), 1u);
}

// The keyword is put into a text that has placeholders of its own. The %1%2 case would come out
// changed if the finished text went through the replacement again.
TEST_F(AllFilesPageTest, CountsAreAnnouncedWithTheKeywordAsItWasTyped) {
  OpenAndLoad();
  ShowTab(u"tbtn_all_files");
  const struct {
    const char* name;
    const WCHAR* keyword;
    std::u16string announced;
  } rows[] = {
      {"one file", u"notes", u"1 file found for notes"},
      {"two files", u"pdf", u"2 files found for pdf"},
      {"placeholders typed", u"%1%2", u"1 file found for %1%2"},
      {"nothing", u"no-such-file", pt::test::ResString(chat_res::kStringAllFilesNoMatch)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Search(row.keyword);
    EXPECT_EQ(AllFilesControllerTestApi::GetLastAnnouncement(*page), row.announced.c_str());
  }
}

TEST_F(AllFilesPageTest, AFailedSearchShowsAndAnnouncesItsText) {
  OpenAndLoad();
  // Armed after the first load, so that the search which the tab click starts is the one to fail.
  Host().Script().FailNextFileSearch();
  ShowTab(u"tbtn_all_files");
  const std::u16string failed = pt::test::ResString(chat_res::kStringAllFilesSearchFailed);
  EXPECT_EQ(StatusText(), failed);
  EXPECT_EQ(AllFilesControllerTestApi::GetLastAnnouncement(*page), failed.c_str());
  EXPECT_TRUE(RowIds().empty());
}

// The steps build on each other. t-ok is listed when the loop starts, so the first call has to
// take its row away; the self chat then brings it back although the file was shared in the team
// chat.
TEST_F(AllFilesPageTest, TheSelfChatLooksForSharesInAnyChat) {
  OpenAndLoad();
  ShowTab(u"tbtn_all_files");
  const struct {
    const char* name;
    const WCHAR* session;
    bool shown;
  } rows[] = {
      {"a chat the file was not shared in", u"alex@sim.local", false},
      {"the self chat", kAfSelf, true},
      {"the chat it was shared in", kAfTeam, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    page->AddFileRow(Vrel::CStringW(u"t-ok"), Vrel::CStringW(row.session), {}, Vrel::CStringW());
    EXPECT_EQ(Row(u"t-ok") != nullptr, row.shown);
  }
}

// Each moving case uses a different file, so its row is not already at the end when the event
// comes: t-ok goes last, then t-marks below it, then t-rtl below both. Kinds 11, 7 and a failed 10
// end alike, while kind 4 takes the row out.
TEST_F(AllFilesPageTest, FileEventsRemoveMoveAndProgressRows) {
  OpenAndLoad();
  ShowTab(u"tbtn_all_files");
  ASSERT_EQ(RowIds().front(), "t-ok");
  const struct {
    const char* name;
    int kind;
    int result;
    const WCHAR* fileId;
    bool listed;
    bool last;
  } rows[] = {
      {"changed (11): the row moves to the end", 11, 0, u"t-ok", true, true},
      {"removed while the file is there (7): as changed", 7, 0, u"t-marks", true, true},
      {"a failed share (10): as changed", 10, 1, u"t-rtl", true, true},
      {"gone (4): the row goes", 4, 0, u"t-pic", false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().FileEvent(row.kind, u"", row.fileId, 0, row.result);
    Pump();
    const std::vector<std::string> ids = RowIds();
    EXPECT_EQ(Has(ids, pt::Utf16ToUtf8(row.fileId)), row.listed);
    if (row.last) {
      EXPECT_EQ(ids.back(), pt::Utf16ToUtf8(row.fileId));
    }
  }
  // A transfer's progress reaches the row, capped at 100; no record changes nothing.
  Host().Script().FileEvent(0, u"transfer-1", u"t-ok", 140, 0);
  Pump();
  EXPECT_EQ(ChatMsgInfoSharedFileItemTestApi::GetProgress(*Row(u"t-ok")), 100);
  EXPECT_EQ(Row(u"t-ok")->GetTransferId(), u"transfer-1");
  const size_t count = RowIds().size();
  SendHub<kNotifyFileEvent>(0, nullptr);
  EXPECT_EQ(RowIds().size(), count);
}

// The refresh runs 5000 ms after the notification. Before it t-marks is not last, as t-pic is 1 ms
// older. Its new time is later than t-ok's, yet the row goes to the end: a moved row is appended,
// not sorted in.
TEST_F(AllFilesPageTest, TheRowRefreshMovesARowWhoseShareTimeChanged) {
  OpenAndLoad();
  ShowTab(u"tbtn_all_files");
  ASSERT_EQ(RowIds().front(), "t-ok");
  Host().Script().SetFileShareTime(u"t-marks", kAfLatest + 10);
  PostHub<kNotifyChatListRefresh>(0, 0);
  Advance(4999);
  EXPECT_NE(RowIds().back(), "t-marks");
  Advance(1);
  EXPECT_EQ(RowIds().back(), "t-marks");
  EXPECT_EQ(Row(u"t-marks")->GetShareTime(), kAfLatest + 10);
}

// The flag is read before and after the event, so the load is ruled out as the cause.
TEST_F(AllFilesPageTest, OutdatedFilesStartTheRowRefresh) {
  OpenAndLoad();
  EXPECT_FALSE(AllFilesControllerTestApi::IsRowRefreshPending(*page));
  Host().Script().FilesOutdated(0, 1, {std::u16string(kAfTeam)});
  Pump();
  EXPECT_TRUE(AllFilesControllerTestApi::IsRowRefreshPending(*page));
}

TEST_F(AllFilesPageTest, TheViewOrderIsStoredAndReadBackAtSignIn) {
  OpenAndLoad();
  // The filter's index and the stored number differ: index 1 is stored as 1, but index 0 as 2.
  for (const auto& [index, stored] : {std::pair{1, 1}, std::pair{0, 2}}) {
    SCOPED_TRACE(index);
    SelectFilter(u"filter_view_order", index);
    // No time passes after this call, so the query checked below is the one SelectFilter waited
    // for.
    page->OnViewOrderChanged();
    EXPECT_EQ(Host().App().SearchMgr().GetFileSortOrder(), stored);
    EXPECT_EQ(Queries().back().fileOrder, stored);
  }
  // The loop ended on index 0. The stored order now changes without the page being told, so
  // finding index 1 afterwards proves that the sign-in result made it read the order again.
  Host().App().SearchMgr().SetFileSortOrder(1);
  SendHub<kNotifySignInResult>(0, 0);
  EXPECT_EQ(view->GetViewOrderIndex(), 1);
}

// The demo host reads the page through its facts: the tab, the rows' names and owners, the
// keyword and the announcement.
TEST_F(AllFilesPageTest, TheFactsTellTheTabTheRowsAndTheAnnouncement) {
  OpenAndLoad();
  const IAllFilesPageFacts& facts = *page;
  EXPECT_EQ(facts.GetTabName(), u"my files");
  // Without this check the loop below would pass on an empty list.
  ASSERT_FALSE(facts.GetShownRows().empty());
  for (const IAllFilesPageFacts::Row& row : facts.GetShownRows()) EXPECT_EQ(row.owner, u"Me");
  ShowTab(u"tbtn_all_files");
  Search(u"plan");
  EXPECT_EQ(facts.GetTabName(), u"all files");
  ASSERT_EQ(facts.GetShownRows().size(), 1u);
  EXPECT_EQ(facts.GetShownRows()[0].name, u"plan.pdf");
  EXPECT_EQ(facts.GetShownRows()[0].owner, u"Alex Rivera");
  EXPECT_EQ(facts.GetSearchKeyword(), u"plan");
  EXPECT_EQ(facts.GetLastAnnouncedText(), u"1 file found for plan");
}

// Every file hidden: each search lists nothing, and the empty state speaks for the tab.
class AllFilesEmptyPageTest : public AllFilesPageTest {
 protected:
  void EditFiles(Json::Value& files) override {
    for (Json::Value& file : files) file["hidden"] = true;
  }
};

// What is shown and what is announced differ here: the status text depends on the tab, while the
// announcement is the no-match text in each case. With a keyword the no-match text is shown too,
// in place of the tab's own.
TEST_F(AllFilesEmptyPageTest, EmptyStatesFollowTheTab) {
  OpenAndLoad();
  const struct {
    const char* name;
    const WCHAR* tab;
    const WCHAR* keyword;
    UINT text;
  } rows[] = {
      {"my files", u"tbtn_my_files", u"", chat_res::kStringAllFilesEmptyMine},
      {"all files", u"tbtn_all_files", u"", chat_res::kStringAllFilesEmptyAll},
      {"whiteboards", u"tbtn_whiteboards", u"", chat_res::kStringAllFilesEmptyWhiteboards},
      {"a keyword", u"tbtn_all_files", u"notes", chat_res::kStringAllFilesNoMatch},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ShowTab(row.tab);
    Search(row.keyword);
    EXPECT_EQ(StatusText(), pt::test::ResString(row.text));
    EXPECT_EQ(AllFilesControllerTestApi::GetLastAnnouncement(*page),
              pt::test::ResString(chat_res::kStringAllFilesNoMatch).c_str());
  }
}

}  // namespace
