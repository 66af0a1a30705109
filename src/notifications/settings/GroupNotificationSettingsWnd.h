#pragma once
// The group notification dialog: every group with three level radios, the groups with a
// level of their own first, a search box that filters by name, a Reset panel that returns
// every group to the default option, and Save, which writes the levels the user chose
// since the dialog opened (the pending map) in one call.

#include <map>
#include <set>
#include <vector>

#include "notifications/settings/GroupNotificationSettingsItem.h"
#include "notifications/settings/IGroupNotificationSettingsItemSink.h"
#include "notifications/settings/NotificationDialogFrame.h"
#include "vadorar/StringT.h"

class CGroupNotificationSettingsWnd final : public CNotificationDialogFrame,
                                            public IGroupNotificationSettingsItemSink {
 public:
  CGroupNotificationSettingsWnd();
  ~CGroupNotificationSettingsWnd();

  LPCTSTR GetWindowClassName() const override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  UINT GetSkinRes() override;
  // WM_CLOSE: the pending levels go; the window then closes as usual.
  virtual LRESULT OnClose();

  // Fills the list for the filter: groups with a level of their own, a separator, the
  // others, each block sorted by name; the rows past the end are hidden.
  void BuildList(const Vrel::CStringW& filter);
  void RefreshList();
  // Writes the pending levels; nonzero when the write succeeded (the dialog may close).
  int Save();
  // Returns every group to the default option; nonzero on success.
  int Reset();
  void UpdateSettingTips();

  // ---- the rows' sink ----
  void OnGroupLevelChanged(const Vrel::CStringW& groupId, int rowLevel, bool changed) override;
  bool GetPendingLevel(const Vrel::CStringW& groupId, int& rowLevel) override;

 protected:
  void InitControls() override;
  DuiLib::CControlUI* GetFocusBox() const override;
  void OnControlNotify(DuiLib::TNotifyUI& msg) override;
  void OnHubNotify(UINT id, WPARAM value1, LPARAM value2) override;
  void UpdateSaveButton() override;

 private:
  std::vector<Vrel::CStringW> GetGroupsWithOwnLevel() const;
  // Reads the stored levels and the default option for the rows of one build.
  void ReadStoredLevels();
  // Fills rows from `index` with the ids; the index moves past the rows filled.
  void FillRows(const std::vector<Vrel::CStringW>& ids, int& index);
  CGroupNotificationSettingsItem* RowAt(int index);
  void OnListItemSelect(DuiLib::TNotifyUI& msg);
  bool FitResetTips(void* param);
  Vrel::CStringW SearchText() const;

  DuiLib::CLabelUI* m_pTips = nullptr;
  DuiLib::CRichEditUI* m_pSearch = nullptr;
  DuiLib::CContainerUI* m_pTitleRow = nullptr;
  DuiLib::CLabelUI* m_pGroupsTitle = nullptr;
  DuiLib::CLabelUI* m_pTitleAll = nullptr;
  DuiLib::CLabelUI* m_pTitleMentions = nullptr;
  DuiLib::CLabelUI* m_pTitleNothing = nullptr;
  DuiLib::CControlUI* m_pTitlePlaceholder = nullptr;
  DuiLib::CListUI* m_pList = nullptr;
  DuiLib::CButtonUI* m_pReset = nullptr;
  DuiLib::CButtonUI* m_pSave = nullptr;
  DuiLib::CButtonUI* m_pCancel = nullptr;
  DuiLib::CControlUI* m_pResetPanel = nullptr;
  DuiLib::CLabelUI* m_pResetTitle = nullptr;
  DuiLib::CLabelUI* m_pResetTips = nullptr;
  DuiLib::CButtonUI* m_pConfirmReset = nullptr;
  DuiLib::CButtonUI* m_pCancelReset = nullptr;
  std::map<Vrel::CStringW, int> m_pendingLevels;
  CGroupNotificationSettingsItem::StoredLevels m_storedLevels;
  bool m_hasStoredLevels = false;
};
