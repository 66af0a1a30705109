/*
 * Draws an avatar in separate parts: PaintBkColor fills the shape with a picture or a colour,
 * PaintText adds an icon, a group mark or initials, and PaintStatusImage puts the presence mark in
 * the lower right corner. Setters that change the look store state and invalidate; pictures are
 * decoded when set, not when painted, and DiscRect gives the paint methods one common shape. Hover
 * and click events reach the window's listeners and an optional notify handler. Either may delete
 * the avatar, so DestroyWatch objects on the stack tell the running call whether members may still
 * be touched.
 */
#include "skarn/NewAvatarUI.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"
#include "win32/CaseMap.h"
#include "win32/Utf.h"
#include "win32/WinBase.h"
#include "win32/WinGdi.h"
#include "win32/WinUser.h"
#include "win32/gdi/Image.h"

namespace Skarn {

namespace {

// A picture file larger than this is not a portrait: it is refused unread.
constexpr LONGLONG kMaxPictureFileBytes = 32LL * 1024 * 1024;
// The smallest height of the initials, in pixels: still legible on the smallest avatars.
constexpr LONG kMinInitialsHeight = 7;

// Counts the ideographic space (U+3000) and the no-break space (U+00A0) too, so a name divided by
// either still gives two initials. Line breaks do not divide words.
bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\x3000' || c == u'\xA0'; }

// The first letter (a whole surrogate pair) of a word, in capitals.
std::u16string FirstLetter(std::u16string_view word) {
  if (word.empty()) return {};
  // A pair is kept whole, as half of one cannot be drawn, and is returned without capitalising. A
  // lone surrogate is handled as a single unit below.
  if (word.size() > 1 && word[0] >= 0xD800 && word[0] <= 0xDBFF && word[1] >= 0xDC00 &&
      word[1] <= 0xDFFF)
    return std::u16string(word.substr(0, 2));
  return std::u16string(1, pt::UpperCase(word[0]));
}

// Takes the first and the last word and skips those between: "red green blue" gives "RB", "red"
// gives "R", and a name of spaces alone gives an empty text, for which PaintText draws no
// initials.
std::u16string InitialsOf(std::u16string_view name) {
  std::vector<std::u16string_view> words;
  size_t i = 0;
  while (i < name.size()) {
    while (i < name.size() && IsSpace(name[i])) ++i;
    size_t start = i;
    while (i < name.size() && !IsSpace(name[i])) ++i;
    // Trailing spaces end the loop with start equal to i; the test keeps that empty word out,
    // which would otherwise become the last word and lose the second initial.
    if (i > start) words.push_back(name.substr(start, i - start));
  }
  if (words.empty()) return {};
  std::u16string initials = FirstLetter(words.front());
  if (words.size() > 1) initials += FirstLetter(words.back());
  return initials;
}

// Returns the whole file or nothing: a file that cannot be opened, is empty, exceeds the limit or
// is read short gives an empty vector. The size limit also keeps the cast to DWORD below from
// cutting the length.
std::vector<uint8_t> ReadPictureFile(LPCTSTR path) {
  std::vector<uint8_t> bytes;
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart <= kMaxPictureFileBytes) {
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    if (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
        read != bytes.size())
      bytes.clear();
  }
  CloseHandle(file);
  return bytes;
}

// Fills a disc (or a rounded rectangle) of rc: the drawing surface clips to the shape.
class ShapeClip {
 public:
  ShapeClip(HDC hDC, const RECT& rc, SIZE corner) : m_hDC(hDC), m_saved(SaveDC(hDC)) {
    // The region call takes the full width and height of the corner ellipse, while corner holds
    // radii, so a radius of 6 becomes 12. A zero radius uses the whole side, which turns the
    // rectangle into an ellipse, or a disc when rc is square.
    int cx = corner.cx > 0 ? corner.cx * 2 : rc.right - rc.left;
    int cy = corner.cy > 0 ? corner.cy * 2 : rc.bottom - rc.top;
    // The region leaves out its right and bottom edges; the added 1 keeps the last column and row
    // of rc inside the shape.
    HRGN region = CreateRoundRectRgn(rc.left, rc.top, rc.right + 1, rc.bottom + 1, cx, cy);
    if (region) {
      ExtSelect(region);
      // Selecting a clip region copies it, so this handle can be released at once.
      DeleteObject(region);
    }
  }
  // Brings back the clip saved in the constructor. Code that draws inside the shape must therefore
  // keep the object alive until it is done.
  ~ShapeClip() { RestoreDC(m_hDC, m_saved); }
  ShapeClip(const ShapeClip&) = delete;
  ShapeClip& operator=(const ShapeClip&) = delete;

