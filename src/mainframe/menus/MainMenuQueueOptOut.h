#pragma once
// The main menu controller's call-queue opt-out: reading the backend's queue settings into
// the window's rows, sending the switches' changes, and the phone plug-in's results.

#include <vector>

#include "mainframe/menus/MainMenuQueueRows.h"
#include "win32/WinTypes.h"

class CMainMenuQueueOptOut {
 public:
  // Query ids of the window's switch flows (event code 2).
  static constexpr UINT kQuerySetAll = 22;
  static constexpr UINT kQuerySetItems = 8151;

  // The switch item shows when the user is in call queues, the phone service is on and the
  // phone plug-in is available; the rows follow with the backend's list. Null parts (no
  // window): nothing.
  static void RefreshQueueOptOut(const CMainMenuQueueRows::Parts* parts);
  // Switches all queues; false when something needed is missing, the state is already
  // held, or the backend refused.
  static bool SetQueueOptOut(bool on);
  // Switches single queues; the backend's answer (nonzero = taken).
  static int SetQueueOptOutItems(const std::vector<tagQueueOptOutItem>* items);
  // The window's queries 22 and 8151 (event code 2); false for other ids (result untouched).
  static bool OnQuery(WPARAM id, LPARAM param, LRESULT* result);
  // A result of the phone plug-in: kind 0 one queue changed (its row and a tip), kind 1 the
  // whole list. Null parts (no window): nothing.
  static void OnQueueOptOutResult(const CMainMenuQueueRows::Parts* parts, int kind,
                                  const std::vector<tagQueueOptOutItem>* items, int error);
};
