#pragma once
// The chat list on the signed-in module with the main window open: its rows read in panel
// order, the controller's private state through its test API, and the list filled once as
// the first reload fills it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatListItem.h"
#include "chat/list/ChatListPanel.h"
#include "chat/list/ChatPageController.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "support/module/ChatPageControllerTestApi.h"
#include "support/module/ModuleFixture.h"
#include "win32/Utf.h"
#include "support/chat/ChatListControllerTestApi.h"
#include "support/chat/ChatListItemTestApi.h"

namespace pt::test {

// One row as the list shows it, in panel order.
struct ListedRow {
  int category;
  int kind;
  std::string id;  // the session id, or the title of a row without one
  bool operator==(const ListedRow& other) const {
    return category == other.category && kind == other.kind && id == other.id;
  }
};

inline std::ostream& operator<<(std::ostream& out, const ListedRow& row) {
  return out << "{" << row.category << ", " << row.kind << ", \"" << row.id << "\"}";
}

class ChatListFixture : public ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    SignInToMainWindow();
    if (HasFatalFailure()) return;
    // The first reload after signing in, and the restore after it.
    Advance(1000);
    pages = GetChatPageController();
    ASSERT_NE(pages, nullptr);
    list = pages->GetChatList();
    ASSERT_NE(list, nullptr);
    panel = list->GetPanel();
    ASSERT_NE(panel, nullptr);
    chat = GetChatUIManager();
    ASSERT_NE(chat, nullptr);
  }
  void TearDown() override {
    if (CChatPageController* open = GetChatPageController())
      ChatPageControllerTestApi::CloseAll(*open);
    ModuleFixture::TearDown();
  }

  std::vector<ListedRow> Rows() const {
    std::vector<ListedRow> rows;
    for (int i = 0, n = panel->RowCount(); i < n; ++i) {
      CChatListItem* row = panel->RowAt(i);
      if (!row) continue;
      const Vrel::CStringW& id = row->GetSessionId().IsEmpty()
                                     ? CChatListItemTestApi::GetTitle(*row)
                                     : row->GetSessionId();
      rows.push_back({row->GetCategory(), row->GetKind(), pt::Utf16ToUtf8(id.View())});
    }
    return rows;
  }
  // The session rows' ids of a category, in panel order.
  std::vector<std::string> SessionsOf(int category) const {
    std::vector<std::string> ids;
    for (const ListedRow& row : Rows())
      if (row.category == category && row.kind != 1 && row.id.find('@') != std::string::npos)
        ids.push_back(row.id);
    return ids;
  }
  const ListedRow* RowOf(const std::string& id) const {
    static ListedRow found;
    for (const ListedRow& row : Rows())
      if (row.id == id) return &(found = row);
    return nullptr;
  }
  // A row the test makes itself, as the list would for a session (or its substitute row);
  // null when the list did not take it.
  CChatListItem* InsertRow(int kind, const WCHAR* sessionId, int category, bool substitute) {
    CChatListItem* row = list->CreateRowOfKind(kind);
    if (!row) return nullptr;
    row->SetSessionId(sessionId);
    row->SetSubstitute(substitute);
    row->SetCategory(category);
    list->InsertRow(row);
    return panel->FindItemForSession(sessionId, substitute) == row ? row : nullptr;
  }
  int HeaderCount(int category) const {
    int count = 0;
    for (const ListedRow& row : Rows()) count += row.kind == 1 && row.category == category;
    return count;
  }

  CChatPageController* pages = nullptr;
  CChatListController* list = nullptr;
  CChatListPanel* panel = nullptr;
  CChatUIManager* chat = nullptr;
};

}  // namespace pt::test
