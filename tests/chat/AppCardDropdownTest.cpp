// The dropdowns of app cards in open chats on the signed-in sim: which options a select
// offers and when the dynamic ones are read, when the combo takes typed text, what it shows
// for a choice, and how a choice is sent, confirmed, outdated or failed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/items/cards/AppTemplateDropdownItem.h"
#include "chat/items/cards/AppTemplateSubBody.h"
#include "chat/services/ISessionService.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/TipXWndMgr.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/AppCardElementsTestApi.h"
#include "support/module/AppCardTestApi.h"
#include "win32/Utf.h"
#include "testing/Desktop.h"
#include "support/platform/UiInput.h"

namespace {

constexpr WCHAR kSelectChat[] = u"alex@sim.local";
constexpr WCHAR kSelectGroup[] = u"big-team@groups.sim.local";

Json::Value SelectOption(const std::string& text, const std::string& value) {
  Json::Value option;
  option["text"] = text;
  option["value"] = value;
  return option;
}

// A card of one select: `count` static options "Option 1" ... with values "o1" ..., or the
// dynamic source of `type`; `selected` is the value chosen ("" none).
Json::Value SelectCard(int type, int count, const std::string& selectedText,
                       const std::string& selectedValue) {
  Json::Value select;
  select["type"] = 2;
  select["id"] = "pick";
  select["text"] = "Owner";
  select["source"]["type"] = type;
  Json::Value group;
  group["label"] = "All";
  for (int i = 1; i <= count; ++i)
    group["options"].append(SelectOption("Option " + std::to_string(i), "o" + std::to_string(i)));
  if (count > 0) select["source"]["groups"].append(group);
  if (!selectedValue.empty()) select["selected"].append(SelectOption(selectedText, selectedValue));
  Json::Value card;
  card["head"]["text"] = "Select";
  card["body"].append(select);
  return card;
}

Json::Value GroupSession(const std::string& id, const std::string& name, const std::string& subject,
                         const std::vector<std::string>& members) {
  Json::Value session;
  session["id"] = id;
  session["group"] = true;
  session["name"] = name;
  if (!subject.empty()) session["subject"] = subject;
  for (const std::string& member : members) session["members"].append(member);
  return session;
}

std::string DropText(const DuiLib::CDuiString& text) { return pt::Utf16ToUtf8(text.View()); }

class AppCardDropdownTest : public pt::test::MessagePanelFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    Json::Value& cards = root["cards"];
    cards["pick-5"] = SelectCard(2, 5, "", "");
    cards["pick-6"] = SelectCard(2, 6, "Option 2", "o2");
    cards["pick-lost"] = SelectCard(2, 3, "Gone", "o9");
    cards["pick-members"] = SelectCard(0, 0, "Kim", "kim@sim.local");
    cards["pick-members-none"] = SelectCard(0, 0, "", "");
    cards["pick-groups"] = SelectCard(1, 0, "", "");
    Json::Value wide = SelectCard(2, 2, "", "");
    wide["body"][0]["source"]["groups"][0]["options"][1]["text"] =
        "A very long option text that the combo box cannot show in its width at all";
    cards["pick-wide"] = wide;
    const std::vector<std::string> eight = {
        "ada.quill@sim.local", "bo@sim.local",  "kim@sim.local", "sam@sim.local",
        "dana@sim.local",      "rui@sim.local", "lee@sim.local", "alex@sim.local"};
    Json::Value& sessions = root["sessions"];
    sessions.append(GroupSession("big-team@groups.sim.local", "Big Team", "", eight));
    // Group names that sort by name without case, then by the second text; the last two
    // compare equal and keep the messenger's order.
    sessions.append(GroupSession("g-b@groups.sim.local", "beta", "", {"bo@sim.local"}));
    sessions.append(GroupSession("g-a2@groups.sim.local", "Alpha", "zeta", {"bo@sim.local"}));
    sessions.append(GroupSession("g-a1@groups.sim.local", "alpha", "Eta", {"bo@sim.local"}));
    sessions.append(GroupSession("g-t1@groups.sim.local", "Twin", "same", {"bo@sim.local"}));
    sessions.append(GroupSession("g-t2@groups.sim.local", "twin", "SAME", {"bo@sim.local"}));
    return true;
  }
  void TearDown() override {
    if (CNewTipXWndMgr* tips = CNewTipXWndMgr::GetInstance()) tips->DestroyAll();
    MessagePanelFixture::TearDown();
  }
  // The dropdown of the card delivered into the chat; null when there is none.
  CAppTemplateDropdownItem* Deliver(const WCHAR* chat, const WCHAR* cardId) {
    CChatMsgPanel* panel = Open(chat);
    if (!panel) return nullptr;
    const std::u16string messageId = Host().Script().DeliverCard(chat, cardId);
    EXPECT_FALSE(messageId.empty());
    Pump();
    auto* card = dynamic_cast<CAppTemplateMsgItemUI*>(
        panel->GetListHelper().FindMessageItem(messageId.c_str()));
    if (!card) return nullptr;
    for (CAppTemplateSubBody* one : AppCardTestApi(card).Sections())
      if (CAppTemplateDropdownItem* item = one->FindDropdownItem(u"pick")) {
        section = one;
        return item;
      }
    return nullptr;
  }
  static std::vector<std::string> Options(DuiLib::CComboUI* combo) {
    std::vector<std::string> texts;
    for (int i = 0; i < combo->GetCount(); ++i)
      texts.push_back(DropText(combo->GetItemAt(i)->GetText()));
    return texts;
  }
  std::vector<std::string> SelectRequests() {
    std::vector<std::string> out;
    for (const std::string& line : Host().App().Templates().Calls().Lines())
      if (line.rfind("SendSelectAction", 0) == 0) out.push_back(line);
    return out;
  }
  // Picks the option with a click in the open list, as the drop-down reports it.
  static void Pick(DuiLib::CComboUI* combo, int index) {
    combo->Activate();
    combo->OnDropItemClicked(index);
  }
  static std::vector<std::u16string> TipTexts() {
    std::vector<std::u16string> out;
    for (CAutoCloseTooltipWithXWnd* tip : CNewTipXWndMgr::GetInstance()->GetShownTips())
      out.emplace_back(tip->GetTipText().GetString());
    return out;
  }

  CAppTemplateSubBody* section = nullptr;  // of the last delivered dropdown
};

}  // namespace

