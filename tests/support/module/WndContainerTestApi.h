#pragma once
// What the window container keeps to itself, for tests.

#include <vector>

#include "module/YLWndContainer.h"

class CYLWndContainerTestApi {
 public:
  // The container lives as long as the process, which in a test binary outlives many
  // modules: each test starts from the mode of a freshly loaded module.
  static void ResetMode() { CYLWndContainer::GetInstance()->m_mode = 0; }
  // The tooltip fields, in the container's order.
  static std::vector<const void*> TooltipFields() {
    CYLWndContainer* c = CYLWndContainer::GetInstance();
    return {c->m_pSmallTooltip, c->m_pTooltipWithClose, c->m_pSharedTooltip,
            c->m_pSecondTooltipWithClose};
  }
};
