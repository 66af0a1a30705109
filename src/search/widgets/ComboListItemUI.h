#pragma once
// An option row of the customizable combo, built from a layout: the option text ("lb_option")
// on a background ("hl_main") with a mark ("lb_select_flag") while the row is selected; a
// selected or hovered row is highlighted.

#include "duilib/UIlib.h"

class TComboListItemUI : public DuiLib::CListContainerElementUI {
 public:
  TComboListItemUI(DuiLib::CPaintManagerUI* manager, LPCTSTR text, WORD layoutId);
  ~TComboListItemUI() override;

  void SetOptionText(LPCTSTR text);

  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  SIZE EstimateSize(SIZE available) override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  void DrawItemText(HDC hDC, const RECT& rcItem) override;
  void HoverItem(bool hover) override;
  DuiLib::CDuiString GetAccText() const override { return m_sAccText; }

  // The argument is not used: the look follows the row's own selection state.
  virtual void SetSelectedLook(bool selected);
  virtual void UpdateLook();

 protected:
  DuiLib::CControlUI* m_pMain = nullptr;
  DuiLib::CLabelUI* m_pOption = nullptr;
  DuiLib::CControlUI* m_pSelectFlag = nullptr;
  DuiLib::CDuiString m_sAccText;
  DWORD m_dwHighlightTextColor = 0xFFFFFFFF;
  DWORD m_dwHighlightBkColor = 0xFF0E71EB;
  bool m_bSwitchFont = true;
};
