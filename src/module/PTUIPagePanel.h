#pragma once
// A page's view: a container that its page controller makes and the control tree owns. It
// tells the controller when the tree initialises it (view event 0) and when it goes (view
// event 1, from its destructor, before its children go).

#include "duilib/ContainerUI.h"
#include "module/PTUIViewBase.h"

class CPTUIPagePanel : public CPTUIViewBase, public DuiLib::CContainerUI {
 public:
  CPTUIPagePanel();
  ~CPTUIPagePanel() override;
  void DoInit() override;
};
