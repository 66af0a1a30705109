/*
 * Defines the header and note members of CMainMenuWnd with bodies that have no effect. Arguments
 * are ignored, no field is read or written, and functions with a result return a fixed false, zero
 * or empty string.
 */
#include "mainframe/menus/MainMenuWnd.h"

void CMainMenuWnd::SetUserInfo(const Vrel::CStringW&, BOOL, BOOL, int, const Vrel::CStringW&) {}
void CMainMenuWnd::SetPersonalNote(const Vrel::CStringW&) {}
void CMainMenuWnd::SetEmailMaskButton(bool, int) {}
void CMainMenuWnd::SetEmailLine(const Vrel::CStringW&) {}
void CMainMenuWnd::FitAccountButton() {}
void CMainMenuWnd::FitEmailLine() {}
void CMainMenuWnd::FitUserName() {}
// False reports the key as not handled, whichever key is passed.
bool CMainMenuWnd::OnHeaderKey(WPARAM) { return false; }
void CMainMenuWnd::NavigateHeader(WPARAM, bool&) {}
Vrel::CStringW CMainMenuWnd::GetNoteEditorText() { return Vrel::CStringW(); }
void CMainMenuWnd::BindHeaderControls() {}
void CMainMenuWnd::OnNoteReturn() {}
void CMainMenuWnd::OnNoteTextChanged() {}
void CMainMenuWnd::UnbindHeaderControls() {}
// Leaves bHandled as the caller set it, so the zero result alone claims no message.
LRESULT CMainMenuWnd::MessageHandler(UINT, WPARAM, LPARAM, bool&) { return 0; }
bool CMainMenuWnd::OnNoteEditorSize(void*) { return false; }
void CMainMenuWnd::FocusListMoving(bool, int) {}
void CMainMenuWnd::FocusControl(DuiLib::CControlUI*, bool) {}
