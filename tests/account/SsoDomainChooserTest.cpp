// The company-domain choosers on the simulated backend: the two combos and the radios kept in
// step, the stored domain, the two looks of the single-sign-on page with its error state,
// and the backend's push of single-sign-on settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SignInFixture.h"
#include "account/FTEWindowExTestApi.h"
#include "account/signin/FTEWindowEx.h"
#include "duilib/UIlib.h"
#include "host/AppSinkRecords.h"
#include "search/widgets/CustomizableItemComboUI.h"
#include "sim/SimHost.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/ResString.h"
#include "support/platform/UiInput.h"
#include "win32/Win32.h"

namespace {

using pt::test::ResString;

class SsoDomainChooserTest : public pt::test::SignInFixture {
 protected:
  void ShowSignInWindow() {
    Provider()->ShowMainWindow(0, 0, 0);
    Pump();
    ASSERT_TRUE(IsWindowVisible(Hwnd()));
  }
  CCustomizableItemComboUI* Combo(const char16_t* name) {
    return dynamic_cast<CCustomizableItemComboUI*>(Find(name));
  }
  // The texts and tags of a combo's items, in order.
  std::vector<std::pair<std::u16string, UINT_PTR>> Items(const char16_t* name) {
    std::vector<std::pair<std::u16string, UINT_PTR>> out;
    CCustomizableItemComboUI* combo = Combo(name);
    for (int i = 0; combo && i < combo->GetCount(); ++i)
      out.emplace_back(combo->GetItemAt(i)->GetText().GetData(), combo->GetItemAt(i)->GetTag());
    return out;
  }
  UINT_PTR SelectedTag(const char16_t* name) {
    CCustomizableItemComboUI* combo = Combo(name);
    if (!combo || combo->GetCurSel() < 0) return 999;
    return combo->GetItemAt(combo->GetCurSel())->GetTag();
  }
  std::vector<std::string> SsoCalls() {
    std::vector<std::string> out;
    for (const std::string& stored : Host().App().SsoState().stores)
      out.push_back("SetSsoDomain(" + stored + ")");
    return out;
  }
  bool Selected(const char16_t* name) {
    auto* option = dynamic_cast<DuiLib::COptionUI*>(Find(name));
    return option && option->IsSelected();
  }
};

TEST_F(SsoDomainChooserTest, ShowingTheWindowFillsBothCombosWithTheKindsInTheTags) {
  ShowSignInWindow();
  const std::vector<std::pair<std::u16string, UINT_PTR>> expected = {{u".sso.sim.local", 0},
                                                                     {u".sso.gov.sim.local", 2}};
  EXPECT_EQ(Items(u"sso_combo_domains"), expected);
  EXPECT_EQ(Items(u"signin_combo_domains"), expected);
  // Nothing stored: the first item, the normal service.
  EXPECT_EQ(SelectedTag(u"sso_combo_domains"), 0u);
  EXPECT_EQ(Text(u"radio_kavo"), u".sso.sim.local");
  EXPECT_EQ(Text(u"radio_gov"), u".sso.gov.sim.local");
  EXPECT_TRUE(Selected(u"radio_kavo"));
}

TEST_F(SsoDomainChooserTest, TheGovernmentRadioSelectsTheGovernmentItemOfBothCombos) {
  ShowSignInWindow();
  Window()->ShowPage(7, 1);
  auto* gov = dynamic_cast<DuiLib::COptionUI*>(Find(u"radio_gov"));
  ASSERT_NE(gov, nullptr);
  gov->Selected(true);
  Pump();
  EXPECT_EQ(SelectedTag(u"sso_combo_domains"), 2u);
  EXPECT_EQ(SelectedTag(u"signin_combo_domains"), 2u) << "kept in step through itemselect";
  EXPECT_TRUE(Selected(u"radio_gov"));
  // The choice differs from the stored kind: stored, and the domain service told.
  EXPECT_EQ(SsoCalls(), (std::vector<std::string>{"SetSsoDomain(.sso.gov.sim.local,2)"}));
  EXPECT_EQ(Host().App().SsoState().domainKinds, (std::vector<int>{2}));

  // Back to the normal service from the sign-in page's combo.
  Window()->ShowPage(4, 1);
  Combo(u"signin_combo_domains")->SelectItem(0);
  Pump();
  EXPECT_EQ(SelectedTag(u"sso_combo_domains"), 0u);
  EXPECT_TRUE(Selected(u"radio_kavo"));
  EXPECT_EQ(Host().App().SsoState().domainKinds, (std::vector<int>{2, 0}));
}

TEST_F(SsoDomainChooserTest, TheCompanyDomainIsTheStoredAddressWithoutSchemeAndSuffix) {
  struct Row {
    const char* name;
    std::u16string stored;
    int kind;
    std::u16string company;
  };
  const Row rows[] = {
      {"capital secure scheme", u"HTTPS://acme.sso.sim.local", 100, u"acme"},
      {"plain scheme, blanks", u"  http://acme.SSO.sim.local ", 100, u"acme"},
      {"other suffix kept", u"https://acme.example.com", 100, u"acme.example.com"},
      {"stored kind: the company as stored", u"acme.sso.sim.local", 0, u"acme"},
  };
  ShowSignInWindow();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().App().SsoState().Set(row.stored.c_str(), row.kind);
    int fixed = -1;
    EXPECT_EQ(std::u16string(Window()->GetSsoCompanyDomain(&fixed).GetString()), row.company);
    EXPECT_EQ(fixed, 0);
  }
}

