// The backend's styled pieces written into an edit: the text with its paragraph breaks,
// mention marks and image stand-ins, then the effects, the code face, the links and the
// indents laid on it.
#include "chat/items/richtext/RichText.h"

#include <array>

#include "chat/input/MarkdownUIRichEdit.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"
#include "win32/WideCrt.h"

namespace richtext {

namespace {

using Piece = ns_kavo_messager::TemplateStyledSegment;
using Range = std::pair<int, int>;

// The values go into RichTextSegment::kind and index the arrays of OpenLinks directly, so a kind
// of 8 or more would need larger arrays.
enum Kind { kLink = 1, kPhone = 2, kEmail = 3, kContact = 5, kMention = 6, kImage = 7 };

// The first filled field decides, so a piece with both a web address and an image address is a
// link. 0 means plain text.
int KindOf(const Piece& piece) {
  if (!piece.linkUrl.IsEmpty()) return kLink;
  if (!piece.phoneNumber.IsEmpty()) return kPhone;
  if (!piece.email.IsEmpty()) return kEmail;
  if (!piece.mentionJid.IsEmpty() || piece.mentionAll) return kMention;
  if (!piece.contactJid.IsEmpty()) return kContact;
  if (!piece.imageUrl.IsEmpty()) return kImage;
  return 0;
}

Vrel::CStringW TargetOf(const Piece& piece, int kind) {
  switch (kind) {
    case kLink: return piece.linkUrl;
    case kPhone: return piece.phoneNumber;
    case kEmail: return piece.email;
    // A mention without a JID got its kind from mentionAll, so its target is the word "all".
    case kMention: return piece.mentionJid.IsEmpty() ? Vrel::CStringW(u"all") : piece.mentionJid;
    case kContact: return piece.contactJid;
    default: return piece.imageUrl;
  }
}

// The link segments being built, one per kind that a following piece may continue, and the
// finished ones of each kind.
struct OpenLinks {
  std::array<RichTextSegment, 8> open;
  std::array<bool, 8> isOpen{};
  std::array<std::vector<RichTextSegment>, 8> done;

  // Moves an open segment to the finished ones. This happens when a new segment of the same kind
  // begins and once more in Finish; without that last call the final link of each kind would be
  // lost.
  void Close(int kind) {
    if (isOpen[size_t(kind)] && !open[size_t(kind)].link.IsEmpty())
      done[size_t(kind)].push_back(open[size_t(kind)]);
    isOpen[size_t(kind)] = false;
  }
};

// The mask and the effect are the same bit (CFM_BOLD equals CFE_BOLD), so nothing else changes and
// overlapping bold and italic ranges add up.
void FormatRanges(CMarkdownUIRichEdit* edit, const std::vector<Range>& ranges, DWORD effect) {
  for (const Range& range : ranges) {
    edit->SetSel(range.first, range.second);
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    cf.dwMask = effect;
    cf.dwEffects = effect;
    edit->SetSelectionCharFormat(cf);
    edit->SetSel(-1, -1);
  }
}

// False when there is no messenger, no user or an empty JID, so such mentions keep the ordinary
// link colours.
bool IsOwnMentionTarget(const DuiLib::CDuiString& target) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* self = messenger ? messenger->GetMyself() : nullptr;
  const WCHAR* jid = self ? self->GetJid() : nullptr;
  return jid && *jid && _wcsicmp(target.GetData(), jid) == 0;
}

// What the pieces make of the text before any format is laid on it. The text is built here
// and handed to the edit once, so a card of many pieces costs one pass.
struct Writer {
  // All ranges below are positions in this text, counted from the edit's beginning and not from
  // the appended part.
  std::u16string text;  // the edit's whole text, as it will be
  std::vector<Range> bold, italic, strike, code;
  std::vector<IndentRange> indents;
  OpenLinks links;
  bool paragraphOpen = false;
  int paragraphStart = 0;
  int paragraphEnd = 0;
  int paragraphLevel = 0;
  // Where the last indented paragraph ended, not counting its line break; Add measures the gap to
  // the next paragraph from here.
  int lastIndentEnd = 0;

