#include "win32/base/BuiltinModules.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "win32/Path.h"
#include "win32/base/Security.h"
#include "win32/WinCore.h"
#include "win32/WinShell.h"
#include "win32/Utf.h"

namespace pt {
namespace {

struct BuiltinModule {
  std::string name;  // as first registered, e.g. "kernel32.dll"
  std::map<std::string, FARPROC> exports;
};

struct BuiltinModuleRegistry {
  std::mutex mutex;
  // Keyed by the lower-case name without ".dll"; the record's address is the handle.
  std::map<std::string, std::unique_ptr<BuiltinModule>> modules;
  std::set<std::pair<std::string, std::string>> removed;
  std::map<std::pair<std::string, std::string>, FARPROC> replaced;
};

std::string Key(std::string_view name) {
  std::string key(name);
  for (auto& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  if (key.size() > 4 && key.compare(key.size() - 4, 4, ".dll") == 0) key.resize(key.size() - 4);
  return key;
}

void AddSystemExports(BuiltinModuleRegistry& registry);

BuiltinModuleRegistry& BuiltinRegistry() {
  static BuiltinModuleRegistry* registry = [] {
    auto* r = new BuiltinModuleRegistry;
    AddSystemExports(*r);
    return r;
  }();
  return *registry;
}

void Add(BuiltinModuleRegistry& registry, std::string_view module, std::string_view name,
         FARPROC proc) {
  auto& entry = registry.modules[Key(module)];
  if (!entry) {
    entry = std::make_unique<BuiltinModule>();
    entry->name = std::string(module);
  }
  entry->exports[std::string(name)] = proc;
}

template <class Function>
void AddTo(BuiltinModuleRegistry& registry, std::string_view module, std::string_view name,
           Function* function) {
  Add(registry, module, name, reinterpret_cast<FARPROC>(function));
}

void AddSystemExports(BuiltinModuleRegistry& r) {
  for (const char* module : {"kernel32.dll", "Kernelbase.dll"}) {
    AddTo(r, module, "LoadLibraryW", &LoadLibraryW);
    AddTo(r, module, "LoadLibraryExW", &LoadLibraryExW);
    AddTo(r, module, "FreeLibrary", &FreeLibrary);
    AddTo(r, module, "GetProcAddress", &GetProcAddress);
    AddTo(r, module, "GetModuleHandleW", &GetModuleHandleW);
    AddTo(r, module, "GetUserDefaultGeoName", &GetUserDefaultGeoName);
    AddTo(r, module, "GetUserGeoID", &GetUserGeoID);
    AddTo(r, module, "GetUserDefaultUILanguage", &GetUserDefaultUILanguage);
    AddTo(r, module, "LCIDToLocaleName", &LCIDToLocaleName);
  }
  AddTo(r, "Shell32.dll", "SetCurrentProcessExplicitAppUserModelID",
        &SetCurrentProcessExplicitAppUserModelID);
  AddTo(r, "Shell32.dll", "SHGetFolderPathW", &SHGetFolderPathW);
  AddTo(r, "Shell32.dll", "SHGetSpecialFolderPathW", &SHGetSpecialFolderPathW);
  AddTo(r, "Shell32.dll", "SHOpenWithDialog", &SHOpenWithDialog);
  AddTo(r, "User32.dll", "ChangeWindowMessageFilterEx", &ChangeWindowMessageFilterEx);
  AddTo(r, "User32.dll", "ChangeWindowMessageFilter", &ChangeWindowMessageFilter);
  AddTo(r, "ADVAPI32.dll", "CreateProcessWithTokenW", &CreateProcessWithTokenW);
}

BuiltinModule* ModuleOf(BuiltinModuleRegistry& registry, HMODULE module) {
  for (auto& [key, entry] : registry.modules)
    if (reinterpret_cast<HMODULE>(entry.get()) == module) return entry.get();
  return nullptr;
}

}  // namespace

void AddBuiltinExport(std::string_view module, std::string_view name, FARPROC proc) {
  auto& registry = BuiltinRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  Add(registry, module, name, proc);
}

HMODULE FindBuiltinModule(std::u16string_view name) {
  // Only a bare name or a path into the system folder names a system module: the desktop's
  // own (GetSystemDirectoryW), or the folder of the platform's usual layout.
  std::u16string text(name);
  size_t cut = text.find_last_of(u"\\/");
  if (cut != std::u16string::npos) {
    std::u16string folder = text.substr(0, cut);
    if (!SameTextNoCase(folder, u"C:\\Windows\\System32") &&
        !SameTextNoCase(folder, u"C:\\Windows\\SysWOW64") &&
        !SameTextNoCase(folder, FromNativePath(DataRoot() + "/folders/Windows/System32")))
      return nullptr;
    text = text.substr(cut + 1);
  }
  auto& registry = BuiltinRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  auto it = registry.modules.find(Key(Utf16ToUtf8(text)));
  return it == registry.modules.end() ? nullptr : reinterpret_cast<HMODULE>(it->second.get());
}

bool IsBuiltinModule(HMODULE module) {
  auto& registry = BuiltinRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  return ModuleOf(registry, module) != nullptr;
}

FARPROC BuiltinExport(HMODULE module, const char* name) {
  auto& registry = BuiltinRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  BuiltinModule* entry = ModuleOf(registry, module);
  if (entry && name) {
    auto it = entry->exports.find(name);
    std::pair<std::string, std::string> key(Key(entry->name), name);
    if (it != entry->exports.end() && !registry.removed.count(key)) {
      auto replaced = registry.replaced.find(key);
      return replaced != registry.replaced.end() ? replaced->second : it->second;
    }
  }
  SetLastError(ERROR_PROC_NOT_FOUND);
  return nullptr;
}

std::u16string BuiltinModulePath(HMODULE module) {
  auto& registry = BuiltinRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  BuiltinModule* entry = ModuleOf(registry, module);
  return entry ? FromNativePath(DataRoot() + "/folders/Windows/System32/" + entry->name)
               : std::u16string();
}

void SetBuiltinExportRemoved(std::string_view module, std::string_view name, bool removed) {
  auto& registry = BuiltinRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  std::pair<std::string, std::string> key(Key(module), std::string(name));
  if (removed) {
    registry.removed.insert(key);
  } else {
    registry.removed.erase(key);
    registry.replaced.erase(key);
  }
}

void SetBuiltinExportReplaced(std::string_view module, std::string_view name, FARPROC proc) {
  auto& registry = BuiltinRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  std::pair<std::string, std::string> key(Key(module), std::string(name));
  if (proc) registry.replaced[key] = proc;
  else registry.replaced.erase(key);
}

void RestoreBuiltinExports() {
  auto& registry = BuiltinRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  registry.removed.clear();
  registry.replaced.clear();
}

}  // namespace pt
