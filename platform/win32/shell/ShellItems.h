#pragma once
// Shell items of the file system, named by their full Windows path, and arrays of them.

#include <string>
#include <vector>

#include "win32/WinFileDialog.h"
#include "win32/shell/ComObjectBase.h"

namespace pt {

class ShellItem final : public IShellItem, private ComObjectBase {
 public:
  // A new item with one reference, the caller's.
  static ShellItem* Make(std::u16string path);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE BindToHandler(IBindCtx* pbc, REFGUID bhid, REFIID riid,
                                          void** ppv) override;
  HRESULT STDMETHODCALLTYPE GetParent(IShellItem** ppsi) override;
  HRESULT STDMETHODCALLTYPE GetDisplayName(SIGDN sigdnName, LPWSTR* ppszName) override;
  HRESULT STDMETHODCALLTYPE GetAttributes(SFGAOF sfgaoMask, SFGAOF* psfgaoAttribs) override;
  HRESULT STDMETHODCALLTYPE Compare(IShellItem* psi, SICHINTF hint, int* piOrder) override;

 private:
  explicit ShellItem(std::u16string path) : m_path(std::move(path)) {}
  ~ShellItem() override = default;

  std::u16string m_path;
};

class ShellItemArray final : public IShellItemArray, private ComObjectBase {
 public:
  static ShellItemArray* Make(std::vector<std::u16string> paths);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE BindToHandler(IBindCtx* pbc, REFGUID bhid, REFIID riid,
                                          void** ppvOut) override;
  HRESULT STDMETHODCALLTYPE GetPropertyStore(int flags, REFIID riid, void** ppv) override;
  HRESULT STDMETHODCALLTYPE GetPropertyDescriptionList(REFPROPERTYKEY keyType, REFIID riid,
                                                       void** ppv) override;
  HRESULT STDMETHODCALLTYPE GetAttributes(int attribFlags, SFGAOF sfgaoMask,
                                          SFGAOF* psfgaoAttribs) override;
  HRESULT STDMETHODCALLTYPE GetCount(DWORD* pdwNumItems) override;
  HRESULT STDMETHODCALLTYPE GetItemAt(DWORD dwIndex, IShellItem** ppsi) override;
  HRESULT STDMETHODCALLTYPE EnumItems(IUnknown** ppenumShellItems) override;

 private:
  explicit ShellItemArray(std::vector<std::u16string> paths) : m_paths(std::move(paths)) {}
  ~ShellItemArray() override = default;

  std::vector<std::u16string> m_paths;
};

}  // namespace pt
