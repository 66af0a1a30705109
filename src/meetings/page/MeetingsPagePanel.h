#pragma once
// The meetings page's view, the panel the main window's layout places for "MettingsPanel": a
// container that its controller makes and the control tree owns. It tells the controller when the
// tree initialises it (view event 0) and when it goes (view event 1, from its destructor, before
// its children go).

#include "duilib/ContainerUI.h"
#include "module/PTUIViewBase.h"

class CMeetingsPagePanel : public CPTUIViewBase, public DuiLib::CContainerUI {
 public:
  CMeetingsPagePanel();
  ~CMeetingsPagePanel() override;

  LPCTSTR GetClass() const override;
  void DoInit() override;
};