 private:
  // The shape within what was already clipped: the control's own paint rectangle.
  void ExtSelect(HRGN region) {
    RECT box{};
    // The old clip box has to be read first, because SelectClipRgn replaces the clip instead of
    // narrowing it.
    GetClipBox(m_hDC, &box);
    SelectClipRgn(m_hDC, region);
    if (box.right > box.left && box.bottom > box.top)
      IntersectClipRect(m_hDC, box.left, box.top, box.right, box.bottom);
  }
  HDC m_hDC;
  int m_saved;
};

}  // namespace

CNewAvatarUI::CNewAvatarUI() {
  m_bTabStop = true;
  m_uTextStyle = DT_SINGLELINE | DT_CENTER | DT_VCENTER;
  m_dwTextColor = 0xFFFFFFFF;
}

CNewAvatarUI::~CNewAvatarUI() {
  // The watches belong to calls of this avatar still on the stack, chained from inner to outer.
  // Each one must be marked, as every such call checks its own watch after its callback returns.
  for (DestroyWatch* watch = m_pDestroyWatch; watch; watch = watch->outer) {
    watch->destroyed = true;
    watch->avatar = nullptr;
  }
  FreePictures();
  if (m_hInitialsFont) DeleteObject(m_hInitialsFont);
}

LPCTSTR CNewAvatarUI::GetClass() const { return u"NewAvatarUI"; }

LPVOID CNewAvatarUI::GetInterface(LPCTSTR name) {
  if (DuiLib::CompareNoCase(pt::WideView(name), u"NewAvatar") == 0)
    return static_cast<CNewAvatarUI*>(this);
  return CButtonUI::GetInterface(name);
}

// Replaces the bitmap and size passed by reference. The old picture is dropped first, so an empty
// path or a failed load leaves no picture rather than a stale one, and painting falls back to the
// background colour.
void CNewAvatarUI::LoadPicture(const DuiLib::CDuiString& path, HBITMAP& bitmap, SIZE& size) {
  if (bitmap) DeleteObject(bitmap);
  bitmap = nullptr;
  size = {0, 0};
  if (path.IsEmpty()) return;
  std::vector<uint8_t> bytes = ReadPictureFile(path);
  pt::Image image = bytes.empty() ? pt::Image() : pt::DecodeImage(std::span<const uint8_t>(bytes));
  if (image.Empty()) {
    std::u16string line = u"NewAvatarUI: picture \"" + path.Str() + u"\" not shown\n";
    OutputDebugStringW(line.c_str());
    return;
  }
  bitmap = pt::BitmapFromImage(image);
  // The size is set only together with a bitmap, as PaintBkColor computes its source square from
  // it.
  if (bitmap) size = {image.Width(), image.Height()};
}

void CNewAvatarUI::FreePictures() {
  if (m_hImage) DeleteObject(m_hImage);
  if (m_hHoverImage) DeleteObject(m_hHoverImage);
  m_hImage = m_hHoverImage = nullptr;
}

void CNewAvatarUI::SetAvatarImage(LPCTSTR path, BOOL bHovered, BOOL bForceReload) {
  DuiLib::CDuiString& current = bHovered ? m_sHoverImagePath : m_sImagePath;
  DuiLib::CDuiString next(path ? path : u"");
  // The same path is not decoded again; bForceReload is for a file whose content changed under an
  // unchanged path. A null path counts as empty and removes the picture.
  if (current == next && !bForceReload) return;
  current = next;
  if (bHovered) LoadPicture(current, m_hHoverImage, m_szHoverImage);
  else LoadPicture(current, m_hImage, m_szImage);
  Invalidate();
}

