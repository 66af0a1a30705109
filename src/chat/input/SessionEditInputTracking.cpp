// The compose input handler's change tracking: its copy of the edit's text and selection,
// the classification of each change into the state machine's events, and the mention list
// that keeps mentions atomic in the text.
#include "chat/input/SessionEditInputHandler.h"

#include <algorithm>
#include <utility>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiHelper.h"
#include "emoji/IEmojiItem.h"
#include "notifications/presence/AccNotify.h"
#include "skarn/LoadResString.h"
#include "skarn/TKUIToolTip.h"

namespace {

// The values are shared with the style code: DispatchChange hands them to UpdateStylesOnChange,
// whose own enumeration must keep the same numbers. kTrackingOther has no counterpart there,
// because no range moves for such a change.
enum TrackingChangeKind : int {
  kTrackingDeletion = 0,
  kTrackingInsertion = 1,
  kTrackingOther = 2,
  kTrackingObjects = 3,
  kTrackingReplacement = 4,
};

constexpr int32_t kTrackingMemberMention = 1;
constexpr UINT kTrackingEmojiBuiltin = 2;
constexpr UINT kTrackingEmojiCatalogue = 8;

// Characters that need no space between a mention and themselves.
constexpr char16_t kTrackingPunctuation[] =
    u".,!?'\":;/ )]}\u3002\uFF0C\uFF01\uFF1F\u2018\u201C"
    u"\uFF1A\uFF1B\uFF09\u3011";

bool TrackingIsPunctuation(WCHAR c) {
  // The count leaves out the literal's terminating zero, which would otherwise match a zero
  // character. The space is in the list, so a space typed after a mention does not get a second
  // one in front of it.
  return std::char_traits<char16_t>::find(kTrackingPunctuation, std::size(kTrackingPunctuation) - 1,
                                          c) != nullptr;
}

// A start of -1, below 0 or beyond the text fails; a length of -1 runs to the end.
bool TrackingRangeFits(const Vrel::CStringW& text, int start, int length) {
  // A start equal to the text's length passes, so an empty range at the very end fits: in a text
  // of 10, start 10 fits with length 0 but not with length 1.
  if (start < 0 || start > text.GetLength()) return false;
  if (length == -1) return true;
  return length >= 0 && start + length <= text.GetLength();
}

// Tells screen readers what a deletion took away of a mention.
void TrackingAnnounceRemoved(const Vrel::CStringW& removed) {
  Vrel::CStringW text = removed;
  text.Trim();
  text += u" ";
  text += Skarn::LoadResStringEx(chat_res::kStringMentionRemoved);
  NotifyAccText(text.GetString());
}

}  // namespace

// ---- selection and text -----------------------------------------------------------------

void CSessionEditInputHandler::OnSelectionChanged() {
  if (!m_pEdit) return;
  // ClassifyChange takes the previous pair for the selection before the change, so this must have
  // run for the moved caret by the time OnTextChanged classifies. Typing one character at 5 then
  // gives 5 and 5 as the old selection and 6 as the new end.
  m_nPrevSelStart = m_nCurSelStart;
  m_nPrevSelEnd = m_nCurSelEnd;
  long start = 0, end = 0;
  m_pEdit->GetSel(start, end);
  m_nCurSelStart = int32_t(start);
  m_nCurSelEnd = int32_t(end);
  // The edit's modified flag says whether its text may have changed since the snapshot: a
  // caret moved through an unchanged text reads the snapshot, not the whole text again.
  if (m_pSnapshotOf != m_pEdit || m_pEdit->GetModify() ||
      m_pEdit->GetTextLength() != m_sTextSnapshot.GetLength()) {
    m_pSnapshotOf = m_pEdit;
    m_pEdit->SetModify(false);
    Vrel::CStringW text(m_pEdit->GetText().Take());
    if (text != m_sTextSnapshot) {
      // These step back just when the text differs, and before the last two lines of the method
      // overwrite the current values. They therefore hold the character after the caret and the
      // selected text from before the change, which CarryTrailingSpaces needs; a mere caret move
      // leaves them alone.
      m_sPrevCharAfterCaret = m_sCharAfterCaret;
      m_sPrevSelectedText = m_sSelectedText;
      m_sTextSnapshot = std::move(text);
    }
  }
  m_sCharAfterCaret = m_sTextSnapshot.Mid(m_nCurSelEnd, 1);
  m_sSelectedText = m_sTextSnapshot.Mid(m_nCurSelStart, m_nCurSelEnd - m_nCurSelStart);
}

