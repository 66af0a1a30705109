// The rich edit's edit commands (the clipboard's copy, paste and cut, clear, undo and redo
// keys) and the text services' message entry.

#include <algorithm>

#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "duilib/Win32Deps.h"
#include "win32/WinClipboard.h"

namespace DuiLib {

void CRichEditUI::Copy() {
  long s, e;
  GetSel(s, e);
  if (s == e) return;
  const std::u16string text =
      m_sText.Str().substr(static_cast<size_t>(s), static_cast<size_t>(e - s));
  HWND owner = m_pManager ? m_pManager->GetPaintWindow() : nullptr;
  if (!OpenClipboard(owner)) return;
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(WCHAR));
  if (auto* p = static_cast<WCHAR*>(block ? GlobalLock(block) : nullptr)) {
    std::copy(text.begin(), text.end(), p);
    p[text.size()] = 0;
    GlobalUnlock(block);
    if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
  }
  CloseClipboard();
}

void CRichEditUI::Paste() {
  if (m_bReadOnly) return;
  HWND owner = m_pManager ? m_pManager->GetPaintWindow() : nullptr;
  if (!OpenClipboard(owner)) return;
  std::u16string text;
  HANDLE block = GetClipboardData(CF_UNICODETEXT);
  if (const auto* p = static_cast<const WCHAR*>(block ? GlobalLock(block) : nullptr)) {
    const size_t room = GlobalSize(block) / sizeof(WCHAR);
    size_t n = 0;
    while (n < room && p[n]) ++n;
    text.assign(p, n);
    GlobalUnlock(block);
  }
  CloseClipboard();
  long s, e;
  GetSel(s, e);
  ReplaceRange(s, e, text, InsertionFormat(), EditKind::Replacement);
}

void CRichEditUI::Cut() {
  if (m_bReadOnly) return;
  Copy();
  Clear();
}

void CRichEditUI::Clear() {
  if (m_bReadOnly) return;
  long s, e;
  GetSel(s, e);
  if (s != e) ReplaceRange(s, e, std::u16string(), InsertionFormat(), EditKind::Deletion);
}

bool CRichEditUI::RunEditCommand(WPARAM key) {
  switch (key) {
    case 'A': SetSelAll(); return true;
    case 'C': Copy(); return true;
    case 'V': Paste(); return true;
    case 'X': Cut(); return true;
    case 'Z':
      if (!m_bReadOnly) Undo();
      return true;
    case 'Y':
      if (!m_bReadOnly) Redo();
      return true;
    default: return false;
  }
}

bool CRichEditUI::MoveCaretToEdge(WPARAM key) {
  if ((key != VK_HOME && key != VK_END) || GetKeyState(VK_SHIFT) < 0) return false;
  long target = 0;
  if (GetKeyState(VK_CONTROL) < 0) {
    target = key == VK_HOME ? 0 : GetTextLength();
  } else {
    const std::vector<TLine> lines = Lines();
    const size_t line = static_cast<size_t>(LineFromChar(m_iCaret));
    if (line < lines.size()) target = key == VK_HOME ? lines[line].start : lines[line].end;
  }
  SetSel(target, target);
  return true;
}

HRESULT CRichEditUI::TxSendMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const std::u16string& text = m_sText.Str();
  if (msg == EM_GETTEXTLENGTHEX) {
    auto* info = reinterpret_cast<const GETTEXTLENGTHEX*>(wParam);
    if (!info || info->codepage != 1200) return E_INVALIDARG;
    if (result) *result = static_cast<LRESULT>(text.size());
    return S_OK;
  }
  if (msg == EM_GETOLEINTERFACE) {
    auto* out = reinterpret_cast<IRichEditOle**>(lParam);
    if (!out) return E_INVALIDARG;
    *out = GetRichEditOle();
    if (result) *result = 1;
    return S_OK;
  }
  if (msg == EM_POSFROMCHAR) {
    auto* out = reinterpret_cast<POINTL*>(wParam);
    if (!out) return E_INVALIDARG;
    const POINT pt = GetCharPos(static_cast<long>(lParam));
    *out = {pt.x, pt.y};
    if (result) *result = 0;
    return S_OK;
  }
  if (msg == EM_CHARFROMPOS) {
    const auto* in = reinterpret_cast<const POINTL*>(lParam);
    if (!in) return E_INVALIDARG;
    if (result) *result = CharFromPos(POINT{in->x, in->y});
    return S_OK;
  }
  if (msg == EM_LINEINDEX || msg == EM_LINEFROMCHAR) {
    const LRESULT answer = msg == EM_LINEINDEX ? LineIndex(static_cast<int>(wParam))
                                               : LineFromChar(static_cast<long>(wParam));
    if (result) *result = answer;
    return S_OK;
  }
  if (msg == EM_STREAMIN) {
    const LRESULT streamed = StreamIn(wParam, reinterpret_cast<EDITSTREAM*>(lParam));
    if (result) *result = streamed;
    return S_OK;
  }
  if (msg == EM_EXLIMITTEXT) {
    SetLimitText(static_cast<int>(lParam));
    if (result) *result = 0;
    return S_OK;
  }
  if (msg == WM_VSCROLL) {
    LONG min = 0, max = 0, pos = 0, page = 0;
    TxGetVScroll(&min, &max, &pos, &page);
    const int line = std::max(1, ToPixel(14));
    switch (LOWORD(wParam)) {
      case SB_THUMBPOSITION:
      case SB_THUMBTRACK: pos = HIWORD(wParam); break;
      case SB_PAGEUP: pos -= page; break;
      case SB_PAGEDOWN: pos += page; break;
      case SB_LINEUP: pos -= line; break;
      case SB_LINEDOWN: pos += line; break;
      default: return E_INVALIDARG;
    }
    SetVScrollPos(static_cast<int>(pos));
    if (result) *result = 0;
    return S_OK;
  }
  if (msg == EM_GETFIRSTVISIBLELINE) {
    if (result) *result = GetFirstVisibleLine();
    return S_OK;
  }
  if (msg == EM_FINDWORDBREAK) {
    if (result) *result = FindWordBreak(static_cast<int>(wParam), static_cast<long>(lParam));
    return S_OK;
  }
  if (msg == EM_GETLANGOPTIONS || msg == EM_SETLANGOPTIONS) {
    if (msg == EM_SETLANGOPTIONS) SetLangOptions(static_cast<DWORD>(lParam));
    if (result) *result = msg == EM_GETLANGOPTIONS ? static_cast<LRESULT>(m_dwLangOptions) : 1;
    return S_OK;
  }
  if (msg == WM_KEYDOWN) {
    if (GetKeyState(VK_CONTROL) >= 0 || !RunEditCommand(wParam)) return E_NOTIMPL;
    if (result) *result = 0;
    return S_OK;
  }
  if (msg != EM_GETTEXTEX) return E_NOTIMPL;
  auto* info = reinterpret_cast<const GETTEXTEX*>(wParam);
  auto* out = reinterpret_cast<WCHAR*>(lParam);
  if (!info || !out || info->codepage != 1200 || info->cb < sizeof(WCHAR)) return E_INVALIDARG;
  // The buffer holds cb bytes: at most cb / 2 - 1 characters and the ending zero.
  const size_t room = info->cb / sizeof(WCHAR) - 1;
  const size_t n = text.size() < room ? text.size() : room;
  for (size_t i = 0; i < n; ++i) out[i] = text[i];
  out[n] = 0;
  if (result) *result = static_cast<LRESULT>(n);
  return S_OK;
}

void CRichEditUI::OnTxNotify(DWORD, void*) {}

}  // namespace DuiLib
