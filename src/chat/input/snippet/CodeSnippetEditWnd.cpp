#include "chat/input/snippet/CodeSnippetEditWnd.h"

#include <string>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/snippet/CodeSnippetComboElementUI.h"
#include "chat/input/snippet/EditorText.h"
#include "chat/input/snippet/SnippetDescription.h"
#include "chat/input/snippet/SnippetPackage.h"
#include "chat/input/snippet/SourceCodeEdit.h"
#include "chat/input/snippet/SourceCodeEditWnd.h"
#include "chat/messages/IDelayedSendReceiver.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/input/ChatFileNames.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "controls/DialogParts.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "host/IWebFile.h"
#include "host/MessageItemRecords.h"
#include "module/HubPayload.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "notifications/presence/AccNotify.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"
#include "win32/WinShell.h"
#include "win32/WideCrt.h"

namespace {

constexpr WCHAR kEditSection[] = u"code.snippet";
constexpr WCHAR kEditKeyWrap[] = u"edit.wrap";
constexpr WCHAR kEditKeyLastType[] = u"last.code.type";
constexpr WCHAR kEditKeyLastDraft[] = u"last.tmp.path";
// The title box's user data while its title came from a file and may be replaced by the next.
constexpr WCHAR kEditReplaceable[] = u"Replaceable";
constexpr DWORD kEditTypeOkColour = 0xFF333333;
constexpr DWORD kEditTypeMissingColour = 0xFFFF0000;
// Change results the messenger reports besides failures.
constexpr int kEditResultDone = 0;
constexpr int kEditResultRefused = 491;
// The longest path a drop or a setting is read with.
constexpr DWORD kEditLongPath = 32768;

bool IsSnippetTitleChar(WCHAR ch) {
  if (ch < 32 || ch > 126) return false;
  for (WCHAR refused : std::u16string_view(u"\\/:*?\"<>|"))
    if (ch == refused) return false;
  return true;
}

Vrel::CStringW EditConfigPath() {
  CChatDataManager* data = GetChatDataManager();
  return data ? data->GetUserClientConfigPath() : Vrel::CStringW();
}

Vrel::CStringW ReadEditSetting(const Vrel::CStringW& config, const WCHAR* key) {
  std::u16string buffer(kEditLongPath, u'\0');
  const DWORD length = ::GetPrivateProfileStringW(kEditSection, key, u"", buffer.data(),
                                                  kEditLongPath, config.GetString());
  buffer.resize(length);
  return Vrel::CStringW(buffer.c_str());
}

void WriteEditSetting(const Vrel::CStringW& config, const WCHAR* key, const WCHAR* value) {
  ::WritePrivateProfileStringW(kEditSection, key, value, config.GetString());
}

// The file name of a path, and that name without its last extension.
Vrel::CStringW SnippetFileNameOf(const Vrel::CStringW& path) {
  const int slash = std::max(path.ReverseFind(u'\\'), path.ReverseFind(u'/'));
  return path.Mid(slash + 1);
}

Vrel::CStringW SnippetWithoutExtension(const Vrel::CStringW& name) {
  const int dot = name.ReverseFind(u'.');
  return dot < 0 ? name : name.Left(dot);
}

Vrel::CStringW SnippetExtensionOf(const Vrel::CStringW& name) {
  const int dot = name.ReverseFind(u'.');
  return dot < 0 ? Vrel::CStringW() : name.Mid(dot);
}

}  // namespace

CCodeSnippetEditWnd::CCodeSnippetEditWnd() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  hub->AddHandler(kNotifySnippetSessionClosed, this);
  hub->AddHandler(kNotifyFileMessageEditResult, this);
}

CCodeSnippetEditWnd::~CCodeSnippetEditWnd() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
}

LPCTSTR CCodeSnippetEditWnd::GetWindowClassName() const { return u"TKCodeSnippetEdit"; }

UINT CCodeSnippetEditWnd::GetSkinRes() { return chat_res::kLayoutCodeSnippetEdit; }

