#pragma once
// A connecting notice the user cannot close: no close command, no Escape, no Alt+F4. It
// stays until the window container destroys its windows.

#include "skarn/KUIWindowBaseImpl.h"

namespace Skarn {
class CAnimateWaitingImg;
}
namespace DuiLib {
class CControlUI;
}

class CCommonConnectingWnd : public Skarn::CKUIWindowBaseImpl {
 public:
  CCommonConnectingWnd();
  ~CCommonConnectingWnd() override;

  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void InitWindow() override;
  void OnDefaultCancel() override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;

 private:
  friend class CCommonConnectingWndTestApi;

  Skarn::CAnimateWaitingImg* GetWaitingImage() const { return m_pWaiting; }

  Skarn::CAnimateWaitingImg* m_pWaiting = nullptr;
  DuiLib::CControlUI* m_pConnecting = nullptr;
};
