// The birthday shower after the sign-in: a greeting in the chat on screen rains at once over
// its message list, one in a chat not on screen waits for the chat to open and plays once;
// a deleted greeting takes its shower back. The overlay's waves, steps and stops.

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "controls/ListUIEx.h"
#include "emoji/rain/EmojiRainLayer.h"
#include "emoji/rain/EmojiRainTracker.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "support/module/ModuleFixture.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"
#include "support/emoji/EmojiRainTrackerTestApi.h"

class CEmojiRainLayerTestApi {
 public:
  static void SetLastStep(CEmojiRainLayer& layer, int64_t time) { layer.m_lastStepTime = time; }
  static int64_t LastStep(const CEmojiRainLayer& layer) { return layer.m_lastStepTime; }
  static void Wave(CEmojiRainLayer& layer, int y, float probability) {
    layer.AddWave(y, probability);
  }
  static void Clear(CEmojiRainLayer& layer) { layer.m_particles.clear(); }
  static bool HasImages(const CEmojiRainLayer& layer) { return layer.HasImages(); }
};

namespace emoji_rain_test {

constexpr char16_t kAlex[] = u"alex@sim.local";
constexpr char16_t kDesign[] = u"design-team@groups.sim.local";

class EmojiRainTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    CYLWndContainer::GetInstance()->OpenMainFrame();
    Pump();
    Open(kAlex);
    tracker = GetChatUIManager()->GetEmojiRainTracker();
    ASSERT_NE(tracker, nullptr);
  }
  CChatMsgController* Open(const char16_t* session) {
    auto* page =
        dynamic_cast<CChatMsgController*>(GetChatUIManager()->OpenChatSession(session, 1, 1));
    EXPECT_NE(page, nullptr);
    Advance(CChatMsgController::kFirstLoadDelayMs);
    Pump();
    return page;
  }
  CEmojiRainLayer* Layer(const char16_t* session) {
    auto* page = dynamic_cast<CChatMsgController*>(GetChatUIManager()->GetSessionHost(session));
    return page ? page->GetRainLayer() : nullptr;
  }
  bool Raining(const char16_t* session) {
    CEmojiRainLayer* layer = Layer(session);
    return layer && layer->IsRunning();
  }
  // Long enough for every wave to have fallen through the list.
  void LetItEnd() {
    for (int i = 0; i < 100; ++i) Advance(100);
  }

  CEmojiRainTracker* tracker = nullptr;
};

TEST_F(EmojiRainTest, AGreetingInTheChatOnScreenRainsAtOnceOverItsMessageList) {
  Host().Script().DeliverMessage(kAlex, u"Happy birthday, Ada!");
  Pump();
  CEmojiRainLayer* layer = Layer(kAlex);
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(layer->IsRunning());
  EXPECT_TRUE(layer->IsVisible());
  EXPECT_TRUE(CEmojiRainLayerTestApi::HasImages(*layer))
      << "the birthday picture loads from the resources";
  EXPECT_FALSE(tracker->HasSession(kAlex)) << "played, nothing waits";
  // Over the list, drawn last in its parent.
  auto* page = dynamic_cast<CChatMsgController*>(GetChatUIManager()->GetSessionHost(kAlex));
  DuiLib::CControlUI* list = page->GetPanel()->GetMessageList();
  EXPECT_EQ(layer->GetTarget(), list);
  EXPECT_EQ(layer->GetParent(), list->GetParent());
  Advance(200);
  EXPECT_TRUE(::EqualRect(&layer->GetPos(), &list->GetPos()));
  EXPECT_FALSE(layer->GetParticles().empty());

  // The emoji are drawn from the prepared pictures, alpha-blended inside the layer.
  HDC dc = pt::CreateRecordingDC(2000, 2000, 96);
  layer->DoPaint(dc, layer->GetPos());
  int images = 0;
  for (const auto& item : pt::testing::DisplayList(dc)) {
    if (item.kind != pt::DisplayKind::Image) continue;
    ++images;
    EXPECT_GE(item.rect.top, layer->GetPos().top);
    EXPECT_LE(item.rect.right - item.rect.left, 30);
  }
  EXPECT_GT(images, 0);
  DeleteDC(dc);

  // Three seconds of waves, then the last emoji falls out and the layer hides.
  LetItEnd();
  EXPECT_FALSE(layer->IsRunning());
  EXPECT_FALSE(layer->IsVisible());
  EXPECT_TRUE(layer->GetParticles().empty());
}