// The e-mail look-up chooses the service by the radios (when the choice is offered); the
// company-domain entry chooses it by the combo over the edit's right end.
TEST_F(SsoDomainChooserTest, TheTwoLooksOfTheSingleSignOnPage) {
  struct Row {
    const char* name;
    int offered;
    const char16_t* link;
    UINT title;
    bool manualLink;
    bool lookUpLink;
    bool combo;
    bool radios;
    bool domainKnown;
  };
  const Row rows[] = {
      {.name = "work e-mail, choice offered",
       .offered = 1,
       .link = u"lb_getcopmanydomain",
       .title = 13176,
       .manualLink = true,
       .lookUpLink = false,
       .combo = false,
       .radios = true,
       .domainKnown = true},
      {.name = "company domain, choice offered",
       .offered = 1,
       .link = u"lb_mannuallyenterdomain",
       .title = 13175,
       .manualLink = false,
       .lookUpLink = true,
       .combo = true,
       .radios = false,
       .domainKnown = false},
      {.name = "work e-mail, no choice",
       .offered = 0,
       .link = u"lb_getcopmanydomain",
       .title = 13176,
       .manualLink = true,
       .lookUpLink = false,
       .combo = false,
       .radios = false,
       .domainKnown = true},
      {.name = "company domain, no choice",
       .offered = 0,
       .link = u"lb_mannuallyenterdomain",
       .title = 13175,
       .manualLink = false,
       .lookUpLink = true,
       .combo = true,
       .radios = false,
       .domainKnown = false},
  };
  ShowSignInWindow();
  Host().App().SsoState().Set(u"acme.sso.sim.local", 0);
  Window()->ShowPage(7, 1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().SetDomainChoiceOffered(row.offered, 0);
    SendMessageW(Hwnd(), UIMSG_LINKCLICK, reinterpret_cast<WPARAM>(Find(row.link)), 0);
    Pump();
    EXPECT_EQ(Text(u"lb_ssotitle"), ResString(row.title));
    EXPECT_EQ(Visible(u"lb_mannuallyenterdomain"), row.manualLink);
    EXPECT_EQ(Visible(u"lb_getcopmanydomain"), row.lookUpLink);
    EXPECT_EQ(Visible(u"sso_combo_domains"), row.combo);
    EXPECT_EQ(Visible(u"ver_search_domain"), row.radios);
    EXPECT_EQ(CFTEWindowExTestApi::IsSsoDomainKnown(Window()), row.domainKnown);
    EXPECT_TRUE(Find(u"edit_sso")->IsEnabled());
    if (row.combo) {
      EXPECT_EQ(Text(u"edit_sso"), u"acme");
      EXPECT_EQ(Find(u"sso_combo_domains")->IsEnabled(), row.offered != 0);
    }
  }
}

