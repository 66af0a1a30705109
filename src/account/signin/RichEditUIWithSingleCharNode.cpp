/*
 * Moves the focus along a row of linked edit boxes, on key presses and on text changes. Keys it
 * does not use for a move go to the base rich edit.
 */
#include "account/signin/RichEditUIWithSingleCharNode.h"

#include "win32/Win32.h"

CRichEditUIWithSingleCharNode::CRichEditUIWithSingleCharNode() = default;
CRichEditUIWithSingleCharNode::~CRichEditUIWithSingleCharNode() = default;

LRESULT CRichEditUIWithSingleCharNode::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam,
                                                      bool& bHandled) {
  bHandled = false;
  if (uMsg != WM_KEYDOWN || !IsFocused())
    return CRichEditUI::MessageHandler(uMsg, wParam, lParam, bHandled);
  const bool empty = GetTextLength() == 0;
  long start = 0, end = 0;
  GetSel(start, end);
  // An empty selection at position 0; in a filled box the caret then stands before the character.
  const bool caretBeforeChar = start == 0 && end == 0;
  switch (wParam) {
    case VK_LEFT:
      if (m_pPrevious) {
        bHandled = true;
        m_pPrevious->SetFocus();
      }
      break;
    case VK_RIGHT:
      // An empty last box swallows the key. In a filled box with the caret in front, the base
      // class gets it and moves the caret first.
      if (empty) {
        bHandled = true;
        if (m_pNext) m_pNext->SetFocus();
      } else if (m_pNext && !caretBeforeChar) {
        bHandled = true;
        m_pNext->SetFocus();
      }
      break;
    case VK_BACK:
      if (empty) {
        bHandled = true;
        if (m_pPrevious) {
          m_pPrevious->SetText(u"");
          m_pPrevious->SetFocus();
        }
      } else if (m_pPrevious && caretBeforeChar) {
        bHandled = true;
        m_pPrevious->SetFocus();
      }
      break;
    default: break;
  }
  if (bHandled) return 0;
  return CRichEditUI::MessageHandler(uMsg, wParam, lParam, bHandled);
}

void CRichEditUIWithSingleCharNode::OnTxNotify(DWORD code, void* data) {
  CRichEditUI::OnTxNotify(code, data);
  // The length test keeps a change that empties the box, such as Backspace from the next one, from
  // moving the focus on.
  if (code == EN_CHANGE && GetTextLength() > 0 && m_pNext) m_pNext->SetFocus();
}
