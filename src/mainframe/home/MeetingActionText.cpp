/*
 * Looks the button text up in the module's string resources by meeting kind; CUpcomingMeetingItem
 * hides its action button when the result is empty.
 */
#include "mainframe/home/MeetingActionText.h"

#include "mainframe/ResourceIds.h"
#include "module/ResourceText.h"

Vrel::CStringW GetMeetingActionText(int kind) {
  switch (kind) {
    case 0: return module_res::Text(mainframe_res::kStringMeetingActionStart);
    case 1: return module_res::Text(mainframe_res::kStringMeetingActionJoin);
    case 2: return module_res::Text(mainframe_res::kStringMeetingActionView);
    default: return Vrel::CStringW();
  }
}
