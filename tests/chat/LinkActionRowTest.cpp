// The link line of a message list in a window: its height follows its label's wrapped text
// on a width change only, its link tells the sink with the row, End hands the keyboard to the
// list, and its copied text ends its line.

#include <gtest/gtest.h>

#include <string>

#include "chat/items/LinkActionItem.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "support/module/LayoutTestWindow.h"
#include "support/module/ModuleFixture.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr int kLinkRowWindowWidth = 800;

class LinkActionRowTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    window = pt::test::CLayoutTestWindow::Open(u"<VerticalLayout name=\"host\"/>",
                                               {0, 0, kLinkRowWindowWidth, 600});
    ASSERT_NE(window, nullptr);
    auto* host = dynamic_cast<DuiLib::CContainerUI*>(window->Find(u"host"));
    ASSERT_NE(host, nullptr);
    list = new CListUIEx;
    ASSERT_TRUE(host->Add(list));
  }
  void TearDown() override {
    if (window) DestroyWindow(window->GetHWND());
    Pump();
    ModuleFixture::TearDown();
  }
  CLinkActionItem* AddRow(ILinkActionItemSink* sink, const char16_t* text) {
    auto* row = new CLinkActionItem(&window->pm, nullptr, sink);
    EXPECT_TRUE(list->Add(row));
    window->Layout();
    row->SetText(text);
    window->Layout();
    return row;
  }
  void Resize(int width) {
    SetWindowPos(window->GetHWND(), nullptr, 0, 0, width, 600, SWP_NOZORDER | SWP_NOMOVE);
    window->Layout();
    window->Layout();
  }
  // The label's height for the row's width less its inset.
  static int LabelHeightWithin(CLinkActionItem* row, int width) {
    DuiLib::CControlUI* label = row->GetLinkControl();
    return label->EstimateSize({width - 48, 0}).cy;  // one pixel a unit at 96 DPI
  }

  pt::test::CLayoutTestWindow* window = nullptr;  // deletes itself
  CListUIEx* list = nullptr;                      // owned by the window
};

struct LinkRowSink : ILinkActionItemSink {
  void OnLinkAction(CLinkActionItem* row) override {
    ++calls;
    last = row;
  }
  int calls = 0;
  CLinkActionItem* last = nullptr;
};

TEST_F(LinkActionRowTest, TheRowTakesItsLabelsHeightWithinItsInset) {
  const std::u16string longText(400, u'w');
  CLinkActionItem* row = AddRow(nullptr, longText.c_str());
  ASSERT_NE(row->GetLinkControl(), nullptr);
  const RECT rc = row->GetPos();
  ASSERT_EQ(rc.right - rc.left, kLinkRowWindowWidth);
  const int label = LabelHeightWithin(row, kLinkRowWindowWidth);
  EXPECT_GT(label, LabelHeightWithin(row, 9999)) << "the text wraps within 752";
  EXPECT_EQ(row->GetFixedHeight(), label + 8);
  EXPECT_EQ(rc.bottom - rc.top, label + 8);
  const RECT text = row->GetLinkControl()->GetPos();
  EXPECT_EQ(text.right - text.left, kLinkRowWindowWidth - 48);
}

TEST_F(LinkActionRowTest, OnlyANewWidthMeasuresTheLabelAgain) {
  CLinkActionItem* row = AddRow(nullptr, u"View more");
  const int oneLine = row->GetFixedHeight();
  // The label's text grows behind the row's back and the row is made taller: a new height
  // at the same width measures nothing.
  row->GetLinkControl()->SetText(std::u16string(400, u'w').c_str());
  row->SetFixedHeight(oneLine + 10);
  window->Layout();
  ASSERT_EQ(row->GetPos().bottom - row->GetPos().top, oneLine + 10);
  EXPECT_EQ(row->GetFixedHeight(), oneLine + 10);
  Resize(600);
  EXPECT_GT(row->GetFixedHeight(), oneLine);
  EXPECT_EQ(row->GetFixedHeight(), LabelHeightWithin(row, 600) + 8);
}

TEST_F(LinkActionRowTest, TheLinkTellsTheSinkWithTheRowAndCopiesAsALine) {
  LinkRowSink sink;
  CLinkActionItem* row = AddRow(&sink, u"More");
  row->SetKind(CLinkActionItem::kKindViewMore);
  DuiLib::CControlUI* label = row->GetLinkControl();
  ASSERT_NE(label, nullptr);
  window->pm.SendNotify(label, DUI_MSGTYPE_CLICK);
  EXPECT_EQ(sink.calls, 0) << "only the link notice acts";
  window->pm.SendNotify(label, DUI_MSGTYPE_LINK);
  EXPECT_EQ(sink.calls, 1);
  EXPECT_EQ(sink.last, row);
  EXPECT_EQ(std::u16string(row->GetText().GetData()), u"More\r\n");
  EXPECT_EQ(std::u16string(row->GetAccDisplayName().GetData()), u"More\r\n");

  // Without a sink the link notice is taken and nothing else happens.
  CLinkActionItem* lone = AddRow(nullptr, u"Alone");
  window->pm.SendNotify(lone->GetLinkControl(), DUI_MSGTYPE_LINK);
  EXPECT_EQ(sink.calls, 1);
}

TEST_F(LinkActionRowTest, SelectingFocusesTheLinkAndEndHandsTheFocusToTheList) {
  CLinkActionItem* row = AddRow(nullptr, u"View more");
  DuiLib::CControlUI* label = row->GetLinkControl();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(row->Select(true));
  EXPECT_TRUE(label->IsFocused());

  DuiLib::TEventUI event{};
  event.Type = DuiLib::UIEVENT_KEYDOWN;
  event.chKey = VK_END;
  event.pSender = label;
  label->Event(event);
  DuiLib::CControlUI* focus = window->pm.GetFocus();
  ASSERT_NE(focus, nullptr);
  EXPECT_NE(dynamic_cast<DuiLib::CListBodyUI*>(focus), nullptr);

  row->SetEnabled(false);
  EXPECT_FALSE(row->Select(true)) << "a disabled row reports it was not selected";
}

}  // namespace
