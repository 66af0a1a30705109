#pragma once
// The small dialog in which a channel's administrator chooses who may post: everyone,
// administrators only, or administrators and chosen members. It shows the channel's setting
// as it was when the window opened and writes the whole property record back on Save, so a
// change another client made meanwhile is saved over. Save is enabled exactly while the
// choice differs from what was read.

#include <vector>

#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

class CBuddySelectBoxUI;
namespace DuiLib {
class CButtonUI;
class CContainerUI;
class CLabelUI;
class COptionUI;
}  // namespace DuiLib
namespace Skarn {
class CLinkRichEditUI;
}  // namespace Skarn

class CChatManagePostPermissionWnd final : public Skarn::CKUIWindowBaseImpl {
 public:
  CChatManagePostPermissionWnd();
  ~CChatManagePostPermissionWnd() override;

  // Destroys a window shown before, then creates the window for the channel, centres it on
  // the owner, shows it and loads the channel's setting.
  void ShowPostPermissionWnd(HWND owner, const Vrel::CStringW& channelId);

  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void InitWindow() override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void OnDefaultCancel() override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;

  const Vrel::CStringW& GetChannelId() const { return m_strChannelId; }

 private:
  friend class ChatManagePostPermissionWndTestApi;

  void BindControls();
  void LoadPermission();
  void ShowDescription();
  void AddToken(const Vrel::CStringW& jid, const Vrel::CStringW& name);
  void SelectStoredMode();
  // The option chosen now as a posting mode: 0, 1 or 2; -1 with none chosen.
  int SelectedMode() const;
  bool IsChanged() const;
  // The member box shown or hidden, the option area and the window growing or shrinking by
  // the box's height; nothing when the box already is so.
  void ShowMemberBox(bool show);
  void ResizeHeight(int logical);
  // Writes the chosen setting; the window closes when the messenger takes it. The
  // messenger's result (0 when it refused or was not asked).
  int Save();

  DuiLib::CLabelUI* m_pTitle = nullptr;
  DuiLib::CButtonUI* m_pCancel = nullptr;
  DuiLib::CButtonUI* m_pSave = nullptr;
  Skarn::CLinkRichEditUI* m_pDesc = nullptr;
  DuiLib::CContainerUI* m_pOptionArea = nullptr;
  DuiLib::COptionUI* m_pOptEveryone = nullptr;
  DuiLib::COptionUI* m_pOptAdmin = nullptr;
  DuiLib::COptionUI* m_pOptAdminPlusOthers = nullptr;
  CBuddySelectBoxUI* m_pMemberBox = nullptr;
  DuiLib::CContainerUI* m_pMemberContainer = nullptr;
  Vrel::CStringW m_strChannelId;
  // What the channel allowed when the window opened.
  int m_nStoredMode = 0;
  std::vector<Vrel::CStringW> m_storedMembers;
  // The members the picker would search in: the channel's, without the user and the
  // deactivated ones.
  std::vector<Vrel::CStringW> m_searchMembers;
};
