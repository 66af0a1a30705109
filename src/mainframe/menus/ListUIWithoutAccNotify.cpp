#include "mainframe/menus/ListUIWithoutAccNotify.h"

// A virtual list, as every DirectUI menu list is made.
CListUIWithoutAccNotify::CListUIWithoutAccNotify() : CListUI(true) {}
CListUIWithoutAccNotify::~CListUIWithoutAccNotify() = default;

bool CListUIWithoutAccNotify::IsMsgFocusControlWant(const MSG* msg) {
  return msg && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB;
}

void CListUIWithoutAccNotify::NotifyGotAccFocus() {}
