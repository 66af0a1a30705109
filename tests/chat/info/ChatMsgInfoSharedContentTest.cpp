// The chat info panel's shared files and images, starred and pinned messages on the signed-in
// sim: the rows a section shows for a list's size and state, the file events and outdated
// content that change them, the stars and the pinned history's pages, and the answers and
// events that are not the panel's.

#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "chat/MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/info/ChatMsgInfoController.h"
#include "chat/info/ChatMsgInfoModel.h"
#include "chat/info/ChatMsgInfoPanel.h"
#include "chat/info/ChatMsgInfoSharedImageWall.h"
#include "chat/info/items/ChatMsgInfoClassifiedTagItem.h"
#include "chat/info/items/ChatMsgInfoMessageLists.h"
#include "chat/info/items/ChatMsgInfoSimpleItems.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/services/ChatSessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"
#include "sim/SimAppModule.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "win32/Utf.h"
#include "support/chat/ChatMsgInfoSharedFileItemTestApi.h"
#include "support/chat/ChatMsgInfoControllerTestApi.h"

namespace {

constexpr WCHAR kShrTeam[] = u"design-team@groups.sim.local";
constexpr long long kShrBase = 1700300000000;  // ms

using Ctl = CChatMsgInfoController;

std::u16string ShrFileId(int i) { return u"shr-file-" + pt::Utf8ToUtf16(std::to_string(i)); }

class ChatMsgInfoSharedContentTest : public pt::test::MessagePanelFixture {
 protected:
  // Fifteen plain messages of the team chat, one second apart, for the pinned history.
  bool EditDataSet(Json::Value& root) override {
    for (int i = 0; i < 15; ++i) {
      Json::Value m;
      m["session"] = "design-team@groups.sim.local";
      m["id"] = "shr-m-" + std::to_string(i);
      m["sender"] = "bo@sim.local";
      m["body"] = "pinned " + std::to_string(i);
      m["time"] = static_cast<Json::Int64>(1700200000000000LL + i * 1000000LL);
      root["messages"].append(m);
    }
    return true;
  }
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    page = OpenPage(kShrTeam);
    ASSERT_NE(page, nullptr);
    info = page->GetInfoController();
    ASSERT_NE(info, nullptr);
    view = info->GetPanel();
    ASSERT_NE(view, nullptr);
    page->RefreshMsgInfoPanel();
    view->GetList()->RemoveAll();
  }

  // Files shared in the team chat one second apart, newest last; `image` makes them JPEGs.
  void AddSharedFiles(int from, int count, bool image = false) {
    std::vector<sim::SimFileData> files;
    for (int i = from; i < from + count; ++i) {
      sim::SimFileData f;
      f.id = ShrFileId(i);
      f.name = image ? f.id + u".jpg" : f.id + u".txt";
      f.owner = u"bo@sim.local";
      f.fileType = image ? 1 : 0;
      f.time = kShrBase + i * 1000;
      f.sessions = {kShrTeam};
      f.hasShareList = true;
      f.shares.emplace_back(kShrTeam, kShrBase + i * 1000);
      files.push_back(std::move(f));
    }
    ASSERT_TRUE(Host().App().FileContent().AddFiles(std::move(files)));
  }
  // An expanded header of the section at the list's end; its index.
  int AddHeader(int section) {
    auto* header = new CChatMsgInfoClassifiedTagItem(view->GetManager(), info);
    const int at = view->GetItemCount();
    EXPECT_TRUE(view->InsertItem(header, at));
    header->SetSectionId(section);
    header->SetItemKind(Ctl::kKindHeader);
    header->ToggleCollapsed();
    return at;
  }
  // Expands a section the way a click on its header does.
  void Expand(int section) {
    const int at = AddHeader(section);
    info->BuildSectionRows(section, at + 1, true);
  }
  // The kinds of the section's rows after its header.
  std::vector<int> Kinds(int section) {
    std::vector<int> out;
    for (int i = 0; i < view->GetItemCount(); ++i) {
      CChatMsgInfoItemBase* row = view->GetInfoItemAt(i);
      if (row && row->GetSectionId() == section && row->GetItemKind() != Ctl::kKindHeader)
        out.push_back(row->GetItemKind());
    }
    return out;
  }
  int CountKind(int section, int kind) {
    int n = 0;
    for (int k : Kinds(section)) n += k == kind ? 1 : 0;
    return n;
  }
  template <class Row>
  Row* RowOf(int section, int kind) {
    for (int i = 0; i < view->GetItemCount(); ++i) {
      CChatMsgInfoItemBase* row = view->GetInfoItemAt(i);
      if (row && row->GetSectionId() == section && row->GetItemKind() == kind)
        return dynamic_cast<Row*>(row);
    }
    return nullptr;
  }
  void SetOutdatedLimit(long long limit) {
    ns_kavo_messager::RetentionRecord record;
    record.values[0] = 1;
    record.values[7] = limit;
    Host().Messenger().SetRetentionRecord(record);
  }
  sim::SimSession& Team() { return *Host().Messenger().EditGroup(kShrTeam); }

