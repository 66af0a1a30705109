#include "controls/UIHelpers.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "controls/Navigation.h"
#include "controls/PopupWindow.h"
#include "controls/ResourceIds.h"
#include "duilib/HighContrast.h"
#include "duilib/RichEditUI.h"
#include "duilib/UIlib.h"
#include "skarn/Globals.h"
#include "skarn/LoadResString.h"
#include "win32/GdiPlus.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// The format with its first "%s" replaced by the argument as plain text: a caller's format
// is never handed to a printf, so a stray conversion in it is copied, not read.
CDuiString ReplaceFirstS(std::u16string_view format, std::u16string_view arg) {
  std::u16string out(format);
  const size_t at = out.find(u"%s");
  if (at != std::u16string::npos) out.replace(at, 2, arg);
  return CDuiString(out);
}

const CDuiString& StandardImageFormat() {
  // Made once, on first use; C++ makes the initialisation of a local static thread-safe.
  static const CDuiString format(
      u"res='%s' restype='TKIMGRES' halign='center' valign='center' "
      u"highcontrast_coloradaptive='true'");
  return format;
}

bool PtIn(const RECT& rc, POINT pt) {
  return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

}  // namespace

void SetControlTextById(CControlUI* control, UINT textId) {
  if (control) control->SetText(Skarn::LoadResStringEx(textId));
}

void SetControlTextFormatById(CControlUI* control, UINT textId, LPCTSTR arg) {
  if (!control) return;
  control->SetText(ReplaceFirstS(pt::WideView(Skarn::LoadResStringEx(textId)), pt::WideView(arg)));
}

void SetControlText(CControlUI* control, LPCTSTR text) {
  if (control) control->SetText(text ? text : u"");
}

void SetControlToolTipById(CControlUI* control, UINT textId) {
  if (control) control->SetToolTip(Skarn::LoadResStringEx(textId));
}

void SetControlVisible(CControlUI* control, bool visible) {
  if (control) control->SetVisible(visible);
}

BOOL ClosePopupWindow(CPopupWindow* popup) {
  HWND hwnd = popup ? popup->GetHWND() : nullptr;
  if (!hwnd || !::IsWindow(hwnd)) return FALSE;
  popup->HidePopup();
  return ::PostMessageW(hwnd, WM_CLOSE, 0, 0);
}

bool GetControlPopupPoint(CControlUI* control, POINT& point, bool bottomCentre) {
  CPaintManagerUI* manager = control ? control->GetManager() : nullptr;
  HWND hWnd = manager ? manager->GetPaintWindow() : nullptr;
  if (!hWnd || !IsWindow(hWnd)) return false;
  const int scale = manager->GetScale();
  POINT cursor = {0, 0};
  GetCursorPos(&cursor);
  CHighDpi::ScreenToClientHdpi(hWnd, &cursor, scale);
  const RECT& r = control->GetPos();
  if (bottomCentre || !PtIn(r, cursor)) cursor = {r.left + (r.right - r.left) / 2, r.bottom};
  CHighDpi::ClientToScreenHdpi(hWnd, &cursor, scale);
  point = cursor;
  return true;
}

int CalcLabelTextSize(CLabelUI* label, LPCTSTR text, bool scaled) {
  CPaintManagerUI* manager = label ? label->GetManager() : nullptr;
  if (!manager || !text || !*text) return 0;
  SIZE size = CRenderEngine::NewGetTextSize(manager->GetPaintDC(), manager, text, label->GetFont(),
                                            label->GetTextStyle(), RECT{0, 0, 9999, 9999});
  RECT padding = label->GetTextPadding();
  if (scaled) padding = manager->GetDPIObj()->ToPixel(padding);
  return size.cx + padding.left + padding.right;
}

void EnsureControlVisible(CControlUI* control, CContainerUI* container) {
  if (!control || !container) return;
  const RECT& c = control->GetPos();
  const RECT& p = container->GetPos();
  SIZE scroll = container->GetScrollPos();
  if (c.bottom > p.bottom) scroll.cy += c.bottom - p.bottom;
  else if (c.top < p.top) scroll.cy -= p.top - c.top;
  else return;
  container->SetScrollPos(scroll, true);
}

