#include "duilib/RichEditUI.h"

#include <algorithm>
#include <cstdint>

#include "duilib/AccProxyObject.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/RichEditKeptLayout.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

namespace {

COLORREF ColorRefFromArgb(DWORD argb) {
  return RGB((argb >> 16) & 0xFFu, (argb >> 8) & 0xFFu, argb & 0xFFu);
}

constexpr WCHAR kVkApps = 0x5D;

// The window message a pointer event stands for; 0 for other events.
UINT PointerMessageOf(int type) {
  switch (type) {
    case UIEVENT_MOUSEMOVE: return WM_MOUSEMOVE;
    case UIEVENT_SETCURSOR: return WM_SETCURSOR;
    case UIEVENT_BUTTONDOWN: return WM_LBUTTONDOWN;
    case UIEVENT_BUTTONUP: return WM_LBUTTONUP;
    case UIEVENT_DBLCLICK: return WM_LBUTTONDBLCLK;
    case UIEVENT_RBUTTONDOWN: return WM_RBUTTONDOWN;
    case UIEVENT_SCROLLWHEEL: return WM_MOUSEWHEEL;
    default: return 0;
  }
}

}  // namespace

namespace {

// Faces are few (the UI's fonts and a code face), so the table only grows by a handful.
std::vector<std::u16string>& FaceTable() {
  static std::vector<std::u16string> faces{u""};
  return faces;
}

}  // namespace

std::u16string_view CRichEditUI::FaceName(WORD face) {
  const std::vector<std::u16string>& faces = FaceTable();
  return face < faces.size() ? std::u16string_view(faces[face]) : std::u16string_view();
}

WORD CRichEditUI::FaceNumber(std::u16string_view name) {
  std::vector<std::u16string>& faces = FaceTable();
  for (size_t i = 0; i < faces.size(); ++i)
    if (faces[i] == name) return static_cast<WORD>(i);
  if (faces.size() >= 0xFFFF) return 0;
  faces.emplace_back(name);
  return static_cast<WORD>(faces.size() - 1);
}

void CRichEditUI::TCharFormat::Apply(const CHARFORMAT2W& cf) {
  DWORD m = cf.dwMask & kSupportedMask;
  mask |= m;
  // Every supported mask bit governs the effect bit of the same value.
  effects = (effects & ~m) | (cf.dwEffects & m);
  if (m & CFM_COLOR) color = cf.crTextColor;
  if (m & CFM_BACKCOLOR) back = cf.crBackColor;
  if (m & CFM_UNDERLINETYPE) underlineType = cf.bUnderlineType;
  if (m & CFM_SIZE) height = cf.yHeight;
  if (m & CFM_FACE) {
    const WCHAR* name = cf.szFaceName;
    size_t n = 0;
    while (n < LF_FACESIZE && name[n]) ++n;
    face = FaceNumber(std::u16string_view(name, n));
  }
}

CRichEditUI::TCharFormat CRichEditUI::TCharFormat::Overlaid(const TCharFormat& over) const {
  TCharFormat r = *this;
  r.mask |= over.mask;
  r.effects = (effects & ~over.mask) | (over.effects & over.mask);
  if (over.mask & CFM_COLOR) r.color = over.color;
  if (over.mask & CFM_BACKCOLOR) r.back = over.back;
  if (over.mask & CFM_UNDERLINETYPE) r.underlineType = over.underlineType;
  if (over.mask & CFM_SIZE) r.height = over.height;
  if (over.mask & CFM_FACE) r.face = over.face;
  return r;
}

CRichEditUI::CRichEditUI() {
  m_cfDefault.mask = kSupportedMask;
  m_cfDefault.effects = CFE_AUTOCOLOR | CFE_AUTOBACKCOLOR;
  m_uTextStyle = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
}

CRichEditUI::~CRichEditUI() {
  DetachRichEditOle();
  WipeText();
}

LPCTSTR CRichEditUI::GetClass() const { return u"RichEditUI"; }

LPVOID CRichEditUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"RichEdit") == 0) return static_cast<CRichEditUI*>(this);
  if (CompareNoCase(pt::WideView(name), u"Label") == 0) return nullptr;
  return CLabelUI::GetInterface(name);
}

bool CRichEditUI::TakesReturnKey() const {
  if (!m_bMultiLine) return false;
  return GetKeyState(VK_CONTROL) < 0 ? m_bWantCtrlReturn : m_bWantReturn;
}

