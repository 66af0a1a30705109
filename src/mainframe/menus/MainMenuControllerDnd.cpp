// The Do-not-disturb item of the main menu: its snooze line and quiet-hours line, filled when
// the menu opens.

#include "chat/services/ISessionService.h"
#include "duilib/LabelUI.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/MainMenuController.h"
#include "mainframe/menus/MainMenuWnd.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "skarn/AccHelper.h"

using namespace mainframe_res;

// Needs the window object, the presence manager and the session service; without one of them the
// row stays as it was. Each control is tested separately, so a layout lacking one line still gets
// the others.
void CMainMenuController::RefreshDoNotDisturbRow() {
  IPTUIIMPresenceManager* presence = GetIMPresenceUIManager();
  ISessionService* service = GetSessionService();
  if (!m_pWindow || !presence || !service) return;
  DuiLib::CControlUI* item = m_pWindow->FindControl(u"ele_dnd");
  auto* label = dynamic_cast<DuiLib::CLabelUI*>(m_pWindow->FindControl(u"lb_dnd"));
  auto* periodLine = dynamic_cast<DuiLib::CLabelUI*>(m_pWindow->FindControl(u"lb_dnd_period"));
  auto* timeLine = dynamic_cast<DuiLib::CLabelUI*>(m_pWindow->FindControl(u"lb_dnd_time"));

  // Either a manual snooze or a running quiet period is enough to show the time line.
  const bool silenced = service->IsNotifySnoozed() || service->IsInDoNotDisturbPeriod();
  if (timeLine) {
    timeLine->SetVisible(silenced);
    if (silenced) timeLine->SetText(presence->GetSnoozeRemainingText());
  }

  Vrel::CStringW period;
  if (service->IsDoNotDisturbScheduleOn()) period = presence->GetDoNotDisturbScheduleText();
  // A schedule that is off and one with an empty text are treated alike: no period line.
  const bool withPeriod = !period.IsEmpty();
  if (periodLine) {
    periodLine->SetVisible(withPeriod);
    periodLine->SetText(period);
  }
  // With a period line the row grows from 38 to 48 and the label gives up its fixed 38, leaving
  // room for the second line.
  if (item) item->SetFixedHeight(withPeriod ? 48 : 38);
  if (label) {
    label->SetFixedHeight(withPeriod ? 0 : 38);
    label->SetBkImage(withPeriod ? kImageDndMarkWithPeriod : kImageDndMark);
  }

  // Screen readers hear the item's name, then the lines that show.
  if (!item) return;
  Skarn::CAccHelper::SetAccPrefixName(item, module_res::Text(kStringMenuDnd));
  Vrel::CStringW name;
  if (periodLine && withPeriod)
    name += module_res::Formatted(kStringDndPeriodAcc, period.GetString());
  if (timeLine && silenced) {
    // The comma is added just when the period came first, so a snooze alone is read without a
    // leading separator.
    if (!name.IsEmpty()) name += u", ";
    name += module_res::Formatted(kStringDndSnoozeAcc, timeLine->GetText().GetData());
  }
  if (!name.IsEmpty()) Skarn::CAccHelper::SetAccDisplayName(item, name);
}
