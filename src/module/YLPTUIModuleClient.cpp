#include "module/YLPTUIModuleClient.h"

#include <cstring>

#include "host/IVrelMessageQueueService.h"
#include "vadorar/ModuleMessages.h"

namespace {

constexpr LRESULT kParsed = 0;
constexpr LRESULT kNoName = 4;
constexpr LRESULT kNotParsed = 7;

template <class Message>
bool Parses(const void* payload) {
  Message message;
  return message.ParseMsg(payload);
}

}  // namespace

LRESULT CYLPTUIModuleClient::OnMessage(const char* name, WPARAM, const void* payload, LPARAM) {
  if (!name) return kNoName;
  if (std::strcmp(name, kYLMBMsg_NotifyClientRegistry) == 0)
    return Parses<CYLMBMessage_NotifyClientRegistry>(payload) ? kParsed : kNotParsed;
  if (std::strcmp(name, kYLMBMsg_NotifyClientUnRegistry) == 0)
    return Parses<CYLMBMessage_NotifyClientUnRegistry>(payload) ? kParsed : kNotParsed;
  if (std::strcmp(name, kYLMBMsg_NotifyAfterInit) == 0) {
    if (!Parses<CYLMBMessage_NotifyAfterInit>(payload)) return kNotParsed;
    SendRegionFlag();
    return kParsed;
  }
  if (std::strcmp(name, kYLMBMsg_NotifyBeforeTerm) == 0)
    return Parses<CYLMBMessage_NotifyBeforeTerm>(payload) ? kParsed : kNotParsed;
  return kParsed;
}

const char* CYLPTUIModuleClient::GetModuleId() { return kModuleId_PTUI; }