UINT CRichEditUI::GetControlFlags() const {
  if (!IsEnabled()) return CControlUI::GetControlFlags();
  UINT flags = UIFLAG_TABSTOP | UIFLAG_SETCURSOR;
  if (m_bWantReturn) flags |= UIFLAG_WANTRETURN;
  return flags;
}

void CRichEditUI::SetText(LPCTSTR text) {
  std::u16string value = WithoutEmbeddings(std::u16string(pt::WideView(text)));
  m_aHtmlLinks.clear();
  m_aHtmlLinkRuns.clear();
  if (value == m_sText.Str() && m_aFormats.empty()) return;
  TakeEmbeddedObjects(0, GetTextLength());
  EmptyUndoBuffer();
  m_bTypingOpen = false;
  m_aFormats.assign(value.size(), TCharFormat{});
  m_iSelStart = m_iCaret = 0;
  m_cfInsert = TCharFormat{};
  m_aLinks.clear();
  // Positions of the old text mean nothing in the new one.
  m_aFocusItems.clear();
  m_iFocusItem = -1;
  m_chrgHighlight = {0, 0};
  m_pfLast = TParaFormat{};
  ChangeText(std::move(value));
}

void CRichEditUI::ChangeText(std::u16string text) {
  ForgetLayout();
  WipeText();
  m_sText = CDuiString(std::move(text));
  if (m_bAutoWidth || m_bAutoHeight) NeedParentUpdate();
  Invalidate();
  TextChanged();
}

void CRichEditUI::TextChanged() {
  if (m_bTellingChange) {
    m_bChangedAgain = true;
    return;
  }
  m_bTellingChange = true;
  do {
    m_bChangedAgain = false;
    OnTxNotify(EN_CHANGE, nullptr);
    if ((m_dwEventMask & ENM_CHANGE) && m_pManager)
      m_pManager->SendNotify(this, DUI_MSGTYPE_TEXTCHANGED);
    // A shorter text may leave the scroll past its end.
    if (m_iScrollY > 0) SetVScrollPos(m_iScrollY);
    RequestResizeIfChanged();
  } while (m_bChangedAgain);
  m_bTellingChange = false;
}

long CRichEditUI::GetTextLength(DWORD) const { return m_sText.GetLength(); }

void CRichEditUI::SetReadOnly(bool readOnly) {
  m_bReadOnly = readOnly;
  Invalidate();
}

void CRichEditUI::SetMultiLine(bool multiLine) {
  m_bMultiLine = multiLine;
  ForgetLayout();
  NeedParentUpdate();
  Invalidate();
}

void CRichEditUI::SetOutline(bool outline) {
  m_bOutline = outline;
  Invalidate();
}

void CRichEditUI::SetTextColor(DWORD color) {
  CLabelUI::SetTextColor(color);
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  cf.dwMask = CFM_COLOR;
  cf.crTextColor = ColorRefFromArgb(color);
  m_cfDefault.Apply(cf);
  ForgetLayout();
}

// ---- selection ----------------------------------------------------------------------------

int CRichEditUI::SetSel(long start, long end) {
  const long len = GetTextLength();
  if (start < 0) {
    long at = std::max(m_iSelStart, m_iCaret);
    start = end = at;
  } else if (end < 0) {
    end = len;
  }
  start = std::min(start, len);
  end = std::min(end, len);
  const long oldStart = m_iSelStart, oldCaret = m_iCaret;
  if (start != m_iSelStart || end != m_iCaret) {
    m_cfInsert = TCharFormat{};
    m_bTypingOpen = false;
  }
  m_iSelStart = start;
  m_iCaret = end;
  // Nothing this field paints shows the selection or the caret, so moving them repaints
  // nothing: a caret move in a long message costs no paint of every line that shows.
  SelectionMoved(oldStart, oldCaret);
  return static_cast<int>(m_iCaret);
}

void CRichEditUI::GetSel(long& start, long& end) const {
  start = std::min(m_iSelStart, m_iCaret);
  end = std::max(m_iSelStart, m_iCaret);
}

CDuiString CRichEditUI::GetSelText() const {
  long s, e;
  GetSel(s, e);
  return CDuiString(m_sText.Str().substr(static_cast<size_t>(s), static_cast<size_t>(e - s)));
}

void CRichEditUI::ReplaceSel(LPCTSTR text, bool canUndo) {
  long s, e;
  GetSel(s, e);
  TCharFormat fmt = InsertionFormat();
  ReplaceRange(s, e, std::u16string(pt::WideView(text)), fmt,
               canUndo ? EditKind::Programmatic : EditKind::Untracked);
}

