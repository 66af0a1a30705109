#pragma once
// Tells whether a window is on the current virtual desktop, through the immersive shell's
// virtual-desktop service. A step that fails at construction leaves the manager null.

#include "win32/Win32.h"

class CVirtualDesktopHelper {
 public:
  CVirtualDesktopHelper();
  ~CVirtualDesktopHelper();
  CVirtualDesktopHelper(const CVirtualDesktopHelper&) = delete;
  CVirtualDesktopHelper& operator=(const CVirtualDesktopHelper&) = delete;

  // Null when the service could not be reached.
  IVirtualDesktopManager* GetManager() const { return m_pDesktopManager; }

 private:
  bool m_bComInitialized = false;
  IServiceProvider* m_pServiceProvider = nullptr;
  IVirtualDesktopManager* m_pDesktopManager = nullptr;
};
