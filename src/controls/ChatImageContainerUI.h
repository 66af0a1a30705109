#pragma once
// The container layouts put around chat images: it tells its window when the mouse enters
// and leaves it ("mouseenter", "mouseleave"), so the item can show its hover tools.
// Layouts create it under "ChatImageContainer".

#include "duilib/ContainerUI.h"

class CChatImageContainerUI : public DuiLib::CContainerUI {
 public:
  CChatImageContainerUI() = default;
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void DoEvent(DuiLib::TEventUI& event) override;
};
