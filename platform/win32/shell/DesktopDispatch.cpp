#include "win32/shell/DesktopDispatch.h"

#include "win32/WinCore.h"
#include "win32/WinUser.h"
#include "win32/shell/ComObjectBase.h"
#include "win32/shell/DesktopShell.h"
#include "win32/shell/Launches.h"

namespace pt {
namespace {

bool Failing(ShellDispatchFailure step) { return Launches::Instance().DispatchFailure() == step; }

// Hands out `self` as `riid` when it is one of the interfaces the object answers to.
template <class Object>
HRESULT Answer(Object* self, IUnknown* as, bool known, void** ppv) {
  if (!ppv) return E_POINTER;
  if (!known) {
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  *ppv = as;
  self->AddRef();
  return S_OK;
}

// Creates the object, hands out `riid` and drops the creator's reference.
template <class Object>
HRESULT CreateAs(REFIID riid, void** ppv) {
  auto* object = new Object();
  const HRESULT hr = object->QueryInterface(riid, ppv);
  object->Release();
  return hr;
}

// One interface with the desktop's reference counting.
template <class Interface>
class Counted : public Interface, protected ComObjectBase {
 public:
  ULONG STDMETHODCALLTYPE AddRef() override { return AddRefImpl(); }
  ULONG STDMETHODCALLTYPE Release() override { return ReleaseImpl(); }
};

// The automation part every dispatch object of the shell has; late binding is not served.
template <class Interface>
class Automation : public Counted<Interface> {
 public:
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) override {
    if (!pctinfo) return E_POINTER;
    *pctinfo = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) override {
    if (ppTInfo) *ppTInfo = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, tagDISPPARAMS*, VARIANT*,
                                   tagEXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }
};

bool Missing(const VARIANT& v) {
  return v.vt == VT_EMPTY || (v.vt == VT_ERROR && v.scode == DISP_E_PARAMNOTFOUND);
}

bool VariantText(const VARIANT& v, std::u16string* text) {
  if (Missing(v)) return true;
  if (v.vt != VT_BSTR) return false;
  if (v.bstrVal) text->assign(v.bstrVal, SysStringLen(v.bstrVal));
  return true;
}

bool NumberOf(const VARIANT& v, int* number) {
  switch (v.vt) {
    case VT_I4:
    case VT_INT: *number = v.lVal; return true;
    case VT_UI4:
    case VT_UINT: *number = static_cast<int>(v.ulVal); return true;
    default: return Missing(v);
  }
}

class ShellDispatch final : public Automation<IShellDispatch2> {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    return Answer(this, this,
                  riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IShellDispatch2,
                  ppv);
  }
  HRESULT STDMETHODCALLTYPE ShellExecute(BSTR File, VARIANT vArgs, VARIANT vDir, VARIANT vOperation,
                                         VARIANT vShow) override {
    ShellLaunchRecord launch;
    launch.way = LaunchWay::kDesktop;
    launch.show = SW_SHOWNORMAL;
    if (!File || SysStringLen(File) == 0) return E_INVALIDARG;
    launch.file.assign(File, SysStringLen(File));
    if (!VariantText(vArgs, &launch.parameters) || !VariantText(vDir, &launch.directory) ||
        !VariantText(vOperation, &launch.verb) || !NumberOf(vShow, &launch.show))
      return DISP_E_TYPEMISMATCH;
    if (Failing(ShellDispatchFailure::kShellExecute) || !DesktopShell::Instance().IsRunning())
      return E_FAIL;
    launch.elevated = false;  // the shell's own process runs it
    Launches::Instance().Record(std::move(launch));
    return S_OK;
  }
};

class FolderViewDual final : public Automation<IShellFolderViewDual> {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    return Answer(this, this,
                  riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IShellFolderViewDual,
                  ppv);
  }
  HRESULT STDMETHODCALLTYPE get_Application(IDispatch** ppid) override {
    if (!ppid) return E_POINTER;
    *ppid = nullptr;
    if (Failing(ShellDispatchFailure::kApplication)) return E_FAIL;
    return CreateAs<ShellDispatch>(IID_IDispatch, reinterpret_cast<void**>(ppid));
  }
};

class DesktopView final : public Counted<IShellView> {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    return Answer(this, this, riid == IID_IUnknown || riid == IID_IShellView, ppv);
  }
  HRESULT STDMETHODCALLTYPE GetItemObject(UINT uItem, REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (uItem != SVGIO_BACKGROUND) return E_NOTIMPL;
    if (Failing(ShellDispatchFailure::kBackground)) return E_NOINTERFACE;
    return CreateAs<FolderViewDual>(riid, ppv);
  }
};

