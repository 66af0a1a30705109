#pragma once
// What the chat tab's panel keeps to itself, for tests: the warning queue and the texts of
// the shell requests it posted and that have not run yet.

#include <string>
#include <vector>

#include "chat/list/ChatPagePanel.h"

class ChatPagePanelTestApi {
 public:
  // The ids of the queued warnings, in queue order.
  static std::vector<int> WarningIds(const CChatPagePanel& panel) {
    std::vector<int> ids;
    for (const auto& w : panel.m_warnings) ids.push_back(w.id);
    return ids;
  }
  static int CurrentWarningId(const CChatPagePanel& panel) { return panel.GetCurrentWarningId(); }
  // The texts of the queued warnings, in queue order.
  static std::vector<std::u16string> WarningTexts(const CChatPagePanel& panel) {
    std::vector<std::u16string> texts;
    for (const auto& w : panel.m_warnings) texts.emplace_back(w.text.GetString());
    return texts;
  }
  static size_t PendingShellTexts(const CChatPagePanel& panel) { return panel.m_shellTexts.size(); }
};