// Turns a change notification into one classified event: the object lists are renewed, the text
// copies step on, then ClassifyChange compares old and new, and DispatchChange repairs mentions
// and styles and raises the event.
void CSessionEditInputHandler::OnTextChanged() {
  m_nDeletedStart = -1;
  m_nDeletedEnd = -1;
  m_deletedRecord.clear();
  m_sDeletedText.Empty();
  m_bDeletedObjectsFree = false;

  // The old lists must be saved before CollectObjects clears and refills the current ones;
  // ClassifyChange counts the old objects and RecordDeletion reads the old emoji.
  m_aPrevObjectPositions = m_aObjectPositions;
  m_nPrevObjectCount = int32_t(m_aPrevObjectPositions.size());
  m_aPrevEmoji = m_aCurEmoji;
  CollectObjects();
  m_nCurObjectCount = int32_t(m_aObjectPositions.size());
  if (!m_pEdit) return;
  AttachPicturesInEdit();

  Vrel::CStringW text(m_pEdit->GetText().Take());
  // This is how the handler's own edits stay silent: InsertSpaceAfterMention and
  // RemoveBrokenMentions put the expected text into m_sCurText before they touch the edit, so the
  // nested notification finds nothing new and ends here.
  if (text == m_sCurText) return;
  m_sPrevText = std::move(m_sCurText);
  m_sCurText = std::move(text);
  long selStart = 0, selEnd = 0;
  m_pEdit->GetSel(selStart, selEnd);
  m_nCurSelEnd = int32_t(selEnd);
  // Unlike m_nPrevObjectCount and m_nCurObjectCount, this pair steps only when the text really
  // changed, so a notification that ended above does not disturb it.
  m_nPrevOleObjectCount = m_nCurOleObjectCount;
  m_nCurOleObjectCount = int32_t(m_aObjectPositions.size());

  DispatchChange(ClassifyChange());
  RestoreFocus();
}

void CSessionEditInputHandler::CollectObjects() {
  m_aObjectPositions.clear();
  m_aCurEmoji.clear();
  for (const TObjectAt& object : EditObjects()) {
    m_aObjectPositions.push_back(int32_t(object.cp));
    // Each object's position is recorded, but only those registered in m_mapEmojiObjects also
    // count as emoji.
    auto it = m_mapEmojiObjects.find(object.id);
    if (it != m_mapEmojiObjects.end())
      m_aCurEmoji.push_back({it->second.type, it->second.value, int32_t(object.cp)});
  }
}

// Compares the old selection [s, e) and the new caret c, with the lengths of both texts. The order
// of the tests matters, since each one relies on the cases before it being ruled out.
int CSessionEditInputHandler::ClassifyChange() {
  const int32_t s = m_nPrevSelStart;
  const int32_t e = m_nPrevSelEnd;
  const int32_t c = m_nCurSelEnd;
  const int32_t prevLength = m_sPrevText.GetLength();
  const int32_t curLength = m_sCurText.GetLength();
  const auto replaced = std::count_if(m_aPrevObjectPositions.begin(), m_aPrevObjectPositions.end(),
                                      [s, e](int32_t p) { return s <= p && p < e; });
  // The old objects outside the replaced selection are the ones that can have survived; more than
  // that now means new ones came in. With 2 objects before, 1 of them selected, and 2 after, 1 < 2
  // reports objects.
  if (m_nPrevObjectCount - int32_t(replaced) < m_nCurObjectCount) return kTrackingObjects;
  if (c >= s) {
    if (c == s && s < e) return kTrackingDeletion;
    if (s == e && e == c && curLength < prevLength) {
      // A forward delete: what it took lies after the caret.
      m_nPrevSelEnd = e + (prevLength - curLength);
      return kTrackingDeletion;
    }
  }
  // A bare caret that moved back is a backspace, for example from 5 to 4.
  if (c < s && s == e) return kTrackingDeletion;
  if (s >= c) return kTrackingOther;
  // In a pure insertion the text grows by exactly c - s. Three characters typed at 5 into a text
  // of 10 give 13 + 5 == 8 + 10; put over a selection of two they give 11 + 5, not 18, which is a
  // replacement.
  return curLength + s == c + prevLength ? kTrackingInsertion : kTrackingReplacement;
}

