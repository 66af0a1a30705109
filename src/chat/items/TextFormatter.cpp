/*
 * Turns parts of a message shown in a text-link edit into formatted links. Each pass finds
 * candidate ranges, offers them to the shared CMarkedRangeSet, and selects and formats a range
 * only when the set accepts it, so the pass that runs first keeps contested text. The mention pass
 * also records its ranges in rowMentionRanges, which the address pass reads to notice a mention
 * glued to an address. The address pass therefore has to run after the mention pass and before the
 * record is reused. Positions are offsets in UTF-16 units with an exclusive end, apart from the
 * pairs the address pass offers to the set.
 */
#include "chat/items/TextFormatter.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "chat/input/ITextMsgEmojiParser.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/MentionKeywordAutomaton.h"
#include "chat/items/TextFormatterPhoneMatch.h"
#include "chat/services/ISessionService.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "skarn/Skarn.h"

namespace {

constexpr BYTE kLinkUnderlineType = 2;
constexpr const char16_t* kAtAllSuffix = u".atall";

// The mask decides which members the edit applies, so a caller must add the matching CFM_ bit for
// whatever it sets besides the text colour. cbSize tells the control which version of the
// structure it is given.
CHARFORMAT2W ClearedFormat() {
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  cf.dwMask = CFM_COLOR;
  return cf;
}

// Selects [start, end), formats it, and makes it a link of the edit.
void MarkRange(CTextLinkUIRichEdit* edit, int start, int end, CHARFORMAT2W& cf) {
  // The format call works on the current selection, so this comes first. The selection is left in
  // place, and the address pass reads its text afterwards.
  edit->SetSel(start, end);
  edit->SetSelectionCharFormat(cf);
  edit->AddLinkRange(start, end);
}

// The comparison ignores case: for the session "r1" both "r1.atall" and "R1.AtAll" are the
// everyone entry.
bool IsSessionAtAll(const Vrel::CStringW& jid, const Vrel::CStringW& sessionId) {
  Vrel::CStringW atAll = sessionId;
  atAll += kAtAllSuffix;
  return jid.CompareNoCase(atAll) == 0;
}

// The candidates' display names, asked once per pass rather than once per occurrence, and
// kept by name so each occurrence costs one look-up however many candidates there are.
class CMentionNameResolver {
 public:
  CMentionNameResolver(ISessionService* service, const std::vector<Vrel::CStringW>& jids,
                       const Vrel::CStringW& sessionId)
      : m_service(service), m_sessionId(sessionId) {
    if (!service) return;
    for (size_t i = 0; i < jids.size(); ++i) {
      Vrel::CStringW name;
      int isSelf = 0;
      // emplace keeps an entry that is already there, so of two candidates with one display name
      // the earlier stays. A candidate whose name cannot be looked up is left out of the map but
      // can still be the everyone entry tested below.
      if (service->GetScreenNameByJid(jids[i].GetString(), name, isSelf))
        m_byName.emplace(std::u16string(name.View()), Found{i, jids[i]});
      if (m_atAll == kNone && IsSessionAtAll(jids[i], sessionId)) m_atAll = i;
    }
  }

  // The first candidate in order that answers to the name.
  Vrel::CStringW Resolve(const Vrel::CStringW& name) const {
    if (!m_service) return Vrel::CStringW();
    auto named = m_byName.find(std::u16string(name.View()));
    // kNone is the largest size_t, so without an everyone entry, or for another name, a named
    // candidate's index is below it and that candidate wins. If a person bears the everyone text
    // as a name at index 0 and the everyone entry is at 1, the person is returned; in the opposite
    // order the session id is.
    const size_t atAll = name.View() == std::u16string_view(Skarn::g_strAll) ? m_atAll : kNone;
    if (named != m_byName.end() && named->second.index < atAll) return named->second.jid;
    if (atAll != kNone) return m_sessionId;
    return Vrel::CStringW();
  }

