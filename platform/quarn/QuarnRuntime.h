#pragma once
// The state behind the quarn functions: which resource library is served and which
// language table is selected.

#include <mutex>
#include <string_view>

#include "win32/WinTypes.h"
#include "win32/res/ResourceTable.h"

namespace pt::quarn {

class CQuarnRuntime {
 public:
  static CQuarnRuntime& Instance();

  BOOL Startup(HMODULE module);
  void Shutdown();
  BOOL SelectTable(UINT tableId);

  HMODULE Module() const;
  LANGID Language() const;

  // The string in the selected language, else English; null when neither has it or
  // nothing is served. Valid while the library is loaded.
  const PtStringEntry* Lookup(UINT id) const;
  // The same over another module's table (menus of a module that is not the one served).
  const PtStringEntry* LookupIn(HMODULE module, UINT id) const;

 private:
  mutable std::mutex m_lock;
  HMODULE m_module = nullptr;
  LANGID m_language = 1033;
};

// Resolves a resource text: "#" and digits name a string id, anything else is literal.
std::u16string ResolveText(HMODULE module, std::u16string_view text);

}  // namespace pt::quarn