void CSessionEditInputHandler::DispatchChange(int kind) {
  switch (kind) {
    case kTrackingDeletion:
      // RecordDeletion has to see the range as the edit reported it. RemoveBrokenMentions may then
      // widen m_nPrevSelEnd and move m_nCurSelEnd, and the shifts after it must work with the
      // widened range, or later mentions and styles would be off by the extra characters.
      RecordDeletion();
      RemoveBrokenMentions(kTrackingDeletion);
      ShiftRanges(kTrackingDeletion);
      UpdateStylesOnChange(kTrackingDeletion, false);
      RaiseTextRemoved(RemovedText());
      break;
    case kTrackingInsertion: {
      const bool reverted = RevertInsideMention();
      const bool spaced = !reverted && InsertSpaceAfterMention();
      // A change being taken back is not converted: the undo that follows must meet it.
      if (!reverted) {
        ConvertInsertedRange();
        ShiftRanges(kTrackingInsertion);
        UpdateStylesOnChange(kTrackingInsertion, false);
      }
      // The added space had to count while the ranges were shifted, but it is not what the user
      // typed. Stepping the start past it now, and not earlier, keeps it out of InsertedText.
      if (spaced) ++m_nPrevSelStart;
      RaiseTextInserted(InsertedText(), reverted);
      break;
    }
    case kTrackingObjects: {
      const bool reverted = RevertInsideMention();
      if (!reverted) {
        ShiftRanges(kTrackingObjects);
        UpdateStylesOnChange(kTrackingObjects, false);
      }
      RaiseObjectsInserted(InsertedText(), reverted);
      break;
    }
    case kTrackingReplacement: {
      // Mentions the replacement touched leave the list first, so the check for a change inside a
      // mention meets only the remaining ones.
      RemoveBrokenMentions(kTrackingReplacement);
      const bool reverted = RevertInsideMention();
      if (!reverted) ConvertInsertedRange();
      RaiseTextInserted(InsertedText(), reverted);
      // For a replacement the mentions and styles are moved in here, thus after the inserted event
      // is raised, whereas an insertion moves them before its event.
      if (!reverted) CarryTrailingSpaces();
      break;
    }
    default: RaiseOtherChange(); break;
  }
}

Vrel::CStringW CSessionEditInputHandler::InsertedText() const {
  const int length = m_nCurSelEnd - m_nPrevSelStart;
  // After RevertInsideMention both copies are equal, so a change that is being taken back yields
  // an empty text.
  if (m_sCurText == m_sPrevText || !TrackingRangeFits(m_sCurText, m_nPrevSelStart, length))
    return {};
  return m_sCurText.Mid(m_nPrevSelStart, length);
}

Vrel::CStringW CSessionEditInputHandler::RemovedText() const {
  const int length = m_nPrevSelEnd - m_nPrevSelStart;
  if (m_sCurText == m_sPrevText || !TrackingRangeFits(m_sPrevText, m_nPrevSelStart, length))
    return {};
  return m_sPrevText.Mid(m_nPrevSelStart, length);
}