DuiLib::CControlUI* CCodeSnippetEditWnd::CreateControl(LPCTSTR pstrClass) {
  if (std::u16string_view(pstrClass) == u"SourceCodeEdit") return new CSourceCodeEdit;
  return CKUIWindowBaseImpl::CreateControl(pstrClass);
}

void CCodeSnippetEditWnd::OnDefaultCancel() { PostClose(); }

void CCodeSnippetEditWnd::PostClose() {
  if (m_hWnd && ::IsWindow(m_hWnd)) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

void CCodeSnippetEditWnd::InitWindow() {
  SetLayeredWindowWithAlpha(255);
  Skarn::SetMagicWindowProperty(m_hWnd);
  InitControls();
  MarkSaved();
  LoadSettings();
  ::DragAcceptFiles(m_hWnd, TRUE);
}

void CCodeSnippetEditWnd::InitControls() {
  const CNamedControlBinder bind(m_pm);
  bind(m_windowTitle, u"window_title", u"Label");
  bind(m_titleBox, u"edit_title", u"RichEdit");
  bind(m_editor, u"srcEdit", u"SourceCodeEdit");
  bind(m_wrapCheck, u"chk_wrap", u"CheckBox");
  bind(m_createButton, u"btn_create", u"Button");
  bind(m_cancelButton, u"btn_cancel", u"Button");
  bind(m_typeList, u"combo_codetype", u"Combo");
  bind(m_errorRow, u"win_error", u"Container");
  bind(m_errorLabel, u"lb_error", u"Label");
  const bool creating = m_mode == kModeNew;
  if (m_windowTitle)
    m_windowTitle->SetText(module_res::Text(creating ? chat_res::kStringSnippetEditNewTitle
                                                     : chat_res::kStringSnippetEditChangeTitle));
  if (m_createButton)
    m_createButton->SetText(module_res::Text(creating ? chat_res::kStringSnippetEditCreate
                                                      : chat_res::kStringSnippetEditSave));
  if (m_titleBox) {
    m_titleBox->SetEventMask(m_titleBox->GetEventMask() | ENM_CHANGE);
    m_titleBox->SetPromptText(module_res::Text(chat_res::kStringSnippetEditTitlePrompt));
  }
  if (m_editor) {
    m_editor->SetMaxLength(kMaxTextBytes);
    if (CSourceCodeEditWnd* native = m_editor->GetEditorWindow()) native->SetCornerSize(4, 4);
  }
  if (m_wrapCheck) {
    m_wrapCheck->SetText(module_res::Text(chat_res::kStringSnippetWrap));
    m_wrapCheck->SetCheck(true, false);
  }
  if (m_cancelButton) m_cancelButton->SetText(module_res::Text(chat_res::kStringSnippetCancel));
  FillLanguageList();
}

void CCodeSnippetEditWnd::FillLanguageList() {
  if (!m_editor || !m_typeList) return;
  // "name|extension|third|name|extension|third|...": a triple cut short ends the list.
  const std::u16string menu(m_editor->GetLanguageMenu().GetString());
  std::vector<std::u16string> fields;
  size_t start = 0;
  while (start <= menu.size()) {
    const size_t bar = menu.find(u'|', start);
    if (bar == std::u16string::npos) break;
    fields.push_back(menu.substr(start, bar - start));
    start = bar + 1;
  }
  for (size_t i = 0; i + 2 < fields.size(); i += 3) {
    auto* entry = new CCodeSnippetComboElementUI;
    entry->SetText(fields[i].c_str());
    const std::u16string extension = u"." + fields[i + 1];
    entry->SetUserData(extension.c_str());
    if (!m_typeList->Add(entry)) {
      delete entry;
      break;
    }
    if (m_typeList->GetCount() == 1) {
      m_editor->SetCodeType(extension.c_str());
      m_typeList->SelectItem(0, false, false);
    }
  }
}

bool CCodeSnippetEditWnd::SelectCodeType(const Vrel::CStringW& name) {
  if (!m_typeList || name.IsEmpty()) return false;
  for (int i = 0; i < m_typeList->GetCount(); ++i) {
    DuiLib::CControlUI* entry = m_typeList->GetItemAt(i);
    if (entry && Vrel::CStringW(entry->GetText().GetData()) == name) {
      if (m_typeList->GetCurSel() != i) m_typeList->SelectItem(i);
      return true;
    }
  }
  return false;
}

Vrel::CStringW CCodeSnippetEditWnd::SelectedLanguageName() const {
  if (!m_typeList || m_typeList->GetCurSel() < 0) return Vrel::CStringW();
  DuiLib::CControlUI* entry = m_typeList->GetItemAt(m_typeList->GetCurSel());
  return entry ? Vrel::CStringW(entry->GetText().GetData()) : Vrel::CStringW();
}

Vrel::CStringW CCodeSnippetEditWnd::TitleText() const {
  return m_titleBox ? Vrel::CStringW(m_titleBox->GetText().GetData()) : Vrel::CStringW();
}

bool CCodeSnippetEditWnd::IsTitleReplaceable() const {
  return m_titleBox && std::u16string_view(m_titleBox->GetUserData().GetData()) == kEditReplaceable;
}

void CCodeSnippetEditWnd::SetTitle(const Vrel::CStringW& title, bool replaceable) {
  if (!m_titleBox) return;
  m_titleBox->SetText(title.GetString());
  // Setting the text reports a change, which clears the mark: it is set after.
  m_titleBox->SetUserData(replaceable ? kEditReplaceable : u"");
}

void CCodeSnippetEditWnd::LoadSource(const Vrel::CStringW& sourcePath,
                                     const Vrel::CStringW& title) {
  if (m_editor) m_editor->LoadFile(sourcePath.GetString());
  SetTitle(title, false);
}

void CCodeSnippetEditWnd::LoadDescription(const Vrel::CStringW& descriptionPath) {
  CodeSnippetDescription description;
  ReadSnippetDescription(descriptionPath.GetString(), description);
  SelectCodeType(description.type);
}

// ---- settings ----

void CCodeSnippetEditWnd::LoadSettings() {
  const Vrel::CStringW config = EditConfigPath();
  if (config.IsEmpty()) return;
  if (m_wrapCheck)
    m_wrapCheck->SetCheck(
        ::GetPrivateProfileIntW(kEditSection, kEditKeyWrap, 1, config.GetString()) != 0);
  if (m_mode != kModeNew) return;
  SelectCodeType(ReadEditSetting(config, kEditKeyLastType));
  const Vrel::CStringW draft = ReadEditSetting(config, kEditKeyLastDraft);
  if (draft.IsEmpty()) return;
  // The stored path is read and deleted only when it is one of the user's drafts; anything
  // else someone wrote there is dropped unread.
  if (!IsSnippetDraftPath(draft)) {
    WriteEditSetting(config, kEditKeyLastDraft, u"");
    return;
  }
  if (!m_editor || !m_titleBox) return;
  LoadEditorText(*m_editor, draft.GetString());
  // "T.cpp.codesnippettmp": the title "T" and the language ".cpp".
  const Vrel::CStringW source = SnippetWithoutExtension(SnippetFileNameOf(draft));
  const Vrel::CStringW extension = SnippetExtensionOf(source);
  if (!extension.IsEmpty()) m_editor->SetCodeType(extension.GetString());
  SetTitle(SnippetWithoutExtension(source), true);
  SafeDeleteFile(draft.GetString());
  WriteEditSetting(config, kEditKeyLastDraft, u"");
}

void CCodeSnippetEditWnd::SaveSettings() {
  const Vrel::CStringW config = EditConfigPath();
  if (config.IsEmpty()) return;
  if (m_wrapCheck) WriteEditSetting(config, kEditKeyWrap, m_wrapCheck->GetCheck() ? u"1" : u"0");
  if (m_mode != kModeNew) return;
  const Vrel::CStringW language = SelectedLanguageName();
  if (!language.IsEmpty()) WriteEditSetting(config, kEditKeyLastType, language.GetString());
  const bool hasText = (m_editor && m_editor->GetLength() > 0) || !TitleText().IsEmpty();
  if (!hasText || !m_editor) return;
  const Vrel::CStringW draft = MakeSnippetDraftPath(TitleText(), m_editor->GetCodeType());
  if (draft.IsEmpty() || !SaveEditorText(m_editor, draft.GetString())) return;
  WriteEditSetting(config, kEditKeyLastDraft, draft.GetString());
}

// ---- state of the input ----

bool CCodeSnippetEditWnd::IsModified() {
  if (!m_editor || !m_titleBox || !m_typeList) return false;
  return m_editor->Send(SCI_GETMODIFY) != 0 || m_typeList->GetCurSel() != m_savedTypeIndex ||
         m_titleBox->GetModify();
}

void CCodeSnippetEditWnd::MarkSaved() {
  if (m_editor) m_editor->Send(SCI_SETSAVEPOINT);
  if (m_titleBox) m_titleBox->SetModify(false);
  m_savedTypeIndex = m_typeList ? m_typeList->GetCurSel() : -1;
}

void CCodeSnippetEditWnd::UpdateCreateButton() {
  if (!m_editor || !m_createButton || !m_typeList || !m_titleBox) return;
  const bool typeOk = m_typeList->GetCurSel() >= 0;
  m_typeList->GetEditUI()->SetTextColor(typeOk ? kEditTypeOkColour : kEditTypeMissingColour);
  bool enabled = m_editor->GetLength() > 0 && !m_busy && typeOk;
  if (m_mode != kModeNew) enabled = enabled && IsModified();
  m_createButton->SetEnabled(enabled);
}

void CCodeSnippetEditWnd::LockInput() {
  if (m_titleBox) m_titleBox->SetReadOnly(true);
  if (m_typeList) m_typeList->SetEnabled(false);
  if (m_editor) m_editor->SetReadOnly(true);
  if (m_createButton) m_createButton->SetEnabled(false);
  m_busy = true;
}

void CCodeSnippetEditWnd::UnlockInput() {
  if (m_titleBox) m_titleBox->SetReadOnly(false);
  if (m_typeList) m_typeList->SetEnabled(true);
  if (m_editor) m_editor->SetReadOnly(false);
  if (m_createButton) m_createButton->SetEnabled(true);
  m_busy = false;
}

void CCodeSnippetEditWnd::ClearContent() {
  if (m_editor) m_editor->SendString(SCI_SETTEXT, 0, "");
  if (m_titleBox) SetTitle(Vrel::CStringW(), false);
  // The folder stays on disk: a sent package may still be uploading.
  m_packagePath.Empty();
}

// ---- the error row ----

void CCodeSnippetEditWnd::ShowError(const Vrel::CStringW& text) {
  if (m_errorRow) m_errorRow->SetVisible(true);
  if (m_errorLabel) m_errorLabel->SetText(text.GetString());
  NotifyAccText(text.GetString());
}

void CCodeSnippetEditWnd::HideError() {
  if (m_errorRow) m_errorRow->SetVisible(false);
}

void CCodeSnippetEditWnd::ShowSendFailed() {
  ShowError(module_res::Text(chat_res::kStringSnippetEditFailed));
  if (m_createButton) m_createButton->SetText(module_res::Text(chat_res::kStringSnippetRetry));
}

void CCodeSnippetEditWnd::ResetError() {
  HideError();
  if (m_createButton)
    m_createButton->SetText(module_res::Text(m_mode == kModeNew
                                                 ? chat_res::kStringSnippetEditCreate
                                                 : chat_res::kStringSnippetEditSave));
}

// ---- sending and changing ----

bool CCodeSnippetEditWnd::CreateAndSend() {
  if (IsModified()) {
    RemovePackageDir();
    if (!BuildPackage(m_packagePath)) return false;
  }
  if (SendPackage(m_packagePath)) {
    ClearContent();
    ResetError();
    PostClose();
    return true;
  }
  ShowSendFailed();
  return false;
}

bool CCodeSnippetEditWnd::SendPackage(const Vrel::CStringW& path) {
  if (m_sessionId == kDelaySendSessionId && m_delayedReceiver) {
    m_delayedReceiver->AddCodeSnippet(path);
    return true;
  }
  CChatSessionService* service = GetChatSessionService();
  if (!service || path.IsEmpty()) return false;
  Vrel::CStringW messageId;
  const bool ok =
      service->SendCodeSnippetMessage(m_sessionId.GetString(), path, messageId, m_threadId);
  ChatMessageInfo record;
  if (ok && service->GetMessageRecord(m_sessionId.GetString(), messageId.GetString(), record)) {
    IPTUIChatManager* chats = GetPTUIChatManager();
    ISessionHost* host = chats ? chats->GetSessionHost(m_sessionId.GetString()) : nullptr;
    if (host && host->AddMessage(record) && m_threadId.IsEmpty()) host->ScrollToLatest();
  }
  return ok;
}

bool CCodeSnippetEditWnd::SaveChanges() {
  if (!m_editor) return false;
  if (IsModified()) {
    RemovePackageDir();
    if (!BuildPackage(m_packagePath)) return true;
  }
  if (RequestEdit(m_packagePath)) {
    HideError();
    LockInput();
  } else {
    ShowSendFailed();
  }
  return true;
}

bool CCodeSnippetEditWnd::RequestEdit(const Vrel::CStringW& path) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!m_editor || !m_titleBox || !messenger || path.IsEmpty()) return false;
  const ScopedFileObject file(m_sessionId.GetString(), m_messageId.GetString(), 0, 0);
  if (!file) return false;
  ns_kavo_messager::SnippetEditRequest request;
  request.sessionId = m_sessionId.Str();
  request.messageId = m_messageId.Str();
  request.kind = 2;
  request.flags = 0;
  request.localPath = path.Str();
  request.fileId = file.Get()->GetFileIdText();
  request.fileName = (TitleText() + m_editor->GetCodeType() + u".zip").Str();
  std::u16string requestId;
  const bool accepted = messenger->EditFileMessage(request, requestId) != FALSE;
  m_editRequestId = Vrel::CStringW(requestId.c_str());
  return accepted;
}

