// The text row's body: the message record turned into the bubble's content (emoji as
// pictures on the bubble's colour, the base format, bold, italic, strikethrough and bullets,
// then mentions, links and numbers as links), and the copy of a selection with its styles.
// Ranges from the wire are trusted for nothing: whatever lies outside the shown text is
// dropped or cut at its end.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "chat/ChatUIManager.h"
#include "chat/input/BulletListFormat.h"
#include "chat/input/RichTextMarking.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "chat/items/MessageRowHelpers.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "duilib/HighContrast.h"
#include "duilib/PaintManagerUI.h"
#include "emoji/EmojiHelper.h"
#include "emoji/ResourceIds.h"
#include "host/IMessengerMessage.h"
#include "module/ModuleAccessors.h"
#include "skarn/TKImage.h"
#include "win32/Win32.h"

namespace {

// Sizes before ToPixel: an emoji alone is 32 by 32, one among text is 20 wide and 20 + 3 = 23
// high.
constexpr int kBodyLonelyEmojiSize = 32;
constexpr int kBodyInlineEmojiSize = 20;
constexpr int kBodyInlineEmojiExtraHeight = 3;
// One UTF-16 unit, so the placeholder takes one position in the edit, just as an inserted picture
// does.
constexpr WCHAR kBodyMissingEmoji[] = u"\u2BF0";
constexpr int kBodyHighContrastLinkColour = 8;
constexpr DWORD kBodyResetCharMask = 0x80000F;

// The ranges that lie in [0, length), ends cut at the last character.
std::vector<MentionRangeInfo> MentionRangesInside(const std::vector<MentionRangeInfo>& ranges,
                                                  int length) {
  // Ends are inclusive. With length 5 a range 3..9 becomes 3..4 and one starting at 5 is dropped;
  // with length 0 nothing passes.
  std::vector<MentionRangeInfo> inside;
  for (const MentionRangeInfo& range : ranges) {
    if (range.start < 0 || range.start >= length || range.end < range.start) continue;
    MentionRangeInfo kept = range;
    kept.end = std::min(kept.end, length - 1);
    inside.push_back(kept);
  }
  return inside;
}

void FitStyleRangesInside(FontStyleRangeMap& map, int length) {
  for (auto& [kind, ranges] : map) {
    std::vector<FontStyleRange> inside;
    for (FontStyleRange range : ranges) {
      // Widened to 64 bits so that the comparisons with the int length are made on signed values
      // of one type.
      const int64_t start = range.rangeStart, end = range.rangeEnd;
      if (start < 0 || start >= length || end < start) continue;
      range.rangeEnd = static_cast<decltype(range.rangeEnd)>(std::min<int64_t>(end, length - 1));
      inside.push_back(range);
    }
    // A kind whose ranges all fall out stays in the map with an empty list, so users of the map
    // must test the list and not just the key.
    ranges.swap(inside);
  }
}

}  // namespace

// Before its body is set the row knows its message by the record it was given.
Vrel::CStringW CTextMsgItemUI::GetMessageId() const {
  return m_bodies.empty() ? m_record.messageId : m_bodies.front().messageId;
}

// The text as stored in the record, not as shown: emoji positions may differ from those in the
// edit.
Vrel::CStringW CTextMsgItemUI::GetBodyText() const {
  return m_bodies.empty() ? Vrel::CStringW() : m_bodies.front().text;
}

std::vector<Vrel::CStringW> CTextMsgItemUI::GetMentionTexts() const {
  return m_bodies.empty() ? std::vector<Vrel::CStringW>() : m_bodies.front().mentionTexts;
}

std::vector<Vrel::CStringW> CTextMsgItemUI::GetMentionedJids() const {
  return m_bodies.empty() ? std::vector<Vrel::CStringW>() : m_bodies.front().mentionedJids;
}

