// Finding controls by name in a window: the first control registered under a name is the
// one found; renames, removals and moves keep the table true to the tree.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "win32/Utf.h"

using namespace DuiLib;

namespace {

CLabelUI* Named(const char16_t* name) {
  auto* label = new CLabelUI;
  label->SetName(name);
  return label;
}

class NameTable : public ::testing::Test {
 protected:
  void SetUp() override {
    root = new CVerticalLayoutUI;
    root->SetName(u"root");
    pm.AttachDialog(root);
  }
  CPaintManagerUI pm;
  CVerticalLayoutUI* root = nullptr;
};

}  // namespace

TEST_F(NameTable, AddedControlsAreFoundAndTheFirstOfANameWins) {
  CLabelUI* first = Named(u"lb_a");
  CLabelUI* second = Named(u"lb_a");
  ASSERT_TRUE(root->Add(first));
  ASSERT_TRUE(root->Add(second));
  EXPECT_EQ(pm.FindControl(u"root"), root);
  EXPECT_EQ(pm.FindControl(u"lb_a"), first);
  EXPECT_EQ(pm.FindControl(u"lb_missing"), nullptr);
  // The walk of a subtree sees every control, the duplicate included.
  EXPECT_EQ(pm.FindSubControlByName(root, u"lb_a"), first);
  EXPECT_EQ(root->FindSubControl(u"lb_a"), first);

  // Once the winner is gone the name is free: the duplicate is not promoted, but any
  // control that takes the name afterwards holds it.
  ASSERT_TRUE(root->Remove(first));
  EXPECT_EQ(pm.FindControl(u"lb_a"), nullptr);
  CLabelUI* third = Named(u"lb_a");
  ASSERT_TRUE(root->Add(third));
  EXPECT_EQ(pm.FindControl(u"lb_a"), third);
}

TEST_F(NameTable, RenamesMoveTheEntryAndNeverTakeAHeldName) {
  CLabelUI* a = Named(u"lb_a");
  CLabelUI* b = Named(u"lb_b");
  root->Add(a);
  root->Add(b);
  a->SetName(u"lb_c");
  EXPECT_EQ(pm.FindControl(u"lb_a"), nullptr);
  EXPECT_EQ(pm.FindControl(u"lb_c"), a);
  b->SetName(u"lb_c");  // held by a: b is not found under it
  EXPECT_EQ(pm.FindControl(u"lb_c"), a);
  EXPECT_EQ(pm.FindControl(u"lb_b"), nullptr);
  a->SetName(u"");
  EXPECT_EQ(pm.FindControl(u"lb_c"), nullptr);
  b->SetName(u"lb_d");
  EXPECT_EQ(pm.FindControl(u"lb_d"), b);
  // A control gone away leaves no name behind, whatever it was renamed to before.
  root->Remove(b);
  EXPECT_EQ(pm.FindControl(u"lb_d"), nullptr);
}

TEST_F(NameTable, RemovingASubtreeForgetsEveryNameInIt) {
  auto* row = new CHorizontalLayoutUI;
  row->SetName(u"row");
  row->Add(Named(u"lb_x"));
  auto* inner = new CVerticalLayoutUI;
  inner->Add(Named(u"lb_y"));
  row->Add(inner);
  root->Add(row);
  EXPECT_EQ(pm.FindControl(u"lb_y"), inner->GetItemAt(0));
  root->Remove(row);
  for (const char16_t* name : {u"row", u"lb_x", u"lb_y"}) EXPECT_EQ(pm.FindControl(name), nullptr);
}

TEST_F(NameTable, AControlMovedOutAndBackIsFoundAgain) {
  CLabelUI* a = Named(u"lb_a");
  root->Add(a);
  root->SetAutoDestroy(false);
  ASSERT_TRUE(root->Remove(a));  // kept alive
  root->SetAutoDestroy(true);
  EXPECT_EQ(pm.FindControl(u"lb_a"), nullptr);
  ASSERT_TRUE(root->Add(a));
  EXPECT_EQ(pm.FindControl(u"lb_a"), a);

  ASSERT_TRUE(root->DetachControl(a));
  EXPECT_EQ(pm.FindControl(u"lb_a"), nullptr);
  ASSERT_TRUE(root->AttachControl(a));
  EXPECT_EQ(pm.FindControl(u"lb_a"), a);
  root->DetachControl(a);
  delete a;
}

TEST_F(NameTable, AContainerHoldsAControlOnce) {
  CLabelUI* a = Named(u"lb_a");
  ASSERT_TRUE(root->Add(a));
  EXPECT_FALSE(root->Add(a));
  EXPECT_FALSE(root->AddAt(a, 0));
  EXPECT_EQ(root->GetCount(), 1);
  CLabelUI* b = Named(u"lb_b");
  ASSERT_TRUE(root->AddAt(b, 0));
  EXPECT_EQ(root->GetItemIndex(b), 0);
  EXPECT_EQ(root->GetItemIndex(a), 1);
  CLabelUI stranger;
  EXPECT_FALSE(root->Remove(&stranger));
  EXPECT_FALSE(root->DetachControl(&stranger));
  ASSERT_TRUE(root->RemoveAt(0));
  EXPECT_EQ(pm.FindControl(u"lb_b"), nullptr);
  EXPECT_EQ(root->GetItemAt(0), a);
}