  int Cur() const { return static_cast<int>(text.size()); }
  // Takes a single character, as start moves by one. It is put in at the newest piece's start, so
  // ranges recorded for earlier pieces stay right.
  void InsertAt(int& start, std::u16string_view what) {
    text.insert(size_t(start), what);
    ++start;
  }
  void Add(const Piece& piece, std::vector<RichTextSegment>& images, Vrel::CStringW& plain);
  void Finish();
};

void Writer::Add(const Piece& piece, std::vector<RichTextSegment>& images, Vrel::CStringW& plain) {
  std::u16string_view shown = piece.text.View();
  // A piece without text is dropped unless it is an image, which gets a space to hold the place
  // its picture will take.
  if (shown.empty()) {
    if (piece.imageUrl.IsEmpty()) return;
    shown = u" ";
  }
  text += shown;
  int start = Cur() - static_cast<int>(shown.size());
  if (!paragraphOpen) {
    // Sets indented and plain paragraphs apart. After an indented "A" and a break, a plain "B"
    // starts at 2 with the last end at 1: the gap of 1 adds a break and "B" moves to 3. An
    // indented "B" there gets none. After a plain "A" and a break, an indented "B" has a gap of 2
    // and gets one.
    const int gap = start - lastIndentEnd;
    if ((piece.indentLevel != 0 && start > 0 && gap > 1) || (piece.indentLevel == 0 && gap == 1))
      InsertAt(start, u"\n");  // the piece moves on by the break
  }
  const int kind = KindOf(piece);
  if (kind == kImage) {
    RichTextSegment image;
    image.kind = kImage;
    image.start = start;
    image.end = Cur();
    image.text = DuiLib::CDuiString(piece.imageText.View());
    image.link = DuiLib::CDuiString(piece.imageUrl.View());
    images.push_back(image);
  } else if (kind != 0) {
    RichTextSegment& open = links.open[size_t(kind)];
    // A continuing piece lengthens the open segment of its kind: "read" at [0, 4) followed by "me"
    // gives [0, 6) with the text "readme". The target stays that of the first piece.
    if (!piece.continues || !links.isOpen[size_t(kind)]) {
      links.Close(kind);
      DuiLib::CDuiString label(shown);
      if (kind == kContact || kind == kMention) {
        // Here start does not move, so the "@" belongs to the link's range and to the effects.
        // Only a contact's label repeats it.
        text.insert(size_t(start), u"@");
        if (kind == kContact) label = DuiLib::CDuiString(u"@") + label;
      }
      open = RichTextSegment{};
      open.kind = kind;
      open.start = start;
      open.end = Cur();
      open.text = label;
      open.link = DuiLib::CDuiString(TargetOf(piece, kind).View());
      links.isOpen[size_t(kind)] = true;
    } else {
      open.end = Cur();
      open.text += DuiLib::CDuiString(shown);
    }
  }
  const Range range{start, Cur()};
  if (piece.italic) italic.push_back(range);
  if (piece.bold) bold.push_back(range);
  if (piece.strike) strike.push_back(range);
  if (piece.code) code.push_back(range);
  // Only a piece that is exactly one line break ends a paragraph. The paragraph takes its level
  // from its first piece, and its end leaves the break out.
  if (shown != u"\n") {
    if (!paragraphOpen) {
      paragraphOpen = true;
      paragraphStart = start;
      paragraphLevel = piece.indentLevel;
    }
    paragraphEnd = Cur();
  } else if (paragraphOpen) {
    paragraphOpen = false;
    if (paragraphLevel > 0) {
      indents.push_back({1, paragraphStart, paragraphEnd, paragraphLevel});
      lastIndentEnd = paragraphEnd;
    }
  }
  const std::u16string_view added = std::u16string_view(text).substr(size_t(start));
  if (kind == kImage) {
    plain += added.substr(0, added.empty() ? 0 : added.size() - 1);
    plain += piece.imageText;
    plain += u" ";
  } else {
    plain += added;
  }
}

// Closes what the last piece left open: the links, and an indented paragraph with no line break
// after it.
void Writer::Finish() {
  for (int kind : {kLink, kPhone, kEmail, kMention, kContact}) links.Close(kind);
  if (paragraphOpen && paragraphLevel >= 1)
    indents.push_back({1, paragraphStart, paragraphEnd, paragraphLevel});
  paragraphOpen = false;
}

}  // namespace

