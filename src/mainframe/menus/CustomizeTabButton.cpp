#include "mainframe/menus/CustomizeTabButton.h"

CCustomizeTabButton::CCustomizeTabButton() = default;
CCustomizeTabButton::~CCustomizeTabButton() = default;

void CCustomizeTabButton::PaintText(HDC hDC) { CButtonUI::PaintText(hDC); }

bool CCustomizeTabButton::IsMsgFocusControlWant(const MSG* msg) {
  return msg && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB;
}

void CCustomizeTabButton::DrawGradientText(HDC, DuiLib::CPaintManagerUI*, RECT&, LPCTSTR, int,
                                           DWORD, DWORD, UINT) {}
