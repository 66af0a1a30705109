#include "module/VirtualDesktopHelper.h"

CVirtualDesktopHelper::CVirtualDesktopHelper() {
  m_bComInitialized = SUCCEEDED(CoInitialize(nullptr));
  if (FAILED(CoCreateInstance(CLSID_ImmersiveShell, nullptr, CLSCTX_LOCAL_SERVER,
                              IID_IServiceProvider,
                              reinterpret_cast<void**>(&m_pServiceProvider))) ||
      !m_pServiceProvider) {
    m_pServiceProvider = nullptr;
    return;
  }
  if (FAILED(m_pServiceProvider->QueryService(IID_IVirtualDesktopManager,
                                              IID_IVirtualDesktopManager,
                                              reinterpret_cast<void**>(&m_pDesktopManager))))
    m_pDesktopManager = nullptr;
}

CVirtualDesktopHelper::~CVirtualDesktopHelper() {
  if (m_pDesktopManager) m_pDesktopManager->Release();
  if (m_pServiceProvider) m_pServiceProvider->Release();
  // Only a successful CoInitialize is balanced.
  if (m_bComInitialized) CoUninitialize();
}
