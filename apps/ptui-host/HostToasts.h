#pragma once
// What the demo shows of the in-app toasts: the windows at a snapshot, and what a click on one
// did.

#include <string>

namespace sim {
class SimHost;
}  // namespace sim

namespace host {

constexpr const char16_t* kToastWindowClass = u"TKKavoToastNotifierWnd";

// "toast windows: <n> shown, clear-all <shown|hidden>", then each shown toast from the lowest:
// its group, title and first line.
void PrintToastWindows();
// After a click on a toast's control: the chat it opened, the conference message it sent, or
// what a meeting reminder's button asked of the app module.
void PrintToastClick(sim::SimHost& backend, const std::u16string& control);

}  // namespace host
