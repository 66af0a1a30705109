// The desktop's one clipboard. Its lock is its own: nothing else is called while it is held,
// so a window answering WM_DESTROYCLIPBOARD may call back into the clipboard. CF_BITMAP holds
// a bitmap handle, every other format a global memory block; each is freed by its own kind.
// CF_BITMAP and CF_DIB stand for each other: asking for the one that was not placed makes it
// from the other, once, and the clipboard keeps the copy with the original.
// Every change of the content counts in the sequence number at once; the listeners hear of
// it only when the session that made it ends, so a copy of several formats is one update.
// When such a session ends with Unicode text but no narrow text, the system lists CF_TEXT,
// CF_OEMTEXT and CF_LOCALE as made from it, which counts as one more change; like the
// system, it renders them only when one is first asked for, so a copy of megabytes of text
// converts nothing that no reader wants.

#include "win32/user/Clipboard.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "win32/Utf.h"
#include "win32/WinBase.h"
#include "win32/WinClipboard.h"
#include "win32/WinCore.h"
#include "win32/WinGdi.h"
#include "win32/WinUser.h"
#include "win32/base/GlobalMemory.h"
#include "win32/gdi/Image.h"
#include "win32/user/Desktop.h"

namespace pt::clipboard {

namespace {

struct ClipboardState {
  std::mutex mutex;
  bool open = false;
  HWND opener = nullptr;
  DWORD openerThread = 0;
  HWND owner = nullptr;
  // In the order placed; a null block marks a format placed without data.
  std::vector<std::pair<UINT, HANDLE>> formats;
  DWORD sequence = 0;
  bool changedWhileOpen = false;  // the open session emptied the clipboard or set data
  bool busy = false;              // another program holds it open
  // The narrow text formats are listed but not rendered yet (see RenderNarrowText).
  bool narrowPending = false;
  std::vector<HWND> listeners;  // in the order added; gone windows are dropped lazily
};

using ClipboardEntry = std::pair<UINT, HANDLE>;

ClipboardState& S() {
  static ClipboardState state;
  return state;
}

bool HeldByCaller(const ClipboardState& s) {
  return s.open && s.openerThread == GetCurrentThreadId();
}

std::vector<ClipboardEntry>::iterator FindFormat(ClipboardState& s, UINT format) {
  return std::find_if(s.formats.begin(), s.formats.end(),
                      [format](const auto& f) { return f.first == format; });
}

bool Has(ClipboardState& s, UINT format) { return FindFormat(s, format) != s.formats.end(); }

constexpr UINT kNarrowTextFormats[] = {CF_TEXT, CF_OEMTEXT, CF_LOCALE};

bool IsNarrowTextFormat(UINT format) {
  return std::find(std::begin(kNarrowTextFormats), std::end(kNarrowTextFormats), format) !=
         std::end(kNarrowTextFormats);
}

// Placed, or listed to be rendered from the Unicode text.
bool Listed(ClipboardState& s, UINT format) {
  return Has(s, format) || (s.narrowPending && IsNarrowTextFormat(format));
}

void FreeData(UINT format, HANDLE data) {
  if (!data) return;
  if (format == CF_BITMAP) DeleteObject(data);
  else GlobalFree(data);
}

// Takes every block out; the caller frees them once the lock is released.
std::vector<ClipboardEntry> TakeAll(ClipboardState& s) {
  std::vector<ClipboardEntry> blocks;
  for (auto& f : s.formats)
    if (f.second) blocks.push_back(f);
  s.formats.clear();
  s.narrowPending = false;
  return blocks;
}

void FreeAll(const std::vector<ClipboardEntry>& blocks) {
  for (const ClipboardEntry& b : blocks) FreeData(b.first, b.second);
}

// Posts WM_CLIPBOARDUPDATE to each listener still a window and forgets the others. Called
// with the lock released: posting takes the desktop's lock.
void TellListeners() {
  std::vector<HWND> listeners;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    listeners = S().listeners;
  }
  std::vector<HWND> gone;
  for (HWND hwnd : listeners)
    if (!IsWindow(hwnd) || !PostMessageW(hwnd, WM_CLIPBOARDUPDATE, 0, 0)) gone.push_back(hwnd);
  if (gone.empty()) return;
  std::lock_guard<std::mutex> lock(S().mutex);
  auto& list = S().listeners;
  for (HWND hwnd : gone) list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
}

// A 32-bit uncompressed DIB (header and rows, either direction) as a bitmap; null for any
// other layout, a block shorter than its rows, or a size over the pixel budget.
HANDLE BitmapFromDib(const std::vector<uint8_t>& dib) {
  BITMAPINFOHEADER header;
  if (dib.size() < sizeof(header)) return nullptr;
  std::memcpy(&header, dib.data(), sizeof(header));
  if (header.biSize < sizeof(header) || header.biSize > dib.size() || header.biBitCount != 32 ||
      header.biCompression != BI_RGB || header.biWidth <= 0 || header.biHeight == 0 ||
      header.biHeight == INT32_MIN)
    return nullptr;
  const int64_t width = header.biWidth;
  const int64_t height = header.biHeight < 0 ? -int64_t(header.biHeight) : header.biHeight;
  if (!pt::WithinPixelBudget(width, height)) return nullptr;
  const size_t rowBytes = size_t(width) * 4;
  if ((dib.size() - header.biSize) / rowBytes < size_t(height)) return nullptr;
  pt::Image image(static_cast<int>(width), static_cast<int>(height));
  if (image.Empty()) return nullptr;
  const uint8_t* rows = dib.data() + header.biSize;
  bool anyAlpha = false;
  for (int64_t y = 0; y < height; ++y) {
    const int64_t from = header.biHeight > 0 ? height - 1 - y : y;
    uint32_t* out = image.Pixels() + y * width;
    std::memcpy(out, rows + from * int64_t(rowBytes), rowBytes);
    for (int64_t x = 0; x < width && !anyAlpha; ++x) anyAlpha = (out[x] >> 24) != 0;
  }
  // Programs leave the fourth byte of a plain 32-bit DIB at zero: such a picture is opaque.
  if (!anyAlpha) {
    for (int64_t i = 0; i < width * height; ++i) image.Pixels()[i] |= 0xFF000000u;
    image.SetHasAlpha(false);
  }
  return pt::BitmapFromImage(image);
}

// A bitmap as a moveable block holding a bottom-up 32-bit DIB; null for a handle that is no
// bitmap.
HANDLE DibFromBitmap(HANDLE bitmap) {
  pt::Image image = pt::ImageFromBitmap(static_cast<HBITMAP>(bitmap));
  if (image.Empty()) return nullptr;
  BITMAPINFOHEADER header = {};
  header.biSize = sizeof(header);
  header.biWidth = image.Width();
  header.biHeight = image.Height();
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  const size_t rowBytes = size_t(image.Width()) * 4;
  header.biSizeImage = DWORD(rowBytes * size_t(image.Height()));
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(header) + header.biSizeImage);
  auto* bytes = static_cast<uint8_t*>(GlobalLock(block));
  if (!bytes) {
    GlobalFree(block);
    return nullptr;
  }
  std::memcpy(bytes, &header, sizeof(header));
  for (int y = 0; y < image.Height(); ++y)
    std::memcpy(bytes + sizeof(header) + size_t(image.Height() - 1 - y) * rowBytes,
                image.Pixels() + size_t(y) * size_t(image.Width()), rowBytes);
  GlobalUnlock(block);
  return block;
}

