// The UI helper functions on bare controls, on plain windows of the desktop and with the
// built resource library.

#include "controls/UIHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ControlsTestHelpers.h"
#include "controls/Navigation.h"
#include "duilib/UIlib.h"
#include "skarn/Globals.h"
#include "skarn/LoadResString.h"
#include "support/module/LayoutTestWindow.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/ResourceWindowFixture.h"
#include "testing/Drawing.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

using namespace DuiLib;

namespace {

using controls_test::FixedMetrics;

// A control that keeps the attributes it is given, in order.
class AttributeLog : public CControlUI {
 public:
  // Does not call the base class, so attributes are recorded but have no effect on the control.
  void SetAttribute(LPCTSTR name, LPCTSTR value) override {
    set.emplace_back(pt::WideView(name), pt::WideView(value));
  }
  // A list rather than a map, so that the order and any repeated attribute stay visible to the
  // test.
  std::vector<std::pair<std::u16string, std::u16string>> set;
};

// Copies the text so that comparisons look at characters; comparing the raw pointers would compare
// addresses.
std::u16string S(LPCTSTR s) { return std::u16string(pt::WideView(s)); }

// For the tests that need strings or pictures of the resource library, or windows. Those that need
// neither use plain tests without this fixture.
class UIHelpersTest : public pt::test::ResourceWindowFixture {};

}  // namespace

// Every call has to return without touching a control. The point starts at 7,8 so that a write to
// it would show, even though the call answers false.
TEST_F(UIHelpersTest, NullControlsAreLeftAloneAndAnswerNothing) {
  POINT pt = {7, 8};
  SetControlTextById(nullptr, 13556);
  SetControlTextFormatById(nullptr, 13556, u"x");
  SetControlText(nullptr, u"x");
  SetControlToolTipById(nullptr, 13556);
  SetControlVisible(nullptr, false);
  EXPECT_FALSE(GetControlPopupPoint(nullptr, pt, true));
  EXPECT_EQ(pt.x, 7);
  EXPECT_EQ(pt.y, 8);
  EXPECT_EQ(CalcLabelTextSize(nullptr, u"text", true), 0);
  EnsureControlVisible(nullptr, nullptr);
  SetButtonForeImages(nullptr, u"a", u"b", u"c", u"d");
  SetButtonImages(nullptr, u"a", u"b", u"c", u"d");
  SetContactActionButtonIcon(nullptr, kActionChat, true, true);
  SetRoundActionButtonIcon(nullptr, kActionChat, true, true);
  InitCalendarTexts(nullptr);
  EXPECT_FALSE(IsNavigableWindow(nullptr));
}

// The expected text is loaded through the same string table, so the test does not depend on its
// wording or language.
TEST_F(UIHelpersTest, TextsAndTooltipsComeFromTheStringTable) {
  CLabelUI label;
  SetControlTextById(&label, 13560);
  EXPECT_EQ(S(label.GetText()), S(Skarn::LoadResStringEx(13560)));
  // A missing string could come back empty on both sides and still compare equal, so the text must
  // also not be empty.
  EXPECT_FALSE(S(label.GetText()).empty());
  SetControlToolTipById(&label, 13559);
  EXPECT_EQ(S(label.GetToolTip()), S(Skarn::LoadResStringEx(13559)));
  SetControlText(&label, u"plain");
  EXPECT_EQ(S(label.GetText()), u"plain");
  SetControlVisible(&label, false);
  EXPECT_FALSE(label.IsVisible());
  SetControlVisible(&label, true);
  EXPECT_TRUE(label.IsVisible());
}

// Feeds the helper a control that merely records, then compares names, values and order. The
// identifiers are not in ascending order, so the pairing of name and text is what this protects.
TEST_F(UIHelpersTest, CalendarGetsItsSevenTextsInOrder) {
  AttributeLog calendar;
  InitCalendarTexts(&calendar);
  const std::vector<std::pair<std::u16string, UINT>> expected = {
      {u"icon_prefix_day", 13561},   {u"icon_prefix_year", 13556},  {u"icon_prefix_month", 13557},
      {u"icon_next_tooltip", 13559}, {u"icon_prev_tooltip", 13558}, {u"icon_today_tooltip", 13560},
      {u"icon_mode_tooltip", 13562}};
  // Must hold before the loop, which reads the recorded list by the index of the expected one.
  ASSERT_EQ(calendar.set.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(pt::Utf16ToUtf8(expected[i].first));
    EXPECT_EQ(calendar.set[i].first, expected[i].first);
    EXPECT_EQ(calendar.set[i].second, S(Skarn::LoadResStringEx(expected[i].second)));
    EXPECT_FALSE(calendar.set[i].second.empty());
  }
}

