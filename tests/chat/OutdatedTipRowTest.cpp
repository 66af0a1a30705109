// The outdated-messages row over the signed-in simulated backend: the sentence it makes of
// the account's retention period, its height beside the information button, and the tip
// window that the pointer and the keyboard open from the button.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "ComposePopupFixture.h"
#include "chat/ResourceIds.h"
#include "chat/items/OutdatedMessageTipsItemUI.h"
#include "chat/services/OutdatedMessagesTipsWnd.h"
#include "duilib/AccProxyObject.h"
#include "duilib/UIlib.h"
#include "mainframe/ShadowFrame.h"
#include "module/ModuleEntry.h"
#include "skarn/TKPictureMgr.h"
#include "host/MessengerRecords.h"
#include "module/ResourceText.h"
#include "sim/messenger/SimMessenger.h"
#include "support/chat/OutdatedMessageTipsItemTestApi.h"
#include "support/platform/UiInput.h"
#include "win32/Utf.h"
#include "support/chat/OutdatedMessagesTipsWndTestApi.h"
#include "support/module/ShadowImplTestApi.h"

namespace {

std::string TipRowU8(const Vrel::CStringW& text) { return pt::Utf16ToUtf8(text.View()); }
std::string TipRowU8(const DuiLib::CDuiString& text) { return pt::Utf16ToUtf8(text.View()); }

class OutdatedTipRowTest : public ComposePopupFixture {
 protected:
  void SetUp() override {
    ComposePopupFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    rows_ = pt::test::CLayoutTestWindow::Open(
        u"<Window size=\"800,300\"><VerticalLayout name=\"rows\"/></Window>", {100, 100, 900, 400},
        WS_POPUP | WS_VISIBLE);
    ASSERT_NE(rows_, nullptr);
    auto* parent = static_cast<DuiLib::CContainerUI*>(rows_->Find(u"rows"));
    ASSERT_NE(parent, nullptr);
    row = new COutdatedMessageTipsItemUI(&rows_->pm, nullptr);
    ASSERT_TRUE(parent->Add(row));
    row->SetVariant(COutdatedMessageTipsItemUI::kVariantMessages);
    ASSERT_NE(OutdatedMessageTipsItemTestApi::GetTextLabel(*row), nullptr);
    ASSERT_NE(OutdatedMessageTipsItemTestApi::GetInfoButton(*row), nullptr);
  }
  void TearDown() override {
    if (rows_ && IsWindow(rows_->GetHWND())) DestroyWindow(rows_->GetHWND());
    rows_ = nullptr;
    ComposePopupFixture::TearDown();
  }
  void SetCounts(std::optional<ns_kavo_messager::RetentionPeriod> counts) {
    Host().Messenger().SetRetentionCounts(counts);
  }
  // The row laid out at the width, as its list does.
  void PlaceRow(int width) {
    row->SetFixedWidth(width, true);
    rows_->Layout();
  }
  // The pointer off the row, onto the empty part of the window.
  void PointerAway() { ASSERT_TRUE(pt::test::UiHover(RowsHwnd(), u"rows")); }
  std::string Sentence() const {
    return TipRowU8(OutdatedMessageTipsItemTestApi::GetTextLabel(*row)->GetText());
  }
  HWND RowsHwnd() const { return rows_->GetHWND(); }
  COutdatedMessagesTipsWnd* Tip() const { return container->GetOutdatedMessagesTipsWnd(); }
  bool TipShown() const {
    HWND hwnd = Tip() ? Tip()->GetHWND() : nullptr;
    return hwnd && IsWindow(hwnd) && IsWindowVisible(hwnd);
  }

  pt::test::CLayoutTestWindow* rows_ = nullptr;  // deletes itself with its window
  COutdatedMessageTipsItemUI* row = nullptr;     // owned by the rows' layout
};

}  // namespace

