#pragma once
// Test hooks of the clipboard and the global memory blocks behind it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win32/WinTypes.h"

namespace pt::testing {

// The text on the clipboard as CF_UNICODETEXT, up to its first null; none when that format
// is absent. Works whether or not anyone has the clipboard open.
std::optional<std::u16string> ClipboardText();
// Replaces everything on the clipboard with `text` as CF_UNICODETEXT, as another program
// copying would: afterwards the clipboard has no owner, its sequence number has moved and
// its listeners are posted WM_CLIPBOARDUPDATE.
void SetClipboardText(std::u16string_view text);
// The same with a list of files as CF_HDROP (wide paths, as the shell copies them), of any
// number and length.
void SetClipboardFiles(const std::vector<std::u16string>& paths);
// The same with a bitmap as CF_BITMAP, which the clipboard takes; a null bitmap lists
// CF_BITMAP with no data, as a program that failed to render it leaves it.
void SetClipboardBitmap(HBITMAP bitmap);
// The bytes of the global block on the clipboard for `format` (a registered one included),
// whether or not anyone has the clipboard open; none when the format is absent, was placed
// without data, or is CF_BITMAP (a bitmap, no block).
std::optional<std::vector<uint8_t>> ClipboardBlock(UINT format);
// The paths of the CF_HDROP block, in order; empty when there is none or it is damaged.
std::vector<std::u16string> ClipboardFiles();
// While busy, another program holds the clipboard open: OpenClipboard fails with
// ERROR_ACCESS_DENIED. ResetClipboard and ResetDesktop end it.
void SetClipboardBusy(bool busy);
// Closed, empty, no owner, not busy, no listener; the blocks it held are freed. ResetDesktop
// does this too. The sequence number stays.
void ResetClipboard();
// The windows listening with AddClipboardFormatListener, in the order added.
std::vector<HWND> ClipboardListeners();

// Global memory blocks alive in the process, the clipboard's included.
std::size_t LiveGlobalBlocks();
// After `successes` more GlobalAlloc calls, the next one fails with ERROR_NOT_ENOUGH_MEMORY,
// once; -1 ends it. ResetClipboard ends it too.
void FailGlobalAllocAfter(int successes);

}  // namespace pt::testing