// Both lists are refilled in the same order, so entry i of each belongs to the same mention. The
// positions are only narrowed to 32 bits here; the check against the text comes at rendering, in
// MentionRangesInside.
void CTextMsgItemUI::SplitMentions(const ns_kavo_messager::MentionList& mentions,
                                   std::vector<Vrel::CStringW>& jids,
                                   std::vector<MentionRangeInfo>& ranges) {
  jids.clear();
  ranges.clear();
  for (const ns_kavo_messager::MentionItem& mention : mentions) {
    jids.emplace_back(mention.jid.c_str());
    ranges.push_back({Vrel::CStringW(mention.jid.c_str()), static_cast<int32_t>(mention.start),
                      static_cast<int32_t>(mention.end), static_cast<int32_t>(mention.type)});
  }
}

// Stores a new body, unless this is a re-render, and then draws it: text and emoji first, then the
// base format, the styles, and last the links. That order matters because styles and links are
// placed by positions in the finished display text.
void CTextMsgItemUI::SetBodyContent(const Vrel::CStringW& messageId, const Vrel::CStringW& text,
                                    const std::vector<Vrel::CStringW>& mentionTexts,
                                    const std::vector<Vrel::CStringW>& mentionedJids,
                                    const FontStyleMaskMap& styleRanges,
                                    const std::vector<MessageSpanInfo>& spans,
                                    const std::vector<MentionRangeInfo>& mentionRanges,
                                    bool reRender, bool firstRender) {
  // A caller that passes parts of the stored record, as RefreshBodyText does, must set reRender:
  // clear() would otherwise destroy the arguments before they are copied into the new record.
  if (!reRender) {
    m_bodies.clear();
    m_bodies.push_back(
        {messageId, text, mentionTexts, mentionedJids, mentionRanges, styleRanges, spans});
    // Another client's ranges that do not fit the text are dropped here, once, so that every
    // step after this one sees only ranges inside the text.
    DropStyleRangesOutside(m_bodies.back().styleRanges, text.GetLength());
    SetHasTextPart(true);
    OnBodySet();
  }
  // The link pass claims and asks again for what this rendering shows.
  ReleaseLinkClaims();
  CancelPendingLinkDownloads();
  ClearPreviewCards();
  // The new record is already stored at this point, so a refusal here stops the drawing but keeps
  // the body for a later RefreshBodyText.
  if (!OnBodyRenderStart(messageId)) return;
  if (!m_pEdit || !m_pEmojiParser) return;
  // The arguments may be the stored record's own parts: work on the record from here.
  const tagTextMsgBodyInfo body =
      m_bodies.empty() ? tagTextMsgBodyInfo{messageId,     text,        mentionTexts, mentionedJids,
                                            mentionRanges, styleRanges, spans}
                       : m_bodies.front();
  ++m_renderCount;
  m_pEdit->ClearSegments();
  ResetBodyFormatting();
  // Must be known before the emoji go in, since InsertEmojiImages paints each picture onto this
  // colour.
  m_bubbleColour = BubbleColourByRule();

  // The edit's language options are saved, changed while the content is built, and put back after
  // the marking. No path returns between the two, and a new early return in there would leave the
  // edit with the changed options.
  LRESULT langOptions = 0;
  LRESULT ignored = 0;
  m_pEdit->TxSendMessage(EM_GETLANGOPTIONS, 0, 0, &langOptions);
  m_pEdit->TxSendMessage(EM_SETLANGOPTIONS, 0, langOptions | IMF_UIFONTS, &ignored);

  ITextMsgEmojiParser::EmojiRangeList records;
  Vrel::CStringW stripped;
  m_pEmojiParser->ParseEmojiWithSpans(body.text, body.spans, records, stripped);
  CChatUIManager* chat = GetChatUIManager();
  CEmojiHelper* helper = chat ? chat->GetEmojiHelper() : nullptr;
  const bool catalogueReady = helper && helper->IsEmojiLoaded() != 0;
  // Remembers that this drawing met catalogue emoji before the catalogue was loaded, so that they
  // could not be drawn from it. Builtin emoji do not count, as they come from the resources.
  m_catalogueEmojiPending =
      !catalogueReady && std::any_of(records.begin(), records.end(), [](const EmojiRangeInfo& r) {
        return r.type == CEmojiItem::kTypeCatalogue;
      });
  // Pictures are used only when the parser accepts the records as collapsed; otherwise the message
  // text goes in unchanged.
  if (m_pEmojiParser->AreRangesCollapsed(records)) {
    InsertEmojiImages(stripped, records);
    m_drawnWithEmoji = 1;
  } else {
    m_pEdit->SetText(body.text.GetString());
    m_drawnWithEmoji = 0;
  }

  SetPlainTextFormat(*m_pEdit, m_textColour);
  // Read back from the edit, not taken from the record, because every emoji picture now counts as
  // one position. The ranges below are cut to this length.
  const Vrel::CStringW displayed(m_pEdit->GetText().GetData());
  const int length = displayed.GetLength();

  // Two sets of mention positions are kept apart: displayMentions is shifted to the shown text and
  // goes to MarkMentions, while textMentions keeps the positions of the message text and goes to
  // MarkLinks. Each is cut to the length of its own text.
  std::vector<MentionRangeInfo> displayMentions = body.mentionRanges;
  m_pEmojiParser->ShiftMentionRanges(body.text, body.spans, displayMentions, false);
  displayMentions = MentionRangesInside(displayMentions, length);
  const std::vector<MentionRangeInfo> textMentions =
      MentionRangesInside(body.mentionRanges, body.text.GetLength());

  const bool rich = CanFormatBody();
  // Cleared here as well as in ApplyStyleRanges, which does not run for a body without styles or
  // one that may not be formatted.
  m_hasStyleRanges = 0;
  if (!body.styleRanges.empty()) {
    // BuildFontStyleRanges takes both maps as writable and its last argument gives the direction:
    // 0 fills the ranges from the masks, 1 the masks from the ranges. The copy keeps the record
    // out of its reach.
    FontStyleMaskMap masks = body.styleRanges;
    FontStyleRangeMap kinds;
    BuildFontStyleRanges(kinds, masks, 0);
    m_pEmojiParser->ShiftStyleRangeMap(body.text, body.spans, kinds, false);
    ResetBodyFormatting();
    if (rich) ApplyStyleRanges(std::move(kinds));
    if (IsReadable()) OnBodyStylesApplied(body.styleRanges);
  }
  // Done even when no formatting is allowed, so links of an earlier drawing do not outlive it.
  m_pEdit->ClearLinks();
  m_formatterMarks = 0;
  if (rich) {
    // One set is passed through all three steps, mentions first, then links, then numbers. The
    // results are kept as bits: mentions and numbers without links give 1 + 4 = 5.
    CMarkedRangeSet marked;
    m_formatterMarks |= MarkMentions(displayed, marked, body.mentionTexts, displayMentions) ? 1 : 0;
    m_formatterMarks |= MarkLinks(displayed, marked, textMentions, firstRender) ? 2 : 0;
    m_formatterMarks |= MarkPhoneNumbers(displayed, marked) ? 4 : 0;
  }
  OnBodyMarked();

  m_pEdit->TxSendMessage(EM_SETLANGOPTIONS, 0, langOptions, &ignored);
  FitBodyWidth();
  m_pEdit->SetSelNone();
  m_pEdit->NeedUpdate();
  UpdateLayout();
  m_pEdit->RebuildFocusItems();
  TrackBodyRefreshNeed();
  OnBodyDrawn();
}

