#pragma once
// The view of a directory contact's page (layout 11046): a list area the page leaves empty
// and the call button, which the layout starts disabled.

#include "chat/list/SessionPageFacts.h"
#include "module/PTUIPagePanel.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CButtonUI;
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib
class CListUIEx;
class ChatGlobalDirectoryPanelTestApi;

class CChatGlobalDirectoryPanel : public CPTUIPagePanel, public ISessionPageFacts {
 public:
  static constexpr int kViewId = 10420;

  // Builds layout 11046 into the panel with the callback as the builder's; the panel tells
  // its controller when it goes (view event 1).
  CChatGlobalDirectoryPanel(DuiLib::CPaintManagerUI* pManager,
                            DuiLib::IDialogBuilderCallback* callback);
  ~CChatGlobalDirectoryPanel() override;

  LPCTSTR GetClass() const override { return u"ChatGlobalDirectoryPanel"; }
  // The page's facts for a reader of its controls (kSessionPageFacts).
  LPVOID GetInterface(LPCTSTR name) override;
  std::u16string GetPageSessionId() const override { return std::u16string(m_strSessionId.View()); }
  unsigned GetPageControllerId() const override;
  // Finds the list and the call button, labels the button and hears its clicks; once.
  void BindControls();
  void SetSessionId(const Vrel::CStringW& sessionId) { m_strSessionId = sessionId; }
  // The button works when the phone manager knows a number for the contact; a number of
  // kind 0 also needs a call to be possible now. Nothing without the phone manager.
  void UpdateCallButton();

 private:
  friend class ChatGlobalDirectoryPanelTestApi;

  CListUIEx* GetList() const { return m_pList; }
  DuiLib::CButtonUI* GetCallButton() const { return m_pBtnCall; }

  bool OnCallNotify(void* param);

  CListUIEx* m_pList = nullptr;
  DuiLib::CButtonUI* m_pBtnCall = nullptr;
  Vrel::CStringW m_strSessionId;
  bool m_bBound = false;
};