void ScrollControlIntoContainer(CControlUI* control, CContainerUI* container) {
  if (!control || !container) return;
  const RECT& c = control->GetPos();
  const RECT& p = container->GetPos();
  SIZE scroll = container->GetScrollPos();
  if (c.bottom > p.bottom) scroll.cy += c.bottom - p.bottom;
  else if (c.top < p.top) scroll.cy -= p.top - c.top;
  container->SetScrollPos(scroll, true);
}

CDuiString MakeImageAttrString(LPCTSTR name, LPCTSTR format) {
  std::u16string_view f = pt::WideView(format);
  if (f.empty()) f = pt::WideView(StandardImageFormat());
  return ReplaceFirstS(f, pt::WideView(name));
}

void SetButtonForeImages(CButtonUI* button, LPCTSTR normal, LPCTSTR hot, LPCTSTR pushed,
                         LPCTSTR disabled, LPCTSTR format) {
  if (!button) return;
  button->SetForeImage(MakeImageAttrString(normal, format));
  button->SetHotForeImage(MakeImageAttrString(hot, format));
  button->SetPushedForeImage(MakeImageAttrString(pushed, format));
  button->SetDisabledForeImage(MakeImageAttrString(disabled, format));
}

void SetButtonImages(CButtonUI* button, LPCTSTR normal, LPCTSTR hot, LPCTSTR pushed,
                     LPCTSTR disabled, LPCTSTR format) {
  if (!button) return;
  button->SetNormalImage(MakeImageAttrString(normal, format));
  button->SetHotImage(MakeImageAttrString(hot, format));
  button->SetPushedImage(MakeImageAttrString(pushed, format));
  button->SetDisabledImage(MakeImageAttrString(disabled, format));
}

