#pragma once
// Holds the downloads by address and the link-preview downloads for the chat views; owned
// by the chat manager.

#include "chat/services/IPTUIChatFileTransferManager.h"
#include "module/DownloadFileByUrlMgr.h"
#include "module/LinkPreviewDownloadMgr.h"

class CChatFileTransferManager : public IPTUIChatFileTransferManager {
 public:
  // Adds the downloads by address to the hub for kNotifyModuleUninit2, the module's going down.
  CChatFileTransferManager();
  // The link previews go first, then the downloads by address, which leave the hub.
  ~CChatFileTransferManager() override;

  // Chat started: the link previews' downloads become the crawler's sink.
  void StartLinkPreviews();
  // Chat stopped: the downloads by address are cleared and the crawler loses its sink.
  void StopDownloads();

  CDownloadFileByUrlMgr& GetUrlDownloads() { return urlDownloads; }
  CLinkPreviewDownloadMgr& GetLinkPreviewDownloads() { return linkPreviewDownloads; }

  CChatFileTransferManager(const CChatFileTransferManager&) = delete;
  CChatFileTransferManager& operator=(const CChatFileTransferManager&) = delete;

 private:
  // Members are destroyed in reverse order: linkPreviewDownloads, then urlDownloads.
  CDownloadFileByUrlMgr urlDownloads;
  CLinkPreviewDownloadMgr linkPreviewDownloads;
};
