// A row that takes no room while all its controls are hidden: the list above it gets the
// whole height, and the row takes its own height back as soon as one of its buttons shows;
// a centred row keeps its shown buttons in its middle.

#include <string>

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

// Two buttons of 60 and 40 with 10 between them in a row 300 wide: the run of 110 starts at
// 95 centred and at 0 otherwise; one alone sits in the middle.
TEST_F(CollapsingLayoutTest, ACentredRowPlacesItsShownButtonsInItsMiddle) {
  struct Case {
    const char* name;
    const char16_t* centred;
    bool showA;
    LONG aLeft, bLeft;
  };
  const Case cases[] = {
      {.name = "centred, both", .centred = u"true", .showA = true, .aLeft = 95, .bLeft = 165},
      {.name = "centred, one", .centred = u"true", .showA = false, .aLeft = 0, .bLeft = 130},
      {.name = "not centred", .centred = u"false", .showA = true, .aLeft = 0, .bLeft = 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::u16string xml = std::u16string(
                                   u"<Window size=\"300,200\"><VerticalLayout><VerticalLayout/>"
                                   u"<CollapsingHorizontalLayout name=\"bar\" height=\"32\" "
                                   u"childpadding=\"10\" centred=\"") +
                               c.centred +
                               u"\"><Button name=\"a\" width=\"60\" visible=\"false\"/>"
                               u"<Button name=\"b\" width=\"40\" visible=\"false\"/>"
                               u"</CollapsingHorizontalLayout></VerticalLayout></Window>";
    auto* window = pt::test::CLayoutTestWindow::Open(xml.c_str(), {0, 0, 300, 200});
    ASSERT_NE(window, nullptr);
    window->Find(u"a")->SetVisible(c.showA);
    window->Find(u"b")->SetVisible(true);
    window->Layout();
    if (c.showA) {
      EXPECT_EQ(window->Find(u"a")->GetPos().left, c.aLeft);
    }
    EXPECT_EQ(window->Find(u"b")->GetPos().left, c.bLeft);
    EXPECT_EQ(window->Find(u"b")->GetPos().right - window->Find(u"b")->GetPos().left, 40);
    DestroyWindow(window->GetHWND());
  }
}

}  // namespace
