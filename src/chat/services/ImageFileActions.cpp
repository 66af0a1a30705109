#include "chat/services/ImageFileActions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "chat/ResourceIds.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/FileMessageActions.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IStickerMgr.h"
#include "host/IWebFile.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "vadorar/Time.h"
#include "win32/Win32.h"

namespace {

// The dialog's filter (its pairs ended by a second zero) and the extension it adds.
struct SaveFilter {
  std::u16string filter;
  const WCHAR* extension;
};

SaveFilter FilterFor(int messageType) {
  using namespace std::string_literals;
  switch (messageType) {
    case 1: return {u"JPEG (*.jpg)\0*.jpg\0\0"s, u"jpg"};
    case 5: return {u"PNG (*.png)\0*.png\0\0"s, u"png"};
    case 6:
    case 12: return {u"GIF (*.gif)\0*.gif\0\0"s, u"gif"};
    default: return {u"*.*\0*.*\0\0"s, nullptr};
  }
}

// The local path of a message's picture: its file's, else the message's own.
Vrel::CStringW MessageImagePath(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                                IWebFile* file) {
  if (file && file->GetLocalPath() && *file->GetLocalPath()) return file->GetLocalPath();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* session =
      messenger ? messenger->GetSessionById(sessionId.GetString()) : nullptr;
  ns_kavo_messager::IMessengerMessage* message =
      session ? session->GetMessageById(messageId.GetString()) : nullptr;
  return message ? Vrel::CStringW(message->GetLocalPath()) : Vrel::CStringW();
}

}  // namespace

Vrel::CStringW SaveImageFileAs(int messageType, const Vrel::CStringW& localPath, HWND owner) {
  if (!IsExistingFile(localPath)) return module_res::Text(chat_res::kStringFileMissing);

  const Vrel::CStringW name =
      u"Image" + Vrel::CTime(Vrel::Time::ToTimeT(Vrel::Time::Now())).Format(u"%Y%m%d%H%M%S");
  std::vector<WCHAR> buffer(32768, 0);
  std::copy(name.View().begin(), name.View().end(), buffer.begin());
  const SaveFilter filter = FilterFor(messageType);

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = static_cast<DWORD>(buffer.size());
  dialog.lpstrDefExt = filter.extension;
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
  if (!::GetSaveFileNameW(&dialog)) return {};

  if (!::CopyFileW(localPath.GetString(), buffer.data(), FALSE))
    return module_res::Text(chat_res::kStringFileSaveFailed);
  return {};
}

bool AddMessageImageToStickers(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                               int64_t fileIndex) {
  IStickerMgr* stickers = GetStickerMgr();
  if (!stickers) return false;
  const auto bits = static_cast<uint64_t>(fileIndex);
  ScopedFileObject file(sessionId.GetString(), messageId.GetString(),
                        static_cast<int>(static_cast<uint32_t>(bits)),
                        static_cast<int>(static_cast<uint32_t>(bits >> 32)));
  if (file && file.Get()->GetEmojiKey() && *file.Get()->GetEmojiKey())
    return stickers->AddCustomEmoji(file.Get()->GetEmojiKey());
  const Vrel::CStringW path = MessageImagePath(sessionId, messageId, file.Get());
  return IsExistingFile(path) && stickers->AddCustomEmojiFile(path.GetString());
}
