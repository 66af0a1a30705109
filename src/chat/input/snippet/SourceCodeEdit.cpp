/*
 * Hosts a native code editor window inside a DuiLib layout and carries settings, text and events
 * between the two. DoInit creates the window and fetches the component's direct function, through
 * which CallDirect then makes the sends; Send stands in front of it and refuses messages that
 * expose raw pointers. Events come back through OnEditorNotify, which indents, enforces the
 * maximum length and tells the paint manager about changes. Until DoInit has succeeded, sends have
 * no effect and answer kRefusedAnswer.
 */
#include "chat/input/snippet/SourceCodeEdit.h"

#include <cstring>

#include "chat/input/snippet/EditorText.h"
#include "chat/input/snippet/SourceCodeEditMgr.h"
#include "chat/input/snippet/SourceCodeEditWnd.h"
#include "duilib/PaintManagerUI.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr char16_t kSourceCodeEditClass[] = u"SourceCodeEdit";
constexpr UINT kSourceCodeEditFlags = 0x13;
// The same number as the component's general failure status, so a refused send looks to the caller
// like a failed one.
constexpr sptr_t kRefusedAnswer = 1;

// Messages that hand out or take the component's raw pointers: no caller of the controller
// may reach past it into the component.
bool IsRefusedMessage(unsigned int message) {
  switch (message) {
    case SCI_GETDIRECTFUNCTION:
    case SCI_GETDIRECTPOINTER:
    case SCI_GETDOCPOINTER:
    case SCI_CREATEDOCUMENT:
    case SCI_GETCHARACTERPOINTER:
    case SCI_CREATELOADER:
    case SCI_PRIVATELEXERCALL: return true;
    default: return false;
  }
}

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// How many of the first `limit` bytes of the text keep it whole UTF-8: a character that the
// limit would cut goes entirely. Text that is not UTF-8 there is cut at the limit.
size_t WholeCharacterPrefix(const char* text, size_t length, size_t limit) {
  if (limit >= length) return length;
  size_t keep = limit;
  // text[keep] is the first byte that would be dropped. For "a" and a euro sign (61 E2 82 AC) with
  // limit 3, the walk goes back from AC over 82 to the lead byte E2 and keeps 1 byte. Three steps
  // are enough, as a UTF-8 character has at most three continuation bytes.
  for (int back = 0; back < 3 && keep > 0 && IsUtf8Continuation(text[keep]); ++back) --keep;
  if (IsUtf8Continuation(text[keep])) return limit;
  return keep;
}

}  // namespace

CSourceCodeEdit::CSourceCodeEdit() = default;

// The native window goes before the object that serves it.
CSourceCodeEdit::~CSourceCodeEdit() {
  if (m_editorWnd && m_editorWnd->GetHWND()) DestroyWindow(m_editorWnd->GetHWND());
  m_editorWnd.reset();
}

LPCTSTR CSourceCodeEdit::GetClass() const { return u"SourceCodeEditUI"; }

LPVOID CSourceCodeEdit::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CompareNoCase(name, kSourceCodeEditClass) == 0) return this;
  return CContainerUI::GetInterface(name);
}

UINT CSourceCodeEdit::GetControlFlags() const {
  return IsEnabled() ? kSourceCodeEditFlags : CContainerUI::GetControlFlags();
}

// ---- sending -------------------------------------------------------------------------------

sptr_t CSourceCodeEdit::CallDirect(unsigned int message, uptr_t wParam, sptr_t lParam) {
  // No direct function is known before DoInit, or when the window could not be made.
  if (!m_directFunction) return kRefusedAnswer;
  const sptr_t result = m_directFunction(m_directPointer, message, wParam, lParam);
  const sptr_t status = m_directFunction(m_directPointer, SCI_GETSTATUS, 0, 0);
  // A failure replaces the result with its status number. Statuses from SC_STATUS_WARN_START up
  // are warnings: the send did its work, so its result stands.
  if (status > SC_STATUS_OK && status < SC_STATUS_WARN_START) {
    // The failure answers this send only: later sends answer their own results.
    m_directFunction(m_directPointer, SCI_SETSTATUS, SC_STATUS_OK, 0);
    return status;
  }
  return result;
}

sptr_t CSourceCodeEdit::Send(unsigned int message, uptr_t wParam, sptr_t lParam) {
  if (IsRefusedMessage(message)) return kRefusedAnswer;
  return CallDirect(message, wParam, lParam);
}

// Skips the list of refused messages, so the caller takes on the care for any raw pointer it
// receives or passes.
sptr_t CSourceCodeEdit::SendUnfiltered(unsigned int message, uptr_t wParam, sptr_t lParam) {
  return CallDirect(message, wParam, lParam);
}

sptr_t CSourceCodeEdit::SendPointer(unsigned int message, uptr_t wParam, void* pointer) {
  // Goes through Send, so the refused messages stay refused here too. No size travels with the
  // pointer: the buffer must be large enough for what the message writes.
  return Send(message, wParam, reinterpret_cast<sptr_t>(pointer));
}

