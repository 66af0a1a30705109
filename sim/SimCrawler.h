#pragma once

// The simulated app module's link crawler. Its links come from the data set's
// "crawlerLinks" (address, "cached", title, "firstImage", "secondImage", "complete"); an
// image address names a file of sim/data/files by its last component. A metadata request of
// a known link caches it and posts its record; an image download writes the file to the
// target and posts its end; a missing image file is refused. Sinks are called on the next
// pump through the sink slot ("crawler." rows of sim/SinkTable.h).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "host/ImCrawler.h"
#include "sim/CallLog.h"
#include "sim/SinkSlot.h"

namespace sim {

class SimCrawler : public ns_im_crawler::IImCrawler {
 public:
  // Reads "crawlerLinks" of the data set's root; malformed entries are skipped.
  explicit SimCrawler(const Json::Value& root);
  ~SimCrawler() override;
  SimCrawler(const SimCrawler&) = delete;
  SimCrawler& operator=(const SimCrawler&) = delete;

  bool FillFromCache(ns_im_crawler::CrawlerLinkRecord& link) override;
  void UpdateLinks(const WCHAR* first, const WCHAR* second,
                   const std::vector<ns_im_crawler::CrawlerLinkRecord>& links) override;
  std::u16string RequestMetadata(const WCHAR* first, const WCHAR* second,
                                 const WCHAR* address) override;
  bool HasFirstImage(const ns_im_crawler::CrawlerLinkRecord& link) override;
  bool HasSecondImage(const ns_im_crawler::CrawlerLinkRecord& link) override;
  bool DownloadFirstImage(const ns_im_crawler::CrawlerLinkRecord& link, const WCHAR* target,
                          std::u16string& requestId) override;
  bool DownloadSecondImage(const ns_im_crawler::CrawlerLinkRecord& link, const WCHAR* target,
                           std::u16string& requestId) override;
  void SetSink(ns_im_crawler::CrawlerUICallback* sink) override { sink_.Set(sink); }

  ns_im_crawler::CrawlerUICallback* Sink() const { return sink_.Get(); }
  const CallLog& Calls() const { return calls_; }

 private:
  struct Link {
    ns_im_crawler::CrawlerLinkRecord record;
    bool cached = false;
  };
  bool Download(const std::u16string& image, const WCHAR* target, std::u16string& requestId,
                bool first);
  void Post(const char* op, std::function<void(ns_im_crawler::CrawlerUICallback*)> call);

  std::map<std::u16string, Link> links_;
  SinkSlot<ns_im_crawler::CrawlerUICallback> sink_;
  CallLog calls_;
  int counter_ = 0;
  std::shared_ptr<bool> alive_;
};

}  // namespace sim