void CRichEditUI::ReplaceRange(long start, long end, const std::u16string& typed,
                               const TCharFormat& fmt, EditKind kind) {
  TRangeContent content;
  content.text = FitToLimit(start, end, WithoutEmbeddings(typed));
  if (content.text.empty() && start == end) return;
  content.formats.assign(content.text.size(), fmt);
  RecordEdit(start, end, std::move(content), kind);
  // The insertion point's format lasts while typing goes on at the same place.
  m_cfInsert = fmt;
}

CRichEditUI::TRangeContent CRichEditUI::SwapRange(long start, long end, TRangeContent content) {
  TRangeContent out;
  const size_t s = static_cast<size_t>(start), n = static_cast<size_t>(end - start);
  out.objects = TakeEmbeddedObjects(start, end);
  out.text = m_sText.Str().substr(s, n);
  out.formats.assign(m_aFormats.begin() + start, m_aFormats.begin() + end);
  std::u16string value = m_sText.Str();
  value.replace(s, n, content.text);
  m_aFormats.erase(m_aFormats.begin() + start, m_aFormats.begin() + end);
  m_aFormats.insert(m_aFormats.begin() + start, content.formats.begin(), content.formats.end());
  const unsigned version = m_nTextVersion;
  WipeText();
  m_sText = CDuiString(std::move(value));
  LayoutEdited(start, static_cast<long>(n), static_cast<long>(content.text.size()), version);
  PutEmbeddedObjects(start, std::move(content.objects));
  if (m_bAutoWidth || m_bAutoHeight) NeedParentUpdate();
  Invalidate();
  return out;
}

void CRichEditUI::RecordEdit(long start, long end, TRangeContent content, EditKind kind) {
  const long inserted = static_cast<long>(content.text.size());
  TRangeContent removed = SwapRange(start, end, std::move(content));
  m_iSelStart = m_iCaret = start + inserted;
  const bool goesOn = kind == EditKind::Typing && start == end && m_bTypingOpen &&
                      !m_aUndo.empty() && m_aUndo.back().kind == EditKind::Typing &&
                      m_aUndo.back().start + m_aUndo.back().inText == start;
  if (kind == EditKind::Untracked) {
    EmptyUndoBuffer();
  } else if (goesOn) {
    m_aUndo.back().inText += inserted;
  } else {
    m_aRedo.clear();
    TUndoStep step;
    step.start = start;
    step.inText = inserted;
    step.stored = std::move(removed);
    step.kind = kind;
    m_aUndo.push_back(std::move(step));
  }
  m_bTypingOpen = kind == EditKind::Typing;
  // As the platform's edit does, an edit tells of the selection first, moved or not (its
  // content changed), then of the change: a listener of the change finds the selection it
  // follows already told.
  SelectionEdited();
  TextChanged();
}

bool CRichEditUI::SwapStep(std::vector<TUndoStep>& from, std::vector<TUndoStep>& to) {
  if (from.empty()) return false;
  TUndoStep step = std::move(from.back());
  from.pop_back();
  if (step.kind == EditKind::Format) {
    SwapFormatStep(step);
    to.push_back(std::move(step));
    return true;
  }
  const long back = static_cast<long>(step.stored.text.size());
  step.stored = SwapRange(step.start, step.start + step.inText, std::move(step.stored));
  step.inText = back;
  m_iSelStart = m_iCaret = step.start + back;
  m_cfInsert = TCharFormat{};
  m_bTypingOpen = false;
  to.push_back(std::move(step));
  // As the platform's edit does, an edit tells of the selection first, moved or not (its
  // content changed), then of the change: a listener of the change finds the selection it
  // follows already told.
  SelectionEdited();
  TextChanged();
  return true;
}

bool CRichEditUI::Undo() { return SwapStep(m_aUndo, m_aRedo); }

bool CRichEditUI::Redo() { return SwapStep(m_aRedo, m_aUndo); }

void CRichEditUI::EmptyUndoBuffer() {
  m_aUndo.clear();
  m_aRedo.clear();
}

void CRichEditUI::SelectionMoved(long start, long caret) {
  if (start == m_iSelStart && caret == m_iCaret) return;
  SelectionEdited();
}

void CRichEditUI::SelectionEdited() {
  if ((m_dwEventMask & ENM_SELCHANGE) && m_pManager)
    m_pManager->SendNotify(this, DUI_MSGTYPE_SELECTCHANGED);
}