TEST_F(AppCardDropdownTest, MoreThanFiveStaticOptionsTakeTypingAndAClickClosesTheList) {
  struct Row {
    const WCHAR* card;
    bool searchable;
    std::string shown;
  };
  const Row rows[] = {{u"pick-5", false, ""}, {u"pick-6", true, "Option 2"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.card));
    CAppTemplateDropdownItem* item = Deliver(kSelectChat, row.card);
    ASSERT_NE(item, nullptr);
    DuiLib::CComboUI* combo = AppCardDropdownTestApi(item).Combo();
    EXPECT_TRUE(combo->IsEditable());
    EXPECT_EQ(combo->IsSearchable(), row.searchable);
    EXPECT_EQ(combo->GetEditUI()->IsReadOnly(), !row.searchable);
    EXPECT_EQ(DropText(combo->GetText()), row.shown);
    const RECT pad = combo->GetTextPadding();
    EXPECT_EQ(pad.right, 24);
    Pick(combo, 3);
    EXPECT_FALSE(combo->IsDropped());
    EXPECT_EQ(DropText(combo->GetText()), "Option 4");
  }
}

TEST_F(AppCardDropdownTest, AMemberSelectReadsTheMembersOnceWhenOpenedOrFocused) {
  CAppTemplateDropdownItem* item = Deliver(kSelectGroup, u"pick-members");
  ASSERT_NE(item, nullptr);
  AppCardDropdownTestApi api(item);
  DuiLib::CComboUI* combo = api.Combo();
  // Searchable before anything is read: the member count comes from the session service.
  EXPECT_TRUE(combo->IsSearchable());
  EXPECT_TRUE(api.NeedsLoading());
  // The confirmed choice alone stands for the list.
  EXPECT_EQ(Options(combo), std::vector<std::string>{"Kim"});
  EXPECT_EQ(DropText(combo->GetText()), "Kim");
  combo->Activate();
  EXPECT_FALSE(api.NeedsLoading());
  const std::vector<std::string> members = Options(combo);
  SessionIdList listed;
  ASSERT_TRUE(GetSessionService()->GetSessionMemberJids(kSelectGroup, listed, u"", 1));
  std::vector<std::string> order;
  // In the service's order, each member that has a name to show.
  for (const Vrel::CStringW& jid : listed) {
    Vrel::CStringW name;
    int self = 0;
    if (GetSessionService()->GetScreenNameByJid(jid.GetString(), name, self) && !name.IsEmpty())
      order.push_back(pt::Utf16ToUtf8(jid.View()));
  }
  ASSERT_GT(order.size(), 5u);
  std::vector<std::string> values;
  for (int i = 0; i < combo->GetCount(); ++i)
    values.push_back(DropText(combo->GetItemAt(i)->GetUserData()));
  EXPECT_EQ(values, order);
  // The confirmed member is selected among them, in the service's order.
  ASSERT_GE(combo->GetCurSel(), 0);
  EXPECT_EQ(DropText(combo->GetItemAt(combo->GetCurSel())->GetUserData()), "kim@sim.local");
  EXPECT_EQ(DropText(combo->GetText()), "Kim");
  combo->ExitDropList();
  EXPECT_EQ(SelectRequests(), std::vector<std::string>{}) << "the choice stays: nothing sent";
  // Without a choice the list shows one empty row and the prompt until the focus reads it.
  CAppTemplateDropdownItem* none = Deliver(kSelectGroup, u"pick-members-none");
  ASSERT_NE(none, nullptr);
  DuiLib::CComboUI* empty = AppCardDropdownTestApi(none).Combo();
  EXPECT_EQ(Options(empty), std::vector<std::string>{""});
  EXPECT_EQ(DropText(empty->GetEditUI()->GetPromptText()), "Select an option");
  empty->SetFocus();
  Pump();
  EXPECT_EQ(Options(empty), members);
}

