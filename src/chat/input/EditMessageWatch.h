#pragma once
// Hands an edit the few window messages it answers, from its manager's message filters. The
// edit itself is no filter of its manager, which would take the manager's keys (Tab among
// them) while the edit has the focus. The watch follows the edit to the window of each
// manager it joins (a chat page docked out of the main window and back).

#include "duilib/UIlib.h"

class CEditMessageWatch : public DuiLib::IMessageFilterUI {
 public:
  // Whether the edit answers the message.
  using Wants = bool (*)(const DuiLib::CRichEditUI* edit, UINT uMsg, WPARAM wParam);

  CEditMessageWatch(DuiLib::CRichEditUI* edit, Wants wants) : m_edit(edit), m_wants(wants) {}
  ~CEditMessageWatch();
  CEditMessageWatch(const CEditMessageWatch&) = delete;
  CEditMessageWatch& operator=(const CEditMessageWatch&) = delete;

  // Watches the manager's window (null: none), leaving the one watched before.
  void Watch(DuiLib::CPaintManagerUI* manager);
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& handled) override;

 private:
  DuiLib::CRichEditUI* m_edit;
  Wants m_wants;
  DuiLib::CPaintManagerUI* m_pManager = nullptr;
};