// Draws the stored body again, for instance once its look has changed. The arguments refer into
// the record itself, which is sound only because reRender is true; firstRender is false, and
// reaches RequestLinkPreviews through MarkLinks.
void CTextMsgItemUI::RefreshBodyText() {
  if (!GetChatSessionService() || m_bodies.empty()) return;
  const tagTextMsgBodyInfo& body = m_bodies.front();
  SetBodyContent(body.messageId, body.text, body.mentionTexts, body.mentionedJids, body.styleRanges,
                 body.spans, body.mentionRanges, true, false);
}

// Refits the width and layout around the content already in the edit, without building it again.
void CTextMsgItemUI::UpdateBodyLayout() {
  if (!m_pEdit) return;
  FitBodyWidth();
  m_pEdit->NeedUpdate();
  UpdateLayout();
}

// Puts the text without its emoji into the edit, then inserts a picture at each record's place.
// Record positions count in the stripped text, so each is moved by the number of items already
// inserted: with "abc" and records at 0 and 3, the second goes in at 3 + 1 = 4. This relies on the
// records coming in ascending order.
void CTextMsgItemUI::InsertEmojiImages(const Vrel::CStringW& stripped,
                                       const std::vector<EmojiRangeInfo>& records) {
  CChatUIManager* chat = GetChatUIManager();
  CEmojiHelper* helper = chat ? chat->GetEmojiHelper() : nullptr;
  if (!helper || !m_pEdit || !m_pEmojiParser || !m_pEmojiCounter) return;
  Vrel::CStringW trimmed = stripped;
  trimmed.Trim();
  // Alone means that nothing but white space is left beside the emoji, so several emoji in one
  // message are drawn large too.
  const bool alone = trimmed.IsEmpty();
  const int size = alone ? kBodyLonelyEmojiSize : kBodyInlineEmojiSize;
  const int width = ToPixel(size);
  const int height = ToPixel(alone ? size : size + kBodyInlineEmojiExtraHeight);
  m_pEdit->SetText(stripped.GetString());
  long inserted = 0;
  for (const EmojiRangeInfo& record : records) {
    // A place past the text (a span from the wire) goes at the end.
    const long at = std::min<long>(record.start + inserted, m_pEdit->GetTextLength());
    m_pEdit->SetSel(at, at);
    Skarn::CTKImage image;
    bool loaded = false;
    // A record without an image name, or of neither type, stays unloaded and gets the placeholder.
    if (!record.image.IsEmpty()) {
      if (record.type == CEmojiItem::kTypeBuiltin)
        loaded = image.LoadFromResource(DuiLib::CPaintManagerUI::GetResourceDll(),
                                        record.image.GetString(), kEmojiImageResourceType) != FALSE;
      else if (record.type == CEmojiItem::kTypeCatalogue)
        loaded = helper->LoadEmojiImage(&image, record.image, width, width) != 0;
    }
    if (!loaded) {
      // Counted only if the edit took it, or all later emoji would land one place too far.
      inserted += m_pEdit->InsertText(at, kBodyMissingEmoji) > 0 ? 1 : 0;
      continue;
    }
    HBITMAP bitmap = EmojiBitmapOnColour(m_pEdit, image, width, height, m_bubbleColour);
    // Nothing was inserted, so the count stays and later positions still fit.
    if (!bitmap) continue;
    // Raised before use, so the picture in the edit and its entry in the input handler carry the
    // same number. A failed insertion uses up its number, which is not given out again by this
    // loop.
    ++*m_pEmojiCounter;
    if (m_pEdit->InsertBitmapWithID(bitmap, *m_pEmojiCounter)) {
      ++inserted;
      if (m_pInputHandler) {
        // For catalogue emoji the identity holds an item pointer, for others a plain number, so
        // the type must be tested before the cast.
        if (record.type == CEmojiItem::kTypeCatalogue)
          m_pInputHandler->AddEmojiObject(
              *m_pEmojiCounter, reinterpret_cast<IEmojiItem*>(record.identity), record.type);
        else
          m_pInputHandler->AddEmojiObject(*m_pEmojiCounter, static_cast<UINT_PTR>(record.identity),
                                          record.type);
      }
    }
    // This loop owns the bitmap and frees it whether or not the insertion worked.
    DeleteObject(bitmap);
  }
}

