/*
 * Answers a resolve request in two steps. The call itself logs the request, parses the time and
 * looks up the message, returning 0 if it refuses. Otherwise it returns 1 and posts a task to the
 * UI thread, which delivers the result to the sink that was set when the request came in.
 */
#include "sim/SimUnsupportService.h"

#include <string>
#include <utility>

#include "sim/UiPoster.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace sim {

using ns_unsupport_message::UnsupportMessageUICallBack;

SimUnsupportService::SimUnsupportService(Lookup lookup)
    : lookup_(std::move(lookup)), alive_(std::make_shared<bool>(true)) {}

SimUnsupportService::~SimUnsupportService() { *alive_ = false; }

int SimUnsupportService::RequestResolve(const WCHAR* sessionId, const WCHAR* serverTime,
                                        Vrel::CStringW& result) {
  const std::u16string session = sessionId ? sessionId : u"";
  const std::u16string timeText = serverTime ? serverTime : u"";
  calls_.Add("RequestResolve", session, timeText);
  result = Vrel::CStringW();
  if (!accepting_) return 0;
  LONGLONG time = 0;
  try {
    // Throws on empty, non-numeric or out-of-range text, which refuses the request; trailing text
    // after the digits is ignored, so "12x" reads as 12.
    time = std::stoll(pt::Utf16ToUtf8(timeText));
  } catch (...) {
    return 0;
  }
  const std::u16string messageId = lookup_ ? lookup_(session, time) : std::u16string();
  if (messageId.empty()) return 0;
  UnsupportMessageUICallBack* target = sink_.Get();
  const uint64_t generation = sink_.Generation();
  std::weak_ptr<bool> alive = alive_;
  // Copied now, so a later SetResultCode does not alter a result already posted.
  const int code = resultCode_;
  if (!PostToUiThread([this, alive, target, generation, code, session, messageId] {
        auto lock = alive.lock();
        // The task may outlive the service, so the alive flag must be tested before sink_ is
        // touched; a sink replaced since the request gets nothing.
        if (!lock || !*lock || !sink_.IsCurrent(target, generation)) return;
        sink_.Invoke(target, "UnsupportMessageUICallBack::OnUnsupportedMessages",
                     [&](UnsupportMessageUICallBack* sink) {
                       sink->OnUnsupportedMessages(code, u"", session.c_str(), messageId.c_str());
                     });
      }))
    OutputDebugStringA("sim: unsupported-message result lost, no UI thread installed\n");
  return 1;
}

int SimUnsupportService::ReportMessageTime(const WCHAR* messageId, const WCHAR* serverTime,
                                           Vrel::CStringW& result) {
  calls_.Add("ReportMessageTime", std::u16string(messageId ? messageId : u""),
             std::u16string(serverTime ? serverTime : u""));
  result = Vrel::CStringW();
  return 1;
}

}  // namespace sim