std::vector<uint8_t> CopyBlock(HANDLE block) {
  return pt::global::BlockBytes(static_cast<HGLOBAL>(block));
}

// The language the stand-in's keyboard types in, which the system gives text on the clipboard.
constexpr DWORD kInputLocale = 0x0409;

HANDLE NarrowBlock(const std::u16string& text, UINT codePage) {
  const int size = WideCharToMultiByte(codePage, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return nullptr;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(size));
  if (!block) return nullptr;
  auto* bytes = static_cast<char*>(GlobalLock(block));
  WideCharToMultiByte(codePage, 0, text.c_str(), -1, bytes, size, nullptr, nullptr);
  GlobalUnlock(block);
  return block;
}

HANDLE LocaleBlock() {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(DWORD));
  if (!block) return nullptr;
  std::memcpy(GlobalLock(block), &kInputLocale, sizeof(DWORD));
  GlobalUnlock(block);
  return block;
}

// Lists the narrow text formats a session's Unicode text lacks, as the system does when the
// session closes; one more change of the content.
void SynthesizeText() {
  std::lock_guard<std::mutex> lock(S().mutex);
  auto& s = S();
  auto it = FindFormat(s, CF_UNICODETEXT);
  if (s.open || it == s.formats.end() || !it->second || Has(s, CF_TEXT) || Has(s, CF_OEMTEXT))
    return;
  s.narrowPending = true;
  ++s.sequence;
}

