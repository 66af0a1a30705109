/*
 * Keeps the main window's page, layout mode, frame rectangles and restriction flag in memory and
 * moves them to and from the client configuration. Load fills the fields directly and sends
 * nothing, while SetPage and SetLandscapeMode store a changed value first and then tell the hub.
 * Rectangles and points are stored as integer lists through ReadList and WriteList, and an empty
 * rectangle means that none is known. SaveClipboard and RestoreClipboard work as a pair through
 * m_clipboardFormat, which tells the second what the first kept.
 */
#include "mainframe/MainFrameDataModel.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/services/IPTUIChatDataManager.h"
#include "controls/Navigation.h"
#include "duilib/HighDpi.h"
#include "host/IYLPTAppAPI.h"
#include "module/ClientConfig.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "skarn/Clipboard.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kLandscapeKey[] = u"is_landscape_mode";
constexpr WCHAR kPageKey[] = u"last_im_selected_page";
constexpr WCHAR kWidePixelKey[] = u"main_frame_pixel_pos_wide";
constexpr WCHAR kNarrowPixelKey[] = u"main_frame_pixel_pos_narrow";
// The logical keys are only read, as a fallback in LoadRect; Save writes the pixel keys alone.
constexpr WCHAR kWideLogicalKey[] = u"main_frame_pos_wide";
constexpr WCHAR kNarrowLogicalKey[] = u"main_frame_pos_narrow";
constexpr WCHAR kRestrictedKey[] = u"ib_restricted_applied";
constexpr WCHAR kToasterPointKey[] = u"last_im_toaster_base_point";
constexpr WCHAR kScreenRectKey[] = u"last_screen_rect";

// The default toaster corner keeps this far (logical units) from the work area's corner.
constexpr int kToasterRightGap = 14;
constexpr int kToasterBottomGap = 8;

// A result has at least minimum numbers, so callers index up to that count without another test. A
// missing key, a text that does not parse and a short list all give none; surplus numbers stay in
// the list.
std::optional<std::vector<int>> ReadList(const WCHAR* key, size_t minimum) {
  Vrel::CStringW text;
  std::vector<int> list;
  if (!ReadClientConfigString(key, text) || !ParseIntList(text, list) || list.size() < minimum)
    return std::nullopt;
  return list;
}

// The list reader cuts a number beyond 32 bits to the nearest limit, so a limit in a stored
// rectangle means the text held something else; no window edge lies there either.
bool IsCut(int value) { return value == INT_MIN || value == INT_MAX; }

// Needs four or more numbers, in the order left, top, right, bottom. The list 100, 100, 100, 700
// has no width and gives none.
std::optional<RECT> RectFromList(const std::vector<int>& v) {
  for (size_t i = 0; i < 4; ++i)
    if (IsCut(v[i])) return std::nullopt;
  RECT rc = {v[0], v[1], v[2], v[3]};
  if (rc.right <= rc.left || rc.bottom <= rc.top) return std::nullopt;
  return rc;
}

// Logical units to pixels at a DPI; none when an edge would not fit in 32 bits (the
// conversion would saturate it into another rectangle).
std::optional<RECT> LogicalToPixels(const RECT& rc, int dpi) {
  for (LONG edge : {rc.left, rc.top, rc.right, rc.bottom}) {
    // Multiplied in 64 bits because the product can pass the 32-bit range before the division: an
    // edge of 2000000000 at 192 DPI becomes 4000000000, above INT_MAX, and the rectangle is
    // refused.
    const int64_t scaled = int64_t(edge) * dpi / 96;
    if (scaled <= INT_MIN || scaled >= INT_MAX) return std::nullopt;
  }
  return DuiLib::CHighDpi::ToPixel(rc, dpi);
}

