// The notification settings dialogs of the window container: the group, contact and
// keyword dialogs, each made anew for every request so it shows the backend's state.

#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "notifications/ResourceIds.h"
#include "notifications/settings/ContactNotificationSettingsWnd.h"
#include "notifications/settings/GroupNotificationSettingsWnd.h"
#include "notifications/settings/KeywordNotificationSessingWnd.h"
#include "win32/Win32.h"

namespace {

constexpr DWORD kNdcStyle = WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kNdcExStyle = WS_EX_TOPMOST;

template <class Dialog>
void NdcDestroy(Dialog*& dialog) {
  Dialog* old = dialog;
  dialog = nullptr;
  if (!old) return;
  if (HWND hwnd = old->GetHWND(); hwnd && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
  delete old;
}

// A new dialog in the field with its window made, or null (the field empty) when the
// window could not be made.
template <class Dialog>
Dialog* NdcCreate(Dialog*& field, UINT titleId) {
  NdcDestroy(field);
  field = new Dialog();
  HWND hwnd = field->Create(nullptr, module_res::Text(titleId).GetString(), kNdcStyle, kNdcExStyle);
  if (!hwnd || !::IsWindow(hwnd)) return nullptr;
  return field;
}

}  // namespace

void CYLWndContainer::ShowGroupNotificationSettingsWnd() {
  CGroupNotificationSettingsWnd* dialog =
      NdcCreate(m_pGroupNotificationSettingsWnd, notifications_res::kStringGroupDialogTitle);
  if (!dialog) return;
  dialog->BuildList(Vrel::CStringW());
  dialog->ShowOverSettingsWindow();
}

void CYLWndContainer::DestroyNotificationSettingsDialogs() {
  NdcDestroy(m_pGroupNotificationSettingsWnd);
  NdcDestroy(m_pKeywordNotificationSettingsWnd);
  NdcDestroy(m_pContactNotificationSettingsWnd);
}

void CYLWndContainer::ShowKeywordNotificationSettingsWnd() {
  CKeywordNotificationSessingWnd* dialog =
      NdcCreate(m_pKeywordNotificationSettingsWnd, notifications_res::kStringKeywordDialogTitle);
  if (!dialog) return;
  dialog->LoadKeywords();
  dialog->ShowOverSettingsWindow();
}

void CYLWndContainer::ShowContactNotificationSettingsWnd() {
  CContactNotificationSettingsWnd* dialog =
      NdcCreate(m_pContactNotificationSettingsWnd, notifications_res::kStringContactDialogTitle);
  if (!dialog) return;
  dialog->BuildList(Vrel::CStringW());
  dialog->ShowOverSettingsWindow();
}
