#pragma once
// Shown while a direct share to a room connects. The direct-share code opens and closes it
// as the share's state changes; when the user closes it while the share is still under way,
// the share stops.

#include "skarn/KUIWindowBaseImpl.h"

namespace DuiLib {
class CControlUI;
}

class CConnectingWnd : public Skarn::CKUIWindowBaseImpl {
 public:
  CConnectingWnd();
  ~CConnectingWnd() override;

  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void InitWindow() override;

 private:
  // Asks the app module to stop a direct share that still runs.
  static void StopRunningShare();

  DuiLib::CControlUI* m_pInfo = nullptr;
};