// ---- formats ------------------------------------------------------------------------------

CRichEditUI::TCharFormat CRichEditUI::EffectiveFormatAt(long cp) const {
  if (cp < 0 || static_cast<size_t>(cp) >= m_aFormats.size()) return m_cfDefault;
  return m_cfDefault.Overlaid(m_aFormats[static_cast<size_t>(cp)]);
}

// What a character typed at the caret gets: the format of the character before it (at the
// start of the text, of the first character; over a selection, of the selection's first
// character, as the platform's edit does), what was set at the caret laid over it. Kept as a
// character's own fields so it survives a change of the default only where it was set.
CRichEditUI::TCharFormat CRichEditUI::InsertionFormat() const {
  long s, e;
  GetSel(s, e);
  const long from = s < e || s == 0 ? s : s - 1;
  TCharFormat own = static_cast<size_t>(from) < m_aFormats.size()
                        ? m_aFormats[static_cast<size_t>(from)]
                        : TCharFormat{};
  TCharFormat typed = own.Overlaid(m_cfInsert);
  // A break typed here ends a paragraph of the same format as the one it splits.
  typed.SetPara(ParaFormatAt(s));
  return typed;
}

namespace {}  // namespace

void CRichEditUI::FillRecord(CHARFORMAT2W& cf, DWORD mask, const TCharFormat& f) {
  UINT size = cf.cbSize;
  cf = CHARFORMAT2W{};
  cf.cbSize = size ? size : sizeof(CHARFORMAT2W);
  cf.dwMask = mask;
  cf.dwEffects = f.effects & mask;
  cf.crTextColor = f.color;
  cf.crBackColor = f.back;
  cf.bUnderlineType = f.underlineType;
  cf.yHeight = f.height;
  const std::u16string_view face = FaceName(f.face);
  std::copy_n(face.begin(), std::min<size_t>(face.size(), LF_FACESIZE - 1), cf.szFaceName);
}

bool CRichEditUI::SetDefaultCharFormat(CHARFORMAT2W& cf) {
  m_cfDefault.Apply(cf);
  ForgetLayout();
  Invalidate();
  return true;
}

DWORD CRichEditUI::GetDefaultCharFormat(CHARFORMAT2W& cf) const {
  FillRecord(cf, kSupportedMask, m_cfDefault);
  return cf.dwMask;
}

bool CRichEditUI::SetSelectionCharFormat(CHARFORMATW& cf) {
  if (cf.cbSize != sizeof(CHARFORMATW)) return false;
  CHARFORMAT2W wide = {};
  wide.cbSize = sizeof(wide);
  // The older record has no background, underline type or link fields.
  wide.dwMask = cf.dwMask & (CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR);
  wide.dwEffects = cf.dwEffects;
  wide.crTextColor = cf.crTextColor;
  return SetSelectionCharFormat(wide);
}

bool CRichEditUI::SetSelectionCharFormat(CHARFORMAT2W& cf) {
  long s, e;
  GetSel(s, e);
  if (s == e) {
    m_cfInsert.Apply(cf);
    return true;
  }
  std::vector<TCharFormat> before(m_aFormats.begin() + s, m_aFormats.begin() + e);
  // The record read once (its face looked up once), then laid on each character.
  TCharFormat over;
  over.Apply(cf);
  for (long i = s; i < e; ++i) {
    TCharFormat& f = m_aFormats[static_cast<size_t>(i)];
    f = f.Overlaid(over);
  }
  LayoutEdited(s, e - s, e - s, m_nTextVersion);
  Invalidate();
  RecordFormatStep(s, std::move(before), nullptr, m_iSelStart, m_iCaret);
  return true;
}

DWORD CRichEditUI::GetSelectionCharFormat(CHARFORMAT2W& cf) const {
  long s, e;
  GetSel(s, e);
  if (s == e) {
    TCharFormat f = m_cfDefault.Overlaid(InsertionFormat());
    FillRecord(cf, kSupportedMask, f);
    return cf.dwMask;
  }
  TCharFormat first = EffectiveFormatAt(s);
  DWORD same = kSupportedMask;
  for (long i = s + 1; i < e && same; ++i) {
    TCharFormat f = EffectiveFormatAt(i);
    same &= ~(f.effects ^ first.effects);
    if (f.color != first.color) same &= ~static_cast<DWORD>(CFM_COLOR);
    if (f.back != first.back) same &= ~static_cast<DWORD>(CFM_BACKCOLOR);
    if (f.underlineType != first.underlineType) same &= ~static_cast<DWORD>(CFM_UNDERLINETYPE);
    if (f.height != first.height) same &= ~static_cast<DWORD>(CFM_SIZE);
    if (f.face != first.face) same &= ~static_cast<DWORD>(CFM_FACE);
  }
  FillRecord(cf, same, first);
  return cf.dwMask;
}