// The helper replaces the first %s and copies everything else, so neither the format nor the name
// is treated as a printf format.
TEST(UIHelpers, MakeImageAttrStringPutsTheNameInAsText) {
  struct Row {
    const char* name;
    const WCHAR* image;
    const WCHAR* format;
    std::u16string expected;
  };
  const std::u16string standard =
      u"res='%s' restype='TKIMGRES' halign='center' valign='center' "
      u"highcontrast_coloradaptive='true'";
  // Builds the expected string by replacing the two characters of the first %s in a copy of the
  // standard format; the name may itself contain a %s without being expanded.
  auto withName = [&](std::u16string name) {
    std::u16string s = standard;
    return s.replace(s.find(u"%s"), 2, name);
  };
  // A null and an empty format both select the standard one, while an empty or null name still
  // yields the attributes around it. For example, a null name with file='%s' gives file=''.
  const Row rows[] = {
      {"standard format", u"ICON_CHAT_BLUE.SVG", nullptr, withName(u"ICON_CHAT_BLUE.SVG")},
      {"empty format is the standard", u"a.svg", u"", withName(u"a.svg")},
      {"empty name keeps the attributes", u"", nullptr, withName(u"")},
      {"null name as empty", nullptr, u"file='%s'", u"file=''"},
      {"only the first %s", u"x", u"res='%s' dest='%s'", u"res='x' dest='%s'"},
      // Conversions of a caller's format are text: a printf would read arguments here.
      {"other conversions copied", u"x", u"%d %n %ls res='%s' %%", u"%d %n %ls res='x' %%"},
      {"a %s in the name is not expanded", u"%s%n", u"res='%s'", u"res='%s%n'"},
      {"format without %s", u"x", u"res='fixed'", u"res='fixed'"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(S(MakeImageAttrString(row.image, row.format)), row.expected);
  }
  // The standard format is one process-wide string.
  EXPECT_EQ(S(MakeImageAttrString(u"n")), withName(u"n"));
}

// The two setters write separate sets of four pictures. The arguments come in the order normal,
// hot, pushed, disabled, and four different names would reveal a swapped pair.
TEST(UIHelpers, ButtonImagesOfTheFourStates) {
  CButtonUI button;
  SetButtonForeImages(&button, u"n", u"h", u"p", u"d", u"res='%s'");
  EXPECT_EQ(S(button.GetForeImage()), u"res='n'");
  EXPECT_EQ(S(button.GetHotForeImage()), u"res='h'");
  EXPECT_EQ(S(button.GetPushedForeImage()), u"res='p'");
  EXPECT_EQ(S(button.GetDisabledForeImage()), u"res='d'");
  // Empty names are given for two states: they give the attribute with an empty value, not an
  // empty string.
  SetButtonImages(&button, u"", u"hb", u"pb", u"", u"file='%s'");
  EXPECT_EQ(S(button.GetNormalImage()), u"file=''");
  EXPECT_EQ(S(button.GetHotImage()), u"file='hb'");
  EXPECT_EQ(S(button.GetPushedImage()), u"file='pb'");
  EXPECT_EQ(S(button.GetDisabledImage()), u"file=''");
  // The foreground was left as it was.
  EXPECT_EQ(S(button.GetForeImage()), u"res='n'");
}

namespace {

using IconSetter = void (*)(CButtonUI*, int, bool, bool);

// One call of a setter and the eight pictures it must leave on the button. The names are bare; the
// attribute string is put around them when they are compared.
struct IconRow {
  const char* name;
  IconSetter setter;
  int kind;
  bool selected;
  bool withVideo;
  // The order must match that of ForeOf and BackOf, which are compared with these arrays element
  // by element.
  const WCHAR* fore[4];  // normal, hot, pushed, disabled
  const WCHAR* back[4];
};

// Contact buttons are listed for kinds 0 to 5 and round ones for 0 to 8. Kind 2 appears with and
// without video for both setters because its pictures differ; kinds 0 and 1 share theirs. An empty
// name stands for a state without a picture, as for the disabled foreground from kind 4 on. The
// background depends on the setter and the selection, not on the kind.
const IconRow kIconRows[] = {
    {.name = "contact kind 0 video",
     .setter = &SetContactActionButtonIcon,
     .kind = 0,
     .selected = false,
     .withVideo = true,
     .fore = {u"ICON_CHAT_BLACK.SVG", u"ICON_CHAT_BLACK.SVG", u"ICON_CHAT_BLUE.SVG",
              u"ICON_CHAT_DISABLED.SVG"},
     .back = {u"", u"ICON_UNSELECT_HOVER_BK.SVG", u"ICON_UNSELECT_PRESS_BK.SVG", u""}},
    {.name = "contact kind 0 video selected",
     .setter = &SetContactActionButtonIcon,
     .kind = 0,
     .selected = true,
     .withVideo = true,
     .fore = {u"ICON_CHAT_LIGHT.SVG", u"ICON_CHAT_BLUE.SVG", u"ICON_CHAT_BLUE.SVG",
              u"ICON_CHAT_SELECTED_DISABLED.SVG"},
     .back = {u"", u"ICON_SELECT_HOVER_BK.SVG", u"ICON_SELECT_PRESS_BK.SVG", u""}},
    {.name = "contact kind 1 video",
     .setter = &SetContactActionButtonIcon,
     .kind = 1,
     .selected = false,
     .withVideo = true,
     .fore = {u"ICON_CHAT_BLACK.SVG", u"ICON_CHAT_BLACK.SVG", u"ICON_CHAT_BLUE.SVG",
              u"ICON_CHAT_DISABLED.SVG"},
     .back = {u"", u"ICON_UNSELECT_HOVER_BK.SVG", u"ICON_UNSELECT_PRESS_BK.SVG", u""}},
    {.name = "contact kind 1 video selected",
     .setter = &SetContactActionButtonIcon,
     .kind = 1,
     .selected = true,
     .withVideo = true,
     .fore = {u"ICON_CHAT_LIGHT.SVG", u"ICON_CHAT_BLUE.SVG", u"ICON_CHAT_BLUE.SVG",
              u"ICON_CHAT_SELECTED_DISABLED.SVG"},
     .back = {u"", u"ICON_SELECT_HOVER_BK.SVG", u"ICON_SELECT_PRESS_BK.SVG", u""}},
    {.name = "contact kind 2 video",
     .setter = &SetContactActionButtonIcon,
     .kind = 2,
     .selected = false,
     .withVideo = true,
     .fore = {u"ICON_MEET_BLACK.SVG", u"ICON_MEET_BLACK.SVG", u"ICON_MEET_BLUE.SVG",
              u"ICON_MEET_DISABLED.SVG"},
     .back = {u"", u"ICON_UNSELECT_HOVER_BK.SVG", u"ICON_UNSELECT_PRESS_BK.SVG", u""}},
    {.name = "contact kind 2 video selected",
     .setter = &SetContactActionButtonIcon,
     .kind = 2,
     .selected = true,
     .withVideo = true,
     .fore = {u"ICON_MEET_LIGHT.SVG", u"ICON_MEET_BLUE.SVG", u"ICON_MEET_BLUE.SVG",
              u"ICON_MEET_SELECTED_DISABLED.SVG"},
     .back = {u"", u"ICON_SELECT_HOVER_BK.SVG", u"ICON_SELECT_PRESS_BK.SVG", u""}},
    {.name = "contact kind 2",
     .setter = &SetContactActionButtonIcon,
     .kind = 2,
     .selected = false,
     .withVideo = false,
     .fore = {u"ICON_MEET_WITHOUT_VIDEO_BLACK.SVG", u"ICON_MEET_WITHOUT_VIDEO_BLACK.SVG",
              u"ICON_MEET_WITHOUT_VIDEO_BLUE.SVG", u"ICON_MEET_WITHOUT_VIDEO_DISABLED.SVG"},
     .back = {u"", u"ICON_UNSELECT_HOVER_BK.SVG", u"ICON_UNSELECT_PRESS_BK.SVG", u""}},
    {.name = "contact kind 2 selected",
     .setter = &SetContactActionButtonIcon,
     .kind = 2,
     .selected = true,
     .withVideo = false,
     .fore = {u"ICON_MEET_WITHOUT_VIDEO_LIGHT.SVG", u"ICON_MEET_WITHOUT_VIDEO_BLUE.SVG",
              u"ICON_MEET_WITHOUT_VIDEO_BLUE.SVG",
              u"ICON_MEET_WITHOUT_VIDEO_SELECTED_DISABLED.SVG"},
     .back = {u"", u"ICON_SELECT_HOVER_BK.SVG", u"ICON_SELECT_PRESS_BK.SVG", u""}},
    {.name = "contact kind 3 video",
     .setter = &SetContactActionButtonIcon,
     .kind = 3,
     .selected = false,
     .withVideo = true,
     .fore = {u"ICON_PHONE_BLACK.SVG", u"ICON_PHONE_BLACK.SVG", u"ICON_PHONE_BLUE.SVG",
              u"ICON_PHONE_DISABLED.SVG"},
     .back = {u"", u"ICON_UNSELECT_HOVER_BK.SVG", u"ICON_UNSELECT_PRESS_BK.SVG", u""}},
    {.name = "contact kind 3 video selected",
     .setter = &SetContactActionButtonIcon,
     .kind = 3,
     .selected = true,
     .withVideo = true,
     .fore = {u"ICON_PHONE_LIGHT.SVG", u"ICON_PHONE_BLUE.SVG", u"ICON_PHONE_BLUE.SVG",
              u"ICON_PHONE_SELECTED_DISABLED.SVG"},
     .back = {u"", u"ICON_SELECT_HOVER_BK.SVG", u"ICON_SELECT_PRESS_BK.SVG", u""}},
    {.name = "contact kind 4 video",
     .setter = &SetContactActionButtonIcon,
     .kind = 4,
     .selected = false,
     .withVideo = true,
     .fore = {u"ICON_MORE_BLACK.SVG", u"ICON_MORE_BLACK.SVG", u"ICON_MORE_BLUE.SVG", u""},
     .back = {u"", u"ICON_UNSELECT_HOVER_BK.SVG", u"ICON_UNSELECT_PRESS_BK.SVG", u""}},
    {.name = "contact kind 4 video selected",
     .setter = &SetContactActionButtonIcon,
     .kind = 4,
     .selected = true,
     .withVideo = true,
     .fore = {u"ICON_MORE_LIGHT.SVG", u"ICON_MORE_BLUE.SVG", u"ICON_MORE_BLUE.SVG", u""},
     .back = {u"", u"ICON_SELECT_HOVER_BK.SVG", u"ICON_SELECT_PRESS_BK.SVG", u""}},
    {.name = "contact kind 5 video",
     .setter = &SetContactActionButtonIcon,
     .kind = 5,
     .selected = false,
     .withVideo = true,
     .fore = {u"icon_add_contact.svg", u"icon_add_contact.svg", u"icon_add_contact.svg|:#FF0E71EB",
              u""},
     .back = {u"", u"ICON_UNSELECT_HOVER_BK.SVG", u"ICON_UNSELECT_PRESS_BK.SVG", u""}},
    {.name = "contact kind 5 video selected",
     .setter = &SetContactActionButtonIcon,
     .kind = 5,
     .selected = true,
     .withVideo = true,
     .fore = {u"icon_add_contact.svg|:#FFC0DCFF", u"icon_add_contact.svg|:#FF0E71EB",
              u"icon_add_contact.svg|:#FF0E71EB", u""},
     .back = {u"", u"ICON_SELECT_HOVER_BK.SVG", u"ICON_SELECT_PRESS_BK.SVG", u""}},
    {.name = "round kind 0 video",
     .setter = &SetRoundActionButtonIcon,
     .kind = 0,
     .selected = false,
     .withVideo = true,
     .fore = {u"ICON_CHAT_BLACK.SVG", u"ICON_CHAT_BLACK.SVG", u"ICON_CHAT_BLACK.SVG",
              u"ICON_CHAT_DISABLED.SVG"},
     .back = {u"", u"round_bk.SVG", u"round_bk.SVG?press", u""}},
    {.name = "round kind 0 video selected",
     .setter = &SetRoundActionButtonIcon,
     .kind = 0,
     .selected = true,
     .withVideo = true,
     .fore = {u"ICON_CHAT_LIGHT.SVG|*#FFFFFFFF", u"ICON_CHAT_BLUE.SVG|*#FF0E72ED",
              u"ICON_CHAT_BLUE.SVG|*#FF0E72ED", u"ICON_CHAT_SELECTED_DISABLED.SVG"},
     .back = {u"", u"round_bk.SVG?selected_hover", u"round_bk.SVG?selected_press", u""}},
    {.name = "round kind 1",
     .setter = &SetRoundActionButtonIcon,
     .kind = 1,
     .selected = false,
     .withVideo = false,
     .fore = {u"ICON_CHAT_BLACK.SVG", u"ICON_CHAT_BLACK.SVG", u"ICON_CHAT_BLACK.SVG",
              u"ICON_CHAT_DISABLED.SVG"},
     .back = {u"", u"round_bk.SVG", u"round_bk.SVG?press", u""}},
    {.name = "round kind 1 selected",
     .setter = &SetRoundActionButtonIcon,
     .kind = 1,
     .selected = true,
     .withVideo = false,
     .fore = {u"ICON_CHAT_LIGHT.SVG|*#FFFFFFFF", u"ICON_CHAT_BLUE.SVG|*#FF0E72ED",
              u"ICON_CHAT_BLUE.SVG|*#FF0E72ED", u"ICON_CHAT_SELECTED_DISABLED.SVG"},
     .back = {u"", u"round_bk.SVG?selected_hover", u"round_bk.SVG?selected_press", u""}},
    {.name = "round kind 2 video",
     .setter = &SetRoundActionButtonIcon,
     .kind = 2,
     .selected = false,
     .withVideo = true,
     .fore = {u"ICON_MEET_BLACK.SVG", u"ICON_MEET_BLACK.SVG", u"ICON_MEET_BLACK.SVG",
              u"ICON_MEET_DISABLED.SVG"},
     .back = {u"", u"round_bk.SVG", u"round_bk.SVG?press", u""}},
    {.name = "round kind 2 video selected",
     .setter = &SetRoundActionButtonIcon,
     .kind = 2,
     .selected = true,
     .withVideo = true,
     .fore = {u"ICON_MEET_LIGHT.SVG|*#FFFFFFFF", u"ICON_MEET_BLUE.SVG|*#FF0E72ED",
              u"ICON_MEET_BLUE.SVG|*#FF0E72ED", u"ICON_MEET_SELECTED_DISABLED.SVG"},
     .back = {u"", u"round_bk.SVG?selected_hover", u"round_bk.SVG?selected_press", u""}},
    {.name = "round kind 2",
     .setter = &SetRoundActionButtonIcon,
     .kind = 2,
     .selected = false,
     .withVideo = false,
     .fore = {u"ICON_MEET_WITHOUT_VIDEO_BLACK.SVG", u"ICON_MEET_WITHOUT_VIDEO_BLACK.SVG",
              u"ICON_MEET_WITHOUT_VIDEO_BLACK.SVG", u"ICON_MEET_WITHOUT_VIDEO_DISABLED.SVG"},
     .back = {u"", u"round_bk.SVG", u"round_bk.SVG?press", u""}},
    {.name = "round kind 2 selected",
     .setter = &SetRoundActionButtonIcon,
     .kind = 2,
     .selected = true,
     .withVideo = false,
     .fore = {u"ICON_MEET_WITHOUT_VIDEO_LIGHT.SVG|*#FFFFFFFF",
              u"ICON_MEET_WITHOUT_VIDEO_BLUE.SVG|*#FF0E72ED",
              u"ICON_MEET_WITHOUT_VIDEO_BLUE.SVG|*#FF0E72ED",
              u"ICON_MEET_WITHOUT_VIDEO_SELECTED_DISABLED.SVG"},
     .back = {u"", u"round_bk.SVG?selected_hover", u"round_bk.SVG?selected_press", u""}},
    {.name = "round kind 3 video",
     .setter = &SetRoundActionButtonIcon,
     .kind = 3,
     .selected = false,
     .withVideo = true,
     .fore = {u"ICON_PHONE_BLACK.SVG", u"ICON_PHONE_BLACK.SVG", u"ICON_PHONE_BLACK.SVG",
              u"ICON_PHONE_DISABLED.SVG"},
     .back = {u"", u"round_bk.SVG", u"round_bk.SVG?press", u""}},
    {.name = "round kind 3 video selected",
     .setter = &SetRoundActionButtonIcon,
     .kind = 3,
     .selected = true,
     .withVideo = true,
     .fore = {u"ICON_PHONE_LIGHT.SVG|*#FFFFFFFF", u"ICON_PHONE_BLUE.SVG|*#FF0E72ED",
              u"ICON_PHONE_BLUE.SVG|*#FF0E72ED", u"ICON_PHONE_SELECTED_DISABLED.SVG"},
     .back = {u"", u"round_bk.SVG?selected_hover", u"round_bk.SVG?selected_press", u""}},
    {.name = "round kind 4 video",
     .setter = &SetRoundActionButtonIcon,
     .kind = 4,
     .selected = false,
     .withVideo = true,
     .fore = {u"ICON_MORE_BLACK.SVG", u"ICON_MORE_BLACK.SVG", u"ICON_MORE_BLACK.SVG", u""},
     .back = {u"", u"round_bk.SVG", u"round_bk.SVG?press", u""}},
    {.name = "round kind 4 video selected",
     .setter = &SetRoundActionButtonIcon,
     .kind = 4,
     .selected = true,
     .withVideo = true,
     .fore = {u"ICON_MORE_LIGHT.SVG|*#FFFFFFFF", u"ICON_MORE_BLUE.SVG|*#FF0E72ED",
              u"ICON_MORE_BLUE.SVG|*#FF0E72ED", u""},
     .back = {u"", u"round_bk.SVG?selected_hover", u"round_bk.SVG?selected_press", u""}},
    {.name = "round kind 5",
     .setter = &SetRoundActionButtonIcon,
     .kind = 5,
     .selected = false,
     .withVideo = false,
     .fore = {u"icon_add_contact.svg", u"icon_add_contact.svg", u"icon_add_contact.svg", u""},
     .back = {u"", u"round_bk.SVG", u"round_bk.SVG?press", u""}},
    {.name = "round kind 5 selected",
     .setter = &SetRoundActionButtonIcon,
     .kind = 5,
     .selected = true,
     .withVideo = false,
     .fore = {u"icon_add_contact.svg|*#FFFFFFFF", u"icon_add_contact.svg|*#FF0E72ED",
              u"icon_add_contact.svg|*#FF0E72ED", u""},
     .back = {u"", u"round_bk.SVG?selected_hover", u"round_bk.SVG?selected_press", u""}},
    {.name = "round kind 6 video",
     .setter = &SetRoundActionButtonIcon,
     .kind = 6,
     .selected = false,
     .withVideo = true,
     .fore = {u"blind_transfer.SVG", u"blind_transfer.SVG", u"blind_transfer.SVG", u""},
     .back = {u"", u"round_bk.SVG", u"round_bk.SVG?press", u""}},
    {.name = "round kind 6 video selected",
     .setter = &SetRoundActionButtonIcon,
     .kind = 6,
     .selected = true,
     .withVideo = true,
     .fore = {u"blind_transfer.SVG?selected", u"blind_transfer.SVG?selected_hover",
              u"blind_transfer.SVG?selected_hover", u""},
     .back = {u"", u"round_bk.SVG?selected_hover", u"round_bk.SVG?selected_press", u""}},
    {.name = "round kind 7 video",
     .setter = &SetRoundActionButtonIcon,
     .kind = 7,
     .selected = false,
     .withVideo = true,
     .fore = {u"warm_transfer.SVG", u"warm_transfer.SVG", u"warm_transfer.SVG", u""},
     .back = {u"", u"round_bk.SVG", u"round_bk.SVG?press", u""}},
    {.name = "round kind 7 video selected",
     .setter = &SetRoundActionButtonIcon,
     .kind = 7,
     .selected = true,
     .withVideo = true,
     .fore = {u"warm_transfer.SVG?selected", u"warm_transfer.SVG?selected_hover",
              u"warm_transfer.SVG?selected_hover", u""},
     .back = {u"", u"round_bk.SVG?selected_hover", u"round_bk.SVG?selected_press", u""}},
    {.name = "round kind 8 video",
     .setter = &SetRoundActionButtonIcon,
     .kind = 8,
     .selected = false,
     .withVideo = true,
     .fore = {u"send2voicemail.SVG", u"send2voicemail.SVG", u"send2voicemail.SVG", u""},
     .back = {u"", u"round_bk.SVG", u"round_bk.SVG?press", u""}},
    {.name = "round kind 8 video selected",
     .setter = &SetRoundActionButtonIcon,
     .kind = 8,
     .selected = true,
     .withVideo = true,
     .fore = {u"send2voicemail.SVG?selected", u"send2voicemail.SVG?selected_hover",
              u"send2voicemail.SVG?selected_hover", u""},
     .back = {u"", u"round_bk.SVG?selected_hover", u"round_bk.SVG?selected_press", u""}},
};

// Reads the foreground in the order of IconRow::fore, so that one comparison covers the four
// states.
std::vector<std::u16string> ForeOf(const CButtonUI& b) {
  return {S(b.GetForeImage()), S(b.GetHotForeImage()), S(b.GetPushedForeImage()),
          S(b.GetDisabledForeImage())};
}
// The same for the background pictures, in the order of IconRow::back.
std::vector<std::u16string> BackOf(const CButtonUI& b) {
  return {S(b.GetNormalImage()), S(b.GetHotImage()), S(b.GetPushedImage()),
          S(b.GetDisabledImage())};
}
// Takes a reference to an array of exactly four, so a shorter list does not compile. Empty names
// are wrapped as well, because the setters leave the attribute string with an empty name rather
// than no string.
std::vector<std::u16string> Attrs(const WCHAR* const (&names)[4]) {
  std::vector<std::u16string> out;
  // Uses the helper's default format, which has a test of its own, so the icon table need not
  // repeat it.
  for (const WCHAR* n : names) out.push_back(S(MakeImageAttrString(n)));
  return out;
}

}  // namespace

// Runs the whole table, with a new button for each row so that no picture is carried over from the
// one before.
TEST_F(UIHelpersTest, ActionButtonIconsOfEveryKindAndState) {
  CPaintManagerUI pm;
  for (const IconRow& row : kIconRows) {
    SCOPED_TRACE(row.name);
    CButtonUI button;
    // Both settings start at the opposite of what is expected, so the checks below fail unless the
    // setter changes them.
    button.SetTabStop(false);
    button.SetAutoWidth(true);
    row.setter(&button, row.kind, row.selected, row.withVideo);
    EXPECT_EQ(ForeOf(button), Attrs(row.fore));
    EXPECT_EQ(BackOf(button), Attrs(row.back));
    EXPECT_TRUE(button.IsTabStop());
    EXPECT_FALSE(button.IsAutoWidth());
    // Every picture named, suffixes and all, is in the resource library.
    for (const WCHAR* const* names : {row.fore, row.back}) {
      for (int i = 0; i < 4; ++i) {
        // States without a picture have nothing to look up.
        if (!*names[i]) continue;
        EXPECT_NE(CRenderEngine::GetImageOfName(&pm, names[i], u"TKIMGRES"), nullptr)
            << pt::Utf16ToUtf8(names[i]);
      }
    }
  }
}

// An unknown kind must still set the Tab stop and the automatic width but leave the pictures
// alone.
TEST_F(UIHelpersTest, UnknownActionKindsSetOnlyTheButtonSettings) {
  for (IconSetter setter : {&SetContactActionButtonIcon, &SetRoundActionButtonIcon}) {
    // One below the first kind, one above the last of the round buttons, and one far outside.
    for (int kind : {-1, 9, 100}) {
      SCOPED_TRACE(kind);
      CButtonUI button;
      // Pictures set beforehand make the difference between leaving them alone and clearing them
      // visible.
      button.SetForeImage(u"res='keep'");
      button.SetHotImage(u"res='keep_bk'");
      button.SetTabStop(false);
      button.SetAutoWidth(true);
      setter(&button, kind, true, true);
      EXPECT_EQ(S(button.GetForeImage()), u"res='keep'");
      EXPECT_EQ(S(button.GetHotImage()), u"res='keep_bk'");
      EXPECT_TRUE(button.IsTabStop());
      EXPECT_FALSE(button.IsAutoWidth());
    }
  }
  // Only the round buttons have the transfers.
  CButtonUI button;
  // This kind is outside those the contact setter knows. The button is new, so an empty foreground
  // means that nothing was set.
  SetContactActionButtonIcon(&button, kActionBlindTransfer, false, true);
  EXPECT_EQ(S(button.GetForeImage()), u"");
}

// The label covers 110,70 to 210,110 on the screen: its position 10,20,110,60 moved by the
// window's origin 100,50. Its bottom centre is therefore 160,110.
TEST_F(UIHelpersTest, PopupPointIsTheCursorOverTheControlElseItsBottomCentre) {
  HWND hwnd = pt::testing::PlainPopup({100, 50, 400, 350}, WS_POPUP | WS_VISIBLE);
  ASSERT_NE(hwnd, nullptr);
  {
    // The inner scope destroys the manager and its label while the window still exists.
    CPaintManagerUI pm;
    pm.Init(hwnd);
    auto* label = new CLabelUI;
    pm.AttachDialog(label);
    label->SetPos({10, 20, 110, 60});
    struct Row {
      const char* name;
      POINT cursor;
      bool bottomCentre;
      POINT expected;
    };
    // The left and top edges belong to the control and the right edge does not: x 110 is inside, x
    // 210 is outside and falls back to the bottom centre. Asking for the bottom centre ignores a
    // cursor that is inside.
    const Row rows[] = {
        {"cursor inside", {150, 80}, false, {150, 80}},
        {"cursor on the top-left corner", {110, 70}, false, {110, 70}},
        {"cursor on the right edge is outside", {210, 80}, false, {160, 110}},
        {"cursor outside", {0, 0}, false, {160, 110}},
        {"bottom centre asked for", {150, 80}, true, {160, 110}},
    };
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      SetCursorPos(row.cursor.x, row.cursor.y);
      // Lies outside every expected result, so a point that was not written would show.
      POINT pt = {-1, -1};
      ASSERT_TRUE(GetControlPopupPoint(label, pt, row.bottomCentre));
      EXPECT_EQ(pt.x, row.expected.x);
      EXPECT_EQ(pt.y, row.expected.y);
    }
  }
  DestroyWindow(hwnd);

  // Without a paint window, or with one that is gone, there is no point.
  CPaintManagerUI bare;
  // Attached to a manager that was never given a window, so there is nothing to convert the
  // position with.
  auto* label = new CLabelUI;
  bare.AttachDialog(label);
  POINT pt = {3, 4};
  EXPECT_FALSE(GetControlPopupPoint(label, pt, true));
  CPaintManagerUI late;
  // The handle is deliberately that of the window destroyed above: it is not null, so a null check
  // alone would accept it.
  late.Init(hwnd);
  auto* other = new CLabelUI;
  late.AttachDialog(other);
  EXPECT_FALSE(GetControlPopupPoint(other, pt, true));
  // The failed calls leave the caller's point as it was.
  EXPECT_EQ(pt.x, 3);
}

