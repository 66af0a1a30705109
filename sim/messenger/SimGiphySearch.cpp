// The simulated messenger's GIF search and default list (see SimMessenger.h).

#include <string>
#include <vector>

#include "sim/messenger/SimMessenger.h"

namespace sim {

using namespace ns_kavo_messager;

namespace {

char16_t SimGifFold(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; }

// Whether the key holds the query, ASCII case aside; linear in both lengths times the query.
bool SimGifKeyHolds(const std::u16string& key, const std::u16string& query) {
  if (query.size() > key.size()) return false;
  for (size_t at = 0; at + query.size() <= key.size(); ++at) {
    size_t i = 0;
    while (i < query.size() && SimGifFold(key[at + i]) == SimGifFold(query[i])) ++i;
    if (i == query.size()) return true;
  }
  return false;
}

std::u16string SimGifNumbered(const char16_t* prefix, int number) {
  const std::string digits = std::to_string(number);
  return prefix + std::u16string(digits.begin(), digits.end());
}

}  // namespace

bool SimMessenger::SearchGiphy(const GiphySearchParam& request, std::u16string& requestId) {
  calls_.Add("SearchGiphy", request.query, request.secondText);
  if (request.query.empty()) return false;
  requestId = SimGifNumbered(u"gif-search-", ++gifSearches_);
  GiphyListAnswer answer;
  answer.requestId = requestId;
  answer.searchText = request.query;
  for (const auto& [id, gif] : gifs_) {
    if (!gif.known) continue;
    for (const std::u16string& key : gif.record.searchKeys) {
      if (!SimGifKeyHolds(key, request.query)) continue;
      answer.gifIds.push_back(id);
      break;
    }
  }
  Post(nullptr, {{"IKavoMessengerUI::OnGiphySearchResult",
                  [answer](IKavoMessengerUI* ui) { ui->OnGiphySearchResult(answer); }}});
  return true;
}

bool SimMessenger::RequestDefaultGiphy(const GiphySearchParam& request, std::u16string& requestId) {
  calls_.Add("RequestDefaultGiphy", request.secondText);
  requestId = SimGifNumbered(u"gif-defaults-", ++gifSearches_);
  const std::u16string id = requestId;
  PostReport([this, id] {
    gifDefaultsHeld_ = true;
    GiphyListAnswer answer;
    answer.requestId = id;
    answer.gifIds = gifDefaults_;
    return std::vector<SinkOp>{{"IKavoMessengerUI::OnGiphyListResult",
                                [answer](IKavoMessengerUI* ui) { ui->OnGiphyListResult(answer); }}};
  });
  return true;
}

int SimMessenger::GetDefaultGiphyList(IdList& ids) {
  ids.clear();
  if (!gifDefaultsHeld_) return 1;
  ids = gifDefaults_;
  return 0;
}

bool SimMessenger::CancelGiphyDownload(const WCHAR* requestId) {
  const std::u16string id = requestId ? requestId : u"";
  calls_.Add("CancelGiphyDownload", id);
  return pendingGifDownloads_.erase(id) != 0;
}

}  // namespace sim