// Expects positions in the shown text. The map is taken by value because its ranges are cut and
// extended here before use; the cut comes first, so that the extension starts from ends inside the
// text.
void CTextMsgItemUI::ApplyStyleRanges(FontStyleRangeMap map) {
  const int length = m_pEdit->GetTextLength();
  FitStyleRangesInside(map, length);
  ExtendStyleRangeEnds(map, length);
  // Only the drawn styles tie the look to the layout; attachments carried through do not.
  m_hasStyleRanges = 0;
  for (const auto& [kind, ranges] : map)
    if (kind >= kFontStyleBold && kind <= kFontStyleBulletList && !ranges.empty())
      m_hasStyleRanges = 1;
  for (int kind = kFontStyleBold; kind <= kFontStyleBulletList; ++kind) {
    auto found = map.find(kind);
    if (found == map.end()) continue;
    for (const FontStyleRange& range : found->second) {
      m_pEdit->SetSel(static_cast<long>(range.rangeStart), static_cast<long>(range.rangeEnd));
      if (kind == kFontStyleBulletList) {
        PARAFORMAT2 para = BulletListParaFormat(true);
        m_pEdit->SetParaFormat(para);
      } else {
        CHARFORMAT2W format{};
        format.cbSize = sizeof(format);
        // The mask names just the one style being set, so overlapping ranges add up: text covered
        // by a bold and an italic range ends up with both.
        format.dwMask = kind == kFontStyleBold     ? CFM_BOLD
                        : kind == kFontStyleItalic ? CFM_ITALIC
                                                   : CFM_STRIKEOUT;
        format.dwEffects = kind == kFontStyleBold     ? CFE_BOLD
                           : kind == kFontStyleItalic ? CFE_ITALIC
                                                      : CFE_STRIKEOUT;
        m_pEdit->SetSelectionCharFormat(format);
      }
      // Drops the selection before the next range, so that no later format call can hit this one.
      m_pEdit->SetSel(-1, -1);
    }
  }
}

