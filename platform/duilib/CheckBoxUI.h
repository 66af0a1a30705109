#pragma once
// A check box: an option without a group, toggled by each click, read as checked.

#include "duilib/OptionUI.h"

namespace DuiLib {

class CCheckBoxUI : public COptionUI {
 public:
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  // Sends "selectchanged" when the state changes and notify is set.
  void SetCheck(bool check, bool notify = true) { Selected(check, notify); }
  bool GetCheck() const { return IsSelected(); }
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
};

}  // namespace DuiLib