void CNewAvatarUI::RefreshBitmap() {
  LoadPicture(m_sImagePath, m_hImage, m_szImage);
  LoadPicture(m_sHoverImagePath, m_hHoverImage, m_szHoverImage);
  Invalidate();
}

bool CNewAvatarUI::IsAvatarImageShown() const {
  // A hover picture counts only while the mouse is over the avatar, so without a normal picture
  // the initials come back when the mouse leaves.
  return m_hImage != nullptr || (m_bHovered && m_hHoverImage != nullptr);
}

void CNewAvatarUI::SetUserName(LPCTSTR name) {
  DuiLib::CDuiString next(name ? name : u"");
  if (m_sUserName == next) return;
  m_sUserName = next;
  // The initials are computed once here and kept, so a repaint does not split the name again.
  m_sInitials = DuiLib::CDuiString(InitialsOf(m_sUserName.Str()));
  if (m_nTipType == 1) SetToolTip(m_sUserName.GetData());
  Invalidate();
}

void CNewAvatarUI::SetAvatarBkColor(DWORD argb) {
  if (m_dwAvatarBk == argb) return;
  m_dwAvatarBk = argb;
  Invalidate();
}

void CNewAvatarUI::SetAvatarCornerRadius(int cx, int cy) {
  m_szCorner = {std::max(0, cx), std::max(0, cy)};
  Invalidate();
}

void CNewAvatarUI::SetPresence(int state, BOOL bSelected, BOOL bHovered, BOOL bDark) {
  // A state outside -1 to 14 becomes -1, for which PresenceColor returns 0 and no mark is drawn.
  const int presence = state >= -1 && state <= 14 ? state : -1;
  // Lists refresh every shown row's presence on a timer: only a change is painted again.
  if (presence == m_nPresence && bSelected == m_bPresenceSelected &&
      bHovered == m_bPresenceHovered && bDark == m_bPresenceDark)
    return;
  m_nPresence = presence;
  m_bPresenceSelected = bSelected;
  m_bPresenceHovered = bHovered;
  m_bPresenceDark = bDark;
  Invalidate();
}

void CNewAvatarUI::SetSelectedRingColor(DWORD argb) {
  if (argb == m_dwSelectedRing) return;
  m_dwSelectedRing = argb;
  // The colour shows only in the ring of a selected row, so other avatars need no repaint.
  if (m_bPresenceSelected) Invalidate();
}

DWORD CNewAvatarUI::PresenceColor(int state) {
  // The states are the presence manager's shown states, not the messenger's codes.
  switch (state) {
    case 0: return 0xFF9E9EA8;   // offline
    case 1: return 0xFFFFB100;   // away
    case 2: return 0xFFE8453C;   // in a meeting
    case 3: return 0xFFE8453C;   // do not disturb
    case 4: return 0xFF2EB84B;   // available
    case 5: return 0xFFE8453C;   // busy
    case 6: return 0xFF2EB84B;   // available on a phone
    case 7: return 0xFF2EB84B;   // available elsewhere
    case 8: return 0xFFFFB100;   // away elsewhere
    case 9: return 0xFF0E71EB;   // the group mark
    case 10: return 0xFF9E9EA8;  // blocked
    case 11: return 0xFF9E9EA8;  // deactivated
    case 12: return 0xFF9E9EA8;  // disabled
    case 13: return 0xFFE8453C;  // on a call
    case 14: return 0xFFE8453C;  // busy otherwise
    // 0 means no mark. It cannot be mistaken for a colour, because each colour above has full
    // alpha.
    default: return 0;
  }
}

void CNewAvatarUI::SetStateFlags(DWORD flags) {
  if (flags == m_dwStateFlags) return;
  m_dwStateFlags = flags;
  Invalidate();
}

void CNewAvatarUI::SetSesssionID(LPCTSTR id) { m_sSessionId = id ? id : u""; }