namespace {

// One row of an action button's images: foreground normal, hot, pushed, disabled.
struct TForeImages {
  const WCHAR* normal;
  const WCHAR* hot;
  const WCHAR* pushed;
  const WCHAR* disabled;
};
struct TActionImages {
  TForeImages plain;
  TForeImages selected;
};

// The contact card's action buttons: a darker icon while pushed, a light one when selected.
constexpr TActionImages kContactChat = {
    {u"ICON_CHAT_BLACK.SVG", u"ICON_CHAT_BLACK.SVG", u"ICON_CHAT_BLUE.SVG",
     u"ICON_CHAT_DISABLED.SVG"},
    {u"ICON_CHAT_LIGHT.SVG", u"ICON_CHAT_BLUE.SVG", u"ICON_CHAT_BLUE.SVG",
     u"ICON_CHAT_SELECTED_DISABLED.SVG"}};
constexpr TActionImages kContactMeet = {
    {u"ICON_MEET_BLACK.SVG", u"ICON_MEET_BLACK.SVG", u"ICON_MEET_BLUE.SVG",
     u"ICON_MEET_DISABLED.SVG"},
    {u"ICON_MEET_LIGHT.SVG", u"ICON_MEET_BLUE.SVG", u"ICON_MEET_BLUE.SVG",
     u"ICON_MEET_SELECTED_DISABLED.SVG"}};
constexpr TActionImages kContactMeetNoVideo = {
    {u"ICON_MEET_WITHOUT_VIDEO_BLACK.SVG", u"ICON_MEET_WITHOUT_VIDEO_BLACK.SVG",
     u"ICON_MEET_WITHOUT_VIDEO_BLUE.SVG", u"ICON_MEET_WITHOUT_VIDEO_DISABLED.SVG"},
    {u"ICON_MEET_WITHOUT_VIDEO_LIGHT.SVG", u"ICON_MEET_WITHOUT_VIDEO_BLUE.SVG",
     u"ICON_MEET_WITHOUT_VIDEO_BLUE.SVG", u"ICON_MEET_WITHOUT_VIDEO_SELECTED_DISABLED.SVG"}};
constexpr TActionImages kContactPhone = {
    {u"ICON_PHONE_BLACK.SVG", u"ICON_PHONE_BLACK.SVG", u"ICON_PHONE_BLUE.SVG",
     u"ICON_PHONE_DISABLED.SVG"},
    {u"ICON_PHONE_LIGHT.SVG", u"ICON_PHONE_BLUE.SVG", u"ICON_PHONE_BLUE.SVG",
     u"ICON_PHONE_SELECTED_DISABLED.SVG"}};
constexpr TActionImages kContactMore = {
    {u"ICON_MORE_BLACK.SVG", u"ICON_MORE_BLACK.SVG", u"ICON_MORE_BLUE.SVG", u""},
    {u"ICON_MORE_LIGHT.SVG", u"ICON_MORE_BLUE.SVG", u"ICON_MORE_BLUE.SVG", u""}};
constexpr TActionImages kContactAdd = {
    {u"icon_add_contact.svg", u"icon_add_contact.svg", u"icon_add_contact.svg|:#FF0E71EB", u""},
    {u"icon_add_contact.svg|:#FFC0DCFF", u"icon_add_contact.svg|:#FF0E71EB",
     u"icon_add_contact.svg|:#FF0E71EB", u""}};
constexpr TForeImages kContactBack = {u"", u"ICON_UNSELECT_HOVER_BK.SVG",
                                      u"ICON_UNSELECT_PRESS_BK.SVG", u""};
constexpr TForeImages kContactBackSelected = {u"", u"ICON_SELECT_HOVER_BK.SVG",
                                              u"ICON_SELECT_PRESS_BK.SVG", u""};

// The round buttons: one icon in every state but disabled, coloured through the name
// suffixes when selected.
constexpr TActionImages kRoundChat = {
    {u"ICON_CHAT_BLACK.SVG", u"ICON_CHAT_BLACK.SVG", u"ICON_CHAT_BLACK.SVG",
     u"ICON_CHAT_DISABLED.SVG"},
    {u"ICON_CHAT_LIGHT.SVG|*#FFFFFFFF", u"ICON_CHAT_BLUE.SVG|*#FF0E72ED",
     u"ICON_CHAT_BLUE.SVG|*#FF0E72ED", u"ICON_CHAT_SELECTED_DISABLED.SVG"}};
constexpr TActionImages kRoundMeet = {
    {u"ICON_MEET_BLACK.SVG", u"ICON_MEET_BLACK.SVG", u"ICON_MEET_BLACK.SVG",
     u"ICON_MEET_DISABLED.SVG"},
    {u"ICON_MEET_LIGHT.SVG|*#FFFFFFFF", u"ICON_MEET_BLUE.SVG|*#FF0E72ED",
     u"ICON_MEET_BLUE.SVG|*#FF0E72ED", u"ICON_MEET_SELECTED_DISABLED.SVG"}};
constexpr TActionImages kRoundMeetNoVideo = {
    {u"ICON_MEET_WITHOUT_VIDEO_BLACK.SVG", u"ICON_MEET_WITHOUT_VIDEO_BLACK.SVG",
     u"ICON_MEET_WITHOUT_VIDEO_BLACK.SVG", u"ICON_MEET_WITHOUT_VIDEO_DISABLED.SVG"},
    {u"ICON_MEET_WITHOUT_VIDEO_LIGHT.SVG|*#FFFFFFFF",
     u"ICON_MEET_WITHOUT_VIDEO_BLUE.SVG|*#FF0E72ED", u"ICON_MEET_WITHOUT_VIDEO_BLUE.SVG|*#FF0E72ED",
     u"ICON_MEET_WITHOUT_VIDEO_SELECTED_DISABLED.SVG"}};
constexpr TActionImages kRoundPhone = {
    {u"ICON_PHONE_BLACK.SVG", u"ICON_PHONE_BLACK.SVG", u"ICON_PHONE_BLACK.SVG",
     u"ICON_PHONE_DISABLED.SVG"},
    {u"ICON_PHONE_LIGHT.SVG|*#FFFFFFFF", u"ICON_PHONE_BLUE.SVG|*#FF0E72ED",
     u"ICON_PHONE_BLUE.SVG|*#FF0E72ED", u"ICON_PHONE_SELECTED_DISABLED.SVG"}};
constexpr TActionImages kRoundMore = {
    {u"ICON_MORE_BLACK.SVG", u"ICON_MORE_BLACK.SVG", u"ICON_MORE_BLACK.SVG", u""},
    {u"ICON_MORE_LIGHT.SVG|*#FFFFFFFF", u"ICON_MORE_BLUE.SVG|*#FF0E72ED",
     u"ICON_MORE_BLUE.SVG|*#FF0E72ED", u""}};
constexpr TActionImages kRoundAdd = {
    {u"icon_add_contact.svg", u"icon_add_contact.svg", u"icon_add_contact.svg", u""},
    {u"icon_add_contact.svg|*#FFFFFFFF", u"icon_add_contact.svg|*#FF0E72ED",
     u"icon_add_contact.svg|*#FF0E72ED", u""}};
constexpr TActionImages kRoundBlind = {
    {u"blind_transfer.SVG", u"blind_transfer.SVG", u"blind_transfer.SVG", u""},
    {u"blind_transfer.SVG?selected", u"blind_transfer.SVG?selected_hover",
     u"blind_transfer.SVG?selected_hover", u""}};
constexpr TActionImages kRoundWarm = {
    {u"warm_transfer.SVG", u"warm_transfer.SVG", u"warm_transfer.SVG", u""},
    {u"warm_transfer.SVG?selected", u"warm_transfer.SVG?selected_hover",
     u"warm_transfer.SVG?selected_hover", u""}};
constexpr TActionImages kRoundVoicemail = {
    {u"send2voicemail.SVG", u"send2voicemail.SVG", u"send2voicemail.SVG", u""},
    {u"send2voicemail.SVG?selected", u"send2voicemail.SVG?selected_hover",
     u"send2voicemail.SVG?selected_hover", u""}};
constexpr TForeImages kRoundBack = {u"", u"round_bk.SVG", u"round_bk.SVG?press", u""};
constexpr TForeImages kRoundBackSelected = {u"", u"round_bk.SVG?selected_hover",
                                            u"round_bk.SVG?selected_press", u""};

const TActionImages* ContactImages(int kind, bool withVideo) {
  switch (kind) {
    case kActionChat:
    case kActionChatToo: return &kContactChat;
    case kActionMeet: return withVideo ? &kContactMeet : &kContactMeetNoVideo;
    case kActionPhone: return &kContactPhone;
    case kActionMore: return &kContactMore;
    case kActionAddContact: return &kContactAdd;
    default: return nullptr;
  }
}

const TActionImages* RoundImages(int kind, bool withVideo) {
  switch (kind) {
    case kActionChat:
    case kActionChatToo: return &kRoundChat;
    case kActionMeet: return withVideo ? &kRoundMeet : &kRoundMeetNoVideo;
    case kActionPhone: return &kRoundPhone;
    case kActionMore: return &kRoundMore;
    case kActionAddContact: return &kRoundAdd;
    case kActionBlindTransfer: return &kRoundBlind;
    case kActionWarmTransfer: return &kRoundWarm;
    case kActionSendToVoicemail: return &kRoundVoicemail;
    default: return nullptr;
  }
}

// An icon button takes the keyboard focus and keeps the size its layout gives it, whatever
// its text; then the images of the row, when the kind has one.
void SetActionButtonImages(CButtonUI* button, const TActionImages* images, bool selected,
                           const TForeImages& back, const TForeImages& backSelected) {
  if (!button) return;
  button->SetTabStop(true);
  button->SetAutoWidth(false);
  if (!images) return;
  const TForeImages& fore = selected ? images->selected : images->plain;
  SetButtonForeImages(button, fore.normal, fore.hot, fore.pushed, fore.disabled, u"");
  const TForeImages& bk = selected ? backSelected : back;
  SetButtonImages(button, bk.normal, bk.hot, bk.pushed, bk.disabled, u"");
}

}  // namespace

