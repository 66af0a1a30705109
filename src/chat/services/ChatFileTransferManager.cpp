#include "chat/services/ChatFileTransferManager.h"

#include "chat/items/TextMsgItemUI.h"
#include "host/IYLPTAppAPI.h"
#include "host/ImCrawler.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"

CChatFileTransferManager::CChatFileTransferManager() {
  CNotificationCenter::GetInstance()->AddHandler(kNotifyModuleUninit2, &urlDownloads);
  // The text rows wait for their links' previews; each arriving part reaches them here.
  linkPreviewDownloads.SetItemCallback(&CTextMsgItemUI::OnLinkPreviewDownloaded);
}

CChatFileTransferManager::~CChatFileTransferManager() = default;

namespace {

ns_im_crawler::IImCrawler* GetAppCrawler() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetCrawler() : nullptr;
}

}  // namespace

void CChatFileTransferManager::StartLinkPreviews() {
  if (ns_im_crawler::IImCrawler* crawler = GetAppCrawler()) crawler->SetSink(&linkPreviewDownloads);
}

void CChatFileTransferManager::StopDownloads() {
  urlDownloads.Clear();
  if (ns_im_crawler::IImCrawler* crawler = GetAppCrawler()) crawler->SetSink(nullptr);
}
