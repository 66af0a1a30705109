// The message row base in a real window's extended list, after sign-in: a row that stays out
// of view is only placed and the move into view lays it out, the active state changes once
// per transition and a detached row is told it left, the shown-enough rule at 100 % and
// 150 %, the times from the backend's microseconds, the one-shot ensure-visible request and
// the focus frame after a keyboard selection only.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatRecordsFixture.h"
#include "chat/items/MessageItemBase.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "support/chat/MessageItemBaseTestApi.h"
#include "support/module/LayoutTestWindow.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"

namespace {

constexpr int kBaseRowHeight = 100;
// The list lies below a 100 px band of its window.
constexpr const char16_t* kBaseRowLayout = u"<VerticalLayout name=\"host\" inset=\"0,100,0,0\"/>";
// Times of the data set's messages, µs.
constexpr int64_t kBaseRowServerUs = 1700002000123456;
constexpr int64_t kBaseRowThreadUs = 1700002500000000;
constexpr int64_t kBaseRowReplyUs = 1700003000000000;

// A row of a test kind: a fixed-size body, ids the backend knows, and what it was told.
class CBaseProbeRow : public CMessageItemBase {
 public:
  CBaseProbeRow(Vrel::CStringW session, Vrel::CStringW id)
      : m_session(std::move(session)), m_id(std::move(id)) {
    SetFixedHeight(kBaseRowHeight);
    body = new CBodyProbe;
    body->SetFixedHeight(kBaseRowHeight);
    Add(body);
  }
  int GetItemType() const override { return kItemText; }
  Vrel::CStringW GetMessageId() const override { return m_id; }
  Vrel::CStringW GetSessionId() const override { return m_session; }
  void OnActiveChanged(bool active) override { activeLog.push_back(active); }
  void OnLayoutDeferred(bool deferred) override { deferredLog.push_back(deferred); }

  // The body counts its layouts: a placed row does not lay it out.
  class CBodyProbe : public DuiLib::CControlUI {
   public:
    void SetPos(RECT rc, bool needInvalidate = true) override {
      ++layouts;
      DuiLib::CControlUI::SetPos(rc, needInvalidate);
    }
    int layouts = 0;
  };
  CBodyProbe* body = nullptr;  // owned by the row
  std::vector<bool> activeLog;
  std::vector<bool> deferredLog;

 private:
  Vrel::CStringW m_session;
  Vrel::CStringW m_id;
};

// An extended list that counts the pointer moves it handles.
class CBaseMoveCountingList : public CListUIEx {
 public:
  void DoEvent(DuiLib::TEventUI& event) override {
    if (event.Type == DuiLib::UIEVENT_MOUSEMOVE) ++moves;
    CListUIEx::DoEvent(event);
  }
  int moves = 0;
};

class MessageItemBaseTest : public pt::test::ChatRecordsFixture {
 protected:
  void AddData(Json::Value& root) override {
    Json::Value& timed = AddMessage(root, "alex@sim.local", "base-timed", "alex@sim.local",
                                    "a root", kBaseRowServerUs - 1000000);
    timed["serverTime"] = Json::Int64(kBaseRowServerUs);
    timed["threadTime"] = Json::Int64(kBaseRowThreadUs);
    Json::Value& reply = AddMessage(root, "alex@sim.local", "base-reply", "ada.quill@sim.local",
                                    "a reply", kBaseRowReplyUs);
    reply["thread"] = "base-timed";
    Json::Value& plain = AddMessage(root, "alex@sim.local", "base-plain", "alex@sim.local",
                                    "no thread", kBaseRowServerUs);
    plain["serverTime"] = Json::Int64(kBaseRowServerUs);
  }
  void SetUp() override {
    ChatRecordsFixture::SetUp();
    if (HasFatalFailure()) return;
    window = pt::test::CLayoutTestWindow::Open(kBaseRowLayout, {0, 0, 400, 500});
    ASSERT_NE(window, nullptr);
    auto* host = dynamic_cast<DuiLib::CContainerUI*>(window->Find(u"host"));
    ASSERT_NE(host, nullptr);
    list = new CBaseMoveCountingList;
    ASSERT_TRUE(host->Add(list));
    window->Layout();
  }
  void TearDown() override {
    if (window) DestroyWindow(window->GetHWND());
    Pump();
    ChatRecordsFixture::TearDown();
  }