sptr_t CSourceCodeEdit::SendString(unsigned int message, uptr_t wParam, const char* text) {
  return Send(message, wParam, reinterpret_cast<sptr_t>(text));
}

sptr_t CSourceCodeEdit::GetLength() { return Send(SCI_GETLENGTH); }

// ---- initialisation ------------------------------------------------------------------------

void CSourceCodeEdit::DoInit() {
  m_manager = &GetSourceCodeEditMgr();
  // Leaving here keeps the control without a native window; the other methods test for that, and
  // sends are refused.
  if (!m_manager->EnsureLoaded()) return;
  m_editorWnd = std::make_unique<CSourceCodeEditWnd>();
  m_editorWnd->Init(this);
  m_properties = m_manager->BaseProperties();
  HWND hwnd = m_editorWnd->GetHWND();
  if (hwnd) {
    // These two go out as window messages, since CallDirect needs the very function they ask for
    // and Send would refuse them.
    m_directFunction =
        reinterpret_cast<SciFnDirect>(::SendMessageW(hwnd, SCI_GETDIRECTFUNCTION, 0, 0));
    m_directPointer = static_cast<sptr_t>(::SendMessageW(hwnd, SCI_GETDIRECTPOINTER, 0, 0));
  }
  if (m_readOnlyAttribute) SetReadOnly(true);
  // Comes last because restyling the text needs the direct function fetched above.
  SetCodeType(u".txt");
}

void CSourceCodeEdit::SetAttribute(LPCTSTR name, LPCTSTR value) {
  if (name && DuiLib::CompareNoCase(name, u"readonly") == 0) {
    // Layout attributes come before the editor exists; the flag is applied again then.
    m_readOnlyAttribute = value && std::u16string_view(value) == u"true";
    SetReadOnly(m_readOnlyAttribute);
    return;
  }
  CContainerUI::SetAttribute(name, value);
}

// ---- plain operations ----------------------------------------------------------------------

void CSourceCodeEdit::SetCodeType(const WCHAR* codeType) {
  const std::string narrow = pt::Utf16ToUtf8(codeType ? codeType : u"");
  // Setting the same type again neither restyles the text nor notifies.
  if (narrow == m_codeType) return;
  m_codeType = narrow;
  ApplyProperties();
  // The properties are applied first, so that the whole text (0 to -1) is styled by the new
  // settings.
  Send(SCI_COLOURISE, 0, -1);
  if (GetManager()) GetManager()->SendNotify(this, u"valuechanged", 0, 0, false);
}

Vrel::CStringW CSourceCodeEdit::GetCodeType() const {
  return Vrel::CStringW(pt::Utf8ToUtf16(m_codeType).c_str());
}

Vrel::CStringW CSourceCodeEdit::GetLanguageMenu() const {
  return Vrel::CStringW(pt::Utf8ToUtf16(m_properties.GetExpanded("menu.language")).c_str());
}

Vrel::CStringW CSourceCodeEdit::GetLanguageName() const {
  const Vrel::CStringW fallback(u"Text");
  if (m_codeType.empty()) return fallback;
  // The name is found in two steps: the code type leads to a name, and that name to a language
  // entry, of which the part before the first "|" is shown. An entry "Python|py" gives "Python";
  // an entry without "|" is shown whole. A step that finds nothing gives "Text".
  const std::string name = m_properties.GetForFileExpanded("name.", m_codeType.c_str());
  if (name.empty()) return fallback;
  const std::string language = m_properties.GetForFileExpanded("*language.", name.c_str());
  if (language.empty()) return fallback;
  return Vrel::CStringW(pt::Utf8ToUtf16(language.substr(0, language.find('|'))).c_str());
}

sptr_t CSourceCodeEdit::SetWrap(bool wrap) {
  return Send(SCI_SETWRAPMODE, wrap ? m_wrapMode : SC_WRAP_NONE);
}

sptr_t CSourceCodeEdit::SetReadOnly(bool readOnly) {
  return Send(SCI_SETREADONLY, readOnly ? 1 : 0);
}

void CSourceCodeEdit::LoadFile(const WCHAR* path) { LoadEditorText(*this, path); }

// ---- editor notifications ------------------------------------------------------------------

void CSourceCodeEdit::OnEditorNotify(const SCNotification* notification) {
  if (!notification) return;
  switch (notification->nmhdr.code) {
    case SCN_CHARADDED:
      if (notification->ch >= 0 && notification->ch <= 255 &&
          IntProperty("indent.automatic", 0) != 0)
        AutoIndent(notification->ch);
      break;
    case SCN_MODIFIED: {
      const int type = notification->modificationType;
      // The count is negative when lines are deleted, so the test is for any change.
      if (notification->linesAdded != 0) RefreshLineNumberMargin();
      // This check arrives before the text is inserted, the only time at which the component lets
      // the insertion be changed.
      if ((type & SC_MOD_INSERTCHECK) && m_maxLength > 0) {
        LimitInsertion(*notification);
      } else if (type & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) {
        // The text notification that follows a cut insertion is swallowed once, as LimitInsertion
        // has already sent a notification of its own.
        if (m_truncated) {
          m_truncated = false;
        } else if (GetManager()) {
          GetManager()->SendNotify(this, u"textchanged", 0, 0, false);
        }
      }
      break;
    }
    case SCN_MAGNIFIED: RefreshLineNumberMargin(); break;
    default: break;
  }
}