// Random adds, removals and renames over a small pool of names (so that names are often
// held, freed and taken again while the table grows) against a plain model of the rule.
TEST_F(NameTable, RandomChurnMatchesTheFirstRegisteredWinsRule) {
  std::vector<std::u16string> pool;
  for (int i = 0; i < 300; ++i)
    pool.push_back(u"n" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) +
                   std::u16string(1, static_cast<char16_t>(u'0' + i / 26)));
  pool.push_back(u"");
  std::map<std::u16string, CControlUI*> model;
  std::vector<CLabelUI*> alive;
  std::mt19937 random(20240601);
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  for (int step = 0; step < 6000; ++step) {
    int op = static_cast<int>(pick(10));
    if (op < 5 || alive.empty()) {
      const std::u16string& name = pool[pick(pool.size())];
      CLabelUI* c = Named(name.c_str());
      ASSERT_TRUE(root->Add(c));
      alive.push_back(c);
      if (!name.empty()) model.emplace(name, c);
    } else if (op < 8) {
      size_t at = pick(alive.size());
      CLabelUI* c = alive[at];
      auto it = model.find(c->GetName().Str());
      if (it != model.end() && it->second == c) model.erase(it);
      alive.erase(alive.begin() + static_cast<std::ptrdiff_t>(at));
      ASSERT_TRUE(root->Remove(c));
    } else {
      CLabelUI* c = alive[pick(alive.size())];
      const std::u16string& name = pool[pick(pool.size())];
      auto it = model.find(c->GetName().Str());
      if (c->GetName().Str() != name) {
        if (it != model.end() && it->second == c) model.erase(it);
        if (!name.empty()) model.emplace(name, c);
      }
      c->SetName(name.c_str());
    }
    if (step % 100 == 0 || step == 5999) {
      for (const std::u16string& name : pool) {
        if (name.empty()) continue;
        auto it = model.find(name);
        ASSERT_EQ(pm.FindControl(name.c_str()), it == model.end() ? nullptr : it->second)
            << "step " << step << " name " << pt::Utf16ToUtf8(name);
      }
    }
  }
}

namespace {

CPaintManagerUI* g_goingManager = nullptr;
std::vector<CControlUI*> g_foundWhileGoing;

bool LookUpNamesWhileGoing(void*) {
  for (const char16_t* name : {u"root", u"lb_a", u"lb_b"})
    g_foundWhileGoing.push_back(g_goingManager->FindControl(name));
  return true;
}

}  // namespace

// A window that goes takes its names with it before its tree: a control going with the tree
// finds by name neither its siblings nor the container whose destructor is running.
TEST(NameTableTeardown, AGoingWindowLeadsNoNameIntoItsTree) {
  auto* pm = new CPaintManagerUI;
  auto* root = new CVerticalLayoutUI;
  root->SetName(u"root");
  pm->AttachDialog(root);
  CLabelUI* a = Named(u"lb_a");
  root->Add(a);
  root->Add(Named(u"lb_b"));
  a->OnDestroy += MakeDelegate(LookUpNamesWhileGoing);
  ASSERT_EQ(pm->FindControl(u"root"), root);
  g_goingManager = pm;
  g_foundWhileGoing.clear();
  delete pm;
  g_goingManager = nullptr;
  EXPECT_EQ(g_foundWhileGoing, std::vector<CControlUI*>(3, nullptr));
}

namespace {

// What a control going with its window's tree still finds of the others through the manager.
struct LeftWhileGoing {
  CControlUI* focus = nullptr;
  std::vector<CControlUI*> grouped;
};
LeftWhileGoing g_leftWhileGoing;

bool LookUpStateWhileGoing(void*) {
  g_leftWhileGoing.focus = g_goingManager->GetFocus();
  if (const std::vector<CControlUI*>* group = g_goingManager->GetOptionGroup(u"pair"))
    g_leftWhileGoing.grouped = *group;
  return true;
}

}  // namespace

// Nor does the manager lead a going control to the focus or an option group's place of a
// control destroyed before it: the last child goes first, and it held both.
TEST(NameTableTeardown, AGoingWindowLeadsNoStateIntoItsTree) {
  auto* pm = new CPaintManagerUI;
  auto* root = new CVerticalLayoutUI;
  pm->AttachDialog(root);
  CLabelUI* a = Named(u"lb_a");
  CButtonUI* b = new CButtonUI;
  root->Add(a);
  root->Add(b);
  pm->AddOptionGroup(u"pair", a);
  pm->AddOptionGroup(u"pair", b);
  pm->SetFocus(b);
  ASSERT_EQ(pm->GetFocus(), b);
  a->OnDestroy += MakeDelegate(LookUpStateWhileGoing);
  g_goingManager = pm;
  const CControlUI* gone = b;
  g_leftWhileGoing = LeftWhileGoing{root, {}};
  delete pm;
  g_goingManager = nullptr;
  EXPECT_EQ(g_leftWhileGoing.focus, nullptr);
  EXPECT_EQ(std::count(g_leftWhileGoing.grouped.begin(), g_leftWhileGoing.grouped.end(), gone), 0);
}
