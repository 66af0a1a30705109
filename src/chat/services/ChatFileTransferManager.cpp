#include "chat/services/ChatFileTransferManager.h"

#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"

CChatFileTransferManager::CChatFileTransferManager() {
  CNotificationCenter::GetInstance()->AddHandler(kNotifyModuleUninit2, &urlDownloads);
}

CChatFileTransferManager::~CChatFileTransferManager() = default;
