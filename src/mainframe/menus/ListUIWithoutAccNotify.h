#pragma once
// The list of a menu window. The menu announces its selection to screen readers itself, so
// the list's own focus announcement is silent; and the list wants only Tab from the focus
// keys, leaving the arrows and Return to the menu's key handling.

#include "duilib/ListUI.h"

class CListUIWithoutAccNotify : public DuiLib::CListUI {
 public:
  CListUIWithoutAccNotify();
  ~CListUIWithoutAccNotify() override;

  bool IsMsgFocusControlWant(const MSG* msg) override;
  void NotifyGotAccFocus() override;
};
