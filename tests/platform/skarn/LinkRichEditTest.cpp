// The label and link rich edits: the original text, the link flag, and a click on a link
// that reports the link's target and leaves the decision to whoever handles it.

#include <gtest/gtest.h>

#include <algorithm>

#include "duilib/UIlib.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "skarn/LinkRichEditUI.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/UiInput.h"
#include "win32/Utf.h"

using namespace DuiLib;

namespace {

struct LinkBuilder : IDialogBuilderCallback {
  CControlUI* CreateControl(LPCTSTR cls) override {
    if (pt::WideView(cls) == pt::WideView(Skarn::LinkRichEditClassName()))
      return new Skarn::CLinkRichEditUI();
    if (pt::WideView(cls) == pt::WideView(Skarn::LabelRichEditClassName()))
      return new Skarn::CLabelRichEditUI();
    return nullptr;
  }
  CControlUI* CreateControlEx(LPCTSTR, CPaintManagerUI*) override { return nullptr; }
};

class LinkRichEdit : public pt::testing::DesktopFixture {};

}  // namespace

TEST(LabelRichEdit, IsAReadOnlyRichEditThatGivesBackItsText) {
  Skarn::CLabelRichEditUI label;
  EXPECT_TRUE(label.IsReadOnly());
  EXPECT_NE(label.GetInterface(u"RichEdit"), nullptr);
  EXPECT_EQ(label.GetInterface(u"LinkRichEdit"), nullptr);
  label.SetText(u"line one\r\nline two");
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  cf.dwMask = CFM_BOLD;
  cf.dwEffects = CFE_BOLD;
  label.SetSel(0, 4);
  label.SetSelectionCharFormat(cf);
  EXPECT_EQ(label.GetOriginalText(), u"line one\r\nline two");
}

TEST(LinkRichEditFlag, ShowsALinkOnlyWhenOnAndHoldingText) {
  struct Row {
    const char* name;
    bool enable;
    const char16_t* text;
    bool link;
  };
  const Row rows[] = {
      {"on with text", true, u"+1 555 0100", true},
      {"on without text", true, u"", false},
      {"off with text", false, u"+1 555 0100", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Skarn::CLinkRichEditUI edit;
    edit.SetEnableLink(row.enable);
    edit.SetText(row.text);
    EXPECT_EQ(edit.IsLink(), row.link);
    // The link shows through the default format, so later text is underlined as well.
    CHARFORMAT2W cf = {};
    edit.GetDefaultCharFormat(cf);
    EXPECT_EQ((cf.dwEffects & CFE_LINK) != 0, row.enable);
    EXPECT_EQ((cf.dwEffects & CFE_UNDERLINE) != 0, row.enable);
  }
}

TEST_F(LinkRichEdit, AClickReportsTheTargetAndOpensNothing) {
  LinkBuilder callback;
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><LinkRichEdit name=\"link\" height=\"30\"/></VerticalLayout>"
      u"</Window>",
      &callback);
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  pt::test::UiPump();
  auto* link = w.Find<Skarn::CLinkRichEditUI>(u"link");
  ASSERT_NE(link, nullptr);
  link->SetText(u"Support site");
  auto click = [&] {
    w.log.clear();
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 15));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(4, 15));
    pt::test::UiPump();
    return std::count(w.log.begin(), w.log.end(), "richedit_link link 0");
  };
  EXPECT_EQ(click(), 0) << "no link while it is off";

  struct Row {
    const char* name;
    const char16_t* url;
    const char16_t* target;
  };
  const Row rows[] = {
      {"with a target", u"https://support.example.com/a'b", u"https://support.example.com/a'b"},
      {"without one, the text", u"", u"Support site"},
  };
  link->SetEnableLink(true);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    link->SetLinkUrl(row.url);
    EXPECT_EQ(click(), 1);
    EXPECT_EQ(link->GetActionLinkerURL(), row.target);
    // Nothing of its own opens: the window is the only one of the test.
    EXPECT_EQ(LeftoverWindows(), 1);
  }
  DestroyWindow(hwnd);
}