BOOL CALLBACK AddMonitorRect(HMONITOR, HDC, LPRECT rc, LPARAM data) {
  RECT* bounds = reinterpret_cast<RECT*>(data);
  // UnionRect ignores an empty rectangle, so the zero start value does not pull the bounds to the
  // origin. Monitors at 0, 0, 1920, 1080 and 1920, 0, 3840, 1080 give 0, 0, 3840, 1080.
  UnionRect(bounds, bounds, rc);
  // TRUE keeps the enumeration going to the next monitor.
  return TRUE;
}

RECT MonitorsBoundingRect() {
  RECT bounds = {0, 0, 0, 0};
  EnumDisplayMonitors(nullptr, nullptr, AddMonitorRect, reinterpret_cast<LPARAM>(&bounds));
  return bounds;
}

void WriteList(const WCHAR* key, const std::vector<int>& list) {
  Vrel::CStringW text;
  JoinIntList(text, list);
  // When the join yields no text, the value stored earlier stays as it is.
  if (!text.IsEmpty()) WriteClientConfigString(key, text);
}

// CF_UNICODETEXT up to its first null (the block may hold no terminator at all); false when
// the format is absent. The clipboard must be open.
bool ReadOpenClipboardText(Vrel::CStringW& text) {
  text.Empty();
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT)) return false;
  HANDLE block = GetClipboardData(CF_UNICODETEXT);
  // GetClipboardData may return null; GlobalLock then returns null as well, so the one test below
  // covers both failures.
  const auto* chars = static_cast<const WCHAR*>(GlobalLock(block));
  if (!chars) return false;
  const SIZE_T count = GlobalSize(block) / sizeof(WCHAR);
  SIZE_T length = 0;
  while (length < count && chars[length]) ++length;
  text = Vrel::CStringW(chars, static_cast<int>(length));
  // The clipboard owns the block, so it is unlocked here but not freed.
  GlobalUnlock(block);
  return true;
}

}  // namespace

CMainFrameDataModel::CMainFrameDataModel() = default;
CMainFrameDataModel::~CMainFrameDataModel() = default;

void CMainFrameDataModel::SetLandscapeMode(int mode) {
  if (mode == m_landscape) return;
  m_landscape = mode;
  SendHub<kNotifyMainFrameWideLayout>(mode, 0);
}

// The previous page is the last different one, because a repeated page returns early: going 1, 3,
// 3 leaves the previous page at 1.
void CMainFrameDataModel::SetPage(int page) {
  if (page == m_page) return;
  m_previousPage = m_page;
  m_page = page;
  SendHub<kNotifyMainFramePageChanged>(page, 0);
}

int CMainFrameDataModel::SetSavedRect(const RECT& rc, int mode) {
  (mode ? m_wideRect : m_narrowRect) = rc;
  return 1;
}

int CMainFrameDataModel::GetSavedRect(RECT& rc, int mode) {
  const RECT& saved = mode ? m_wideRect : m_narrowRect;
  // Without a saved rectangle the caller's rc is left untouched, so the return value has to be
  // tested before rc is used.
  if (IsRectEmpty(&saved)) return 0;
  rc = saved;
  return 1;
}

void CMainFrameDataModel::LoadRect(const WCHAR* pixelKey, const WCHAR* logicalKey, RECT& rc) {
  std::optional<RECT> found;
  if (auto list = ReadList(pixelKey, 4)) found = RectFromList(*list);
  if (!found) {
    if (auto list = ReadList(logicalKey, 4)) {
      if (std::optional<RECT> logical = RectFromList(*list)) {
        const int scale =
            DuiLib::CHighDpi::CalculateScaleFactor(DuiLib::CHighDpi::GetDpiFromRect(*logical));
        // The DPI is taken from the place of the logical rectangle itself. At 144 DPI, 100, 100,
        // 900, 700 becomes 150, 150, 1350, 1050.
        found = LogicalToPixels(*logical, DuiLib::CHighDpi::DpiFromScale(scale));
      }
    }
  }
  if (found) rc = *found;
}

