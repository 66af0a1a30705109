#include "vadorar/CommandLine.h"

#include <memory>
#include <mutex>

#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace Vrel {

std::vector<CStringW> CommandLine::Split(const WCHAR* line) {
  std::vector<CStringW> out;
  std::u16string_view s = pt::WideView(line);
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t')) ++i;
    if (i >= s.size()) break;
    std::u16string arg;
    bool quoted = false;
    for (; i < s.size(); ++i) {
      WCHAR c = s[i];
      if (!quoted && (c == u' ' || c == u'\t')) break;
      if (c == u'\\') {
        size_t n = 0;
        while (i < s.size() && s[i] == u'\\') ++n, ++i;
        if (i < s.size() && s[i] == u'"') {
          arg.append(n / 2, u'\\');
          if (n % 2) {
            arg += u'"';
            continue;
          }
          --i;  // the quote is handled by the next turn
        } else {
          arg.append(n, u'\\');
          --i;
        }
        continue;
      }
      if (c == u'"') {
        if (quoted && i + 1 < s.size() && s[i + 1] == u'"') {  // "" inside quotes
          arg += u'"';
          ++i;
        } else {
          quoted = !quoted;
        }
        continue;
      }
      arg += c;
    }
    out.emplace_back(std::move(arg));
  }
  return out;
}

CommandLine::CommandLine(const WCHAR* line) {
  std::vector<CStringW> parts = Split(line);
  if (parts.empty()) return;
  m_program = parts.front();
  m_args.assign(parts.begin() + 1, parts.end());
  for (const CStringW& a : m_args) {
    std::u16string_view v = a.View();
    if (v == u"--") break;
    size_t prefix =
        v.starts_with(u"--") ? 2 : ((v.starts_with(u"-") || v.starts_with(u"/")) ? 1 : 0);
    if (prefix == 0) continue;
    std::u16string_view body = v.substr(prefix);
    size_t sep = body.find(u'=');
    if (v[0] == u'/') sep = std::min(sep, body.find(u':'));
    std::u16string_view name = body.substr(0, sep);
    if (name.empty()) continue;
    Switch sw{std::u16string(name),
              sep == std::u16string_view::npos ? CStringW() : CStringW(body.substr(sep + 1))};
    m_switches.push_back(std::move(sw));
  }
}

const CommandLine::Switch* CommandLine::FindSwitch(std::string_view name) const {
  std::u16string want = pt::Utf8ToUtf16(name);
  // A name that is not UTF-8 would come back with U+FFFD in it and match an argument
  // that has that character; it names no switch.
  if (want.empty() || pt::Utf16ToUtf8(want) != name) return nullptr;
  // The last one wins, as with repeated switches everywhere else. Names fold by the
  // platform's case map, so that "--Ärger" is "ärger" and no letter stands for another.
  for (auto it = m_switches.rbegin(); it != m_switches.rend(); ++it)
    if (pt::SameTextNoCase(it->name, want)) return &*it;
  return nullptr;
}

bool CommandLine::HasSwitch(std::string_view name) const { return FindSwitch(name) != nullptr; }

std::string CommandLine::GetSwitchValueASCII(std::string_view name) const {
  const Switch* sw = FindSwitch(name);
  if (!sw) return {};
  std::string r;
  for (WCHAR c : sw->value.View()) {
    if (c >= 0x80) return {};
    r += char(c);
  }
  return r;
}

CStringW CommandLine::GetSwitchValueNative(std::string_view name) const {
  const Switch* sw = FindSwitch(name);
  return sw ? sw->value : CStringW();
}

}  // namespace Vrel

namespace Vrel {

const CommandLine* CommandLine::ForCurrentProcess() {
  // Parsed again only when the text changed (tests and hosts may set it); the object of
  // an earlier text stays alive, since callers may still hold it.
  static std::mutex mutex;
  static std::u16string text;
  static std::vector<std::unique_ptr<CommandLine>> parsed;
  const WCHAR* line = GetCommandLineW();
  if (!line || !*line) return nullptr;
  std::lock_guard<std::mutex> lock(mutex);
  if (parsed.empty() || text != pt::WideView(line)) {
    text = pt::WideView(line);
    parsed.push_back(std::make_unique<CommandLine>(text.c_str()));
  }
  return parsed.back().get();
}

}  // namespace Vrel
