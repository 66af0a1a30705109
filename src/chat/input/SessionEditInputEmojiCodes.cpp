// Emoji codes in the compose box: a code is followed while it is typed (a ":" and a short
// name, or an emoticon such as ":)"), and the space that closes a known code, or a request to
// convert the whole text, puts the inline emoji in its place.
#include <algorithm>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/input/SessionEditInputHandler.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiHelper.h"
#include "emoji/IEmojiItem.h"
#include "search/SearchEmojiProvider.h"

namespace {

CEmojiHelper* EmojiCodesHelper() {
  CChatUIManager* chat = GetChatUIManager();
  return chat ? chat->GetEmojiHelper() : nullptr;
}

// The query at the caret starts three units before it: a two-unit emoticon and the space.
constexpr int32_t kEmojiCodeQueryBack = 3;

// The edit tells nobody of the changes made while this lives: the handler keeps its own copy
// of the text in step itself, so that the change tracking does not move the mentions a
// second time.
class EmojiCodesQuietEdit {
 public:
  explicit EmojiCodesQuietEdit(DuiLib::CRichEditUI* edit)
      : m_edit(edit), m_mask(edit->GetEventMask()) {
    m_edit->SetEventMask(m_mask & ~DWORD(ENM_CHANGE));
  }
  ~EmojiCodesQuietEdit() { m_edit->SetEventMask(m_mask); }
  EmojiCodesQuietEdit(const EmojiCodesQuietEdit&) = delete;
  EmojiCodesQuietEdit& operator=(const EmojiCodesQuietEdit&) = delete;

 private:
  DuiLib::CRichEditUI* m_edit;
  DWORD m_mask;
};

}  // namespace

bool CSessionEditInputHandler::IsEmojiCodeAtCaret() const {
  const int32_t caret = m_nCurSelEnd;
  if (caret < 1) return false;
  int longest = 0;
  if (CEmojiHelper* emoji = EmojiCodesHelper()) longest = emoji->GetLongestShortNameLength();
  if (m_pLongestBuiltinEmoji)
    longest = std::max(longest, m_pLongestBuiltinEmoji->GetShortCut().GetLength());
  const std::u16string_view text = m_sCurText.View();
  // A colon further back than the longest code makes too long a token, so the walk back
  // stops there: a long text costs no more than a short one.
  for (int32_t at = std::min(caret, int32_t(text.size())) - 1; at >= 0 && caret - at <= longest;
       --at) {
    if (text[size_t(at)] != u':') continue;
    return std::none_of(m_aObjectPositions.begin(), m_aObjectPositions.end(),
                        [at, caret](int32_t p) { return at <= p && p < caret; });
  }
  return false;
}

bool CSessionEditInputHandler::HasEmojiMatchAtCaret() {
  if (!m_pEdit || !m_pEmojiSearch) return false;
  long selStart = 0, selEnd = 0;
  m_pEdit->GetSel(selStart, selEnd);
  SuggestionQuery query;
  query.text = Vrel::CStringW(m_pEdit->GetText().Str());
  query.position = int32_t(selEnd) - kEmojiCodeQueryBack;
  query.kind = kSuggestionQueryAtCaret;
  m_pEmojiSearch->Search(query);
  if (!m_pEmojiSearch->HasSearched()) return false;
  std::vector<SuggestionRecord> found;
  m_pEmojiSearch->GetSuggestions(found);
  return !found.empty();
}

void CSessionEditInputHandler::ConvertAllEmojiCodes() {
  if (!m_pEdit || !m_pEmojiSearch) return;
  SuggestionQuery query;
  query.text = Vrel::CStringW(m_pEdit->GetText().Str());
  query.position = query.text.GetLength();
  query.kind = kSuggestionQueryWholeText;
  m_pEmojiSearch->Search(query);
  if (m_pEmojiSearch->HasSearched()) ReplaceEmojiMatches(*m_pEmojiSearch, query.position);
  m_pEmojiSearch->Clear();
  const bool replaced = m_pEdit->GetText().Str() != query.text.View();
  // The edit was quiet while the codes went; the box's other listeners learn of the new
  // text now (the handler's copy already holds it, so it sees no change).
  DuiLib::CPaintManagerUI* pm = m_pEdit->GetManager();
  if (replaced && pm && (m_pEdit->GetEventMask() & ENM_CHANGE))
    pm->SendNotify(m_pEdit, DUI_MSGTYPE_TEXTCHANGED);
}

