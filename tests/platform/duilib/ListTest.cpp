// The list family: the blocked offsets against a plain sum, item positions after each
// container operation, the virtualised layout (only what meets the view is laid out, painted
// and hit), measuring again on update, visibility and width, scroll notifications, keyboard,
// wheel and mouse selection, and the builder's elements. Windows are real and input goes
// through their messages on the manual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/UiInput.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "win32/WinCore.h"

using namespace DuiLib;
using pt::test::UiPressKey;
using pt::test::UiPump;

namespace {

// An item that counts its layouts and paints and has a fixed height.
class CCountingItem : public CListContainerElementUI {
 public:
  explicit CCountingItem(int height, LPCTSTR name = u"") {
    SetFixedHeight(height);
    SetName(name);
  }
  void SetPos(RECT rc, bool needInvalidate = true) override {
    ++layouts;
    CListContainerElementUI::SetPos(rc, needInvalidate);
  }
  void DoPaint(HDC hDC, const RECT& rcPaint) override {
    ++paints;
    CListContainerElementUI::DoPaint(hDC, rcPaint);
  }
  int layouts = 0;
  int paints = 0;
};

// A window whose root is a list made in code; it records every notification.
class CListWindow : public CWindowWnd, public INotifyUI {
 public:
  LPCTSTR GetWindowClassName() const override { return u"DuiListTestWindow"; }
  void Notify(TNotifyUI& msg) override {
    std::string who = msg.pSender ? pt::Utf16ToUtf8(msg.pSender->GetName().View()) : "-";
    log.push_back(pt::Utf16ToUtf8(msg.sType.View()) + " " + who + " " + std::to_string(msg.wParam) +
                  " " + std::to_string(msg.lParam));
  }
  std::vector<std::string> Take(const std::string& prefix = "") {
    std::vector<std::string> out;
    for (const std::string& e : log)
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    log.clear();
    return out;
  }
  CPaintManagerUI pm;
  CListUI* list = nullptr;
  std::vector<std::string> log;

 protected:
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    if (uMsg == WM_CREATE) {
      pm.Init(m_hWnd);
      list = new CListUI;
      list->SetName(u"list");
      list->GetVerticalScrollBar()->SetName(u"vbar");
      list->SetItemHeight(10);
      pm.AttachDialog(list);
      pm.AddNotifier(this);
      return 0;
    }
    LRESULT lRes = 0;
    if (pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
  }
};

class ListWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    pt::testing::ResetDesktop();
    pt::testing::UseManualClock();
    hwnd_ = w_.Create(nullptr, u"list", WS_POPUP, 0, 0, 0, 200, 100);
    ASSERT_NE(hwnd_, nullptr);
    w_.ShowWindow(true);
    UiPump();
    w_.pm.SetWheelScrollLines(3);
  }
  void TearDown() override {
    if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
    pt::testing::ResetDesktop();
  }
  // count items of 20 px named i0, i1, ...
  std::vector<CCountingItem*> Fill(int count, int height = 20) {
    std::vector<CCountingItem*> items;
    for (int i = 0; i < count; ++i) {
      std::u16string name = u"i" + pt::Utf8ToUtf16(std::to_string(i));
      auto* item = new CCountingItem(height, name.c_str());
      w_.list->Add(item);
      items.push_back(item);
    }
    Layout();
    return items;
  }
  void Layout() {
    w_.pm.NeedUpdate();
    w_.pm.UpdateLayout();
  }
  CListUI& List() { return *w_.list; }
  CListWindow w_;
  HWND hwnd_ = nullptr;
};

std::string Names(CListUI& list) {
  std::string out;
  for (int i = 0; i < list.GetCount(); ++i) {
    if (!out.empty()) out += ",";
    out += pt::Utf16ToUtf8(list.GetItemAt(i)->GetName().View());
  }
  return out;
}

}  // namespace

