#pragma once
// The keyword notification dialog: the stored keywords as one comma-separated text that the
// user edits freely; Add writes the difference (keywords added, keywords removed) to the
// notification-settings service in one call. Keywords compare without regard to case.

#include <vector>

#include "notifications/settings/NotificationDialogFrame.h"
#include "vadorar/StringT.h"

class CKeywordNotificationSessingWnd final : public CNotificationDialogFrame {
 public:
  CKeywordNotificationSessingWnd() = default;
  ~CKeywordNotificationSessingWnd() = default;

  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;

  // The stored keywords into the box, joined by ","; Add stays disabled until an edit.
  void LoadKeywords();
  // Writes the difference between the box and the stored keywords; nonzero when the dialog
  // may close (nothing to write, or the write succeeded).
  int Save();

  const std::vector<Vrel::CStringW>& GetKeywordsToAdd() const { return m_toAdd; }
  const std::vector<Vrel::CStringW>& GetKeywordsToRemove() const { return m_toRemove; }

 protected:
  void InitControls() override;
  DuiLib::CControlUI* GetFocusBox() const override;
  void OnControlNotify(DuiLib::TNotifyUI& msg) override;

 private:
  DuiLib::CLabelUI* m_pTitle = nullptr;
  DuiLib::CLabelUI* m_pTips = nullptr;
  DuiLib::CRichEditUI* m_pKeywords = nullptr;
  DuiLib::CButtonUI* m_pAdd = nullptr;
  DuiLib::CButtonUI* m_pCancel = nullptr;
  std::vector<Vrel::CStringW> m_toAdd;
  std::vector<Vrel::CStringW> m_toRemove;
};