void CSessionEditInputHandler::ReplaceMatchedEmojiCodes(CSearchEmojiProvider* provider) {
  if (!provider) return;
  const int32_t caret = m_nCurSelEnd;
  const int shift = m_pEdit ? ReplaceEmojiMatches(*provider, caret) : 0;
  if (m_pEdit) {
    const long at = std::max(long(caret) - shift, -1L);
    m_pEdit->SetSel(at, at);
  }
  provider->Clear();
}

void CSessionEditInputHandler::ForgetEmojiMatches(CSearchEmojiProvider* provider) {
  if (provider) provider->Clear();
}

int CSessionEditInputHandler::ReplaceEmojiMatches(CSearchEmojiProvider& provider, int32_t caret) {
  std::vector<SuggestionRecord> matches;
  provider.GetSuggestions(matches);
  std::stable_sort(
      matches.begin(), matches.end(),
      [](const SuggestionRecord& a, const SuggestionRecord& b) { return a.start > b.start; });
  EmojiCodesQuietEdit quiet(m_pEdit);
  int shift = 0;
  for (const SuggestionRecord& match : matches) {
    // Only the codes before the caret move it.
    if (ReplaceEmojiMatch(match) && match.end <= caret) shift += match.end - match.start - 1;
  }
  return shift;
}

bool CSessionEditInputHandler::ReplaceEmojiMatch(const SuggestionRecord& match) {
  CEmojiHelper* emoji = EmojiCodesHelper();
  if (!emoji || !m_pEdit || match.start < 0 || match.end < match.start) return false;
  const long length = m_pEdit->GetTextLength();
  m_pEdit->SetSel(length, length);
  long selStart = 0, textEnd = 0;
  m_pEdit->GetSel(selStart, textEnd);
  if (match.end > textEnd) return false;
  // The edit must still hold what was searched there: a code is taken away only to put its
  // emoji in its place.
  const Vrel::CStringW code =
      match.sourceText ? match.sourceText->Mid(match.start, match.end - match.start) : u"";
  const Vrel::CStringW text(m_pEdit->GetText().Str());
  if (code.IsEmpty() || text.Mid(match.start, match.end - match.start) != code) return false;
  IEmojiItem* item = nullptr;
  if (match.kind == kSuggestionEmoticon) {
    item = emoji->FindBuiltinEmojiByShortCut(match.replacement);
    if (!item) item = emoji->FindBuiltinByAltText(match.replacement);
  } else if (match.kind == kSuggestionShortcode) {
    item = emoji->ApplySkinTone(emoji->FindCatalogueEmojiByCode(match.replacement));
  }
  if (!item) return false;

  m_pEdit->SetSel(match.start, match.end);
  m_pEdit->ReplaceSel(u"", false);
  m_pEdit->SetSel(match.start, match.start);
  InsertEmoji(item);
  if (m_pEdit->GetTextLength() != length - (match.end - match.start) + 1) {
    // The emoji could not be put in: the code comes back, as the user typed it.
    m_pEdit->SetSel(match.start, match.start);
    m_pEdit->ReplaceSel(code.GetString(), false);
    return false;
  }
  m_nPrevObjectCount = m_nCurObjectCount;
  ++m_nCurObjectCount;
  m_sPrevText = m_sCurText;
  m_sCurText = Vrel::CStringW(m_pEdit->GetText().Str());
  // The code became one character.
  const int32_t moved = match.start + 1 - match.end;
  for (MentionRange& mention : m_aMentions) {
    if (mention.start < match.end) continue;
    mention.start += moved;
    mention.end += moved;
  }
  return true;
}
