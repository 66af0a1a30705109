#pragma once
// A button that stays selected. Options of one group in a window are exclusive: selecting
// one unselects the others; an option without a group toggles, unless it is a tab of a tab
// bar (CHorizontalTabBarUI), which is then its group.

#include "duilib/ButtonUI.h"

namespace DuiLib {

class CHorizontalTabBarUI;

class COptionUI : public CButtonUI {
 public:
  COptionUI();
  ~COptionUI() override;
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  void SetManager(CPaintManagerUI* manager, CControlUI* parent, bool init = true) override;
  bool Activate() override;
  CDuiString GetGroup() const { return m_sGroupName; }
  void SetGroup(LPCTSTR group);
  bool IsSelected() const { return m_bSelected; }
  // Sends "selectchanged" when the state changes and notify is set.
  virtual void Selected(bool selected, bool notify = true);

  void SetSelectedImage(LPCTSTR image) { SetStateImage(m_diSelected, image); }
  void SetSelectedDisabledImage(LPCTSTR image) { SetStateImage(m_diSelectedDisabled, image); }
  void SetSelectedTextColor(DWORD c) { m_dwSelectedTextColor = c; }
  void SetSelectedBkColor(DWORD c) { m_dwSelectedBkColor = c; }
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void PaintStatusImage(HDC hDC) override;
  void DoEvent(TEventUI& event) override;

  // Gives the focus to the previous (direction < 0) or next option of the group that is
  // visible and enabled, going round from one end to the other when wrap is set; false when
  // there is no such option (no group, or the option is alone).
  bool SwitchFocusToSibling(int direction, bool wrap);
  // With it set, Left and Right on the focused option move the focus along its group (round
  // the ends) and Up and Down are left to the window; without it the option takes no arrows.
  void SetOnlyHorizontallySwitchFocus(bool only) { m_bOnlyHorizontallySwitchFocus = only; }

 protected:
  DWORD GetStateBkColor() const override;
  DWORD GetStateTextColor() const override;
  // The tab bar that groups this option (its parent, while it has no group), or null.
  CHorizontalTabBarUI* GetTabBar() const;

  bool m_bSelected = false;
  CDuiString m_sGroupName;
  TDrawInfo m_diSelected, m_diSelectedDisabled;
  DWORD m_dwSelectedTextColor = 0;
  DWORD m_dwSelectedBkColor = 0;
  bool m_bOnlyHorizontallySwitchFocus = false;
};

}  // namespace DuiLib
