#include "module/LinkPreviewDownloadMgr.h"

#include <algorithm>
#include <vector>

#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kLinkPreviewFolder[] = u"LinkPreview";

bool IsImagePresent(const std::u16string& address) {
  return !address.empty() && Vrel::CStringW(address).CompareNoCase(u"NULL") != 0;
}

ns_im_crawler::IImCrawler* GetCrawler() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetCrawler() : nullptr;
}

bool AllDone(const LinkPreviewRecord& record) {
  return record.metadataDone && record.firstImageDone && record.secondImageDone;
}

// One image of the link: its part of DownloadLinkImages.
struct ImagePart {
  const std::u16string& address;
  BOOL LinkPreviewRecord::*done;
  Vrel::CStringW LinkPreviewRecord::*request;
  bool (ns_im_crawler::IImCrawler::*has)(const ns_im_crawler::CrawlerLinkRecord&);
  bool (ns_im_crawler::IImCrawler::*download)(const ns_im_crawler::CrawlerLinkRecord&, const WCHAR*,
                                              std::u16string&);
};

}  // namespace

CLinkPreviewDownloadMgr::CLinkPreviewDownloadMgr() = default;
CLinkPreviewDownloadMgr::~CLinkPreviewDownloadMgr() = default;

LinkPreviewRecord* CLinkPreviewDownloadMgr::Find(const Vrel::CStringW& address) const {
  auto it = m_links.find(address);
  return it == m_links.end() ? nullptr : it->second.get();
}

LinkPreviewRecord* CLinkPreviewDownloadMgr::AddRecord(const Vrel::CStringW& address,
                                                      BOOL metadataDone) {
  auto record = std::make_unique<LinkPreviewRecord>();
  record->address = address;
  record->metadataDone = metadataDone;
  LinkPreviewRecord* added = record.get();
  m_links[address] = std::move(record);
  return added;
}

void CLinkPreviewDownloadMgr::Erase(const Vrel::CStringW& address) {
  auto it = m_links.find(address);
  if (it == m_links.end()) return;
  for (auto request = m_requests.begin(); request != m_requests.end();)
    request = request->second == it->second.get() ? m_requests.erase(request) : std::next(request);
  m_links.erase(it);
}

int CLinkPreviewDownloadMgr::RequestLinkPreview(
    const Vrel::CStringW& first, const Vrel::CStringW& second, const Vrel::CStringW& address,
    ns_im_crawler::CrawlerLinkRecord& link, BOOL fetchMetadata, BOOL hasMetadata, void* context) {
  LinkPreviewRecord* record = Find(address);
  ns_im_crawler::IImCrawler* crawler = GetCrawler();
  if (!crawler) return 2;
  if (crawler->FillFromCache(link) && !(link.complete && hasMetadata)) {
    if (record) record->metadataDone = TRUE;
    if (hasMetadata) crawler->UpdateLinks(first, second, {link});
    const int result = DownloadLinkImages(address, link, m_itemCallback, context);
    if (result != 1) Erase(address);
    return result;
  }
  if (!record) record = AddRecord(address, FALSE);
  if (!record->metadataDone && record->metadataRequest.IsEmpty() && fetchMetadata)
    record->metadataRequest = Vrel::CStringW(crawler->RequestMetadata(first, second, address));
  record->waiters.emplace_back(m_itemCallback, context);
  return 1;
}