DWORD CRichEditUI::SetEventMask(DWORD mask) {
  DWORD old = m_dwEventMask;
  m_dwEventMask = mask;
  // Asking for resize requests anew asks for the next one whatever the size.
  if ((mask & ENM_REQUESTRESIZE) && !(old & ENM_REQUESTRESIZE)) m_iLastRequestedHeight = -1;
  return old;
}

// ---- layout -------------------------------------------------------------------------------

UINT CRichEditUI::LayoutStyle() const {
  UINT style = m_uTextStyle & ~(DT_END_ELLIPSIS | DT_CALCRECT);
  if (m_bMultiLine) return (style & ~DT_SINGLELINE) | DT_WORDBREAK;
  return (style | DT_SINGLELINE) & ~DT_WORDBREAK;
}

// ---- links and events ---------------------------------------------------------------------

bool CRichEditUI::LinkRangeAtPoint(POINT pt, CHARRANGE& range) {
  // Laying the text out is the cost; a text without linked characters needs none.
  const bool anyLink = (m_cfDefault.effects & CFE_LINK) ||
                       std::any_of(m_aFormats.begin(), m_aFormats.end(), [](const TCharFormat& f) {
                         return (f.mask & CFM_LINK) && (f.effects & CFE_LINK);
                       });
  if (!anyLink) return false;
  TCharBox box = {0, {0, 0, 0, 0}};
  if (!BoxAtPoint(pt, box) || !(EffectiveFormatAt(box.cp).effects & CFE_LINK)) return false;
  long s = box.cp, e = box.cp + 1;
  while (s > 0 && (EffectiveFormatAt(s - 1).effects & CFE_LINK)) --s;
  while (e < GetTextLength() && (EffectiveFormatAt(e).effects & CFE_LINK)) ++e;
  range = {static_cast<LONG>(s), static_cast<LONG>(e)};
  return true;
}

void CRichEditUI::NotifyLinkUnderPointer(UINT msg, const TEventUI& event) {
  if (!(m_dwEventMask & ENM_LINK) || !m_pManager) return;
  ENLINK link = {};
  if (!LinkRangeAtPoint(event.ptMouse, link.chrg)) return;
  link.nmhdr.hwndFrom = m_pManager->GetPaintWindow();
  link.nmhdr.code = EN_LINK;
  link.msg = msg;
  link.wParam = event.wParam;
  link.lParam = event.lParam;
  OnTxNotify(EN_LINK, &link);
}

void CRichEditUI::AddLinkRange(long start, long end) {
  if (start < 0 || end < start) return;
  m_aLinks.push_back({static_cast<LONG>(start), static_cast<LONG>(end)});
}

bool CRichEditUI::IsExistLink(long start, long end) const {
  for (const CHARRANGE& link : m_aLinks)
    if (link.cpMin < end && start < link.cpMax) return true;
  return false;
}

long CRichEditUI::InsertText(long cp, LPCTSTR text, bool canUndo) {
  const long len = GetTextLength();
  if (cp < 0 || cp > len) cp = len;
  SetSel(cp, cp);
  ReplaceSel(text, canUndo);
  return m_iCaret;
}

void CRichEditUI::PostLinkAction() {
  if (!m_pManager) return;
  m_pManager->SendNotify(this, DUI_MSGTYPE_RICHEDITLINK, 0, 0, true);
}

