#pragma once

// The app module's link crawler: the metadata of links in chat messages (title, text, two
// images) and the download of those images. Requests answer at once with a request id, and
// their results reach the one registered CrawlerUICallback on the UI thread, never inside
// the request's call. Role names: the Parts name only what the operations do.

#include <string>
#include <vector>

#include "win32/WinTypes.h"

namespace ns_im_crawler {

// The crawler's metadata of one link.
struct CrawlerLinkRecord {
  std::u16string address;  // the link; the record's key
  std::u16string title;
  std::u16string description;
  std::u16string firstImage;   // an address; empty or "NULL" when the link has none
  std::u16string secondImage;  // likewise
  int complete = 0;            // 1 once the crawler holds the link's whole metadata
};

class CrawlerUICallback {
 public:
  virtual ~CrawlerUICallback() = default;
  // The metadata of a request arrived; `links` are the records it filled.
  virtual void OnLinkMetadataArrived(int result, const std::vector<CrawlerLinkRecord>& links) = 0;
  // An image download of the first or the second image ended.
  virtual void OnFirstImageDownloaded(const WCHAR* requestId) = 0;
  virtual void OnSecondImageDownloaded(const WCHAR* requestId) = 0;
};

class IImCrawler {
 public:
  virtual ~IImCrawler() = default;
  // Fills `link` (its address set) from the crawler's cache; false when the link is not there.
  virtual bool FillFromCache(CrawlerLinkRecord& link) = 0;
  // Hands the crawler the metadata a message already carries (the crawler update request).
  virtual void UpdateLinks(const WCHAR* first, const WCHAR* second,
                           const std::vector<CrawlerLinkRecord>& links) = 0;
  // Asks for a link's metadata; the request's id, empty when refused.
  virtual std::u16string RequestMetadata(const WCHAR* first, const WCHAR* second,
                                         const WCHAR* address) = 0;
  // True when the image is on disk already and need not be downloaded.
  virtual bool HasFirstImage(const CrawlerLinkRecord& link) = 0;
  virtual bool HasSecondImage(const CrawlerLinkRecord& link) = 0;
  // Downloads an image of the link into `target`; true with the request's id when accepted.
  virtual bool DownloadFirstImage(const CrawlerLinkRecord& link, const WCHAR* target,
                                  std::u16string& requestId) = 0;
  virtual bool DownloadSecondImage(const CrawlerLinkRecord& link, const WCHAR* target,
                                   std::u16string& requestId) = 0;
  // The one callback that hears of results; null sets none.
  virtual void SetSink(CrawlerUICallback* sink) = 0;
};

}  // namespace ns_im_crawler