 private:
  static constexpr size_t kNone = size_t(-1);
  struct Found {
    size_t index;
    Vrel::CStringW jid;
  };
  ISessionService* m_service;
  Vrel::CStringW m_sessionId;
  std::unordered_map<std::u16string, Found> m_byName;  // the first candidate of each name
  size_t m_atAll = kNone;
};

// The caller must have won [start, end) from markedRanges first, so that no two segments cover the
// same text. The segment's text is read back from the selection, so nothing may move the selection
// between SetSel and GetSelText.
void AddMentionSegment(tagTextFormatParam& p, int kind, int start, int end,
                       const Vrel::CStringW& link, CHARFORMAT2W& cf) {
  p.richEdit->SetSel(start, end);
  p.richEdit->SetSelectionCharFormat(cf);
  RichTextSegment segment;
  segment.kind = kind;
  segment.start = start;
  segment.end = end;
  segment.text = p.richEdit->GetSelText();
  segment.link = DuiLib::CDuiString(link.View());
  p.richEdit->AddSegment(segment);
  p.richEdit->AddLinkRange(start, end);
  p.rowMentionRanges->emplace(start, end);
}

void SetHighlightColors(CHARFORMAT2W& cf) {
  cf.crTextColor = kMentionHighlightTextColor;
  cf.crBackColor = kMentionHighlightBackColor;
}

// Searches the displayed text for the mention texts and turns the name in each hit into a JID
// through the resolver. The given ranges supply only the candidate ids here; their positions are
// not read.
bool MarkMentionsByText(tagTextFormatParam& p, ISessionService* service,
                        const Vrel::CStringW& myJid, const Vrel::CStringW& myName) {
  std::vector<Vrel::CStringW> jids;
  jids.reserve(p.mentionRanges->size());
  for (const MentionRangeInfo& range : *p.mentionRanges) jids.push_back(range.id);
  const CMentionNameResolver resolver(service, jids, p.sessionId);
  // The edit's own text colour, for a name that resolves to nobody.
  CHARFORMAT2W defaults = ClearedFormat();
  p.richEdit->GetDefaultCharFormat(defaults);
  const int length = p.displayedText.GetLength();

  bool marked = false;
  CHARFORMAT2W cf = ClearedFormat();
  for (const auto& [start, end] : FindMentionOccurrences(p.displayedText.View(), *p.mentionTexts)) {
    // The pair (0, 0) reported for an empty keyword is dropped here, because its start is not
    // below its end.
    if (start < 0 || end < 0 || start >= end || end > length) continue;
    // Occurrences arrive grouped by keyword, so where two keywords overlap the one listed first
    // keeps the text. With "@Ann Lee" listed before "@Ann", the range [0, 8) is taken and [0, 4)
    // is then refused.
    if (!p.markedRanges->Insert(start, end)) continue;
    // The record is reused from one mention to the next, so the automatic background is switched
    // off before the branches decide on it again; otherwise a highlight after an ordinary mention
    // would lose its back colour. The underline type is in the mask with the value zero, so a
    // mention is shown without an underline.
    cf.dwMask |= CFM_BACKCOLOR | CFM_UNDERLINETYPE | CFM_LINK;
    cf.dwEffects = (cf.dwEffects | CFE_LINK) & ~DWORD(CFE_AUTOBACKCOLOR);
    int kind = 0;
    Vrel::CStringW link;
    // Steps over the marker character: for "@Ann" at [3, 7) this is Mid(4, 3), which gives "Ann".
    const Vrel::CStringW name = p.displayedText.Mid(start + 1, end - start - 1);
    if (!myName.IsEmpty() && name == myName) {
      SetHighlightColors(cf);
      kind = 1;
      link = myJid;
    } else {
      const Vrel::CStringW jid = resolver.Resolve(name);
      // The resolver answers the everyone entry with the session id, and this comparison is how it
      // is recognised. The suffix is then put back, so the link names the everyone entry and not
      // the session itself.
      if (!jid.IsEmpty() && jid.CompareNoCase(p.sessionId) == 0) {
        SetHighlightColors(cf);
        kind = 3;
        link = p.sessionId;
        link += kAtAllSuffix;
      } else if (!jid.IsEmpty()) {
        cf.crTextColor = p.linkColor;
        cf.dwEffects |= CFE_AUTOBACKCOLOR;
        kind = 1;
        link = jid;
      } else {
        // Nobody by that name: still a bold link, in the row's own colours rather than
        // those the previous mention left in the record.
        cf.crTextColor = defaults.crTextColor;
        cf.dwEffects |= CFE_AUTOBACKCOLOR;
      }
    }
    cf.dwMask |= CFM_BOLD;
    cf.dwEffects |= CFE_BOLD;
    // With an automatic background the edit ignores crBackColor, so in high contrast the
    // highlight's back colour is not painted.
    if (p.highContrast) cf.dwEffects |= CFE_AUTOBACKCOLOR;
    AddMentionSegment(p, kind, start, end, link, cf);
    marked = true;
  }
  return marked;
}

// Marks mentions at the positions given with the ranges, whose end is the last unit and not one
// past it: 0 to 3 marks [0, 4). The kinds of ranges and segments are numbered differently: range
// kind 3, a channel, becomes segment kind 2, which the hover handler looks for, and range kind 2
// becomes segment kind 3 unless the id is the user's own.
bool MarkMentionsByPosition(tagTextFormatParam& p, ISessionService* service,
                            const Vrel::CStringW& myJid) {
  const int length = p.displayedText.GetLength();
  bool marked = false;
  CHARFORMAT2W cf = ClearedFormat();
  for (const MentionRangeInfo& range : *p.mentionRanges) {
    // The record carries over from the previous range, so the effects are cleared and each kind
    // sets its own again. The mask bits may stay, since every branch that marks something sets the
    // same ones.
    cf.dwEffects &= ~DWORD(CFE_AUTOBACKCOLOR | CFE_LINK | CFE_BOLD);
    const int start = range.start;
    // The positions come with the message: one outside the text marks nothing.
    if (start < 0 || range.end < start || range.end >= length) continue;
    const int end = range.end + 1;
    int kind = 0;
    if (range.kind == 3) {
      // The group is looked up before the range is taken, so a channel that is not found leaves
      // its text free for the later passes.
      if (!service->GetGroupById(range.id.GetString()) || !p.markedRanges->Insert(start, end))
        continue;
      cf.dwMask |= CFM_BACKCOLOR | CFM_UNDERLINETYPE | CFM_LINK | CFM_BOLD;
      cf.dwEffects |= CFE_AUTOBACKCOLOR | CFE_LINK | CFE_BOLD;
      cf.crTextColor = p.linkColor;
      kind = 2;
    } else if (range.kind == 1 || range.kind == 2) {
      if (!p.markedRanges->Insert(start, end)) continue;
      cf.dwMask |= CFM_BACKCOLOR | CFM_UNDERLINETYPE | CFM_LINK | CFM_BOLD;
      cf.dwEffects |= CFE_LINK | CFE_BOLD;
      // The user's own id is tested before the range kind, so it gives segment kind 1 even in a
      // range of kind 2.
      if (range.id.CompareNoCase(myJid) == 0) {
        SetHighlightColors(cf);
        kind = 1;
      } else if (range.kind == 2) {
        SetHighlightColors(cf);
        kind = 3;
      } else {
        cf.crTextColor = p.linkColor;
        cf.dwEffects |= CFE_AUTOBACKCOLOR;
        kind = 1;
      }
      if (p.highContrast) cf.dwEffects |= CFE_AUTOBACKCOLOR;
    } else {
      continue;
    }
    AddMentionSegment(p, kind, start, end, range.id, cf);
    marked = true;
  }
  return marked;
}

bool IsAsciiPunctuation(char16_t c) {
  // These are the four runs of ASCII symbols around the digits and letters. They include "/" (47)
  // and "_" (95), which is why TrimAddressTail has to exempt both.
  return (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) ||
         (c >= 123 && c <= 126);
}

// Whether [start, at) holds a "(" with no ")" after the last one, for every `at` of a link,
// worked out in one walk so a tail of many ")" costs no more than the link's length.
class CUnclosedParenthesis {
 public:
  CUnclosedParenthesis(std::u16string_view text, int start) : m_text(text), m_start(start) {}
  // `at` must lie between the start and the end of the given text. The table is built on the first
  // call, so an address whose tail has no ")" never pays for it. Once built it has at least one
  // entry, so an empty table can only mean that it was not built yet.
  bool Before(int at) {
    if (m_unclosed.empty()) {
      m_unclosed.resize(m_text.size() - size_t(m_start) + 1, false);
      bool open = false;
      for (size_t i = size_t(m_start); i < m_text.size(); ++i) {
        // Stored before the unit itself is looked at, so an entry speaks only of what precedes it.
        // For "a(b))" the entries are false, false, true, true, false, and the one for the end is
        // false.
        m_unclosed[i - size_t(m_start)] = open;
        if (m_text[i] == u'(') open = true;
        else if (m_text[i] == u')') open = false;
      }
      m_unclosed.back() = open;
    }
    return m_unclosed[size_t(at - m_start)];
  }

