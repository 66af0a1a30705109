#include "search/SearchEmojiProvider.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "chat/ChatUIManager.h"
#include "emoji/EmojiHelper.h"
#include "emoji/EmoticonMatcher.h"

namespace {

CEmojiHelper* SuggestionEmojiHelper() {
  CChatUIManager* chat = GetChatUIManager();
  return chat ? chat->GetEmojiHelper() : nullptr;
}

}  // namespace

CSearchEmojiProvider::~CSearchEmojiProvider() = default;

void CSearchEmojiProvider::Search(const SuggestionQuery& query) {
  CEmojiHelper* helper = SuggestionEmojiHelper();
  if (helper && helper->IsEmojiLoaded()) {
    ScanShortcodes(query, helper);
    return;
  }
  if (query.text.IsEmpty() ||
      (query.kind != kSuggestionQueryAtCaret && query.kind != kSuggestionQueryWholeText))
    return;
  if (helper)
    MatchEmoticons(query, helper->GetBuiltinEmojis(), helper->GetBuiltinAltTexts(), m_suggestions);
  m_searched = true;
}

void CSearchEmojiProvider::ScanShortcodes(const SuggestionQuery& query,
                                          const CEmojiHelper* helper) {
  m_searched = true;
  if (!helper) return;
  const std::u16string_view text = query.text.View();
  const size_t npos = std::u16string_view::npos;
  const size_t maxLength = size_t(std::max(helper->GetLongestShortNameLength(), 0));
  size_t i = text.find(u':');
  if (text.empty() || i == npos) return;
  std::shared_ptr<const Vrel::CStringW> source;
  auto append = [&](IEmojiItem* item, size_t start, size_t end) {
    if (!source) source = std::make_shared<const Vrel::CStringW>(query.text);
    SuggestionRecord record;
    record.kind = kSuggestionShortcode;
    record.sourceText = source;
    record.replacement = item->GetText();
    record.start = int32_t(start);
    record.end = int32_t(end);
    m_suggestions.push_back(std::move(record));
  };
  size_t j = 0;
  do {
    bool closed = true;
    j = text.find(u':', i + 1);
    if (j == npos) {
      j = text.size() - 1;
      closed = false;
    }
    const size_t gap = j - i;
    bool emoticon = false;
    if (gap >= 2) {
      if (IEmojiItem* item = helper->FindEmojiByShortName(text.substr(i, 2))) {
        append(item, i, i + 2);
        emoticon = true;
      }
    }
    // A name is looked up only when it can be as long as the longest one the table holds.
    if (!emoticon && gap + 1 <= maxLength) {
      if (IEmojiItem* item = helper->FindEmojiByShortName(text.substr(i, gap + 1))) {
        append(item, i, j + 1);
        closed = false;
      }
    }
    if (closed) {
      // The colon that ended the gap was not used up: it may open the next shortcode.
      i = j;
    } else {
      i = text.find(u':', j + 1);
      if (i == npos) break;
    }
  } while (j < text.size());
}
