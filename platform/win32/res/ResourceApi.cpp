// FindResourceW and friends over a module's resource table, and LoadStringW.

#include "win32/WinRes.h"

#include <algorithm>

#include "win32/WinCore.h"
#include "win32/res/ModuleResources.h"

HRSRC FindResourceW(HMODULE hModule, LPCWSTR lpName, LPCWSTR lpType) {
  const PtResourceEntry* entry = pt::res::FindEntry(hModule, lpName, lpType);
  return reinterpret_cast<HRSRC>(const_cast<PtResourceEntry*>(entry));
}

HGLOBAL LoadResource(HMODULE hModule, HRSRC hResInfo) {
  auto* entry = reinterpret_cast<const PtResourceEntry*>(hResInfo);
  if (!entry || !pt::res::OwnsEntry(hModule, entry)) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  return const_cast<uint8_t*>(entry->data);
}

DWORD SizeofResource(HMODULE hModule, HRSRC hResInfo) {
  auto* entry = reinterpret_cast<const PtResourceEntry*>(hResInfo);
  if (!entry || !pt::res::OwnsEntry(hModule, entry)) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return 0;
  }
  return entry->size;
}

LPVOID LockResource(HGLOBAL hResData) { return hResData; }

// Resource bytes are part of the loaded library; there is nothing to free.
BOOL FreeResource(HGLOBAL) { return FALSE; }

int LoadStringW(HINSTANCE hInstance, UINT uID, LPWSTR lpBuffer, int cchBufferMax) {
  if (!lpBuffer) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const PtResourceTable* table = pt::res::TableOf(hInstance);
  const PtStringEntry* s = pt::res::FindString(pt::res::StringTableByLanguage(table, 1033), uID);
  if (!s) {
    if (cchBufferMax > 0) lpBuffer[0] = 0;
    SetLastError(table ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return 0;
  }
  if (cchBufferMax == 0) {
    *reinterpret_cast<const WCHAR**>(lpBuffer) = s->text;
    return static_cast<int>(s->length);
  }
  int copy = std::min<int>(static_cast<int>(s->length), cchBufferMax - 1);
  std::copy(s->text, s->text + copy, lpBuffer);
  lpBuffer[copy] = 0;
  return copy;
}