TEST_F(OutdatedTipRowTest, TheSentenceNamesTheLargestUnitOfTheRetentionPeriod) {
  struct Row {
    const char* name;
    std::optional<ns_kavo_messager::RetentionPeriod> counts;
    const char* sentence;
  };
  const Row rows[] = {
      {"a year and six months", {{1, 6, 0}}, "Messages older than 1 year are no longer kept."},
      {"three years", {{3, 0, 0}}, "Messages older than 3 years are no longer kept."},
      {"one month", {{0, 1, 9}}, "Messages older than 1 month are no longer kept."},
      {"five months", {{0, 5, 0}}, "Messages older than 5 months are no longer kept."},
      {"one day", {{0, 0, 1}}, "Messages older than 1 day are no longer kept."},
      {"thirty days", {{0, 0, 30}}, "Messages older than 30 days are no longer kept."},
      {"the largest day count",
       {{0, 0, LLONG_MAX}},
       "Messages older than 9223372036854775807 days are no longer kept."},
      {"no days", {{0, 0, 0}}, ""},
      {"days before none", {{0, 0, -1}}, ""},
      {"no retention answer", std::nullopt, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SetCounts(r.counts);
    row->UpdateTipText();
    EXPECT_EQ(Sentence(), r.sentence);
    EXPECT_EQ(TipRowU8(row->GetDisplayText()), std::string(r.sentence) + "\r\n");
    EXPECT_EQ(TipRowU8(row->GetAccDisplayName()), std::string(r.sentence) + "\r\n");
    DuiLib::CAccProxyObject* acc =
        OutdatedMessageTipsItemTestApi::GetInfoButton(*row)->GetAccProxyObject();
    ASSERT_NE(acc, nullptr);
    EXPECT_EQ(TipRowU8(acc->GetPrefixName()), r.sentence) << "the button is read with it";
    EXPECT_EQ(TipRowU8(acc->GetDisplayName()),
              TipRowU8(module_res::Text(chat_res::kStringOutdatedTipButtonName)));
  }
  EXPECT_EQ(row->GetItemType(), 11);
}

TEST_F(OutdatedTipRowTest, EachVariantHasItsNounAndUnknownOnesGiveNothing) {
  struct Row {
    int variant;
    int unit;
    long long count;
    const char* text;
  };
  const Row rows[] = {
      {COutdatedMessageTipsItemUI::kVariantFiles, 2, 7,
       "Files older than 7 days are no longer kept."},
      {COutdatedMessageTipsItemUI::kVariantPictures, 3, 1,
       "Pictures older than 1 month are no longer kept."},
      {COutdatedMessageTipsItemUI::kVariantWhiteboards, 5, 1,
       "Whiteboards older than 1 year are no longer kept."},
      {COutdatedMessageTipsItemUI::kVariantMessages, 6, -4,
       "Messages older than -4 years are no longer kept."},
      {COutdatedMessageTipsItemUI::kVariantNone, 2, 7, ""},
      {5, 2, 7, ""},
      {COutdatedMessageTipsItemUI::kVariantMessages, 0, 7, ""},
      {COutdatedMessageTipsItemUI::kVariantMessages, 7, 7, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.variant) + " " + std::to_string(r.unit));
    row->SetVariant(r.variant);
    EXPECT_EQ(TipRowU8(row->FormatRetentionText(r.unit, r.count)), r.text);
  }
}