void CNewAvatarUI::SetShowTipInfoType(int type) {
  m_nTipType = type == 1 ? 1 : 0;
  if (m_nTipType == 1) SetToolTip(m_sUserName.GetData());
}

DuiLib::CDuiString CNewAvatarUI::GetTipPicture() const {
  DuiLib::CDuiString path;
  if (m_nTipType != 1 || !m_pTipSource || m_sSessionId.IsEmpty()) return path;
  // A source that fails may already have written to path; emptying it keeps a partial answer from
  // being used.
  if (!m_pTipSource->GetAvatarTipPicture(m_sSessionId.GetData(), path)) path.Empty();
  return path;
}

void CNewAvatarUI::SetIconImage(LPCTSTR image) {
  m_sIcon = image ? image : u"";
  Invalidate();
}

void CNewAvatarUI::SetRoundDisplay(BOOL on) {
  m_bRoundDisplay = on ? TRUE : FALSE;
  Invalidate();
}

void CNewAvatarUI::SetInitialsDisplay(BOOL on) {
  m_bInitialsDisplay = on ? TRUE : FALSE;
  Invalidate();
}

void CNewAvatarUI::SetIconShown(bool shown) {
  m_bIconShown = shown;
  Invalidate();
}

void CNewAvatarUI::SetMucAvatar(LPCTSTR sessionId, bool current, bool dark) {
  SetGroupLook(kGroupLookMuc, sessionId, current, dark);
}

void CNewAvatarUI::SetChannelAvatar(LPCTSTR sessionId, bool current, bool dark) {
  SetGroupLook(kGroupLookChannel, sessionId, current, dark);
}

void CNewAvatarUI::SetGroupLook(int look, LPCTSTR sessionId, bool current, bool dark) {
  // The session id is stored along with the look, so GetTipPicture asks its source about this
  // group from now on.
  SetSesssionID(sessionId);
  m_nGroupLook = look;
  m_bGroupCurrent = current;
  m_bGroupDark = dark;
  Invalidate();
}

void CNewAvatarUI::SetAccDisplayName(LPCTSTR name) { m_sAccDisplayName = name ? name : u""; }

DuiLib::CDuiString CNewAvatarUI::GetAccText() const {
  return m_sAccDisplayName.IsEmpty() ? m_sUserName : m_sAccDisplayName;
}

void CNewAvatarUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  auto is = [&](std::u16string_view n) { return DuiLib::CompareNoCase(name, n) == 0; };
  if (is(u"username")) SetUserName(ResolveText(pstrValue));
  else if (is(u"avatarimage")) SetAvatarImage(pstrValue);
  else if (is(u"avatarbkcolor"))
    DuiLib::WithColor(pstrName, pstrValue, [&](DWORD c) { SetAvatarBkColor(c); });
  else if (is(u"presence")) DuiLib::WithInt(pstrName, pstrValue, [&](int v) { SetPresence(v); });
  else if (is(u"tipinfotype"))
    DuiLib::WithInt(pstrName, pstrValue, [&](int v) { SetShowTipInfoType(v); });
  else if (is(u"cornerradius")) {
    SIZE size{};
    // A size that does not parse is refused and the previous radius stays.
    if (DuiLib::ParseSize(pstrValue, size)) SetAvatarCornerRadius(size.cx, size.cy);
    else DuiLib::RefuseAttribute(pstrName, pstrValue);
  } else CButtonUI::SetAttribute(pstrName, pstrValue);
}