// Makes the listed narrow text formats from the Unicode text. Called with the lock released:
// the blocks are made outside it. Only the one who holds the clipboard open, or a test, asks,
// so nothing changes the text between the two holds of the lock but a rival reader, which
// finds the formats already made.
void RenderNarrowText() {
  std::u16string text;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    auto& s = S();
    if (!s.narrowPending) return;
    auto it = FindFormat(s, CF_UNICODETEXT);
    if (it == s.formats.end() || !it->second) {
      s.narrowPending = false;
      return;
    }
    // The text up to its terminator, copied once: clipboard text may be megabytes long.
    auto unicode = static_cast<HGLOBAL>(it->second);
    if (const auto* units = static_cast<const char16_t*>(GlobalLock(unicode))) {
      const size_t count = GlobalSize(unicode) / sizeof(char16_t);
      text.assign(units, std::find(units, units + count, u'\0'));
      GlobalUnlock(unicode);
    }
  }
  std::vector<ClipboardEntry> made = {{CF_TEXT, NarrowBlock(text, CP_ACP)},
                                      {CF_OEMTEXT, NarrowBlock(text, CP_OEMCP)},
                                      {CF_LOCALE, LocaleBlock()}};
  std::vector<ClipboardEntry> unused;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    auto& s = S();
    const bool wanted = s.narrowPending;
    s.narrowPending = false;
    for (const ClipboardEntry& entry : made) {
      if (wanted && entry.second && !Has(s, entry.first)) s.formats.push_back(entry);
      else unused.push_back(entry);
    }
  }
  FreeAll(unused);
}

}  // namespace

std::optional<std::u16string> Text() {
  std::lock_guard<std::mutex> lock(S().mutex);
  auto it = FindFormat(S(), CF_UNICODETEXT);
  if (it == S().formats.end() || !it->second) return std::nullopt;
  SIZE_T bytes = GlobalSize(it->second);
  const auto* chars = static_cast<const char16_t*>(GlobalLock(it->second));
  if (!chars) return std::nullopt;
  std::u16string_view all(chars, bytes / sizeof(char16_t));
  std::u16string text(all.substr(0, all.find(u'\0')));
  GlobalUnlock(it->second);
  return text;
}

void PlaceText(std::u16string_view text) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
  auto* chars = static_cast<char16_t*>(GlobalLock(block));
  std::memcpy(chars, text.data(), text.size() * sizeof(char16_t));
  chars[text.size()] = u'\0';
  GlobalUnlock(block);
  Place(CF_UNICODETEXT, block);
}

void Place(UINT format, HANDLE data) {
  std::vector<pt::clipboard::ClipboardEntry> old;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    old = TakeAll(S());
    S().owner = nullptr;
    S().formats.emplace_back(format, data);
    // The other program empties the clipboard, sets its one format and closes it.
    S().sequence += 2;
  }
  FreeAll(old);
  SynthesizeText();
  TellListeners();
}

std::vector<HWND> Listeners() {
  std::vector<HWND> listeners;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    listeners = S().listeners;
  }
  listeners.erase(
      std::remove_if(listeners.begin(), listeners.end(), [](HWND hwnd) { return !IsWindow(hwnd); }),
      listeners.end());
  return listeners;
}

std::optional<std::vector<uint8_t>> Block(UINT format) {
  if (IsNarrowTextFormat(format)) RenderNarrowText();
  std::lock_guard<std::mutex> lock(S().mutex);
  auto it = FindFormat(S(), format);
  if (format == CF_BITMAP || it == S().formats.end() || !it->second) return std::nullopt;
  return CopyBlock(it->second);
}

