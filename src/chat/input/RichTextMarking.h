#pragma once
// Message text in rich edits: a text shown with its emoji as pictures, web links and phone
// numbers given the link format, and lengths and positions moved between the message text
// (an emoji is its whole sequence of UTF-16 units) and the display (an emoji is one embedded
// picture, one position). Each call makes a parser of its own for the call. UI thread only.

#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "chat/input/FontStyleRanges.h"
#include "chat/input/ITextMsgEmojiParser.h"
#include "duilib/RichEditFormat.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CRichEditUI;
}  // namespace DuiLib
namespace Skarn {
class CTKImage;
}  // namespace Skarn

// The (start, end) pairs the link and phone passes already formatted; shared by the passes
// of one text, so a range both find is formatted once.
using MarkedRangeSet = std::set<std::pair<int, int>>;

// 1 turns display positions into text positions (the send path); 0 the other way (the
// message items before they draw).
constexpr int kEmojiShiftToText = 1;
constexpr int kEmojiShiftToDisplay = 0;

// The link format laid over what the selection has: linked, in the link colour.
constexpr COLORREF kRichTextLinkColor = RGB(12, 99, 206);
CHARFORMAT2W MakeLinkCharFormat(const CHARFORMAT2W& from);

// Replaces the edit's text by text, each emoji a picture: 32 logical pixels when the text is
// emoji only, else 20; an emoji without a picture is U+2BF0. Nothing without an edit or an
// emoji catalogue.
void InsertTextWithEmojiImages(DuiLib::CRichEditUI* edit, const Vrel::CStringW& text);
// A width x height bitmap for the edit's window holding the picture at the smaller side,
// composed on colour (ARGB): an edit draws an embedded picture opaque, so its transparent
// pixels must already show what lies under it. Null when the picture could not be drawn.
HBITMAP EmojiBitmapOnColour(DuiLib::CRichEditUI* edit, Skarn::CTKImage& image, int width,
                            int height, DWORD colour);

// Gives each web address ("http:/" or "https:/" on) of the edit's text the link format, the
// trailing punctuation of a sentence left out; the selection is cleared afterwards.
void MarkLinksInRichEdit(DuiLib::CRichEditUI* edit, MarkedRangeSet& marked);
// The same for phone numbers.
void MarkPhoneNumbersInRichEdit(DuiLib::CRichEditUI* edit, MarkedRangeSet& marked);
// The end of the web address [start, end) of text once the punctuation that closes a
// sentence is left out; a ")" stays when a "(" of the address opened it.
size_t TrimLinkEnd(std::u16string_view text, size_t start, size_t end);
// Whether the edit's text in [start, closing) holds a "(" with no ")" after the last one.
bool HasUnclosedParenthesis(DuiLib::CRichEditUI* edit, int start, int closing);

// How much longer the text is than its display: each emoji's length minus 1.
int GetEmojiExtraLength(const Vrel::CStringW& text, const ITextMsgEmojiParser::SpanList& spans);
// The extra length of the emoji in the edit's selection; 0 without one.
int CountSelectedEmojiExtraLength(const Vrel::CStringW& text, DuiLib::CRichEditUI* edit,
                                  const ITextMsgEmojiParser::SpanList& spans);
// Moves the mentions (or the style ranges, then fits them to the text they now index)
// between display and text positions as direction says.
void ShiftRangesForEmoji(const ITextMsgEmojiParser::SpanList& spans,
                         std::vector<MentionRangeInfo>& mentions, const Vrel::CStringW& text,
                         int direction);
void ShiftStyleRangesForEmoji(const ITextMsgEmojiParser::SpanList& spans, FontStyleRangeMap& map,
                              const Vrel::CStringW& text, int direction);
