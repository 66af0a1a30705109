#pragma once
// Children stacked left to right; the rules are stated with CContainerUI::LayoutStack.

#include "duilib/ContainerUI.h"

namespace DuiLib {

class CHorizontalLayoutUI : public CContainerUI {
 public:
  CHorizontalLayoutUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
};

}  // namespace DuiLib
