#pragma once
// Styled, clickable text in the rich edits of app cards and their element items: colours,
// a whole-text style, the backend's styled pieces (effects, indents, links, mentions, inline
// images), web addresses and phone numbers found in plain text, inline pictures, the hover
// card over contact links, an edit fitted to its text, a file-size text and the symbol face.
// UI thread only. Every function does nothing, or answers its neutral value, for a null edit.
// Nothing is kept between calls except the symbol-face answer.

#include <vector>

#include "chat/items/richtext/RichTextSegment.h"
#include "duilib/DuiString.h"
#include "host/TemplateStyledSegment.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CMarkdownUIRichEdit;
class ITextMsgEmojiParser;

// One style for all of an edit's text.
struct TemplateTextStyle {
  Vrel::CStringW color = u"#232333";
  int bold = 0;
  int italic = 0;
  // The link colour instead of the colour.
  int link = 0;
  // White text instead of the colour (on a highlight background).
  int inverse = 0;
};

// One paragraph that must be indented.
struct IndentRange {
  int flag = 0;
  int start = 0;
  int end = 0;
  int level = 0;
};

namespace richtext {

inline constexpr const WCHAR* kLinkColor = u"#0C63CE";
inline constexpr const WCHAR* kMentionBackColor = u"#0E71EB";
inline constexpr const WCHAR* kMentionTextColor = u"#FFFFFF";
inline constexpr const WCHAR* kDefaultTextColor = u"#232333";
inline constexpr const WCHAR* kImageResType = u"TKIMGRES";
inline constexpr const WCHAR* kCodeFace = u"Consolas";
inline constexpr const WCHAR* kSymbolFace = u"Segoe UI Symbol";
// A paragraph's indent, in twips.
inline constexpr LONG kIndentTwips = 180;

// "#" (once) then up to eight hexadecimal digits; the alpha byte set. Text that is no
// number gives 0xFF000000, as "no digits" does.
DWORD ParseColorArgb(const WCHAR* text);
// The same colour as 0x00BBGGRR.
COLORREF ParseColorRef(const WCHAR* text);
void ApplyTextStyle(CMarkdownUIRichEdit* edit, const TemplateTextStyle& style);
// "0 bytes", "%d bytes", "%0.0f KB", "%0.1f MB" or "%0.1f GB".
Vrel::CStringW FormatFileSize(int64_t bytes);
// The symbol face when the screen has it, else the library's fallback face.
Vrel::CStringW GetSymbolFontName();
// Whether text is the signed-in user's screen name, ignoring case.
bool IsOwnJid(const WCHAR* text);
void FitRichEditToText(CMarkdownUIRichEdit* edit, int width);
// Where line `line` starts below the text's top, or the fixed height when the edit has no
// such line: the height that shows the lines before it.
int GetLineOffsetY(CMarkdownUIRichEdit* edit, int line);

// Appends the pieces to the edit, styled, with their links registered, then marks the
// addresses and numbers of the whole text. The inline images' segments go to `images` (the
// placeholder stands in their range until the caller has the picture) and a plain reading
// of the text to `plain`.
void AppendStyledSegments(CMarkdownUIRichEdit* edit,
                          const std::vector<ns_kavo_messager::TemplateStyledSegment>& pieces,
                          ITextMsgEmojiParser* parser, std::vector<RichTextSegment>& images,
                          Vrel::CStringW& plain);
void ApplyCodeFont(CMarkdownUIRichEdit* edit, const std::vector<std::pair<int, int>>& ranges);
void ApplyLinkFormat(CMarkdownUIRichEdit* edit, const std::vector<RichTextSegment>& segments);
void ApplyIndentRanges(CMarkdownUIRichEdit* edit, const std::vector<IndentRange>& ranges);
// Puts a picture in place of [start, end): the placeholder for an empty path, else the file
// (nothing changes when it does not load).
void InsertInlineImage(CMarkdownUIRichEdit* edit, int start, int end, bool small,
                       const Vrel::CStringW& path);

// Registers each web address of the edit's text as a link, without the punctuation that
// ends a sentence; ranges already registered stay as they are.
void DetectUrls(CMarkdownUIRichEdit* edit, ITextMsgEmojiParser* parser);
// The same for phone numbers; linear in the text.
void DetectPhoneNumbers(CMarkdownUIRichEdit* edit);

// Over a contact link (the edit's "mouseenterlink"), and when the pointer leaves it.
void ShowLinkHoverCard(CMarkdownUIRichEdit* edit);
void HideLinkHoverCard(CMarkdownUIRichEdit* edit);
// The cell of the character before the link's first character on the pointer's line: where
// a card about the link is anchored, in client pixels.
RECT GetLinkAnchorRect(CMarkdownUIRichEdit* edit, const RichTextSegment& segment);

}  // namespace richtext
