// The whole-text parts of the card text helpers: colours, one style for all text, the
// file-size text, the symbol face, the signed-in user's own name, fitting an edit to its
// text and the offset of a line.
#include "chat/items/richtext/RichText.h"

#include <algorithm>

#include "chat/input/MarkdownUIRichEdit.h"
#include "duilib/HighContrast.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"
#include "skarn/Globals.h"
#include "win32/WinGdi.h"
#include "win32/WideCrt.h"

namespace richtext {

namespace {

int HexValue(WCHAR c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// The leading hexadecimal digits, at most eight of them, so no text overflows the colour.
DWORD ReadHexColor(const WCHAR* text) {
  if (!text) return 0;
  if (*text == u'#') ++text;
  DWORD value = 0;
  for (int i = 0; i < 8; ++i) {
    const int digit = HexValue(text[i]);
    if (digit < 0) break;
    value = (value << 4) | static_cast<DWORD>(digit);
  }
  return value;
}

void CollapseSelection(CMarkdownUIRichEdit* edit) { edit->SetSel(-1, -1); }

}  // namespace

DWORD ParseColorArgb(const WCHAR* text) { return ReadHexColor(text) | 0xFF000000u; }

COLORREF ParseColorRef(const WCHAR* text) {
  const DWORD argb = ParseColorArgb(text);
  return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

void ApplyTextStyle(CMarkdownUIRichEdit* edit, const TemplateTextStyle& style) {
  if (!edit) return;
  edit->SetSelAll();
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  // In high contrast the system's colours stand; the style's would fight them.
  if (!DuiLib::HighContrastSupportAndModeON()) {
    cf.dwMask |= CFM_COLOR;
    const WCHAR* color = style.link ? kLinkColor : style.color.GetString();
    if (style.inverse) color = kMentionTextColor;
    cf.crTextColor = ParseColorRef(color);
  } else {
    cf.dwEffects |= CFE_AUTOCOLOR;
  }
  if (style.bold) {
    cf.dwMask |= CFM_BOLD;
    cf.dwEffects |= CFE_BOLD;
  }
  if (style.italic) {
    cf.dwMask |= CFM_ITALIC;
    cf.dwEffects |= CFE_ITALIC;
  }
  edit->SetSelectionCharFormat(cf);
  CollapseSelection(edit);
}

Vrel::CStringW FormatFileSize(int64_t bytes) {
  Vrel::CStringW text;
  if (bytes == 0) return Vrel::CStringW(u"0 bytes");
  const float kb = static_cast<float>(bytes) / 1024.0f;
  if (kb >= 0 && kb < 1) {
    text.Format(u"%d bytes", static_cast<int>(bytes));
    return text;
  }
  const float mb = kb / 1024.0f;
  if (mb > 0 && mb < 1) {
    text.Format(u"%0.0f KB", static_cast<double>(kb));
    return text;
  }
  const float gb = mb / 1024.0f;
  if (gb > 0 && gb < 1) text.Format(u"%0.1f MB", static_cast<double>(mb));
  else text.Format(u"%0.1f GB", static_cast<double>(gb));
  return text;
}

namespace {

int CALLBACK OnSymbolFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM param) {
  const auto* record = reinterpret_cast<const ENUMLOGFONTEXW*>(font);
  *reinterpret_cast<bool*>(param) = _wcsicmp(record->elfFullName, kSymbolFace) == 0;
  return 0;  // the first family reported decides
}

bool HasSymbolFace() {
  bool found = false;
  HDC hdc = CreateICW(u"DISPLAY", nullptr, nullptr, nullptr);
  if (!hdc) return false;
  LOGFONTW wanted = {};
  wanted.lfCharSet = DEFAULT_CHARSET;
  std::copy_n(kSymbolFace, std::char_traits<WCHAR>::length(kSymbolFace), wanted.lfFaceName);
  EnumFontFamiliesExW(hdc, &wanted, &OnSymbolFamily, reinterpret_cast<LPARAM>(&found), 0);
  DeleteDC(hdc);
  return found;
}

}  // namespace

Vrel::CStringW GetSymbolFontName() {
  static const bool found = HasSymbolFace();
  return found ? Vrel::CStringW(kSymbolFace)
               : Vrel::CStringW(Skarn::g_strDefaultFont_Tahoma.c_str());
}

bool IsOwnJid(const WCHAR* text) {
  if (!text || !*text) return false;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* self = messenger ? messenger->GetMyself() : nullptr;
  const WCHAR* name = self ? self->GetScreenName() : nullptr;
  return name && _wcsicmp(text, name) == 0;
}

void FitRichEditToText(CMarkdownUIRichEdit* edit, int width) {
  if (!edit) return;
  DuiLib::CPaintManagerUI* pm = edit->GetManager();
  RECT inset = edit->GetInset();
  if (pm) inset = pm->GetDPIObj()->ToPixel(inset);
  const SIZE text = edit->GetNaturalSize(width - inset.left - inset.right);
  const int height = text.cy + inset.top + inset.bottom;
  const int fitted = text.cx + inset.left + inset.right;
  if (edit->GetFixedHeight(true) != height) edit->SetFixedHeight(height, true);
  if (edit->GetFixedWidth(true) != fitted) edit->SetFixedWidth(fitted, true);
}

int GetLineOffsetY(CMarkdownUIRichEdit* edit, int line) {
  if (!edit) return 0;
  const int fixed = edit->GetFixedHeight(true);
  if (line < 0 || edit->GetLineCount() <= line) return fixed;
  const long first = edit->LineIndex(line);
  if (first < 0) return fixed;
  const RECT& rc = edit->GetPos();
  RECT inset = edit->GetInset();
  if (DuiLib::CPaintManagerUI* pm = edit->GetManager()) inset = pm->GetDPIObj()->ToPixel(inset);
  const POINT at = edit->PosFromChar(first);
  if (at.y >= rc.top + inset.top) return at.y - rc.top - inset.top;
  return fixed;
}

}  // namespace richtext