void CCodeSnippetEditWnd::OnEditResult(const WCHAR* requestId, int code) {
  if (!requestId || m_editRequestId.IsEmpty() || m_editRequestId.CompareNoCase(requestId) != 0)
    return;
  // One result settles the request: a later answer for the same id finds nothing to do.
  m_editRequestId.Empty();
  UnlockInput();
  UpdateCreateButton();
  if (code == kEditResultRefused) {
    ShowError(module_res::Text(chat_res::kStringSnippetEditRefused));
  } else if (code == kEditResultDone) {
    ClearContent();
    ResetError();
    PostClose();
  } else {
    ShowSendFailed();
  }
}

void CCodeSnippetEditWnd::RemovePackageDir() {
  if (m_packagePath.IsEmpty()) return;
  RemoveSnippetPackageDir(m_packagePath);
  m_packagePath.Empty();
}

// ---- window and control events ----

void CCodeSnippetEditWnd::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  if (id == kNotifySnippetSessionClosed) {
    const WCHAR* sessionId = HubValue1<kNotifySnippetSessionClosed>(value1);
    if (sessionId && m_sessionId.CompareNoCase(sessionId) == 0) PostClose();
  } else if (id == kNotifyFileMessageEditResult) {
    const auto values = HubRead<kNotifyFileMessageEditResult>(value1, value2);
    OnEditResult(values.value1, values.value2);
  }
}

