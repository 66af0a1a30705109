#include "CodeEditor.h"

#include <algorithm>
#include <cstring>

#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

std::string EncodeUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x110000) {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace

bool CodeEditor::RecordedSetting(unsigned int message, uptr_t index, sptr_t* value) const {
  auto it = indexed_.find({message, index});
  if (it == indexed_.end()) return false;
  *value = it->second;
  return true;
}

bool CodeEditor::LastSetting(unsigned int message, uptr_t* wParam, sptr_t* lParam) const {
  auto it = last_.find(message);
  if (it == last_.end()) return false;
  *wParam = it->second.first;
  *lParam = it->second.second;
  return true;
}

int CodeEditor::StyleCallCount(unsigned int message, uptr_t style) const {
  auto it = styleCalls_.find({message, style});
  return it == styleCalls_.end() ? 0 : it->second;
}

size_t CodeEditor::Clamp(sptr_t pos) const {
  if (pos < 0) return 0;
  return std::min(static_cast<size_t>(pos), text_.size());
}

sptr_t CodeEditor::LineFromPosition(size_t pos) const {
  auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), std::min(pos, text_.size()));
  return static_cast<sptr_t>(it - lineStarts_.begin()) - 1;
}

size_t CodeEditor::LineStart(sptr_t line) const {
  if (line < 0) return 0;
  if (static_cast<size_t>(line) >= lineStarts_.size()) return text_.size();
  return lineStarts_[static_cast<size_t>(line)];
}

size_t CodeEditor::LineEnd(sptr_t line) const {
  size_t end = static_cast<size_t>(line) + 1 < lineStarts_.size()
                   ? lineStarts_[static_cast<size_t>(line) + 1]
                   : text_.size();
  size_t start = LineStart(line);
  if (end > start && text_[end - 1] == '\n') --end;
  if (end > start && text_[end - 1] == '\r') --end;
  return end;
}

void CodeEditor::Notify(SCNotification* scn) {
  scn->nmhdr.hwndFrom = hwnd_;
  scn->nmhdr.idFrom = static_cast<UINT_PTR>(GetWindowLongPtrW(hwnd_, GWLP_ID));
  HWND parent = GetParent(hwnd_);
  if (parent) SendMessageW(parent, WM_NOTIFY, scn->nmhdr.idFrom, reinterpret_cast<LPARAM>(scn));
}

void CodeEditor::NotifyModified(int type, size_t pos, const char* text, size_t length,
                                sptr_t lines) {
  if (!(modEventMask_ & type & ~SC_PERFORMED_USER)) return;
  SCNotification scn = {};
  scn.nmhdr.code = SCN_MODIFIED;
  scn.position = static_cast<Sci_Position>(pos);
  scn.modificationType = type;
  scn.text = text;
  scn.length = static_cast<Sci_Position>(length);
  scn.linesAdded = lines;
  Notify(&scn);
}

bool CodeEditor::Insert(size_t pos, std::string text) {
  if (readOnly_ || text.empty()) return false;
  pos = std::min(pos, text_.size());
  if (modEventMask_ & SC_MOD_INSERTCHECK) {
    // The handler may change what goes in (SCI_CHANGEINSERTION) while it is asked.
    std::string* outer = pendingInsertion_;
    pendingInsertion_ = &text;
    NotifyModified(SC_MOD_INSERTCHECK, pos, text.data(), text.size(), 0);
    pendingInsertion_ = outer;
    if (text.empty()) return false;
    pos = std::min(pos, text_.size());
  }
  const size_t linesBefore = lineStarts_.size();
  text_.insert(pos, text);
  styles_.insert(styles_.begin() + static_cast<std::ptrdiff_t>(pos), text.size(), 0);
  UpdateLineStarts(pos, 0, text.size());
  const sptr_t linesAdded =
      static_cast<sptr_t>(lineStarts_.size()) - static_cast<sptr_t>(linesBefore);
  if (caret_ > pos) caret_ += text.size();
  if (anchor_ > pos) anchor_ += text.size();
  if (targetStart_ > pos) targetStart_ += text.size();
  if (targetEnd_ >= pos) targetEnd_ += text.size();
  bool wasSaved = savePoint_;
  savePoint_ = false;
  ColouriseLines(pos, pos + text.size());
  NotifyModified(SC_MOD_INSERTTEXT | SC_PERFORMED_USER, pos, text_.data() + pos, text.size(),
                 linesAdded);
  if (wasSaved) NotifySavePoint(false);
  return true;
}