// The maximum counts bytes of the component's UTF-8 text; a cut insertion keeps whole
// characters.
void CSourceCodeEdit::LimitInsertion(const SCNotification& notification) {
  const sptr_t length = GetLength();
  const sptr_t inserted = notification.length;
  const sptr_t maximum = m_maxLength;
  if (length + inserted <= maximum) {
    m_truncated = false;
    return;
  }
  size_t keep = 0;
  // With 98 bytes present, a maximum of 100 and the 4 bytes of "a" and a euro sign inserted, 2
  // bytes are left; the euro sign does not fit, so keep is 1. At the maximum or above it, keep
  // stays 0.
  if (length < maximum && notification.text && inserted > 0) {
    keep = WholeCharacterPrefix(notification.text, static_cast<size_t>(inserted),
                                static_cast<size_t>(maximum - length));
  }
  std::string shortened(notification.text ? notification.text : "", keep);
  SendPointer(SCI_CHANGEINSERTION, keep, shortened.data());
  // An insertion cut to nothing is never inserted, so no text notification follows for the
  // flag to silence: it would silence the next real change instead.
  m_truncated = keep > 0;
  if (GetManager()) GetManager()->SendNotify(this, u"SourceCodeEditTruncated", 0, 0, true);
}

// ---- position, visibility, focus -----------------------------------------------------------

void CSourceCodeEdit::SetPos(RECT rc, bool needInvalidate) {
  // The layout hands the rectangle in window pixels already.
  CContainerUI::SetPos(rc, needInvalidate);
  // Without a native window or a manager only the layout's own rectangle is updated.
  HWND hwnd = m_editorWnd ? m_editorWnd->GetHWND() : nullptr;
  if (!hwnd || !GetManager()) return;
  const RECT& pos = GetPos();
  ::SetWindowPos(hwnd, nullptr, pos.left, pos.top, pos.right - pos.left, pos.bottom - pos.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  ::UpdateWindow(hwnd);
}

void CSourceCodeEdit::HideEditor() {
  if (m_editorWnd && m_editorWnd->GetHWND()) ::ShowWindow(m_editorWnd->GetHWND(), SW_HIDE);
  // Focus is given up as well, so that the manager does not leave it on a control that is no
  // longer seen.
  if (GetManager()) GetManager()->RemoveFocus();
}

void CSourceCodeEdit::SetVisible(bool visible) {
  CContainerUI::SetVisible(visible);
  // Asks for the resulting state after the base class has taken the new value, instead of trusting
  // the argument.
  if (!IsVisible()) HideEditor();
}

// A hidden parent hides the native editor too, which would otherwise stay over the place.
void CSourceCodeEdit::SetInternVisible(bool visible) {
  if (!visible || !IsVisible()) HideEditor();
}

void CSourceCodeEdit::SetFocus() {
  // Hands the keyboard to the native window, which does the editing. DoEvent comes here when the
  // control is given focus in the layout.
  if (m_editorWnd && m_editorWnd->GetHWND()) ::SetFocus(m_editorWnd->GetHWND());
}

bool CSourceCodeEdit::IsMsgFocusControlWant(const MSG*) { return true; }

void CSourceCodeEdit::DoEvent(DuiLib::TEventUI& event) {
  const bool mouse =
      event.Type > DuiLib::UIEVENT__MOUSEBEGIN && event.Type < DuiLib::UIEVENT__MOUSEEND;
  if (mouse && !IsMouseEnabled()) {
    // With the mouse disabled, its events belong to the parent. Without a parent the plain control
    // handles them, and the container's handling is skipped.
    if (GetParent()) GetParent()->DoEvent(event);
    else CControlUI::DoEvent(event);
    return;
  }
  switch (event.Type) {
    case DuiLib::UIEVENT_SETFOCUS:
      SetFocus();
      Invalidate();
      break;
    case DuiLib::UIEVENT_KILLFOCUS: Invalidate(); break;
    default: break;
  }
  CContainerUI::DoEvent(event);
}

bool StyledWordSet::Contains(const std::string& text) const {
  if (words.empty()) return false;
  const unsigned char first = static_cast<unsigned char>(words[0]);
  // The first character decides what `words` means. A letter makes it a list of words parted by
  // blanks, where the text must equal one whole word, with case. Otherwise only that first
  // character counts, and the text must contain it: "{" is found in "a{".
  const bool wordList = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
  if (!wordList) return text.find(words[0]) != std::string::npos;
  size_t at = 0;
  while (at < words.size()) {
    size_t end = words.find(' ', at);
    if (end == std::string::npos) end = words.size();
    // Blanks in a row give an empty word, which is skipped, so an empty text never matches a word
    // list.
    if (end > at && words.compare(at, end - at, text) == 0) return true;
    at = end + 1;
  }
  return false;
}