void CSessionEditInputHandler::RecordDeletion() {
  const int32_t s = m_nPrevSelStart;
  const int32_t e = m_nPrevSelEnd;
  m_nDeletedStart = s;
  m_nDeletedEnd = e;
  // Both ends follow the half-open rule used throughout: an object at s counts as deleted, one at
  // e does not.
  m_bDeletedObjectsFree = std::none_of(m_aPrevObjectPositions.begin(), m_aPrevObjectPositions.end(),
                                       [s, e](int32_t p) { return s <= p && p < e; });
  if (!TrackingRangeFits(m_sPrevText, s, e - s)) return;
  // The deleted text with its inline emoji as their texts, as a copy would give it.
  CEmojiHelper* emoji = GetChatUIManager() ? GetChatUIManager()->GetEmojiHelper() : nullptr;
  Vrel::CStringW text;
  int32_t from = s;
  // The pieces are joined in one pass, which needs m_aPrevEmoji in text order. For [1, 4) with an
  // emoji at 2, the result is the character at 1, the emoji's text, then the character at 3.
  for (const TEmojiAt& at : m_aPrevEmoji) {
    if (at.position < s || at.position >= e) continue;
    text += m_sPrevText.Mid(from, at.position - from);
    if (at.type == kTrackingEmojiBuiltin && emoji) {
      Vrel::CStringW builtin;
      if (emoji->GetBuiltinEmojiText(int(at.value), builtin)) text += builtin;
      if (IEmojiItem* item = emoji->GetEmojiItem(0, int(at.value))) m_deletedRecord.insert(item);
    } else if (at.type == kTrackingEmojiCatalogue && at.value) {
      // For this type the stored value is the item's address, not a number to look up, so the item
      // must still be alive when its deletion is recorded.
      text += reinterpret_cast<IEmojiItem*>(at.value)->GetText();
    }
    // An object takes up one position in the text; skipping it keeps its placeholder out of the
    // record.
    from = at.position + 1;
  }
  text += m_sPrevText.Mid(from, e - from);
  m_sDeletedText = text;
}

// ---- mentions inside the change ----------------------------------------------------------

void CSessionEditInputHandler::SortMentions() {
  std::stable_sort(m_aMentions.begin(), m_aMentions.end(),
                   [](const MentionRange& a, const MentionRange& b) { return a.start < b.start; });
}

// Tells whether the change hit the inside of a mention and, if so, sets the copy and caret back to
// the state before it. The edit is not touched here; the result travels with the raised event.
bool CSessionEditInputHandler::RevertInsideMention() {
  if (!m_bMentionTrigger && !m_bChannelTrigger) return false;
  const int32_t s = m_nPrevSelStart;
  const int32_t e = m_nPrevSelEnd;
  SortMentions();
  for (const MentionRange& mention : m_aMentions) {
    // The list is sorted by start, so no later mention can be hit either. For a mention [3, 8), a
    // bare caret at 3 ends the search here, one at 5 is refused and one at 8 passes.
    if (e <= mention.start) return false;
    // Typing right at a mention's end is allowed; anything inside it is not.
    if (e < mention.end || (mention.start < s && s < mention.end)) {
      m_sCurText = m_sPrevText;
      m_nCurSelEnd = e;
      return true;
    }
  }
  return false;
}

bool CSessionEditInputHandler::InsertSpaceAfterMention() {
  const int32_t s = m_nPrevSelStart;
  const int32_t e = m_nPrevSelEnd;
  const int32_t c = m_nCurSelEnd;
  if (!m_pEdit || m_aMentions.empty() || !TrackingRangeFits(m_sCurText, s, 1)) return false;
  if (TrackingIsPunctuation(m_sCurText.GetAt(s))) return false;
  SortMentions();
  // A mention's end is exclusive, so end == s means the typing began directly behind it.
  if (std::none_of(m_aMentions.begin(), m_aMentions.end(),
                   [s](const MentionRange& m) { return m.end == s; }))
    return false;
  // The copy holds the space first, so the edit's report of it is no change of its own.
  m_sCurText.Insert(s, u" ");
  m_pEdit->SetSel(s, s);
  m_pEdit->ReplaceSel(u" ", true);
  m_pEdit->SetSel(c + 1, c + 1);
  // The edit's notifications of the space moved the selection copy; the change is still the
  // one typed.
  m_nPrevSelStart = s;
  m_nPrevSelEnd = e;
  m_nCurSelEnd = c + 1;
  m_sCurText = Vrel::CStringW(m_pEdit->GetText().Str());
  m_bTypedAfterMention = true;
  return true;
}