 private:
  std::u16string_view m_text;
  int m_start;
  std::vector<bool> m_unclosed;
};

// Where an address found at `start` ends once the punctuation that belongs to the sentence
// is taken off; never inside its scheme, so the link is never empty or turned round.
int TrimAddressTail(std::u16string_view text, int start, int schemeEnd, int end) {
  const int length = int(text.size());
  if (end < length) {
    // Before other ASCII units, such as a quote or a line feed, the address is kept as it stands.
    // Its last symbols are taken for the sentence's only at the end of the text, before non-ASCII
    // text, or before one of the units listed here.
    const char16_t next = text[size_t(end)];
    if (!(next > 127 || next == u'.' || next == u';' || next == u',' || next == u' ' ||
          next == u'\r'))
      return end;
  }
  CUnclosedParenthesis unclosed(text.substr(0, size_t(end)), start);
  int dropped = 0;
  for (int at = end - 1; at >= schemeEnd; --at) {
    const char16_t c = text[size_t(at)];
    if (c == u')') {
      if (unclosed.Before(at)) break;
    } else if (!IsAsciiPunctuation(c) || c == u'_' || c == u'/') {
      break;
    }
    ++dropped;
  }
  return end - dropped;
}

}  // namespace

// Stored pairs never overlap, so their order by end is also their order by start, and looking at
// the first pair that ends at or after `start` is enough. Pairs that share an end point are
// refused too: with (0, 5) stored, (5, 8) is refused and (6, 8) goes in. The caller must pass a
// start not above the end.
bool CMarkedRangeSet::Insert(int start, int end) {
  auto next = m_byEnd.lower_bound(start);
  if (next != m_byEnd.end() && next->second <= end) return false;
  m_byEnd.emplace(end, start);
  return true;
}