void CodeEditor::Delete(size_t pos, size_t length) {
  if (readOnly_ || pos >= text_.size() || length == 0) return;
  length = std::min(length, text_.size() - pos);
  std::string removed = text_.substr(pos, length);
  const size_t linesBefore = lineStarts_.size();
  text_.erase(pos, length);
  styles_.erase(styles_.begin() + static_cast<std::ptrdiff_t>(pos),
                styles_.begin() + static_cast<std::ptrdiff_t>(pos + length));
  UpdateLineStarts(pos, length, 0);
  const sptr_t linesAdded =
      static_cast<sptr_t>(lineStarts_.size()) - static_cast<sptr_t>(linesBefore);
  auto shift = [&](size_t& p) {
    if (p >= pos + length) p -= length;
    else if (p > pos) p = pos;
  };
  shift(caret_);
  shift(anchor_);
  shift(targetStart_);
  shift(targetEnd_);
  const bool wasSaved = savePoint_;
  savePoint_ = false;
  ColouriseLines(pos, pos);
  NotifyModified(SC_MOD_DELETETEXT | SC_PERFORMED_USER, pos, removed.data(), removed.size(),
                 linesAdded);
  if (wasSaved) NotifySavePoint(false);
}

void CodeEditor::NotifySavePoint(bool reached) {
  SCNotification scn = {};
  scn.nmhdr.code = reached ? SCN_SAVEPOINTREACHED : SCN_SAVEPOINTLEFT;
  Notify(&scn);
}

bool CodeEditor::IsLineStart(size_t pos) const {
  if (pos == 0) return true;
  const char before = text_[pos - 1];
  // CR LF is one line end, a CR or LF alone is one too.
  return before == '\n' || (before == '\r' && (pos == text_.size() || text_[pos] != '\n'));
}

void CodeEditor::UpdateLineStarts(size_t pos, size_t removed, size_t added) {
  // A line start depends on the bytes on both sides of it, so every start from the edit's
  // first byte to just past its new bytes is found again: an edit may join or split a CR LF
  // pair next to it. Those after move with the text.
  const size_t from = std::max<size_t>(pos, 1);
  auto first = std::lower_bound(lineStarts_.begin(), lineStarts_.end(), from);
  auto last = std::upper_bound(first, lineStarts_.end(), pos + removed);
  for (auto it = last; it != lineStarts_.end(); ++it) *it = *it - removed + added;
  std::vector<size_t> found;
  for (size_t p = from; p <= pos + added && p <= text_.size(); ++p)
    if (IsLineStart(p)) found.push_back(p);
  auto at = lineStarts_.erase(first, last);
  lineStarts_.insert(at, found.begin(), found.end());
}

size_t CodeEditor::Utf8Width(size_t at) const {
  if (at >= text_.size()) return 0;
  const auto lead = static_cast<unsigned char>(text_[at]);
  if (lead < 0x80) return 1;
  const size_t width = lead >= 0xC2 && lead <= 0xDF   ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
  if (width == 0 || at + width > text_.size()) return 0;
  // The second byte's range also rules out long forms, surrogates and code points past
  // U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead == 0xE0) low = 0xA0;
  else if (lead == 0xED) high = 0x9F;
  else if (lead == 0xF0) low = 0x90;
  else if (lead == 0xF4) high = 0x8F;
  const auto second = static_cast<unsigned char>(text_[at + 1]);
  if (second < low || second > high) return 0;
  for (size_t i = 2; i < width; ++i)
    if ((static_cast<unsigned char>(text_[at + i]) & 0xC0) != 0x80) return 0;
  return width;
}

size_t CodeEditor::CharacterStart(size_t at) const {
  auto byte = [this](size_t i) { return static_cast<unsigned char>(text_[i]); };
  if (codePage_ != SC_CP_UTF8 || at >= text_.size() || (byte(at) & 0xC0) != 0x80) return at;
  for (size_t back = 1; back <= 3 && back <= at; ++back) {
    const size_t start = at - back;
    if (Utf8Width(start) > back) return start;
    if ((byte(start) & 0xC0) != 0x80) break;
  }
  return at;
}

sptr_t CodeEditor::PositionAfter(sptr_t pos) const {
  size_t at = Clamp(pos);
  if (at >= text_.size()) return static_cast<sptr_t>(text_.size());
  if (text_[at] == '\r' && at + 1 < text_.size() && text_[at + 1] == '\n') return at + 2;
  if (codePage_ != SC_CP_UTF8) return static_cast<sptr_t>(at + 1);
  // Inside a character: its end. A byte that starts no whole character is one step.
  const size_t start = CharacterStart(at);
  if (start < at) return static_cast<sptr_t>(start + Utf8Width(start));
  return static_cast<sptr_t>(at + std::max<size_t>(Utf8Width(at), 1));
}

