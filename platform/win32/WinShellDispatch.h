#pragma once
// The desktop shell's own objects as another process reaches them: the shell windows
// collection, the desktop's browser, its active view and the view's automation objects, and
// the immersive shell's virtual-desktop service. They live in the shell's process: while the
// shell is stopped they cannot be created. ShellExecute of the shell's dispatch object is
// recorded as a launch of the desktop (testing/Shell.h), run by the shell and so unelevated.

#include "win32/WinCom.h"
#include "win32/WinOleAuto.h"
#include "win32/WinTypes.h"

#define CO_E_SERVER_EXEC_FAILURE ((HRESULT)0x80080005L)

#define CSIDL_DESKTOP 0x0000
#define SWC_EXPLORER 0x0
#define SWC_BROWSER 0x1
#define SWC_3RDPARTY 0x2
#define SWC_CALLBACK 0x4
#define SWC_DESKTOP 0x8
#define SWFO_NEEDDISPATCH 0x1
#define SWFO_INCLUDEPENDING 0x2
#define SWFO_COOKIEPASSED 0x4
#define SVGIO_BACKGROUND 0x00000000
#define SVGIO_SELECTION 0x00000001

inline constexpr IID IID_IServiceProvider = {
    0x6D5140C1, 0x7436, 0x11CE, {0x80, 0x34, 0x00, 0xAA, 0x00, 0x60, 0x09, 0xFA}};
inline constexpr CLSID CLSID_ShellWindows = {
    0x9BA05972, 0xF6A8, 0x11CF, {0xA4, 0x42, 0x00, 0xA0, 0xC9, 0x0A, 0x8F, 0x39}};
inline constexpr IID IID_IShellWindows = {
    0x85CB6900, 0x4D95, 0x11CF, {0x96, 0x0C, 0x00, 0x80, 0xC7, 0xF4, 0xEE, 0x85}};
inline constexpr GUID SID_STopLevelBrowser = {
    0x4C96BE40, 0x915C, 0x11CF, {0x99, 0xD3, 0x00, 0xAA, 0x00, 0x4A, 0xE8, 0x37}};
inline constexpr IID IID_IShellBrowser = {
    0x000214E2, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IShellView = {
    0x000214E3, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IShellFolderViewDual = {
    0xE7A1AF80, 0x4D96, 0x11CF, {0x96, 0x0C, 0x00, 0x80, 0xC7, 0xF4, 0xEE, 0x85}};
inline constexpr IID IID_IShellDispatch2 = {
    0xA4C6892C, 0x3BA9, 0x11D2, {0x9D, 0xEA, 0x00, 0xC0, 0x4F, 0xB1, 0x61, 0x62}};
inline constexpr CLSID CLSID_ImmersiveShell = {
    0xC2F03A33, 0x21F5, 0x47FA, {0xB4, 0xBB, 0x15, 0x63, 0x62, 0xA2, 0xF2, 0x39}};
inline constexpr CLSID CLSID_VirtualDesktopManager = {
    0xAA509086, 0x5CA9, 0x4C25, {0x8F, 0x95, 0x58, 0x9D, 0x3C, 0x07, 0xB4, 0x8A}};
inline constexpr IID IID_IVirtualDesktopManager = {
    0xA5CD92FF, 0x29BE, 0x454C, {0x8D, 0x04, 0xD8, 0x28, 0x79, 0xFB, 0x3F, 0x1B}};

struct IServiceProvider : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE QueryService(REFGUID guidService, REFIID riid,
                                                 void** ppvObject) = 0;

 protected:
  ~IServiceProvider() = default;
};

struct IShellView : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetItemObject(UINT uItem, REFIID riid, void** ppv) = 0;

 protected:
  ~IShellView() = default;
};

struct IShellBrowser : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE QueryActiveShellView(IShellView** ppshv) = 0;

 protected:
  ~IShellBrowser() = default;
};

// Only the desktop is served: location CSIDL_DESKTOP with SWC_DESKTOP; anything else is not
// found (S_FALSE).
struct IShellWindows : public IDispatch {
  virtual HRESULT STDMETHODCALLTYPE FindWindowSW(VARIANT* pvarLoc, VARIANT* pvarLocRoot,
                                                 int swClass, LONG* phwnd, int swfwOptions,
                                                 IDispatch** ppdispOut) = 0;

 protected:
  ~IShellWindows() = default;
};

struct IShellFolderViewDual : public IDispatch {
  virtual HRESULT STDMETHODCALLTYPE get_Application(IDispatch** ppid) = 0;

 protected:
  ~IShellFolderViewDual() = default;
};

// vArgs, vDir and vOperation are strings or missing (empty, or VT_ERROR with
// DISP_E_PARAMNOTFOUND); vShow is a number.
struct IShellDispatch2 : public IDispatch {
  virtual HRESULT STDMETHODCALLTYPE ShellExecute(BSTR File, VARIANT vArgs, VARIANT vDir,
                                                 VARIANT vOperation, VARIANT vShow) = 0;

 protected:
  ~IShellDispatch2() = default;
};

// Every window is on the current virtual desktop unless a test moved it to another.
struct IVirtualDesktopManager : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE IsWindowOnCurrentVirtualDesktop(HWND topLevelWindow,
                                                                    BOOL* onCurrentDesktop) = 0;

 protected:
  ~IVirtualDesktopManager() = default;
};
