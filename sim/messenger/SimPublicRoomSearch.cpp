/*
 * Answers searches and joins from the two callbacks it was built with, and reports through the
 * sink by way of PostToSink. The work is done inside the call; what waits for the UI thread is the
 * report and, for a search, the change of the visible results. Before a report is delivered it has
 * to pass three checks: the object still exists, the answer is still wanted, and the sink is still
 * the one set when the call was made. Search and Cancel share a running number that tells a stale
 * answer from the current one.
 */
#include "sim/messenger/SimPublicRoomSearch.h"

#include <utility>

#include "sim/UiPoster.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"

namespace sim {

using ns_kavo_messager::IKavoPublicRoomSearchSink;
using ns_kavo_messager::tagBuddySearchResult;

namespace {

// ASCII letters folded to lower case; the data set's names are what the sim compares.
std::u16string Folded(std::u16string text) {
  // Only A to Z change, so "ROOM 1" becomes "room 1" while accented and non-Latin letters must
  // match exactly.
  for (char16_t& c : text)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return text;
}

}  // namespace

SimPublicRoomSearch::SimPublicRoomSearch(ChannelList channels, Join join)
    : channels_(std::move(channels)), join_(std::move(join)), alive_(std::make_shared<int>(0)) {}

SimPublicRoomSearch::~SimPublicRoomSearch() = default;

// An empty stillWanted means that the answer cannot be outdated, as for joins and events. With no
// sink set at this moment the report is given up at once, not kept for a later sink.
void SimPublicRoomSearch::PostToSink(const char* op,
                                     std::function<void(IKavoPublicRoomSearchSink*)> call,
                                     std::function<bool()> stillWanted) {
  IKavoPublicRoomSearchSink* target = sink_.Get();
  if (!target) {
    OutputDebugStringA("sim: request answered with no sink set\n");
    return;
  }
  // The generation is kept beside the pointer, so the check on delivery does not rest on the
  // address alone.
  const uint64_t generation = sink_.Generation();
  std::weak_ptr<int> token = alive_;
  const bool posted = PostToUiThread([this, token, target, generation, op, call = std::move(call),
                                      stillWanted = std::move(stillWanted)] {
    // Has to come first: the later checks and the call use members, and the weak token is what
    // shows that the object is gone.
    if (!token.lock()) return;
    if (stillWanted && !stillWanted()) {
      OutputDebugStringA("sim: answer dropped, the search was cancelled or replaced\n");
      return;
    }
    if (!sink_.IsCurrent(target, generation)) {
      OutputDebugStringA("sim: answer dropped, the sink was taken back\n");
      return;
    }
    sink_.Invoke(target, op, call);
  });
  if (!posted) OutputDebugStringA("sim: answer lost, no UI thread installed\n");
}

bool SimPublicRoomSearch::Search(const char* keyword, int limit) {
  calls_.Add("Search", keyword ? pt::Utf8ToUtf16(keyword) : std::u16string(u"(null)"), limit);
  // A refused search leaves the keyword, the results and a pending answer as they were.
  if (!keyword || limit < 1) return false;
  keyword_ = keyword;
  const std::u16string key = Folded(pt::Utf8ToUtf16(keyword_));
  std::vector<tagBuddySearchResult> found;
  for (const Channel& channel : channels_()) {
    // Tested before a channel is added, so a limit of 2 stops the loop once two are found. An
    // empty keyword is contained in every name and gives the first channels up to the limit.
    if (static_cast<int>(found.size()) == limit) break;
    if (Folded(channel.name).find(key) == std::u16string::npos) continue;
    found.push_back({channel.id, channel.name, channel.members});
  }
  const unsigned long long number = ++searchNumber_;
  searching_ = true;
  const INT_PTR count = static_cast<INT_PTR>(found.size());
  // Held by a shared pointer so that the copyable callback can move the rows out when it runs.
  // Until then GetCount and GetResultAt still show the previous search.
  auto answer = std::make_shared<std::vector<tagBuddySearchResult>>(std::move(found));
  PostToSink(
      "IKavoPublicRoomSearchSink::OnSearchResult",
      [this, answer, count](IKavoPublicRoomSearchSink* sink) {
        // The results and the flag are set before the sink is called, so the sink can read the
        // rows from inside OnSearchResult.
        results_ = std::move(*answer);
        searching_ = false;
        sink->OnSearchResult(0, count, 0);
      },
      [this, number] { return number == searchNumber_; });
  return true;
}

void SimPublicRoomSearch::Cancel() {
  calls_.Add("Cancel");
  // A pending answer carries the older number and is dropped. The results already shown stay.
  ++searchNumber_;
  searching_ = false;
}

// The pointer leads into results_ and is good until the next answer replaces them.
const tagBuddySearchResult* SimPublicRoomSearch::GetResultAt(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return &results_[static_cast<size_t>(index)];
}

// True means that the request was taken, not that the join worked: an id that is no public channel
// also returns true and reports kNoSuchChannel.
bool SimPublicRoomSearch::JoinChannel(const WCHAR* channelId) {
  calls_.Add("JoinChannel", channelId);
  if (!channelId) return false;
  const std::u16string id(pt::WideView(channelId));
  const int result = join_(id) ? 0 : kNoSuchChannel;
  PostToSink(
      "IKavoPublicRoomSearchSink::OnJoinChannelResult",
      [id, result](IKavoPublicRoomSearchSink* sink) {
        sink->OnJoinChannelResult(id.c_str(), result);
      },
      nullptr);
  return true;
}

void SimPublicRoomSearch::RaiseSearchEvent(INT_PTR value, INT_PTR detail) {
  PostToSink(
      "IKavoPublicRoomSearchSink::OnSearchEvent",
      [value, detail](IKavoPublicRoomSearchSink* sink) { sink->OnSearchEvent(value, detail); },
      nullptr);
}

}  // namespace sim