// Clears character styles and bullets over the whole content. The effects stay zero while the mask
// names them, which switches those styles off and leaves attributes outside the mask alone.
// SetBodyContent calls it before the new text goes in and again just before styles are applied.
void CTextMsgItemUI::ResetBodyFormatting() {
  if (!m_pEdit) return;
  m_pEdit->SetSelAll();
  CHARFORMAT2W format{};
  format.cbSize = sizeof(format);
  format.dwMask = kBodyResetCharMask;
  format.bUnderlineType = CFU_UNDERLINENONE;
  m_pEdit->SetSelectionCharFormat(format);
  PARAFORMAT2 para = BulletListParaFormat(false);
  m_pEdit->SetParaFormat(para);
  m_pEdit->SetSelNone();
}

// Decides whether styles, mentions, links and numbers are marked at all. Without a backend message
// the answer is no. The switch lists the types that are refused, so a type not named here gets
// formatted.
bool CTextMsgItemUI::CanFormatBody() const {
  ns_kavo_messager::IMessengerMessage* message = BackendMessage();
  if (!message || !message->AllowsRichText()) return false;
  switch (GetMessageType()) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 12:
    case 14:
    case 15:
    case 16: return false;
    default: return true;
  }
}

// In high contrast the system colour replaces the row's own, after its byte order is turned from
// ABGR to RGB.
COLORREF CTextMsgItemUI::GetLinkColour() const {
  if (HighContrastIsUsing())
    return DuiLib::CHighContrast::RgbFromAbgr(
        DuiLib::HighContrastGetColor(kBodyHighContrastLinkColour));
  return m_linkColour;
}

// The parameter block holds pointers to the caller's lists and to the row's own m_mentionRanges,
// so the lists must live until the call returns.
bool CTextMsgItemUI::MarkMentions(const Vrel::CStringW& displayed, CMarkedRangeSet& marked,
                                  const std::vector<Vrel::CStringW>& mentionTexts,
                                  const std::vector<MentionRangeInfo>& mentionRanges) {
  tagTextFormatParam param;
  param.richEdit = m_pEdit;
  param.parser = m_pEmojiParser.get();
  param.markedRanges = &marked;
  param.mentionTexts = &mentionTexts;
  param.mentionRanges = &mentionRanges;
  param.rowMentionRanges = &m_mentionRanges;
  param.displayedText = displayed;
  param.sessionId = GetSessionId();
  param.highContrast = HighContrastIsUsing();
  param.linkColor = GetLinkColour();
  return FormatterMarkMentions(param);
}

