#pragma once
// The all-files page's view: three tabs (my files, all files, whiteboards), a search box, a
// zone of five filters that folds away, a list of file rows or one status row, and an image
// wall that takes the list's place while the file-type filter is on images. It reports what
// the user does to its controller and lets the controller read the filters and fill the
// list. Selections and typed filter texts reach the controller only while filter events are
// on: they are off while the view is built and while a filter's list is rebuilt.

#include <vector>

#include "chat/list/ChatAllFilesEventHandler.h"
#include "chat/list/ChatAllFilesFilterChoices.h"
#include "chat/services/ChatTimeHelpers.h"
#include "duilib/UIlib.h"
#include "module/PTUIPagePanel.h"
#include "search/widgets/CustomizableItemComboUI.h"
#include "vadorar/StringT.h"

class CChatMsgInfoSharedFileItem;
class CChatMsgInfoSharedImageItem;
class CChatMsgInfoSharedImageWall;
class CFilterViewUI;
class CFilterViewUIWithCustomTimeRange;
class CListUIEx;
class ISharePanel;

class CChatAllFilesPanel : public CPTUIPagePanel,
                           public DuiLib::IMessageFilterUI,
                           public ICustomizableItemComboUIDataProvider,
                           public IAllFilesChoiceView {
 public:
  enum Tab { kTabMyFiles = 0, kTabAllFiles = 1, kTabWhiteboards = 2, kTabNone = 5 };
  // The file-type index of images and of whiteboards.
  static constexpr int kFileTypeImages = 1;
  static constexpr int kFileTypeWhiteboards = 6;
  static constexpr int kTimeCustom = 5;

  // Builds the page's layout into the panel through the callback and watches the manager's
  // key messages.
  CChatAllFilesPanel(DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback,
                     CChatAllFilesEventHandler* handler);
  ~CChatAllFilesPanel() override;

  LPCTSTR GetClass() const override;
  // The page's facts for a reader of its controls come from its controller.
  LPVOID GetInterface(LPCTSTR name) override;
  void DoInit() override;
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

  // Binds the controls, sets their texts, sizes the tabs, fills the filters, expands the
  // filter zone and resets the filters for the current tab.
  void InitControls();
  // Shows the wall or the list as the file type asks; another tab than the current one
  // becomes current, resets the filters and runs a new search.
  void SelectTab(int index);
  int GetCurrentTab() const { return m_currentTab; }
  bool IsMyFilesTab() const { return m_currentTab == kTabMyFiles; }
  bool IsWhiteboardsTab() const { return m_currentTab == kTabWhiteboards; }
  // Empties the list and shows it in the wall's place with one status row, unless there is
  // nothing to show (not loading and no text).
  void ShowListStatus(bool loading, const Vrel::CStringW& text);
  // The wall instead of the list, or the reverse.
  void ShowImageWall(bool show);
  // Empties the file list (the status row included).
  void ClearFileList();

  // The selected index of each filter; -1 outside its list.
  int GetFileTypeIndex() const;
  int GetViewOrderIndex() const;
  int GetTimeIndex() const;
  int GetSessionIndex() const;
  int GetSenderIndex() const;
  // The id of the selected session or sender choice; empty for the leading entries.
  Vrel::CStringW GetSessionValue() override;
  Vrel::CStringW GetSenderValue() override;
  // Text typed into the session or sender filter's search box.
  Vrel::CStringW GetSessionTypedText() const;
  Vrel::CStringW GetSenderTypedText() const;
  Vrel::CStringW GetKeyword() const;
  // False while no custom range was chosen.
  bool GetCustomTimeRange(FilterTimeRange& range) const;
  // Every filter at the current tab's defaults (the keyword is not looked at).
  bool AreFiltersAtDefaults() const;
  // Only when the view-order filter has that many choices.
  void SetViewOrderIndex(int index);
  // Each takes its choices and selects the current id again, else the first choice; the
  // session filter answers whether its selection moved.
  bool SetSessionChoices(const std::vector<AllFilesFilterChoice>& choices) override;
  void SetSenderChoices(const std::vector<AllFilesFilterChoice>& choices) override;
  // The sender filter's notice line under its drop-down list.
  void SetSenderNoticeShown(bool shown) override;
  bool IsSenderDropDownOpen() override;
  bool IsAnyFilterDropDownOpen() const;
  // The current tab's defaults, then a new search; filter events are off meanwhile.
  void ResetFilters();
  // Answers the previous setting.
  bool SetFilterEventsEnabled(bool enabled) override;
  bool IsFilterZoneExpanded() const { return m_filterZoneExpanded; }

  // The rows of the list.
  bool IsLastItemFileRow() const;
  // The row at the index (clamped to the list's end); false without a list.
  bool InsertFileRow(CChatMsgInfoSharedFileItem* row, int index);
  CChatMsgInfoSharedFileItem* FindFileRow(const Vrel::CStringW& fileId) const;
  CChatMsgInfoSharedFileItem* FindFileRowByTransfer(const Vrel::CStringW& transferId) const;
  void RemoveFileRow(CChatMsgInfoSharedFileItem* row);
  std::vector<CChatMsgInfoSharedFileItem*> GetFileRows() const;

  // The wall's tiles.
  bool HasImageTiles() const;
  CChatMsgInfoSharedImageItem* FindImageTile(const Vrel::CStringW& fileId,
                                             const Vrel::CStringW& sessionId) const;
  // The tile of the file in that session, appended to the wall when there is none yet; null
  // without a wall.
  CChatMsgInfoSharedImageItem* GetOrCreateImageTile(const Vrel::CStringW& fileId,
                                                    const Vrel::CStringW& sessionId,
                                                    ISharePanel* sharePanel);

  CChatMsgInfoSharedImageWall* GetImageWall() const { return m_pImageWall; }
  DuiLib::CPaintManagerUI* GetPaintManager() const { return m_pPaintManager; }

  // The session and sender filters' lists: text typed into a filter's search box asks the
  // controller for that filter's choices (filter events off meanwhile); an id the lists
  // offer is checked and named by the controller.
  void OnTypedText(const Vrel::CStringW& text, CCustomizableItemComboUI* combo);
  bool IsItemValid(const Vrel::CStringW& id);
  void GetItemText(const Vrel::CStringW& id, Vrel::CStringW& text);
  // The combos' face for the three above: an invalid key is not selected again when the
  // drop-down opens; a key the combo lacks becomes an item named by GetItemText.
  void OnEditTextChanged(LPCTSTR text, CCustomizableItemComboUI* combo) override;
  int CheckSelectionKey(LPCTSTR key) override;
  void AddItemForKey(LPCTSTR key, CCustomizableItemComboUI* combo) override;

  CChatAllFilesPanel(const CChatAllFilesPanel&) = delete;
  CChatAllFilesPanel& operator=(const CChatAllFilesPanel&) = delete;

 private:
  friend class AllFilesPanelTestApi;

  bool AreFilterEventsEnabled() const { return m_filterEvents; }
  CListUIEx* GetFileList() const { return m_pFileList; }

  void BindControls();
  void SubscribeControls(bool subscribe);
  bool OnControlNotify(void* param);
  bool OnSearchBoxNotify(void* param);
  void OnFilterItemSelect(CFilterViewUI* filter, const DuiLib::TNotifyUI& msg);
  void SizeTabs();
  void FillFilters();
  void SetFilterZoneExpanded(bool expanded);
  void UpdateListAccessibleName();
  bool IsListShown() const;
  // The arrow keys over the list: handled when the search box, the list or a row has the
  // focus.
  bool MoveListSelection(bool down, bool focusList);

  DuiLib::CPaintManagerUI* m_pPaintManager;
  DuiLib::IDialogBuilderCallback* m_pCallback;
  // The controller the view reports to, read from the view's event handler each time: the
  // controller takes itself away from the view when it goes before it.
  CChatAllFilesEventHandler* Handler() const {
    return static_cast<CChatAllFilesEventHandler*>(GetEventHandler());
  }

  DuiLib::CControlUI* m_pTabBar = nullptr;
  DuiLib::COptionUI* m_pTabs[3] = {nullptr, nullptr, nullptr};
  DuiLib::CControlUI* m_pBody = nullptr;
  DuiLib::CEditUI* m_pSearchBox = nullptr;
  DuiLib::CControlUI* m_pResultArea = nullptr;
  CListUIEx* m_pFileList = nullptr;
  DuiLib::CLabelUI* m_pInfoLabel = nullptr;
  DuiLib::CButtonUI* m_pExpandButton = nullptr;
  DuiLib::CButtonUI* m_pCollapseButton = nullptr;
  DuiLib::CControlUI* m_pExpandStrip = nullptr;
  DuiLib::CControlUI* m_pFilterZone = nullptr;
  CFilterViewUI* m_pFileTypeFilter = nullptr;
  CFilterViewUI* m_pSenderFilter = nullptr;
  CFilterViewUI* m_pSessionFilter = nullptr;
  CFilterViewUI* m_pViewOrderFilter = nullptr;
  CFilterViewUIWithCustomTimeRange* m_pTimeFilter = nullptr;
  CChatMsgInfoSharedImageWall* m_pImageWall = nullptr;

  bool m_filterZoneExpanded = true;
  bool m_filterEvents = false;
  bool m_subscribed = false;
  int m_currentTab = kTabNone;
};
