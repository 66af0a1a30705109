#include "meetings/page/MeetingsPagePanel.h"

CMeetingsPagePanel::CMeetingsPagePanel() = default;

CMeetingsPagePanel::~CMeetingsPagePanel() { FireViewDestroy(); }

LPCTSTR CMeetingsPagePanel::GetClass() const { return u"MeetingsPagePanel"; }

void CMeetingsPagePanel::DoInit() {
  DuiLib::CContainerUI::DoInit();
  FireViewInit();
}
