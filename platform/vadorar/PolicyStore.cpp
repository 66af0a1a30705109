/*
 * Keeps a JSON file of numbered values in memory and writes it back as a whole. There are two
 * stores of this kind, one per file name, and each loads its file on first use and again when the
 * data root moves. Methods ending in Locked expect the caller to hold m_mutex. Beside the usable
 * values a store keeps the parsed document, so a write can carry along members it does not
 * understand.
 */
#include "vadorar/PolicyStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <json/reader.h>
#include <json/writer.h>

#include "vadorar/SettingsFile.h"
#include "win32/WinCore.h"

namespace pt {

namespace {

// A whole decimal number without sign, blanks or leading zeros, within 16 bits.
bool PolicyId(const std::string& text, int& out) {
  // At most five digits keeps the sum below 100000, so it cannot overflow before the range check.
  // "7" passes, while "007" and "65536" do not.
  if (text.empty() || text.size() > 5 || (text.size() > 1 && text[0] == '0')) return false;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value > 0xFFFF) return false;
  out = value;
  return true;
}

// Fractions and whole numbers beyond int, such as 3000000000, are refused along with null, arrays
// and objects.
bool PlainValue(const Json::Value& value) {
  return value.isBool() || value.isString() || (value.isIntegral() && value.isInt());
}

// The text as a JSON object, or false with the reason.
bool ParseObject(std::string_view text, Json::Value& root, std::string& error) {
  Json::CharReaderBuilder builder;
  Json::CharReaderBuilder::strictMode(&builder.settings_);
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  bool parsed = false;
  // The reader reports most errors through its result but throws on nesting that is too deep; both
  // end as a plain failure.
  try {
    parsed = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
  } catch (const std::exception& e) {
    errors = e.what();
  }
  if (!parsed) {
    error = "not valid JSON: " + errors;
    return false;
  }
  if (!root.isObject()) {
    error = "the top level is not an object";
    return false;
  }
  return true;
}

// A bad member is skipped and named in `error`, and the others are still taken, so a text in
// `error` does not mean that `out` is empty.
void TakeMembers(const Json::Value& root, PolicyMap& out, std::string& error) {
  for (const std::string& name : root.getMemberNames()) {
    const Json::Value& value = root[name];
    int id = 0;
    if (!PolicyId(name, id)) {
      error += "member \"" + name + "\" is no policy id; ";
      continue;
    }
    if (!PlainValue(value)) {
      error += "policy " + name + " holds neither a boolean, a text nor an integer; ";
      continue;
    }
    out[id] = value;
  }
}

void LogPolicy(const std::string& text) { OutputDebugStringA(("policies: " + text).c_str()); }

}  // namespace

bool ParsePolicyDocument(std::string_view text, PolicyMap& out, std::string& error) {
  out.clear();
  error.clear();
  Json::Value root;
  if (!ParseObject(text, root, error)) return false;
  TakeMembers(root, out, error);
  return true;
}

PolicyStore& PolicyStore::Get() {
  static auto* store = new PolicyStore("policies.json");  // lives to the end of the process
  return *store;
}

PolicyStore& PolicyStore::UserSettings() {
  static auto* store = new PolicyStore("user_settings.json");  // lives to the end of the process
  return *store;
}

std::string PolicyStore::Path() const { return DataRoot() + "/" + m_fileName; }

void PolicyStore::EnsureLoadedLocked() {
  // The path is compared on each access, so a changed data root is noticed without a Reload.
  if (!m_loaded || m_loadedPath != Path()) LoadLocked();
}

void PolicyStore::LoadLocked() {
  m_loadedPath = Path();
  // Set even if the read below fails, so a missing or bad file is not read again at every query;
  // Reload forces a new try.
  m_loaded = true;
  m_values.clear();
  m_error.clear();
  m_document = Json::Value();
  m_unreadable = false;
  std::string text;
  bool missing = false;
  if (!ReadWholeFile(m_loadedPath, text, missing)) {
    // No document: no value is set. One that cannot be read is kept as it is.
    if (!missing) {
      m_error = std::string("cannot be read: ") + std::strerror(errno);
      m_unreadable = true;
      LogPolicy(m_loadedPath + " " + m_error);
    }
    return;
  }
  TakeTextLocked(text);
}

