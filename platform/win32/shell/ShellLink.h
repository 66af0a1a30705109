#pragma once
// The shell link object (CLSID_ShellLink) with its property store and its file. What is set
// on the store becomes part of the link only when the store is committed. A shortcut file
// loads through IPersistFile (the format lives in ShellLinkFile.h); writing one is not
// served by this desktop.

#include <string>
#include <utility>
#include <vector>

#include "win32/WinShell.h"
#include "win32/shell/ComObjectBase.h"
#include "win32/shell/ShellRecords.h"

namespace pt {

class ShellLink final : public IShellLinkW,
                        public IPropertyStore,
                        public IPersistFile,
                        private ComObjectBase {
 public:
  static HRESULT Create(REFIID riid, void** ppv);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE GetPath(LPWSTR pszFile, int cch, _WIN32_FIND_DATAW* pfd,
                                    DWORD fFlags) override;
  HRESULT STDMETHODCALLTYPE GetDescription(LPWSTR pszName, int cch) override;
  HRESULT STDMETHODCALLTYPE SetDescription(LPCWSTR pszName) override;
  HRESULT STDMETHODCALLTYPE GetArguments(LPWSTR pszArgs, int cch) override;
  HRESULT STDMETHODCALLTYPE SetArguments(LPCWSTR pszArgs) override;
  HRESULT STDMETHODCALLTYPE GetIconLocation(LPWSTR pszIconPath, int cch, int* piIcon) override;
  HRESULT STDMETHODCALLTYPE SetIconLocation(LPCWSTR pszIconPath, int iIcon) override;
  HRESULT STDMETHODCALLTYPE SetPath(LPCWSTR pszFile) override;

  HRESULT STDMETHODCALLTYPE GetValue(REFPROPERTYKEY key, PROPVARIANT* pv) override;
  HRESULT STDMETHODCALLTYPE SetValue(REFPROPERTYKEY key, REFPROPVARIANT propvar) override;
  HRESULT STDMETHODCALLTYPE Commit() override;

  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* pClassID) override;
  HRESULT STDMETHODCALLTYPE IsDirty() override;
  HRESULT STDMETHODCALLTYPE Load(LPCOLESTR pszFileName, DWORD dwMode) override;
  HRESULT STDMETHODCALLTYPE Save(LPCOLESTR pszFileName, BOOL fRemember) override;
  HRESULT STDMETHODCALLTYPE SaveCompleted(LPCOLESTR pszFileName) override;
  HRESULT STDMETHODCALLTYPE GetCurFile(LPOLESTR* ppszFileName) override;

  // The link as a jump list keeps it: its fields and its committed title.
  JumpListTask Snapshot() const;

 private:
  using Properties = std::vector<std::pair<PROPERTYKEY, std::u16string>>;

  ShellLink() = default;
  ~ShellLink() override = default;

  std::u16string m_path;
  std::u16string m_arguments;
  std::u16string m_iconPath;
  int m_iconIndex = 0;
  std::u16string m_description;
  Properties m_storeValues;  // as set on the store
  Properties m_committed;    // part of the link
  std::u16string m_file;     // the shortcut file loaded last
  bool m_dirty = false;      // changed since it was loaded
};

}  // namespace pt
