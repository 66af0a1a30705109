// Dynamic libraries over the dynamic loader. A file library's module handle is its loader
// handle; the built-in system modules answer their own handles.
#include <dlfcn.h>
#include <link.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "win32/Path.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/Utf.h"
#include "win32/base/BuiltinModules.h"
#include "win32/base/ProcessState.h"
#include "testing/Process.h"

namespace {

// An entry means that this code has met the handle, and the functions that take a file library's
// handle accept it only then. When loads is back at 0, foreign decides whether the entry stays.
struct KnownModule {
  int loads = 0;         // our LoadLibrary/GetModuleHandleEx references still to free
  bool foreign = false;  // loaded by someone else (the host, the linker)
};

struct LoadedModules {
  std::mutex mutex;
  std::map<void*, KnownModule> known;
};

LoadedModules& ModuleTable() {
  static auto* table = new LoadedModules;
  return *table;
}

// Opened once and never closed, so the value can be compared to tell the executable from a
// library.
void* Executable() {
  static void* self = dlopen(nullptr, RTLD_NOW);
  return self;
}

bool IsFile(const std::string& native) {
  struct stat st;
  return stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string FolderOf(const std::string& native) {
  size_t slash = native.find_last_of('/');
  return slash == std::string::npos ? "." : native.substr(0, slash);
}

// Where a library of that name is: a path opens as given; a bare name is looked for in the
// executable's folder (the test's choice first, then the real one), then the current
// folder. Empty when no such file exists.
std::string FindLibraryFile(std::u16string_view name) {
  std::string native;
  if (name.find_first_of(u"\\/:") != std::u16string_view::npos) {
    return pt::ResolvePath(name, &native) && IsFile(native) ? native : std::string();
  }
  std::vector<std::string> folders;
  {
    std::lock_guard<std::mutex> lock(pt::process::Lock());
    if (!pt::process::Get().executablePath.empty())
      folders.push_back(FolderOf(pt::process::Get().executablePath));
  }
  char real[PATH_MAX];
  // readlink writes no terminating NUL, so the string is built from the length; on failure (-1)
  // this folder is skipped.
  ssize_t length = readlink("/proc/self/exe", real, sizeof(real) - 1);
  if (length > 0) folders.push_back(FolderOf(std::string(real, static_cast<size_t>(length))));
  folders.push_back(".");
  for (const auto& folder : folders) {
    std::u16string candidate = pt::FromNativePath(folder) + u"\\" + std::u16string(name);
    if (pt::ResolvePath(candidate, &native) && IsFile(native)) return native;
  }
  return {};
}

// Merges into the handle's entry: a counted call adds a load, and foreign once set stays set, so a
// library first met through GetModuleHandleW is still foreign after a later LoadLibraryW.
void Remember(void* handle, bool counted, bool foreign) {
  std::lock_guard<std::mutex> lock(ModuleTable().mutex);
  auto& entry = ModuleTable().known[handle];
  if (counted) ++entry.loads;
  entry.foreign = entry.foreign || foreign;
}

bool IsKnown(void* handle) {
  std::lock_guard<std::mutex> lock(ModuleTable().mutex);
  return ModuleTable().known.count(handle) != 0;
}

std::string LeafLower(std::string_view path) {
  size_t slash = path.find_last_of('/');
  std::u16string leaf =
      pt::Utf8ToUtf16(path.substr(slash == std::string_view::npos ? 0 : slash + 1));
  std::string out;
  for (char16_t c : leaf) out += (c >= u'A' && c <= u'Z') ? char(c + 32) : char(c < 0x80 ? c : '?');
  return out;
}

// A library the process has loaded, found by its file name (or path), without a new reference.
void* FindLoaded(std::u16string_view name) {
  std::string wantedPath;
  bool byPath = name.find_first_of(u"\\/:") != std::u16string_view::npos;
  if (byPath && !pt::ResolvePath(name, &wantedPath)) return nullptr;
  std::string wantedLeaf = LeafLower(pt::Utf16ToUtf8(name));
  struct Search {
    bool byPath;
    std::string path, leaf, found;
  } search{byPath, wantedPath, wantedLeaf, {}};
  dl_iterate_phdr(
      [](struct dl_phdr_info* info, size_t, void* data) -> int {
        auto* s = static_cast<Search*>(data);
        // The loader lists the executable with an empty name, so it can't match here.
        if (!info->dlpi_name || !*info->dlpi_name) return 0;
        std::string object = info->dlpi_name;
        bool match = false;
        if (s->byPath) {
          char a[PATH_MAX], b[PATH_MAX];
          // Both sides go through realpath, so a link and its target count as the same library; a
          // path that doesn't exist matches nothing.
          match =
              realpath(object.c_str(), a) && realpath(s->path.c_str(), b) && std::strcmp(a, b) == 0;
        } else {
          std::string leaf = LeafLower(object);
          // The name may leave out .dll: both Foo and foo.dll find a loaded Foo.dll, but libfoo
          // doesn't find libfoo.so.
          match = leaf == s->leaf || leaf == s->leaf + ".dll";
        }
        if (match) s->found = object;
        return match ? 1 : 0;
      },
      &search);
  if (search.found.empty()) return nullptr;
  void* handle = dlopen(search.found.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);  // the object stays: someone else holds it
  return handle;
}

DWORD CopyPathOut(const std::u16string& path, LPWSTR buffer, DWORD size) {
  if (!buffer || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  // Strictly less, to leave room for the NUL: a path of 10 characters with size 11 is copied whole
  // and answers 10; with size 10 it is cut to 9 and also answers 10, so the last error tells the
  // two apart.
  if (path.size() < size) {
    std::memcpy(buffer, path.c_str(), (path.size() + 1) * sizeof(WCHAR));
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(path.size());
  }
  // Truncated to the buffer, terminated, and the whole size answered.
  std::memcpy(buffer, path.data(), (size - 1) * sizeof(WCHAR));
  buffer[size - 1] = 0;
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return size;
}

}  // namespace

HMODULE LoadLibraryExW(LPCWSTR lpLibFileName, HANDLE hFile, DWORD) {
  if (!lpLibFileName || !*lpLibFileName || hFile) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::u16string_view name = pt::WideView(lpLibFileName);
  if (HMODULE builtin = pt::FindBuiltinModule(name)) return builtin;
  // Cleared so that an ERROR_BAD_NETPATH seen below can only come from this call's search, not
  // from an earlier call.
  SetLastError(ERROR_SUCCESS);
  std::string native = FindLibraryFile(name);
  // A name that is no file here may still be one of the system's own libraries.
  std::string target = native.empty() ? pt::Utf16ToUtf8(name) : native;
  if (native.empty() && name.find_first_of(u"\\/:") != std::u16string_view::npos) {
    if (GetLastError() != ERROR_BAD_NETPATH) SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  void* handle = dlopen(target.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    OutputDebugStringA(("LoadLibrary: " + target + ": " + (why ? why : "failed")).c_str());
    SetLastError(native.empty() ? ERROR_MOD_NOT_FOUND : ERROR_BAD_EXE_FORMAT);
    return nullptr;
  }
  // Each load adds one to loads, matching the reference dlopen just took; FreeLibrary gives them
  // back one by one.
  Remember(handle, true, false);
  SetLastError(ERROR_SUCCESS);
  return reinterpret_cast<HMODULE>(handle);
}

HMODULE LoadLibraryW(LPCWSTR lpLibFileName) { return LoadLibraryExW(lpLibFileName, nullptr, 0); }

HMODULE LoadLibraryA(LPCSTR lpLibFileName) {
  if (!lpLibFileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::u16string wide = pt::Utf8ToUtf16(lpLibFileName);
  return LoadLibraryExW(wide.c_str(), nullptr, 0);
}

BOOL FreeLibrary(HMODULE hLibModule) {
  if (pt::IsBuiltinModule(hLibModule) ||
      (hLibModule && hLibModule == reinterpret_cast<HMODULE>(Executable())))
    return TRUE;
  void* handle = reinterpret_cast<void*>(hLibModule);
  bool close = false;
  {
    std::lock_guard<std::mutex> lock(ModuleTable().mutex);
    auto it = ModuleTable().known.find(handle);
    if (it == ModuleTable().known.end()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    // After two LoadLibraryW calls loads is 2: the first free leaves 1, the second erases the
    // entry, and a third fails with ERROR_INVALID_HANDLE. With foreign set, the entry stays and
    // further frees answer TRUE without closing anything.
    if (it->second.loads > 0) {
      close = true;
      if (--it->second.loads == 0 && !it->second.foreign) ModuleTable().known.erase(it);
    }
  }
  // Called after the lock is released: dlclose can run the library's destructors, and one that
  // calls back into these functions would deadlock on the mutex.
  if (close) dlclose(handle);
  return TRUE;
}

namespace {

std::mutex& HiddenExportLock() {
  static std::mutex lock;
  return lock;
}

// (lower-case file name, export name)
std::vector<std::pair<std::u16string, std::string>>& HiddenExports() {
  static std::vector<std::pair<std::u16string, std::string>> hidden;
  return hidden;
}

// Used both when hiding and when looking up, so C:\Lib\Foo.DLL and foo.dll give the same key,
// foo.dll.
std::u16string LowerFileName(std::u16string_view path) {
  const size_t slash = path.find_last_of(u"\\/");
  std::u16string name(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
  for (char16_t& c : name)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return name;
}

bool IsExportHidden(HMODULE module, const char* name) {
  std::lock_guard<std::mutex> guard(HiddenExportLock());
  // With nothing hidden, the path lookup below is skipped, and with it its change of the last
  // error.
  if (HiddenExports().empty()) return false;
  WCHAR path[MAX_PATH] = {};
  // For a file library this takes the module table's lock under the hidden-export lock, so code
  // holding the table's lock must not take this one.
  if (!GetModuleFileNameW(module, path, MAX_PATH)) return false;
  const std::u16string file = LowerFileName(path);
  for (const auto& [hiddenFile, hiddenName] : HiddenExports())
    if (hiddenFile == file && hiddenName == name) return true;
  return false;
}

}  // namespace

namespace pt::testing {

// The file is matched without folder or case, the export by its exact name. It stays hidden until
// RestoreLibraryExports clears the whole list.
void HideLibraryExport(std::u16string_view file, std::string_view name) {
  std::lock_guard<std::mutex> guard(HiddenExportLock());
  HiddenExports().emplace_back(LowerFileName(file), std::string(name));
}

void RestoreLibraryExports() {
  std::lock_guard<std::mutex> guard(HiddenExportLock());
  HiddenExports().clear();
}

}  // namespace pt::testing

FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
  // An ordinal is a small number in the pointer's place; it is refused before anything reads it as
  // a string.
  if (!lpProcName || IS_INTRESOURCE(lpProcName)) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  if (pt::IsBuiltinModule(hModule)) return pt::BuiltinExport(hModule, lpProcName);
  // A null module searches through the executable's handle: the program, the libraries it started
  // with and those opened globally.
  void* handle = hModule ? reinterpret_cast<void*>(hModule) : Executable();
  if (handle != Executable() && !IsKnown(handle)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  dlerror();
  void* symbol =
      hModule && IsExportHidden(hModule, lpProcName) ? nullptr : dlsym(handle, lpProcName);
  if (!symbol) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<FARPROC>(symbol);
}

HMODULE GetModuleHandleW(LPCWSTR lpModuleName) {
  if (!lpModuleName) return reinterpret_cast<HMODULE>(Executable());
  std::u16string_view name = pt::WideView(lpModuleName);
  if (HMODULE builtin = pt::FindBuiltinModule(name)) return builtin;
  void* handle = FindLoaded(name);
  if (!handle) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  // Recorded so that GetProcAddress and GetModuleFileNameW take the handle, yet with no load
  // added: the caller owes no FreeLibrary. A handle not known before was loaded by someone else.
  Remember(handle, false, !IsKnown(handle));
  return reinterpret_cast<HMODULE>(handle);
}

BOOL GetModuleHandleExW(DWORD dwFlags, LPCWSTR lpModuleName, HMODULE* phModule) {
  if (!phModule) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *phModule = nullptr;
  bool counted =
      !(dwFlags & (GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT | GET_MODULE_HANDLE_EX_FLAG_PIN));
  // Here lpModuleName is an address inside some module, not text; dladdr finds the file it belongs
  // to.
  if (dwFlags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS) {
    Dl_info info;
    if (!lpModuleName || !dladdr(reinterpret_cast<const void*>(lpModuleName), &info) ||
        !info.dli_fname) {
      SetLastError(ERROR_MOD_NOT_FOUND);
      return FALSE;
    }
    void* handle = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (!handle) {
      // Only the executable itself can't be reopened by its file name.
      *phModule = reinterpret_cast<HMODULE>(Executable());
      return TRUE;
    }
    // The dlopen above took a reference; an uncounted call gives it back at once, while a counted
    // one keeps it for FreeLibrary.
    if (!counted) dlclose(handle);
    Remember(handle, counted, !IsKnown(handle));
    *phModule = reinterpret_cast<HMODULE>(handle);
    return TRUE;
  }
  HMODULE module = GetModuleHandleW(lpModuleName);
  if (!module) return FALSE;
  if (counted && module != reinterpret_cast<HMODULE>(Executable()) &&
      !pt::IsBuiltinModule(module)) {
    // GetModuleHandleW left no reference, so the library is opened again by the loader's name for
    // it; that answers the same handle with its count raised, recorded as a load.
    link_map* map = nullptr;
    if (dlinfo(reinterpret_cast<void*>(module), RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name) {
      if (void* again = dlopen(map->l_name, RTLD_NOW | RTLD_NOLOAD)) Remember(again, true, false);
    }
  }
  *phModule = module;
  return TRUE;
}

DWORD GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize) {
  if (!hModule || hModule == reinterpret_cast<HMODULE>(Executable()))
    return CopyPathOut(pt::FromNativePath(pt::process::ExecutablePath()), lpFilename, nSize);
  if (pt::IsBuiltinModule(hModule))
    return CopyPathOut(pt::BuiltinModulePath(hModule), lpFilename, nSize);
  link_map* map = nullptr;
  // IsKnown comes first because dlinfo would follow hModule as a pointer; a made-up handle must
  // not get that far.
  if (!IsKnown(reinterpret_cast<void*>(hModule)) ||
      dlinfo(reinterpret_cast<void*>(hModule), RTLD_DI_LINKMAP, &map) != 0 || !map ||
      !map->l_name || !*map->l_name) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  char real[PATH_MAX];
  // The loader's name may be relative or a link; realpath makes it absolute, and if that fails the
  // name is used as it is.
  std::string path = realpath(map->l_name, real) ? std::string(real) : std::string(map->l_name);
  return CopyPathOut(pt::FromNativePath(path), lpFilename, nSize);
}
