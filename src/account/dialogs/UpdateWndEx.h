#pragma once
// The client's update window: whether a newer client exists, its release note, the
// download's progress, a failed download, and the user's choice (install now or later),
// which goes back to the module object. The app module checks, downloads and installs; this
// window only shows the state and forwards the choices. The window container keeps the one
// object and creates its window on each show.

#include <memory>

#include "module/NotificationCenter.h"
#include "module/UpdatePrompts.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CControlUI;
class CLabelUI;
class CButtonUI;
class CCheckBoxUI;
class CProgressUI;
class CGifImageUI;
class CRichEditUI;
}  // namespace DuiLib

// What the window reads back of its error line when it is shown again.
struct tagUpdateErrorInfo {
  Vrel::CStringW linkAddress;
  Vrel::CStringW text;
  bool markup = false;
};

class CUpdateWndEx : public Skarn::CKUIWindowBaseImpl,
                     public INotifcationHandler,
                     public IUpdateWnd {
 public:
  CUpdateWndEx();
  ~CUpdateWndEx() override;

  // mode 0: the account manager's check; 1: the module object's update events; 2: after
  // the user chose to install an important update.
  void SetUpdateInfo(int mode, bool important, const Vrel::CStringW& releaseNote);
  void SetErrorText(const Vrel::CStringW& text, bool markup);
  void SetLinkAddress(const Vrel::CStringW& address) { m_linkAddress = address; }
  void GetErrorInfo(tagUpdateErrorInfo& info) const;
  void OnDownloadProgress(bool succeeded, int percent);
  void SetState(int state, const Vrel::CStringW& text);
  // Picks the state from the package, the mode and the progress.
  void EvaluateState();

 private:
  int GetState() const { return m_state; }

 public:
  int GetMode() const { return m_mode; }
  bool IsImportant() const { return m_important; }

  // IUpdateWnd
  bool IsVisible() override;
  void Show(const tagUpdateWndRequest& request) override;
  void SetProgress(int kind, int value) override;

  // INotifcationHandler
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void OnDefalutOK() override;
  void OnDefaultCancel() override;
  void InitWindow() override;

 private:
  friend class CUpdateWndExTestApi;

  bool HasWindow() const;
  void ApplyProgress();
  void Start();
  void OnButtonClicked(DuiLib::CControlUI* button);
  void OnClose(WPARAM code);
  void FitErrorText();
  void OpenLink(DuiLib::CControlUI* control);
  void ResetFields();

  int m_state = 0;
  bool m_important = false;
  Vrel::CStringW m_releaseNote;
  Vrel::CStringW m_linkAddress;
  int m_mode = 0;
  bool m_startedHere = false;

  DuiLib::CControlUI* m_pCheckingPanel = nullptr;
  DuiLib::CGifImageUI* m_pWaiting = nullptr;
  DuiLib::CLabelUI* m_pChecking = nullptr;
  DuiLib::CControlUI* m_pContent = nullptr;
  DuiLib::CLabelUI* m_pInfo = nullptr;
  DuiLib::CLabelUI* m_pDesc = nullptr;
  DuiLib::CControlUI* m_pReleaseNotePanel = nullptr;
  DuiLib::CRichEditUI* m_pReleaseNote = nullptr;
  DuiLib::CLabelUI* m_pError = nullptr;
  DuiLib::CCheckBoxUI* m_pRemind = nullptr;
  DuiLib::CControlUI* m_pButtonRow = nullptr;
  DuiLib::CButtonUI* m_pManually = nullptr;
  DuiLib::CButtonUI* m_pUpdateNow = nullptr;
  DuiLib::CButtonUI* m_pLater = nullptr;
  DuiLib::CControlUI* m_pProgressRow = nullptr;
  DuiLib::CProgressUI* m_pProgress = nullptr;
  DuiLib::CLabelUI* m_pPaused = nullptr;
  DuiLib::CButtonUI* m_pCancelDownload = nullptr;
  DuiLib::CControlUI* m_pUpToDate = nullptr;
  DuiLib::CLabelUI* m_pUpToDateTitle = nullptr;
  DuiLib::CLabelUI* m_pLastVersion = nullptr;
  DuiLib::CButtonUI* m_pClose = nullptr;
  // Expires with the object, so a posted link task sees that the window object went.
  std::shared_ptr<char> m_pAlive = std::make_shared<char>();
};