// A client that has never stored a page opens on chat when chat is usable and the chat
// data manager's flag allows it.
bool CMainFrameDataModel::OpensOnChatWithoutStoredPage() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  return chat && data && chat->GetChatConnectionState() == 1 && data->GetPolicy267Flag() != 0;
}

// Each value that is missing or refused leaves its field as it was, so on a new model the member
// defaults remain.
void CMainFrameDataModel::Load() {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return;
  int value = 0;
  // A forced narrow layout wins, and the stored mode is then not even read.
  if (app->IsNarrowLayoutForced()) m_landscape = 0;
  else if (ReadClientConfigInt(kLandscapeKey, value)) m_landscape = value != 0 ? 1 : 0;
  if (ReadClientConfigInt(kPageKey, value)) {
    // A stored page outside the range is ignored, and the chat fallback below is not tried either,
    // since the key did exist.
    if (value >= kHomePage && value <= kContactsPage) m_page = value;
  } else if (OpensOnChatWithoutStoredPage()) {
    m_page = kChatPage;
  }
  LoadRect(kWidePixelKey, kWideLogicalKey, m_wideRect);
  LoadRect(kNarrowPixelKey, kNarrowLogicalKey, m_narrowRect);
  if (ReadClientConfigInt(kRestrictedKey, value)) m_restrictionApplied = value != 0 ? 1 : 0;
}

void CMainFrameDataModel::Save() {
  WriteClientConfigInt(kLandscapeKey, m_landscape ? 1 : 0);
  WriteClientConfigInt(kPageKey, m_page);
  const std::pair<const WCHAR*, const RECT*> rects[] = {{kWidePixelKey, &m_wideRect},
                                                        {kNarrowPixelKey, &m_narrowRect}};
  // An empty rectangle is skipped, so a mode that got no rectangle this time keeps the one stored
  // before.
  for (const auto& [key, rc] : rects)
    if (!IsRectEmpty(rc)) WriteList(key, {rc->left, rc->top, rc->right, rc->bottom});
  WriteClientConfigInt(kRestrictedKey, m_restrictionApplied ? 1 : 0);
}

void CMainFrameDataModel::SaveToasterBasePoint(int x, int y) {
  WriteList(kToasterPointKey, {x, y});
  // The monitors' bounds are stored with the point so that GetToasterBasePoint can tell whether
  // the screens are still arranged the same way.
  const RECT bounds = MonitorsBoundingRect();
  WriteList(kScreenRectKey, {bounds.left, bounds.top, bounds.right, bounds.bottom});
}

// Gives the stored point while the screen arrangement is unchanged, else a default near the bottom
// right corner of the primary work area; the answer is 1 in both cases. A stored point of 0, 0
// counts as unset.
int CMainFrameDataModel::GetToasterBasePoint(POINT& pt) {
  auto point = ReadList(kToasterPointKey, 2);
  auto screen = ReadList(kScreenRectKey, 4);
  if (point && screen && ((*point)[0] != 0 || (*point)[1] != 0)) {
    const RECT saved = {(*screen)[0], (*screen)[1], (*screen)[2], (*screen)[3]};
    const RECT current = MonitorsBoundingRect();
    // Two empty rectangles would compare equal, so an empty saved one is refused first.
    if (!IsRectEmpty(&saved) && EqualRect(&saved, &current)) {
      pt = POINT{(*point)[0], (*point)[1]};
      return 1;
    }
  }
  const RECT work = DuiLib::CHighDpi::GetPrimaryScreenRectHdpi(TRUE);
  const int dpi = DuiLib::CHighDpi::DpiFromScale(
      DuiLib::CHighDpi::CalculateScaleFactor(DuiLib::CHighDpi::GetPrimaryScreenDpi()));
  // The gaps come off before the conversion and so grow with the DPI. A work area ending at 1280,
  // 680 gives 1266, 672, which is 1899, 1008 at 144 DPI.
  pt = POINT{DuiLib::CHighDpi::ToPixel(work.right - kToasterRightGap, dpi),
             DuiLib::CHighDpi::ToPixel(work.bottom - kToasterBottomGap, dpi)};
  return 1;
}