std::vector<std::pair<int, int>> CMarkedRangeSet::Pairs() const {
  std::vector<std::pair<int, int>> pairs;
  for (const auto& [end, start] : m_byEnd) pairs.emplace_back(start, end);
  return pairs;
}

bool IsStringInSet(const Vrel::CStringW& text, const LinkTextSet& set) {
  return !text.IsEmpty() && set.count(text) != 0;
}

std::vector<std::pair<int, int>> FindMentionOccurrences(
    std::u16string_view text, const std::vector<Vrel::CStringW>& keywords) {
  // These are views into the caller's keywords, which have to stay unchanged during the walk. The
  // order of first appearance is kept, because it decides the order of the result.
  std::vector<std::u16string_view> distinct;
  std::unordered_set<std::u16string_view> seen;
  for (const Vrel::CStringW& keyword : keywords)
    if (seen.insert(keyword.View()).second) distinct.push_back(keyword.View());

  std::vector<std::vector<std::pair<int, int>>> found(distinct.size());
  // Holds where the last accepted occurrence of each keyword ended. For "aa" in "aaa" the ends 2
  // and 3 are reported; the second would start at 1, below the stored 2, and is skipped. This
  // relies on the walk reporting one keyword's ends in rising order.
  std::vector<size_t> nextFree(distinct.size(), 0);
  const CMentionKeywordAutomaton automaton(distinct);
  automaton.Walk(text, [&](size_t k, size_t end) {
    const size_t start = end - distinct[k].size();
    // A keyword's occurrences do not overlap one another: searching on after each match.
    if (start < nextFree[k]) return;
    found[k].emplace_back(int(start), int(end));
    nextFree[k] = end;
  });

  std::vector<std::pair<int, int>> all;
  for (size_t k = 0; k < distinct.size(); ++k) {
    // The empty keyword occurs everywhere: it is reported once.
    if (distinct[k].empty()) all.emplace_back(0, 0);
    all.insert(all.end(), found[k].begin(), found[k].end());
  }
  return all;
}

