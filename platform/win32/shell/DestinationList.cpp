#include "win32/shell/DestinationList.h"

#include "win32/Utf.h"
#include "win32/WinCore.h"
#include "win32/shell/JumpLists.h"
#include "win32/shell/ObjectCollection.h"
#include "win32/shell/ShellLink.h"

namespace pt {

namespace {
// How many items the user lets a jump list show: the platform's default setting.
constexpr UINT kMinSlots = 10;
}  // namespace

HRESULT DestinationList::Create(REFIID riid, void** ppv) {
  auto* list = new DestinationList();
  const HRESULT hr = list->QueryInterface(riid, ppv);
  list->Release();
  return hr;
}

HRESULT DestinationList::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_ICustomDestinationList) {
    *ppv = static_cast<ICustomDestinationList*>(this);
    AddRefImpl();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG DestinationList::AddRef() { return AddRefImpl(); }
ULONG DestinationList::Release() { return ReleaseImpl(); }

HRESULT DestinationList::SetAppID(LPCWSTR pszAppID) {
  if (!pszAppID) return E_INVALIDARG;
  if (m_listOpen) return E_UNEXPECTED;  // the id names the list being built
  m_appId = std::u16string(WideView(pszAppID));
  return S_OK;
}

HRESULT DestinationList::BeginList(UINT* pcMinSlots, REFIID riid, void** ppv) {
  if (!pcMinSlots || !ppv) return E_POINTER;
  *ppv = nullptr;
  if (m_listOpen) return E_UNEXPECTED;
  // Nobody removes items from a jump list on this desktop: the removed array is empty.
  const HRESULT hr = ObjectCollection::Create(riid, ppv);
  if (FAILED(hr)) return hr;
  *pcMinSlots = kMinSlots;
  m_listOpen = true;
  m_pendingTasks.clear();
  return S_OK;
}

HRESULT DestinationList::AddUserTasks(IObjectArray* poa) {
  if (!poa) return E_INVALIDARG;
  if (!m_listOpen) return E_UNEXPECTED;
  UINT count = 0;
  HRESULT hr = poa->GetCount(&count);
  if (FAILED(hr)) return hr;
  // Links are taken as they are now; changing them later does not change the list.
  std::vector<JumpListTask> tasks;
  for (UINT i = 0; i < count; ++i) {
    IShellLinkW* item = nullptr;
    hr = poa->GetAt(i, IID_IShellLinkW, reinterpret_cast<void**>(&item));
    if (FAILED(hr) || !item) return E_INVALIDARG;
    auto* link = dynamic_cast<ShellLink*>(item);
    if (link) tasks.push_back(link->Snapshot());
    item->Release();
    if (!link) {
      OutputDebugStringA("AddUserTasks: only the desktop's own shell links are served");
      return E_INVALIDARG;
    }
  }
  m_pendingTasks.insert(m_pendingTasks.end(), tasks.begin(), tasks.end());
  return S_OK;
}

HRESULT DestinationList::CommitList() {
  if (!m_listOpen) return E_UNEXPECTED;
  JumpLists::Instance().Commit(JumpListRecord{m_appId, std::move(m_pendingTasks)});
  m_pendingTasks.clear();
  m_listOpen = false;
  return S_OK;
}

HRESULT DestinationList::DeleteList(LPCWSTR pszAppID) {
  JumpLists::Instance().Delete(pszAppID ? WideView(pszAppID) : std::u16string_view(m_appId));
  return S_OK;
}

HRESULT DestinationList::AbortList() {
  if (!m_listOpen) return E_UNEXPECTED;
  m_pendingTasks.clear();
  m_listOpen = false;
  return S_OK;
}

}  // namespace pt
