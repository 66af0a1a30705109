#pragma once
// The message map of a sub-menu window that passes its messages to the menu driving it.

#include "mainframe/menus/ISubMenuMsgHandler.h"
#include "win32/Atl.h"

class CSubMenuNavigateMap : public ATL::CMessageMap {
 public:
  CSubMenuNavigateMap();
  ~CSubMenuNavigateMap() override;

  // Not handled without a handler; else the handler's answer and result.
  BOOL ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult,
                            DWORD dwMsgMapID = 0) override;

  void SetMsgHandler(ISubMenuMsgHandler* handler) { m_pMsgHandler = handler; }
  ISubMenuMsgHandler* GetMsgHandler() const { return m_pMsgHandler; }

 private:
  ISubMenuMsgHandler* m_pMsgHandler = nullptr;
};