void CSessionEditInputHandler::RemoveBrokenMentions(int kind) {
  if (!m_bMentionTrigger && !IsSlashCommandB() && !m_bChannelTrigger) return;
  const int32_t s = m_nPrevSelStart;
  const int32_t e = m_nPrevSelEnd;
  const int32_t c = m_nCurSelEnd;
  SortMentions();
  std::vector<MentionRange> removed;
  for (size_t i = 0; i < m_aMentions.size();) {
    MentionRange& mention = m_aMentions[i];
    // Relies on the sort above: from here on every mention starts behind the deleted stretch.
    if (e < mention.start) break;
    // A mention set from outside carries no shown text: the text it covered is its own.
    Vrel::CStringW shown = mention.text;
    if (shown.IsEmpty()) shown = m_sPrevText.Mid(mention.start, mention.end - mention.start);
    // The first half catches a deletion ending in the mention or at its end, the second one that
    // starts in it and runs past it. For [3, 8), a backspace at 8 has e = 8 and c = 7 and counts
    // as inside.
    const bool inside = (mention.start < e && e <= mention.end) ||
                        (mention.start <= c && c < mention.end && e > mention.end);
    const bool covered = mention.start > c && mention.end < e;
    if (inside && mention.kind == kTrackingMemberMention) {
      // A member's name of several words loses only the word the deletion reached.
      const int space =
          shown.Left(std::clamp(c - mention.start, 0, shown.GetLength())).ReverseFind(u' ');
      // This runs from the space to the end of the name, so words behind the one reached go too.
      // For "@Anna Maria Lee" at [0, 15), a backspace at the end has c = 14: the space is at 11, "
      // Lee" goes and the mention becomes [0, 11). Without a space before the cut, the whole
      // mention is removed below.
      const Vrel::CStringW lastWord = shown.Mid(space);
      const int32_t newEnd = mention.end - lastWord.GetLength();
      if (space > 0 && newEnd <= e && newEnd <= c + 1) {
        removed.push_back({mention.id, lastWord, newEnd, mention.end, mention.kind});
        mention.end = newEnd;
        mention.text = shown.Left(space);
        TrackingAnnounceRemoved(lastWord);
        ++i;
        continue;
      }
    }
    if (inside || covered) {
      removed.push_back({mention.id, shown, mention.start, mention.end, mention.kind});
      TrackingAnnounceRemoved(shown);
      m_aMentions.erase(m_aMentions.begin() + std::ptrdiff_t(i));
      continue;
    }
    ++i;
  }
  if (kind == kTrackingDeletion) {
    if (removed.empty()) return;
    const int32_t from = std::min(c, removed.front().start);
    const int32_t to = std::max(e, removed.back().end);
    // The edit has already lost [c, e), so an old position behind it lies e - c lower there. In
    // the backspace example from is 11 and to is 15, but the edit is left to delete [11, 14).
    const int32_t editTo = to - e + c;
    if (from < 0 || from > editTo || editTo > m_sCurText.GetLength() ||
        to > m_sPrevText.GetLength())
      return;
    // The rest of the broken mentions goes in one step; the copy holds the result first, so
    // the edit's report of it is no change of its own.
    Vrel::CStringW text = m_sPrevText;
    text.Delete(from, to - from);
    m_sCurText = text;
    DeleteRange(from, editTo);
    // DeleteRange moves the selection, so the values are set again, now describing the user's
    // deletion and the rest of the mentions as one. ShiftRanges and UpdateStylesOnChange then move
    // everything by the full distance.
    m_nPrevSelStart = s;
    m_nCurSelEnd = from;
    m_nPrevSelEnd = to;
    return;
  }
  if (kind != kTrackingReplacement) return;
  const auto touched = [s, e](const MentionRange& m) {
    return (m.start <= s && s < m.end) || (m.start >= s && m.end <= e - 1) ||
           (m.start <= e - 1 && e - 1 <= m.end);
  };
  m_aMentions.erase(std::remove_if(m_aMentions.begin(), m_aMentions.end(), touched),
                    m_aMentions.end());
}