TEST_F(OutdatedTipRowTest, TheRowIsAsHighAsItsSentenceBesideTheButton) {
  // Not laid out yet: the row keeps the height it has until it is placed.
  SetCounts({{0, 0, 90}});
  const int before = row->GetFixedHeight(true);
  row->UpdateTipText();
  EXPECT_EQ(row->GetFixedHeight(true), before);

  DuiLib::CLabelUI* label = OutdatedMessageTipsItemTestApi::GetTextLabel(*row);
  const RECT pad = label->GetPadding();
  const int padding = pad.top + pad.bottom;

  // A wide row: the sentence keeps its own width on one line.
  PlaceRow(800);
  EXPECT_TRUE(label->IsAutoWidth());
  const int oneLine = row->GetFixedHeight(true);
  EXPECT_GT(oneLine, padding);
  const RECT labelPos = label->GetPos();
  const RECT buttonPos = OutdatedMessageTipsItemTestApi::GetInfoButton(*row)->GetPos();
  EXPECT_GT(labelPos.right - labelPos.left, 0);
  EXPECT_GE(buttonPos.left, labelPos.right) << "the button stands after the sentence";

  // A narrow row: the sentence is held to the room beside the button and wraps.
  PlaceRow(200);
  const int room = 200 - OutdatedMessageTipsItemTestApi::GetInfoButton(*row)->GetFixedWidth(true) -
                   88 - OutdatedMessageTipsItemTestApi::GetInfoButton(*row)->GetPadding().left -
                   OutdatedMessageTipsItemTestApi::GetInfoButton(*row)->GetPadding().right;
  EXPECT_FALSE(label->IsAutoWidth());
  EXPECT_EQ(label->GetFixedWidth(true), room);
  EXPECT_GT(row->GetFixedHeight(true), oneLine) << "the row grows to the wrapped sentence";

  // Wide again: back on one line.
  PlaceRow(800);
  EXPECT_TRUE(label->IsAutoWidth());
  EXPECT_EQ(row->GetFixedHeight(true), oneLine);

  // No sentence: one 16-unit line and the label's padding.
  SetCounts({{0, 0, 0}});
  row->UpdateTipText();
  EXPECT_EQ(Sentence(), "");
  EXPECT_EQ(row->GetFixedHeight(true), 16 + padding);
}

TEST_F(OutdatedTipRowTest, ThePointerOnTheButtonOpensTheTipAndLeavingEarlyCancelsIt) {
  SetCounts({{0, 0, 90}});
  row->UpdateTipText();
  PlaceRow(800);
  ASSERT_TRUE(pt::test::UiHover(RowsHwnd(), u"btn_outdated_info"));
  ASSERT_NE(Tip(), nullptr);
  EXPECT_TRUE(OutdatedMessagesTipsWndTestApi::GetShowTimer(*Tip()).IsRunning());
  EXPECT_EQ(OutdatedMessagesTipsWndTestApi::GetKeyboardFlag(*Tip()), 0);
  EXPECT_FALSE(OutdatedMessagesTipsWndTestApi::GetAutoCloseTimer(*Tip()).IsRunning())
      << "the pointer holds it open";
  // The tip stands at the button's top-left corner on the screen.
  const RECT button = OutdatedMessageTipsItemTestApi::GetInfoButton(*row)->GetPos();
  POINT corner = {button.left, button.top};
  ClientToScreen(RowsHwnd(), &corner);
  EXPECT_EQ(OutdatedMessagesTipsWndTestApi::GetAnchorPoint(*Tip()).x, corner.x);
  EXPECT_EQ(OutdatedMessagesTipsWndTestApi::GetAnchorPoint(*Tip()).y, corner.y);

  // Away before the show timer fired: the tip never appears and then closes.
  HWND tip = Tip()->GetHWND();
  PointerAway();
  EXPECT_FALSE(OutdatedMessagesTipsWndTestApi::GetShowTimer(*Tip()).IsRunning());
  EXPECT_TRUE(OutdatedMessagesTipsWndTestApi::GetAutoCloseTimer(*Tip()).IsRunning());
  Advance(COutdatedMessagesTipsWnd::kShowDelayMs);
  Pump();
  EXPECT_FALSE(IsWindow(tip) && IsWindowVisible(tip));

  // Resting on the button: it shows; leaving lets it close after its delay.
  ASSERT_TRUE(pt::test::UiHover(RowsHwnd(), u"btn_outdated_info"));
  Advance(COutdatedMessagesTipsWnd::kShowDelayMs);
  Pump();
  EXPECT_TRUE(TipShown());
  tip = Tip()->GetHWND();
  PointerAway();
  EXPECT_TRUE(IsWindow(tip));
  Advance(COutdatedMessagesTipsWnd::kAutoCloseMs);
  Pump();
  EXPECT_FALSE(IsWindow(tip));
}