void SetBusy(bool busy) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().busy = busy;
}

void Reset() {
  std::vector<pt::clipboard::ClipboardEntry> old;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    old = TakeAll(S());
    S().busy = false;
    S().narrowPending = false;
    S().open = false;
    S().opener = nullptr;
    S().openerThread = 0;
    S().owner = nullptr;
    S().changedWhileOpen = false;
    S().listeners.clear();
  }
  FreeAll(old);
}

}  // namespace pt::clipboard

using pt::clipboard::FindFormat;
using pt::clipboard::HeldByCaller;
using pt::clipboard::Listed;
using pt::clipboard::S;

BOOL OpenClipboard(HWND hWndNewOwner) {
  if (hWndNewOwner && !IsWindow(hWndNewOwner)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  std::lock_guard<std::mutex> lock(S().mutex);
  auto& s = S();
  if (s.busy) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (s.open) {
    // The opener may open again; anyone else waits for CloseClipboard.
    if (HeldByCaller(s) && s.opener == hWndNewOwner) return TRUE;
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  s.open = true;
  s.opener = hWndNewOwner;
  s.openerThread = GetCurrentThreadId();
  return TRUE;
}

BOOL CloseClipboard() {
  bool changed = false;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    auto& s = S();
    if (!HeldByCaller(s)) {
      SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
      return FALSE;
    }
    s.open = false;
    s.opener = nullptr;
    s.openerThread = 0;
    changed = s.changedWhileOpen;
    s.changedWhileOpen = false;
  }
  if (changed) {
    pt::clipboard::SynthesizeText();
    pt::clipboard::TellListeners();
  }
  return TRUE;
}

BOOL EmptyClipboard() {
  HWND previous;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    if (!HeldByCaller(S())) {
      SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
      return FALSE;
    }
    previous = S().owner;
  }
  if (previous && IsWindow(previous)) SendMessageW(previous, WM_DESTROYCLIPBOARD, 0, 0);
  std::vector<pt::clipboard::ClipboardEntry> old;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    auto& s = S();
    if (!HeldByCaller(s)) {  // the owner closed it while told
      SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
      return FALSE;
    }
    old = pt::clipboard::TakeAll(s);
    s.owner = s.opener;
    ++s.sequence;
    s.changedWhileOpen = true;
  }
  pt::clipboard::FreeAll(old);
  return TRUE;
}

HANDLE SetClipboardData(UINT uFormat, HANDLE hMem) {
  const bool valid = uFormat == CF_BITMAP ? GetObjectType(hMem) == OBJ_BITMAP
                                          : GlobalFlags(hMem) != GMEM_INVALID_HANDLE;
  if (hMem && !valid) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  // A session reopened without emptying keeps the text it had; what it sets now replaces
  // the narrow text made from it.
  if (pt::clipboard::IsNarrowTextFormat(uFormat)) pt::clipboard::RenderNarrowText();
  HANDLE old = nullptr;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    auto& s = S();
    if (!HeldByCaller(s)) {
      SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
      return nullptr;
    }
    if (!s.owner || s.owner != s.opener) {
      SetLastError(ERROR_ACCESS_DENIED);
      return nullptr;
    }
    auto it = FindFormat(s, uFormat);
    if (it != s.formats.end()) {
      old = it->second != hMem ? it->second : nullptr;
      it->second = hMem;
    } else {
      s.formats.emplace_back(uFormat, hMem);
    }
    ++s.sequence;
    s.changedWhileOpen = true;
  }
  pt::clipboard::FreeData(uFormat, old);
  SetLastError(ERROR_SUCCESS);
  return hMem;
}

namespace {

// The format that stands for `format` when it was not placed; 0 for none.
UINT StandIn(UINT format) {
  if (format == CF_BITMAP) return CF_DIB;
  if (format == CF_DIB) return CF_BITMAP;
  return 0;
}

}  // namespace

