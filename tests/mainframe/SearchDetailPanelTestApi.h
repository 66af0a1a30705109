#pragma once
// What the search detail view keeps to itself, for tests: the host it asks to close it, its
// start state, whether the channel tab shows, and the wide-window wish.

#include "search/SearchDetailPanel.h"

class SearchDetailPanelTestApi {
 public:
  static IFakePopupViewHost* GetFakePopupViewHost(const CSearchDetailPanel& panel) {
    return panel.GetFakePopupViewHost();
  }
  static bool IsAtStart(const CSearchDetailPanel& panel) { return panel.IsAtStart(); }
  static bool IsChannelTabShown(const CSearchDetailPanel& panel) {
    return panel.IsChannelTabShown();
  }
  static void SetWideWindowWanted(CSearchDetailPanel& panel, bool wanted) {
    panel.SetWideWindowWanted(wanted);
  }
};
