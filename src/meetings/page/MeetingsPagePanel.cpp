#include "meetings/page/MeetingsPagePanel.h"

LPCTSTR CMeetingsPagePanel::GetClass() const { return u"MeetingsPagePanel"; }
