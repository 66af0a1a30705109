#pragma once
// The modal window in which the user writes a code snippet (title, language, source text) and
// sends it to a chat, or changes a snippet already sent. It hosts the code editor, builds the
// snippet's package and hands it to the session service, or asks the messenger to replace the
// sent message's file. Between openings it keeps an unsent draft and the last chosen language
// in the user's "client.config" (section "code.snippet").

#include "module/NotificationCenter.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CLabelUI;
class CButtonUI;
class CCheckBoxUI;
class CComboUI;
class CRichEditUI;
class CContainerUI;
}  // namespace DuiLib

class CSourceCodeEdit;
class IDelayedSendReceiver;

class CCodeSnippetEditWnd : public Skarn::CKUIWindowBaseImpl, public INotifcationHandler {
 public:
  static constexpr int kModeChange = 0;
  static constexpr int kModeNew = 1;
  // Runs the window modally while it exists; posted by the window container.
  static constexpr UINT kMsgRunModal = 0x8023;
  // Sent by the editor's own window when it takes the keyboard focus.
  static constexpr UINT kMsgEditorFocused = 0x802E;
  // The editor takes at most this many bytes (1 MiB); more is cut and reported.
  static constexpr int kMaxTextBytes = 0x100000;
  // The only chat that takes a package without sending it: a new chat that has no id yet.
  static constexpr WCHAR kDelaySendSessionId[] = u"delay_send_session_id";

  CCodeSnippetEditWnd();
  ~CCodeSnippetEditWnd() override;

  LPCTSTR GetWindowClassName() const override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void OnDefaultCancel() override;
  void InitWindow() override;
  UINT GetSkinRes() override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  // INotifcationHandler: 243 (a chat went) and 181 (the result of a change request).
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

  // ---- what the window container hands over before the window shows ----
  void SetMode(int mode) { m_mode = mode; }
  void SetSessionId(const Vrel::CStringW& id) { m_sessionId = id; }
  void SetThreadId(const Vrel::CStringW& id) { m_threadId = id; }
  void SetMessageId(const Vrel::CStringW& id) { m_messageId = id; }
  void SetDelayedReceiver(IDelayedSendReceiver* receiver) { m_delayedReceiver = receiver; }
  // The sent snippet's source file into the editor and its title into the title box.
  void LoadSource(const Vrel::CStringW& sourcePath, const Vrel::CStringW& title);
  // The description part of a sent snippet: its language is selected.
  void LoadDescription(const Vrel::CStringW& descriptionPath);
  void UpdateCreateButton();

  // Selects the language list's entry of that name; false when there is none.
  bool SelectCodeType(const Vrel::CStringW& name);

 private:
  friend class CodeSnippetEditWndTestApi;

  int GetMode() const { return m_mode; }
  const Vrel::CStringW& GetPackagePath() const { return m_packagePath; }

  void InitControls();
  void FillLanguageList();
  void LoadSettings();
  void SaveSettings();
  void MarkSaved();
  bool IsModified();

  bool CreateAndSend();
  bool SendPackage(const Vrel::CStringW& path);
  bool SaveChanges();
  bool RequestEdit(const Vrel::CStringW& path);
  void OnEditResult(const WCHAR* requestId, int code);
  // Writes the four parts and zips them; the package's path goes to the out text whether or
  // not the build succeeded.
  bool BuildPackage(Vrel::CStringW& packagePath);
  void RemovePackageDir();

  void LockInput();
  void UnlockInput();
  void ClearContent();
  void ShowError(const Vrel::CStringW& text);
  void HideError();
  void ShowSendFailed();
  void ResetError();

  void OnTitleChanged();
  // The first pass empties the language list and closes again (answers true: handled); the
  // second lets the window close.
  bool OnClose();
  void OnDropFiles(HDROP drop);
  void PostClose();

  Vrel::CStringW SelectedLanguageName() const;
  Vrel::CStringW TitleText() const;
  bool IsTitleReplaceable() const;
  void SetTitle(const Vrel::CStringW& title, bool replaceable);

  DuiLib::CLabelUI* m_windowTitle = nullptr;
  DuiLib::CRichEditUI* m_titleBox = nullptr;
  CSourceCodeEdit* m_editor = nullptr;
  DuiLib::CCheckBoxUI* m_wrapCheck = nullptr;
  DuiLib::CButtonUI* m_createButton = nullptr;
  DuiLib::CButtonUI* m_cancelButton = nullptr;
  DuiLib::CComboUI* m_typeList = nullptr;
  DuiLib::CContainerUI* m_errorRow = nullptr;
  DuiLib::CLabelUI* m_errorLabel = nullptr;
  Vrel::CStringW m_sessionId;
  Vrel::CStringW m_threadId;
  Vrel::CStringW m_messageId;
  IDelayedSendReceiver* m_delayedReceiver = nullptr;
  bool m_busy = false;
  int m_mode = kModeNew;
  Vrel::CStringW m_editRequestId;
  Vrel::CStringW m_packagePath;
  int m_savedTypeIndex = -1;
};