TEST_F(AppCardDropdownTest, GroupsSortByNameThenSecondTextWithoutCaseTiesInTheMessengersOrder) {
  CAppTemplateDropdownItem* item = Deliver(kSelectChat, u"pick-groups");
  ASSERT_NE(item, nullptr);
  DuiLib::CComboUI* combo = AppCardDropdownTestApi(item).Combo();
  combo->Activate();
  std::vector<std::string> values;
  for (int i = 0; i < combo->GetCount(); ++i)
    values.push_back(DropText(combo->GetItemAt(i)->GetUserData()));
  auto at = [&](const std::string& id) {
    return std::find(values.begin(), values.end(), id) - values.begin();
  };
  EXPECT_LT(at("g-a1@groups.sim.local"), at("g-a2@groups.sim.local"));
  EXPECT_LT(at("g-a2@groups.sim.local"), at("g-b@groups.sim.local"));
  EXPECT_LT(at("g-b@groups.sim.local"), at("g-t1@groups.sim.local"));
  EXPECT_EQ(at("g-t1@groups.sim.local") + 1, at("g-t2@groups.sim.local"));
  EXPECT_TRUE(combo->IsSearchable()) << "more than five groups";
  combo->ExitDropList();
}

TEST_F(AppCardDropdownTest, AChoiceIsSentOnceAndOnlyItsOwnAnswerConfirmsIt) {
  CAppTemplateDropdownItem* item = Deliver(kSelectChat, u"pick-6");
  ASSERT_NE(item, nullptr);
  AppCardDropdownTestApi api(item);
  DuiLib::CComboUI* combo = api.Combo();
  Host().App().Templates().Calls().Clear();
  // The option already chosen: nothing is sent and no icon shows.
  Pick(combo, 1);
  EXPECT_EQ(SelectRequests(), std::vector<std::string>{});
  EXPECT_FALSE(api.SavingIcon()->IsVisible());
  Pick(combo, 3);
  ASSERT_EQ(SelectRequests().size(), 1u);
  const Vrel::CStringW first = api.PendingRequest();
  EXPECT_FALSE(first.IsEmpty());
  EXPECT_TRUE(api.SavingIcon()->IsVisible());
  // The user chooses again before the answer: the older answer is ignored.
  Pick(combo, 4);
  const Vrel::CStringW second = api.PendingRequest();
  ASSERT_NE(first, second);
  item->OnSelectResult(first, {{u"Option 4", u"o4"}}, true);
  EXPECT_TRUE(api.SavingIcon()->IsVisible());
  EXPECT_EQ(api.PendingRequest(), second);
  // Its own answer, whatever the case of its id.
  Vrel::CStringW upper = second;
  upper.MakeUpper();
  item->OnSelectResult(upper, {{u"Option 5", u"o5"}}, true);
  EXPECT_FALSE(api.SavingIcon()->IsVisible());
  EXPECT_TRUE(api.PendingRequest().IsEmpty());
  // Now confirmed: choosing it again sends nothing.
  Pick(combo, 4);
  EXPECT_EQ(SelectRequests().size(), 2u);
  EXPECT_EQ(CAppTemplateDropdownItem::OptionsOfResult({u"t", u"v", u"odd"}).size(), 1u);
  Pump();
}

