#pragma once
// A list of strings handed out one copy at a time (IEnumString); each copy is the caller's,
// to free with CoTaskMemFree.

#include <string>
#include <vector>

#include "win32/WinSpellCheck.h"
#include "win32/shell/ComObjectBase.h"

namespace pt::spell {

class StringList final : public IEnumString, private ComObjectBase {
 public:
  static HRESULT Create(std::vector<std::u16string> strings, IEnumString** out);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE Next(ULONG celt, LPOLESTR* rgelt, ULONG* pceltFetched) override;
  HRESULT STDMETHODCALLTYPE Skip(ULONG celt) override;
  HRESULT STDMETHODCALLTYPE Reset() override;
  HRESULT STDMETHODCALLTYPE Clone(IEnumString** ppenum) override;

 private:
  explicit StringList(std::vector<std::u16string> strings) : m_strings(std::move(strings)) {}
  ~StringList() override = default;

  std::vector<std::u16string> m_strings;
  size_t m_next = 0;
};

}  // namespace pt::spell
