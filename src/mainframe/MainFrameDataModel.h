#pragma once
// The main window's persisted state; owned by the data-model manager.

#include "module/PTUIDataModelBase.h"

#include "vadorar/StringT.h"

class CMainFrameDataModel : public CPTUIDataModelBase {
 public:
  CMainFrameDataModel();
  ~CMainFrameDataModel() override;

  // The selected page (1 home, 2 chat, 3 phone, 4 meetings, 5 contacts), kept by the main
  // window's page switch.
  int GetMainFramePage() const { return m_page; }
  void SetMainFramePage(int page) { m_page = page; }
  // The keys that switch the view mode, as the view-switch button's tooltip shows them.
  const Vrel::CStringW& GetViewModeShortcutText() const { return m_viewModeShortcutText; }
  void SetViewModeShortcutText(const Vrel::CStringW& text) { m_viewModeShortcutText = text; }

 private:
  int m_page = 1;
  Vrel::CStringW m_viewModeShortcutText;
};
