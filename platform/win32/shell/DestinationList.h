#pragma once
// The destination list (CLSID_DestinationList): builds one jump list between BeginList and
// CommitList and hands the committed list to the desktop's JumpLists.

#include <string>
#include <vector>

#include "win32/WinShell.h"
#include "win32/shell/ComObjectBase.h"
#include "win32/shell/ShellRecords.h"

namespace pt {

class DestinationList final : public ICustomDestinationList, private ComObjectBase {
 public:
  static HRESULT Create(REFIID riid, void** ppv);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE SetAppID(LPCWSTR pszAppID) override;
  HRESULT STDMETHODCALLTYPE BeginList(UINT* pcMinSlots, REFIID riid, void** ppv) override;
  HRESULT STDMETHODCALLTYPE AddUserTasks(IObjectArray* poa) override;
  HRESULT STDMETHODCALLTYPE CommitList() override;
  HRESULT STDMETHODCALLTYPE DeleteList(LPCWSTR pszAppID) override;
  HRESULT STDMETHODCALLTYPE AbortList() override;

 private:
  DestinationList() = default;
  ~DestinationList() override = default;

  std::u16string m_appId;
  bool m_listOpen = false;
  std::vector<JumpListTask> m_pendingTasks;
};

}  // namespace pt
