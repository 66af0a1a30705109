/*
 * Binds the skin's controls in InitWindow, then lets ShowFile choose between two views: the code
 * editor, or a rich edit fed from the RTF part that lies beside the source file. SetTitle and
 * ShowFile work on the bound controls, so before InitWindow they have nothing to show in. The done
 * button, the default keys and the session notification all end in PostClose. The wrap switch is
 * read from the settings at the start and written back on WM_DESTROY, after which the control
 * pointers are null.
 */
#include "chat/input/snippet/CodeSnippetPreviewWnd.h"

#include <new>

#include "chat/ResourceIds.h"
#include "chat/input/RichEditUIEx.h"
#include "chat/input/RtfLoader.h"
#include "chat/input/snippet/SourceCodeEdit.h"
#include "chat/input/snippet/SourceCodeEditMgr.h"
#include "chat/input/snippet/SourceCodeEditWnd.h"
#include "chat/services/ChatDataManager.h"
#include "controls/DialogParts.h"
#include "duilib/CheckBoxUI.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

#ifndef EM_AUTOURLDETECT
#define EM_AUTOURLDETECT (WM_USER + 91)
#endif

namespace {

constexpr WCHAR kPreviewSection[] = u"code.snippet";
constexpr WCHAR kPreviewWrapKey[] = u"preview.wrap";
constexpr int kPreviewCorner = 4;

// Empty when there is no data manager; both users of the path then skip the settings, and the wrap
// switch starts checked.
Vrel::CStringW PreviewSettingsPath() {
  CChatDataManager* data = GetChatDataManager();
  return data ? data->GetUserClientConfigPath() : Vrel::CStringW();
}

// The source file's path without its extension: where the package's other parts lie.
Vrel::CStringW PreviewPartPath(const Vrel::CStringW& path, const WCHAR* part) {
  const std::u16string_view text = path.View();
  const size_t leaf = text.find_last_of(u"\\/");
  const size_t dot = text.rfind(u'.');
  // A dot counts only behind the last separator: "C:\a\main.cpp" is cut to "C:\a\main" and yields
  // "C:\a\main._rtf", while "C:\a.b\main" is kept whole.
  const size_t end =
      dot != std::u16string_view::npos && (leaf == std::u16string_view::npos || dot > leaf)
          ? dot
          : text.size();
  return Vrel::CStringW(std::u16string(text.substr(0, end)).c_str()) + part;
}

// The dot stays in the result: "main.cpp" gives ".cpp". A dot in a folder name is ignored, so
// "a.b\main" gives an empty text.
Vrel::CStringW PreviewExtension(const Vrel::CStringW& path) {
  const std::u16string_view text = path.View();
  const size_t leaf = text.find_last_of(u"\\/");
  const size_t dot = text.rfind(u'.');
  if (dot == std::u16string_view::npos || (leaf != std::u16string_view::npos && dot < leaf))
    return Vrel::CStringW();
  return Vrel::CStringW(std::u16string(text.substr(dot)).c_str());
}

}  // namespace

CCodeSnippetPreviewWnd::CCodeSnippetPreviewWnd() {
  // Registered before the window exists, so a notification may arrive early; the empty session id
  // and the window check in PostClose make it harmless.
  CNotificationCenter::GetInstance()->AddHandler(kNotifySnippetSessionClosed, this);
}

CCodeSnippetPreviewWnd::~CCodeSnippetPreviewWnd() {
  // Pairs with the constructor: the notification center must not keep a pointer to a destroyed
  // object.
  CNotificationCenter::GetInstance()->RemoveHandler(this);
}

LPCTSTR CCodeSnippetPreviewWnd::GetWindowClassName() const { return u"TKCodeSnippetPreview"; }

UINT CCodeSnippetPreviewWnd::GetSkinRes() { return chat_res::kLayoutCodeSnippetPreview; }

DuiLib::CControlUI* CCodeSnippetPreviewWnd::CreateControl(LPCTSTR pstrClass) {
  if (!pstrClass) return nullptr;
  const std::u16string_view name(pstrClass);
  if (name == u"RichEditEx") return new (std::nothrow) CRichEditUIEx;
  if (name == u"SourceCodeEdit") return new (std::nothrow) CSourceCodeEdit;
  return CKUIWindowBaseImpl::CreateControl(pstrClass);
}