void CNewAvatarUI::DoEvent(DuiLib::TEventUI& event) {
  const bool enter = event.Type == DuiLib::UIEVENT_MOUSEENTER;
  const bool leave = event.Type == DuiLib::UIEVENT_MOUSELEAVE;
  if (enter || leave) {
    // Repeated enter or leave events change nothing. The state is updated before the base sees the
    // event, so a listener already finds the new hover state, and only a hover picture makes a
    // repaint necessary.
    if (enter != m_bHovered) {
      m_bHovered = enter;
      if (m_hHoverImage) Invalidate();
    }
  }
  // The base tells the window's listeners, which may remove the avatar: the handler hears of
  // the hover only from an avatar still alive.
  if (!m_pNotifyHandler || !(enter || leave) || !IsMouseEnabled()) {
    CButtonUI::DoEvent(event);
    return;
  }
  DestroyWatch watch(*this);
  CButtonUI::DoEvent(event);
  // The flag lives on the stack and can be read after the avatar is gone; with destroyed set, no
  // member may be used any more.
  if (!watch.destroyed) TellNotifyHandler(enter ? kHandlerEnter : kHandlerLeave, watch);
}

bool CNewAvatarUI::Activate() {
  if (!m_pNotifyHandler) return CButtonUI::Activate();
  // With a handler set, the control's own Activate is called instead of the button's, and the
  // click notification is sent below. That is what lets the handler come first and hold the click
  // back.
  if (!CControlUI::Activate()) return false;
  // The handler hears the click first and may consume it; what it opens may remove the
  // avatar, so the window's listeners hear it only from an avatar still alive.
  DestroyWatch watch(*this);
  // A click still counts as handled when the handler consumed it or deleted the avatar; in both
  // cases the listeners are not told.
  if (TellNotifyHandler(kHandlerClick, watch) || watch.destroyed) return true;
  if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_CLICK);
  return true;
}

namespace {

// Indexed by HandlerMsgKind, so the order here must match that enum.
constexpr LPCTSTR kAvatarHandlerMsgTypes[] = {DUI_MSGTYPE_CLICK, DUI_MSGTYPE_MOUSEENTER,
                                              DUI_MSGTYPE_MOUSELEAVE};

}  // namespace

inline bool CNewAvatarUI::TellNotifyHandlerWith(DuiLib::TNotifyUI& msg, HandlerMsgKind kind,
                                                const DestroyWatch& watch) {
  // A stored message gets its type on first use and keeps it; sender and time are written for each
  // call.
  if (msg.sType.IsEmpty()) msg.sType = kAvatarHandlerMsgTypes[kind];
  msg.pSender = this;
  msg.dwTimestamp = ::GetTickCount();
  ++m_nTellingHandler;
  // The result goes into a local because msg may be a member of the avatar and disappear with it
  // during this call.
  const bool consumed = m_pNotifyHandler->OnAvatarNotify(msg);
  // The counter is a member too, so it is lowered only while the avatar lives.
  if (!watch.destroyed) --m_nTellingHandler;
  return consumed;
}

bool CNewAvatarUI::TellNotifyHandler(HandlerMsgKind kind, const DestroyWatch& watch) {
  // A nonzero count means a handler is still inside an earlier call and may be reading its stored
  // message. A nested event, such as a leave raised while a click is handled, therefore uses a
  // message of its own on the stack.
  if (m_nTellingHandler != 0) return TellNotifyHandlerNested(kind, watch);
  return TellNotifyHandlerWith(m_handlerMsgs[kind], kind, watch);
}

bool CNewAvatarUI::TellNotifyHandlerNested(HandlerMsgKind kind, const DestroyWatch& watch) {
  DuiLib::TNotifyUI msg;
  return TellNotifyHandlerWith(msg, kind, watch);
}

RECT CNewAvatarUI::DiscRect() const {
  // The largest square of the control, centred: a portrait is never stretched out of round.
  const RECT& rc = m_rcItem;
  if (!m_bRoundDisplay) return rc;
  // A control 60 wide and 40 high gives a side of 40 and starts 10 pixels in from the left.
  // Without round display the whole control rectangle was returned above.
  LONG side = std::min(rc.right - rc.left, rc.bottom - rc.top);
  LONG left = rc.left + (rc.right - rc.left - side) / 2;
  LONG top = rc.top + (rc.bottom - rc.top - side) / 2;
  return RECT{left, top, left + side, top + side};
}

