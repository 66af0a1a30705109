#pragma once
// Hands an edit the few window messages it answers, from its manager's message filters. The
// edit itself is no filter of its manager, which would take the manager's keys (Tab among
// them) while the edit has the focus. The watch follows the edit to the window of each
// manager it joins (a chat page docked out of the main window and back).
//
// A long chat has thousands of such edits (one per message row and comment). They share one
// filter per manager, which looks a message up instead of asking every edit: any other
// message passes in constant time, and a message addressed to one edit (its pointer as the
// wParam) reaches that edit alone.

#include <initializer_list>
#include <vector>

#include "duilib/UIlib.h"

class CEditMessageWatch {
 public:
  // The edit answers the messages; `addressed`: only a message whose wParam is the edit.
  CEditMessageWatch(DuiLib::CRichEditUI* edit, std::initializer_list<UINT> messages, bool addressed)
      : m_edit(edit), m_messages(messages), m_bAddressed(addressed) {}
  ~CEditMessageWatch();
  CEditMessageWatch(const CEditMessageWatch&) = delete;
  CEditMessageWatch& operator=(const CEditMessageWatch&) = delete;

  // Watches the manager's window (null: none), leaving the one watched before.
  void Watch(DuiLib::CPaintManagerUI* manager);

 private:
  class Hub;

  DuiLib::CRichEditUI* m_edit;
  std::vector<UINT> m_messages;
  bool m_bAddressed;
  DuiLib::CPaintManagerUI* m_pManager = nullptr;
};