void SetContactActionButtonIcon(CButtonUI* button, int kind, bool selected, bool withVideo) {
  SetActionButtonImages(button, ContactImages(kind, withVideo), selected, kContactBack,
                        kContactBackSelected);
}

void SetRoundActionButtonIcon(CButtonUI* button, int kind, bool selected, bool withVideo) {
  SetActionButtonImages(button, RoundImages(kind, withVideo), selected, kRoundBack,
                        kRoundBackSelected);
}

namespace {

constexpr Gdiplus::ARGB kBadgeRed = 0xFFFA3C3C;

// 32 px on a window scaled above 100%, else 16.
int TaskbarIconSize(HWND hWnd) {
  return CHighDpi::CalculateScaleFactor(static_cast<int>(GetDpiForWindow(hWnd))) > 100 ? 32 : 16;
}

HICON IconOf(const Gdiplus::Bitmap& bitmap) {
  HICON icon = nullptr;
  if (bitmap.GetHICON(&icon) != Gdiplus::Ok) return nullptr;
  return icon;
}

// The stock GUI font with the library's default face and the height, for any charset. The
// face is cut to fit the field, its terminator included.
LOGFONTW BadgeLogFont(LONG height) {
  LOGFONTW lf = {};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
  const std::u16string& face = Skarn::g_strDefaultFont_SegoeUI;
  const size_t n = std::min<size_t>(face.size(), LF_FACESIZE - 1);
  std::copy_n(face.begin(), n, lf.lfFaceName);
  lf.lfFaceName[n] = 0;
  lf.lfHeight = height;
  lf.lfCharSet = DEFAULT_CHARSET;
  return lf;
}

}  // namespace

