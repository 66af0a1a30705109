#pragma once
// What the all-files page's view keeps to itself, for tests: whether its filters report
// their changes and its file list. The product reaches neither through the view.

#include "chat/list/ChatAllFilesPanel.h"
#include "controls/ListUIEx.h"

class AllFilesPanelTestApi {
 public:
  static bool AreFilterEventsEnabled(const CChatAllFilesPanel& panel) {
    return panel.AreFilterEventsEnabled();
  }
  static CListUIEx* GetFileList(const CChatAllFilesPanel& panel) { return panel.GetFileList(); }
};
