#pragma once
// One box of a row of one-character boxes (the six digits of a code): typing moves on to the
// next box, arrows move between boxes, Backspace in an empty box empties the previous one
// and moves there.

#include "duilib/UIlib.h"

class CRichEditUIWithSingleCharNode : public DuiLib::CRichEditUI {
 public:
  CRichEditUIWithSingleCharNode();
  ~CRichEditUIWithSingleCharNode() override;
  // The neighbours in the row; null at the ends.
  void SetNeighbours(CRichEditUIWithSingleCharNode* previous, CRichEditUIWithSingleCharNode* next) {
    m_pPrevious = previous;
    m_pNext = next;
  }
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
  void OnTxNotify(DWORD code, void* data) override;

 private:
  CRichEditUIWithSingleCharNode* m_pPrevious = nullptr;
  CRichEditUIWithSingleCharNode* m_pNext = nullptr;
};
