// The list element's own faces: activation tells the window only for an enabled, visible
// item (double click and Return go through it), painting skips an item outside the dirty
// rectangle with its children, the accessible name wins over the item's text, and the
// high-contrast state follows the library's mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// Records the window's notifications by type.
class ListElementNotes : public DuiLib::INotifyUI {
 public:
  void Notify(DuiLib::TNotifyUI& msg) override {
    types.push_back(pt::Utf16ToUtf8(msg.sType.View()));
  }
  std::vector<std::string> types;
};

// A child that counts its paints.
class ListElementPaintProbe : public DuiLib::CControlUI {
 public:
  void DoPaint(HDC hDC, const RECT& rcPaint) override {
    ++paints;
    DuiLib::CControlUI::DoPaint(hDC, rcPaint);
  }
  int paints = 0;
};

class ListElementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pt::testing::ResetDesktop();
    element = new DuiLib::CListContainerElementUI;
    pm.AttachDialog(element);
    pm.AddNotifier(&notes);
  }
  void TearDown() override {
    pt::testing::SetHighContrast(false);
    pt::testing::ResetDesktop();
  }
  ListElementNotes notes;
  DuiLib::CPaintManagerUI pm;
  DuiLib::CListContainerElementUI* element = nullptr;  // owned by pm
};

TEST_F(ListElementTest, ActivationTellsTheWindowOnlyForAnEnabledVisibleItem) {
  struct Case {
    const char* name;
    bool enabled;
    bool visible;
    bool activated;
  };
  const Case cases[] = {
      {"enabled and visible", true, true, true},
      {"disabled", false, true, false},
      {"hidden", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    element->SetEnabled(c.enabled);
    element->SetVisible(c.visible);
    notes.types.clear();
    EXPECT_EQ(element->Activate(), c.activated);
    // Return on the item is its activation too.
    DuiLib::TEventUI key{};
    key.Type = DuiLib::UIEVENT_KEYDOWN;
    key.wParam = VK_RETURN;
    key.pSender = element;
    element->DoEvent(key);
    const std::vector<std::string> expected =
        c.activated ? std::vector<std::string>{"itemactivate", "itemactivate"}
                    : std::vector<std::string>{};
    EXPECT_EQ(notes.types, expected);
  }
}

TEST_F(ListElementTest, AnItemOutsideTheDirtyRectanglePaintsNothing) {
  auto* probe = new ListElementPaintProbe;
  ASSERT_TRUE(element->Add(probe));
  element->SetBkColor(0xFF102030);
  element->SetPos({0, 100, 200, 140});
  HDC dc = pt::CreateRecordingDC(200, 300, 96);
  element->DoPaint(dc, RECT{0, 0, 200, 100});
  EXPECT_EQ(probe->paints, 0);
  EXPECT_TRUE(pt::testing::DisplayList(dc).empty());
  element->DoPaint(dc, RECT{0, 120, 200, 130});
  EXPECT_EQ(probe->paints, 1);
  EXPECT_FALSE(pt::testing::DisplayList(dc).empty());
  DeleteDC(dc);
}

TEST_F(ListElementTest, TheAccessibleNameWinsOverTheTextAndHighContrastFollowsTheMode) {
  element->SetText(u"row text");
  EXPECT_EQ(std::u16string(element->GetAccessibleText().GetData()), u"row text");
  element->SetAccDisplayName(u"report.pdf");
  EXPECT_EQ(std::u16string(element->GetAccDisplayName().GetData()), u"report.pdf");
  EXPECT_EQ(std::u16string(element->GetAccessibleText().GetData()), u"report.pdf");
  element->SetAccDisplayName(nullptr);
  EXPECT_EQ(std::u16string(element->GetAccessibleText().GetData()), u"row text");

  const DuiLib::CHighContrastStateProvider& provider = *element;
  EXPECT_FALSE(provider.IsHighContrastState());
  pt::testing::SetHighContrast(true);
  EXPECT_TRUE(provider.IsHighContrastState());
}

// A prefix goes before the item's own name; either alone is announced as it is.
TEST_F(ListElementTest, APrefixIsAnnouncedBeforeTheName) {
  element->SetText(u"row text");
  struct Row {
    const char* name;
    const char16_t* prefix;
    const char16_t* display;
    const char16_t* announced;
  };
  const Row rows[] = {
      {"both", u"Personal note", u"Back at 3", u"Personal note Back at 3"},
      {"prefix alone", u"Personal note", u"", u"Personal note"},
      {"name alone", u"", u"Back at 3", u"Back at 3"},
      {"neither: the text", nullptr, nullptr, u"row text"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    element->SetAccPrefixName(row.prefix);
    element->SetAccDisplayName(row.display);
    EXPECT_EQ(std::u16string(element->GetAccessibleText().GetData()), row.announced);
  }
}

}  // namespace
