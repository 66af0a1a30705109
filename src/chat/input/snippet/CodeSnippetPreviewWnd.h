#pragma once
// A received code snippet shown read-only: in the code editor when the editor component is
// installed, otherwise as the package's RTF rendering in a rich edit. Not modal; the window
// container makes one at a time. It closes itself when the chat of its snippet goes away
// (kNotifySnippetSessionClosed) and keeps the user's wrap choice in the user's settings file.

#include "module/NotificationCenter.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

class CSourceCodeEdit;
class CRichEditUIEx;
namespace DuiLib {
class CLabelUI;
class CCheckBoxUI;
class CButtonUI;
}  // namespace DuiLib

class CCodeSnippetPreviewWnd : public Skarn::CKUIWindowBaseImpl, public INotifcationHandler {
 public:
  CCodeSnippetPreviewWnd();
  ~CCodeSnippetPreviewWnd() override;
  CCodeSnippetPreviewWnd(const CCodeSnippetPreviewWnd&) = delete;
  CCodeSnippetPreviewWnd& operator=(const CCodeSnippetPreviewWnd&) = delete;

  LPCTSTR GetWindowClassName() const override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void OnDefalutOK() override;
  void OnDefaultCancel() override;
  void InitWindow() override;
  UINT GetSkinRes() override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  // INotifcationHandler: kNotifySnippetSessionClosed only.
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

  void SetTitle(const Vrel::CStringW& title);
  void SetSessionId(const Vrel::CStringW& sessionId) { m_sessionId = sessionId; }
  // The source file in the editor when the component loads, else the "._rtf" part beside it
  // in the rich preview (a missing part leaves the preview empty).
  void ShowFile(const Vrel::CStringW& path);

 private:
  friend class CodeSnippetPreviewWndTestApi;

  // The session the preview belongs to, and what the window shows: the editor (true) or the
  // RTF rendering, with its wrap switch.
  const Vrel::CStringW& GetSessionId() const { return m_sessionId; }
  bool ShowsEditor() const;
  CSourceCodeEdit* GetEditor() const { return m_pEditor; }
  CRichEditUIEx* GetRichPreview() const { return m_pRichPreview; }
  DuiLib::CCheckBoxUI* GetWrapCheck() const { return m_pWrapCheck; }

  void PostClose();
  void ApplyWrap(bool wrap);

  DuiLib::CLabelUI* m_pWindowTitle = nullptr;
  CSourceCodeEdit* m_pEditor = nullptr;
  CRichEditUIEx* m_pRichPreview = nullptr;
  DuiLib::CCheckBoxUI* m_pWrapCheck = nullptr;
  DuiLib::CButtonUI* m_pDoneButton = nullptr;
  Vrel::CStringW m_sessionId;
};
