#pragma once
// The application context: numbers and texts by section and key that survive a restart.
// The store is one JSON file under the data root, replaced atomically on every change, so
// a crash during a write leaves the previous file. A file that is not valid JSON is kept
// (and copied to "<file>.bad"), reported in the debug log, and the store starts empty; it
// is replaced only by the next successful write.

#include <mutex>
#include <string>

#include <json/value.h>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace Vrel {

class CAppContext {
 public:
  // nativePath: the file, as a Linux path. It is read at once.
  explicit CAppContext(std::string nativePath);

  // false when the property is absent or does not hold a value of that kind; out is
  // left alone then. A text that is a whole decimal number reads as a number too.
  bool GetIntProperty(const WCHAR* key, int& out, const WCHAR* section) const;
  bool GetProperty(const WCHAR* key, CStringW& out, const WCHAR* section) const;

  // false when the file could not be written; the store then keeps its earlier value.
  bool SetIntProperty(const WCHAR* key, int value, const WCHAR* section);
  bool SetProperty(const WCHAR* key, const WCHAR* value, const WCHAR* section);
  bool RemoveProperty(const WCHAR* key, const WCHAR* section);

  const std::string& Path() const { return m_path; }
  // Switches to another file (the data root changed), reading it at once.
  void Reload(std::string nativePath);

 private:
  void Load();
  bool Store(const std::string& section, const std::string& key, const Json::Value* value);
  bool WriteFile(const Json::Value& root);
  const Json::Value* Find(const WCHAR* key, const WCHAR* section) const;

  mutable std::mutex m_mutex;
  std::string m_path;
  Json::Value m_root;
};

// The process's application context, on the file "app_context.json" of the current data
// root; never null. A change of the data root (tests give each case its own) is followed
// by the next call.
CAppContext* GetAppContext();

}  // namespace Vrel
