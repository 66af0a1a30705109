#include "skarn/LoadResString.h"

#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "quarn/QuarnRuntime.h"
#include "win32/WinCore.h"

namespace Skarn {

LPCWSTR LoadResStringEx(UINT id, int length) {
  const PtStringEntry* s = pt::quarn::CQuarnRuntime::Instance().Lookup(id);
  if (!s) {
    OutputDebugStringA(("LoadResStringEx: no string " + std::to_string(id)).c_str());
    return u"";
  }
  if (length < 0 || static_cast<uint32_t>(length) >= s->length) return s->text;
  // Shortened texts are kept once per (text, length), so the pointer stays valid as the
  // whole text's does; there are only as many as callers ask for.
  static std::mutex lock;
  static std::map<std::pair<const WCHAR*, int>, std::u16string> shortened;
  std::lock_guard<std::mutex> guard(lock);
  auto [it, added] = shortened.try_emplace({s->text, length}, s->text, static_cast<size_t>(length));
  return it->second.c_str();
}

}  // namespace Skarn