void CCodeSnippetEditWnd::OnTitleChanged() {
  if (!m_titleBox) return;
  std::u16string title(m_titleBox->GetText().GetData());
  bool replaced = false;
  for (char16_t& ch : title) {
    if (!IsSnippetTitleChar(ch)) {
      ch = u' ';
      replaced = true;
    }
  }
  if (replaced) {
    // Setting it back reports the change again, which finds nothing more to replace.
    long start = 0;
    long end = 0;
    m_titleBox->GetSel(start, end);
    m_titleBox->SetText(title.c_str());
    m_titleBox->SetSel(start, end);
  }
  m_titleBox->SetUserData(u"");
  m_titleBox->SetModify(true);
  ResetError();
  if (m_mode != kModeNew) UpdateCreateButton();
}

void CCodeSnippetEditWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (!msg.pSender) return;
  DuiLib::CControlUI* sender = msg.pSender;
  const std::u16string_view type(msg.sType.GetData());
  if (type == DUI_MSGTYPE_CLICK && sender == m_createButton) {
    if (m_mode == kModeNew) CreateAndSend();
    else SaveChanges();
  } else if (type == DUI_MSGTYPE_CLICK && sender == m_cancelButton) {
    ClearContent();
    PostClose();
  } else if (type == DUI_MSGTYPE_ITEMSELECT && sender == m_typeList) {
    DuiLib::CControlUI* entry = m_typeList->GetItemAt(m_typeList->GetCurSel());
    if (entry && m_editor) m_editor->SetCodeType(entry->GetUserData().GetData());
    UpdateCreateButton();
    ResetError();
  } else if (type == u"cmb_dropdown_closed" && sender == m_typeList) {
    UpdateCreateButton();
  } else if (type == DUI_MSGTYPE_TEXTCHANGED && sender == m_editor) {
    UpdateCreateButton();
    ResetError();
  } else if (type == DUI_MSGTYPE_TEXTCHANGED && sender == m_titleBox) {
    OnTitleChanged();
  } else if (type == DUI_MSGTYPE_VALUECHANGED && sender == m_editor) {
    SelectCodeType(m_editor->GetLanguageName());
  } else if (type == DUI_MSGTYPE_SELECTCHANGED && sender == m_wrapCheck) {
    if (m_editor) m_editor->SetWrap(m_wrapCheck->GetCheck());
  } else if (type == DUI_MSGTYPE_SETFOCUS && m_typeList && sender == m_typeList->GetEditUI()) {
    m_typeList->GetEditUI()->SetSelAll();
  } else if (type == u"SourceCodeEditTruncated" && sender == m_editor) {
    ShowError(module_res::Text(chat_res::kStringSnippetEditTooLong));
  }
}