TEST(ListItemOffsets, MatchesAPlainSumOverRandomEdits) {
  std::vector<std::unique_ptr<CControlUI>> pool;
  for (int i = 0; i < 3000; ++i) pool.push_back(std::make_unique<CControlUI>());
  std::vector<CControlUI*> free;
  for (auto& c : pool) free.push_back(c.get());
  CListItemOffsets offsets;
  std::vector<std::pair<CControlUI*, int>> naive;
  std::mt19937 rng(7);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int step = 0; step < 6000; ++step) {
    // An item taken by position before the edit is found where the edit moved it.
    CControlUI* taken =
        naive.empty() ? nullptr : offsets.ItemAt(pick(static_cast<int>(naive.size())));
    const int op = pick(10);
    if ((op < 5 || naive.empty()) && !free.empty()) {
      const int at = pick(static_cast<int>(naive.size()) + 1);
      const int h = pick(4) == 0 ? 0 : pick(60);  // empty bands stand for hidden items
      CControlUI* c = free.back();
      free.pop_back();
      ASSERT_TRUE(offsets.Insert(at, c, h));
      naive.insert(naive.begin() + at, {c, h});
    } else if (op < 7 && !naive.empty()) {
      const int at = pick(static_cast<int>(naive.size()));
      ASSERT_EQ(offsets.Erase(at), naive[static_cast<size_t>(at)].first);
      free.push_back(naive[static_cast<size_t>(at)].first);
      naive.erase(naive.begin() + at);
    } else if (op < 8 && !naive.empty() && pick(4) == 0) {
      // A run, often across blocks: up to a thousand items from any position.
      const int at = pick(static_cast<int>(naive.size()));
      const int count = pick(std::min(1000, static_cast<int>(naive.size()) - at) + 1);
      std::vector<CControlUI*> taken;
      ASSERT_TRUE(offsets.EraseRange(at, count, taken));
      ASSERT_EQ(taken.size(), static_cast<size_t>(count));
      for (int i = 0; i < count; ++i) {
        ASSERT_EQ(taken[static_cast<size_t>(i)], naive[static_cast<size_t>(at + i)].first);
        free.push_back(taken[static_cast<size_t>(i)]);
      }
      naive.erase(naive.begin() + at, naive.begin() + at + count);
    } else if (op < 8 && !naive.empty()) {
      const int from = pick(static_cast<int>(naive.size()));
      const int to = pick(static_cast<int>(naive.size()));
      ASSERT_TRUE(offsets.Move(from, to));
      auto moved = naive[static_cast<size_t>(from)];
      naive.erase(naive.begin() + from);
      naive.insert(naive.begin() + to, moved);
    } else if (!naive.empty()) {
      const int at = pick(static_cast<int>(naive.size()));
      const int h = pick(80);
      offsets.SetHeight(at, h);
      naive[static_cast<size_t>(at)].second = h;
    }
    auto where =
        std::find_if(naive.begin(), naive.end(),
                     [&](const std::pair<CControlUI*, int>& e) { return e.first == taken; });
    ASSERT_EQ(offsets.IndexOf(taken), where == naive.end() ? -1 : where - naive.begin());
    if (step % 97 != 0 && step != 5999) continue;
    SCOPED_TRACE(step);
    ASSERT_EQ(offsets.Count(), static_cast<int>(naive.size()));
    int64_t sum = 0;
    for (size_t i = 0; i < naive.size(); ++i) {
      const int index = static_cast<int>(i);
      ASSERT_EQ(offsets.ItemAt(index), naive[i].first);
      ASSERT_EQ(offsets.IndexOf(naive[i].first), index);
      ASSERT_EQ(offsets.Height(index), naive[i].second);
      ASSERT_EQ(offsets.Offset(index), sum);
      // Every y of a band finds its item; an empty band is never found.
      if (naive[i].second > 0) {
        ASSERT_EQ(offsets.IndexAt(sum), index);
        ASSERT_EQ(offsets.IndexAt(sum + naive[i].second - 1), index);
      }
      sum += naive[i].second;
    }
    ASSERT_EQ(offsets.Total(), sum);
    ASSERT_EQ(offsets.IndexAt(sum), -1);
    ASSERT_EQ(offsets.IndexAt(-1), -1);
  }
  // Bad input leaves the structure alone.
  EXPECT_FALSE(offsets.Insert(-1, free.back(), 1));
  EXPECT_FALSE(offsets.Insert(offsets.Count() + 1, free.back(), 1));
  EXPECT_FALSE(offsets.Insert(0, nullptr, 1));
  if (!naive.empty()) {
    EXPECT_FALSE(offsets.Insert(0, naive[0].first, 1));
  }
  EXPECT_EQ(offsets.Erase(offsets.Count()), nullptr);
  EXPECT_FALSE(offsets.Move(0, offsets.Count()));
  const int count = offsets.Count();
  std::vector<CControlUI*> taken;
  EXPECT_FALSE(offsets.EraseRange(-1, 1, taken));
  EXPECT_FALSE(offsets.EraseRange(0, count + 1, taken));
  EXPECT_FALSE(offsets.EraseRange(count, 1, taken));
  EXPECT_FALSE(offsets.EraseRange(0, -1, taken));
  EXPECT_TRUE(offsets.EraseRange(count, 0, taken));
  EXPECT_TRUE(taken.empty());
  EXPECT_EQ(offsets.Count(), count);
}

// Positions after each container operation: the order of the items, their indexes and
// where their rects lie (20 px each, from the offsets, also for items out of view).
TEST_F(ListWindow, PositionsFollowEachContainerOperation) {
  Fill(5);  // i0..i4
  struct Row {
    const char* name;
    std::function<bool(CListUI&)> op;
    const char* order;
  };
  std::vector<Row> rows = {
      {"Add appends", [](CListUI& l) { return l.Add(new CCountingItem(20, u"a")); },
       "i0,i1,i2,i3,i4,a"},
      {"AddAt 0 puts it first", [](CListUI& l) { return l.AddAt(new CCountingItem(20, u"b"), 0); },
       "b,i0,i1,i2,i3,i4,a"},
      {"AddAt the middle", [](CListUI& l) { return l.AddAt(new CCountingItem(20, u"c"), 3); },
       "b,i0,i1,c,i2,i3,i4,a"},
      {"AddAt past the end is refused",
       [](CListUI& l) {
         auto item = std::make_unique<CCountingItem>(20, u"x");
         return !l.AddAt(item.get(), 99);
       },
       "b,i0,i1,c,i2,i3,i4,a"},
      {"Remove by control", [](CListUI& l) { return l.Remove(l.GetItemAt(3)); },
       "b,i0,i1,i2,i3,i4,a"},
      {"RemoveAt the first", [](CListUI& l) { return l.RemoveAt(0); }, "i0,i1,i2,i3,i4,a"},
      {"RemoveAt out of range is refused", [](CListUI& l) { return !l.RemoveAt(6); },
       "i0,i1,i2,i3,i4,a"},
      {"RemoveRange of the middle", [](CListUI& l) { return l.RemoveRange(1, 2); }, "i0,i3,i4,a"},
      {"RemoveRange past the end is refused",
       [](CListUI& l) { return !l.RemoveRange(2, 3) && !l.RemoveRange(-1, 1); }, "i0,i3,i4,a"},
      {"RemoveRange of nothing", [](CListUI& l) { return l.RemoveRange(4, 0); }, "i0,i3,i4,a"},
      {"RemoveRange of the first",
       [](CListUI& l) {
         return l.AddAt(new CCountingItem(20, u"i1"), 1) &&
                l.AddAt(new CCountingItem(20, u"i2"), 2) &&
                l.AddAt(new CCountingItem(20, u"z"), 0) && l.RemoveRange(0, 1);
       },
       "i0,i1,i2,i3,i4,a"},
      {"SetItemIndex forward", [](CListUI& l) { return l.SetItemIndex(l.GetItemAt(1), 4); },
       "i0,i2,i3,i4,i1,a"},
      {"SetItemIndex back", [](CListUI& l) { return l.SetItemIndex(l.GetItemAt(5), 0); },
       "a,i0,i2,i3,i4,i1"},
      {"SetItemIndex past the end is refused",
       [](CListUI& l) { return !l.SetItemIndex(l.GetItemAt(0), 6); }, "a,i0,i2,i3,i4,i1"},
      {"RemoveAll",
       [](CListUI& l) {
         l.RemoveAll();
         return true;
       },
       ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(row.op(List()));
    EXPECT_EQ(Names(List()), row.order);
    Layout();
    for (int i = 0; i < List().GetCount(); ++i) {
      CControlUI* c = List().GetItemAt(i);
      auto* item = static_cast<IListItemUI*>(c->GetInterface(u"ListItem"));
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->GetIndex(), i);
      EXPECT_EQ(List().GetItemIndex(c), i);
      EXPECT_EQ(c->GetPos().top, 20 * i) << i;
      EXPECT_EQ(c->GetPos().bottom, 20 * i + 20) << i;
    }
  }
}