TEST_F(EmojiRainTest, AGreetingInAHiddenChatPlaysOnceWhenTheChatOpens) {
  const std::u16string id =
      Host().Script().DeliverSessionMessage(kDesign, u"bo@sim.local", u"happy\tBIRTHDAY Kim");
  Pump();
  EXPECT_EQ(CEmojiRainTrackerTestApi::GetPendingFlags(*tracker, kDesign, id),
            unsigned(kEmojiRainBirthday));
  EXPECT_FALSE(Raining(kDesign));

  Open(kDesign);
  EXPECT_TRUE(Raining(kDesign));
  EXPECT_FALSE(tracker->HasSession(kDesign));
  LetItEnd();
  EXPECT_FALSE(Raining(kDesign));

  // Later openings find nothing waiting.
  Open(kAlex);
  Open(kDesign);
  EXPECT_FALSE(Raining(kDesign));
}

TEST_F(EmojiRainTest, WhatTakesAWaitingShowerBack) {
  auto* script = &Host().Script();
  // Deleted before the chat opens: no shower.
  const std::u16string deleted =
      script->DeliverSessionMessage(kDesign, u"bo@sim.local", u"Happy birthday Kim");
  Pump();
  ASSERT_TRUE(tracker->HasSession(kDesign));
  script->DeleteMessage(kDesign, deleted);
  Pump();
  EXPECT_FALSE(tracker->HasSession(kDesign));

  // Edited into something else: no shower either.
  const std::u16string edited =
      script->DeliverSessionMessage(kDesign, u"bo@sim.local", u"Happy birthday Kim");
  Pump();
  ASSERT_TRUE(tracker->HasSession(kDesign));
  script->EditMessage(kDesign, edited, u"Happy Monday");
  Pump();
  EXPECT_FALSE(tracker->HasSession(kDesign));

  // A cleared history (277) and a reset chat (155) forget every waiting greeting.
  for (UINT hub : {kNotifySessionHistoryCleared, kNotifySessionSecondText}) {
    SCOPED_TRACE(hub);
    script->DeliverSessionMessage(kDesign, u"bo@sim.local", u"Happy birthday Kim");
    Pump();
    ASSERT_TRUE(tracker->HasSession(kDesign));
    if (hub == kNotifySessionHistoryCleared) SendHub<kNotifySessionHistoryCleared>(kDesign, 0);
    else SendHub<kNotifySessionSecondText>(kDesign, 0);
    Pump();
    EXPECT_FALSE(tracker->HasSession(kDesign));
  }

  Open(kDesign);
  EXPECT_FALSE(Raining(kDesign));
}

TEST_F(EmojiRainTest, TheTrackerKeepsOnlyGreetingsTheSenderDidNotExclude) {
  ChatMessageInfo record;
  record.sessionId = kDesign;
  record.messageId = u"m-quiet";
  record.bodyText = u"Happy birthday!";
  record.skipsEffectTest = 1;
  tracker->AddMessage(record);
  EXPECT_FALSE(tracker->HasSession(kDesign));
  EXPECT_EQ(record.isBirthdayGreeting, 0);

  record.skipsEffectTest = 0;
  tracker->AddMessage(record);
  EXPECT_EQ(record.isBirthdayGreeting, 1) << "the record keeps its flags";
  record.messageId = u"m-two";
  tracker->AddMessage(record);
  tracker->RemoveMessage(kDesign, u"m-quiet");
  EXPECT_TRUE(tracker->HasSession(kDesign)) << "one message of the session still waits";
  tracker->RemoveMessage(kDesign, u"m-two");
  EXPECT_FALSE(tracker->HasSession(kDesign)) << "an emptied session goes";

  tracker->AddMessage(record);
  tracker->RemoveSession(kDesign);
  EXPECT_FALSE(tracker->HasSession(kDesign));
  // Sign-out empties it.
  tracker->AddMessage(record);
  GetChatUIManager()->Stop();
  EXPECT_FALSE(tracker->HasSession(kDesign));
}

TEST_F(EmojiRainTest, ALongStallMovesTheEmojiOneStepAndMinimisingStopsTheShower) {
  Host().Script().DeliverMessage(kAlex, u"Happy birthday, Ada!");
  Pump();
  CEmojiRainLayer* layer = Layer(kAlex);
  ASSERT_TRUE(layer && layer->IsRunning());
  HDC dc = pt::CreateRecordingDC(2000, 2000, 96);
  struct Row {
    int64_t pause;
    float factor;
  } rows[] = {{33, 1.0f}, {66, 2.0f}, {330, 10.0f}, {400, 1.0f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.pause);
    CEmojiRainLayerTestApi::Clear(*layer);
    CEmojiRainLayerTestApi::Wave(*layer, 0, 1.0f);
    const std::vector<CEmojiRainLayer::Particle> before = layer->GetParticles();
    ASSERT_EQ(before.size(), 10u) << "probability 1 fills every column";
    const int64_t now = static_cast<int64_t>(GetTickCount64());
    CEmojiRainLayerTestApi::SetLastStep(*layer, now - row.pause);
    layer->DoPaint(dc, layer->GetPos());
    const std::vector<CEmojiRainLayer::Particle>& after = layer->GetParticles();
    ASSERT_GE(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
      EXPECT_NEAR(after[i].y, before[i].y + row.factor * before[i].dy, 0.01);
      EXPECT_NEAR(after[i].x, before[i].x + row.factor * before[i].dx, 0.01);
    }
    EXPECT_EQ(CEmojiRainLayerTestApi::LastStep(*layer), now);
  }
  DeleteDC(dc);

  ASSERT_TRUE(layer->IsRunning());
  ShowWindow(GetAncestor(layer->GetManager()->GetPaintWindow(), GA_ROOT), SW_MINIMIZE);
  Advance(CEmojiRainLayer::kFrameMs);
  EXPECT_FALSE(layer->IsRunning());
  EXPECT_TRUE(layer->GetParticles().empty());
}

