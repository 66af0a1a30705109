#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/CheckBoxUI.h"
#include "duilib/HorizontalLayoutUI.h"
#include "duilib/LabelUI.h"
#include "duilib/ListUI.h"
#include "mainframe/menus/MainMenuQueueRows.h"
#include "win32/Utf.h"

namespace {

using DuiLib::CControlUI;

// A bare menu list: two items above the switch item ("ele_opt_out" with its label and check
// box, as the layout has it) and one below.
class MainMenuQueueRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list_.Add(Item(u"ele_user"));
    list_.Add(Item(u"ele_dnd"));
    auto* switchItem = new DuiLib::CListContainerElementUI;
    switchItem->SetName(u"ele_opt_out");
    auto* layout = new DuiLib::CHorizontalLayoutUI;
    auto* label = new DuiLib::CLabelUI;
    label->SetName(u"lb_opt_out");
    box_ = new DuiLib::CCheckBoxUI;
    box_->SetName(u"ch_opt_out");
    layout->Add(label);
    layout->Add(box_);
    switchItem->Add(layout);
    list_.Add(switchItem);
    list_.Add(Item(u"ele_my_profile"));
    parts_.list = &list_;
    parts_.switchItem = switchItem;
    parts_.switchBox = box_;
    parts_.rowsChanged = [this] { ++rowsChanged_; };
    parts_.query = [this](UINT id, LPARAM param) -> LRESULT {
      std::string line = std::to_string(id);
      if (id == 8151) {
        auto* r = reinterpret_cast<const tagQueueOptOutItem*>(param);
        line += " " + pt::Utf16ToUtf8(r->id) + ":" + std::to_string(r->opted);
      } else {
        line += " " + std::to_string(param);
      }
      queries_.push_back(line);
      return answer_;
    };
  }
  static CControlUI* Item(const char16_t* name) {
    auto* item = new DuiLib::CListContainerElementUI;
    item->SetName(name);
    return item;
  }
  // Names of the list's items in order, queue rows as "id(label,checked,visible)".
  std::string Names() {
    std::string text;
    for (int i = 0; i < list_.GetCount(); ++i) {
      CControlUI* item = list_.GetItemAt(i);
      text += (i ? " " : "") + pt::Utf16ToUtf8(std::u16string(item->GetName().View()));
      if (CMainMenuQueueRows::IsQueueRow(item)) {
        DuiLib::CCheckBoxUI* box = CMainMenuQueueRows::GetRowCheckBox(item);
        text += "(" +
                pt::Utf16ToUtf8(std::u16string(CMainMenuQueueRows::GetRowLabelText(item).View())) +
                "," + (box && box->GetCheck() ? "1" : "0") + "," + (item->IsVisible() ? "v" : "h") +
                ")";
      }
    }
    return text;
  }

  DuiLib::CListUI list_;
  DuiLib::CCheckBoxUI* box_ = nullptr;
  CMainMenuQueueRows::Parts parts_;
  int rowsChanged_ = 0;
  std::vector<std::string> queries_;
  LRESULT answer_ = 1;
};

// Rows of queues no longer listed go; kept rows update in place; new ones go after the
// switch item in list order. Ids differing only in case are one row.
TEST_F(MainMenuQueueRowsTest, RowsAreRemovedUpdatedAndInsertedInOrder) {
  std::vector<tagQueueOptOutItem> first{{u"q1", u"Sales", u"", 1}, {u"q2", u"Support", u"", 0}};
  CMainMenuQueueRows::SetQueueRows(parts_, &first, true);
  EXPECT_EQ(Names(), "ele_user ele_dnd ele_opt_out q1(Sales,1,v) q2(Support,0,v) ele_my_profile");
  std::vector<tagQueueOptOutItem> second{{u"q3", u"Billing", u"", 0},
                                         {u"Q1", u"Sales EU", u"", 0},
                                         {u"q4", u"Night", u"", 1},
                                         {u"Q4", u"Night 2", u"", 0}};
  CMainMenuQueueRows::SetQueueRows(parts_, &second, false);
  EXPECT_EQ(Names(),
            "ele_user ele_dnd ele_opt_out q3(Billing,0,h) q4(Night 2,0,h) q1(Sales EU,0,h) "
            "ele_my_profile");
  EXPECT_EQ(rowsChanged_, 2);
  std::vector<tagQueueOptOutItem> none;
  CMainMenuQueueRows::SetQueueRows(parts_, &none, true);
  EXPECT_EQ(Names(), "ele_user ele_dnd ele_opt_out ele_my_profile");
}