// Text is preferred to a bitmap, and the format is set only once something was really kept. If the
// clipboard cannot be opened, nothing is held and a later restore changes nothing.
void CMainFrameDataModel::SaveClipboard() {
  // A copy kept from an earlier hot key that was never put back must not come back later.
  m_clipboardText.Empty();
  m_clipboardImage.Release();
  m_clipboardFormat = 0;
  HWND owner = GetMainFrameHwnd();
  if (!owner || !OpenClipboard(owner)) return;
  if (IsClipboardFormatAvailable(CF_UNICODETEXT)) {
    // The whole text is kept, blanks included, so that the restore gives back what the
    // user had; only a text with nothing but blanks is not worth keeping.
    Vrel::CStringW text;
    ReadOpenClipboardText(text);
    // Trim changes the string it is called on, so it works on a second string.
    Vrel::CStringW trimmed = text;
    if (!trimmed.Trim().IsEmpty()) {
      m_clipboardText = text;
      m_clipboardFormat = CF_UNICODETEXT;
    }
  } else if (IsClipboardFormatAvailable(CF_BITMAP)) {
    HANDLE bitmap = GetClipboardData(CF_BITMAP);
    if (!bitmap) {
      // Some programs render the bitmap only once its DIB has been asked for.
      GetClipboardData(CF_DIB);
      bitmap = GetClipboardData(CF_BITMAP);
    }
    if (bitmap && m_clipboardImage.LoadFromBitmap(static_cast<HBITMAP>(bitmap)))
      m_clipboardFormat = CF_BITMAP;
  }
  // Reached on every path after the open; while this window held the clipboard, no other program
  // could open it.
  CloseClipboard();
}

// Puts a kept copy back once and then forgets it. Without a controller or window it returns early
// and the copy stays held.
void CMainFrameDataModel::RestoreClipboard() {
  HWND owner = GetMainFrameController() ? GetMainFrameHwnd() : nullptr;
  if (!owner) return;
  if (m_clipboardFormat == CF_UNICODETEXT && !m_clipboardText.IsEmpty()) {
    Skarn::StringToClipboard(m_clipboardText, owner);
    m_clipboardText.Empty();
  } else if (m_clipboardFormat == CF_BITMAP && !m_clipboardImage.IsNull()) {
    Skarn::BitmapToClipboard(m_clipboardImage.GetHBitmap(), owner);
    m_clipboardImage.Release();
  }
  m_clipboardFormat = 0;
}

Vrel::CStringW CMainFrameDataModel::GetClipboardText() {
  Vrel::CStringW text;
  HWND owner = GetMainFrameHwnd();
  if (!owner || !OpenClipboard(owner)) return text;
  ReadOpenClipboardText(text);
  CloseClipboard();
  return text;
}

void CMainFrameDataModel::AddNavigableWindow(HWND hWnd) {
  CPopupNavigateWndList::GetInstance().AddWnd(hWnd);
}

void CMainFrameDataModel::RemoveNavigableWindow(HWND hWnd) {
  CPopupNavigateWndList::GetInstance().RemoveWnd(hWnd);
}

int GetMainFramePage() {
  CMainFrameDataModel* model = GetMainFrameDataModel();
  return model ? model->GetPage() : 0;
}

// Without the data model the page is dropped, not kept for later.
void SetMainFramePage(int page) {
  if (CMainFrameDataModel* model = GetMainFrameDataModel()) model->SetPage(page);
}

void SetMainFrameLandscapeMode(int mode) {
  if (CMainFrameDataModel* model = GetMainFrameDataModel()) model->SetLandscapeMode(mode);
}