TEST_F(EmojiRainTest, SeededWavesFallInTheirColumnsWithinTheirSpeeds) {
  Host().Script().DeliverMessage(kAlex, u"Happy birthday, Ada!");
  Pump();
  CEmojiRainLayer* layer = Layer(kAlex);
  ASSERT_NE(layer, nullptr);
  auto wave = [layer](unsigned seed) {
    CEmojiRainLayerTestApi::Clear(*layer);
    std::srand(seed);
    CEmojiRainLayerTestApi::Wave(*layer, 60, -1.0f);
    return layer->GetParticles();
  };
  const std::vector<CEmojiRainLayer::Particle> first = wave(7);
  const std::vector<CEmojiRainLayer::Particle> again = wave(7);
  ASSERT_EQ(first.size(), again.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].x, again[i].x);

  // Many waves at the default probability: about 18 in 100 columns, each emoji in its
  // column, falling 6 to 12 pixels a step and drifting at most a fifth of that.
  const int width = layer->GetWidth() - 30;
  const int margin = static_cast<int>(width * 0.1);
  const int column = (width - 2 * margin) / CEmojiRainLayer::kColumns;
  size_t count = 0;
  for (unsigned seed = 1; seed <= 100; ++seed) {
    for (const CEmojiRainLayer::Particle& p : wave(seed)) {
      ++count;
      EXPECT_EQ(p.y, 60.0f);
      EXPECT_GE(p.x, margin);
      EXPECT_LT(p.x, margin + CEmojiRainLayer::kColumns * column);
      EXPECT_GE(p.dy, 6.0f);
      EXPECT_LT(p.dy, 12.0f);
      EXPECT_LE(std::abs(p.dx), p.dy / 5.0f + 0.001f);
      ASSERT_TRUE(p.image == 0 || p.image == 1);
      EXPECT_EQ(p.size, CEmojiRainLayer::kSizes[p.image]);
    }
  }
  EXPECT_GT(count, 100u);
  EXPECT_LT(count, 300u);
}

}  // namespace emoji_rain_test

namespace emoji_rain_test {

// The layer follows its control's size and lets go of it when the control goes; without a
// window it prepares no pictures and keeps none half made.
TEST(EmojiRainLayer, FollowsItsControlUntilTheControlGoes) {
  DuiLib::CContainerUI parent;
  auto* control = new DuiLib::CControlUI();
  parent.Add(control);
  auto* layer = new CEmojiRainLayer();
  layer->AttachTo(control);
  ASSERT_EQ(layer->GetTarget(), control);
  EXPECT_EQ(parent.GetItemAt(parent.GetCount() - 1), layer) << "painted after the control";
  control->SetPos(RECT{10, 20, 310, 420});
  EXPECT_TRUE(::EqualRect(&layer->GetPos(), &control->GetPos()));

  EXPECT_FALSE(layer->PrepareImages(nullptr));
  EXPECT_FALSE(layer->LoadRainImage(u"happy_birthday.png")) << "no paint manager to draw for";
  EXPECT_FALSE(CEmojiRainLayerTestApi::HasImages(*layer));

  // A shower that starts before its control is laid out keeps its first waves for the
  // width they fall in.
  control->SetPos(RECT{10, 20, 10, 420});
  std::srand(1);
  layer->Start();
  EXPECT_TRUE(layer->GetParticles().empty());
  control->SetPos(RECT{10, 20, 610, 420});
  HDC dc = pt::CreateRecordingDC(800, 800, 96);
  layer->DoPaint(dc, layer->GetPos());
  DeleteDC(dc);
  bool lower = false;
  for (const CEmojiRainLayer::Particle& p : layer->GetParticles()) lower |= p.y >= 60;
  EXPECT_TRUE(lower) << "the waves at 60 and 110 pixels";
  layer->Stop();

  parent.Remove(control);
  EXPECT_EQ(layer->GetTarget(), nullptr);
  EXPECT_FALSE(layer->IsRunning());
}

}  // namespace emoji_rain_test