// The desktop window as the collection finds it: its dispatch object, which also serves
// its browser.
class DesktopBrowser final : public Automation<IDispatch>,
                             public IServiceProvider,
                             public IShellBrowser {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (riid == IID_IServiceProvider)
      return Answer(this, static_cast<IServiceProvider*>(this), true, ppv);
    if (riid == IID_IShellBrowser)
      return Answer(this, static_cast<IShellBrowser*>(this), true, ppv);
    return Answer(this, static_cast<IDispatch*>(this),
                  riid == IID_IUnknown || riid == IID_IDispatch, ppv);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return AddRefImpl(); }
  ULONG STDMETHODCALLTYPE Release() override { return ReleaseImpl(); }

  HRESULT STDMETHODCALLTYPE QueryService(REFGUID guidService, REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (guidService != SID_STopLevelBrowser || Failing(ShellDispatchFailure::kBrowser))
      return E_NOINTERFACE;
    return QueryInterface(riid, ppv);
  }

  HRESULT STDMETHODCALLTYPE QueryActiveShellView(IShellView** ppshv) override {
    if (!ppshv) return E_POINTER;
    *ppshv = nullptr;
    if (Failing(ShellDispatchFailure::kActiveView)) return E_FAIL;
    return CreateAs<DesktopView>(IID_IShellView, reinterpret_cast<void**>(ppshv));
  }
};

class ShellWindows final : public Automation<IShellWindows> {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    return Answer(this, this,
                  riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IShellWindows, ppv);
  }
  HRESULT STDMETHODCALLTYPE FindWindowSW(VARIANT* pvarLoc, VARIANT*, int swClass, LONG* phwnd,
                                         int swfwOptions, IDispatch** ppdispOut) override {
    if (ppdispOut) *ppdispOut = nullptr;
    if (phwnd) *phwnd = 0;
    if (!pvarLoc || !phwnd) return E_INVALIDARG;
    int location = -1;
    const bool desktop = (pvarLoc->vt == VT_I4 || pvarLoc->vt == VT_UI4 || pvarLoc->vt == VT_INT) &&
                         NumberOf(*pvarLoc, &location) && location == CSIDL_DESKTOP &&
                         swClass == SWC_DESKTOP;
    if (!desktop || Failing(ShellDispatchFailure::kFindDesktop) ||
        !DesktopShell::Instance().IsRunning())
      return S_FALSE;
    *phwnd = static_cast<LONG>(reinterpret_cast<INT_PTR>(GetDesktopWindow()));
    if (!(swfwOptions & SWFO_NEEDDISPATCH)) return S_OK;
    if (!ppdispOut) return E_POINTER;
    return CreateAs<DesktopBrowser>(IID_IDispatch, reinterpret_cast<void**>(ppdispOut));
  }
};

class VirtualDesktopManager final : public Counted<IVirtualDesktopManager> {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    return Answer(this, this, riid == IID_IUnknown || riid == IID_IVirtualDesktopManager, ppv);
  }
  HRESULT STDMETHODCALLTYPE IsWindowOnCurrentVirtualDesktop(HWND topLevelWindow,
                                                            BOOL* onCurrentDesktop) override {
    if (!onCurrentDesktop) return E_POINTER;
    *onCurrentDesktop = FALSE;
    if (!IsWindow(topLevelWindow)) return HRESULT_FROM_WIN32(ERROR_INVALID_WINDOW_HANDLE);
    *onCurrentDesktop = VirtualDesktops::Instance().IsOnOtherDesktop(topLevelWindow) ? FALSE : TRUE;
    return S_OK;
  }
};

class ImmersiveShell final : public Counted<IServiceProvider> {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    return Answer(this, this, riid == IID_IUnknown || riid == IID_IServiceProvider, ppv);
  }
  HRESULT STDMETHODCALLTYPE QueryService(REFGUID guidService, REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (guidService != IID_IVirtualDesktopManager && guidService != CLSID_VirtualDesktopManager)
      return E_NOINTERFACE;
    return CreateAs<VirtualDesktopManager>(riid, ppv);
  }
};

}  // namespace

HRESULT CreateShellWindows(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  if (!DesktopShell::Instance().IsRunning() || Failing(ShellDispatchFailure::kShellWindows))
    return CO_E_SERVER_EXEC_FAILURE;
  return CreateAs<ShellWindows>(riid, ppv);
}

HRESULT CreateImmersiveShell(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  if (!DesktopShell::Instance().IsRunning()) return CO_E_SERVER_EXEC_FAILURE;
  return CreateAs<ImmersiveShell>(riid, ppv);
}

VirtualDesktops& VirtualDesktops::Instance() {
  static VirtualDesktops desktops;
  return desktops;
}

void VirtualDesktops::SetOnOtherDesktop(HWND hwnd, bool other) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (other) m_other.insert(hwnd);
  else m_other.erase(hwnd);
}

bool VirtualDesktops::IsOnOtherDesktop(HWND hwnd) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_other.count(hwnd) != 0;
}

void VirtualDesktops::Clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_other.clear();
}

}  // namespace pt