  CChatMsgController* page = nullptr;
  Ctl* info = nullptr;
  CChatMsgInfoPanel* view = nullptr;
};

}  // namespace

// Thirty rows at most; past them a view-all row, else the outdated tip while the newest file
// is within the messenger's limit; the bottom line closes the section.
TEST_F(ChatMsgInfoSharedContentTest, TheFilesSectionShowsThirtyRowsThenViewAllOrTheOutdatedTip) {
  struct Case {
    int files;
    bool limit;
    std::vector<int> tail;
  } cases[] = {
      {31, false, {Ctl::kKindViewAll, Ctl::kKindBottomLine}},
      {31, true, {Ctl::kKindViewAll, Ctl::kKindBottomLine}},
      {30, true, {Ctl::kKindFilesOutdatedTip, Ctl::kKindBottomLine}},
      {30, false, {Ctl::kKindBottomLine}},
  };
  AddSharedFiles(0, 31);
  sim::SimFileData* last = Host().App().FileContent().Edit(ShrFileId(30));
  ASSERT_NE(last, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files);
    SCOPED_TRACE(c.limit);
    view->GetList()->RemoveAll();
    last->hidden = c.files < 31;
    if (c.limit) SetOutdatedLimit(kShrBase);
    else Host().Messenger().SetRetentionRecord(ns_kavo_messager::RetentionRecord());
    Expand(Ctl::kSectionFiles);
    const std::vector<int> kinds = Kinds(Ctl::kSectionFiles);
    ASSERT_EQ(kinds.size(), 30 + c.tail.size());
    EXPECT_EQ(CountKind(Ctl::kSectionFiles, Ctl::kKindFile), 30);
    EXPECT_EQ(std::vector<int>(kinds.begin() + 30, kinds.end()), c.tail);
    // Newest share first.
    auto* first = RowOf<CChatMsgInfoSharedFileItem>(Ctl::kSectionFiles, Ctl::kKindFile);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::u16string(first->GetFileId().View()), ShrFileId(c.files - 1));
    EXPECT_EQ(ChatMsgInfoSharedFileItemTestApi::GetOriginCode(*first), 2);
    if (auto* all = RowOf<CChatMsgInfoViewAllItem>(Ctl::kSectionFiles, Ctl::kKindViewAll)) {
      EXPECT_EQ(std::u16string(all->GetButton()->GetText().View()),
                std::u16string(module_res::Text(chat_res::kStringInfoViewAllFiles).View()));
    }
  }
}

