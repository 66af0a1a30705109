#pragma once
// What the notification settings dialogs show when the demo takes their pictures, and the
// settings texts the module sent to the conference process.

#include <string>

namespace sim {
class SimHost;
}

namespace host {

// The group dialog's rows with their chosen levels, the contact dialog's filter and rows
// with their checks, the keyword dialog's text; nothing for a dialog not shown.
void PrintNotificationDialogs();
// Every message 20008 the module sent, in order.
void PrintSettingsTexts(sim::SimHost& backend);

}  // namespace host
