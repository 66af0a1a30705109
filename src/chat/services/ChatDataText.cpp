#include "chat/services/ChatDataText.h"

#include <string>
#include <string_view>

#include "vadorar/Convert.h"
#include "win32/WideCrt.h"

namespace {

// Reads the next token of `text` from `at`: up to `separator`, which is then skipped, or
// to the end when the separator does not follow. Nothing once the end was reached.
std::u16string_view NextToken(std::u16string_view text, size_t& at, std::u16string_view separator) {
  if (at >= text.size()) return {};
  const size_t found = text.find(separator, at);
  const size_t end = found == std::u16string_view::npos ? text.size() : found;
  std::u16string_view token = text.substr(at, end - at);
  at = found == std::u16string_view::npos ? text.size() : found + separator.size();
  return token;
}

int WholeNumber(std::u16string_view token) {
  const std::u16string copy(token);
  return _wtoi(copy.c_str());
}

}  // namespace

bool ParseDoNotDisturbText(const Vrel::CStringW& text, DoNotDisturbText& out) {
  out = DoNotDisturbText();
  const std::u16string_view whole = text.View();
  size_t at = 0;
  bool flag = false;
  if (Vrel::StringToBool(Vrel::CStringW(NextToken(whole, at, u";")), flag)) out.flag = flag;
  out.startHour = WholeNumber(NextToken(whole, at, u":"));
  out.startMinute = WholeNumber(NextToken(whole, at, u"to"));
  out.endHour = WholeNumber(NextToken(whole, at, u":"));
  out.endMinute = WholeNumber(NextToken(whole, at, u":"));
  auto isHour = [](int value) { return value >= 0 && value <= 23; };
  auto isMinute = [](int value) { return value >= 0 && value <= 59; };
  return isHour(out.startHour) && isMinute(out.startMinute) && isHour(out.endHour) &&
         isMinute(out.endMinute);
}

void SplitHiddenBotSessions(const Vrel::CStringW& text, std::vector<Vrel::CStringW>& ids) {
  ids.clear();
  const std::u16string_view whole = text.View();
  size_t start = 0;
  while (start <= whole.size()) {
    size_t end = whole.find(u';', start);
    if (end == std::u16string_view::npos) end = whole.size();
    Vrel::CStringW part(whole.substr(start, end - start));
    part.Trim();
    if (!part.IsEmpty()) ids.push_back(part);
    start = end + 1;
  }
}

bool IsStorableHiddenBotSession(const Vrel::CStringW& id) {
  if (id.IsEmpty() || id.View().find(u';') != std::u16string_view::npos) return false;
  Vrel::CStringW trimmed(id);
  trimmed.Trim();
  return trimmed == id;
}

Vrel::CStringW JoinHiddenBotSessions(const std::vector<Vrel::CStringW>& ids) {
  Vrel::CStringW joined;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i) joined += u';';
    joined += ids[i];
  }
  return joined;
}