// More than a page: the first 40 come at once with a loading row, the next page through the
// store's answer, which the section shows; an answer for another request, or a failed one,
// changes nothing.
TEST_F(ChatMsgInfoSharedContentTest, ALaterPageArrivesThroughTheStoresAnswerAndOnlyItsOwn) {
  AddSharedFiles(0, 45);
  Host().App().FileContent().FailNextQueryPage(7);
  Expand(Ctl::kSectionFiles);
  EXPECT_EQ(ChatMsgInfoControllerTestApi::GetModel(*info)->GetFileCount(), 40u);
  EXPECT_TRUE(ChatMsgInfoControllerTestApi::GetModel(*info)->IsFilesQueryPending());
  Pump();  // the failed page: the list and its loading state stay
  EXPECT_EQ(ChatMsgInfoControllerTestApi::GetModel(*info)->GetFileCount(), 40u);
  EXPECT_TRUE(ChatMsgInfoControllerTestApi::GetModel(*info)->IsFilesQueryPending());

  view->GetList()->RemoveAll();
  Expand(Ctl::kSectionFiles);
  tagFileStatusRecord other;
  other.recordKind = FileStatus_QueryAnswer;
  other.s0 = kShrTeam;
  other.requestId = u"not-ours";
  other.fileIds = {Vrel::CStringW(ShrFileId(1).c_str())};
  CNotificationCenter::GetInstance()->SendNotification(kNotifyFileStatus, 0,
                                                       reinterpret_cast<LPARAM>(&other));
  tagFileStatusRecord state;  // the messenger's own page counts
  state.s0 = kShrTeam;
  CNotificationCenter::GetInstance()->SendNotification(kNotifyFileStatus, 1,
                                                       reinterpret_cast<LPARAM>(&state));
  EXPECT_EQ(ChatMsgInfoControllerTestApi::GetModel(*info)->GetFileCount(), 40u);
  Pump();
  EXPECT_EQ(ChatMsgInfoControllerTestApi::GetModel(*info)->GetFileCount(), 45u);
  EXPECT_FALSE(ChatMsgInfoControllerTestApi::GetModel(*info)->IsFilesQueryPending());
  EXPECT_TRUE(ChatMsgInfoControllerTestApi::GetModel(*info)->AreFilesAllLoaded());
  EXPECT_EQ(CountKind(Ctl::kSectionFiles, Ctl::kKindFile), 30);
  EXPECT_EQ(CountKind(Ctl::kSectionFiles, Ctl::kKindViewAll), 1);
  EXPECT_EQ(CountKind(Ctl::kSectionFiles, Ctl::kKindLoading), 0);
}

// Entries the store can't lend get no row: a loading row while a page is out, else the
// empty row.
TEST_F(ChatMsgInfoSharedContentTest, FilesWithoutObjectsShowLoadingWhilePendingElseEmpty) {
  CChatMsgInfoModel* model = ChatMsgInfoControllerTestApi::GetModel(*info);
  for (bool pending : {true, false}) {
    SCOPED_TRACE(pending);
    view->GetList()->RemoveAll();
    model->AddFile(u"shr-ghost-1", kShrTeam);
    model->AddFile(u"shr-ghost-2", kShrTeam);
    model->SetFilesQueryPending(pending);
    info->BuildFileRows(AddHeader(Ctl::kSectionFiles) + 1);
    EXPECT_EQ(
        Kinds(Ctl::kSectionFiles),
        (std::vector<int>{pending ? Ctl::kKindLoading : Ctl::kKindEmpty, Ctl::kKindBottomLine}));
  }
}

// A picture shared into the chat joins the images and, listable, the files too.
TEST_F(ChatMsgInfoSharedContentTest, AnImageListableAsAFileShowsAsTileAndAsFileRow) {
  Expand(Ctl::kSectionImages);
  Expand(Ctl::kSectionFiles);
  const size_t imagesBefore = ChatMsgInfoControllerTestApi::GetModel(*info)->GetImageCount();
  AddSharedFiles(0, 1, true);
  tagFileEventInfo event;
  event.kind = 2;
  event.s0 = kShrTeam;
  event.s2 = ShrFileId(0).c_str();
  CNotificationCenter::GetInstance()->SendNotification(kNotifyFileEvent, 0,
                                                       reinterpret_cast<LPARAM>(&event));
  EXPECT_EQ(ChatMsgInfoControllerTestApi::GetModel(*info)->GetImageCount(), imagesBefore + 1);
  EXPECT_NE(view->FindImageTile(ShrFileId(0).c_str(), Vrel::CStringW()), nullptr);
  EXPECT_NE(view->FindFileRow(ShrFileId(0).c_str(), Vrel::CStringW()), nullptr);

  // An operation the panel doesn't know changes nothing; a removal takes it from both.
  const std::vector<int> before = Kinds(Ctl::kSectionFiles);
  event.kind = 99;
  CNotificationCenter::GetInstance()->SendNotification(kNotifyFileEvent, 0,
                                                       reinterpret_cast<LPARAM>(&event));
  EXPECT_EQ(Kinds(Ctl::kSectionFiles), before);
  event.kind = 4;
  CNotificationCenter::GetInstance()->SendNotification(kNotifyFileEvent, 0,
                                                       reinterpret_cast<LPARAM>(&event));
  EXPECT_EQ(view->FindImageTile(ShrFileId(0).c_str(), Vrel::CStringW()), nullptr);
  EXPECT_EQ(view->FindFileRow(ShrFileId(0).c_str(), Vrel::CStringW()), nullptr);
}