  CBaseProbeRow* AddRow(const char16_t* id = u"base-timed") {
    auto* row = new CBaseProbeRow(kAlex, id);
    EXPECT_TRUE(list->Add(row));
    return row;
  }
  // A rectangle across the list's width from top to bottom.
  RECT Band(int top, int bottom) const {
    const RECT& view = list->GetPos();
    return {view.left, top, view.right, bottom};
  }

  pt::test::CLayoutTestWindow* window = nullptr;  // deletes itself
  CBaseMoveCountingList* list = nullptr;          // owned by the window's tree
};

TEST_F(MessageItemBaseTest, ARowOutOfViewIsOnlyPlacedUntilItMovesIntoView) {
  for (int i = 0; i < 10; ++i) AddRow();
  window->Layout();
  auto* row = static_cast<CBaseProbeRow*>(list->GetItemAt(8));
  const RECT view = list->GetPos();
  row->deferredLog.clear();
  const int layouts = row->body->layouts;

  row->SetPos(Band(view.bottom + 300, view.bottom + 400));
  row->SetPos(Band(view.bottom + 500, view.bottom + 600));
  EXPECT_EQ(row->deferredLog, (std::vector<bool>{true, true}));
  EXPECT_EQ(row->body->layouts, layouts);
  EXPECT_FALSE(row->IsRowActive());

  row->SetPos(Band(view.top + 10, view.top + 110));
  EXPECT_EQ(row->deferredLog, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(row->body->layouts, layouts + 1);
  EXPECT_TRUE(row->IsRowActive());

  // Leaving the view is laid out too (the old place met the list), and a forced layout
  // lays an off-screen move out once.
  row->SetPos(Band(view.bottom + 300, view.bottom + 400));
  row->SetForceFullLayout(true);
  row->SetPos(Band(view.bottom + 500, view.bottom + 600));
  EXPECT_FALSE(MessageItemBaseTestApi::IsForceFullLayout(*row));
  row->SetPos(Band(view.bottom + 300, view.bottom + 400));
  row->SetKeepFullLayout(true);
  row->SetPos(Band(view.bottom + 500, view.bottom + 600));
  EXPECT_EQ(row->deferredLog, (std::vector<bool>{true, true, false, false, false, true, false}));
}

TEST_F(MessageItemBaseTest, TheActiveStateChangesOncePerTransitionAndDetachingReportsLeaving) {
  CBaseProbeRow* row = AddRow();
  window->Layout();
  const RECT view = list->GetPos();
  EXPECT_EQ(row->activeLog, (std::vector<bool>{true}));
  row->SetPos(Band(view.top, view.top + 100));
  row->SetPos(Band(view.top + 20, view.top + 120));
  EXPECT_EQ(row->activeLog, (std::vector<bool>{true}));
  row->SetVisible(false);
  row->SetVisible(false);
  EXPECT_EQ(row->activeLog, (std::vector<bool>{true, false}));
  row->SetVisible(true);
  row->SetInternVisible(false);
  EXPECT_EQ(row->activeLog, (std::vector<bool>{true, false, true, false}));
  row->SetInternVisible(true);
  row->SetPos(Band(view.bottom + 10, view.bottom + 110));
  EXPECT_EQ(row->activeLog, (std::vector<bool>{true, false, true, false, true, false}));

  // Out of view the row is inactive, and leaving the window still tells it so.
  row->activeLog.clear();
  row->SetManager(nullptr, nullptr, false);
  EXPECT_EQ(row->activeLog, (std::vector<bool>{false}));
  EXPECT_FALSE(row->IsRowActive());
  row->SetManager(&window->pm, list, false);

  // A row outside any extended list is never active.
  CBaseProbeRow loose(kAlex, u"base-timed");
  loose.SetPos({0, 0, 100, 100});
  EXPECT_FALSE(loose.IsInListViewport());
  EXPECT_FALSE(loose.IsShownEnough());
  EXPECT_EQ(loose.GetOwnerList(), nullptr);
}

TEST_F(MessageItemBaseTest, ShownEnoughPastTheTopAndAboveTheBottomAtEachScale) {
  CBaseProbeRow* row = AddRow();
  // Edges in logical px from the list's top ('t') or bottom ('b'); negative is above.
  struct Case {
    const char* name;
    char topFrom;
    int top;
    char bottomFrom;
    int bottom;
    bool shown;
  };
  const Case cases[] = {
      {.name = "25 over the top, 25 under it",
       .topFrom = 't',
       .top = -25,
       .bottomFrom = 't',
       .bottom = 25,
       .shown = true},
      {.name = "10 high, starting above the top",
       .topFrom = 't',
       .top = -4,
       .bottomFrom = 't',
       .bottom = 6,
       .shown = false},
      {.name = "exactly 20 under the top",
       .topFrom = 't',
       .top = -30,
       .bottomFrom = 't',
       .bottom = 20,
       .shown = false},
      {.name = "21 under the top",
       .topFrom = 't',
       .top = -30,
       .bottomFrom = 't',
       .bottom = 21,
       .shown = true},
      {.name = "inside, ending at the bottom",
       .topFrom = 't',
       .top = 10,
       .bottomFrom = 'b',
       .bottom = 0,
       .shown = true},
      {.name = "61 above the bottom, ending below",
       .topFrom = 'b',
       .top = -61,
       .bottomFrom = 'b',
       .bottom = 40,
       .shown = true},
      {.name = "60 above the bottom, ending below",
       .topFrom = 'b',
       .top = -60,
       .bottomFrom = 'b',
       .bottom = 40,
       .shown = false},
      {.name = "from above the top to below the bottom",
       .topFrom = 't',
       .top = -10,
       .bottomFrom = 'b',
       .bottom = 10,
       .shown = true},
  };
  for (int dpi : {96, 144}) {
    window->pm.SetDPI(dpi);
    window->Layout();
    const RECT view = list->GetPos();
    auto px = [dpi](int logical) { return logical * dpi / 96; };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(dpi * 100 / 96) + " %");
      const int top = (c.topFrom == 'b' ? view.bottom : view.top) + px(c.top);
      const int bottom = (c.bottomFrom == 'b' ? view.bottom : view.top) + px(c.bottom);
      row->SetPos(Band(top, bottom));
      ASSERT_TRUE(row->IsRowActive());
      EXPECT_EQ(row->IsShownEnough(), c.shown);
    }
  }
  // An inactive row is never shown enough.
  row->SetVisible(false);
  EXPECT_FALSE(row->IsShownEnough());
}