sptr_t CodeEditor::PositionBefore(sptr_t pos) const {
  const size_t at = Clamp(pos);
  if (at == 0) return 0;
  // Inside a character: its start.
  if (const size_t inside = CharacterStart(at); inside < at) return static_cast<sptr_t>(inside);
  if (at >= 2 && text_[at - 1] == '\n' && text_[at - 2] == '\r') return at - 2;
  return static_cast<sptr_t>(CharacterStart(at - 1));
}

bool CodeEditor::ReplaceSelection(const std::string& text) {
  if (readOnly_) return false;
  size_t start = std::min(caret_, anchor_);
  size_t end = std::max(caret_, anchor_);
  Delete(start, end - start);
  caret_ = anchor_ = start;
  size_t before = text_.size();
  if (!Insert(start, text)) return false;
  caret_ = anchor_ = start + (text_.size() - before);
  return true;
}

void CodeEditor::ColouriseLines(size_t start, size_t end) {
  if (lexer_ == SCLEX_CONTAINER) return;
  size_t from = LineStart(LineFromPosition(start));
  sptr_t lastLine = LineFromPosition(std::min(end, text_.size()));
  size_t to = static_cast<size_t>(lastLine) + 1 < lineStarts_.size()
                  ? lineStarts_[static_cast<size_t>(lastLine) + 1]
                  : text_.size();
  if (lexer_ == SCLEX_NULL) {
    std::fill(styles_.begin() + static_cast<std::ptrdiff_t>(from),
              styles_.begin() + static_cast<std::ptrdiff_t>(to), 0);
    return;
  }
  lexerWords_.Colourise(text_, &styles_, from, to);
}

int CodeEditor::LineIndentation(sptr_t line) const {
  int column = 0;
  for (size_t i = LineStart(line); i < text_.size(); ++i) {
    if (text_[i] == ' ') ++column;
    else if (text_[i] == '\t') column = (column / tabWidth_ + 1) * tabWidth_;
    else break;
  }
  return column;
}

void CodeEditor::SetLineIndentation(sptr_t line, int indentation) {
  if (line < 0 || static_cast<size_t>(line) >= lineStarts_.size()) return;
  indentation = std::max(indentation, 0);
  size_t start = LineStart(line);
  size_t end = start;
  while (end < text_.size() && (text_[end] == ' ' || text_[end] == '\t')) ++end;
  std::string blanks;
  int column = 0;
  if (useTabs_ && tabWidth_ > 0) {
    for (; column + tabWidth_ <= indentation; column += tabWidth_) blanks += '\t';
  }
  blanks.append(static_cast<size_t>(indentation - column), ' ');
  if (text_.compare(start, end - start, blanks) == 0) return;
  // The caret keeps its place relative to the text after the indentation.
  size_t caretAfter = caret_ >= end ? caret_ - end : 0;
  bool caretInside = caret_ >= start;
  Delete(start, end - start);
  Insert(start, blanks);
  if (caretInside) caret_ = anchor_ = std::min(start + blanks.size() + caretAfter, text_.size());
}

sptr_t CodeEditor::CopyOut(const std::string& bytes, char* out) const {
  if (out) {
    std::memcpy(out, bytes.data(), bytes.size());
    out[bytes.size()] = 0;
  }
  return static_cast<sptr_t>(bytes.size());
}

sptr_t CodeEditor::CopyBytes(const std::string& bytes, char* out) const {
  if (out) std::memcpy(out, bytes.data(), bytes.size());
  return static_cast<sptr_t>(bytes.size());
}

sptr_t CodeEditor::TextWidth(int style, const char* text) const {
  if (!text) return 0;
  std::u16string wide = pt::Utf8ToUtf16(text);
  sptr_t size = 10;
  RecordedSetting(SCI_STYLESETSIZE, static_cast<uptr_t>(style), &size);
  auto font = properties_.find("style.font." + std::to_string(style));
  std::u16string face = font != properties_.end() ? pt::Utf8ToUtf16(font->second) : u"Verdana";
  HDC dc = GetDC(hwnd_);
  int height = -((static_cast<int>(size) + magnification_) * 96 + 36) / 72;
  HFONT hfont = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                            0, 0, face.c_str());
  HGDIOBJ old = SelectObject(dc, hfont);
  SIZE extent = {};
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
  SelectObject(dc, old);
  DeleteObject(hfont);
  ReleaseDC(hwnd_, dc);
  return extent.cx;
}