// Outdated content: a time older than every shown file removes nothing; a newer one removes
// every entry from the first shown on.
TEST_F(ChatMsgInfoSharedContentTest, OutdatedContentRemovesFromTheFirstShownFileAtOrBeforeIt) {
  AddSharedFiles(0, 5);
  Expand(Ctl::kSectionFiles);
  ASSERT_EQ(CountKind(Ctl::kSectionFiles, Ctl::kKindFile), 5);
  LONGLONG range[2] = {0, kShrBase - 1};
  auto send = [&] {
    CNotificationCenter::GetInstance()->SendNotification(kNotifyListFilesOutdated,
                                                         reinterpret_cast<WPARAM>(kShrTeam),
                                                         reinterpret_cast<LPARAM>(range));
  };
  send();
  EXPECT_EQ(CountKind(Ctl::kSectionFiles, Ctl::kKindFile), 5);
  range[1] = kShrBase + 2 * 1000;  // the third file's time: it and the older two go
  send();
  EXPECT_EQ(ChatMsgInfoControllerTestApi::GetModel(*info)->GetFileCount(), 2u);
  EXPECT_EQ(CountKind(Ctl::kSectionFiles, Ctl::kKindFile), 2);
  range[1] = kShrBase + 100 * 1000;
  send();
  EXPECT_EQ(ChatMsgInfoControllerTestApi::GetModel(*info)->GetFileCount(), 0u);
  EXPECT_EQ(CountKind(Ctl::kSectionFiles, Ctl::kKindFile), 0);
}

// The last unstar leaves the empty row; a star while it shows builds the list.
TEST_F(ChatMsgInfoSharedContentTest, TheLastUnstarShowsTheEmptyRowAndAStarBuildsTheList) {
  const LONGLONG time = Team().Messages().front()->serverTime;
  CChatMsgInfoModel* model = ChatMsgInfoControllerTestApi::GetModel(*info);
  model->ClearStarredTimes();
  model->AddStarredTime(time);
  const int header = AddHeader(Ctl::kSectionStarred);
  info->BuildStarredRows(header + 1);
  ASSERT_EQ(CountKind(Ctl::kSectionStarred, Ctl::kKindStarredList), 1);

  StarEventRecord record;
  record.sessionId = kShrTeam;
  record.serverTime = time;
  record.starred = false;
  CNotificationCenter::GetInstance()->SendNotification(kNotifyStarredMessagesChanged,
                                                       reinterpret_cast<WPARAM>(&record), 0);
  EXPECT_EQ(Kinds(Ctl::kSectionStarred), (std::vector<int>{Ctl::kKindEmpty, Ctl::kKindBottomLine}));
  record.starred = true;
  CNotificationCenter::GetInstance()->SendNotification(kNotifyStarredMessagesChanged,
                                                       reinterpret_cast<WPARAM>(&record), 0);
  auto* list = RowOf<CChatMsgInfoStarredMessagesList>(Ctl::kSectionStarred, Ctl::kKindStarredList);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetMessageCount(), 1);

  // An answer to a request the panel didn't make changes nothing.
  const std::vector<int> before = Kinds(Ctl::kSectionStarred);
  StarredIdsBySession answer{{kShrTeam, {std::u16string(Team().Messages()[1]->id)}}};
  CNotificationCenter::GetInstance()->SendNotification(
      kNotifyStarredMessagesResult, reinterpret_cast<WPARAM>(u"sim-starred-unknown"),
      reinterpret_cast<LPARAM>(&answer));
  EXPECT_EQ(Kinds(Ctl::kSectionStarred), before);
  EXPECT_EQ(model->GetStarredTimes().size(), 1u);
}

