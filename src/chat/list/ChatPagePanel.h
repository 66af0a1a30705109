#pragma once
// The chat tab's view, the panel the main window's layout places for "ChatPanel": the chat
// list's area on the left and the container of the session pages on the right, a start-chat
// placeholder while no page is there, the landscape arrangement (list and page side by side)
// or the portrait one (the list alone), and a bar over the page area that shows a queue of
// short warnings one at a time. Notifications of the window whose type starts with
// "asyncop_" are the tab's deferred work; the panel hands them to its page controller.

#include <unordered_set>
#include <memory>
#include <vector>

#include "chat/messages/ISubControlLayoutChangeSink.h"
#include "duilib/NotifyUI.h"
#include "module/PTUIPagePanel.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CPaintManagerUI;
class IDialogBuilderCallback;
class CLabelUI;
}  // namespace DuiLib
class ChatPagePanelTestApi;

class CChatPagePanel : public CPTUIPagePanel,
                       public DuiLib::INotifyUI,
                       public DuiLib::IMessageFilterUI,
                       public ISubControlLayoutChangeSink {
 public:
  static constexpr UINT kWarningTimerId = 5107;
  static constexpr int kWarningDisplayMs = 5000;

  // Builds the tab's layout into the panel, the callback making the program's own classes,
  // and watches the manager's window messages.
  CChatPagePanel(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback);
  ~CChatPagePanel() override;

  LPCTSTR GetClass() const override;
  void DoInit() override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void Notify(DuiLib::TNotifyUI& msg) override;
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
  void OnSubControlLayoutChanged() override;

  // Binds the layout's controls; the controller calls it once the panel is initialised.
  void InitControls();

  // Pages: an owned view is destroyed with the container (or when removed), one not owned
  // is only attached and detached. A page that came back attached (from its own window) has
  // no other owner left: removing it as owned, or the panel going, destroys it. The
  // placeholder hides while a page is there.
  void AddPageView(DuiLib::CControlUI* view, bool owned);
  void RemovePageView(DuiLib::CControlUI* view, bool owned);
  void HideAllPages();

  void SetLandscapeMode(bool landscape);
  bool IsLandscapeMode() const { return m_landscape; }
  // The panel's window exists, is not minimised and was not hidden.
  bool IsShownOnScreen() const;

  // Queues a warning for a session (empty: every session) and answers its id, 0 when
  // nothing was queued. Ids are never handed out twice, so the close button and the
  // closed-warning notification always name the warning the user saw.
  int AddWarning(const Vrel::CStringW& text, const Vrel::CStringW& sessionId);
  // Shows the warning that fits the shown session, or hides the bar.
  void ShowCurrentWarning();
  // Removes the warning shown now (telling it when the user closed it) and shows the next.
  void DismissCurrentWarning(bool clicked);
  // The session's page closed: its warnings go (the ones for every session stay).
  void EraseWarnings(const Vrel::CStringW& sessionId);
  // Every page closed: the queue empties.
  void ClearWarnings();
  void LayoutWarningBar();

  // Sends a shell request to the tab's controller through the window's posted
  // notifications: kind 0 opens the text as a file, 1 shows it in its folder, 2 opens it
  // as a web address. The panel keeps the text until the request runs, and frees it then
  // or when it goes before; false (and nothing kept) without a paint manager.
  bool PostShellRequest(const Vrel::CStringW& text, int kind);
  // The paint manager of the window the panel's requests run in.
  DuiLib::CPaintManagerUI* GetPaintManager() const { return m_pPaintManager; }

  CChatPagePanel(const CChatPagePanel&) = delete;
  CChatPagePanel& operator=(const CChatPagePanel&) = delete;

 private:
  friend class ChatPagePanelTestApi;

  struct WarningRecord {
    int kind = 0;
    Vrel::CStringW text;
    Vrel::CStringW sessionId;  // empty: every session
    int id = 0;
    int displayMs = kWarningDisplayMs;
  };

  // The id of the first queued warning that fits the shown session; 0 in portrait mode,
  // with an empty queue or when none fits.
  int GetCurrentWarningId() const;
  const WarningRecord* FindWarning(int id) const;
  void ShowWarning(const WarningRecord& warning);
  void HideWarningBar();
  void SetStartChatVisible(bool visible);
  void UpdateTips();
  bool OnAreaChanged(void* param);
  bool OnWarningNotify(void* param);
  void OnWarningLink(DuiLib::TNotifyUI& msg);
  void OnAsyncOperation(DuiLib::TNotifyUI& msg);
  void FitWarningMessage(RECT bar);
  void SubscribeControls(bool subscribe);

  DuiLib::CPaintManagerUI* m_pPaintManager;
  DuiLib::CControlUI* m_pListArea = nullptr;
  DuiLib::CContainerUI* m_pPageContainer = nullptr;
  std::unordered_set<DuiLib::CControlUI*> m_attachedPages;
  DuiLib::CLabelUI* m_pStartChatLabel = nullptr;
  DuiLib::CControlUI* m_pStartChatArea = nullptr;
  DuiLib::CControlUI* m_pStartChatPicture = nullptr;
  DuiLib::CControlUI* m_pWarningBar = nullptr;
  DuiLib::CControlUI* m_pWarningIcon = nullptr;
  DuiLib::CLabelUI* m_pWarningMessage = nullptr;
  DuiLib::CControlUI* m_pWarningClose = nullptr;
  bool m_landscape = false;
  bool m_hidden = false;
  std::vector<WarningRecord> m_warnings;
  int m_lastWarningId = 0;
  // Texts of shell requests posted and not yet run.
  std::vector<std::unique_ptr<Vrel::CStringW>> m_shellTexts;
};
