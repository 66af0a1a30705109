/*
 * Loads an RTF file into a rich edit in three steps: the file on disk is rewritten if it holds
 * pure black, a reader streams it into the control, and the loaded text gets one font. The rewrite
 * reports nothing back, so loading goes ahead whether or not it happened. The font step runs only
 * when characters arrived, because it formats what is already in the edit.
 */
#include "chat/input/RtfLoader.h"

#include <algorithm>
#include <string>

#include "chat/input/RTFReader.h"
#include "duilib/UIlib.h"
#include "vadorar/File.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr std::string_view kRtfBlack = "\\red0\\green0\\blue0";
constexpr std::string_view kRtfNearBlack = "\\red1\\green1\\blue1";
// Snippet exports are small; a larger file is loaded without the fix rather than read whole.
constexpr size_t kRtfFixMaxBytes = 16u * 1024 * 1024;
constexpr int kRtfFontLogicalHeight = 12;
constexpr int kRtfTwipsPerInch = 1440;

// The size is checked after each piece is appended, so at most one 16 KB piece beyond the limit is
// held. An empty file succeeds with no bytes.
bool RtfReadWhole(LPCWSTR path, std::string& bytes) {
  Vrel::CFile file;
  if (!file.Open(path, Vrel::CFile::modeRead)) return false;
  char piece[16 * 1024];
  for (UINT n; (n = file.Read(piece, sizeof piece)) > 0;) {
    bytes.append(piece, n);
    if (bytes.size() > kRtfFixMaxBytes) return false;
  }
  return true;
}

// A name beside the file that no other file has.
HANDLE RtfCreateTemporary(const std::u16string& path, std::u16string& temporary) {
  static unsigned s_next = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = path + u"." + pt::Utf8ToUtf16(std::to_string(GetTickCount() + ++s_next)) + u".tmp";
    // CREATE_NEW tests and creates in one step, so an existing file is never overwritten. Only a
    // name collision is worth another attempt; other errors end the loop.
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) return file;
    if (GetLastError() != ERROR_FILE_EXISTS) break;
  }
  return INVALID_HANDLE_VALUE;
}

void RtfFixBlack(LPCWSTR path) {
  const DWORD attributes = GetFileAttributesW(path);
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
    return;
  std::string bytes;
  if (!RtfReadWhole(path, bytes) || bytes.find(kRtfBlack) == std::string::npos) return;
  std::string fixed;
  fixed.reserve(bytes.size());
  for (size_t at = 0;;) {
    const size_t hit = bytes.find(kRtfBlack, at);
    fixed.append(bytes, at, hit == std::string::npos ? std::string::npos : hit - at);
    if (hit == std::string::npos) break;
    fixed.append(kRtfNearBlack);
    // Continues after the match: a hit at 1 copies one byte, adds the 18-byte replacement and
    // resumes at 19. Both strings are equally long, so the size stays the same.
    at = hit + kRtfBlack.size();
  }
  std::u16string temporary;
  HANDLE file = RtfCreateTemporary(std::u16string(pt::WideView(path)), temporary);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  const bool whole =
      WriteFile(file, fixed.data(), static_cast<DWORD>(fixed.size()), &written, nullptr) &&
      written == fixed.size() && FlushFileBuffers(file);
  // The handle was opened without sharing, so it must be closed before the file can be moved or
  // deleted.
  CloseHandle(file);
  if (!whole || !MoveFileExW(temporary.c_str(), path, MOVEFILE_REPLACE_EXISTING))
    DeleteFileW(temporary.c_str());
}

void RtfSetSnippetFont(DuiLib::CRichEditUI* edit) {
  DuiLib::CPaintManagerUI* manager = edit->GetManager();
  const int pixels =
      manager ? manager->GetDPIObj()->ToPixel(kRtfFontLogicalHeight) : kRtfFontLogicalHeight;
  const int dpi = manager ? GetDeviceCaps(manager->GetPaintDC(), LOGPIXELSY) : 96;
  edit->SetSelAll();
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  edit->GetSelectionCharFormat(cf);
  // The mask is narrowed to face and size so that the colours loaded from the RTF survive.
  cf.dwMask = CFM_FACE | CFM_SIZE;
  wcsncpy_s(cf.szFaceName, LF_FACESIZE, u"Consolas", LF_FACESIZE - 1);
  // Pixels become twips: 12 pixels at 96 dpi give 12 * 1440 / 96 = 180, which is 9 points.
  cf.yHeight = pixels * kRtfTwipsPerInch / (dpi > 0 ? dpi : 96);
  edit->SetSelectionCharFormat(cf);
  edit->SetSelNone();
}

}  // namespace

LRESULT LoadRtfIntoRichEdit(DuiLib::CRichEditUI* edit, LPCWSTR path, int lineCount) {
  if (!edit || !path || !*path) return 0;
  RtfFixBlack(path);
  // The reader only reads: opening for writing would refuse a read-only file it can show.
  CRTFReader reader(lineCount >= 1 ? lineCount + 1 : 0, 2 * std::max(0, edit->GetLimitText()));
  if (!reader.Open(path, Vrel::CFile::modeRead)) return 0;
  EDITSTREAM stream = {};
  stream.dwCookie = reinterpret_cast<DWORD_PTR>(&reader);
  stream.pfnCallback = &CRTFReader::StreamCallback;
  LRESULT streamed = 0;
  edit->TxSendMessage(EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream), &streamed);
  if (streamed > 0) RtfSetSnippetFont(edit);
  return streamed;
}
