#pragma once
// The passes that turn parts of a message text, already in a text-link edit, into links
// with their own look: mentions of people, channels and everyone; web addresses; telephone
// numbers. The text row runs them in that order with one shared set of marked ranges, so no
// two links overlap; the search results run them too. The text is remote: every pass takes
// time about linear in its length.

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "chat/input/InputRecords.h"
#include "vadorar/StringT.h"
#include "win32/WinGdi.h"
#include "win32/WinTypes.h"

class CTextLinkUIRichEdit;
class ITextMsgEmojiParser;

namespace chat_res {
// The tooltip over a channel mention.
constexpr UINT kStringChannelMentionTip = 13610;
}  // namespace chat_res

// The text row's link colour, and the look of a mention of the user or of everyone.
constexpr COLORREF kTextRowLinkColor = RGB(12, 98, 206);
constexpr COLORREF kMentionHighlightTextColor = 0xFFFFFF;
constexpr COLORREF kMentionHighlightBackColor = 0xEB710E;

// The ranges already marked in one rendering. A pair overlapping a stored one is refused:
// pairs are kept by end, and (start, end) is refused when the first stored pair whose end is
// not below start has a start not above end. The mention and number passes store (first,
// one past the last); the address pass (first, last).
class CMarkedRangeSet {
 public:
  bool Insert(int start, int end);
  bool IsEmpty() const { return m_byEnd.empty(); }

 private:
  friend class MarkedRangeSetTestApi;

  // The pairs by end, as (start, end), read back through the set's test API.
  std::vector<std::pair<int, int>> Pairs() const;

  std::map<int, int> m_byEnd;  // end -> start
};

// The mentions a row marked, (first, one past the last) by start; a second pair with a start
// already present is not added.
using MentionPositionSet = std::map<int, int>;
// The web addresses a row marked, as their texts.
using LinkTextSet = std::set<Vrel::CStringW>;

// What the passes read, in this order; a pass without a part it needs does nothing.
struct tagTextFormatParam {
  CTextLinkUIRichEdit* richEdit = nullptr;
  ITextMsgEmojiParser* parser = nullptr;
  CMarkedRangeSet* markedRanges = nullptr;
  // Each a marker character followed by a name.
  const std::vector<Vrel::CStringW>* mentionTexts = nullptr;
  // Kind 0 in the first: the positions are not given and the mentions are found by text.
  const std::vector<MentionRangeInfo>* mentionRanges = nullptr;
  MentionPositionSet* rowMentionRanges = nullptr;
  LinkTextSet* linksFound = nullptr;
  Vrel::CStringW displayedText;
  Vrel::CStringW sessionId;
  bool highContrast = false;
  COLORREF linkColor = kTextRowLinkColor;
};

bool FormatterMarkMentions(tagTextFormatParam& param);
bool FormatterMarkLinks(tagTextFormatParam& param);
bool FormatterMarkPhoneNumbers(tagTextFormatParam& param);

// The JID a mention's name stands for among the candidates: the first whose display name is
// the name, or the session id for the session's everyone entry (its id followed by ".atall")
// when the name is the everyone text. Empty when none, or without the session service.
Vrel::CStringW ResolveMentionJid(const std::vector<Vrel::CStringW>& jids,
                                 const Vrel::CStringW& name, const Vrel::CStringW& sessionId);

// The edit's hover notifications: a channel mention shows its tooltip, anything else none.
void OnFormattedLinkHover(CTextLinkUIRichEdit* richEdit, bool hovering);

// True when the text is not empty and is in the set.
bool IsStringInSet(const Vrel::CStringW& text, const LinkTextSet& set);

// Every occurrence of every distinct keyword, keyword after keyword, each keyword's
// occurrences left to right without overlapping one another, as (start, end); what the
// parser's keyword search answers, found in one walk over the text.
std::vector<std::pair<int, int>> FindMentionOccurrences(
    std::u16string_view text, const std::vector<Vrel::CStringW>& keywords);