HICON CreateBadgeIcon(HWND hWnd, HDC hdc, LPCTSTR text) {
  if (!hWnd || !text) return nullptr;
  const int size = TaskbarIconSize(hWnd);
  const bool large = size == 32;
  const Gdiplus::REAL radius = large ? 8.0f : 4.0f;
  Gdiplus::Bitmap bitmap(size, size, PixelFormat32bppARGB);
  if (bitmap.GetLastStatus() != Gdiplus::Ok) return nullptr;
  {
    Gdiplus::Graphics g(&bitmap);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    g.Clear(Gdiplus::Color(0));
    const Gdiplus::REAL d = radius * 2, far = static_cast<Gdiplus::REAL>(size) - d;
    Gdiplus::GraphicsPath path;
    path.AddArc(0, 0, d, d, 180, 90);
    path.AddArc(far, 0, d, d, 270, 90);
    path.AddArc(far, far, d, d, 0, 90);
    path.AddArc(0, far, d, d, 90, 90);
    path.CloseFigure();
    Gdiplus::SolidBrush red{Gdiplus::Color(kBadgeRed)};
    g.FillPath(&red, &path);

    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    g.SetSmoothingMode(Gdiplus::SmoothingModeNone);
    // The font comes from the caller's DC, or the window's when none is given.
    HDC dc = hdc ? hdc : GetDC(hWnd);
    LOGFONTW lf = BadgeLogFont(large ? -22 : -11);
    Gdiplus::Font font(dc, &lf);
    if (!hdc && dc) ReleaseDC(hWnd, dc);
    Gdiplus::StringFormat format(Gdiplus::StringFormat::GenericTypographic());
    format.SetFormatFlags(format.GetFormatFlags() | Gdiplus::StringFormatFlagsNoWrap);
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    Gdiplus::SolidBrush white{Gdiplus::Color(0xFFFFFFFF)};
    const Gdiplus::RectF box(0, 0, static_cast<Gdiplus::REAL>(size),
                             static_cast<Gdiplus::REAL>(size));
    g.DrawString(text, -1, &font, box, &format, &white);
  }
  return IconOf(bitmap);
}

HICON CreateDotIcon(HWND hWnd) {
  if (!hWnd) return nullptr;
  const int size = TaskbarIconSize(hWnd);
  Gdiplus::Bitmap bitmap(size, size, PixelFormat32bppARGB);
  if (bitmap.GetLastStatus() != Gdiplus::Ok) return nullptr;
  {
    Gdiplus::Graphics g(&bitmap);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    g.Clear(Gdiplus::Color(0));
    Gdiplus::SolidBrush red{Gdiplus::Color(kBadgeRed)};
    const int at = size == 32 ? 12 : 6, dot = size == 32 ? 16 : 8;
    g.FillEllipse(&red, at, at, dot, dot);
  }
  return IconOf(bitmap);
}