void CodeEditor::Paint(HDC dc, const RECT& client) const {
  auto setting = [this](unsigned int message, int style, sptr_t fallback) {
    sptr_t value = fallback;
    if (!RecordedSetting(message, static_cast<uptr_t>(style), &value))
      RecordedSetting(message, STYLE_DEFAULT, &value);
    return value;
  };
  const COLORREF back = static_cast<COLORREF>(setting(SCI_STYLESETBACK, STYLE_DEFAULT, 0xFFFFFF));
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &client, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  const int size = static_cast<int>(setting(SCI_STYLESETSIZE, STYLE_DEFAULT, 10));
  const int lineHeight = ((size + magnification_) * 96 + 36) / 72 + 4;
  const int left = 8;
  for (size_t line = 0; line < lineStarts_.size(); ++line) {
    const int top = static_cast<int>(line) * lineHeight + 2;
    if (top > client.bottom) break;
    const size_t end = LineEnd(static_cast<sptr_t>(line));
    int x = left;
    for (size_t at = LineStart(static_cast<sptr_t>(line)); at < end;) {
      const int style = at < styles_.size() ? styles_[at] : 0;
      size_t run = at + 1;
      while (run < end && (run < styles_.size() ? styles_[run] : 0) == style) ++run;
      std::string bytes = text_.substr(at, run - at);
      for (char& ch : bytes)
        if (ch == '\t') ch = ' ';
      const std::u16string wide = pt::Utf8ToUtf16(bytes);
      sptr_t bold = 0;
      RecordedSetting(SCI_STYLESETBOLD, static_cast<uptr_t>(style), &bold);
      HFONT font = CreateFontW(-(lineHeight - 4), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                               FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, u"Consolas");
      HGDIOBJ old = SelectObject(dc, font);
      SetTextColor(dc, static_cast<COLORREF>(setting(SCI_STYLESETFORE, style, 0)));
      TextOutW(dc, x, top, wide.c_str(), static_cast<int>(wide.size()));
      SIZE extent = {};
      GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
      x += extent.cx;
      SelectObject(dc, old);
      DeleteObject(font);
      at = run;
    }
  }
}

void CodeEditor::SetMagnification(int magnification) {
  magnification = std::clamp(magnification, -10, 20);
  if (magnification == magnification_) return;
  magnification_ = magnification;
  SCNotification scn = {};
  scn.nmhdr.code = SCN_MAGNIFIED;
  Notify(&scn);
}

void CodeEditor::MagnifyBy(int step) { SetMagnification(magnification_ + step); }

void CodeEditor::TypeCharacter(char32_t ch) {
  if (readOnly_) return;
  std::string bytes;
  if (ch == U'\r' || ch == U'\n') {
    bytes = eolMode_ == SC_EOL_CRLF ? "\r\n" : eolMode_ == SC_EOL_CR ? "\r" : "\n";
  } else {
    bytes = EncodeUtf8(ch);
  }
  // Nothing went in (the parent refused the insertion): no character was added.
  if (!ReplaceSelection(bytes)) return;
  SCNotification scn = {};
  scn.nmhdr.code = SCN_CHARADDED;
  scn.ch = static_cast<int>(ch == U'\r' ? U'\n' : ch);
  scn.position = static_cast<Sci_Position>(caret_);
  Notify(&scn);
}

void CodeEditor::Paste() {
  if (readOnly_ || !OpenClipboard(hwnd_)) return;
  std::u16string wide;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (auto* chars = static_cast<const WCHAR*>(GlobalLock(data))) {
      wide = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  if (!wide.empty()) ReplaceSelection(pt::Utf16ToUtf8(wide));
}

bool CodeEditor::CopySelection() {
  size_t start = std::min(caret_, anchor_);
  size_t end = std::max(caret_, anchor_);
  if (start == end || !OpenClipboard(hwnd_)) return false;
  std::u16string wide = pt::Utf8ToUtf16(std::string_view(text_).substr(start, end - start));
  bool copied = false;
  if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(WCHAR))) {
    if (void* chars = GlobalLock(block)) {
      std::memcpy(chars, wide.c_str(), (wide.size() + 1) * sizeof(WCHAR));
      GlobalUnlock(block);
      EmptyClipboard();
      copied = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
    }
    if (!copied) GlobalFree(block);
  }
  CloseClipboard();
  return copied;
}

void CodeEditor::DeleteBack() {
  if (readOnly_) return;
  if (caret_ != anchor_) {
    ReplaceSelection(std::string());
    return;
  }
  if (caret_ == 0) return;
  size_t start = caret_ - 1;
  while (start > 0 && (static_cast<unsigned char>(text_[start]) & 0xC0) == 0x80) --start;
  if (start > 0 && text_[start] == '\n' && text_[start - 1] == '\r') --start;
  Delete(start, caret_ - start);
  caret_ = anchor_ = start;
}