int CLinkPreviewDownloadMgr::DownloadLinkImages(const Vrel::CStringW& address,
                                                const ns_im_crawler::CrawlerLinkRecord& link,
                                                LinkPreviewCallback callback, void* context) {
  ns_im_crawler::IImCrawler* crawler = GetCrawler();
  if (!crawler) return 2;
  LinkPreviewRecord* record = Find(address);
  const ImagePart parts[] = {
      {link.firstImage, &LinkPreviewRecord::firstImageDone, &LinkPreviewRecord::firstImageRequest,
       &ns_im_crawler::IImCrawler::HasFirstImage, &ns_im_crawler::IImCrawler::DownloadFirstImage},
      {link.secondImage, &LinkPreviewRecord::secondImageDone,
       &LinkPreviewRecord::secondImageRequest, &ns_im_crawler::IImCrawler::HasSecondImage,
       &ns_im_crawler::IImCrawler::DownloadSecondImage},
  };
  for (const ImagePart& part : parts) {
    if (!IsImagePresent(part.address)) {
      if (record) record->*part.done = TRUE;
      continue;
    }
    if (!record) record = AddRecord(address, TRUE);
    if (callback) record->waiters.emplace_back(callback, context);
    if (record->*part.done || !(record->*part.request).IsEmpty()) continue;
    if ((crawler->*part.has)(link)) {
      record->*part.done = TRUE;
      continue;
    }
    // Without a folder of the user nothing is written: the preview goes without the image.
    const Vrel::CStringW target = MakeGuidFileName(GetUserDownloadFolder(kLinkPreviewFolder, true));
    std::u16string id;
    if (!target.IsEmpty() && (crawler->*part.download)(link, target, id) && !id.empty()) {
      record->*part.request = Vrel::CStringW(id);
      m_requests[record->*part.request] = record;
    } else {
      record->*part.done = TRUE;
    }
  }
  // A second image present made a record, so the record alone tells.
  return record && !AllDone(*record) ? 1 : 0;
}

void CLinkPreviewDownloadMgr::RemoveCallback(const Vrel::CStringW& address, void* context) {
  LinkPreviewRecord* record = Find(address);
  if (!record) return;
  const LinkPreviewWaiter waiter(m_itemCallback, context);
  record->waiters.erase(std::remove(record->waiters.begin(), record->waiters.end(), waiter),
                        record->waiters.end());
}

void CLinkPreviewDownloadMgr::Notify(const Vrel::CStringW& address, int part, BOOL allDone) {
  LinkPreviewRecord* record = Find(address);
  if (!record) return;
  const std::vector<LinkPreviewWaiter> waiters = record->waiters;
  for (const LinkPreviewWaiter& waiter : waiters) {
    record = Find(address);
    if (!record) return;
    if (!waiter.first ||
        std::find(record->waiters.begin(), record->waiters.end(), waiter) == record->waiters.end())
      continue;
    waiter.first(address, part, waiter.second, allDone);
  }
  if (allDone) Erase(address);
}

void CLinkPreviewDownloadMgr::OnLinkMetadataArrived(
    int, const std::vector<ns_im_crawler::CrawlerLinkRecord>& links) {
  for (const ns_im_crawler::CrawlerLinkRecord& link : links) {
    const Vrel::CStringW address(link.address);
    LinkPreviewRecord* record = Find(address);
    if (!record) continue;
    record->metadataDone = TRUE;
    record->metadataRequest.Empty();
    const BOOL done = DownloadLinkImages(address, link, nullptr, nullptr) != 1;
    Notify(address, 0, done);
  }
}

void CLinkPreviewDownloadMgr::OnImageDownloaded(const WCHAR* requestId, int part) {
  auto it = m_requests.find(Vrel::CStringW(requestId));
  if (it == m_requests.end()) return;
  LinkPreviewRecord* record = it->second;
  m_requests.erase(it);
  if (Find(record->address) != record) return;
  if (part == 1) {
    record->firstImageDone = TRUE;
    record->firstImageRequest.Empty();
  } else {
    record->secondImageDone = TRUE;
    record->secondImageRequest.Empty();
  }
  const Vrel::CStringW address = record->address;
  Notify(address, part, AllDone(*record));
}

void CLinkPreviewDownloadMgr::OnFirstImageDownloaded(const WCHAR* requestId) {
  OnImageDownloaded(requestId, 1);
}

void CLinkPreviewDownloadMgr::OnSecondImageDownloaded(const WCHAR* requestId) {
  OnImageDownloaded(requestId, 2);
}