void PolicyStore::TakeTextLocked(const std::string& text) {
  m_values.clear();
  m_error.clear();
  Json::Value root;
  m_unreadable = !ParseObject(text, root, m_error);
  if (m_unreadable) {
    m_document = Json::Value();
    LogPolicy(m_loadedPath + " is refused, " + m_error);
    return;
  }
  TakeMembers(root, m_values, m_error);
  // The whole document is kept, with the members refused above, so that Store writes them back
  // unchanged.
  m_document = std::move(root);
  if (!m_error.empty()) LogPolicy(m_loadedPath + ": " + m_error);
}

bool PolicyStore::Find(int id, Json::Value& out) {
  std::lock_guard<std::mutex> lock(m_mutex);
  EnsureLoadedLocked();
  auto it = m_values.find(id);
  if (it == m_values.end()) return false;
  out = it->second;
  return true;
}

PolicyMap PolicyStore::Values() {
  std::lock_guard<std::mutex> lock(m_mutex);
  EnsureLoadedLocked();
  return m_values;
}

void PolicyStore::Reload() {
  std::lock_guard<std::mutex> lock(m_mutex);
  LoadLocked();
}

std::string PolicyStore::Error() {
  std::lock_guard<std::mutex> lock(m_mutex);
  EnsureLoadedLocked();
  return m_error;
}

// A null `value` removes the id. Changes are made to a copy, and the values in memory are replaced
// only after the file is written.
bool PolicyStore::Store(int id, const Json::Value* value) {
  if (id < 0 || id > 0xFFFF || (value && !PlainValue(*value))) return false;
  std::lock_guard<std::mutex> lock(m_mutex);
  EnsureLoadedLocked();
  Json::Value next = m_document.isObject() ? m_document : Json::Value(Json::objectValue);
  const std::string name = std::to_string(id);
  if (value) next[name] = *value;
  else next.removeMember(name);
  if (m_unreadable) {
    const std::string bad = m_loadedPath + ".bad";
    // The unreadable file is moved aside before a new one takes its path. If that fails nothing is
    // written, since the write would destroy the old content.
    if (std::rename(m_loadedPath.c_str(), bad.c_str()) != 0) {
      LogPolicy("cannot keep " + m_loadedPath + " as " + bad + ": " + std::strerror(errno) +
                "; nothing written");
      return false;
    }
    LogPolicy(m_loadedPath + " was no settings document; kept as " + bad + ", a new one begins");
    // Cleared at once, so that if the write below fails, the next Store does not try to rename a
    // file that has already moved.
    m_unreadable = false;
    m_document = Json::Value();
  }
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "  ";
  // Texts are written byte for byte: escaping would turn a text that is not valid UTF-8
  // into another text, and a write must not change the members it does not touch.
  builder["emitUTF8"] = true;
  const std::string text = Json::writeString(builder, next) + "\n";
  std::string error;
  if (!ReplaceFileAtomically(m_loadedPath, text, error)) {
    LogPolicy(error);
    return false;
  }
  // Memory is filled by parsing the written text, so it holds what a fresh load of the file would
  // give.
  TakeTextLocked(text);
  return true;
}

// The text is written without being checked. The file is then loaded whether or not the write
// worked, so memory follows what is on disk, and a text that does not parse leaves no values and
// an error.
bool PolicyStore::ReplaceText(std::string_view text) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_loadedPath = Path();
  std::string error;
  const bool written = ReplaceFileAtomically(m_loadedPath, text, error);
  if (!written) LogPolicy(error);
  LoadLocked();
  return written;
}

}  // namespace pt
