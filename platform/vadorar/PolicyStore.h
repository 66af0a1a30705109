#pragma once
// The JSON documents of values by id: the administrator's policies ("policies.json") and
// the user's settings ("user_settings.json"), both under the data root. A document is an
// object whose members are ids in decimal (0 to 65535) with a boolean, text or integer
// value each. Shared by the queries, the user-setting writes, the test hooks and the fuzz
// target.

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include <json/value.h>

namespace pt {

using PolicyMap = std::map<int, Json::Value>;

// Reads a document. False, with nothing in `out`, when the text is not a JSON object (the
// reason in `error`). Members that are no policy id or hold another kind of value are left
// out and each is named in `error`; the others are kept.
bool ParsePolicyDocument(std::string_view text, PolicyMap& out, std::string& error);

// One document, read from the current data root when first asked, again after the data
// root changed or on Reload.
//
// A document that is not a JSON object sets no value and says why in Error(). The first
// write after it renames the file to "<file>.bad", so its text is kept for whoever wants
// to mend it, and starts a new document; the store never overwrites it silently. A write
// into a document with members the store does not take (no id, or a value of another kind)
// keeps those members as they are: a write changes its own id and nothing else.
class PolicyStore {
 public:
  // The administrator's policies, read-only to the module.
  static PolicyStore& Get();
  // The user's settings, written through Vrel::UpdateUserSettingAs*.
  static PolicyStore& UserSettings();

  // The value of an id; false when the document does not set it.
  bool Find(int id, Json::Value& out);
  // Every value the document sets.
  PolicyMap Values();
  // Reads the document again (after a test or the host replaced it).
  void Reload();
  // Why the document (or some of its members) was not taken; empty when all was read.
  std::string Error();
  // The document's file under the current data root, as a native path.
  std::string Path() const;

  // Sets `value` (a boolean, text or integer) under `id`, or removes the id when `value`
  // is null, and replaces the file atomically. False, with nothing changed in memory, when
  // the file could not be written or the id is out of range.
  bool Store(int id, const Json::Value* value);
  // Replaces the whole file with any text (also one that is not JSON) and reads it.
  bool ReplaceText(std::string_view text);

 private:
  explicit PolicyStore(const char* fileName) : m_fileName(fileName) {}
  void EnsureLoadedLocked();
  void LoadLocked();
  void TakeTextLocked(const std::string& text);

  std::mutex m_mutex;
  const char* m_fileName;
  std::string m_loadedPath;
  bool m_loaded = false;
  PolicyMap m_values;
  std::string m_error;
  // The document as read, members not taken included; null while there is none.
  Json::Value m_document;
  // The file exists but holds no JSON object.
  bool m_unreadable = false;
};

}  // namespace pt
