#pragma once
// Drives the app module's link crawler for the previews under chat messages: a link's
// metadata and its two images, telling the waiting preview items as each part completes.
// UI thread only.

#include <map>
#include <memory>

#include "host/ImCrawler.h"
#include "module/DownloadRecords.h"

class CLinkPreviewDownloadMgr : public ns_im_crawler::CrawlerUICallback {
 public:
  CLinkPreviewDownloadMgr();
  ~CLinkPreviewDownloadMgr() override;

  // Answers 0 when every part is there now, 1 when parts are pending (the preview item is
  // told of each), 2 without a crawler.
  int RequestLinkPreview(const Vrel::CStringW& first, const Vrel::CStringW& second,
                         const Vrel::CStringW& address, ns_im_crawler::CrawlerLinkRecord& link,
                         BOOL fetchMetadata, BOOL hasMetadata, void* context);
  // 0, 1 or 2 as above; a null callback adds no waiter.
  int DownloadLinkImages(const Vrel::CStringW& address,
                         const ns_im_crawler::CrawlerLinkRecord& link, LinkPreviewCallback callback,
                         void* context);
  void RemoveCallback(const Vrel::CStringW& address, void* context);
  // The preview items' callback the waiters of later requests are registered with.
  void SetItemCallback(LinkPreviewCallback callback) { m_itemCallback = callback; }

  void OnLinkMetadataArrived(int result,
                             const std::vector<ns_im_crawler::CrawlerLinkRecord>& links) override;
  void OnFirstImageDownloaded(const WCHAR* requestId) override;
  void OnSecondImageDownloaded(const WCHAR* requestId) override;

  CLinkPreviewDownloadMgr(const CLinkPreviewDownloadMgr&) = delete;
  CLinkPreviewDownloadMgr& operator=(const CLinkPreviewDownloadMgr&) = delete;

 private:
  friend class LinkPreviewDownloadMgrTestApi;

  ::LinkPreviewRecord* Find(const Vrel::CStringW& address) const;
  ::LinkPreviewRecord* AddRecord(const Vrel::CStringW& address, BOOL metadataDone);
  // Destroys the link's record and forgets the requests that still name it.
  void Erase(const Vrel::CStringW& address);
  // Tells each waiter of the link; a waiter may remove waiters or ask again from inside its
  // call, so each is looked up again before it is called. Erases the record when `allDone`.
  void Notify(const Vrel::CStringW& address, int part, BOOL allDone);
  void OnImageDownloaded(const WCHAR* requestId, int part);

  std::map<Vrel::CStringW, std::unique_ptr<::LinkPreviewRecord>> m_links;
  std::map<Vrel::CStringW, ::LinkPreviewRecord*> m_requests;
  // The preview item's callback every RequestLinkPreview waiter is registered with; the chat
  // file-transfer manager sets the text rows' one.
  LinkPreviewCallback m_itemCallback = nullptr;
};
