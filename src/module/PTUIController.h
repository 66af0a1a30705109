#pragma once
// The UI provider face of the module object: the host's questions about the two top-level
// windows, and the Init and Uninit of the module class.

#include "host/IYLUIProvider.h"

class CPTUIController : public Vrel::IYLUIProvider {
 public:
  ~CPTUIController() override = default;

  HWND GetMainWindowHandle() override;
  int Init(WPARAM, LPARAM) override;
  int Uninit(WPARAM) override;
  BOOL IsWindowOfKindVisible(int kind) override;
  int ShowMainWindow(int action, int mode, LPARAM) override;
};