TEST_F(AppCardDropdownTest, AFailedChoiceBringsTheConfirmedOneBackWithTheTip) {
  CAppTemplateDropdownItem* item = Deliver(kSelectChat, u"pick-6");
  ASSERT_NE(item, nullptr);
  AppCardDropdownTestApi api(item);
  DuiLib::CComboUI* combo = api.Combo();
  combo->SetFocus();
  Pick(combo, 5);
  EXPECT_EQ(DropText(combo->GetText()), "Option 6");
  item->OnSelectResult(api.PendingRequest(), {}, false);
  EXPECT_FALSE(api.SavingIcon()->IsVisible());
  EXPECT_EQ(DropText(combo->GetText()), "Option 2");
  ASSERT_EQ(TipTexts().size(), 1u);
  EXPECT_NE(TipTexts()[0].find(u"could not be saved"), std::u16string::npos);
  EXPECT_TRUE(api.Failed());
  // Typed text goes when the focus leaves, and so does the failed mark.
  combo->SetText(u"typed");
  combo->GetManager()->SetFocus(nullptr);
  EXPECT_FALSE(api.Failed());
  EXPECT_EQ(DropText(combo->GetText()), "Option 2");
  Pump();
}

TEST_F(AppCardDropdownTest, ALongOptionHasItsTooltipAndALostChoiceShowsThePrompt) {
  CAppTemplateDropdownItem* wide = Deliver(kSelectChat, u"pick-wide");
  ASSERT_NE(wide, nullptr);
  DuiLib::CComboUI* combo = AppCardDropdownTestApi(wide).Combo();
  ASSERT_EQ(combo->GetCount(), 2);
  EXPECT_TRUE(combo->GetItemAt(0)->GetToolTip().IsEmpty());
  EXPECT_EQ(combo->GetItemAt(1)->GetToolTip(), combo->GetItemAt(1)->GetText());
  // A chosen value no option carries: the prompt, no text.
  CAppTemplateDropdownItem* lost = Deliver(kSelectChat, u"pick-lost");
  ASSERT_NE(lost, nullptr);
  DuiLib::CComboUI* prompt = AppCardDropdownTestApi(lost).Combo();
  EXPECT_EQ(prompt->GetCurSel(), -1);
  EXPECT_EQ(DropText(prompt->GetText()), "");
  EXPECT_EQ(DropText(prompt->GetEditUI()->GetPromptText()), "Select an option");
  Vrel::CStringW spoken;
  lost->GetAccessibleText(spoken);
  EXPECT_EQ(spoken, Vrel::CStringW(u"Owner  \r\n"));
  // The copy text has the label and no line for an empty combo; a choice adds its line.
  EXPECT_EQ(section->GetCopyText(), Vrel::CStringW(u"Owner"));
  ASSERT_NE(Deliver(kSelectChat, u"pick-6"), nullptr);
  EXPECT_EQ(section->GetCopyText(), Vrel::CStringW(u"Owner\r\nOption 2"));
}

TEST_F(AppCardDropdownTest, AClickOnTheComboOpensItsListInTheCardsRow) {
  // Read-only, and searchable: a click on the edit box that takes typing opens the list too.
  for (const WCHAR* card : {u"pick-5", u"pick-6"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(card));
    CAppTemplateDropdownItem* item = Deliver(kSelectChat, card);
    ASSERT_NE(item, nullptr);
    DuiLib::CComboUI* combo = AppCardDropdownTestApi(item).Combo();
    Pump();
    const RECT before = combo->GetPos();
    // The release over the combo stays the combo's: the row around it takes neither the focus
    // nor the activation from the open list, and the list does not scroll.
    pt::testing::Click(combo->GetManager()->GetPaintWindow(), (before.left + before.right) / 2,
                       (before.top + before.bottom) / 2);
    Pump();
    EXPECT_TRUE(combo->IsDropped());
    EXPECT_NE(combo->GetDropWindow(), nullptr);
    EXPECT_EQ(combo->GetPos().top, before.top);
    combo->ExitDropList();
  }
}