// Here mentionRanges are positions in the message text, unlike in MarkMentions. The pass gets
// m_linksFound to fill, so the previews can be asked for only after it; that request is made even
// when no link was found.
bool CTextMsgItemUI::MarkLinks(const Vrel::CStringW& displayed, CMarkedRangeSet& marked,
                               const std::vector<MentionRangeInfo>& mentionRanges,
                               bool firstRender) {
  tagTextFormatParam param;
  param.richEdit = m_pEdit;
  param.parser = m_pEmojiParser.get();
  param.markedRanges = &marked;
  param.mentionRanges = &mentionRanges;
  param.rowMentionRanges = &m_mentionRanges;
  param.linksFound = &m_linksFound;
  param.displayedText = displayed;
  param.linkColor = GetLinkColour();
  const bool found = FormatterMarkLinks(param);
  RequestLinkPreviews(firstRender);
  return found;
}

bool CTextMsgItemUI::MarkPhoneNumbers(const Vrel::CStringW& displayed, CMarkedRangeSet& marked) {
  tagTextFormatParam param;
  param.richEdit = m_pEdit;
  param.markedRanges = &marked;
  param.displayedText = displayed;
  param.linkColor = GetLinkColour();
  return FormatterMarkPhoneNumbers(param);
}

// The plain copy decides the result; the styles are an addition kept in the data manager. If the
// copy fails, the style buffer is left as it was.
bool CTextMsgItemUI::CopySelectionWithStyles() {
  if (!m_pEdit) return false;
  if (!m_pInputHandler) return false;
  const bool copied = m_pInputHandler->CopySelection(nullptr, false, false, false);
  CChatDataManager* data = GetChatDataManager();
  if (!copied || !data || m_bodies.empty()) return copied;
  const tagTextMsgBodyInfo& body = m_bodies.front();
  long start = 0, end = 0;
  m_pEdit->GetSel(start, end);
  // Without this reset, the styles of an earlier copy would stay in the buffer beside the new
  // text.
  if (body.styleRanges.empty()) {
    data->ResetCopyBuffer();
  } else if (start != end) {
    FontStyleMaskMap masks = body.styleRanges;
    FontStyleRangeMap kinds;
    BuildFontStyleRanges(kinds, masks, 0);
    // The selection is measured in the shown text, so the ranges must be moved to display
    // positions before they are cropped to it; the other order would cut at the wrong characters
    // wherever an emoji comes earlier.
    ShiftStyleRangesForEmoji(body.spans, kinds, body.text, kEmojiShiftToDisplay);
    CropStyleRanges(static_cast<int32_t>(start), static_cast<int32_t>(end), kinds);
    FontStyleMaskMap cropped;
    // Back from ranges to masks, the form in which the buffer takes them.
    BuildFontStyleRanges(kinds, cropped, 1);
    data->SetCopyBuffer(Vrel::CStringW(m_pEdit->GetSelText().GetData()), cropped);
  }
  return copied;
}

// Looks for the mention texts of all stored bodies in the shown text and returns the first hit
// that covers the position, both ends included. The first and last characters of the hit are left
// off: for 4..10, Mid(5, 5) gives the characters 5 to 9.
Vrel::CStringW CTextMsgItemUI::GetLinkedNameAt(int position) const {
  if (!m_pEdit || !m_pEmojiParser) return Vrel::CStringW();
  const Vrel::CStringW text(m_pEdit->GetText().GetData());
  std::vector<Vrel::CStringW> names;
  for (const tagTextMsgBodyInfo& body : m_bodies)
    names.insert(names.end(), body.mentionTexts.begin(), body.mentionTexts.end());
  ITextMsgEmojiParser::RangeList ranges;
  m_pEmojiParser->FindAllKeywords(text, names, ranges);
  for (const auto& [start, end] : ranges) {
    if (start == -1 || end == -1 || position < start || position > end) continue;
    return text.Mid(start + 1, end - start - 1);
  }
  return Vrel::CStringW();
}

