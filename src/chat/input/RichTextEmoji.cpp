// The emoji half of the rich-text helpers: a text shown with pictures, and lengths and
// positions between the message text and the display.
#include "chat/input/RichTextMarking.h"

#include <algorithm>
#include <memory>

#include "chat/ChatUIManager.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "duilib/UIlib.h"
#include "emoji/EmojiHelper.h"
#include "emoji/ResourceIds.h"
#include "skarn/TKImage.h"
#include "win32/Win32.h"

namespace {

// Logical sizes of an emoji picture: alone it stands for the whole message.
constexpr int kLonelyEmojiSize = 32;
constexpr int kInlineEmojiSize = 20;
constexpr WCHAR kMissingEmoji[] = u"\u2BF0";

bool IsOnlyWhiteSpace(const Vrel::CStringW& text) {
  Vrel::CStringW trimmed = text;
  trimmed.Trim();
  return trimmed.IsEmpty();
}

int EmojiPixels(DuiLib::CRichEditUI* edit, int logical) {
  DuiLib::CPaintManagerUI* manager = edit->GetManager();
  return manager ? manager->GetDPIObj()->ToPixel(logical)
                 : DuiLib::CHighDpi::ToPixel(logical, USER_DEFAULT_SCREEN_DPI);
}

// The colour the edit shows through where it has none of its own: the nearest control
// under it with a background colour, else white.
DWORD BackgroundUnderEdit(DuiLib::CRichEditUI* edit) {
  for (DuiLib::CControlUI* control = edit; control; control = control->GetParent())
    if (control->GetBkColor() != 0) return control->GetBkColor();
  return 0xFFFFFFFFu;
}

bool LoadEmojiPicture(CEmojiHelper& helper, const EmojiRangeInfo& record, int size,
                      Skarn::CTKImage& image) {
  switch (record.type) {
    case CEmojiItem::kTypeBuiltin:
      return image.LoadFromResource(DuiLib::CPaintManagerUI::GetResourceDll(),
                                    record.image.GetString(), kEmojiImageResourceType) != FALSE;
    case CEmojiItem::kTypeCatalogue:
      return helper.LoadEmojiImage(&image, record.image, size, size) != 0;
    default: return false;
  }
}

}  // namespace