bool CCodeSnippetEditWnd::OnClose() {
  SaveSettings();
  RemovePackageDir();
  if (m_typeList) {
    m_typeList->RemoveAll();
    m_typeList = nullptr;
    PostClose();
    return true;
  }
  UnlockInput();
  IPTUIChatManager* chats = GetPTUIChatManager();
  if (ISessionHost* host = chats ? chats->GetSessionHost(m_sessionId.GetString()) : nullptr) {
    if (m_threadId.IsEmpty()) host->ArmListTimer();
    else host->ShowThread(m_threadId.GetString());
  }
  return false;
}

void CCodeSnippetEditWnd::OnDropFiles(HDROP drop) {
  if (!m_editor) return;
  std::u16string path(kEditLongPath, u'\0');
  const UINT length = ::DragQueryFileW(drop, 0, path.data(), kEditLongPath);
  path.resize(length);
  if (!path.empty()) {
    const Vrel::CStringW file(path.c_str());
    const Vrel::CStringW name = SnippetFileNameOf(file);
    m_editor->SetCodeType(SnippetExtensionOf(name).GetString());
    if (TitleText().IsEmpty() || IsTitleReplaceable())
      SetTitle(SnippetWithoutExtension(name), true);
    LoadEditorText(*m_editor, file.GetString());
  }
  ::DragFinish(drop);
}

LRESULT CCodeSnippetEditWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_CLOSE:
      if (OnClose()) return 0;
      break;
    case WM_DESTROY:
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      m_windowTitle = m_errorLabel = nullptr;
      m_titleBox = nullptr;
      m_editor = nullptr;
      m_wrapCheck = nullptr;
      m_createButton = m_cancelButton = nullptr;
      m_typeList = nullptr;
      m_errorRow = nullptr;
      break;
    case WM_DROPFILES: OnDropFiles(reinterpret_cast<HDROP>(wParam)); return 0;
    case kMsgRunModal:
      if (m_hWnd && ::IsWindow(m_hWnd)) ShowModal();
      return 0;
    case kMsgEditorFocused:
      // The editor's own window took the focus: the title box and the list's edit box give
      // up theirs.
      if ((m_titleBox && m_titleBox->IsFocused()) ||
          (m_typeList && m_typeList->GetEditUI()->IsFocused()))
        m_pm.SetFocus(nullptr);
      return 0;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}
