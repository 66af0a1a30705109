#pragma once
// The contact notification exceptions dialog: the current exceptions first, then other
// contacts that may become one, each with a check box; a search box filters both by name
// and, for texts long enough, also asks the directory (half a second after the last key).
// Save writes the checks changed since the dialog opened in one call; a Reset panel
// removes every exception.

#include <vector>

#include "notifications/settings/IContactNotificationSettingsItemSink.h"
#include "notifications/settings/NotificationDialogFrame.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CContactNotificationSettingsItem;
struct tagStringQuad;

class CContactNotificationSettingsWnd final : public CNotificationDialogFrame,
                                              public IContactNotificationSettingsItemSink,
                                              public Vrel::CTimerProc {
 public:
  static constexpr UINT kSearchDelayMs = 500;
  static constexpr int kBlockLimit = 200;
  static constexpr int kTipsWidth = 610;

  CContactNotificationSettingsWnd();
  ~CContactNotificationSettingsWnd();

  LPCTSTR GetWindowClassName() const override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  UINT GetSkinRes() override;
  void InitWindow() override;

  // Fills the list for the filter; the number of rows used.
  int BuildList(const Vrel::CStringW& filter);
  void RefreshList();
  void RefreshRowByJid(const Vrel::CStringW& jid);
  // Writes the pending checks; nonzero when the write succeeded (the dialog may close).
  // A refused write keeps the dialog open with its pending checks.
  int Save();
  int Reset();
  bool IsEligibleContact(const Vrel::CStringW& jid) const;
  std::vector<Vrel::CStringW> GetCurrentExceptions() const;
  void OnSearchTextChanged();
  void StartDirectorySearch();
  void OnDirectorySearchDone(int result, const tagStringQuad* answer);

  // ---- the rows' sink ----
  void OnContactCheckChanged(const Vrel::CStringW& jid, bool checked) override;
  bool GetPendingCheck(const Vrel::CStringW& jid, int& checked) override;
  // ---- the search timer ----
  void OnTimer(Vrel::CTimerID* timer) override;

 protected:
  void InitControls() override;
  DuiLib::CControlUI* GetFocusBox() const override;
  void OnControlNotify(DuiLib::TNotifyUI& msg) override;
  void OnHubNotify(UINT id, WPARAM value1, LPARAM value2) override;
  void UpdateSaveButton() override;

 private:
  CContactNotificationSettingsItem* RowAt(int index);
  void FillRows(const std::vector<Vrel::CStringW>& jids, int& index);
  Vrel::CStringW SearchText() const;
  void ShowSearching(bool searching);

  DuiLib::CLabelUI* m_pTips = nullptr;
  DuiLib::CRichEditUI* m_pSearch = nullptr;
  DuiLib::CLabelUI* m_pContactsTitle = nullptr;
  DuiLib::CControlUI* m_pSearchingPanel = nullptr;
  DuiLib::CControlUI* m_pSearchingGif = nullptr;
  DuiLib::CListUI* m_pList = nullptr;
  DuiLib::CButtonUI* m_pReset = nullptr;
  DuiLib::CButtonUI* m_pSave = nullptr;
  DuiLib::CButtonUI* m_pCancel = nullptr;
  DuiLib::CControlUI* m_pResetPanel = nullptr;
  DuiLib::CLabelUI* m_pResetTitle = nullptr;
  DuiLib::CLabelUI* m_pResetTips = nullptr;
  DuiLib::CButtonUI* m_pConfirmReset = nullptr;
  DuiLib::CButtonUI* m_pCancelReset = nullptr;
  std::vector<Vrel::CStringW> m_pendingAdditions;
  std::vector<Vrel::CStringW> m_pendingRemovals;
  Vrel::CTimerID m_searchTimer;
  Vrel::CStringW m_searchText;
  std::vector<Vrel::CStringW> m_directoryResults;
  int m_searching = 0;
};
