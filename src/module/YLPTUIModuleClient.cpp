#include "module/YLPTUIModuleClient.h"

#include <cstring>
#include <string>

#include "chat/ChatUIManager.h"
#include "chat/input/snippet/SourceCodeEditMgr.h"
#include "chat/services/ChatTaskQueue.h"
#include "emoji/EmojiHelper.h"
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

ICodeEditorComponentFacts::Component CYLPTUIModuleClient::GetCodeEditorComponent() {
  Component component;
  CSourceCodeEditMgr& manager = GetSourceCodeEditMgr();
  component.loaded = manager.EnsureLoaded();
  if (!component.loaded) return component;
  WCHAR path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(manager.GetLibrary(), path, MAX_PATH);
  if (length > 0 && length < MAX_PATH) {
    const std::u16string file(path, length);
    component.folder = file.substr(0, file.find_last_of(u"\\/") + 1);
    DWORD high = 0, low = 0;
    Vrel::CStringW version;
    if (ReadComponentFileVersion(path, high, low) &&
        version.Format(u"%u.%u.%u.%u", unsigned(HIWORD(high)), unsigned(LOWORD(high)),
                       unsigned(HIWORD(low)), unsigned(LOWORD(low))))
      component.version = version.GetString();
  }
  component.propertiesPath = CSourceCodeEditMgr::FindPropertyFile().GetString();
  return component;
}

IEmojiCatalogueFacts::Catalogue CYLPTUIModuleClient::GetEmojiCatalogue() {
  Catalogue catalogue;
  CChatUIManager* chat = GetChatUIManager();
  CEmojiHelper* helper = chat ? chat->GetEmojiHelper() : nullptr;
  if (!helper) return catalogue;
  catalogue.present = true;
  catalogue.loaded = helper->IsEmojiLoaded();
  catalogue.packNeeded = helper->IsPackNeeded();
  catalogue.downloading = helper->IsPackDownloading();
  catalogue.failure = helper->GetPackFailureState();
  catalogue.packVersion = helper->ReadPackVersion().GetString();
  catalogue.emoji = int(helper->GetEmojiByBaseText().size());
  catalogue.categories = int(helper->GetCategories().size());
  catalogue.cachedImages = helper->IsImageCacheReady() ? int(helper->GetImageCache()->size()) : 0;
  for (const Vrel::CStringW& name : helper->GetRecentEmojis())
    catalogue.recent.emplace_back(name.GetString());
  catalogue.skinTone = helper->GetSkinTone().GetString();
  return catalogue;
}

bool CYLPTUIModuleClient::WaitForChatTasks(unsigned ms) {
  CChatUIManager* chat = GetChatUIManager();
  ChatTaskQueue* queue = chat ? chat->GetTaskQueue() : nullptr;
  return !queue || queue->WaitUntilIdle(ms);
}