TEST_F(ListWindow, OnlyItemsMeetingTheViewAreLaidOutPaintedAndHit) {
  std::vector<CCountingItem*> items = Fill(1000);  // 20 px each in a 100 px view
  for (CCountingItem* item : items) item->layouts = 0;
  Layout();
  auto laidOut = [&] {
    std::vector<int> out;
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i]->layouts > 0) out.push_back(static_cast<int>(i));
    for (CCountingItem* item : items) item->layouts = 0;
    return out;
  };
  EXPECT_EQ(laidOut(), (std::vector<int>{0, 1, 2, 3, 4}));
  // 15 px down the view meets items 0..5.
  List().SetScrollPos({0, 15});
  EXPECT_EQ(laidOut(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(items[1]->GetPos().top, 5);
  // An item far out of view still has its place from the offsets, in order.
  EXPECT_EQ(items[900]->GetPos().top, 900 * 20 - 15);
  int first = -1;
  int last = -1;
  List().GetVisibleItemsRange(first, last);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 5);

  UpdateWindow(hwnd_);
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  int painted = 0;
  for (CCountingItem* item : items) painted += item->paints > 0 ? 1 : 0;
  EXPECT_EQ(painted, 6);
  EXPECT_GT(items[5]->paints, 0);

  EXPECT_EQ(w_.pm.FindControl(POINT{50, 50}), items[3]);  // 50 + 15 = 65 is item 3
  EXPECT_EQ(w_.pm.FindControl(POINT{50, 99}), items[5]);
}

TEST_F(ListWindow, HeightsAreTakenAgainOnUpdateVisibilityAndWidth) {
  std::vector<CCountingItem*> items = Fill(10);
  auto* child = new CControlUI;
  child->SetFixedHeight(30);
  items[2]->Add(child);
  items[2]->SetFixedHeight(0);  // measured from the child now
  Layout();
  EXPECT_EQ(items[3]->GetPos().top, 70);
  child->SetFixedHeight(50);  // a child asks for an update
  Layout();
  EXPECT_EQ(items[3]->GetPos().top, 90);
  items[1]->SetVisible(false);  // an empty band at its place
  Layout();
  EXPECT_EQ(items[1]->GetPos().top, 20);
  EXPECT_EQ(items[1]->GetPos().bottom, 20);
  EXPECT_EQ(items[3]->GetPos().top, 70);
  // Changes made while the list is hidden are measured when it shows again.
  List().SetVisible(false);
  items[1]->SetVisible(true);
  child->SetFixedHeight(10);
  List().SetVisible(true);
  Layout();
  EXPECT_EQ(items[1]->GetPos().bottom, 40);
  EXPECT_EQ(items[3]->GetPos().top, 50);
  // A width change measures every item: one whose height depends on the width follows.
  class CWidthItem : public CListContainerElementUI {
   public:
    SIZE EstimateSize(SIZE available) override { return {0, available.cx >= 195 ? 10 : 40}; }
  };
  auto* wide = new CWidthItem;
  List().AddAt(wide, 0);
  Layout();
  EXPECT_EQ(items[0]->GetPos().top, 40);  // the bar narrows the view to 192
  List().EnableScrollBar(false, false);
  Layout();
  EXPECT_EQ(items[0]->GetPos().top, 10);
}

// A row that measures itself while it is placed (its height follows what it shows) gets
// that height in the same layout, and the rows below it start under it.
TEST_F(ListWindow, ARowThatMeasuresItselfWhilePlacedGetsItsHeightAtOnce) {
  class CMeasuringItem : public CListContainerElementUI {
   public:
    void SetPos(RECT rc, bool needInvalidate = true) override {
      CListContainerElementUI::SetPos(rc, needInvalidate);
      if (GetFixedHeight() != wanted) SetFixedHeight(wanted);
    }
    int wanted = 20;
  };
  std::vector<CCountingItem*> items = Fill(3);
  auto* measuring = new CMeasuringItem;
  measuring->SetFixedHeight(20);
  List().AddAt(measuring, 1);
  Layout();
  measuring->wanted = 44;
  measuring->NeedUpdate();
  Layout();
  EXPECT_EQ(measuring->GetPos().bottom - measuring->GetPos().top, 44);
  EXPECT_EQ(items[1]->GetPos().top, measuring->GetPos().bottom);
  // Through the window's own paint as well.
  measuring->wanted = 30;
  measuring->NeedUpdate();
  UiPump();
  EXPECT_EQ(measuring->GetPos().bottom - measuring->GetPos().top, 30);
  EXPECT_EQ(items[1]->GetPos().top, measuring->GetPos().bottom);
}