// Fifteen pinned messages: ten and the view-all row once the history's sync ends; asking for
// more shows all fifteen and drops the view-all row.
TEST_F(ChatMsgInfoSharedContentTest, FifteenPinnedShowTenAndViewAllThenFifteen) {
  sim::SimSession& team = Team();
  team.pinHistory.clear();
  for (int i = 0; i < 15; ++i)
    team.pinHistory.push_back(u"shr-m-" + pt::Utf8ToUtf16(std::to_string(i)));
  Expand(Ctl::kSectionPinned);
  Pump();  // the history's sync: nothing more on the server
  auto* list = RowOf<CChatMsgInfoPinHistoryList>(Ctl::kSectionPinned, Ctl::kKindPinnedList);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetMessageCount(), 10);
  EXPECT_EQ(Kinds(Ctl::kSectionPinned),
            (std::vector<int>{Ctl::kKindPinnedList, Ctl::kKindViewAll, Ctl::kKindBottomLine}));
  auto* all = RowOf<CChatMsgInfoViewAllItem>(Ctl::kSectionPinned, Ctl::kKindViewAll);
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(std::u16string(all->GetButton()->GetText().View()),
            std::u16string(module_res::Text(chat_res::kStringInfoViewAllPinned).View()));

  // The view-all row's click pages on.
  ASSERT_TRUE(all->GetButton()->Activate());
  Pump();
  EXPECT_EQ(list->GetMessageCount(), 15);
  EXPECT_EQ(Kinds(Ctl::kSectionPinned),
            (std::vector<int>{Ctl::kKindPinnedList, Ctl::kKindBottomLine}));
}

// The pinned link row's markup carries the session id: an id that holds braces gets the
// words plain.
TEST_F(ChatMsgInfoSharedContentTest, APinnedLinkForASessionIdWithBracesIsPlain) {
  for (const WCHAR* id : {u"lost@groups.sim.local", u"odd{a x}@groups.sim.local"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(id));
    view->GetList()->RemoveAll();
    view->SetSessionId(id);
    const int header = AddHeader(Ctl::kSectionPinned);
    info->AddLoadingRow(Ctl::kSectionPinned, header + 1);
    const LONGLONG ended = -1;
    CNotificationCenter::GetInstance()->SendNotification(
        kNotifyPinHistorySynced, reinterpret_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&ended));
    auto* link = RowOf<CChatMsgInfoTextLinkItem>(Ctl::kSectionPinned, Ctl::kKindTextLink);
    ASSERT_NE(link, nullptr);
    const std::u16string text(link->GetText().View());
    const bool braces = std::u16string(id).find(u'{') != std::u16string::npos;
    EXPECT_EQ(text.find(u"{a ") != std::u16string::npos, !braces) << pt::Utf16ToUtf8(text);
  }
}

// Records that never came (null payloads, a pinned page without its session) change no
// section: every expanded section keeps its rows.
TEST_F(ChatMsgInfoSharedContentTest, NullRecordsChangeNoSection) {
  AddSharedFiles(0, 3);
  for (int section : {Ctl::kSectionImages, Ctl::kSectionFiles, Ctl::kSectionWhiteboards,
                      Ctl::kSectionStarred, Ctl::kSectionPinned})
    Expand(section);
  Pump();
  auto allKinds = [&] {
    std::vector<std::vector<int>> out;
    for (int section : {5, 6, 8, 9, 7}) out.push_back(Kinds(section));
    return out;
  };
  const std::vector<std::vector<int>> before = allKinds();
  const LONGLONG anchor = 5;
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  const struct {
    const char* name;
    UINT id;
    WPARAM first;
    LPARAM second;
  } rows[] = {
      {"177 null", kNotifyFileEvent, 0, 0},
      {"178 null", kNotifyFileStatus, 0, 0},
      {"178 null with an error", kNotifyFileStatus, 7, 0},
      {"308 null", kNotifyStarredMessagesResult, reinterpret_cast<WPARAM>(u"sim-starred-1"), 0},
      {"308 no request id", kNotifyStarredMessagesResult, 0, 0},
      {"starred change null", kNotifyStarredMessagesChanged, 0, 0},
      {"335 null range", kNotifyListFilesOutdated, reinterpret_cast<WPARAM>(kShrTeam), 0},
      {"335 no session", kNotifyListFilesOutdated, 0, 0},
      {"204 no session", kNotifyPinHistorySynced, 0, reinterpret_cast<LPARAM>(&anchor)},
      {"204 null anchor", kNotifyPinHistorySynced, reinterpret_cast<WPARAM>(kShrTeam), 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    hub->SendNotification(row.id, row.first, row.second);
    Pump();
    EXPECT_EQ(allKinds(), before);
  }
}
