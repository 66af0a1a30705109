#pragma once
// The captionless window shown while the user waits to be let into the meeting: a join
// button whose picture spins. The window container creates it once and reuses it.

#include "skarn/KUIWindowBaseImpl.h"

namespace Skarn {
class AnimateButtonUI;
}

class CWaitingPromoteWndEx : public Skarn::CKUIWindowBaseImpl {
 public:
  CWaitingPromoteWndEx();
  ~CWaitingPromoteWndEx() override;

  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void InitWindow() override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;

 private:
  friend class CWaitingPromoteWndExTestApi;

  Skarn::AnimateButtonUI* GetJoinButton() const { return m_pJoinButton; }

  void InitControls();
  LRESULT HitTest(LPARAM lParam);

  Skarn::AnimateButtonUI* m_pJoinButton = nullptr;
};
