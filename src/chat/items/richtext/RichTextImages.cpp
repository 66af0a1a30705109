// Inline pictures of card text and the hover card over contact links.
#include "chat/items/richtext/RichText.h"

#include <algorithm>

#include "chat/ResourceIds.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/services/ISessionService.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "skarn/TKImage.h"
#include "win32/WinGdi.h"
#include "win32/WinUser.h"

namespace richtext {

namespace {

// The limits apply to the picture's own size, before InsertInlineImage scales the result for the
// display.
constexpr int kMaxImageWidth = 360;
constexpr int kMaxSmallImageWidth = 180;
constexpr int kInlineImageHeight = 16;
constexpr DWORD kPlaceholderBackground = 0xFFFFFFFF;
constexpr DWORD kImageBackground = 0xFFF2F2F7;

bool IsBreak(WCHAR c) { return c == u'\r' || c == u'\n'; }

// A picture from a file stands as a block when it is alone on its line.
bool StandsAlone(std::u16string_view text, int start, int end) {
  // The end of the text counts as the end of a line, so a picture in the last position can still
  // be a block.
  const bool endsLine = size_t(end) >= text.size() || IsBreak(text[size_t(end)]);
  return endsLine && (start == 0 || (start > 0 && IsBreak(text[size_t(start) - 1])));
}

// A width above 0 leads and the height is ignored; otherwise the height leads. 1200 x 600 at width
// 360 gives 600 * 360 / 1200 = 180. The inner minimum of 1 prevents a division by zero, the outer
// one keeps a very flat picture from rounding to nothing.
SIZE Scaled(SIZE size, int width, int height) {
  if (width > 0) return {width, std::max<LONG>(1, size.cy * width / std::max<LONG>(1, size.cx))};
  return {std::max<LONG>(1, size.cx * height / std::max<LONG>(1, size.cy)), height};
}

SIZE PictureSize(SIZE size, bool block, bool small) {
  if (block) {
    if (size.cx > kMaxImageWidth)
      return Scaled(size, small ? kMaxSmallImageWidth : kMaxImageWidth, 0);
    return size;
  }
  // Within a line the height is limited first, then the width: 800 x 20 becomes 640 x 16, which is
  // over 360 wide, so it is scaled again from the original to 360 x 9.
  if (size.cy <= kInlineImageHeight) return size;
  const SIZE inline16 = Scaled(size, 0, kInlineImageHeight);
  return inline16.cx > kMaxImageWidth ? Scaled(size, kMaxImageWidth, 0) : inline16;
}

// The picture on its background, copied into a bitmap the window's DC can take; the
// caller's to delete.
HBITMAP WindowBitmap(CMarkdownUIRichEdit* edit, Skarn::CTKImage& image, DWORD background) {
  HBITMAP picture = image.GetBitmap(background);
  if (!picture) return nullptr;
  // Without a manager the window is null, and GetDC then gives the screen's DC.
  HWND window = edit->GetManager() ? edit->GetManager()->GetPaintWindow() : nullptr;
  HDC windowDc = GetDC(window);
  HBITMAP copy = nullptr;
  if (windowDc) {
    const int width = image.GetImageWidth(), height = image.GetImageHeight();
    copy = CreateCompatibleBitmap(windowDc, width, height);
    HDC target = CreateCompatibleDC(windowDc);
    HDC source = CreateCompatibleDC(windowDc);
    if (copy && target && source) {
      HGDIOBJ oldTarget = SelectObject(target, copy);
      HGDIOBJ oldSource = SelectObject(source, picture);
      BitBlt(target, 0, 0, width, height, source, 0, 0, SRCCOPY);
      // The old bitmaps go back before the DCs are deleted, since a bitmap still selected into a
      // DC cannot be deleted.
      SelectObject(source, oldSource);
      SelectObject(target, oldTarget);
    }
    if (source) DeleteDC(source);
    if (target) DeleteDC(target);
    ReleaseDC(window, windowDc);
  }
  DeleteObject(picture);
  return copy;
}

}  // namespace

void InsertInlineImage(CMarkdownUIRichEdit* edit, int start, int end, bool small,
                       const Vrel::CStringW& path) {
  if (!edit) return;
  // The selection marks what the picture replaces. Each failure below only drops the selection, so
  // the text stays as it was.
  edit->SetSel(start, end);
  Skarn::CTKImage image;
  const bool placeholder = path.IsEmpty();
  const bool loaded =
      placeholder
          ? image.LoadFromResource(DuiLib::CPaintManagerUI::GetResourceDll(),
                                   chat_res::kImageCardInlinePlaceholder, kImageResType) != FALSE
          : image.LoadFromFile(path.GetString()) != FALSE;
  if (!loaded) {
    edit->SetSelNone();
    return;
  }
  const DuiLib::CDuiString shown = edit->GetText();
  long s = 0, e = 0;
  // The range is read back from the edit, so StandsAlone judges the selection the edit really
  // made. The placeholder never counts as a block and keeps to the inline height.
  edit->GetSel(s, e);
  const bool block = !placeholder && StandsAlone(shown.View(), int(s), int(e));
  SIZE size = PictureSize({image.GetImageWidth(), image.GetImageHeight()}, block, small);
  if (DuiLib::CPaintManagerUI* pm = edit->GetManager(); pm && pm->GetScale() != 100)
    size = {pm->GetDPIObj()->ToPixel(size.cx), pm->GetDPIObj()->ToPixel(size.cy)};
  // Resizing is skipped when the size already fits, as for a small picture at 100 percent scale.
  if ((size.cx != image.GetImageWidth() || size.cy != image.GetImageHeight()) &&
      !image.ResizeImage(size.cx, size.cy, 1)) {
    edit->SetSelNone();
    return;
  }
  HBITMAP bitmap =
      WindowBitmap(edit, image, placeholder ? kPlaceholderBackground : kImageBackground);
  if (!bitmap) {
    edit->SetSelNone();
    return;
  }
  edit->InsertBitmapWithID(bitmap, 0);
  // WindowBitmap handed the copy over, so it is freed here once it has been inserted.
  DeleteObject(bitmap);
}

void ShowLinkHoverCard(CMarkdownUIRichEdit* edit) {
  DuiLib::CPaintManagerUI* pm = edit ? edit->GetManager() : nullptr;
  ISessionService* sessions = GetSessionService();
  if (!pm || !pm->GetPaintWindow() || !sessions || !edit->IsHovering()) return;
  const RichTextSegment& segment = edit->GetCurrentSegment();
  if (segment.kind == 5 && sessions->GetBuddyByJid(segment.link.GetData())) return;
  HideLinkHoverCard(edit);
}

void HideLinkHoverCard(CMarkdownUIRichEdit* edit) {
  DuiLib::CPaintManagerUI* pm = edit ? edit->GetManager() : nullptr;
  if (pm) pm->DeactivateToolTip();
}

RECT GetLinkAnchorRect(CMarkdownUIRichEdit* edit, const RichTextSegment& segment) {
  RECT anchor = {0, 0, 0, 0};
  DuiLib::CPaintManagerUI* pm = edit ? edit->GetManager() : nullptr;
  if (!pm) return anchor;
  POINT cursor = {0, 0};
  GetCursorPos(&cursor);
  ScreenToClient(pm->GetPaintWindow(), &cursor);
  const long under = edit->CharFromPos(cursor);
  // The first character of the line below the pointer, or negative when the pointer is on the last
  // line.
  const long next = edit->LineIndex(edit->LineFromChar(under) + 1);
  // For a link starting at 40, a next line at 60 gives 39, the character before the link. When the
  // link starts further down, with the next line at 30, it gives 29, the last character of the
  // pointer's line. A link at 0 stays at 0.
  const long at =
      std::max<long>(0, std::min<long>(next < 0 ? segment.start : next, segment.start) - 1);
  const DuiLib::CDuiString text = edit->GetText();
  if (size_t(at) >= text.View().size()) return anchor;
  const POINT corner = edit->PosFromChar(at);
  SIZE extent = {0, 0};
  HDC hdc = pm->GetPaintDC();
  // The paint DC belongs to the manager, so its former font is put back after measuring.
  HGDIOBJ old = SelectObject(hdc, pm->GetFont(edit->GetFont()));
  GetTextExtentPoint32W(hdc, text.GetData() + at, 1, &extent);
  SelectObject(hdc, old);
  anchor = {corner.x, corner.y, corner.x + extent.cx, corner.y + extent.cy};
  return anchor;
}

}  // namespace richtext
