#pragma once
// Children stacked top to bottom; the rules are stated with CContainerUI::LayoutStack.

#include "duilib/ContainerUI.h"

namespace DuiLib {

class CVerticalLayoutUI : public CContainerUI {
 public:
  CVerticalLayoutUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
};

}  // namespace DuiLib
