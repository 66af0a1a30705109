#include "vadorar/PolicyStore.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <json/reader.h>

#include "vadorar/Policy.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"

namespace pt {

namespace {

// A whole decimal number without sign, blanks or leading zeros, within 16 bits.
bool PolicyId(const std::string& text, int& out) {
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

}  // namespace

bool ParsePolicyDocument(std::string_view text, PolicyMap& out, std::string& error) {
  out.clear();
  error.clear();
  Json::CharReaderBuilder builder;
  Json::CharReaderBuilder::strictMode(&builder.settings_);
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errors;
  bool parsed = false;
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
  for (const std::string& name : root.getMemberNames()) {
    const Json::Value& value = root[name];
    int id = 0;
    if (!PolicyId(name, id)) {
      error += "member \"" + name + "\" is no policy id; ";
      continue;
    }
    if (!value.isBool() && !value.isString() && !(value.isIntegral() && value.isInt())) {
      error += "policy " + name + " holds neither a boolean, a text nor an integer; ";
      continue;
    }
    out[id] = value;
  }
  return true;
}

PolicyStore& PolicyStore::Get() {
  static auto* store = new PolicyStore;  // lives to the end of the process
  return *store;
}

std::string PolicyStore::Path() { return DataRoot() + "/policies.json"; }

void PolicyStore::LoadLocked() {
  m_loadedPath = Path();
  m_loaded = true;
  m_policies.clear();
  m_error.clear();
  std::ifstream in(m_loadedPath, std::ios::binary);
  if (!in) return;  // no document: no policy is set
  std::ostringstream text;
  text << in.rdbuf();
  if (!ParsePolicyDocument(text.str(), m_policies, m_error))
    OutputDebugStringA(("policies: " + m_loadedPath + " is refused, " + m_error).c_str());
  else if (!m_error.empty())
    OutputDebugStringA(("policies: " + m_loadedPath + ": " + m_error).c_str());
}

bool PolicyStore::Find(int id, Json::Value& out) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_loaded || m_loadedPath != Path()) LoadLocked();
  auto it = m_policies.find(id);
  if (it == m_policies.end()) return false;
  out = it->second;
  return true;
}

void PolicyStore::Reload() {
  std::lock_guard<std::mutex> lock(m_mutex);
  LoadLocked();
}

std::string PolicyStore::Error() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_loaded || m_loadedPath != Path()) LoadLocked();
  return m_error;
}

}  // namespace pt

BOOL QueryBooleanPolicyValueFromMemory(int id, bool& out) {
  Json::Value value;
  if (!pt::PolicyStore::Get().Find(id, value) || !value.isBool()) return FALSE;
  out = value.asBool();
  return TRUE;
}

BOOL QueryStringPolicyValueFromMemory(int id, Vrel::CStringW& text, void*, void*) {
  Json::Value value;
  if (!pt::PolicyStore::Get().Find(id, value) || !value.isString()) return FALSE;
  text = Vrel::CStringW(pt::Utf8ToUtf16(value.asString()));
  return TRUE;
}