TEST_F(MessageItemBaseTest, TimesComeFromTheBackendInMillisecondsWithTheirFallbacks) {
  CBaseProbeRow* timed = AddRow(u"base-timed");
  CBaseProbeRow* plain = AddRow(u"base-plain");
  CBaseProbeRow* unknown = AddRow(u"not-in-the-store");
  for (CBaseProbeRow* row : {timed, plain, unknown}) row->SetTimes(1600000000, 0);

  EXPECT_EQ(timed->GetServerTime(), kBaseRowServerUs / 1000);
  EXPECT_EQ(timed->GetThreadTime(), kBaseRowThreadUs / 1000);
  // A thread root sorts by its latest reply, a message without replies by its server time.
  EXPECT_EQ(timed->GetMessageSortTime(), kBaseRowReplyUs / 1000);
  EXPECT_EQ(plain->GetMessageSortTime(), kBaseRowServerUs / 1000);
  EXPECT_EQ(plain->GetThreadTime(), 1600000000000);
  EXPECT_EQ(unknown->GetServerTime(), 1600000000000);
  EXPECT_EQ(unknown->GetThreadTime(), 1600000000000);
  EXPECT_EQ(unknown->GetMessageSortTime(), 0);

  struct Case {
    const char* name;
    int64_t sent;
    int64_t server;
    int64_t sort;
  };
  const Case cases[] = {
      {"nothing", 0, 0, 0},
      {"sent time only", 1600000000, 0, 1600000000000},
      {"server time wins", 1600000000, 1600000000555, 1600000000555},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    timed->SetTimes(c.sent, c.server);
    EXPECT_EQ(timed->GetSortTime(), c.sort);
    EXPECT_EQ(timed->GetTimeRef(), c.sent);
  }
}