// A queue name is the label's plain text, whatever characters it holds; it never becomes
// an attribute or markup.
TEST_F(MainMenuQueueRowsTest, QueueNamesStayPlainText) {
  const std::u16string name = u"{b}Sales{/b} \" visible=\"true <x>";
  std::vector<tagQueueOptOutItem> list{{u"q1", name, u"", 0}};
  CMainMenuQueueRows::SetQueueRows(parts_, &list, false);
  CControlUI* row = list_.GetItemAt(3);
  ASSERT_TRUE(CMainMenuQueueRows::IsQueueRow(row));
  EXPECT_EQ(CMainMenuQueueRows::GetRowLabelText(row).View(), name);
  EXPECT_FALSE(row->IsVisible());
  auto* label = static_cast<DuiLib::CLabelUI*>(
      static_cast<DuiLib::CContainerUI*>(static_cast<DuiLib::CContainerUI*>(row)->GetItemAt(0))
          ->GetItemAt(0));
  EXPECT_FALSE(label->IsShowHtml());
}

// The switch flows: a refused change puts the box back without a second query; a taken
// all-queues change shows or hides every row.
TEST_F(MainMenuQueueRowsTest, SwitchFlowsSetBackOrApply) {
  std::vector<tagQueueOptOutItem> list{{u"q1", u"Sales", u"", 0}, {u"q2", u"Support", u"", 1}};
  CMainMenuQueueRows::SetQueueRows(parts_, &list, true);
  DuiLib::TNotifyUI msg;
  msg.sType = u"selectchanged";

  answer_ = 0;
  box_->SetCheck(true, false);
  msg.pSender = box_;
  EXPECT_TRUE(CMainMenuQueueRows::OnSelectChanged(parts_, msg));
  EXPECT_FALSE(box_->GetCheck());
  EXPECT_EQ(Names(), "ele_user ele_dnd ele_opt_out q1(Sales,0,v) q2(Support,1,v) ele_my_profile");

  answer_ = 1;
  box_->SetCheck(false, false);
  EXPECT_TRUE(CMainMenuQueueRows::OnSelectChanged(parts_, msg));
  EXPECT_EQ(Names(), "ele_user ele_dnd ele_opt_out q1(Sales,0,h) q2(Support,1,h) ele_my_profile");

  answer_ = 0;
  DuiLib::CCheckBoxUI* rowBox = CMainMenuQueueRows::GetRowCheckBox(list_.GetItemAt(3));
  rowBox->SetCheck(true, false);
  msg.pSender = rowBox;
  EXPECT_TRUE(CMainMenuQueueRows::OnSelectChanged(parts_, msg));
  EXPECT_FALSE(rowBox->GetCheck());

  msg.pSender = list_.GetItemAt(0);
  EXPECT_FALSE(CMainMenuQueueRows::OnSelectChanged(parts_, msg));
  EXPECT_EQ(queries_, (std::vector<std::string>{"22 1", "22 0", "8151 q1:1"}));
}

// Without the switch item no row can be placed; kept rows still update.
TEST_F(MainMenuQueueRowsTest, NoSwitchItemInsertsNothing) {
  parts_.switchItem = nullptr;
  std::vector<tagQueueOptOutItem> list{{u"q1", u"Sales", u"", 0}};
  CMainMenuQueueRows::SetQueueRows(parts_, &list, true);
  EXPECT_EQ(Names(), "ele_user ele_dnd ele_opt_out ele_my_profile");
}

}  // namespace