void CNewAvatarUI::PaintBkColor(HDC hDC) {
  RECT disc = DiscRect();
  if (disc.right <= disc.left) return;
  std::optional<ShapeClip> clip;
  // The clip lasts until the method returns and is lifted then. The corner radius counts only with
  // round display, as no clip is set otherwise.
  if (m_bRoundDisplay) clip.emplace(hDC, disc, m_szCorner);
  HBITMAP picture = m_bHovered && m_hHoverImage ? m_hHoverImage : m_hImage;
  // The second test keeps two null handles from counting as a match when there is no picture at
  // all.
  SIZE size = picture == m_hHoverImage && m_hHoverImage ? m_szHoverImage : m_szImage;
  if (picture) {
    // The picture's middle square fills the disc.
    LONG side = std::min(size.cx, size.cy);
    // A picture of 100 by 60 has a side of 60, so the part runs from 20 to 80 across and from 0 to
    // 60 down.
    RECT part{(size.cx - side) / 2, (size.cy - side) / 2, 0, 0};
    part.right = part.left + side;
    part.bottom = part.top + side;
    DuiLib::CRenderEngine::DrawImage(hDC, picture, disc, disc, part, RECT{}, RECT{}, true);
  } else {
    DuiLib::CRenderEngine::DrawColor(hDC, disc, m_dwAvatarBk);
  }
}

void CNewAvatarUI::PaintStatusImage(HDC hDC) {
  // A reply's avatar is too small for the mark to read.
  if (IsCommentLook()) return;
  DWORD fill = PresenceColor(m_nPresence);
  if (!fill) return;
  RECT disc = DiscRect();
  // The mark takes three tenths of the width: a disc of 40 gives a ring of 12 and, 2 pixels in on
  // each side, a dot of 8. A disc of 13 gives 3 and shows no mark.
  LONG side = (disc.right - disc.left) * 3 / 10;
  if (side < 4) return;
  RECT ring{disc.right - side, disc.bottom - side, disc.right, disc.bottom};
  // Dark wins over selected and selected over hovered. A selected ring colour of 0 stands for the
  // built-in one.
  DWORD ringColor = m_bPresenceDark       ? 0xFF1E1E22
                    : m_bPresenceSelected ? (m_dwSelectedRing ? m_dwSelectedRing : 0xFFE0ECFD)
                    : m_bPresenceHovered  ? 0xFFEDEDF4
                                          : 0xFFFFFFFF;
  {
    // The inner scope lifts the ring's clip before the dot sets its own.
    ShapeClip clip(hDC, ring, SIZE{});
    DuiLib::CRenderEngine::DrawColor(hDC, ring, ringColor);
  }
  RECT dot{ring.left + 2, ring.top + 2, ring.right - 2, ring.bottom - 2};
  ShapeClip clip(hDC, dot, SIZE{});
  DuiLib::CRenderEngine::DrawColor(hDC, dot, fill);
}

