#include "sim/SimCrawler.h"

#include <fstream>
#include <iterator>

#include "sim/DataSet.h"
#include "sim/UiPoster.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace sim {

using ns_im_crawler::CrawlerLinkRecord;
using ns_im_crawler::CrawlerUICallback;

namespace {

std::u16string JsonText(const Json::Value& v, const char* key) {
  const Json::Value& t = v[key];
  return t.isString() ? pt::Utf8ToUtf16(t.asString()) : std::u16string();
}

// The data file an image address names: its last component, which must be a plain name.
bool ReadImage(const std::u16string& image, std::string& bytes) {
  const size_t slash = image.find_last_of(u'/');
  const std::u16string name = slash == std::u16string::npos ? image : image.substr(slash + 1);
  if (name.empty() || name == u".." || name == u"." || name.find(u'\\') != std::u16string::npos)
    return false;
  std::ifstream in(DataSet::DataDir() + "/files/" + pt::Utf16ToUtf8(name), std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace

SimCrawler::SimCrawler(const Json::Value& root) : alive_(std::make_shared<bool>(true)) {
  const Json::Value& list = root["crawlerLinks"];
  if (!list.isArray()) return;
  for (const Json::Value& v : list) {
    if (!v.isObject() || !v["address"].isString()) continue;
    Link link;
    link.record.address = JsonText(v, "address");
    link.record.title = JsonText(v, "title");
    link.record.description = JsonText(v, "description");
    link.record.firstImage = JsonText(v, "firstImage");
    link.record.secondImage = JsonText(v, "secondImage");
    link.record.complete = v["complete"].isInt() ? v["complete"].asInt() : 0;
    link.cached = v["cached"].isBool() && v["cached"].asBool();
    links_[link.record.address] = link;
  }
}

SimCrawler::~SimCrawler() { *alive_ = false; }

void SimCrawler::Post(const char* op, std::function<void(CrawlerUICallback*)> call) {
  CrawlerUICallback* target = sink_.Get();
  const uint64_t generation = sink_.Generation();
  std::weak_ptr<bool> alive = alive_;
  if (!PostToUiThread([this, alive, target, generation, op, call = std::move(call)] {
        auto lock = alive.lock();
        if (!lock || !*lock || !sink_.IsCurrent(target, generation)) return;
        sink_.Invoke(target, op, call);
      }))
    OutputDebugStringA("sim: crawler answer lost, no UI thread installed\n");
}

bool SimCrawler::FillFromCache(CrawlerLinkRecord& link) {
  calls_.Add("FillFromCache", link.address);
  auto it = links_.find(link.address);
  if (it == links_.end() || !it->second.cached) return false;
  link = it->second.record;
  return true;
}

void SimCrawler::UpdateLinks(const WCHAR* first, const WCHAR* second,
                             const std::vector<CrawlerLinkRecord>& links) {
  ns_kavo_messager::IdList addresses;
  for (const CrawlerLinkRecord& l : links) addresses.push_back(l.address);
  calls_.Add("UpdateLinks", first, second, addresses);
}

std::u16string SimCrawler::RequestMetadata(const WCHAR* first, const WCHAR* second,
                                           const WCHAR* address) {
  calls_.Add("RequestMetadata", first, second, address);
  auto it = links_.find(address ? address : u"");
  if (it == links_.end()) return std::u16string();
  it->second.cached = true;
  const CrawlerLinkRecord record = it->second.record;
  Post("CrawlerUICallback::OnLinkMetadataArrived",
       [record](CrawlerUICallback* sink) { sink->OnLinkMetadataArrived(0, {record}); });
  return pt::Utf8ToUtf16("meta-" + std::to_string(++counter_));
}

bool SimCrawler::HasFirstImage(const CrawlerLinkRecord&) { return false; }
bool SimCrawler::HasSecondImage(const CrawlerLinkRecord&) { return false; }

bool SimCrawler::Download(const std::u16string& image, const WCHAR* target,
                          std::u16string& requestId, bool first) {
  calls_.Add(first ? "DownloadFirstImage" : "DownloadSecondImage", image, target);
  std::string bytes;
  if (!target || !*target || !ReadImage(image, bytes)) return false;
  HANDLE file = ::CreateFileW(target, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD done = 0;
  const bool ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
  ::CloseHandle(file);
  if (!ok) return false;
  requestId = pt::Utf8ToUtf16("image-" + std::to_string(++counter_));
  const std::u16string id = requestId;
  if (first)
    Post("CrawlerUICallback::OnFirstImageDownloaded",
         [id](CrawlerUICallback* sink) { sink->OnFirstImageDownloaded(id.c_str()); });
  else
    Post("CrawlerUICallback::OnSecondImageDownloaded",
         [id](CrawlerUICallback* sink) { sink->OnSecondImageDownloaded(id.c_str()); });
  return true;
}

bool SimCrawler::DownloadFirstImage(const CrawlerLinkRecord& link, const WCHAR* target,
                                    std::u16string& requestId) {
  return Download(link.firstImage, target, requestId, true);
}

bool SimCrawler::DownloadSecondImage(const CrawlerLinkRecord& link, const WCHAR* target,
                                     std::u16string& requestId) {
  return Download(link.secondImage, target, requestId, false);
}

}  // namespace sim