void CCodeSnippetPreviewWnd::InitWindow() {
  SetLayeredWindowWithAlpha(255);
  Skarn::SetMagicWindowProperty(m_hWnd);
  const CNamedControlBinder bind(m_pm);
  bind(m_pWindowTitle, u"window_title", u"Label");
  bind(m_pEditor, u"srcEdit", u"SourceCodeEdit");
  bind(m_pRichPreview, u"edit_preview", u"RichEditEx");
  bind(m_pWrapCheck, u"chk_wrap", u"CheckBox");
  bind(m_pDoneButton, u"btn_done", u"Button");
  if (m_pEditor) {
    if (CSourceCodeEditWnd* native = m_pEditor->GetEditorWindow())
      native->SetCornerSize(kPreviewCorner, kPreviewCorner);
  }
  if (m_pRichPreview) {
    LRESULT ignored = 0;
    // Rich edit would otherwise turn addresses inside the code into links.
    m_pRichPreview->TxSendMessage(EM_AUTOURLDETECT, FALSE, 0, &ignored);
  }
  if (m_pWrapCheck) {
    m_pWrapCheck->SetText(module_res::Text(chat_res::kStringSnippetWrap));
    m_pWrapCheck->Selected(true, false);
  }
  if (m_pDoneButton) m_pDoneButton->SetText(module_res::Text(chat_res::kStringSnippetDone));
  const Vrel::CStringW settings = PreviewSettingsPath();
  if (m_pWrapCheck && !settings.IsEmpty()) {
    // A missing key reads as 1, so a user who never chose gets wrapped lines.
    const bool wrap =
        ::GetPrivateProfileIntW(kPreviewSection, kPreviewWrapKey, 1, settings.GetString()) != 0;
    m_pWrapCheck->Selected(wrap, false);
  }
  // Applied explicitly so that the editor matches the switch from the start; a skin without the
  // switch wraps.
  ApplyWrap(!m_pWrapCheck || m_pWrapCheck->IsSelected());
}

void CCodeSnippetPreviewWnd::SetTitle(const Vrel::CStringW& title) {
  if (m_pWindowTitle) m_pWindowTitle->SetText(title);
}

void CCodeSnippetPreviewWnd::ShowFile(const Vrel::CStringW& path) {
  if (GetSourceCodeEditMgr().EnsureLoaded() && m_pEditor) {
    m_pEditor->SetVisible(true);
    // An earlier call leaves the editor read-only, and a read-only Scintilla document ignores new
    // text, so the lock is lifted for the load and set again afterwards.
    m_pEditor->SetReadOnly(false);
    m_pEditor->LoadFile(path.GetString());
    m_pEditor->SetCodeType(PreviewExtension(path).GetString());
    m_pEditor->SetReadOnly(true);
    if (m_pRichPreview) m_pRichPreview->SetVisible(false);
    return;
  }
  if (m_pEditor) m_pEditor->SetVisible(false);
  if (!m_pRichPreview) return;
  m_pRichPreview->SetVisible(true);
  // Cleared first, so that a failed load cannot leave the previous snippet on display.
  m_pRichPreview->SetText(u"");
  LoadRtfIntoRichEdit(m_pRichPreview, PreviewPartPath(path, u"._rtf").GetString(), 0);
}

bool CCodeSnippetPreviewWnd::ShowsEditor() const { return m_pEditor && m_pEditor->IsVisible(); }

void CCodeSnippetPreviewWnd::ApplyWrap(bool wrap) {
  if (m_pEditor) m_pEditor->SetWrap(wrap);
}

LRESULT CCodeSnippetPreviewWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // The last moment to read the switch for saving. The pointers are then cleared before the base
  // class handles the message, so later calls meet null instead of a destroyed control.
  if (uMsg == WM_DESTROY) {
    const Vrel::CStringW settings = PreviewSettingsPath();
    if (m_pWrapCheck && !settings.IsEmpty())
      ::WritePrivateProfileStringW(kPreviewSection, kPreviewWrapKey,
                                   m_pWrapCheck->IsSelected() ? u"1" : u"0", settings.GetString());
    Skarn::RemoveMagicWindowProperty(m_hWnd);
    m_pWindowTitle = nullptr;
    m_pEditor = nullptr;
    m_pRichPreview = nullptr;
    m_pWrapCheck = nullptr;
    m_pDoneButton = nullptr;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CCodeSnippetPreviewWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (!msg.pSender) return;
  if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_pDoneButton) {
    PostClose();
  } else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && msg.pSender == m_pWrapCheck) {
    ApplyWrap(m_pWrapCheck->IsSelected());
  }
}

void CCodeSnippetPreviewWnd::OnDefalutOK() { PostClose(); }

void CCodeSnippetPreviewWnd::OnDefaultCancel() { PostClose(); }

void CCodeSnippetPreviewWnd::OnNotify(UINT id, WPARAM value1, LPARAM) {
  if (id != kNotifySnippetSessionClosed) return;
  const auto [sessionId, unused] = HubRead<kNotifySnippetSessionClosed>(value1, 0);
  // Ids compare without regard to case. A preview that was given no session id stays open
  // whichever chat closes.
  if (sessionId && !m_sessionId.IsEmpty() && m_sessionId.CompareNoCase(sessionId) == 0) PostClose();
}

void CCodeSnippetPreviewWnd::PostClose() {
  // Posted rather than sent: the click or notification handler that asked for it returns before
  // the window starts to go.
  if (m_hWnd && ::IsWindow(m_hWnd)) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}