TEST_F(MessageItemBaseTest, AnEnsureVisibleRequestActsOnceOnARowTallerThanItsHeight) {
  for (int i = 0; i < 3; ++i) AddRow();
  window->Layout();
  auto* row = static_cast<CBaseProbeRow*>(list->GetItemAt(2));
  const RECT view = list->GetPos();

  row->EnsureVisibleAfterLayout(kBaseRowHeight);
  row->SetPos(Band(view.top + 200, view.top + 200 + kBaseRowHeight));
  EXPECT_FALSE(list->IsAnchoredTo(row));
  EXPECT_FALSE(MessageItemBaseTestApi::IsEnsureVisibleArmed(*row));
  EXPECT_EQ(MessageItemBaseTestApi::GetEnsureVisibleHeight(*row), 0);

  row->EnsureVisibleAfterLayout(0);
  EXPECT_TRUE(MessageItemBaseTestApi::IsEnsureVisibleArmed(*row));
  row->SetPos(Band(view.top + 200, view.top + 200 + kBaseRowHeight));
  EXPECT_TRUE(list->IsAnchoredTo(row));
  EXPECT_EQ(list->GetAnchor().mode, CListUIEx::kAnchorIntoView);
  EXPECT_FALSE(MessageItemBaseTestApi::IsEnsureVisibleArmed(*row));
  EXPECT_EQ(MessageItemBaseTestApi::GetEnsureVisibleHeight(*row), 0);

  // Asked directly, the row anchors the list on itself with the mode given.
  auto* first = static_cast<CBaseProbeRow*>(list->GetItemAt(0));
  first->EnsureVisible(CListUIEx::kAnchorTopFromTop, true, 12);
  EXPECT_TRUE(list->IsAnchoredTo(first));
  EXPECT_EQ(list->GetAnchor().mode, CListUIEx::kAnchorTopFromTop);
  EXPECT_EQ(list->GetAnchor().offset, 12);
}

TEST_F(MessageItemBaseTest, TheFocusFrameShowsOnlyAfterAKeyboardSelection) {
  CBaseProbeRow* row = AddRow();
  AddRow();
  window->Layout();
  const RECT rc = row->GetPos();
  const RECT frame{rc.left + 4, rc.top, rc.right - 4, rc.bottom};
  auto framed = [&]() {
    HDC dc = pt::CreateRecordingDC(400, 500, 96);
    row->DoPaint(dc, rc);
    bool found = false;
    for (const auto& item : pt::testing::DisplayList(dc))
      if (item.kind == pt::DisplayKind::FrameRect && item.rect.left == frame.left &&
          item.rect.top == frame.top && item.rect.right == frame.right &&
          item.rect.bottom == frame.bottom)
        found = true;
    DeleteDC(dc);
    return found;
  };
  ::SetFocus(window->GetHWND());
  list->SetFocus();
  ASSERT_TRUE(list->IsFocused());
  ASSERT_TRUE(list->SelectItem(0, true, false));
  EXPECT_FALSE(framed());
  ASSERT_TRUE(list->SelectItem(1, false, true));
  ASSERT_TRUE(list->SelectItem(0, false, true));
  EXPECT_TRUE(framed());
  // A row that took the focus with its selection is inside the focused list.
  ASSERT_TRUE(list->SelectItem(1, true, true));
  ASSERT_TRUE(list->SelectItem(0, true, true));
  EXPECT_TRUE(framed());
  ASSERT_TRUE(list->SelectItem(1, true, false));
  ASSERT_TRUE(list->SelectItem(0, true, false));
  EXPECT_FALSE(framed());
  // Without the list's focus there is no frame either.
  window->pm.SetFocus(nullptr);
  EXPECT_FALSE(framed());
}

TEST_F(MessageItemBaseTest, APointerMoveOverARowReachesTheListOnce) {
  AddRow();
  window->Layout();
  const RECT rc = list->GetItemAt(0)->GetPos();
  pt::testing::MoveMouse(window->GetHWND(), rc.left + 50, rc.top + 20);
  Pump();
  list->moves = 0;
  pt::testing::MoveMouse(window->GetHWND(), rc.left + 60, rc.top + 30);
  Pump();
  EXPECT_EQ(list->moves, 1);
}

TEST_F(MessageItemBaseTest, TheRowAndItsHostBecomeTheListsWholeSelection) {
  for (int i = 0; i < 3; ++i) AddRow();
  window->Layout();
  auto* row = static_cast<CBaseProbeRow*>(list->GetItemAt(1));
  row->SetListSelectionToItem(true);
  EXPECT_TRUE(list->GetContentSelectionItemFlag());
  DuiLib::tagSelectedContent content;
  list->GetSelectedContent(content);
  EXPECT_EQ(content.nLastItem, 1);
  list->ClearContentSelection();
  EXPECT_FALSE(list->GetContentSelectionItemFlag());
}

}  // namespace