void AppendStyledSegments(CMarkdownUIRichEdit* edit, const std::vector<Piece>& pieces,
                          ITextMsgEmojiParser* parser, std::vector<RichTextSegment>& images,
                          Vrel::CStringW& plain) {
  if (!edit) return;
  Writer writer;
  // Starting from the text already there makes every position the writer records valid in the edit
  // as it stands after the insertion.
  const DuiLib::CDuiString before = edit->GetText();
  writer.text = std::u16string(before.View());
  const size_t kept = writer.text.size();
  for (const Piece& piece : pieces) writer.Add(piece, images, plain);
  writer.Finish();
  // An empty edit takes the text whole, without an undo step no card needs.
  const std::u16string_view added = std::u16string_view(writer.text).substr(kept);
  if (kept == 0) edit->SetText(writer.text.c_str());
  else edit->InsertText(-1, std::u16string(added).c_str());
  // Formatting has to wait until the text is in the edit, because each range is applied by
  // selecting it there.
  FormatRanges(edit, writer.bold, CFM_BOLD);
  FormatRanges(edit, writer.italic, CFM_ITALIC);
  FormatRanges(edit, writer.strike, CFM_STRIKEOUT);
  ApplyCodeFont(edit, writer.code);
  std::vector<RichTextSegment> links;
  for (int kind : {kLink, kPhone, kEmail, kMention, kContact})
    links.insert(links.end(), writer.links.done[size_t(kind)].begin(),
                 writer.links.done[size_t(kind)].end());
  ApplyLinkFormat(edit, links);
  ApplyIndentRanges(edit, writer.indents);
  for (const RichTextSegment& image : images)
    InsertInlineImage(edit, image.start, image.end, false, Vrel::CStringW());
  // Detection comes after the pieces' own links are registered, so it leaves those ranges alone.
  // Addresses come before numbers, so digits inside an address do not become a phone link.
  DetectUrls(edit, parser);
  DetectPhoneNumbers(edit);
}

void ApplyCodeFont(CMarkdownUIRichEdit* edit, const std::vector<Range>& ranges) {
  if (!edit || !edit->GetManager()) return;
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  if (dpi <= 0) return;
  // Character heights are in twips, 1440 to the inch: 14 pixels at 96 dpi give 14 * 1440 / 96 =
  // 210.
  const LONG height = edit->GetManager()->GetDPIObj()->ToPixel(14) * 1440 / dpi;
  for (const Range& range : ranges) {
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    edit->GetSelectionCharFormat(cf);
    // The mask limits the change to face and size, so the bold, italic and strikeout set before
    // remain.
    cf.dwMask = CFM_FACE | CFM_SIZE;
    std::fill(std::begin(cf.szFaceName), std::end(cf.szFaceName), u'\0');
    std::copy_n(kCodeFace, std::char_traits<WCHAR>::length(kCodeFace), cf.szFaceName);
    cf.yHeight = height;
    edit->SetSel(range.first, range.second);
    if (edit->SetSelectionCharFormat(cf)) edit->SetSel(-1, -1);
  }
}

void ApplyLinkFormat(CMarkdownUIRichEdit* edit, const std::vector<RichTextSegment>& segments) {
  if (!edit) return;
  for (const RichTextSegment& segment : segments) {
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    cf.dwMask = CFM_COLOR | CFM_LINK | CFM_UNDERLINETYPE;
    cf.dwEffects = CFE_LINK;
    cf.bUnderlineType = CFU_UNDERLINE;
    cf.crTextColor = ParseColorRef(kLinkColor);
    if (segment.kind == kContact || segment.kind == kMention) {
      cf.dwMask |= CFM_BOLD;
      cf.dwEffects |= CFE_BOLD;
    }
    // A contact, and a mention of the signed-in user, stand out on the highlight.
    if (segment.kind == kContact ||
        (segment.kind == kMention && IsOwnMentionTarget(segment.link))) {
      cf.dwMask |= CFM_BACKCOLOR;
      cf.crBackColor = ParseColorRef(kMentionBackColor);
      cf.crTextColor = ParseColorRef(kMentionTextColor);
    }
    edit->SetSel(segment.start, segment.end);
    edit->SetSelectionCharFormat(cf);
    edit->SetSel(-1, -1);
    // Registering the segment is what lets the edit find the link's target, and what DetectUrls
    // later checks for overlap.
    edit->AddSegment(segment);
  }
}

void ApplyIndentRanges(CMarkdownUIRichEdit* edit, const std::vector<IndentRange>& ranges) {
  if (!edit) return;
  for (const IndentRange& range : ranges) {
    edit->SetSel(range.start, range.end);
    PARAFORMAT2 pf = {};
    pf.cbSize = sizeof(pf);
    pf.dwMask = PFM_STARTINDENT | PFM_ALIGNMENT;
    // Every indented paragraph gets the same indent; its level does not multiply it.
    pf.dxStartIndent = kIndentTwips;
    pf.wAlignment = PFA_LEFT;
    edit->SetParaFormat(pf);
    // A card's text is read, not edited: no selection stays highlighted.
    edit->SetSel(-1, -1);
  }
}

}  // namespace richtext
