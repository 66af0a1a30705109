#include "chat/services/ChatFileRecords.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/MessengerFileHelpers.h"
#include "host/IStickerMgr.h"
#include "host/IWebFile.h"
#include "module/ModuleAccessors.h"

int CChatSessionService::SendPrivateSticker(const PrivateStickerInfo& sticker,
                                            const WCHAR* sessionId, const WCHAR* threadId) {
  IStickerMgr* stickers = GetStickerMgr();
  if (!stickers || !sessionId || !*sessionId || sticker.fileId.empty()) return 0;
  Vrel::CStringW localPath;
  {
    ScopedFileObject file(sticker.fileId.c_str());
    if (!file || !file.Get()->IsOnDisk()) return 0;
    localPath = file.Get()->GetLocalPath();
  }
  // The policy judges the file by its local path: a type the administrator blocks stays out
  // of every chat, the user's own stickers included.
  if (localPath.IsEmpty() || IsFileBlockedByPolicy(localPath.GetString())) return 0;
  return stickers->SendSticker(sticker, sessionId, threadId ? threadId : u"") ? 1 : 0;
}