Vrel::CStringW ResolveMentionJid(const std::vector<Vrel::CStringW>& jids,
                                 const Vrel::CStringW& name, const Vrel::CStringW& sessionId) {
  // Asks the service for the names of all candidates on each call. Code with many names to resolve
  // should keep one resolver, as the text pass does.
  return CMentionNameResolver(GetSessionService(), jids, sessionId).Resolve(name);
}

bool FormatterMarkMentions(tagTextFormatParam& p) {
  if (!p.richEdit || !p.parser || !p.rowMentionRanges || !p.mentionRanges || !p.mentionTexts ||
      !p.markedRanges)
    return false;
  // Cleared ahead of the returns below, so that the address pass does not read mentions left from
  // an earlier text.
  p.rowMentionRanges->clear();
  ISessionService* service = GetSessionService();
  if (!service) return false;
  const Vrel::CStringW myJid = service->GetMyJid();
  Vrel::CStringW myName;
  int isSelf = 0;
  // An empty name switches off the own-name test in the text pass, so a failed look-up highlights
  // nobody by mistake.
  if (!service->GetScreenNameByJid(myJid.GetString(), myName, isSelf)) myName.Empty();
  if (p.mentionRanges->empty()) return false;
  // The first range decides for the whole list, so one list cannot mix ranges with positions and
  // ranges without.
  if (p.mentionRanges->front().kind == 0) return MarkMentionsByText(p, service, myJid, myName);
  return MarkMentionsByPosition(p, service, myJid);
}

bool FormatterMarkLinks(tagTextFormatParam& p) {
  if (!p.richEdit || !p.parser || !p.linksFound || !p.mentionRanges || !p.rowMentionRanges ||
      p.displayedText.IsEmpty() || !p.markedRanges)
    return false;
  const bool mentionsByText = !p.mentionRanges->empty() && p.mentionRanges->front().kind == 0;
  const std::u16string_view text = p.displayedText.View();
  const int length = int(text.size());
  static const std::vector<Vrel::CStringW> kKeywords = {Vrel::CStringW(u"https:/"),
                                                        Vrel::CStringW(u"http:/")};

  // The search runs on a lowered copy while the positions found are applied to displayedText, so
  // lowering must leave every unit at its place.
  Vrel::CStringW lowered = p.displayedText;
  lowered += u" ";
  lowered.MakeLower();
  std::vector<Vrel::CStringW> words;
  p.parser->SplitWords(lowered, words);

  bool marked = false;
  int offset = 0;
  for (Vrel::CStringW& word : words) {
    // The words carry no positions, so a word's offset is the sum of the lengths before it: after
    // a word of 5 units the next one starts at 5. This holds only while the words put together
    // give the lowered text, with nothing left out between them.
    const int wordOffset = offset;
    offset += word.GetLength();
    word.MakeLower();
    ITextMsgEmojiParser::RangeList starts;
    p.parser->FindKeywords(word, kKeywords, starts, false);
    p.parser->OffsetRanges(starts, wordOffset);
    for (const auto& [start, schemeEnd] : starts) {
      if (start < 0) break;
      if (start >= length || schemeEnd > length) continue;
      // The tail is counted from `start`, and -1 means that the address runs to the end of the
      // text. A tail of 20 with a start of 4 gives an end of 24, capped at the text's length.
      const size_t tail = Skarn::GetTailPosForPotentialURL(p.displayedText.GetString() + start);
      int end =
          tail == size_t(-1) ? length : int(std::min<size_t>(tail, size_t(length - start))) + start;
      if (end < schemeEnd) continue;
      end = TrimAddressTail(text, start, schemeEnd, end);
      // A mention found by text inside the address is looked for before the address is
      // offered: the mention is marked already, so the offer would be refused and the two
      // would stay glued together.
      if (mentionsByText) {
        // The map is ordered by start, so this is the nearest mention at or after the start of the
        // address. A mention that begins exactly there leaves no address to mark.
        auto mention = p.rowMentionRanges->lower_bound(start);
        const int cut = mention != p.rowMentionRanges->end() ? mention->first : end;
        if (cut <= start) continue;
        if (cut < end) {
          // An address glued to the mention after it: part them with a space and leave the
          // row to format the new text.
          Vrel::CStringW parted = p.displayedText.Left(cut);
          parted += u" ";
          parted += p.displayedText.Mid(cut);
          // With an address over [0, 15) and a mention at 11, the new text is the first 11 units,
          // a space and the rest. The pass stops here because displayedText and the marked ranges
          // no longer fit what the edit holds.
          p.richEdit->SetText(parted.GetString());
          return marked;
        }
      }
      // The last unit is offered instead of the end, so a mention right behind the address does
      // not get it refused: [5, 10) is offered as (5, 9), which fits beside a stored (10, 15).
      // Refused or marked, the loop leaves the word, so a word yields at most one address.
      if (!p.markedRanges->Insert(start, end - 1)) break;
      CHARFORMAT2W cf = ClearedFormat();
      cf.dwMask |= CFM_UNDERLINETYPE | CFM_LINK;
      cf.dwEffects = CFE_LINK;
      cf.crTextColor = p.linkColor;
      cf.bUnderlineType = kLinkUnderlineType;
      MarkRange(p.richEdit, start, end, cf);
      const DuiLib::CDuiString selected = p.richEdit->GetSelText();
      if (!selected.IsEmpty()) p.linksFound->insert(Vrel::CStringW(selected.View()));
      marked = true;
      break;
    }
  }
  p.rowMentionRanges->clear();
  return marked;
}