// Moves the mentions behind a change; those that start before the old selection's end stay. After
// [4, 7) is deleted, a mention at 9 moves by 4 - 7 to 6.
void CSessionEditInputHandler::ShiftRanges(int32_t kind) {
  if (!m_bMentionTrigger && !m_bChannelTrigger && !m_pEdit) return;
  const auto moveFrom = [this](int32_t from, int32_t by) {
    for (MentionRange& mention : m_aMentions) {
      if (mention.start < from) continue;
      mention.start += by;
      mention.end += by;
    }
  };
  const int32_t s = m_nPrevSelStart;
  const int32_t c = m_nCurSelEnd;
  if (kind == kTrackingDeletion || kind == kTrackingInsertion || kind == kTrackingObjects) {
    moveFrom(m_nPrevSelEnd, c - m_nPrevSelEnd);
  } else if (kind == kTrackingReplacement) {
    // A replacement at a bare caret counts as having taken one character. The widened end stays in
    // the member, so UpdateStylesOnChange, called next, finds it done and does not widen again.
    if (s == m_nPrevSelEnd) ++m_nPrevSelEnd;
    const int32_t e = m_nPrevSelEnd;
    // The old text goes, then the new text comes in. When [4, 7) is replaced by five characters, a
    // mention at 9 goes to 6 and then to 11.
    moveFrom(e, s - e);
    moveFrom(s, c - s);
  }
}

void CSessionEditInputHandler::CarryTrailingSpaces() {
  int n = 0;
  // If a space already stood behind the old selection, spaces found after the caret would not
  // prove that the selection's own were kept, so nothing is carried then.
  if (!m_bPastedOver && m_sPrevCharAfterCaret != u" ") {
    Vrel::CStringW trimmed = m_sPrevSelectedText;
    trimmed.TrimRight(u' ');
    const int d = m_sPrevSelectedText.GetLength() - trimmed.GetLength();
    m_sPrevSelectedText = trimmed;
    n = d >= 1 ? d + (m_nCurOleObjectCount - m_nPrevOleObjectCount) : d;
  }
  const int32_t caret = m_nCurSelEnd;
  if (m_pEdit && n > 0) {
    // The spaces the replaced selection ended with are still after the caret: the mentions
    // after them keep their distance.
    const Vrel::CStringW text(m_pEdit->GetText().Str());
    const std::u16string& units = text.Str();
    const bool spaces = TrackingRangeFits(text, caret, n) &&
                        std::all_of(units.begin() + caret, units.begin() + caret + n,
                                    [](char16_t u) { return u == u' '; }) &&
                        text.Mid(caret + n, 1) != u" ";
    if (!spaces) n = 0;
  }
  ShiftRanges(kTrackingReplacement);
  UpdateStylesOnChange(kTrackingReplacement, false);
  if (n > 0) {
    // Replacing "abc " at [4, 8) with "xy" while its space stays puts the caret at 6. The shift
    // above took a mention at 8 to 6; this step adds the kept space and brings it to 7.
    for (MentionRange& mention : m_aMentions) {
      if (mention.start < caret) continue;
      mention.start += n;
      mention.end += n;
    }
    MoveStylesFrom(caret, n);
  }
  m_bPastedOver = false;
}

// ---- the mention list ---------------------------------------------------------------------

void CSessionEditInputHandler::GetMentions(std::vector<MentionRangeInfo>& mentions) {
  mentions.clear();
  SortMentions();
  // Ends are exclusive in the list but inclusive in what is handed out: [3, 8) leaves as 3 to 7,
  // and SetMentions adds the one back.
  for (const MentionRange& mention : m_aMentions)
    mentions.push_back({mention.id, mention.start, mention.end - 1, mention.kind});
}