void CRichEditUI::DoEvent(TEventUI& event) {
  if (!IsEnabled()) {
    CControlUI::DoEvent(event);
    return;
  }
  if (m_pFilterHook) {
    UINT msg = 0;
    if (event.Type == UIEVENT_KEYDOWN) msg = WM_KEYDOWN;
    if (event.Type == UIEVENT_CHAR) msg = WM_CHAR;
    if (event.Type == UIEVENT_CONTEXTMENU) msg = WM_CONTEXTMENU;
    if (msg) {
      bool handled = false;
      const WPARAM wParam = msg == WM_CONTEXTMENU ? 0 : static_cast<WPARAM>(event.chKey);
      m_pFilterHook->MessageHandler(msg, wParam, event.lParam, handled);
      if (handled) return;
    }
  }
  // The pointer messages go to the host first, as the text services tell of them: every
  // one under ENM_MOUSEEVENTS, those over linked text under ENM_LINK.
  if (const UINT pointer = PointerMessageOf(event.Type)) {
    // The link under the pointer follows every move and press, so a press that comes
    // without a move before it finds it too.
    if (pointer != WM_SETCURSOR && pointer != WM_MOUSEWHEEL) {
      CHARRANGE range = {0, 0};
      SetHighlight(LinkRangeAtPoint(event.ptMouse, range) ? range : CHARRANGE{0, 0});
    }
    if (pointer != WM_SETCURSOR) NotifyMouseFilter(pointer, event);
    if (pointer != WM_MOUSEWHEEL) NotifyLinkUnderPointer(pointer, event);
  }
  switch (event.Type) {
    case UIEVENT_MOUSELEAVE: SetHighlight({0, 0}); break;
    case UIEVENT_KILLFOCUS:
      if (m_iFocusItem >= 0) {
        m_iFocusItem = -1;
        Invalidate();
      }
      break;
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK: {
      if (!m_aHtmlLinkRuns.empty() && m_pManager) {
        const int index = HtmlLinkAtPoint(event.ptMouse);
        if (index >= 0) {
          m_pManager->SendNotify(this, DUI_MSGTYPE_LINK, static_cast<WPARAM>(index), 0, true);
          return;
        }
      }
      CDuiString target;
      if (LinkAtPoint(event.ptMouse, target)) {
        m_sActionLinkerURL = target;
        PostLinkAction();
      }
      return;
    }
    case UIEVENT_BUTTONUP: return;
    case UIEVENT_RBUTTONDOWN:
    case UIEVENT_CONTEXTMENU:
      if (event.Type == UIEVENT_CONTEXTMENU && event.lParam == -1 && RaiseLinkMenu()) return;
      if (m_bMenu && m_pManager) {
        // The context-menu key sends no mouse position; the menu opens at the control.
        WPARAM how = event.Type == UIEVENT_CONTEXTMENU && event.lParam == -1 ? 2 : 0;
        m_pManager->SendNotify(this, DUI_MSGTYPE_MENU, how,
                               MAKELPARAM(event.ptMouse.x, event.ptMouse.y));
      }
      return;
    case UIEVENT_KEYDOWN:
      if (!m_bRawMessage) {
        // A derived field sees the key first and may keep it from the editing.
        bool handled = false;
        m_bFilteringEvent = true;
        MessageHandler(WM_KEYDOWN, event.chKey, 0, handled);
        m_bFilteringEvent = false;
        if (handled) return;
      }
      if (event.chKey == kVkApps || (event.chKey == VK_F10 && GetKeyState(VK_SHIFT) < 0)) {
        if (RaiseLinkMenu()) return;
        if (m_bMenu && m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_MENU, 2, 0);
        return;
      }
      if (GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 && RunEditCommand(event.chKey))
        return;
      if (MoveCaretToEdge(event.chKey)) return;
      if (event.chKey == VK_RETURN && HasFocusedLink()) {
        const CHARRANGE focus = GetCurrentFocusRange();
        m_sActionLinkerURL = CDuiString(m_sText.Str().substr(
            static_cast<size_t>(focus.cpMin), static_cast<size_t>(focus.cpMax - focus.cpMin)));
        PostLinkAction();
        return;
      }
      // A Return that breaks no line is the owner's: it hears "return" and the key ends here.
      if (event.chKey == VK_RETURN && !TakesReturnKey()) {
        if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_RETURN);
        return;
      }
      if (event.chKey == VK_DELETE && !m_bReadOnly) {
        long s, e;
        GetSel(s, e);
        if (s == e && e < GetTextLength()) ++e;
        if (s != e) ReplaceRange(s, e, std::u16string(), InsertionFormat(), EditKind::Deletion);
        return;
      }
      break;
    case UIEVENT_CHAR: {
      WCHAR ch = event.chKey;
      if (m_bReadOnly) return;
      long s, e;
      GetSel(s, e);
      if (ch == VK_BACK) {
        if (s == e && s > 0) --s;
        if (s != e) ReplaceRange(s, e, std::u16string(), InsertionFormat(), EditKind::Deletion);
        return;
      }
      // Ctrl+Return arrives as a line feed.
      const bool ctrlReturn = ch == 0x0A || (ch == VK_RETURN && GetKeyState(VK_CONTROL) < 0);
      if (ctrlReturn) {
        if (!m_bWantCtrlReturn || !m_bMultiLine) return;
        ch = u'\r';
      } else if (ch == VK_RETURN) {
        if (!m_bWantReturn || !m_bMultiLine) return;
        ch = u'\r';
      } else if (ch == VK_TAB) {
        if (!m_bWantTab) return;
      } else if (ch < 0x20) {
        return;
      }
      ReplaceRange(s, e, std::u16string(1, ch), InsertionFormat(),
                   s == e ? EditKind::Typing : EditKind::Replacement);
      return;
    }
    default: break;
  }
  CControlUI::DoEvent(event);
}

