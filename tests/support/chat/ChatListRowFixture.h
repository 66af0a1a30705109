#pragma once
// Chat list rows on the running module after sign-in, in a list of their own, and the reads
// of their controls the row tests share.

#include <string>

#include "chat/list/ChatListItem.h"
#include "duilib/UIlib.h"
#include "support/module/ModuleFixture.h"

namespace pt::test {

class ChatListRowFixture : public ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    list = new DuiLib::CListUI;
    pm.AttachDialog(list);
  }

  // A row in the list, initialised as the panel's rows are.
  CChatListItem* AddRow(int kind, int category, const WCHAR* sessionId) {
    auto* row = new CChatListItem(&pm, kind, category, sessionId);
    EXPECT_TRUE(list->Add(row));
    return row;
  }

  static DuiLib::CControlUI* Control(CChatListItem* row, const WCHAR* name) {
    return row->FindSubControl(name);
  }
  static bool Shown(CChatListItem* row, const WCHAR* name) {
    DuiLib::CControlUI* control = Control(row, name);
    return control && control->IsVisible();
  }
  static std::u16string Text(CChatListItem* row, const WCHAR* name) {
    DuiLib::CControlUI* control = Control(row, name);
    return control ? std::u16string(control->GetText().GetData()) : std::u16string();
  }

  DuiLib::CPaintManagerUI pm;
  DuiLib::CListUI* list = nullptr;  // owned by pm
};

}  // namespace pt::test
