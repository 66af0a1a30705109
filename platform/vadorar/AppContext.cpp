#include "vadorar/AppContext.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <json/reader.h>
#include <json/writer.h>

#include "vadorar/SettingsFile.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"

namespace Vrel {

namespace {

void LogAppContext(const std::string& text) {
  OutputDebugStringA(("app context: " + text).c_str());
}

std::string Narrow(const WCHAR* text) { return pt::Utf16ToUtf8(pt::WideView(text)); }

bool DecimalText(const std::string& s, int& out) {
  if (s.empty() || s.size() > 11) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno || *end || v < INT32_MIN || v > INT32_MAX) return false;
  out = int(v);
  return true;
}

}  // namespace

CAppContext::CAppContext(std::string nativePath) : m_path(std::move(nativePath)) { Load(); }

void CAppContext::Reload(std::string nativePath) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_path = std::move(nativePath);
  Load();
}

void CAppContext::Load() {
  m_root = Json::Value(Json::objectValue);
  std::string text;
  bool missing = false;
  if (!pt::ReadWholeFile(m_path, text, missing)) {
    if (!missing)
      LogAppContext("cannot read " + m_path + ": " + std::strerror(errno) + "; starting empty");
    return;
  }
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  Json::Value root;
  std::string errors;
  bool parsed = false;
  try {
    std::istringstream in(text);
    parsed = Json::parseFromStream(builder, in, &root, &errors);
  } catch (const std::exception& e) {
    errors = e.what();
  }
  if (!parsed || !root.isObject()) {
    if (parsed) errors = "the top level is not an object";
    LogAppContext(m_path + " is not a valid settings file (" + errors +
                  "); starting empty, copy kept as " + m_path + ".bad");
    std::string ignored;
    pt::ReplaceFileAtomically(m_path + ".bad", text, ignored);
    return;
  }
  m_root = std::move(root);
}

const Json::Value* CAppContext::Find(const WCHAR* key, const WCHAR* section) const {
  const std::string sec = Narrow(section), k = Narrow(key);
  const Json::Value* s = m_root.find(sec.data(), sec.data() + sec.size());
  if (!s || !s->isObject()) return nullptr;
  return s->find(k.data(), k.data() + k.size());
}

bool CAppContext::GetIntProperty(const WCHAR* key, int& out, const WCHAR* section) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  const Json::Value* v = Find(key, section);
  if (!v) return false;
  if (v->isInt()) {
    out = v->asInt();
    return true;
  }
  if (v->isString()) return DecimalText(v->asString(), out);
  return false;
}

bool CAppContext::GetProperty(const WCHAR* key, CStringW& out, const WCHAR* section) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  const Json::Value* v = Find(key, section);
  if (!v) return false;
  if (v->isString()) {
    out = CStringW(pt::Utf8ToUtf16(v->asString()));
    return true;
  }
  if (v->isInt64()) {
    out = CStringW(pt::Utf8ToUtf16(std::to_string(v->asInt64())));
    return true;
  }
  return false;
}

bool CAppContext::SetIntProperty(const WCHAR* key, int value, const WCHAR* section) {
  Json::Value v(value);
  return Store(Narrow(section), Narrow(key), &v);
}

bool CAppContext::SetProperty(const WCHAR* key, const WCHAR* value, const WCHAR* section) {
  Json::Value v(Narrow(value));
  return Store(Narrow(section), Narrow(key), &v);
}

bool CAppContext::RemoveProperty(const WCHAR* key, const WCHAR* section) {
  return Store(Narrow(section), Narrow(key), nullptr);
}

bool CAppContext::Store(const std::string& section, const std::string& key,
                        const Json::Value* value) {
  std::lock_guard<std::mutex> lock(m_mutex);
  Json::Value next = m_root;
  if (value) {
    if (!next[section].isObject()) next[section] = Json::Value(Json::objectValue);
    next[section][key] = *value;
  } else if (next.isMember(section) && next[section].isObject()) {
    next[section].removeMember(key);
  }
  if (!WriteFile(next)) return false;
  m_root = std::move(next);
  return true;
}

bool CAppContext::WriteFile(const Json::Value& root) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "  ";
  std::string error;
  if (pt::ReplaceFileAtomically(m_path, Json::writeString(builder, root) + "\n", error))
    return true;
  LogAppContext(error);
  return false;
}

CAppContext* GetAppContext() {
  static std::mutex mutex;
  static CAppContext* context = nullptr;  // lives to the end of the process
  std::string path = pt::DataRoot() + "/app_context.json";
  std::lock_guard<std::mutex> lock(mutex);
  if (!context) context = new CAppContext(path);
  else if (context->Path() != path) context->Reload(path);
  return context;
}

}  // namespace Vrel
