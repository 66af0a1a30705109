#include "module/ModuleEntry.h"

#include <atomic>

#include "chat/input/snippet/SourceCodeEditMgr.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "module/SignedLibrary.h"
#include "module/YLPTUI.h"
#include "module/YLPTUIModuleClient.h"
#include "notifications/presence/UISubscribeMgr.h"
#include "quarn/Quarn.h"
#include "skarn/LoadResString.h"
#include "vadorar/FileName.h"

namespace {

HMODULE g_resourceLibrary = nullptr;
std::atomic<HINSTANCE> g_resourceInstance{nullptr};

// The module's own handle, found from an address inside it.
HMODULE OwnModuleHandle() {
  HMODULE self = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&OwnModuleHandle), &self);
  return self;
}

}  // namespace

HINSTANCE GetResourceInstance() { return g_resourceInstance.load(); }

DuiLib::CDuiString& LoadDuiString(DuiLib::CDuiString& out, UINT id) {
  out = Skarn::LoadResStringEx(id, -1);
  return out;
}

Vrel::IVrelMessageQueueClient* InitModule() {
  Vrel::CStringW path = Vrel::CFileName::GetModuleFilePath(nullptr);
  Vrel::CFileName::MakeSlash(path);
  path += u"kWinRes.dll";

  g_resourceLibrary = LoadSignedLibrary(path.GetString());
  if (!g_resourceLibrary) return nullptr;
  g_resourceInstance.exchange(g_resourceLibrary);

  QuarnStartup(g_resourceLibrary, 0);

  DuiLib::CPaintManagerUI::SetInstance(OwnModuleHandle());
  DuiLib::CPaintManagerUI::SetResourcePath(DuiLib::CPaintManagerUI::GetInstancePath());
  DuiLib::CPaintManagerUI::SetResourceDll(g_resourceLibrary);
  DuiLib::CControlUI::s_funcLoadString = &LoadDuiString;
  DuiLib::CUIlibApp::GetInstance()->AddString(1, 2325);

  auto* module = new CYLPTUIModuleClient();
  return static_cast<Vrel::IVrelMessageQueueClient*>(module);
}

int TermModule(Vrel::IVrelMessageQueueClient* module) {
  delete module;
  DestroySourceCodeEditMgr();
  UISubscribeMgr::DestroyInstance();
  // Nothing of the host is reached after this point, even through a cached pointer.
  ClearModuleMessageQueueService();
  ResetWebServiceAPI();
  QuarnShutdown();
  if (g_resourceLibrary) {
    g_resourceInstance.exchange(nullptr);
    FreeLibrary(g_resourceLibrary);
    g_resourceLibrary = nullptr;
  }
  return -1;
}
