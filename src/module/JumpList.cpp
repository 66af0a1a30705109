#include "module/JumpList.h"

#include <memory>

#include "win32/Win32.h"

namespace {

constexpr int kIconIndex = -4013;
constexpr DWORD kPathChars = 3000;

// Releases a COM pointer when it goes out of scope.
template <class T>
struct ComPtr {
  T* p = nullptr;
  ~ComPtr() {
    if (p) p->Release();
  }
  void** Out() { return reinterpret_cast<void**>(&p); }
};

std::unique_ptr<WCHAR[]> ModulePath(HMODULE module) {
  std::unique_ptr<WCHAR[]> path(new WCHAR[kPathChars]());
  if (GetModuleFileNameW(module, path.get(), kPathChars - 1) == 0) path[0] = 0;
  return path;
}

}  // namespace

void BuildJumpList(const WCHAR* appId, HINSTANCE iconModule, const WCHAR* title) {
  ComPtr<ICustomDestinationList> list;
  if (FAILED(CoCreateInstance(CLSID_DestinationList, nullptr, CLSCTX_INPROC_SERVER,
                              IID_ICustomDestinationList, list.Out())))
    return;
  list.p->SetAppID(appId);
  UINT minSlots = 0;
  ComPtr<IObjectArray> removed;
  if (FAILED(list.p->BeginList(&minSlots, IID_IObjectArray, removed.Out()))) return;

  ComPtr<IObjectCollection> tasks;
  if (FAILED(CoCreateInstance(CLSID_EnumerableObjectCollection, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IObjectCollection, tasks.Out())))
    return;
  ComPtr<IShellLinkW> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              link.Out())))
    return;
  link.p->SetPath(ModulePath(nullptr).get());
  link.p->SetArguments(u"--initparam=exit");
  link.p->SetIconLocation(ModulePath(iconModule).get(), kIconIndex);
  link.p->SetDescription(title);
  ComPtr<IPropertyStore> properties;
  if (SUCCEEDED(link.p->QueryInterface(IID_IPropertyStore, properties.Out()))) {
    PROPVARIANT value;
    if (SUCCEEDED(InitPropVariantFromString(title, &value))) {
      properties.p->SetValue(PKEY_Title, value);
      properties.p->Commit();
      PropVariantClear(&value);
    }
  }
  tasks.p->AddObject(link.p);

  ComPtr<IObjectArray> taskArray;
  if (SUCCEEDED(tasks.p->QueryInterface(IID_IObjectArray, taskArray.Out())))
    list.p->AddUserTasks(taskArray.p);
  list.p->CommitList();
}

void DeleteJumpList(const WCHAR* appId) {
  ComPtr<ICustomDestinationList> list;
  if (SUCCEEDED(CoCreateInstance(CLSID_DestinationList, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_ICustomDestinationList, list.Out())))
    list.p->DeleteList(appId);
}
