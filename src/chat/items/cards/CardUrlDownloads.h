#pragma once
// The URL download manager through which an app card's element items fetch their pictures
// (previews, icons, inline images); null before the chat services exist.

#include "chat/services/ChatFileTransferManager.h"
#include "module/DownloadFileByUrlMgr.h"
#include "module/ModuleAccessors.h"

inline CDownloadFileByUrlMgr* CardUrlDownloads() {
  CChatFileTransferManager* transfers = GetChatFileTransferManager();
  return transfers ? &transfers->GetUrlDownloads() : nullptr;
}