TEST_F(ListWindow, ListScrollTellsWhereTheViewIsAfterEveryChange) {
  Fill(10);  // 200 px of content, 100 px of view: range 100
  w_.Take();
  struct Row {
    const char* name;
    int to;
    std::vector<std::string> want;
  };
  std::vector<Row> rows = {
      {"between", 40, {"listscroll vbar 3 0"}},
      {"bottom", 100, {"listscroll vbar 2 0"}},
      {"past the bottom is the bottom again: no change, no notice", 500, {}},
      {"top", 0, {"listscroll vbar 1 0"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    List().SetScrollPos({0, row.to});
    EXPECT_EQ(w_.Take("listscroll"), row.want);
  }
  // A layout that shrinks the range clamps the position and says so.
  List().SetScrollPos({0, 100});
  w_.Take();
  List().RemoveAt(9);
  Layout();
  EXPECT_EQ(List().GetScrollPos().cy, 80);
  EXPECT_EQ(w_.Take("listscroll"), (std::vector<std::string>{"listscroll vbar 2 0"}));
}

TEST_F(ListWindow, ScrollingLaysOutThenTellsOfTheScroll) {
  Fill(10);
  w_.Take();
  List().LineDown();
  EXPECT_EQ(List().GetScrollPos().cy, 10);
  EXPECT_EQ(w_.Take(), (std::vector<std::string>{"listupdated list 0 0", "scroll_pos_changed  0 0",
                                                 "listscroll vbar 3 0"}));
  List().LineUp();
  List().LineUp();  // already at the top: nothing
  EXPECT_EQ(w_.Take("listscroll"), (std::vector<std::string>{"listscroll vbar 1 0"}));
}

TEST_F(ListWindow, KeysSelectByKeyboardAndWheelScrollsByLines) {
  std::vector<CCountingItem*> items = Fill(10);
  items[1]->SetEnabled(false);  // skipped by the keys
  List().SetFocus();
  w_.Take();
  struct Row {
    const char* name;
    UINT vk;
    int selected;
  };
  const Row rows[] = {
      {"down from nothing selects the first", VK_DOWN, 0},
      {"down skips the disabled item", VK_DOWN, 2},
      {"up skips it back", VK_UP, 0},
      {"up at the first stays", VK_UP, 0},
      {"end", VK_END, 9},
      {"home", VK_HOME, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    UiPressKey(hwnd_, row.vk);
    EXPECT_EQ(List().GetCurSel(), row.selected);
    EXPECT_TRUE(List().IsLatestSelectByKeyboard());
    EXPECT_TRUE(items[static_cast<size_t>(row.selected)]->IsSelected());
  }
  EXPECT_EQ(List().GetScrollPos().cy, 0);
  UiPressKey(hwnd_, VK_END);
  EXPECT_EQ(List().GetScrollPos().cy, 100);  // the selected item is brought into view
  // The focus went to the selected item; the keys still reach the list through it.
  UiPressKey(hwnd_, VK_UP);
  EXPECT_EQ(List().GetCurSel(), 8);
  EXPECT_EQ(List().GetLastAccFocusItem(), 8);
  // The list announces its selected row, not itself, and stays quiet when switched off.
  pt::testing::ClearAccNotices();
  List().NotifyGotAccFocus();
  List().EnableAccFocusNotify(false);
  List().NotifyGotAccFocus();
  List().EnableAccFocusNotify(true);
  const std::vector<DuiLib::TAccNotice> notices = pt::testing::AccNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].kind, DuiLib::EAccNotice::GotFocus);
  EXPECT_EQ(notices[0].control, static_cast<DuiLib::CControlUI*>(items[8]));

  List().SetScrollPos({0, 0});
  pt::testing::MouseWheel(hwnd_, 50, 50, -120);  // one notch down: three lines of 10 px
  UiPump();
  EXPECT_EQ(List().GetScrollPos().cy, 30);
  pt::testing::MouseWheel(hwnd_, 50, 50, 240);
  UiPump();
  EXPECT_EQ(List().GetScrollPos().cy, 0);
}

TEST_F(ListWindow, AReleaseSelectsWithTheOldSelectionThenNotifiesItemClick) {
  std::vector<CCountingItem*> items = Fill(4);
  ASSERT_TRUE(List().SelectItem(1));
  w_.Take();
  pt::testing::MoveMouse(hwnd_, 50, 50);  // item 2
  pt::testing::Click(hwnd_, 50, 50);
  UiPump();
  EXPECT_EQ(w_.Take("item"), (std::vector<std::string>{"itemselect list 2 1", "itemclick i2 0 0"}));
  EXPECT_FALSE(items[1]->IsSelected());
  EXPECT_TRUE(items[2]->IsSelected());
  EXPECT_FALSE(List().IsLatestSelectByKeyboard());
  EXPECT_TRUE(items[2]->IsHot());
  // A press on one item released over another is no click of either.
  pt::testing::MouseButton(hwnd_, 50, 70, WM_LBUTTONDOWN);
  pt::testing::MoveMouse(hwnd_, 50, 5);
  pt::testing::MouseButton(hwnd_, 50, 5, WM_LBUTTONUP);
  UiPump();
  EXPECT_EQ(w_.Take("item"), std::vector<std::string>{});
  EXPECT_EQ(List().GetCurSel(), 2);
  // Removing the selected item selects the one that takes its place (or the one before).
  List().RemoveAt(2);
  EXPECT_EQ(List().GetCurSel(), 2);
  EXPECT_TRUE(items[3]->IsSelected());
  EXPECT_EQ(w_.Take("itemselect"), (std::vector<std::string>{"itemselect list 2 -1"}));
  List().RemoveAt(2);
  EXPECT_EQ(List().GetCurSel(), 1);
  // A selection the list's owner sets without the event moves as quietly.
  w_.Take();
  EXPECT_TRUE(List().SelectItem(0, false, false, false));
  EXPECT_EQ(List().GetCurSel(), 0);
  EXPECT_EQ(w_.Take("itemselect"), std::vector<std::string>{});
  EXPECT_TRUE(List().SelectItem(1));
  EXPECT_EQ(w_.Take("itemselect"), (std::vector<std::string>{"itemselect list 1 0"}));
  // A hidden, disabled or missing item is not selected and the old selection is dropped.
  items[0]->SetVisible(false);
  EXPECT_FALSE(List().SelectItem(0));
  EXPECT_EQ(List().GetCurSel(), -1);
  EXPECT_FALSE(items[1]->IsSelected());
  EXPECT_FALSE(List().SelectItem(7));
}

TEST_F(ListWindow, AnItemTellsTheListWhenTheMouseEntersIt) {
  class COwnerRecorder : public CListUI {
   public:
    void OnHoverItemChanged(int index) override {
      hovered.push_back(index);
      CListUI::OnHoverItemChanged(index);
    }
    std::vector<int> hovered;
  };
  auto* list = new COwnerRecorder;
  w_.pm.AttachDialog(list);
  w_.list = list;
  std::vector<CCountingItem*> items = Fill(4);
  pt::testing::MoveMouse(hwnd_, 50, 5);
  UiPump();
  pt::testing::MoveMouse(hwnd_, 50, 25);
  UiPump();
  EXPECT_EQ(list->hovered, (std::vector<int>{0, 1}));
  EXPECT_FALSE(items[0]->IsHot());
  EXPECT_TRUE(items[1]->IsHot());
}

TEST_F(ListWindow, TheDockedItemsOfTheListAreLaidOutOutOfView) {
  class CDockingList : public CListUI {
   public:
    void CollectDockedItems(std::vector<CControlUI*>& out) override { out = docked; }
    std::vector<CControlUI*> docked;
  };
  auto* list = new CDockingList;
  w_.pm.AttachDialog(list);
  w_.list = list;
  std::vector<CCountingItem*> items = Fill(50);
  list->docked = {items[40]};
  items[40]->layouts = 0;
  Layout();
  EXPECT_EQ(items[40]->layouts, 1);
  EXPECT_EQ(items[41]->layouts, 0);
}

TEST(ListBuilder, ElementsAndAttributes) {
  CPaintManagerUI pm;
  CDialogBuilder builder;
  CControlUI* root = builder.Create(
      u"<List name=\"l\" itemheight=\"24\" header=\"hidden\" vscrollbar=\"false\" "
      u"hscrollbar=\"true\" vscrollbarstyle=\"thumbcolor=&quot;#FF112233&quot;\">"
      u"<ListHeader height=\"18\"><ListHeaderItem text=\"Name\" width=\"50\"/></ListHeader>"
      u"<ListContainerElement name=\"e\" height=\"30\" selectedbkcolor=\"#FF0000FF\">"
      u"<Control/></ListContainerElement>"
      u"<ListContainerElement name=\"f\"/>"
      u"</List>",
      u"XML", nullptr, &pm);
  ASSERT_NE(root, nullptr);
  std::unique_ptr<CControlUI> own(root);
  auto* list = static_cast<CListUI*>(root->GetInterface(u"List"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetItemHeight(), 24);
  EXPECT_EQ(list->GetCount(), 2);
  EXPECT_EQ(list->GetItemAt(0)->GetName(), u"e");
  EXPECT_EQ(list->GetHeader()->GetCount(), 1);
  EXPECT_EQ(list->GetHeader()->GetFixedHeight(), 18);
  EXPECT_FALSE(list->GetList()->IsVScrollEnabled());
  EXPECT_TRUE(list->GetList()->IsHScrollEnabled());
  EXPECT_EQ(list->GetVerticalScrollBar()->GetThumbColor(), 0xFF112233u);
  auto* e = static_cast<CListContainerElementUI*>(list->GetItemAt(0));
  EXPECT_EQ(e->GetSelectedBkColor(), 0xFF0000FFu);
  EXPECT_EQ(e->GetOwner(), static_cast<IListOwnerUI*>(list));
  list->SetPos({0, 0, 100, 100});
  EXPECT_FALSE(list->GetHeader()->IsVisible());  // "hidden"
  EXPECT_EQ(e->GetPos().top, 0);
  EXPECT_EQ(list->GetItemAt(1)->GetPos().top, 30);

  CControlUI* bar =
      builder.Create(u"<ScrollBar hor=\"true\" range=\"50\" value=\"60\"/>", u"XML", nullptr, &pm);
  ASSERT_NE(bar, nullptr);
  std::unique_ptr<CControlUI> ownBar(bar);
  auto* sb = static_cast<CScrollBarUI*>(bar->GetInterface(u"ScrollBar"));
  ASSERT_NE(sb, nullptr);
  EXPECT_TRUE(sb->IsHorizontal());
  EXPECT_EQ(sb->GetScrollPos(), 50);  // clamped to the range
}

namespace {

int g_barNotices = 0;
bool CountBarNotice(void* param) {
  auto* msg = static_cast<TNotifyUI*>(param);
  if (msg->sType == u"listscroll") ++g_barNotices;
  return true;
}

}  // namespace

// The list's own children (header and body) stay reachable through the container's own
// operations while the list's container face answers for the items.
TEST_F(ListWindow, TheContainersOwnOperationsWorkOnTheHeaderAndBody) {
  Fill(3);
  CListUI& list = List();
  CControlUI* body = list.GetList();
  ASSERT_TRUE(list.CVerticalLayoutUI::SetItemIndex(list.GetHeader(), 1));
  EXPECT_EQ(list.CVerticalLayoutUI::GetItemIndex(body), 0);
  EXPECT_EQ(list.GetCount(), 3);  // the items, not the two children
  ASSERT_TRUE(list.CVerticalLayoutUI::Remove(list.GetHeader()));
  EXPECT_EQ(list.GetHeader(), nullptr);
  Layout();  // no header to show or hide
  auto* header = new CListHeaderUI;
  ASSERT_TRUE(list.Add(header));
  EXPECT_EQ(list.GetHeader(), header);
  EXPECT_TRUE(list.Add(new CListHeaderItemUI));
  EXPECT_EQ(header->GetCount(), 1);
  EXPECT_EQ(list.GetCount(), 3);
}

TEST_F(ListWindow, TheVerticalBarIsTheSourceOfListScroll) {
  Fill(10);
  g_barNotices = 0;
  List().GetVerticalScrollBar()->OnNotify += MakeDelegate(&CountBarNotice);
  List().LineDown();
  List().EndDown();
  EXPECT_EQ(g_barNotices, 2);
  EXPECT_TRUE(List().GetVerticalScrollBar()->IsVisible());
  EXPECT_EQ(List().GetVerticalScrollBar()->GetScrollPos(), 100);
  // Dragging the thumb to the top scrolls the list through the list itself.
  const RECT thumb = List().GetVerticalScrollBar()->GetThumbRect();
  const int x = (thumb.left + thumb.right) / 2;
  pt::testing::MoveMouse(hwnd_, x, thumb.top + 2);
  pt::testing::MouseButton(hwnd_, x, thumb.top + 2, WM_LBUTTONDOWN);
  pt::testing::MoveMouse(hwnd_, x, 0);
  pt::testing::MouseButton(hwnd_, x, 0, WM_LBUTTONUP);
  UiPump();
  EXPECT_EQ(List().GetScrollPos().cy, 0);
}

// Without a window: a list that is not virtual lays out every item on each pass; a header
// wider than the view gives the horizontal bar its range.
TEST(ListLayout, APlainListLaysOutEveryItemAndAWideHeaderScrollsAcross) {
  CListUI list(false);
  std::vector<CCountingItem*> items;
  for (int i = 0; i < 30; ++i) {
    items.push_back(new CCountingItem(20));
    list.Add(items.back());
  }
  auto* header = new CListHeaderUI;
  list.Add(header);
  auto* column = new CListHeaderItemUI;
  column->SetFixedWidth(300);
  column->SetFixedHeight(16);
  list.Add(column);
  list.EnableScrollBar(true, true);
  list.SetPos({0, 0, 200, 100});
  for (CCountingItem* item : items) EXPECT_EQ(item->layouts, 1);
  EXPECT_TRUE(list.GetHeader()->IsVisible());
  EXPECT_EQ(list.GetHeader()->GetPos().bottom, 16);
  EXPECT_EQ(items[0]->GetPos().top, 16);
  ASSERT_TRUE(list.GetHorizontalScrollBar()->IsVisible());
  EXPECT_EQ(list.GetScrollRange().cx, 300 - 192);
  list.SetScrollPos({50, 0});
  EXPECT_EQ(items[0]->GetPos().left, -50);
  // The bars take their fixed size at the body's edges.
  EXPECT_EQ(list.GetVerticalScrollBar()->GetPos().left, 192);
  EXPECT_EQ(list.GetHorizontalScrollBar()->GetPos().top, 92);
}

// Gathering appends in position order; an item told out of order still lands in its place,
// an item asked again keeps its pieces, and an item's pieces past the first keep their order.
TEST(SelectedParts, KeepsItemsInPositionOrderWhateverOrderTheyCome) {
  DuiLib::CSelectedParts parts;
  parts[2].push_back({0, 5});
  parts[7].push_back({1, 2});
  parts[4].push_back({3, 1});
  parts[7].push_back({6, 4});
  parts[7].push_back({12, 1});
  parts[2];
  std::vector<int> order;
  for (const auto& entry : parts) order.push_back(entry.first);
  EXPECT_EQ(order, (std::vector<int>{2, 4, 7}));
  const DuiLib::CSelectedParts expected = {
      {2, {{0, 5}}}, {4, {{3, 1}}}, {7, {{1, 2}, {6, 4}, {12, 1}}}};
  EXPECT_TRUE(parts == expected);
  EXPECT_EQ(parts.count(4), 1u);
  EXPECT_EQ(parts.count(5), 0u);
  EXPECT_EQ(parts.find(7)->second.size(), 3u);
  EXPECT_EQ(parts.find(7)->second[2], std::make_pair(12, 1));
  EXPECT_FALSE(parts == DuiLib::CSelectedParts({{2, {{0, 5}}}}));
  parts.clear();
  EXPECT_TRUE(parts.empty());
}

namespace {

// Orders items by the first letter of their names only, so that items with the same
// letter show whether the sort kept their order; counts its calls in data.
int CompareFirstLetter(CControlUI* a, CControlUI* b, UINT_PTR data) {
  ++*reinterpret_cast<int*>(data);
  return a->GetName().View()[0] - b->GetName().View()[0];
}

}  // namespace

TEST_F(ListWindow, SortPartItemsSortsOnlyItsRangeStablyAndRenumbers) {
  const char16_t* names[] = {u"z0", u"c1", u"a2", u"c3", u"b4", u"a5", u"y6"};
  std::vector<CCountingItem*> items;
  for (const char16_t* name : names) {
    items.push_back(new CCountingItem(20, name));
    List().Add(items.back());
  }
  Layout();
  ASSERT_TRUE(List().SelectItem(3));  // c3
  w_.Take();
  int calls = 0;
  ASSERT_TRUE(List().SortPartItems(1, 5, CompareFirstLetter, reinterpret_cast<UINT_PTR>(&calls)));
  EXPECT_GT(calls, 0);
  EXPECT_EQ(Names(List()), "z0,a2,a5,b4,c1,c3,y6");
  for (int i = 0; i < List().GetCount(); ++i) {
    auto* item = static_cast<CCountingItem*>(List().GetItemAt(i));
    EXPECT_EQ(item->CListContainerElementUI::GetIndex(), i);
  }
  // The selection follows its item, silently.
  EXPECT_EQ(List().GetCurSel(), 5);
  EXPECT_TRUE(items[3]->IsSelected());
  EXPECT_EQ(w_.Take("itemselect"), std::vector<std::string>{});
  // Layout follows the new order.
  Layout();
  EXPECT_EQ(items[2]->GetPos().top, 20);

  struct Refused {
    const char* name;
    int first;
    int last;
    bool withCompare;
  };
  for (const Refused& row :
       {Refused{"no comparator", 0, 6, false}, Refused{"first before the items", -1, 3, true},
        Refused{"last past the items", 2, 7, true}, Refused{"empty range", 4, 3, true}}) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(List().SortPartItems(row.first, row.last,
                                      row.withCompare ? CompareFirstLetter : nullptr,
                                      reinterpret_cast<UINT_PTR>(&calls)));
    EXPECT_EQ(Names(List()), "z0,a2,a5,b4,c1,c3,y6");
  }
  EXPECT_TRUE(List().SortPartItems(6, 6, CompareFirstLetter, reinterpret_cast<UINT_PTR>(&calls)));
}

TEST_F(ListWindow, SelectionOfHiddenItemsAndScrollingToTheSelectionAreAttributes) {
  std::vector<CCountingItem*> items = Fill(20);
  items[3]->SetVisible(false);
  EXPECT_FALSE(List().SelectItem(3)) << "hidden items are not selected by default";
  List().SetAttribute(u"can_select_when_not_visble", u"true");
  EXPECT_TRUE(List().IsSelectInvisibleItems());
  EXPECT_TRUE(List().SelectItem(3));
  EXPECT_TRUE(items[3]->IsSelected());

  // Off, a selection below the view stays where it is; on (the default), it scrolls in.
  List().SetAttribute(u"ensureselectitemvisible", u"false");
  EXPECT_FALSE(List().IsEnsureSelectedItemVisible());
  ASSERT_TRUE(List().SelectItem(15));
  EXPECT_EQ(List().GetScrollPos().cy, 0);
  List().SetAttribute(u"ensureselectitemvisible", u"true");
  ASSERT_TRUE(List().SelectItem(16));
  Layout();
  EXPECT_GT(List().GetScrollPos().cy, 0);
}

TEST_F(ListWindow, ADisabledItemIsNotSelectedAndTheSelectionStays) {
  std::vector<CCountingItem*> items = Fill(3);
  ASSERT_TRUE(List().SelectItem(0));
  items[1]->SetEnabled(false);
  // Asked through the item (as a mouse over it does) or through the list.
  EXPECT_FALSE(items[1]->Select(true));
  EXPECT_FALSE(items[1]->IsSelected());
  EXPECT_EQ(List().GetCurSel(), 0);
  EXPECT_TRUE(items[0]->IsSelected());
  EXPECT_FALSE(List().SelectItem(1));
  EXPECT_FALSE(items[1]->IsSelected());
  // Enabled again, it is selected as any other.
  items[1]->SetEnabled(true);
  EXPECT_TRUE(items[1]->Select(true));
  EXPECT_EQ(List().GetCurSel(), 1);
  EXPECT_FALSE(items[0]->IsSelected());
}

TEST_F(ListWindow, AnItemWithTheSetCursorFlagGetsTheSetCursorEvent) {
  class CCursorItem : public CCountingItem {
   public:
    CCursorItem(UINT flags, LPCTSTR name) : CCountingItem(20, name), m_flags(flags) {}
    UINT GetControlFlags() const override { return m_flags; }
    void DoEvent(TEventUI& event) override {
      if (event.Type == UIEVENT_SETCURSOR) ++setCursor;
      CCountingItem::DoEvent(event);
    }
    int setCursor = 0;

   private:
    UINT m_flags;
  };
  auto* plain = new CCursorItem(0, u"plain");
  auto* cursor = new CCursorItem(UIFLAG_SETCURSOR, u"cursor");
  List().Add(plain);
  List().Add(cursor);
  Layout();
  static_assert(UIFLAG_SETCURSOR == 2 && UIEVENT_SETCURSOR == 23);
  // The cursor is asked for before the move, at the last position: move twice over each.
  for (int y : {10, 10, 30, 30}) pt::testing::MoveMouse(hwnd_, 50, y);
  UiPump();
  EXPECT_EQ(plain->setCursor, 0);
  EXPECT_GE(cursor->setCursor, 1);
}

TEST_F(ListWindow, WrapAroundCarriesUpAndDownOverTheEnds) {
  std::vector<CCountingItem*> items = Fill(5);
  items[0]->SetEnabled(false);  // the first selectable item is the second
  List().SetFocus();
  struct Row {
    const char* name;
    bool wrap;
    int from;
    UINT vk;
    int selected;
  };
  const Row rows[] = {
      {.name = "up on the first selectable stays without wrap-around",
       .wrap = false,
       .from = 1,
       .vk = VK_UP,
       .selected = 1},
      {.name = "down on the last stays without wrap-around",
       .wrap = false,
       .from = 4,
       .vk = VK_DOWN,
       .selected = 4},
      {.name = "up on the first selectable goes to the last",
       .wrap = true,
       .from = 1,
       .vk = VK_UP,
       .selected = 4},
      {.name = "down on the last goes to the first selectable",
       .wrap = true,
       .from = 4,
       .vk = VK_DOWN,
       .selected = 1},
      {.name = "inside the list the keys step as ever",
       .wrap = true,
       .from = 2,
       .vk = VK_DOWN,
       .selected = 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    List().SetAttribute(u"wraparound", row.wrap ? u"true" : u"false");
    EXPECT_EQ(List().IsWrapAround(), row.wrap);
    List().SelectItem(row.from, true);
    UiPressKey(hwnd_, row.vk);
    EXPECT_EQ(List().GetCurSel(), row.selected);
  }
}

namespace {

// An event delegate of a list that keeps Up and Down from it while swallow is set.
struct ArrowKeyFilter {
  bool OnEvent(void* param) {
    auto* event = static_cast<TEventUI*>(param);
    if (event->Type != UIEVENT_KEYDOWN) return true;
    seen.push_back(event->wParam);
    return !(swallow && (event->wParam == VK_UP || event->wParam == VK_DOWN));
  }
  bool swallow = true;
  std::vector<WPARAM> seen;
};

}  // namespace

TEST_F(ListWindow, AKeyAnItemPassesOnMeetsTheListsEventDelegatesFirst) {
  std::vector<CCountingItem*> items = Fill(5);
  ArrowKeyFilter filter;
  List().OnEvent += MakeDelegate(&filter, &ArrowKeyFilter::OnEvent);
  List().SelectItem(2, true);
  ASSERT_TRUE(items[2]->IsFocused()) << "the key goes to the item first";
  UiPressKey(hwnd_, VK_DOWN);
  EXPECT_EQ(List().GetCurSel(), 2) << "the delegate kept the key from the list";
  filter.swallow = false;
  UiPressKey(hwnd_, VK_DOWN);
  EXPECT_EQ(List().GetCurSel(), 3) << "a key it lets pass moves the selection";
  EXPECT_EQ(filter.seen, (std::vector<WPARAM>{VK_DOWN, VK_DOWN}));
  List().OnEvent -= MakeDelegate(&filter, &ArrowKeyFilter::OnEvent);
}

namespace {

// An event delegate of a list that notes each key event's type and key.
struct KeyEventLog {
  bool OnEvent(void* param) {
    auto* event = static_cast<TEventUI*>(param);
    if (event->Type == UIEVENT_KEYDOWN || event->Type == UIEVENT_KEYUP)
      seen.emplace_back(event->Type, event->chKey);
    return true;
  }
  std::vector<std::pair<int, WCHAR>> seen;
};

}  // namespace

TEST_F(ListWindow, AKeyGoingUpOnAnItemReachesTheListsEventDelegatesWithItsKey) {
  Fill(3);
  KeyEventLog log;
  List().OnEvent += MakeDelegate(&log, &KeyEventLog::OnEvent);
  List().SelectItem(1, true);
  UiPressKey(hwnd_, VK_SPACE);
  EXPECT_EQ(log.seen, (std::vector<std::pair<int, WCHAR>>{{UIEVENT_KEYDOWN, VK_SPACE},
                                                          {UIEVENT_KEYUP, VK_SPACE}}));
  List().OnEvent -= MakeDelegate(&log, &KeyEventLog::OnEvent);
}

// A run removed in one step leaves the items and the selection as removing its first item
// that many times does, wherever the selection lies.
TEST_F(ListWindow, RemoveRangeLeavesWhatSingleRemovalsLeave) {
  struct Row {
    const char* name;
    int selected;
    int index;
    int count;
  };
  const Row rows[] = {
      {"selection before the run", 1, 3, 3},
      {"selection after the run", 7, 2, 4},
      {"selection inside the run", 4, 2, 4},
      {"selection on the run's first", 2, 2, 2},
      {"run at the top, selection on it", 0, 0, 5},
      {"run to the end", 5, 4, 4},
      {"no selection", -1, 0, 8},
  };
  auto outcome = [this](const Row& row, bool inOneStep) {
    List().RemoveAll();
    Fill(8);
    if (row.selected >= 0) {
      EXPECT_TRUE(List().SelectItem(row.selected));
    }
    if (inOneStep) {
      EXPECT_TRUE(List().RemoveRange(row.index, row.count));
    } else {
      for (int i = 0; i < row.count; ++i) EXPECT_TRUE(List().RemoveAt(row.index));
    }
    Layout();
    std::string selected = "none";
    if (CControlUI* c = List().GetItemAt(List().GetCurSel()))
      selected = pt::Utf16ToUtf8(c->GetName().View());
    return Names(List()) + " selected " + selected;
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(outcome(row, true), outcome(row, false));
  }
}

TEST_F(ListWindow, ALabelElementIsATextRowThatClicksLikeAnyItem) {
  const char16_t* texts[] = {u"first", u"second", u"off"};
  std::vector<CListLabelElementUI*> labels;
  for (const char16_t* text : texts) {
    auto* label = new CListLabelElementUI;
    label->SetName(text);
    label->SetText(text);
    label->SetUserData((std::u16string(u"value-") + text).c_str());
    List().Add(label);
    labels.push_back(label);
  }
  labels[1]->SetToolTip(u"second, in full");
  labels[2]->SetEnabled(false);
  Layout();
  w_.Take();
  // Rows of 24 without a fixed height; the text and data stay what was set.
  EXPECT_EQ(labels[0]->GetPos().bottom - labels[0]->GetPos().top, 24);
  EXPECT_EQ(labels[1]->GetPos().top, 24);
  EXPECT_EQ(labels[1]->GetUserData(), u"value-second");
  EXPECT_EQ(labels[1]->GetToolTip(), u"second, in full");
  pt::testing::MoveMouse(hwnd_, 50, 30);
  pt::testing::Click(hwnd_, 50, 30);
  UiPump();
  EXPECT_EQ(w_.Take("item"),
            (std::vector<std::string>{"itemselect list 1 -1", "itemclick second 0 0"}));
  // A disabled label is neither picked nor clicked.
  pt::testing::MoveMouse(hwnd_, 50, 55);
  pt::testing::Click(hwnd_, 50, 55);
  UiPump();
  EXPECT_EQ(w_.Take("item"), std::vector<std::string>{});
  EXPECT_EQ(List().GetCurSel(), 1);
  // The builder knows the element by its tag.
  CDialogBuilder builder;
  CControlUI* built =
      builder.Create(u"<List><ListLabelElement name=\"x\" text=\"built\"/></List>", u"XML");
  ASSERT_NE(built, nullptr);
  auto* list = static_cast<CListUI*>(built->GetInterface(u"List"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCount(), 1);
  EXPECT_NE(list->GetItemAt(0)->GetInterface(u"ListLabelElement"), nullptr);
  delete built;
}
