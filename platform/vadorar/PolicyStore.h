#pragma once
// The policy document: a JSON object whose members are policy ids in decimal (0 to 65535)
// with a boolean, text or integer value each. Shared by the queries, the test hooks and the
// fuzz target.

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

class PolicyStore {
 public:
  static PolicyStore& Get();

  // The value of a policy, read from the document of the current data root; false when the
  // policy is not set.
  bool Find(int id, Json::Value& out);
  // Reads the document again (after a test or the host replaced it).
  void Reload();
  // Why the document (or some of its members) was not taken; empty when all was read.
  std::string Error();
  // The document's file, as a native path.
  static std::string Path();

 private:
  void LoadLocked();

  std::mutex m_mutex;
  std::string m_loadedPath;
  bool m_loaded = false;
  PolicyMap m_policies;
  std::string m_error;
};

}  // namespace pt
