#include <cstdint>
#include <map>
#include <mutex>

#include "win32/WinOleAcc.h"

namespace {

struct OleAccEntry {
  IID riid;
  LPVOID object;
};

// Results handed out and not yet taken back, by their value. Values are never reused.
struct OleAccTable {
  std::mutex lock;
  std::map<LRESULT, OleAccEntry> entries;
  LRESULT next = 1;
};

OleAccTable& Table() {
  static OleAccTable* table = new OleAccTable;  // never destroyed: asked from late teardown
  return *table;
}

}  // namespace

LRESULT LresultFromObject(REFIID riid, WPARAM, LPVOID punk) {
  if (!punk) return E_INVALIDARG;
  OleAccTable& table = Table();
  std::lock_guard<std::mutex> hold(table.lock);
  const LRESULT value = table.next++;
  table.entries[value] = {riid, punk};
  return value;
}

HRESULT ObjectFromLresult(LRESULT lResult, REFIID riid, WPARAM, void** ppvObject) {
  if (!ppvObject) return E_INVALIDARG;
  *ppvObject = nullptr;
  if (lResult <= 0) return E_INVALIDARG;
  OleAccTable& table = Table();
  std::lock_guard<std::mutex> hold(table.lock);
  auto it = table.entries.find(lResult);
  if (it == table.entries.end()) return E_INVALIDARG;
  const OleAccEntry entry = it->second;
  table.entries.erase(it);
  if (!(entry.riid == riid)) return E_NOINTERFACE;
  *ppvObject = entry.object;
  return S_OK;
}
