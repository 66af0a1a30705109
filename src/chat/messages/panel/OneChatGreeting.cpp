#include "chat/messages/panel/OneChatGreeting.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr std::u16string_view kGreetingWordsSlot = u"%ls";
constexpr std::u16string_view kGreetingNameSlot = u"%s";
constexpr char16_t kGreetingQuote = u'"';

bool IsHighSurrogateUnit(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

Vrel::CStringW CutGreetingName(const Vrel::CStringW& name) {
  const std::u16string_view view = name.View();
  if (view.size() <= static_cast<size_t>(kGreetingNameMaxUnits)) return name;
  size_t keep = kGreetingNameMaxUnits;
  if (IsHighSurrogateUnit(view[keep - 1])) --keep;
  std::u16string cut(view.substr(0, keep));
  cut += u"...";
  return Vrel::CStringW(std::move(cut));
}

Vrel::CStringW MakeGreeting(const Vrel::CStringW& words, bool wavingHand) {
  Vrel::CStringW greeting = words;
  if (wavingHand) greeting += u" \xD83D\xDC4B";
  return greeting;
}

OneChatGreetingText FormatOneChatGreeting(const Vrel::CStringW& format,
                                          const Vrel::CStringW& greeting,
                                          const Vrel::CStringW& name) {
  const std::u16string_view in = format.View();
  const std::u16string_view quoted = greeting.View();
  const std::u16string_view shown = name.View();
  OneChatGreetingText out;
  std::u16string text;
  text.reserve(in.size() + quoted.size() + shown.size() + 2);
  for (size_t at = 0; at < in.size();) {
    const std::u16string_view rest = in.substr(at);
    if (rest.starts_with(kGreetingWordsSlot)) {
      text += kGreetingQuote;
      out.wordStarts.push_back(static_cast<int>(text.size()));
      text += quoted;
      text += kGreetingQuote;
      at += kGreetingWordsSlot.size();
    } else if (rest.starts_with(kGreetingNameSlot)) {
      text += shown;
      at += kGreetingNameSlot.size();
    } else {
      text += in[at++];
    }
  }
  out.text = Vrel::CStringW(std::move(text));
  return out;
}
