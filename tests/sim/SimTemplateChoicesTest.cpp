// The simulated card manager's answers to a card's choices and button presses: a choice is
// accepted with a request id and answered on the next pump (changing the card as the
// backend would, or failing once when told to); a press is logged and replaces the card's
// message on the next pump; a callback taken back meanwhile hears nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/CommonAppUICallback.h"
#include "host/IMessageTemplate.h"
#include "host/IMessageTemplateBody.h"
#include "host/IMessageTemplateSelect.h"
#include "host/IMessageTemplateSubBody.h"
#include "sim/SimScript.h"
#include "tests/sim/SimHostFixture.h"
#include "win32/Utf.h"

namespace {

using namespace ns_kavo_messager;

class ChoiceRecorder final : public CommonAppUICallback {
 public:
  void OnUnused1() override {}
  void OnUnused2() override {}
  void OnTemplateEvent1(INT_PTR, INT_PTR) override {}
  void OnSelectResult(INT_PTR success, const AppCardSelectResult* result) override {
    std::string line = "select " + std::to_string(success) + " " +
                       pt::Utf16ToUtf8(result->elementId.View()) + " " +
                       pt::Utf16ToUtf8(result->requestId.View());
    for (const Vrel::CStringW& text : result->options) line += " " + pt::Utf16ToUtf8(text.View());
    heard.push_back(line);
  }
  void OnTemplateEvent3(INT_PTR, INT_PTR) override {}
  void OnMessageTextEdited(INT_PTR, const AppCardEditResult*) override {}
  void OnFieldEdited(INT_PTR, const AppCardEditResult*) override {}
  void OnCardReplaced(const tagStringTriple* message) override {
    heard.push_back("replaced " + pt::Utf16ToUtf8(message->first) + " " +
                    pt::Utf16ToUtf8(message->second));
  }
  void OnCardWithdrawn(const tagStringTriple*) override {}
  void OnLinkPreviewsReady(const tagStringTriple*) override {}
  void OnTemplateEvent9(INT_PTR) override {}
  std::vector<std::string> heard;
};

class SimTemplateChoicesTest : public SimHostTest {
 protected:
  void SetUp() override {
    SimHostTest::SetUp();
    if (HasFatalFailure()) return;
    message = host_->Script().DeliverCard(u"alex@sim.local", u"card-release");
    ASSERT_FALSE(message.empty());
    Pump();
    templates().SetUICallback(&recorder);
  }
  void TearDown() override {
    templates().SetUICallback(nullptr);
    SimHostTest::TearDown();
  }
  sim::SimTemplateMgr& templates() { return host_->App().Templates(); }
  TemplateSelectRequest Choice(const char16_t* element, const char16_t* value) {
    TemplateSelectRequest request;
    request.sessionId = u"alex@sim.local";
    request.messageId = message;
    request.elementId = element;
    request.options.push_back({u"50% of users", value});
    return request;
  }
  // The values the card's rollout select reads as chosen now.
  std::vector<std::string> Chosen() {
    IMessageTemplate* card = templates().GetTemplateMessage(u"alex@sim.local", message.c_str());
    std::vector<IMessageTemplateBase*> sections, elements;
    card->GetBody()->GetElements(sections);
    dynamic_cast<IMessageTemplateSubBody*>(sections.back())->GetElements(elements);
    std::vector<TemplateSelectOption> options;
    for (IMessageTemplateBase* element : elements)
      if (element && element->GetType() == TemplateElement_Select)
        dynamic_cast<IMessageTemplateSelect*>(element)->GetSelectedOptions(options);
    std::vector<std::string> values;
    for (const TemplateSelectOption& option : options)
      values.push_back(pt::Utf16ToUtf8(option.value));
    return values;
  }

  std::u16string message;
  ChoiceRecorder recorder;
};

}  // namespace

TEST_F(SimTemplateChoicesTest, AChoiceIsAnsweredOnTheNextPumpAndChangesTheCard) {
  TemplateSelectRequest request = Choice(u"sel-stage", u"stage-50");
  ASSERT_TRUE(templates().SendSelectAction(request));
  EXPECT_EQ(pt::Utf16ToUtf8(request.requestId), "select-1");
  EXPECT_EQ(recorder.heard, std::vector<std::string>{}) << "never inside the request";
  Pump();
  EXPECT_EQ(recorder.heard,
            (std::vector<std::string>{"select 1 sel-stage select-1 50% of users stage-50"}));
  EXPECT_EQ(Chosen(), std::vector<std::string>{"stage-50"});
  // Told to fail, the next answer leaves the choice as it was.
  recorder.heard.clear();
  RunScript("templates.FailNextSelect\n");
  TemplateSelectRequest again = Choice(u"sel-stage", u"stage-all");
  ASSERT_TRUE(templates().SendSelectAction(again));
  Pump();
  EXPECT_EQ(recorder.heard,
            (std::vector<std::string>{"select 0 sel-stage select-2 50% of users stage-50"}));
  EXPECT_EQ(Chosen(), std::vector<std::string>{"stage-50"});
  // An element that is no select, or a callback taken back before the answer.
  TemplateSelectRequest wrong = Choice(u"act-release", u"x");
  EXPECT_FALSE(templates().SendSelectAction(wrong));
  recorder.heard.clear();
  TemplateSelectRequest late = Choice(u"sel-stage", u"stage-paused");
  ASSERT_TRUE(templates().SendSelectAction(late));
  templates().SetUICallback(nullptr);
  Pump();
  EXPECT_EQ(recorder.heard, std::vector<std::string>{});
}

TEST_F(SimTemplateChoicesTest, AButtonPressIsLoggedAndReplacesTheCardsMessage) {
  TemplateActionRequest press;
  press.sessionId = u"alex@sim.local";
  press.messageId = message;
  press.elementId = u"act-release";
  press.actionText = u"Approve";
  press.actionValue = u"approve";
  ASSERT_TRUE(templates().SendButtonAction(press));
  EXPECT_EQ(
      templates().Calls().Lines().back(),
      "SendButtonAction(alex@sim.local," + pt::Utf16ToUtf8(message) + ",act-release,approve)");
  EXPECT_EQ(recorder.heard, std::vector<std::string>{});
  Pump();
  EXPECT_EQ(recorder.heard,
            std::vector<std::string>{"replaced alex@sim.local " + pt::Utf16ToUtf8(message)});
  press.elementId = u"sel-stage";
  EXPECT_FALSE(templates().SendButtonAction(press)) << "no actions element of that id";
}