// ---- painting -----------------------------------------------------------------------------

void CRichEditUI::PaintText(HDC hDC) {
  PaintPrompt(hDC);
  RECT rc = GetTextRect();
  PaintFloatingLabel(hDC, rc);
  if (!m_sText.IsEmpty()) {
    // Scrolled text is drawn moved up and cut to the text rectangle.
    const int saved = m_iScrollY > 0 ? SaveDC(hDC) : 0;
    if (saved) IntersectClipRect(hDC, rc.left, rc.top, rc.right, rc.bottom);
    PaintLaidOutText(hDC);
    if (saved) RestoreDC(hDC, saved);
  }
  PaintFocusedLink(hDC);
  if (m_bOutline && IsFocused() && m_pManager && m_pManager->IsFocusIndicatorOn())
    CRenderEngine::DrawFocusIndicator(hDC, m_rcItem);
}

int CRichEditUI::GetAccRole() const {
  return GetCustomizeAccRole() ? GetCustomizeAccRole() : ROLE_SYSTEM_TEXT;
}

// ---- attributes ---------------------------------------------------------------------------

void CRichEditUI::SetNormalImage(LPCTSTR image) {
  m_diNormal.Parse(image);
  Invalidate();
}

void CRichEditUI::SetFocusedImage(LPCTSTR image) {
  m_diFocused.Parse(image);
  Invalidate();
}

void CRichEditUI::PaintStatusImage(HDC hDC) {
  // The focused frame stands in for the normal one while the field has the focus.
  if (IsFocused() && !m_diFocused.IsEmpty()) {
    DrawImageString(hDC, m_diFocused);
    return;
  }
  if (!m_diNormal.IsEmpty()) DrawImageString(hDC, m_diNormal);
}

void CRichEditUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  auto is = [&](std::u16string_view n) { return CompareNoCase(name, n) == 0; };
  if (is(u"readonly")) {
    SetReadOnly(ParseBool(pstrValue));
  } else if (is(u"normalimage")) {
    SetNormalImage(pstrValue);
  } else if (is(u"focusedimage")) {
    SetFocusedImage(pstrValue);
  } else if (is(u"multiline")) {
    SetMultiLine(ParseBool(pstrValue));
  } else if (is(u"wantreturn")) {
    SetWantReturn(ParseBool(pstrValue));
  } else if (is(u"wanttab")) {
    SetWantTab(ParseBool(pstrValue));
  } else if (is(u"wantctrlreturn")) {
    SetWantCtrlReturn(ParseBool(pstrValue));
  } else if (is(u"spellcheck")) {
    SetSpellCheck(ParseBool(pstrValue));
  } else if (is(u"menu")) {
    SetMenuEnabled(ParseBool(pstrValue));
  } else if (is(u"wantrichcolor")) {
    SetWantRichColor(ParseBool(pstrValue));
  } else if (is(u"outline")) {
    SetOutline(ParseBool(pstrValue));
  } else if (is(u"use_uifonts")) {
    SetLangOptions(ParseBool(pstrValue) ? m_dwLangOptions | IMF_UIFONTS
                                        : m_dwLangOptions & ~static_cast<DWORD>(IMF_UIFONTS));
  } else if (is(u"textcolor")) {
    WithColor(pstrName, pstrValue, [&](DWORD c) { SetTextColor(c); });
  } else if (is(u"autohscroll")) {
    SetAutoHScroll(ParseBool(pstrValue));
  } else if (is(u"rich")) {
    SetRich(ParseBool(pstrValue));
  } else if (is(u"prompttext")) {
    SetPromptText(ResolveText(pstrValue));
  } else if (is(u"prompttextcolor")) {
    WithColor(pstrName, pstrValue, [&](DWORD c) { SetPromptTextColor(c); });
  } else if (is(u"maxchar")) {
    WithInt(pstrName, pstrValue, [&](int v) { SetLimitText(v); });
  } else if (is(u"inset")) {
    // A rich edit's inset is the room around its text.
    CLabelUI::SetAttribute(u"textpadding", pstrValue);
  } else if (is(u"password")) {
    SetPasswordMode(ParseBool(pstrValue));
  } else if (is(u"floatinglabel")) {
    SetFloatingLabel(ResolveText(pstrValue));
  } else if (is(u"vscrollbar")) {
    m_bVScrollBar = ParseBool(pstrValue);
  } else if (is(u"floatinglabelpadding")) {
    ParseInt(pstrValue, m_nFloatingLabelPadding);
  } else {
    // "highcontrast_showborder" and other switches of later looks are kept and readable.
    CLabelUI::SetAttribute(pstrName, pstrValue);
  }
}

