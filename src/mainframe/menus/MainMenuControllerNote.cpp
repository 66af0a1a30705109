/*
 * Gives the personal-note, user-header and email methods empty bodies, so calls to them change
 * nothing.
 */
#include "mainframe/menus/MainMenuController.h"

void CMainMenuController::LoadPersonalNote() {}
void CMainMenuController::RefreshUserInfo() {}
void CMainMenuController::SavePersonalNote(bool) {}
void CMainMenuController::DeletePersonalNote() {}
void CMainMenuController::SetEmailShown(bool) {}
void CMainMenuController::OnPersonalNoteResult(WPARAM, LPARAM) {}
