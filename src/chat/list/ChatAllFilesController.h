#pragma once
// The all-files page's controller (controller id 10016 below the chat page): it finds the
// files shared in the user's chats through the backend search manager and shows them as
// file rows, or as image tiles while the file-type filter is on images. Every change of tab,
// filter or keyword runs one search 500 ms after the last change (the first showing 50 ms
// before that); each search's answer fills the page, with no paging. The hub brings the
// answers, the file events and the chat list's refreshes; the rows and tiles reach the
// backend through the controller's share-panel face. The people and chat filters' choices
// are its filter choices'.

#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>

#include "chat/info/ChatMsgInfoSharedFileItem.h"
#include "chat/info/ISharePanel.h"
#include "chat/list/AllFilesPageFacts.h"
#include "chat/list/ChatAllFilesEventHandler.h"
#include "chat/list/ChatAllFilesFilterChoices.h"
#include "module/NotificationCenter.h"
#include "module/PTUIControllerBase.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CChatAllFilesPanel;
class IWebFile;
class AllFilesControllerTestApi;
struct tagFileEventInfo;
struct tagStringIntRecord;

class CChatAllFilesController : public CPTUIControllerBase,
                                public CChatAllFilesEventHandler,
                                public INotifcationHandler,
                                public ISharePanel,
                                public Vrel::CTimerProc,
                                public IAllFilesPageFacts {
 public:
  static constexpr UINT kControllerId = 10016;
  static constexpr UINT kFirstLoadMs = 50;
  static constexpr UINT kKeywordPauseMs = 500;
  static constexpr UINT kRowRefreshMs = 5000;
  static constexpr int kImageTileWidth = 163;
  static constexpr int kImageTileHeight = 110;

  explicit CChatAllFilesController(CPTUIControllerBase* owner);
  ~CChatAllFilesController() override;
  CChatAllFilesController(const CChatAllFilesController&) = delete;
  CChatAllFilesController& operator=(const CChatAllFilesController&) = delete;

  // ---- the controller ----
  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  // The view, made on the first call with this controller as its layout's callback; the
  // first paint manager given is kept.
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  CPTUIViewBase* GetView() override;
  CChatAllFilesPanel* GetPanel() const { return m_pView; }
  // The page's control classes: names compared with case here, without case in
  // CreateControlEx; null for any other.
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  DuiLib::CControlUI* CreateControlEx(LPCTSTR pstrClass,
                                      DuiLib::CPaintManagerUI* pManager) override;

  // The chat page shows the page: its first showing searches 50 ms later.
  void ScheduleFirstLoad();
  // The rows are looked at again 5,000 ms from now, unless such a look is pending.
  void StartRowRefresh();

  // ---- the view's face ----
  void OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) override;
  void OnFilterChanged() override;
  void OnFilterSearchTextChanged(const Vrel::CStringW& text, int sessionFilter) override;
  void OnViewOrderChanged() override;
  bool IsFilterItemValid(const Vrel::CStringW& id) override;
  void GetFilterItemText(const Vrel::CStringW& id, Vrel::CStringW& text) override;

  // ---- the hub and the timers ----
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  // kNotifyQueryQuit: 1 while a filter's drop-down list is open.
  int QueryNotification(UINT id, WPARAM value1, LPARAM value2) override;
  void OnTimer(Vrel::CTimerID* timer) override;

  // ---- the rows' face ----
  int ReservedQuery() override { return 0; }
  void ReservedNotice() override {}
  int CancelDownload(const Vrel::CStringW& requestId, const Vrel::CStringW& fileId) override;
  void ReservedCommand() override {}
  int PassFileQuery(const Vrel::CStringW& fileId, const Vrel::CStringW& text) override;
  void ShareFileToSession(const Vrel::CStringW& fileId) override;
  void ShareFileToChats(const Vrel::CStringW& fileId) override;
  int DownloadFile(const Vrel::CStringW& fileId, const Vrel::CStringW& path,
                   Vrel::CStringW& requestId, int retry) override;
  int RequestPreview(const Vrel::CStringW& fileId, Vrel::CStringW& requestId) override;
  void OnFileRemovedFromSession(const Vrel::CStringW&, const Vrel::CStringW&) override {}
  void ReservedRefresh() override {}

  // ---- searching ----
  // Starts a search with the view's filters and the keyword; the page shows its loading row
  // once the backend took it.
  void RunFileSearch(const Vrel::CStringW& keyword);
  void OnFileSearchResult(const tagStringIntRecord* record);
  // Lists the file at the end: its entry replaces any of the same file id, and its row is
  // shown when the file has a share in the time filter's range.
  void AddFileRow(const Vrel::CStringW& fileId, const Vrel::CStringW& sessionId,
                  const SharedFileHighlights& ranges, const Vrel::CStringW& highlightText);

  const Vrel::CStringW& GetKeyword() const { return m_keyword; }
  size_t GetEntryCount() const { return m_entries.size(); }

  // ---- the page's facts ----
  std::u16string GetTabName() const override;
  std::u16string GetSearchKeyword() const override { return std::u16string(m_keyword.View()); }
  std::vector<Row> GetShownRows() const override;
  std::u16string GetLastAnnouncedText() const override {
    return std::u16string(m_lastAnnouncement.View());
  }

 private:
  friend class AllFilesControllerTestApi;

  bool IsRowRefreshPending() const { return m_refreshTimer.IsRunning(); }
  // What the page last announced to screen readers.
  const Vrel::CStringW& GetLastAnnouncement() const { return m_lastAnnouncement; }

  // A listed file. Its share time is read once, when the entry goes into the set, so the
  // set's order never depends on what the backend answers later.
  struct FileEntry {
    Vrel::CStringW fileId;
    Vrel::CStringW sessionId;
    int64_t shareTime = 0;
    bool hasFile = false;
  };
  // Newer shares first; equal times by file id without case, the greater first; entries
  // without a file last, all of them one entry.
  struct EntryOrder {
    bool operator()(const FileEntry& a, const FileEntry& b) const;
  };
  using EntrySet = std::set<FileEntry, EntryOrder>;
  struct TimeRange {
    int64_t from = 0;
    int64_t to = 0;
  };

  void OnFileEvent(int result, const tagFileEventInfo* event);
  void RefreshFileTile(const Vrel::CStringW& fileId);
  void RefreshFileRow(const Vrel::CStringW& fileId, const Vrel::CStringW& sessionId);
  void RemoveFile(const Vrel::CStringW& fileId);
  void RefreshRows();
  void CheckEmptyState();
  void Announce(size_t count);
  void ApplyStoredViewOrder();
  bool IsImageMode() const;
  bool ReadTimeRange(TimeRange& range) const;
  bool PassesListingTest(IWebFile* file) const;
  void AddFileRowInRange(const Vrel::CStringW& fileId, const Vrel::CStringW& sessionId,
                         const SharedFileHighlights& ranges, const Vrel::CStringW& highlightText,
                         const TimeRange& range);
  // Takes the file's entry out of the set; true when there was one.
  bool EraseEntry(const Vrel::CStringW& fileId);
  void ClearEntries();
  const Vrel::CStringW& OwnId();

  CChatAllFilesPanel* m_pView = nullptr;  // owned by the control tree
  DuiLib::CPaintManagerUI* m_pPaintManager = nullptr;
  int m_firstLoad = 1;
  Vrel::CStringW m_keyword;
  EntrySet m_entries;
  // The entries by file id folded to lower case.
  std::unordered_map<std::u16string, EntrySet::iterator> m_entryById;
  Vrel::CStringW m_requestId;
  Vrel::CTimerID m_firstLoadTimer;
  Vrel::CTimerID m_keywordTimer;
  Vrel::CTimerID m_refreshTimer;
  std::unique_ptr<CChatAllFilesFilterChoices> m_choices;
  Vrel::CStringW m_ownId;
  Vrel::CStringW m_lastAnnouncement;
};
