// Apartment set-up per thread, object creation from the desktop's table of classes, task
// memory and the property values built on it.

#include "win32/WinCom.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "testing/Com.h"
#include "win32/Utf.h"
#include "win32/WinCodec.h"
#include "win32/WinFileDialog.h"
#include "win32/WinShell.h"
#include "win32/WinSpellCheck.h"
#include "win32/shell/DesktopDispatch.h"
#include "win32/shell/DestinationList.h"
#include "win32/shell/FileOpenDialog.h"
#include "win32/shell/ObjectCollection.h"
#include "win32/shell/ShellLink.h"
#include "win32/shell/TaskbarList.h"
#include "win32/spell/SpellCheckerFactory.h"
#include "win32/wic/ComObject.h"

namespace {

thread_local int t_comInits = 0;
thread_local bool t_apartment = false;
std::atomic<HRESULT> g_initFailure{S_OK};

struct ComClass {
  const CLSID* clsid;
  HRESULT (*create)(REFIID riid, void** ppv);
};

// Every class the desktop serves; a class id outside this table is not registered.
const ComClass kClasses[] = {
    {&CLSID_DestinationList, &pt::DestinationList::Create},
    {&CLSID_EnumerableObjectCollection, &pt::ObjectCollection::Create},
    {&CLSID_FileOpenDialog, &pt::FileOpenDialog::Create},
    {&CLSID_ShellLink, &pt::ShellLink::Create},
    {&CLSID_SpellCheckerFactory, &pt::spell::SpellCheckerFactory::Create},
    {&CLSID_TaskbarList, &pt::TaskbarList::Create},
    {&CLSID_WICImagingFactory, &pt::wic::CreateImagingFactory},
    {&CLSID_WICImagingFactory2, &pt::wic::CreateImagingFactory},
};

// Classes served by the shell's own process.
const ComClass kLocalClasses[] = {
    {&CLSID_ShellWindows, &pt::CreateShellWindows},
    {&CLSID_ImmersiveShell, &pt::CreateImmersiveShell},
};

}  // namespace

HRESULT CoInitialize(LPVOID pvReserved) {
  return CoInitializeEx(pvReserved, COINIT_APARTMENTTHREADED);
}

HRESULT CoInitializeEx(LPVOID pvReserved, DWORD dwCoInit) {
  if (pvReserved) return E_INVALIDARG;
  if (const HRESULT failure = g_initFailure.load(); FAILED(failure)) return failure;
  const bool apartment = (dwCoInit & COINIT_APARTMENTTHREADED) != 0;
  if (t_comInits > 0 && apartment != t_apartment) return RPC_E_CHANGED_MODE;
  t_apartment = apartment;
  return t_comInits++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() {
  if (t_comInits > 0) --t_comInits;
}

HRESULT CoCreateInstance(REFCLSID rclsid, LPUNKNOWN pUnkOuter, DWORD dwClsContext, REFIID riid,
                         LPVOID* ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  if (t_comInits == 0) return CO_E_NOTINITIALIZED;
  if (pUnkOuter) return CLASS_E_NOAGGREGATION;
  if (dwClsContext & CLSCTX_INPROC_SERVER) {
    for (const ComClass& c : kClasses)
      if (*c.clsid == rclsid) return c.create(riid, ppv);
  }
  if (dwClsContext & CLSCTX_LOCAL_SERVER) {
    for (const ComClass& c : kLocalClasses)
      if (*c.clsid == rclsid) return c.create(riid, ppv);
  }
  return REGDB_E_CLASSNOTREG;
}

LPVOID CoTaskMemAlloc(SIZE_T cb) { return std::malloc(cb ? cb : 1); }
void CoTaskMemFree(LPVOID pv) { std::free(pv); }

HRESULT InitPropVariantFromString(LPCWSTR psz, PROPVARIANT* ppropvar) {
  if (!ppropvar) return E_INVALIDARG;
  *ppropvar = PROPVARIANT{};
  ppropvar->vt = VT_EMPTY;
  if (!psz) return E_INVALIDARG;
  const size_t bytes = (pt::WideLength(psz) + 1) * sizeof(WCHAR);
  auto* copy = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));
  if (!copy) return E_OUTOFMEMORY;
  std::memcpy(copy, psz, bytes);
  ppropvar->vt = VT_LPWSTR;
  ppropvar->pwszVal = copy;
  return S_OK;
}

HRESULT PropVariantClear(PROPVARIANT* pvar) {
  if (!pvar) return S_OK;
  switch (pvar->vt) {
    case VT_EMPTY:
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_BOOL: break;
    case VT_LPSTR: CoTaskMemFree(pvar->pszVal); break;
    case VT_LPWSTR: CoTaskMemFree(pvar->pwszVal); break;
    case VT_VECTOR | VT_UI1: CoTaskMemFree(pvar->caub.pElems); break;
    case VT_BLOB: CoTaskMemFree(pvar->blob.pBlobData); break;
    default: return DISP_E_BADVARTYPE;
  }
  *pvar = PROPVARIANT{};
  pvar->vt = VT_EMPTY;
  return S_OK;
}

namespace pt::testing {

void SetCoInitializeFailure(HRESULT hr) { g_initFailure.store(FAILED(hr) ? hr : S_OK); }

}  // namespace pt::testing