void CNewAvatarUI::PaintText(HDC hDC) {
  const bool picture = IsAvatarImageShown();
  // An icon comes first when it is forced by m_bIconShown or no picture shows. The group mark
  // follows, and the initials are drawn only when neither applied and there is no picture.
  if (!m_sIcon.IsEmpty() && (m_bIconShown || !picture)) {
    // The description places the icon in the avatar (centred, as the rows write it).
    DuiLib::TDrawInfo icon;
    icon.Parse(m_sIcon);
    DrawImageString(hDC, icon);
    return;
  }
  if (!picture && m_nGroupLook != kGroupLookNone) {
    PaintGroupLook(hDC);
    return;
  }
  if (picture || !m_bInitialsDisplay || m_sInitials.IsEmpty() || !m_pManager) return;
  RECT disc = DiscRect();
  // The initials take the face of the avatar's font at a height that follows the disc: a
  // window's large default font would otherwise cut two letters at both sides of a small one.
  const DuiLib::TFontInfo* base = m_pManager->GetFontInfo(m_iFont);
  // Zeroed in full because the memcmp below compares every byte, and so that a face name cut to 31
  // units still ends in a zero.
  LOGFONTW lf = {};
  if (base) {
    std::u16string_view face = base->sFontName.View().substr(0, 31);
    std::copy(face.begin(), face.end(), lf.lfFaceName);
  }
  // A negative height asks for the character height without the internal leading. A disc 40 high
  // gives 16, while one of 10 would give 4 and is raised to 7.
  lf.lfHeight = -std::max<LONG>(kMinInitialsHeight, (disc.bottom - disc.top) * 2 / 5);
  lf.lfWeight = base && base->bBold ? FW_BOLD : FW_NORMAL;
  // The font is rebuilt only when face, height or weight differ from the last paint, or when no
  // font exists yet.
  if (!m_hInitialsFont || std::memcmp(&lf, &m_lfInitials, sizeof(lf)) != 0) {
    if (m_hInitialsFont) DeleteObject(m_hInitialsFont);
    m_hInitialsFont = CreateFontIndirectW(&lf);
    m_lfInitials = lf;
  }
  HFONT font = m_hInitialsFont;
  HGDIOBJ old = font ? SelectObject(hDC, font) : nullptr;
  SetBkMode(hDC, TRANSPARENT);
  ::SetTextColor(
      hDC, RGB((m_dwTextColor >> 16) & 0xFF, (m_dwTextColor >> 8) & 0xFF, m_dwTextColor & 0xFF));
  DrawTextW(hDC, m_sInitials, -1, &disc, m_uTextStyle);
  // The old font goes back in, so the cached one is not selected in a device context when it is
  // deleted later.
  if (old) SelectObject(hDC, old);
}

// Several people: two small discs side by side; a channel: one wide bar. Light marks on
// a dark background or the current row, dark ones otherwise.
void CNewAvatarUI::PaintGroupLook(HDC hDC) {
  const RECT disc = DiscRect();
  const LONG width = disc.right - disc.left;
  const LONG height = disc.bottom - disc.top;
  // Below 8 pixels a quarter of the width would leave discs of a single pixel or none.
  if (width < 8 || height < 8) return;
  const DWORD mark = m_bGroupDark || m_bGroupCurrent ? 0xFFF5F5F5 : 0xFF39394D;
  if (m_nGroupLook == kGroupLookChannel) {
    // In a disc of 40 the bar runs from 10 to 30 across and from 16 to 24 down.
    RECT bar{disc.left + width / 4, disc.top + height * 2 / 5, disc.right - width / 4,
             disc.bottom - height * 2 / 5};
    DuiLib::CRenderEngine::DrawColor(hDC, bar, mark);
    return;
  }
  const LONG side = width / 4;
  const LONG top = disc.top + (height - side) / 2;
  // In a disc of 40 each person is 10 wide; the left edges are 10 - 2 = 8 and 20 + 2 = 22, which
  // leaves a gap of 4 between them and 8 at both outer sides.
  for (LONG left : {disc.left + width / 4 - side / 4, disc.left + width / 2 + side / 4}) {
    RECT person{left, top, left + side, top + side};
    ShapeClip clip(hDC, person, SIZE{});
    DuiLib::CRenderEngine::DrawColor(hDC, person, mark);
  }
}

DWORD GetAvatarBkColor(LPCTSTR id) {
  static const DWORD kPalette[] = {0xFF0E71EB, 0xFF2EB84B, 0xFFE8453C, 0xFFFFB100, 0xFF7A5AF8,
                                   0xFF00A3BF, 0xFFDB3E8B, 0xFF6E7BFF, 0xFF8C6D46, 0xFF4A8F6D};
  // FNV-1a over the UTF-16 units: the same id gives the same colour in every process.
  uint32_t hash = 2166136261u;
  for (char16_t c : pt::WideView(id)) {
    hash ^= c;
    // Unsigned arithmetic wraps at 32 bits, which the hash relies on.
    hash *= 16777619u;
  }
  // Changing the number or order of the colours gives existing ids other colours. An empty id
  // keeps the start value, and 2166136261 % 10 = 1 picks the second entry.
  return kPalette[hash % (sizeof(kPalette) / sizeof(kPalette[0]))];
}

}  // namespace Skarn