HANDLE GetClipboardData(UINT uFormat) {
  if (pt::clipboard::IsNarrowTextFormat(uFormat)) {
    {
      std::lock_guard<std::mutex> lock(S().mutex);
      if (!HeldByCaller(S())) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return nullptr;
      }
    }
    pt::clipboard::RenderNarrowText();
  }
  UINT source = 0;
  HANDLE sourceData = nullptr;
  std::vector<uint8_t> dib;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    auto& s = S();
    if (!HeldByCaller(s)) {
      SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
      return nullptr;
    }
    auto it = FindFormat(s, uFormat);
    if (it != s.formats.end()) return it->second;
    source = StandIn(uFormat);
    auto from = source ? FindFormat(s, source) : s.formats.end();
    if (from == s.formats.end() || !from->second) {
      SetLastError(ERROR_NOT_FOUND);
      return nullptr;
    }
    sourceData = from->second;
    // The block is copied while the lock keeps it alive; a bitmap is read outside the lock,
    // which is safe because only the opener, this thread, can free it.
    if (source == CF_DIB) dib = pt::clipboard::CopyBlock(sourceData);
  }
  HANDLE made = source == CF_DIB ? pt::clipboard::BitmapFromDib(dib)
                                 : pt::clipboard::DibFromBitmap(sourceData);
  if (!made) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    auto& s = S();
    if (HeldByCaller(s) && !pt::clipboard::Has(s, uFormat)) {
      s.formats.emplace_back(uFormat, made);
      return made;
    }
  }
  pt::clipboard::FreeData(uFormat, made);
  SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
  return nullptr;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  std::lock_guard<std::mutex> lock(S().mutex);
  auto& s = S();
  const UINT standIn = StandIn(format);
  return Listed(s, format) || (standIn && pt::clipboard::Has(s, standIn)) ? TRUE : FALSE;
}

int CountClipboardFormats() {
  std::lock_guard<std::mutex> lock(S().mutex);
  auto& s = S();
  int count = static_cast<int>(s.formats.size());
  if (s.narrowPending)
    for (UINT format : pt::clipboard::kNarrowTextFormats) count += Has(s, format) ? 0 : 1;
  return count;
}

HWND GetClipboardOwner() {
  HWND owner = nullptr;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    owner = S().owner;
  }
  // The contents stay when their owner is destroyed; the owner does not.
  return owner && IsWindow(owner) ? owner : nullptr;
}

HWND GetOpenClipboardWindow() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().open ? S().opener : nullptr;
}

DWORD GetClipboardSequenceNumber() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().sequence;
}

BOOL AddClipboardFormatListener(HWND hwnd) {
  if (!IsWindow(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  std::lock_guard<std::mutex> lock(S().mutex);
  auto& list = S().listeners;
  if (std::find(list.begin(), list.end(), hwnd) != list.end()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  list.push_back(hwnd);
  return TRUE;
}

BOOL RemoveClipboardFormatListener(HWND hwnd) {
  if (!IsWindow(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  std::lock_guard<std::mutex> lock(S().mutex);
  auto& list = S().listeners;
  auto it = std::find(list.begin(), list.end(), hwnd);
  if (it == list.end()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  list.erase(it);
  return TRUE;
}

UINT RegisterClipboardFormatW(LPCWSTR lpszFormat) {
  if (!lpszFormat || !*lpszFormat) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto lock = pt::user::Lock();
  UINT format = pt::user::UserAtomLocked(pt::WideView(lpszFormat));
  if (!format) SetLastError(ERROR_NOT_ENOUGH_QUOTA);
  return format;
}

int GetClipboardFormatNameW(UINT format, LPWSTR lpszFormatName, int cchMaxCount) {
  if (!lpszFormatName || cchMaxCount < 1 || format < 0xC000) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto lock = pt::user::Lock();
  const auto& names = pt::user::D().atomNames;
  auto it = names.find(format);
  if (it == names.end()) {
    lpszFormatName[0] = u'\0';
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const size_t copied = std::min(it->second.size(), static_cast<size_t>(cchMaxCount - 1));
  std::copy_n(it->second.data(), copied, lpszFormatName);
  lpszFormatName[copied] = u'\0';
  return static_cast<int>(copied);
}
