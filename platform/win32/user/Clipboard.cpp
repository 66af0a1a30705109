// The desktop's one clipboard. Its lock is its own: nothing else is called while it is held,
// so a window answering WM_DESTROYCLIPBOARD may call back into the clipboard.

#include "win32/user/Clipboard.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "win32/WinClipboard.h"
#include "win32/WinCore.h"
#include "win32/WinUser.h"

namespace pt::clipboard {

namespace {

struct State {
  std::mutex mutex;
  bool open = false;
  HWND opener = nullptr;
  DWORD openerThread = 0;
  HWND owner = nullptr;
  // In the order placed; a null block marks a format placed without data.
  std::vector<std::pair<UINT, HGLOBAL>> formats;
};

State& S() {
  static State state;
  return state;
}

bool HeldByCaller(const State& s) { return s.open && s.openerThread == GetCurrentThreadId(); }

std::vector<std::pair<UINT, HGLOBAL>>::iterator FindFormat(State& s, UINT format) {
  return std::find_if(s.formats.begin(), s.formats.end(),
                      [format](const auto& f) { return f.first == format; });
}

// Takes every block out; the caller frees them once the lock is released.
std::vector<HGLOBAL> TakeAll(State& s) {
  std::vector<HGLOBAL> blocks;
  for (auto& f : s.formats)
    if (f.second) blocks.push_back(f.second);
  s.formats.clear();
  return blocks;
}

void FreeAll(const std::vector<HGLOBAL>& blocks) {
  for (HGLOBAL b : blocks) GlobalFree(b);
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
  std::vector<HGLOBAL> old;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    old = TakeAll(S());
    S().owner = nullptr;
    S().formats.emplace_back(CF_UNICODETEXT, block);
  }
  FreeAll(old);
}

void Reset() {
  std::vector<HGLOBAL> old;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    old = TakeAll(S());
    S().open = false;
    S().opener = nullptr;
    S().openerThread = 0;
    S().owner = nullptr;
  }
  FreeAll(old);
}

}  // namespace pt::clipboard

using pt::clipboard::FindFormat;
using pt::clipboard::HeldByCaller;
using pt::clipboard::S;

BOOL OpenClipboard(HWND hWndNewOwner) {
  if (hWndNewOwner && !IsWindow(hWndNewOwner)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  std::lock_guard<std::mutex> lock(S().mutex);
  auto& s = S();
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
  std::lock_guard<std::mutex> lock(S().mutex);
  auto& s = S();
  if (!HeldByCaller(s)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return FALSE;
  }
  s.open = false;
  s.opener = nullptr;
  s.openerThread = 0;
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
  std::vector<HGLOBAL> old;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    auto& s = S();
    if (!HeldByCaller(s)) {  // the owner closed it while told
      SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
      return FALSE;
    }
    old = pt::clipboard::TakeAll(s);
    s.owner = s.opener;
  }
  pt::clipboard::FreeAll(old);
  return TRUE;
}

HANDLE SetClipboardData(UINT uFormat, HANDLE hMem) {
  if (hMem && GlobalFlags(hMem) == GMEM_INVALID_HANDLE) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  HGLOBAL old = nullptr;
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
  }
  if (old) GlobalFree(old);
  SetLastError(ERROR_SUCCESS);
  return hMem;
}

HANDLE GetClipboardData(UINT uFormat) {
  std::lock_guard<std::mutex> lock(S().mutex);
  auto& s = S();
  if (!HeldByCaller(s)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return nullptr;
  }
  auto it = FindFormat(s, uFormat);
  if (it == s.formats.end()) {
    SetLastError(ERROR_NOT_FOUND);
    return nullptr;
  }
  return it->second;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  std::lock_guard<std::mutex> lock(S().mutex);
  return FindFormat(S(), format) != S().formats.end() ? TRUE : FALSE;
}

int CountClipboardFormats() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return static_cast<int>(S().formats.size());
}

HWND GetClipboardOwner() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().owner;
}

HWND GetOpenClipboardWindow() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().open ? S().opener : nullptr;
}