bool FormatterMarkPhoneNumbers(tagTextFormatParam& p) {
  if (!p.richEdit || !p.markedRanges) return false;
  Vrel::CStringW padded = p.displayedText;
  padded += u" ";
  // Numbers are dialled through the phone plug-in: without calling, only the stricter
  // pattern picks them, each still marked whole with its country code.
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  // Without a plug-in manager calling counts as unavailable. The wider pattern needs the service
  // to be available and at least one of the two capabilities.
  const bool withA = sip && sip->IsSipCallAvailable() != 0 &&
                     (sip->HasCallingCapabilityA() || sip->HasCallingCapabilityB());
  const long length = p.richEdit->GetTextLength();
  bool marked = false;
  const std::vector<std::pair<int, int>> numbers =
      withA ? CPhoneNumberMatcher::FindNumbers(padded.View(), true)
            : CPhoneNumberMatcher::FindWholeNumbers(padded.View());
  for (const auto& [start, end] : numbers) {
    // The matching ran over a padded copy of displayedText, so each range is checked against the
    // length the edit itself reports.
    if (start < 0 || end < 0 || start >= end || end > length) continue;
    // This refuses digits inside a mention or an address marked earlier, and also the later of two
    // overlapping matches from the two patterns.
    if (!p.markedRanges->Insert(start, end)) continue;
    CHARFORMAT2W cf = ClearedFormat();
    cf.dwMask |= CFM_UNDERLINETYPE | CFM_LINK;
    cf.dwEffects = CFE_LINK;
    cf.crTextColor = p.linkColor;
    cf.bUnderlineType = kLinkUnderlineType;
    MarkRange(p.richEdit, start, end, cf);
    marked = true;
  }
  return marked;
}

void OnFormattedLinkHover(CTextLinkUIRichEdit* richEdit, bool hovering) {
  if (!richEdit || !richEdit->GetManager() || !richEdit->GetManager()->GetPaintWindow() ||
      !GetSessionService())
    return;
  // Stays empty unless the pointer is over a non-empty channel segment, and setting an empty text
  // takes away a tooltip from an earlier hover.
  Vrel::CStringW tip;
  const RichTextSegment& segment = richEdit->GetCurrentSegment();
  if (hovering && segment.end > segment.start && segment.kind == 2)
    tip = module_res::Text(chat_res::kStringChannelMentionTip);
  richEdit->SetToolTip(tip.GetString());
}