// At 96 dpi a character is 7 wide, 7.2 rounded, so four of them and the padding of 2 and 3 make
// 33. At 144 dpi the font is 18 and a character 11, so the text alone is 44.
TEST_F(UIHelpersTest, LabelTextWidthWithPadding) {
  FixedMetrics fixed;
  for (int dpi : {96, 144}) {
    SCOPED_TRACE(dpi);
    CPaintManagerUI pm;
    // Set before the layout is built, so that the font is created for this scale.
    pm.SetDPI(dpi);
    ASSERT_NE(pt::test::BuildLayoutInto(
                  pm,
                  u"<Window><Font id=\"0\" name=\"Segoe UI\" size=\"12\"/>"
                  u"<Label name=\"lb\" font=\"0\" textpadding=\"2,1,3,1\"/></Window>"),
              nullptr);
    auto* label = static_cast<CLabelUI*>(pm.FindControl(u"lb"));
    ASSERT_NE(label, nullptr);
    const int advance = static_cast<int>(0.6 * pm.ToPixel(12) + 0.5);
    // The flag decides whether the padding is scaled: with true both sides go through ToPixel,
    // with false the plain 2 + 3 is added to text that is scaled all the same.
    EXPECT_EQ(CalcLabelTextSize(label, u"abcd", true), 4 * advance + pm.ToPixel(2) + pm.ToPixel(3));
    EXPECT_EQ(CalcLabelTextSize(label, u"abcd", false), 4 * advance + 5);
    // Empty and null texts give 0, not the width of the padding.
    EXPECT_EQ(CalcLabelTextSize(label, u"", true), 0);
    EXPECT_EQ(CalcLabelTextSize(label, nullptr, true), 0);
  }
  // Has no manager and so no font; its padding must not be returned as a width either.
  CLabelUI loose;
  loose.SetTextPadding({2, 0, 3, 0});
  EXPECT_EQ(CalcLabelTextSize(&loose, u"abcd", false), 0);
}