HBITMAP EmojiBitmapOnColour(DuiLib::CRichEditUI* edit, Skarn::CTKImage& image, int width,
                            int height, DWORD colour) {
  if (!edit) return nullptr;
  HWND window = edit->GetManager() ? edit->GetManager()->GetPaintWindow() : nullptr;
  HDC windowDc = GetDC(window);
  if (!windowDc) return nullptr;
  HBITMAP bitmap = CreateCompatibleBitmap(windowDc, width, height);
  HDC target = CreateCompatibleDC(windowDc);
  HDC source = CreateCompatibleDC(windowDc);
  // The picture composed on the colour; the copy is ours to delete.
  HBITMAP picture = image.GetBitmap(colour);
  bool drawn = false;
  if (bitmap && target && source) {
    HGDIOBJ oldTarget = SelectObject(target, bitmap);
    HBRUSH brush =
        CreateSolidBrush(RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
    RECT all{0, 0, width, height};
    FillRect(target, &all, brush);
    DeleteObject(brush);
    if (picture) {
      HGDIOBJ oldSource = SelectObject(source, picture);
      const int side = std::min(width, height);
      const int pictureWidth = image.GetImageWidth(), pictureHeight = image.GetImageHeight();
      if (pictureWidth == side && pictureHeight == side) {
        drawn = BitBlt(target, 0, 0, side, side, source, 0, 0, SRCCOPY) != FALSE;
      } else {
        // Another size is scaled to fit, so no picture shows cut.
        SetStretchBltMode(target, HALFTONE);
        SetBrushOrgEx(target, 0, 0, nullptr);
        drawn = StretchBlt(target, 0, 0, side, side, source, 0, 0, pictureWidth, pictureHeight,
                           SRCCOPY) != FALSE;
      }
      SelectObject(source, oldSource);
    }
    SelectObject(target, oldTarget);
  }
  if (picture) DeleteObject(picture);
  if (source) DeleteDC(source);
  if (target) DeleteDC(target);
  ReleaseDC(window, windowDc);
  if (!drawn && bitmap) {
    DeleteObject(bitmap);
    bitmap = nullptr;
  }
  return bitmap;
}

void InsertTextWithEmojiImages(DuiLib::CRichEditUI* edit, const Vrel::CStringW& text) {
  if (!edit) return;
  CChatUIManager* chat = GetChatUIManager();
  CEmojiHelper* helper = chat ? chat->GetEmojiHelper() : nullptr;
  if (!helper) return;
  auto parser = std::make_unique<CTextMsgEmojiParser>();
  ITextMsgEmojiParser::EmojiRangeList records;
  Vrel::CStringW stripped;
  parser->ParseEmojiWithSpans(text, {}, records, stripped);
  const int size =
      EmojiPixels(edit, IsOnlyWhiteSpace(stripped) ? kLonelyEmojiSize : kInlineEmojiSize);
  edit->SetText(stripped.GetString());
  const DWORD background = BackgroundUnderEdit(edit);
  // Each record's place is in the text without emoji; what went in before it moves it on.
  long inserted = 0;
  for (const EmojiRangeInfo& record : records) {
    if (record.start != record.end || record.start < 0) continue;
    const long at = record.start + inserted;
    edit->SetSel(at, at);
    const long before = edit->GetTextLength();
    Skarn::CTKImage image;
    HBITMAP bitmap = nullptr;
    if (!record.image.IsEmpty() && LoadEmojiPicture(*helper, record, size, image))
      bitmap = EmojiBitmapOnColour(edit, image, size, size, background);
    if (bitmap) {
      edit->InsertBitmapWithID(bitmap, 0);
      DeleteObject(bitmap);
    } else {
      edit->ReplaceSel(kMissingEmoji);
    }
    // What the edit took, so a refused insertion does not shift the later places.
    inserted += edit->GetTextLength() - before;
  }
}

int GetEmojiExtraLength(const Vrel::CStringW& text, const ITextMsgEmojiParser::SpanList& spans) {
  auto parser = std::make_unique<CTextMsgEmojiParser>();
  return parser->GetEmojiExtraLength(text, spans);
}

int CountSelectedEmojiExtraLength(const Vrel::CStringW& text, DuiLib::CRichEditUI* edit,
                                  const ITextMsgEmojiParser::SpanList& spans) {
  if (!edit || text.IsEmpty()) return 0;
  long start = 0, end = 0;
  edit->GetSel(start, end);
  if (start == end || edit->GetSelText().IsEmpty()) return 0;
  auto parser = std::make_unique<CTextMsgEmojiParser>();
  return parser->GetEmojiExtraLengthIn(text, spans, static_cast<int>(start), static_cast<int>(end));
}

void ShiftRangesForEmoji(const ITextMsgEmojiParser::SpanList& spans,
                         std::vector<MentionRangeInfo>& mentions, const Vrel::CStringW& text,
                         int direction) {
  auto parser = std::make_unique<CTextMsgEmojiParser>();
  parser->ShiftMentionRanges(text, spans, mentions, direction == kEmojiShiftToText);
}

void ShiftStyleRangesForEmoji(const ITextMsgEmojiParser::SpanList& spans, FontStyleRangeMap& map,
                              const Vrel::CStringW& text, int direction) {
  auto parser = std::make_unique<CTextMsgEmojiParser>();
  const bool toText = direction == kEmojiShiftToText;
  parser->ShiftStyleRangeMap(text, spans, map, toText);
  if (toText) {
    ClampFontStyleRanges(text, map);
    return;
  }
  // Display positions index the text with each emoji one position: fit them to that length.
  const int extra = parser->GetEmojiExtraLength(text, spans);
  const int shown = text.GetLength() - extra;
  ClampFontStyleRanges(Vrel::CStringW(u' ', shown > 0 ? shown : 0), map);
}
