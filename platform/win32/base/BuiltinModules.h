#pragma once
// The system modules the stand-in serves itself ("kernel32.dll", "Shell32.dll", ...). Their
// handles are the stand-in's own; GetProcAddress answers our implementation of an export,
// or null when the module has no such export or a test removed it. Other parts of the
// stand-in add their exports (and new modules) with AddBuiltinExport.

#include <string>
#include <string_view>

#include "win32/WinBase.h"

namespace pt {

// Adds (or replaces) an export; the module is created when it is new. Names compare
// without case, with or without ".dll".
void AddBuiltinExport(std::string_view module, std::string_view name, FARPROC proc);

template <class Function>
void AddBuiltinExport(std::string_view module, std::string_view name, Function* function) {
  AddBuiltinExport(module, name, reinterpret_cast<FARPROC>(function));
}

// The module's handle, or null when the name is not a built-in module.
HMODULE FindBuiltinModule(std::u16string_view name);
bool IsBuiltinModule(HMODULE module);
// Null (ERROR_PROC_NOT_FOUND) when the export is missing or removed.
FARPROC BuiltinExport(HMODULE module, const char* name);
// The module's file name, as if in the system folder.
std::u16string BuiltinModulePath(HMODULE module);

// Test hooks (see testing/Process.h).
void SetBuiltinExportRemoved(std::string_view module, std::string_view name, bool removed);
// Null proc puts the stand-in's own implementation back.
void SetBuiltinExportReplaced(std::string_view module, std::string_view name, FARPROC proc);
void RestoreBuiltinExports();

}  // namespace pt