// The combo is drawn over the edit's right end, after every layout of the page.
TEST_F(SsoDomainChooserTest, TheCompanyDomainComboSitsInsideTheEditsRightEnd) {
  ShowSignInWindow();
  Host().App().SsoState().Set(u"acme.sso.sim.local", 0);
  Window()->ShowPage(7, 1);
  Window()->ShowSsoPageMode(CFTEWindowEx::kSsoModeCompanyDomain, false);
  for (const char* pass : {"first layout", "after a resize"}) {
    SCOPED_TRACE(pass);
    Pump();
    UpdateWindow(Hwnd());
    const RECT edit = Find(u"edit_sso")->GetPos();
    const RECT combo = Find(u"sso_combo_domains")->GetPos();
    EXPECT_GT(combo.right - combo.left, 0);
    EXPECT_LT(combo.right - combo.left, (edit.right - edit.left) / 2);
    EXPECT_EQ(combo.right, edit.right);
    EXPECT_GT(combo.left, edit.left);
    EXPECT_EQ(combo.top, edit.top);
    EXPECT_EQ(combo.bottom, edit.bottom);
    // The edit's text stops where the combo begins.
    auto* label = dynamic_cast<DuiLib::CLabelUI*>(Find(u"edit_sso"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetTextPadding().right, combo.right - combo.left);
    RECT window{};
    GetWindowRect(Hwnd(), &window);
    SetWindowPos(Hwnd(), nullptr, 0, 0, window.right - window.left + 80, window.bottom - window.top,
                 SWP_NOMOVE | SWP_NOZORDER);
  }
}

TEST_F(SsoDomainChooserTest, AFixedDomainKeepsTheCompanyLookAndLocksTheEdit) {
  Host().Script().SetDomainChoiceOffered(1, 1);
  Host().App().SsoState().Set(u"acme.sso.sim.local", 0);
  ShowSignInWindow();
  Window()->ShowPage(7, 1);
  Window()->ShowSsoPageMode(CFTEWindowEx::kSsoModeWorkEmail, false);
  EXPECT_EQ(Text(u"lb_ssotitle"), ResString(13175)) << "the e-mail look cannot be entered";
  EXPECT_FALSE(Visible(u"lb_getcopmanydomain"));
  EXPECT_FALSE(Visible(u"lb_mannuallyenterdomain"));
  EXPECT_FALSE(Find(u"edit_sso")->IsEnabled());
  EXPECT_FALSE(Visible(u"ver_search_domain"));
  // With the choice off, the combo is off and leaves no room for its arrow.
  DuiLib::CControlUI* combo = Find(u"sso_combo_domains");
  EXPECT_FALSE(combo->IsEnabled());
  EXPECT_FALSE(Combo(u"sso_combo_domains")->GetTextPadding(false).right > 12);
}

TEST_F(SsoDomainChooserTest, TheErrorStateMarksTheEdit) {
  ShowSignInWindow();
  Window()->ShowPage(7, 1);
  struct Row {
    const char* name;
    bool error;
    DWORD border;
    bool label;
  };
  const Row rows[] = {
      {"error", true, 0xFFE02828, true},
      {"no error", false, 0xFF909096, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Window()->ShowSsoPageMode(CFTEWindowEx::kSsoModeCompanyDomain, row.error);
    EXPECT_EQ(Visible(u"lb_notmatchingdomain"), row.label);
    EXPECT_EQ(Find(u"edit_sso")->GetBorderColor(), row.border);
    EXPECT_TRUE(Find(u"edit_sso")->IsFocused());
  }
}

TEST_F(SsoDomainChooserTest, PageFourShowsItsComboOnlyWhileTheChoiceIsOffered) {
  ShowSignInWindow();
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_startlogin"));
  EXPECT_TRUE(Visible(u"signin_combo_domains"));
  Host().Script().SetDomainChoiceOffered(0, 0);
  Window()->ShowPage(4, 1);
  EXPECT_FALSE(Visible(u"signin_combo_domains"));
}

// The e-mail page's chooser shows only while the user may choose, and then beside the page's
// title: the form below keeps its place, with no row of its own above the e-mail field.
TEST_F(SsoDomainChooserTest, PageFoursChooserSitsBesideTheTitleAndLeavesTheFormInPlace) {
  struct Row {
    const char* name;
    int offered;
    int fixed;
    bool shown;
  };
  const Row rows[] = {
      {"offered", 1, 0, true},
      {"not offered", 0, 0, false},
      {"offered with the domain fixed", 1, 1, false},
  };
  ShowSignInWindow();
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_startlogin"));
  std::vector<LONG> fieldTops;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().SetDomainChoiceOffered(row.offered, row.fixed);
    Window()->ShowPage(4, 1);
    Pump();
    EXPECT_EQ(Visible(u"signin_combo_domains"), row.shown);
    const RECT field = Find(u"edit_username")->GetPos();
    fieldTops.push_back(field.top);
    if (!row.shown) continue;
    const RECT chooser = Find(u"signin_combo_domains")->GetPos();
    const RECT title = Find(u"lb_logininput_logintitle")->GetPos();
    EXPECT_GT(chooser.right, chooser.left);
    EXPECT_EQ(chooser.top, title.top);
    EXPECT_EQ(chooser.bottom, title.bottom);
    EXPECT_GE(chooser.left, title.right) << "beside the title, not over it";
    EXPECT_LE(chooser.bottom, field.top);
  }
  for (LONG top : fieldTops) EXPECT_EQ(top, fieldTops.front());
}

TEST_F(SsoDomainChooserTest, ASingleSignOnPushStoresTheAddressAndFillsTheEditAfterItsDelay) {
  ShowSignInWindow();
  Window()->ShowPage(7, 1);
  Find(u"btn_continue")->SetEnabled(true);
  Window()->OnSsoSettings(101, u"acme", u".sso.gov.sim.local", u"acme.sso.gov.sim.local", true);
  // The refill may store the page's own choice first; the push's address is stored last.
  ASSERT_FALSE(SsoCalls().empty());
  EXPECT_EQ(SsoCalls().back(), "SetSsoDomain(acme.sso.gov.sim.local,2)");
  EXPECT_EQ(Host().App().SsoState().domainKinds.back(), 2);
  EXPECT_EQ(std::u16string(Host().App().GetStoredSSODomain()), u"acme.sso.gov.sim.local");
  EXPECT_EQ(SelectedTag(u"signin_combo_domains"), 2u) << "refilled with the pushed domain";
  Advance(99);
  EXPECT_NE(Text(u"edit_sso"), u"acme");
  Advance(1);
  EXPECT_EQ(Text(u"edit_sso"), u"acme");
  EXPECT_FALSE(Find(u"btn_continue")->IsEnabled());
}

TEST_F(SsoDomainChooserTest, ADomainChoiceWhileSignedOutReachesTheWindow) {
  ShowSignInWindow();
  tagDomainChoiceRecord choice;
  choice.second = u"acme.sso.sim.local";
  choice.third = u"acme";
  choice.domain = u".sso.sim.local";
  choice.kind = 0;
  Host().Script().DomainChoice(choice);
  Pump();
  // Not single sign-on's login type: the company domain and the selected suffix are stored.
  ASSERT_FALSE(SsoCalls().empty());
  EXPECT_EQ(SsoCalls().back(), "SetSsoDomain(.sso.sim.local,0)");
  EXPECT_EQ(Host().App().SsoState().domainKinds.back(), 0);
  EXPECT_EQ(SelectedTag(u"signin_combo_domains"), 0u);
}

}  // namespace