namespace {

CHARFORMAT2W BackColorFormat(bool automatic, COLORREF color) {
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  cf.dwMask = CFM_BACKCOLOR;
  cf.dwEffects = automatic ? CFE_AUTOBACKCOLOR : 0;
  cf.crBackColor = color;
  return cf;
}

// The search-hit colour, as a COLORREF.
constexpr COLORREF kHighlightBackColor = 0xFADBC2;

}  // namespace

void HighlightRichEditRanges(CRichEditUI* edit, const RichEditRangeList* ranges) {
  if (!edit) return;
  CHARFORMAT2W clear = BackColorFormat(true, 0);
  edit->SetSelAll();
  edit->SetSelectionCharFormat(clear);
  if (ranges) {
    const long length = edit->GetTextLength();
    for (const auto& [start, end] : *ranges) {
      if (start < 0 || end < 0 || end < start || start > length) continue;
      edit->SetSel(start, std::min<long>(end, length));
      CHARFORMAT2W hit = BackColorFormat(false, kHighlightBackColor);
      edit->SetSelectionCharFormat(hit);
    }
  }
  // With nothing selected the format applies to what is typed next.
  edit->SetSelNone();
  edit->SetSelectionCharFormat(clear);
}

void SetRichEditDefaultTextStyle(CRichEditUI* edit, bool underline, COLORREF color) {
  if (!edit) return;
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  cf.dwMask = CFM_UNDERLINE | CFM_COLOR;
  cf.dwEffects = underline ? CFE_UNDERLINE : 0;
  cf.crTextColor = edit->HighContrastIsUsing()
                       ? CHighContrast::RgbFromAbgr(CHighContrast::GetThemeColor(kHcEditText))
                       : color;
  edit->SetDefaultCharFormat(cf);
}

bool IsNavigableWindow(HWND hWnd) {
  if (!hWnd || !IsWindow(hWnd) || !IsWindowVisible(hWnd) || IsIconic(hWnd)) return false;
  return (static_cast<DWORD>(GetWindowLongW(hWnd, GWL_STYLE)) & WS_CHILD) == 0;
}

HWND GetNextNavigableWindow(HWND hWnd, bool forward) {
  const std::vector<HWND>& list = CPopupNavigateWndList::GetInstance().GetWnds();
  const size_t n = list.size();
  if (n == 0) return nullptr;
  // The walk starts beside hWnd's first occurrence going forward, its last going backward
  // (at the start or the end when it is not listed) and, wrapping, ends on hWnd's own
  // place, so a lone navigable hWnd answers itself.
  size_t at = n;
  if (forward) {
    for (size_t i = 0; i < n && at == n; ++i)
      if (list[i] == hWnd) at = i;
    const size_t start = at == n ? 0 : at + 1;
    for (size_t k = 0; k < n; ++k) {
      HWND w = list[(start + k) % n];
      if (IsNavigableWindow(w)) return w;
    }
  } else {
    for (size_t i = n; i-- > 0 && at == n;)
      if (list[i] == hWnd) at = i;
    const size_t start = at == n ? n - 1 : (at + n - 1) % n;
    for (size_t k = 0; k < n; ++k) {
      HWND w = list[(start + n - k) % n];
      if (IsNavigableWindow(w)) return w;
    }
  }
  return nullptr;
}

void InitCalendarTexts(CControlUI* calendar) {
  if (!calendar) return;
  struct Text {
    const WCHAR* attribute;
    UINT id;
  };
  static constexpr Text kTexts[] = {
      {u"icon_prefix_day", controls_res::kStringCalendarPrefixDay},
      {u"icon_prefix_year", controls_res::kStringCalendarPrefixYear},
      {u"icon_prefix_month", controls_res::kStringCalendarPrefixMonth},
      {u"icon_next_tooltip", controls_res::kStringCalendarNextTooltip},
      {u"icon_prev_tooltip", controls_res::kStringCalendarPrevTooltip},
      {u"icon_today_tooltip", controls_res::kStringCalendarTodayTooltip},
      {u"icon_mode_tooltip", controls_res::kStringCalendarModeTooltip},
  };
  for (const Text& t : kTexts) calendar->SetAttribute(t.attribute, Skarn::LoadResStringEx(t.id));
}
