// The notification settings dialogs of the window container: the group, contact and
// keyword dialogs, each made anew for every request so it shows the backend's state.

#include "module/ResourceText.h"
#include "module/WindowStyles.h"
#include "module/YLWndContainer.h"
#include "notifications/ResourceIds.h"
#include "notifications/settings/ContactNotificationSettingsWnd.h"
#include "notifications/settings/GroupNotificationSettingsWnd.h"
#include "notifications/settings/KeywordNotificationSessingWnd.h"
#include "win32/Win32.h"

namespace {

template <class Dialog>
void NdcDestroy(Dialog*& dialog) {
  wnd_pattern::DestroyObject(dialog);
}

// A new dialog in the field with its window made, or null (the field empty) when the
// window could not be made.
template <class Dialog>
Dialog* NdcCreate(Dialog*& field, UINT titleId) {
  const Vrel::CStringW title = module_res::Text(titleId);
  return wnd_pattern::Recreate(field,
                               {nullptr, title.GetString(), kStyleTopLevel, kExStyleTopmost});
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