// The tip stands over the button with its bubble's pointer on the button's top edge: the
// window centred a little right of the button's left edge, its bottom 20 above the button,
// and its frame (the bubble picture, drawn at its own size) reaching the 20 below it.
TEST_F(OutdatedTipRowTest, TheTipsPointerRestsOnTheButton) {
  SetCounts({{0, 0, 90}});
  row->UpdateTipText();
  PlaceRow(800);
  ASSERT_TRUE(pt::test::UiHover(RowsHwnd(), u"btn_outdated_info"));
  Advance(COutdatedMessagesTipsWnd::kShowDelayMs);
  Pump();
  ASSERT_TRUE(TipShown());
  const RECT pos = OutdatedMessageTipsItemTestApi::GetInfoButton(*row)->GetPos();
  POINT topLeft = {pos.left, pos.top};
  POINT bottomRight = {pos.right, pos.bottom};
  ClientToScreen(RowsHwnd(), &topLeft);
  ClientToScreen(RowsHwnd(), &bottomRight);
  RECT tip{};
  GetWindowRect(Tip()->GetHWND(), &tip);
  const int middle = (tip.left + tip.right) / 2;
  EXPECT_GT(middle, topLeft.x);
  EXPECT_LT(middle, bottomRight.x) << "the pointer is over the button";
  EXPECT_EQ(tip.bottom + 20, topLeft.y);

  CShadowFrame* frame = CShadowImplTestApi::GetShadowFrame(*Tip());
  ASSERT_NE(frame, nullptr);
  RECT bubble{};
  frame->GetShadowRect(&bubble);
  EXPECT_EQ(bubble.bottom - tip.bottom, 24);
  // A picture stretched across the width would spread the pointer over the bottom edge.
  Skarn::ITKUIPicEx* picture = Skarn::_TKUIImgMgr.GetPic(
      GetResourceInstance(), chat_res::kImageOutdatedTipBubble, 1, 12, 12, 12, 24);
  ASSERT_NE(picture, nullptr);
  SIZE size{};
  ASSERT_TRUE(picture->GetSize(&size));
  picture->Release();
  EXPECT_EQ(size.cx, bubble.right - bubble.left);
}

TEST_F(OutdatedTipRowTest, ReturnAndSpaceOpenTheTipWithTheFocus) {
  SetCounts({{0, 0, 90}});
  row->UpdateTipText();
  PlaceRow(800);
  // Another key opens nothing.
  SetForegroundWindow(RowsHwnd());
  OutdatedMessageTipsItemTestApi::GetInfoButton(*row)->SetFocus();
  ASSERT_TRUE(pt::test::UiPressKey(RowsHwnd(), 'A'));
  EXPECT_EQ(Tip(), nullptr);
  for (UINT key : {VK_RETURN, VK_SPACE}) {
    SCOPED_TRACE(key);
    SetForegroundWindow(RowsHwnd());
    OutdatedMessageTipsItemTestApi::GetInfoButton(*row)->SetFocus();
    ASSERT_TRUE(pt::test::UiPressKey(RowsHwnd(), key));
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(OutdatedMessagesTipsWndTestApi::GetKeyboardFlag(*Tip()), 1);
    Advance(COutdatedMessagesTipsWnd::kShowDelayMs);
    Pump();
    ASSERT_TRUE(TipShown());
    EXPECT_EQ(Tip()->GetPaintManager()->GetFocus(),
              OutdatedMessagesTipsWndTestApi::GetTextControl(*Tip()))
        << "the keyboard reaches the tip's link";
  }
}