void CSessionEditInputHandler::FilterMentions(const Vrel::CStringW& text,
                                              std::vector<MentionRangeInfo>& mentions) {
  if (text.IsEmpty()) {
    mentions.clear();
    return;
  }
  // Going backwards keeps the indices still to be visited valid when an entry is erased.
  for (size_t i = mentions.size(); i-- > 0;) {
    const int32_t start = mentions[i].start;
    const bool trigger = start >= 0 && start < text.GetLength() &&
                         (text.GetAt(start) == u'@' || text.GetAt(start) == u'#');
    if (!trigger) mentions.erase(mentions.begin() + std::ptrdiff_t(i));
  }
}

void CSessionEditInputHandler::SetMentions(const std::vector<MentionRangeInfo>& mentions) {
  m_aMentions.clear();
  // A mention must lie in the text it marks: every later step reads the text at its range.
  const int32_t length = m_sCurText.GetLength();
  for (const MentionRangeInfo& mention : mentions) {
    // The incoming end is inclusive, so it must be below the length. The check uses the handler's
    // copy, which must already hold the text these mentions belong to; entries that do not fit are
    // skipped.
    if (mention.start < 0 || mention.end < mention.start || mention.end >= length) continue;
    m_aMentions.push_back({mention.id, {}, mention.start, mention.end + 1, mention.kind});
  }
}

void CSessionEditInputHandler::GetMentionIdAt(int x, int y, Vrel::CStringW& id) {
  id.Empty();
  if (!m_pEdit) return;
  for (const MentionRange& mention : m_aMentions) {
    const POINT first = m_pEdit->GetCharPos(mention.start);
    const POINT last = m_pEdit->GetCharPos(mention.end);
    if (first.x <= x && x <= last.x && first.y <= y && y <= first.y + 6) {
      id = mention.id;
      return;
    }
  }
}

void CSessionEditInputHandler::ShowMentionToolTip(HWND hwnd, const Vrel::CStringW& text,
                                                  bool show) {
  // While a tip is up, a further call to show does nothing, even with another text; it has to be
  // hidden first.
  if (show && !m_bToolTipShown) {
    Skarn::CTKUIToolTip::Default().SetToolTip(hwnd, text.GetString());
    m_bToolTipShown = true;
  } else if (!show && m_bToolTipShown) {
    Skarn::CTKUIToolTip::Default().DestroyToolTip();
    m_bToolTipShown = false;
  }
}

// ---- edits of the handler's own ---------------------------------------------------------

void CSessionEditInputHandler::ReplaceWithDefaultColor(int start, int end,
                                                       const Vrel::CStringW& text,
                                                       bool triggerIncluded, bool atCaret) {
  if (!m_pEdit || start < 0 || start > end) return;
  m_pEdit->SetSel(start, end);
  m_pEdit->ReplaceSel(text.GetString(), false);
  // With the trigger included, the colour also covers the character before the replaced range. For
  // [5, 7) replaced by "Anna", the coloured stretch is [4, 9).
  const int from = triggerIncluded && !atCaret ? start - 1 : start;
  const int to = start + text.GetLength();
  m_pEdit->SetSel(from, to);
  // The mention's colour is the edit's own, whatever the typed text before it had.
  CHARFORMATW cf = {};
  cf.cbSize = sizeof(cf);
  cf.dwMask = CFM_COLOR;
  // The colour mask also governs the automatic colour effect; leaving that effect off is what
  // makes crTextColor count.
  cf.dwEffects = 0;
  cf.crTextColor = m_crDefaultText;
  m_pEdit->SetSelectionCharFormat(cf);
  m_pEdit->SetSel(to, to);
  m_pEdit->SetFocus();
}

// Leaves the caret at start and the focus in the edit. A caller that does not want the deletion
// handled as a user's change must put the resulting text into m_sCurText first.
void CSessionEditInputHandler::DeleteRange(int start, int end) {
  if (!m_pEdit || start < 0 || start > end) return;
  m_pEdit->SetSel(start, end);
  m_pEdit->Clear();
  m_pEdit->SetFocus();
  m_pEdit->SetSel(start, start);
}
