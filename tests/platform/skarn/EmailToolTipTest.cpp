// The e-mail check and the shared tool tip of the client's windows.
#include <gtest/gtest.h>

#include "skarn/EmailCheck.h"
#include "skarn/TKUIToolTip.h"
#include "support/platform/DesktopFixture.h"

namespace {

TEST(SkarnEmail, AddressesAreTold) {
  struct Row {
    const char16_t* text;
    bool valid;
  };
  const Row rows[] = {
      {u"ann@example.com", true},        {u"a.b+c@mail.example.org", true},
      {u"x_y-z@sub-1.example.io", true}, {u"ann@example", false},
      {u"ann@example.c", false},         {u"ann@example.c0m", false},
      {u"@example.com", false},          {u"ann@", false},
      {u"ann@@example.com", false},      {u"an n@example.com", false},
      {u".ann@example.com", false},      {u"an..n@example.com", false},
      {u"ann@-ex.com", false},           {u"ann@ex..com", false},
      {u"ann@b@example.com", false},     {u"", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.text));
    EXPECT_EQ(Skarn::IsValidEmail(row.text), row.valid);
  }
  EXPECT_FALSE(Skarn::IsValidEmail(nullptr));
}

class SkarnToolTip : public pt::testing::DesktopFixture {};

TEST_F(SkarnToolTip, OneSharedTipShowsOneTextAndGoes) {
  HWND first = pt::testing::PlainPopup({0, 0, 100, 100});
  HWND second = pt::testing::PlainPopup({0, 0, 100, 100});
  Skarn::CTKUIToolTip& tip = Skarn::CTKUIToolTip::Default();
  EXPECT_EQ(&tip, &Skarn::CTKUIToolTip::Default());
  tip.SetToolTip(first, u"ann@example.com");
  EXPECT_TRUE(tip.IsShown());
  EXPECT_EQ(tip.GetOwner(), first);
  EXPECT_EQ(tip.GetText(), u"ann@example.com");
  tip.SetToolTip(second, u"bob");
  EXPECT_EQ(tip.GetOwner(), second) << "another window replaces it";
  EXPECT_EQ(tip.GetText(), u"bob");
  tip.SetToolTip(second, u"");
  EXPECT_FALSE(tip.IsShown()) << "no text shows nothing";
  tip.SetToolTip(first, u"again");
  tip.DestroyToolTip();
  EXPECT_FALSE(tip.IsShown());
  EXPECT_TRUE(tip.GetText().IsEmpty());
  DestroyWindow(first);
  DestroyWindow(second);
}

}  // namespace
