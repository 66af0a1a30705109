#include "HostEmojiRain.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "emoji/rain/EmojiRainFacts.h"
#include "win32/Utf.h"

namespace host {

namespace {

// The first quoted text of a script line: the chat of a delivered message.
std::string FirstQuoted(const std::string& text) {
  const size_t open = text.find('"');
  const size_t close = open == std::string::npos ? open : text.find('"', open + 1);
  return close == std::string::npos ? std::string() : text.substr(open + 1, close - open - 1);
}

bool MentionsBirthday(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text.find("birthday") != std::string::npos;
}

}  // namespace

void EmojiRainWatch::BeforeStep(Vrel::IVrelMessageQueueClient* module,
                                const sim::ScriptStep& step) {
  auto* facts = dynamic_cast<IEmojiRainFacts*>(module);
  if (facts && step.kind != sim::ScriptStep::Kind::kWait) {
    for (auto it = m_watched.begin(); it != m_watched.end();) {
      const IEmojiRainFacts::Rain rain = facts->GetEmojiRain(it->first);
      const std::string kind = rain.running ? "running" : rain.pending ? "pending" : "";
      if (!kind.empty() && kind != it->second) {
        std::printf("emoji rain over %s: %s", pt::Utf16ToUtf8(it->first).c_str(), kind.c_str());
        if (rain.running) std::printf(", %d emoji falling", rain.falling);
        std::printf("\n");
        it->second = kind;
      }
      // A shower told running is followed no further.
      it = rain.running ? m_watched.erase(it) : std::next(it);
    }
  }
  if (IsGreeting(step)) {
    const std::string session = FirstQuoted(step.text);
    if (!session.empty()) m_watched.emplace(pt::Utf8ToUtf16(session), std::string());
  }
}

bool EmojiRainWatch::IsGreeting(const sim::ScriptStep& step) {
  return step.kind == sim::ScriptStep::Kind::kCall &&
         (step.name == "messenger.DeliverMessage" ||
          step.name == "messenger.DeliverSessionMessage") &&
         MentionsBirthday(step.text);
}

}  // namespace host