// Works from the edit's segments and not from a text search. "@Ann" gives "Ann"; a lone "@" and
// segments that do not start with "@" are passed over.
Vrel::CStringW CTextMsgItemUI::GetMentionNameAt(int position) const {
  if (!m_pEdit || position < 0) return Vrel::CStringW();
  // The mention pass registers each mention it marks as a segment of the edit, with the
  // text it shows there ("@" and the name).
  for (const RichTextSegment& segment : m_pEdit->GetSegments()) {
    const std::u16string_view shown = segment.text.View();
    if (position < segment.start || position > segment.end || shown.size() < 2 ||
        shown.front() != u'@')
      continue;
    // The view need not end in a null character, so it is copied into a string before c_str() is
    // used.
    return Vrel::CStringW(std::u16string(shown.substr(1)).c_str());
  }
  return Vrel::CStringW();
}

namespace {

// The live rows by their body text, so a link click finds its row without a walk of the
// lists (UI thread).
std::unordered_map<const void*, CTextMsgItemUI*>& TmiRowsByBodyEdit() {
  // Created on first use and shared by all rows. It holds bare pointers and owns neither rows nor
  // edits.
  static std::unordered_map<const void*, CTextMsgItemUI*> rows;
  return rows;
}

}  // namespace

// A null or unknown edit gives null.
CTextMsgItemUI* CTextMsgItemUI::FindRowOfBodyEdit(const void* edit) {
  const auto found = edit ? TmiRowsByBodyEdit().find(edit) : TmiRowsByBodyEdit().end();
  return found != TmiRowsByBodyEdit().end() ? found->second : nullptr;
}

// A row must take itself out while m_pEdit is still set and before it is destroyed, or
// FindRowOfBodyEdit would hand out a dead pointer.
void CTextMsgItemUI::IndexBodyEdit(bool indexed) {
  if (!m_pEdit) return;
  if (indexed) {
    TmiRowsByBodyEdit()[m_pEdit] = this;
    return;
  }
  const auto found = TmiRowsByBodyEdit().find(m_pEdit);
  // The entry is removed only if it still names this row, because another row may have registered
  // the same edit since and must stay findable.
  if (found != TmiRowsByBodyEdit().end() && found->second == this) TmiRowsByBodyEdit().erase(found);
}

// Gathers over all stored bodies, where GetMentionedJids reads the first alone. A jid mentioned
// twice appears twice.
std::vector<Vrel::CStringW> CTextMsgItemUI::GetAllMentionedJids() const {
  std::vector<Vrel::CStringW> jids;
  for (const tagTextMsgBodyInfo& body : m_bodies)
    jids.insert(jids.end(), body.mentionedJids.begin(), body.mentionedJids.end());
  return jids;
}

// Gives the styles at display positions, built and shifted as in SetBodyContent but not cut to the
// text's length. The map is emptied first, so a row without a body yields no ranges.
void CTextMsgItemUI::GetBodyStyleRanges(FontStyleRangeMap& map) const {
  map.clear();
  if (m_bodies.empty() || !m_pEmojiParser) return;
  const tagTextMsgBodyInfo& body = m_bodies.front();
  FontStyleMaskMap masks = body.styleRanges;
  BuildFontStyleRanges(map, masks, 0);
  m_pEmojiParser->ShiftStyleRangeMap(body.text, body.spans, map, false);
}

Vrel::CStringW CTextMsgItemUI::GetBodySelectedText() const {
  return m_pEdit ? Vrel::CStringW(m_pEdit->GetSelText().GetData()) : Vrel::CStringW();
}

void CTextMsgItemUI::FocusBody() {
  if (m_pEdit) m_pEdit->SetFocus();
}
