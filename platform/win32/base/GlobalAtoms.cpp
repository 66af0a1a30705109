// The global atom table: one string atom per name, compared without case, counted by
// reference and freed at the last delete. Numbers of freed atoms are handed out again,
// lowest first, so a caller that keeps a deleted number can meet it on another name.

#include "win32/base/GlobalAtoms.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "win32/CaseMap.h"
#include "win32/Utf.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"

namespace pt::atoms {
namespace {

constexpr ATOM kFirstString = 0xC000;
constexpr size_t kMaxAtomName = 255;

struct AtomEntry {
  std::u16string name;
  int references = 0;
};

struct AtomTable {
  std::mutex lock;
  std::map<ATOM, AtomEntry> byAtom;
  std::map<std::u16string, ATOM> byName;  // folded names
};

// The process's table lives until the process ends: never destroyed, so an object's static
// destructor that deletes its atom at exit still finds it, whichever was made first.
AtomTable& Atoms() {
  static AtomTable* table = new AtomTable;
  return *table;
}

// "#n" with n in 1..0xBFFF is the integer atom n; 0 when the text is no such number.
ATOM IntegerAtomOf(std::u16string_view text) {
  if (text.size() < 2 || text[0] != u'#') return 0;
  unsigned value = 0;
  for (char16_t c : text.substr(1)) {
    if (c < u'0' || c > u'9') return 0;
    value = value * 10 + static_cast<unsigned>(c - u'0');
    if (value >= kFirstString) return 0;
  }
  return static_cast<ATOM>(value);
}

ATOM FreeNumber(const AtomTable& t) {
  ATOM expected = kFirstString;
  for (const auto& [atom, entry] : t.byAtom) {
    if (atom != expected) break;
    if (expected == 0xFFFF) return 0;
    ++expected;
  }
  return expected;
}

}  // namespace

std::vector<AtomRecord> Live() {
  std::lock_guard<std::mutex> guard(Atoms().lock);
  std::vector<AtomRecord> out;
  for (const auto& [atom, entry] : Atoms().byAtom)
    out.push_back({atom, entry.name, entry.references});
  return out;
}

void Clear() {
  std::lock_guard<std::mutex> guard(Atoms().lock);
  Atoms().byAtom.clear();
  Atoms().byName.clear();
}

}  // namespace pt::atoms

using namespace pt::atoms;

ATOM GlobalAddAtomW(LPCWSTR lpString) {
  if (IS_INTRESOURCE(lpString)) {
    ATOM value = static_cast<ATOM>(reinterpret_cast<uintptr_t>(lpString));
    if (value == 0 || value >= kFirstString) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    return value;
  }
  std::u16string_view name = pt::WideView(lpString);
  if (name.empty() || name.size() > kMaxAtomName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (ATOM integer = IntegerAtomOf(name)) return integer;
  AtomTable& t = Atoms();
  std::lock_guard<std::mutex> guard(t.lock);
  std::u16string key = pt::LowerCase(name);
  auto found = t.byName.find(key);
  if (found != t.byName.end()) {
    ++t.byAtom[found->second].references;
    return found->second;
  }
  ATOM atom = FreeNumber(t);
  if (!atom) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  t.byAtom[atom] = AtomEntry{std::u16string(name), 1};
  t.byName[key] = atom;
  return atom;
}

ATOM GlobalDeleteAtom(ATOM nAtom) {
  if (nAtom != 0 && nAtom < kFirstString) return 0;
  AtomTable& t = Atoms();
  std::lock_guard<std::mutex> guard(t.lock);
  auto it = t.byAtom.find(nAtom);
  if (it == t.byAtom.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nAtom;
  }
  if (--it->second.references == 0) {
    t.byName.erase(pt::LowerCase(it->second.name));
    t.byAtom.erase(it);
  }
  return 0;
}

ATOM GlobalFindAtomW(LPCWSTR lpString) {
  if (IS_INTRESOURCE(lpString)) {
    ATOM value = static_cast<ATOM>(reinterpret_cast<uintptr_t>(lpString));
    if (value != 0 && value < kFirstString) return value;
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::u16string_view name = pt::WideView(lpString);
  if (ATOM integer = IntegerAtomOf(name)) return integer;
  AtomTable& t = Atoms();
  std::lock_guard<std::mutex> guard(t.lock);
  auto found = t.byName.find(pt::LowerCase(name));
  if (found == t.byName.end()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  return found->second;
}

UINT GlobalGetAtomNameW(ATOM nAtom, LPWSTR lpBuffer, int nSize) {
  if (!lpBuffer || nSize <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto copyOut = [&](std::u16string_view name) {
    size_t copy = std::min(name.size(), static_cast<size_t>(nSize - 1));
    std::copy(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(copy), lpBuffer);
    lpBuffer[copy] = 0;
    return static_cast<UINT>(copy);
  };
  if (nAtom != 0 && nAtom < kFirstString) {
    // An integer atom is named by its decimal form, "#n".
    char16_t text[8] = {u'#'};
    std::string digits = std::to_string(nAtom);
    for (size_t i = 0; i < digits.size(); ++i) text[i + 1] = static_cast<char16_t>(digits[i]);
    return copyOut(std::u16string_view(text, digits.size() + 1));
  }
  AtomTable& t = Atoms();
  std::lock_guard<std::mutex> guard(t.lock);
  auto it = t.byAtom.find(nAtom);
  if (it == t.byAtom.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    lpBuffer[0] = 0;
    return 0;
  }
  return copyOut(it->second.name);
}
