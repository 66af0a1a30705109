#pragma once
// The time filter's last option: its caption and, once a custom range is chosen, the range
// on a line of its own under it.

#include "search/widgets/ComboListItemUI.h"

class CCustomTimeRangeItemUI : public TComboListItemUI {
 public:
  CCustomTimeRangeItemUI(DuiLib::CPaintManagerUI* manager, LPCTSTR text);

  void DoInit() override;
  void UpdateLook() override;

  void SetRangeText(LPCTSTR text);
  // The range line shown or hidden; the row grows to carry it.
  void ShowRange(bool show);
  bool IsRangeShown() const;
  virtual DuiLib::CDuiString GetRangeText() const;

 private:
  void FindControls();

  DuiLib::CControlUI* m_pRangeMain = nullptr;
  DuiLib::CLabelUI* m_pRange = nullptr;
};
