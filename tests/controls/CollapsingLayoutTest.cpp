// A row that takes no room while all its controls are hidden: the list above it gets the
// whole height, and the row takes its own height back as soon as one of its buttons shows.

#include <gtest/gtest.h>

#include "duilib/UIlib.h"
#include "support/module/LayoutTestWindow.h"
#include "support/module/ModuleFixture.h"

namespace {

constexpr const char16_t* kCollapsingLayout =
    u"<Window size=\"300,200\"><VerticalLayout>"
    u"<VerticalLayout name=\"list\"/>"
    u"<CollapsingHorizontalLayout name=\"bar\" height=\"32\">"
    u"<Button name=\"a\" visible=\"false\"/><Button name=\"b\" visible=\"false\"/>"
    u"</CollapsingHorizontalLayout>"
    u"<Control name=\"input\" height=\"40\"/>"
    u"</VerticalLayout></Window>";

using CollapsingLayoutTest = pt::test::ModuleFixture;

TEST_F(CollapsingLayoutTest, TheRowTakesRoomOnlyWhileOneOfItsControlsShows) {
  auto* window = pt::test::CLayoutTestWindow::Open(kCollapsingLayout, {0, 0, 300, 200});
  ASSERT_NE(window, nullptr);
  DuiLib::CControlUI* list = window->Find(u"list");
  DuiLib::CControlUI* bar = window->Find(u"bar");
  ASSERT_NE(list, nullptr);
  ASSERT_NE(bar, nullptr);
  window->Layout();
  EXPECT_FALSE(bar->IsVisible());
  EXPECT_EQ(list->GetPos().bottom, 160) << "the list reaches the input";

  window->Find(u"b")->SetVisible(true);
  window->Layout();
  EXPECT_TRUE(bar->IsVisible());
  EXPECT_EQ(list->GetPos().bottom, 128);
  EXPECT_EQ(bar->GetPos().top, 128);
  EXPECT_EQ(bar->GetPos().bottom, 160);

  window->Find(u"b")->SetVisible(false);
  window->Layout();
  EXPECT_EQ(list->GetPos().bottom, 160);
  // Hidden itself, the row stays hidden whatever its controls say.
  window->Find(u"a")->SetVisible(true);
  bar->SetVisible(false);
  window->Layout();
  EXPECT_FALSE(bar->IsVisible());
  EXPECT_EQ(list->GetPos().bottom, 160);
  DestroyWindow(window->GetHWND());
}

}  // namespace
