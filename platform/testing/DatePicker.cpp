#include "testing/DatePicker.h"

#include "win32/commctrl/DateTimePick.h"

namespace pt::testing {

bool PickDate(HWND picker, const SYSTEMTIME& date) { return pt::PickDateAsUser(picker, date); }

}  // namespace pt::testing
