// Length-prefixed strings and variants.

#include "win32/WinOleAuto.h"

#include <cstdlib>
#include <cstring>

#include "win32/Utf.h"

BSTR SysAllocStringLen(const OLECHAR* strIn, UINT ui) {
  // The byte length sits in the four bytes before the text; the text ends with a zero.
  auto* block = static_cast<BYTE*>(std::malloc(sizeof(DWORD) + (ui + 1u) * sizeof(OLECHAR)));
  if (!block) return nullptr;
  const DWORD bytes = ui * sizeof(OLECHAR);
  std::memcpy(block, &bytes, sizeof(bytes));
  auto* text = reinterpret_cast<OLECHAR*>(block + sizeof(DWORD));
  if (strIn) std::memcpy(text, strIn, bytes);
  else std::memset(text, 0, bytes);
  text[ui] = 0;
  return text;
}

BSTR SysAllocString(const OLECHAR* psz) {
  if (!psz) return nullptr;
  return SysAllocStringLen(psz, static_cast<UINT>(pt::WideLength(psz)));
}

void SysFreeString(BSTR bstrString) {
  if (bstrString) std::free(reinterpret_cast<BYTE*>(bstrString) - sizeof(DWORD));
}

UINT SysStringLen(BSTR pbstr) {
  if (!pbstr) return 0;
  DWORD bytes = 0;
  std::memcpy(&bytes, reinterpret_cast<BYTE*>(pbstr) - sizeof(DWORD), sizeof(bytes));
  return bytes / sizeof(OLECHAR);
}

void VariantInit(VARIANT* pvarg) {
  if (!pvarg) return;
  *pvarg = VARIANT{};
  pvarg->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANT* pvarg) {
  if (!pvarg) return E_INVALIDARG;
  switch (pvarg->vt) {
    case VT_BSTR: SysFreeString(pvarg->bstrVal); break;
    case VT_DISPATCH:
      if (pvarg->pdispVal) pvarg->pdispVal->Release();
      break;
    case VT_UNKNOWN:
      if (pvarg->punkVal) pvarg->punkVal->Release();
      break;
    case VT_EMPTY:
    case VT_NULL:
    case VT_I4:
    case VT_ERROR:
    case VT_BOOL:
    case VT_UI4:
    case VT_INT:
    case VT_UINT: break;
    default: return DISP_E_BADVARTYPE;
  }
  VariantInit(pvarg);
  return S_OK;
}