// Scrolls a list through a series of controls and checks that each step moves it no further than
// needed to show the control whole.
TEST_F(UIHelpersTest, EnsureControlVisibleScrollsOnlyAsFarAsNeeded) {
  CPaintManagerUI pm;
  std::u16string xml = u"<Window><VerticalLayout name=\"list\">";
  // The name is c and one digit, made by adding the index to '0', so the loop cannot go past ten
  // controls without other names.
  for (int i = 0; i < 10; ++i)
    xml += u"<Control name=\"c" + std::u16string(1, static_cast<char16_t>(u'0' + i)) +
           u"\" height=\"20\"/>";
  xml += u"</VerticalLayout></Window>";
  ASSERT_NE(pt::test::BuildLayoutInto(pm, xml), nullptr);
  auto* list = static_cast<CContainerUI*>(pm.FindControl(u"list"));
  ASSERT_NE(list, nullptr);
  list->SetPos({0, 10, 100, 60});  // 50 high over 200 of content
  // 200 of content less 50 of view. Were the range smaller, the scroll positions expected below
  // would be cut.
  ASSERT_EQ(list->GetScrollRange().cy, 150);
  struct Row {
    const char* name;
    const WCHAR* control;
    LONG scroll;
  };
  // The rows depend on their order, since each starts where the one before left the list. c5
  // covers 100 to 120 of the content, so 120 - 50 gives 70; c6 ends at 140 and gives 90; c2 starts
  // at 40, above the view, and gives 40. c3, at 60 to 80, already lies within 40 to 90 and changes
  // nothing.
  const Row rows[] = {
      {"visible: no scroll", u"c1", 0},
      {"below: its bottom at the bottom", u"c5", 70},  // 10 + 120 - 60
      {"partly below", u"c6", 90},
      {"above: its top at the top", u"c2", 40},
      {"inside after scrolling", u"c3", 40},
      {"the first again", u"c0", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EnsureControlVisible(pm.FindControl(row.control), list);
    EXPECT_EQ(list->GetScrollPos().cy, row.scroll);
    EXPECT_EQ(list->GetScrollPos().cx, 0);
  }
  // c9 is out of view at this point, so a scroll would show; without a container none may happen.
  EnsureControlVisible(pm.FindControl(u"c9"), nullptr);
  EXPECT_EQ(list->GetScrollPos().cy, 0);
}

namespace {

// Windows of the navigable list, removed from it again at the end.
class NavigableWindowsTest : public pt::testing::DesktopFixture {
 protected:
  // The navigable list is shared by the whole process, so entries left behind would change the
  // next test's order. Each window leaves the list before it is destroyed; those that were never
  // added are removed just the same.
  void TearDown() override {
    for (HWND w : windows) {
      CPopupNavigateWndList::GetInstance().RemoveWnd(w);
      if (IsWindow(w)) DestroyWindow(w);
    }
    pt::testing::DesktopFixture::TearDown();
  }
  // Creates a window, remembers it for TearDown and puts it on the list. The order of the calls is
  // the order in which the navigation tests expect to move.
  HWND Add(DWORD style = WS_POPUP | WS_VISIBLE) {
    HWND w = pt::testing::PlainPopup({0, 0, 50, 50}, style);
    windows.push_back(w);
    CPopupNavigateWndList::GetInstance().AddWnd(w);
    return w;
  }
  // Also holds windows that were not put on the list, which a test adds by hand so that they are
  // destroyed at the end.
  std::vector<HWND> windows;
};

}  // namespace

// One window for each reason to be refused, beside one that qualifies.
TEST_F(NavigableWindowsTest, WhatCountsAsNavigable) {
  HWND shown = Add();
  HWND hidden = Add(WS_POPUP);
  HWND minimised = Add();
  // A minimised window keeps its visible style, so a check of visibility alone would accept it.
  ShowWindow(minimised, SW_MINIMIZE);
  HWND parent = pt::testing::PlainPopup({0, 0, 50, 50}, WS_POPUP | WS_VISIBLE);
  windows.push_back(parent);
  // Visible and not minimised, so being a child is the one thing against it. It is destroyed with
  // its parent and needs no entry of its own.
  HWND child = CreateWindowExW(0, u"PtTestPlainPopup", u"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                               parent, nullptr, nullptr, nullptr);
  HWND gone = pt::testing::PlainPopup({0, 0, 50, 50}, WS_POPUP | WS_VISIBLE);
  // Leaves a handle that is not null but no longer names a window.
  DestroyWindow(gone);
  EXPECT_TRUE(IsNavigableWindow(shown));
  EXPECT_FALSE(IsNavigableWindow(hidden));
  EXPECT_FALSE(IsNavigableWindow(minimised));
  EXPECT_FALSE(IsNavigableWindow(child));
  EXPECT_FALSE(IsNavigableWindow(gone));
  EXPECT_FALSE(IsNavigableWindow(nullptr));
}

// The list is a, b, c, d, with b hidden. A start that is in the list counts by its position even
// if it is not navigable itself: forward from b gives c.
TEST_F(NavigableWindowsTest, NextWindowBothWaysWithWrap) {
  // a b(hidden) c d, and x that is navigable but not listed.
  HWND a = Add();
  HWND b = Add(WS_POPUP);
  HWND c = Add();
  HWND d = Add();
  // Would qualify as a target but is not in the list, so it must be treated as an unknown start
  // and never be returned.
  HWND x = pt::testing::PlainPopup({0, 0, 50, 50}, WS_POPUP | WS_VISIBLE);
  windows.push_back(x);
  struct Row {
    const char* name;
    HWND from;
    bool forward;
    HWND expected;
  };
  // A start that is not found begins at the end facing the direction: the first window when going
  // forward, the last when going backward. Wrapping works the same way, from d to a and from a to
  // d.
  const Row rows[] = {
      {"forward skips the hidden one", a, true, c},
      {"forward to the last", c, true, d},
      {"forward wraps to the start", d, true, a},
      {"forward from a hidden one", b, true, c},
      {"backward", d, false, c},
      {"backward skips the hidden one", c, false, a},
      {"backward wraps to the end", a, false, d},
      {"absent goes to the first forward", x, true, a},
      {"absent goes to the last backward", x, false, d},
      {"null as absent", nullptr, true, a},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GetNextNavigableWindow(row.from, row.forward), row.expected);
  }
}

// With a single navigable window the search wraps round to it, even when it is the start. With
// none, the search has to end and give null instead of going round for ever.
TEST_F(NavigableWindowsTest, LoneOrNoNavigableWindow) {
  HWND hidden = Add(WS_POPUP);
  HWND only = Add();
  HWND minimised = Add();
  ShowWindow(minimised, SW_MINIMIZE);
  for (bool forward : {true, false}) {
    SCOPED_TRACE(forward);
    EXPECT_EQ(GetNextNavigableWindow(only, forward), only);
    EXPECT_EQ(GetNextNavigableWindow(hidden, forward), only);
  }
  // From here on all three windows are hidden or minimised.
  ShowWindow(only, SW_HIDE);
  for (bool forward : {true, false}) {
    SCOPED_TRACE(forward);
    EXPECT_EQ(GetNextNavigableWindow(only, forward), nullptr);
    EXPECT_EQ(GetNextNavigableWindow(nullptr, forward), nullptr);
  }
}

namespace {

// Each character's background as read back through the selection: 0 for automatic.
std::vector<COLORREF> Backgrounds(CRichEditUI& edit) {
  std::vector<COLORREF> out;
  for (long i = 0; i < edit.GetTextLength(); ++i) {
    // Selecting one character at a time is what makes the format that of this character; over a
    // longer selection it could be mixed. The caller's selection is lost by this.
    edit.SetSel(i, i + 1);
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    edit.GetSelectionCharFormat(cf);
    // An automatic background has no colour of its own, so the effect bit is tested before the
    // colour is read. A real black would also read as 0; the tests use no black.
    out.push_back((cf.dwEffects & CFE_AUTOBACKCOLOR) ? 0 : cf.crBackColor);
  }
  return out;
}

constexpr COLORREF H = 0xFADBC2;  // the hit colour (red 0xC2, green 0xDB, blue 0xFA)

}  // namespace

// Each row starts from fully coloured text, highlights its ranges and compares all six characters,
// so both missing colour and colour left over are found.
TEST(UIHelpers, HighlightedRangesReadBackPerCharacter) {
  struct Row {
    const char* name;
    // No value stands for a null list, which is a different argument from an empty one but must
    // have the same effect.
    std::optional<RichEditRangeList> ranges;
    std::vector<COLORREF> expected;  // over "abcdef"
  };
  // A range includes its start and not its end: 1 to 3 colours the characters 1 and 2. An end past
  // the text is cut to its length, while a range with a negative or reversed bound is skipped. A
  // skipped range does not stop those after it, as the row with 7 to 9 and then 0 to 1 shows.
  const Row rows[] = {
      {"null list only clears", std::nullopt, {0, 0, 0, 0, 0, 0}},
      {"empty list only clears", RichEditRangeList{}, {0, 0, 0, 0, 0, 0}},
      {"one range", RichEditRangeList{{1, 3}}, {0, H, H, 0, 0, 0}},
      {"two ranges", RichEditRangeList{{0, 1}, {4, 6}}, {H, 0, 0, 0, H, H}},
      {"end past the text is cut", RichEditRangeList{{4, 100}}, {0, 0, 0, 0, H, H}},
      {"start past the text is skipped", RichEditRangeList{{7, 9}, {0, 1}}, {H, 0, 0, 0, 0, 0}},
      {"start at the end colours nothing", RichEditRangeList{{6, 8}}, {0, 0, 0, 0, 0, 0}},
      {"negative start or end skipped", RichEditRangeList{{-1, 2}, {2, -1}}, {0, 0, 0, 0, 0, 0}},
      {"end before start skipped", RichEditRangeList{{3, 2}}, {0, 0, 0, 0, 0, 0}},
      {"empty range", RichEditRangeList{{2, 2}}, {0, 0, 0, 0, 0, 0}},
      {"overlapping ranges", RichEditRangeList{{0, 3}, {2, 4}}, {H, H, H, H, 0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CRichEditUI edit;
    edit.SetText(u"abcdef");
    // An earlier search's colours go first.
    edit.SetSel(0, 6);
    CHARFORMAT2W old = {};
    old.cbSize = sizeof(old);
    // Limits the change to the background colour.
    old.dwMask = CFM_BACKCOLOR;
    // Neither the hit colour nor 0, so any character that was not cleared stands out in the
    // comparison.
    old.crBackColor = 0x123456;
    edit.SetSelectionCharFormat(old);
    HighlightRichEditRanges(&edit, row.ranges ? &*row.ranges : nullptr);
    // Read before Backgrounds is called, because that moves the selection itself.
    long start = 0, end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, end) << "the selection is removed";
    EXPECT_EQ(Backgrounds(edit), row.expected);
  }
}

// Text inserted behind a coloured character would normally take on its format, so the helper has
// to reset the format at the caret as well. The X goes in at position 3, straight after the range
// 0 to 3.
TEST(UIHelpers, TextTypedAfterHighlightingIsNotColoured) {
  CRichEditUI edit;
  edit.SetText(u"abcdef");
  const RichEditRangeList ranges = {{0, 3}};
  HighlightRichEditRanges(&edit, &ranges);
  // The caret stays where the last range ended, right behind coloured text.
  edit.ReplaceSel(u"X");
  EXPECT_EQ(S(edit.GetText()), u"abcXdef");
  // Seven characters now: the first three keep their colour, and the X and what follows have none.
  EXPECT_EQ(Backgrounds(edit), (std::vector<COLORREF>{H, H, H, 0, 0, 0, 0}));
}

// Sets the default format twice with opposite underline settings, so the second call has to remove
// what the first one added.
TEST(UIHelpers, RichEditDefaultTextStyle) {
  // This test has no fixture to restore the desktop, so it resets it here and again at the end,
  // around the switch to high contrast.
  pt::testing::ResetDesktop();
  CRichEditUI edit;
  edit.SetText(u"ab");
  // Reads into a new structure each time, so that no value of an earlier read can stand in for one
  // that was not filled.
  auto read = [&] {
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    edit.GetDefaultCharFormat(cf);
    return cf;
  };
  SetRichEditDefaultTextStyle(&edit, true, RGB(1, 2, 3));
  CHARFORMAT2W cf = read();
  EXPECT_NE(cf.dwEffects & CFE_UNDERLINE, 0u);
  // While the automatic-colour effect is set the given colour is not used, so the bit has to be
  // clear for the next check to mean anything.
  EXPECT_EQ(cf.dwEffects & CFE_AUTOCOLOR, 0u);
  EXPECT_EQ(cf.crTextColor, RGB(1, 2, 3));
  SetRichEditDefaultTextStyle(&edit, false, RGB(4, 5, 6));
  cf = read();
  EXPECT_EQ(cf.dwEffects & CFE_UNDERLINE, 0u);
  EXPECT_EQ(cf.crTextColor, RGB(4, 5, 6));

  // In high contrast the theme's edit-text colour wins over the one given.
  pt::testing::SetHighContrast(true);
  // Without this the checks below could fail for the wrong reason, namely that the control had not
  // noticed the switch.
  ASSERT_TRUE(edit.HighContrastIsUsing());
  SetRichEditDefaultTextStyle(&edit, true, RGB(4, 5, 6));
  cf = read();
  // The theme colour is stored in another channel order and is converted before it is compared.
  EXPECT_EQ(cf.crTextColor, CHighContrast::RgbFromAbgr(CHighContrast::GetThemeColor(kHcEditText)));
  // Guards against a theme colour that happens to equal the given one, which would make the check
  // above prove nothing.
  EXPECT_NE(cf.crTextColor, RGB(4, 5, 6));
  pt::testing::SetHighContrast(false);
  pt::testing::ResetDesktop();
  SetRichEditDefaultTextStyle(nullptr, true, 0);
  HighlightRichEditRanges(nullptr, nullptr);
}

namespace {

// The colour pixels of an icon (premultiplied ARGB); empty when it has none.
pt::Image IconPixels(HICON icon) {
  ICONINFO info = {};
  // A null icon and a failed query both give an empty image, whose size then fails the caller's
  // check.
  if (!icon || !GetIconInfo(icon, &info)) return {};
  pt::Image image = pt::ImageFromBitmap(info.hbmColor);
  // GetIconInfo creates new bitmaps that belong to the caller, so both are deleted here, after the
  // pixels have been read. A monochrome icon has no colour bitmap.
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return image;
}

// Accepts an opaque pixel with each channel above 0xE0 instead of pure white, because smoothed
// edges blend the text with the red behind it.
bool IsWhitish(uint32_t p) {
  return (p >> 24) == 0xFF && ((p >> 16) & 0xFF) > 0xE0 && ((p >> 8) & 0xFF) > 0xE0 &&
         (p & 0xFF) > 0xE0;
}

class TaskbarIconTest : public pt::testing::DesktopFixture {};

}  // namespace

// Draws the badge at three scales and examines its pixels: corners, edges and text. After that
// come the calls without a window, a text or a DC.
TEST_F(TaskbarIconTest, BadgeIsARedRoundedSquareWithWhiteTextSizedByScale) {
  struct Row {
    const char* name;
    UINT dpi;
    int size;
  };
  // Just above 100 percent the size already doubles: 97 dpi gives 32, the same as 144, and not
  // something in between.
  const Row rows[] = {{"scale 100", 96, 16}, {"scale 101", 97, 32}, {"scale 150", 144, 32}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Set before the window is created, so that the window takes on this scale.
    pt::testing::SetScreenDpi(0, row.dpi);
    HWND hwnd = pt::testing::PlainPopup({10, 10, 200, 200}, WS_POPUP | WS_VISIBLE);
    ASSERT_NE(hwnd, nullptr);
    HDC dc = GetDC(hwnd);
    HICON icon = CreateBadgeIcon(hwnd, dc, u"8");
    // Released before the icon is examined, so the icon must not depend on the DC any more.
    ReleaseDC(hwnd, dc);
    ASSERT_NE(icon, nullptr);
    pt::Image px = IconPixels(icon);
    ASSERT_EQ(px.Width(), row.size);
    ASSERT_EQ(px.Height(), row.size);
    const int s = row.size;
    // Corners outside the arcs stay transparent; the edges between them are red.
    for (POINT corner : {POINT{0, 0}, POINT{s - 1, 0}, POINT{0, s - 1}, POINT{s - 1, s - 1}})
      EXPECT_EQ(px.Pixel(corner.x, corner.y) >> 24, 0u) << corner.x << "," << corner.y;
    // The middle of an edge is away from the rounded corners, so it must be fully opaque in the
    // exact badge colour, with no smoothing.
    EXPECT_EQ(px.Pixel(s / 2, 0), 0xFFFA3C3Cu);
    EXPECT_EQ(px.Pixel(0, s / 2), 0xFFFA3C3Cu);
    EXPECT_EQ(px.Pixel(s - 1, s / 2), 0xFFFA3C3Cu);
    // The text is white, near the middle.
    int white = 0, whiteLeft = s, whiteRight = -1;
    for (int y = 0; y < s; ++y) {
      for (int x = 0; x < s; ++x) {
        if (!IsWhitish(px.Pixel(x, y))) continue;
        ++white;
        // Keeps the leftmost and, in the next line, the rightmost white column; the starting
        // values s and -1 give way to the first one found.
        whiteLeft = std::min(whiteLeft, x);
        whiteRight = std::max(whiteRight, x);
      }
    }
    EXPECT_GT(white, 0);
    // The sum is twice the text's centre. At size 16, columns 5 to 10 give 16 and a difference of
    // 0; the limit of 3 allows the text to be one and a half pixels off.
    EXPECT_LE(std::abs((whiteLeft + whiteRight + 1) - s), 3) << "centred";
    // The icon belongs to the caller and has to be destroyed by it.
    DestroyIcon(icon);
    DestroyWindow(hwnd);
  }
  // Back to 100 percent, on which the width of 16 expected below depends.
  pt::testing::SetScreenDpi(0, 96);
  EXPECT_EQ(CreateBadgeIcon(nullptr, nullptr, u"1"), nullptr);
  HWND hwnd = pt::testing::PlainPopup({10, 10, 200, 200});
  EXPECT_EQ(CreateBadgeIcon(hwnd, nullptr, nullptr), nullptr);
  // Without a DC the window's serves for the font.
  HICON icon = CreateBadgeIcon(hwnd, nullptr, u"99+");
  EXPECT_EQ(IconPixels(icon).Width(), 16);
  DestroyIcon(icon);
  DestroyWindow(hwnd);
}

// At size 16 the dot covers 6 to 13 and at size 32 it covers 12 to 27. The centre must be red and
// the pixels next to it on two sides clear, which fixes both place and size.
TEST_F(TaskbarIconTest, DotIsARedDotOnTransparency) {
  struct Row {
    const char* name;
    UINT dpi;
    int size, at, dot;
  };
  const Row rows[] = {{.name = "scale 100", .dpi = 96, .size = 16, .at = 6, .dot = 8},
                      {.name = "scale 101", .dpi = 97, .size = 32, .at = 12, .dot = 16}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::SetScreenDpi(0, row.dpi);
    HWND hwnd = pt::testing::PlainPopup({10, 10, 200, 200}, WS_POPUP | WS_VISIBLE);
    HICON icon = CreateDotIcon(hwnd);
    pt::Image px = IconPixels(icon);
    ASSERT_EQ(px.Width(), row.size);
    // The centre of the dot: 6 + 4 = 10 at the small size, 12 + 8 = 20 at the large one.
    const int mid = row.at + row.dot / 2;
    EXPECT_EQ(px.Pixel(mid, mid), 0xFFFA3C3Cu);
    // The first column left of the dot; the next check takes the first row below it, 14 or 28.
    EXPECT_EQ(px.Pixel(row.at - 1, mid) >> 24, 0u);
    EXPECT_EQ(px.Pixel(mid, row.at + row.dot) >> 24, 0u);
    EXPECT_EQ(px.Pixel(0, 0) >> 24, 0u);
    DestroyIcon(icon);
    DestroyWindow(hwnd);
  }
  pt::testing::SetScreenDpi(0, 96);
  EXPECT_EQ(CreateDotIcon(nullptr), nullptr);
}

TEST_F(TaskbarIconTest, FaceNameLongerThanTheFontFieldIsCut) {
  // A face of 40 characters: copied whole it would run past the 32 of the field.
  const std::u16string saved = Skarn::g_strDefaultFont_SegoeUI;
  // The font name is a global of the module, so the test replaces it only for the one call.
  Skarn::g_strDefaultFont_SegoeUI = std::u16string(40, u'F');
  HWND hwnd = pt::testing::PlainPopup({10, 10, 200, 200});
  HICON icon = CreateBadgeIcon(hwnd, nullptr, u"3");
  // Restored before the first expectation, so that a failure cannot leave the long name to later
  // tests.
  Skarn::g_strDefaultFont_SegoeUI = saved;
  // A name that is cut matches no font, but an icon of the usual size must still come back.
  EXPECT_EQ(IconPixels(icon).Width(), 16);
  DestroyIcon(icon);
  DestroyWindow(hwnd);
}