// ---- the search field ----------------------------------------------------------------------

void CRichEditUI::SetPromptText(LPCTSTR text) {
  m_sPromptText = text ? text : u"";
  Invalidate();
}

std::u16string CRichEditUI::FitToLimit(long start, long end, std::u16string text) const {
  if (!m_bMultiLine) std::erase_if(text, [](char16_t c) { return c == u'\r' || c == u'\n'; });
  if (m_iLimitText > 0) {
    const long kept = GetTextLength() - (end - start);
    const long room = std::max<long>(0, m_iLimitText - kept);
    if (static_cast<long>(text.size()) > room) {
      size_t cut = static_cast<size_t>(room);
      // A surrogate pair is never split.
      if (cut > 0 && cut < text.size() && text[cut - 1] >= 0xD800 && text[cut - 1] < 0xDC00) --cut;
      text.resize(cut);
    }
  }
  return text;
}

void CRichEditUI::PaintPrompt(HDC hDC) {
  if (!m_sText.IsEmpty() || m_sPromptText.IsEmpty()) return;
  RECT rc = GetTextRect();
  CRenderEngine::DrawText(hDC, m_pManager, rc, m_sPromptText.GetData(), m_dwPromptTextColor,
                          m_iFont, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

LRESULT CRichEditUI::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& handled) {
  handled = false;
  if (m_bFilteringEvent) return 0;  // a key press through the manager: the editing follows
  if (!m_pManager || m_pManager->GetFocus() != this || !IsEnabled()) return 0;
  if (uMsg != WM_KEYDOWN && uMsg != WM_CHAR) return 0;
  TEventUI event;
  event.Type = uMsg == WM_CHAR ? UIEVENT_CHAR : UIEVENT_KEYDOWN;
  event.pSender = this;
  event.chKey = static_cast<WCHAR>(wParam);
  event.wParam = wParam;
  event.lParam = lParam;
  event.dwTimestamp = GetTickCount();
  m_bRawMessage = true;
  Event(event);
  m_bRawMessage = false;
  handled = true;
  return 0;
}

// ---- sign-in fields: password, prompt, floating label, filters ----------------------------

void CRichEditUI::WipeText() {
  // Every change of the text wipes the old one first.
  ++m_nTextVersion;
  m_bModified = true;
  std::u16string& text = const_cast<std::u16string&>(m_sText.Str());
  // Through a volatile pointer, so the stores are kept although the buffer dies right after.
  volatile char16_t* p = text.data();
  for (size_t i = 0; i < text.size(); ++i) p[i] = 0;
}

void CRichEditUI::SetPasswordMode(bool password) {
  m_bPasswordMode = password;
  ForgetLayout();
  Invalidate();
}

void CRichEditUI::SetFloatingLabel(LPCTSTR text) {
  m_sFloatingLabel = text;
  Invalidate();
}

int CRichEditUI::GetFloatingLabelPadding() { return ToPixel(m_nFloatingLabelPadding); }

void CRichEditUI::PaintFloatingLabel(HDC hDC, const RECT& rc) {
  // The prompt is the search field's painting; a filled field shows its floating label.
  if (m_sText.IsEmpty() || m_sFloatingLabel.IsEmpty()) return;
  RECT label = m_rcItem;
  label.left += GetFloatingLabelPadding();
  label.bottom = rc.top > label.top ? rc.top : label.top + ToPixel(12);
  CRenderEngine::DrawText(hDC, m_pManager, label, m_sFloatingLabel, 0xFF6E7680, m_iFont,
                          DT_LEFT | DT_TOP | DT_SINGLELINE);
}

}  // namespace DuiLib
