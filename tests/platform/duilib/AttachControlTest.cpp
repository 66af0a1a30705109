// A control that a container holds without owning it joins and leaves managers through its
// own AttachToManager and DetachFromManager, so it can follow the window that hosts it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "win32/Utf.h"

using namespace DuiLib;

namespace {

// Records each join and leave (with the manager it had), then lets the base do the work.
class Follower : public CContainerUI {
 public:
  Follower(std::vector<std::string>& log, bool& alive) : m_log(log), m_alive(alive) {
    m_alive = true;
  }
  ~Follower() override { m_alive = false; }
  void DetachFromManager() override {
    m_log.push_back(std::string("detach ") + Tag(m_pManager));
    CContainerUI::DetachFromManager();
  }
  void AttachToManager(CPaintManagerUI* manager, CControlUI* parent) override {
    m_log.push_back(std::string("attach ") + Tag(manager) + " " +
                    (parent ? pt::Utf16ToUtf8(parent->GetName().View()) : std::string("-")));
    CContainerUI::AttachToManager(manager, parent);
  }
  static const char* Tag(CPaintManagerUI* manager) {
    return manager == nullptr ? "none" : manager == s_a ? "A" : manager == s_b ? "B" : "?";
  }
  static CPaintManagerUI* s_a;
  static CPaintManagerUI* s_b;

 private:
  std::vector<std::string>& m_log;
  bool& m_alive;
};

CPaintManagerUI* Follower::s_a = nullptr;
CPaintManagerUI* Follower::s_b = nullptr;

// Two windows' managers, each with a host container in its tree.
class AttachControl : public ::testing::Test {
 protected:
  void SetUp() override {
    Follower::s_a = &pmA;
    Follower::s_b = &pmB;
    hostA = Host(pmA, u"host_a");
    hostB = Host(pmB, u"host_b");
    follower = new Follower(log, alive);
    follower->SetName(u"follower");
    child = new CButtonUI;
    child->SetName(u"btn_inside");
    follower->Add(child);
  }
  void TearDown() override {
    if (alive) {
      if (auto* parent = static_cast<CContainerUI*>(
              follower->GetParent() ? follower->GetParent()->GetInterface(u"Container") : nullptr))
        parent->DetachControl(follower);
      delete follower;
    }
    Follower::s_a = Follower::s_b = nullptr;
  }
  static CContainerUI* Host(CPaintManagerUI& pm, LPCTSTR name) {
    auto* root = new CVerticalLayoutUI;
    auto* host = new CContainerUI;
    host->SetName(name);
    root->Add(host);
    pm.AttachDialog(root);
    return host;
  }

  CPaintManagerUI pmA, pmB;
  CContainerUI* hostA = nullptr;
  CContainerUI* hostB = nullptr;
  std::vector<std::string> log;
  bool alive = false;
  Follower* follower = nullptr;
  CButtonUI* child = nullptr;
};

TEST_F(AttachControl, MovingBetweenWindowsGoesThroughTheControlsOwnOperations) {
  ASSERT_TRUE(hostA->AttachControl(follower));
  EXPECT_EQ(follower->GetManager(), &pmA);
  EXPECT_EQ(follower->GetParent(), hostA);
  EXPECT_EQ(child->GetManager(), &pmA);
  EXPECT_EQ(pmA.FindControl(u"follower"), follower);
  EXPECT_EQ(pmA.FindControl(u"btn_inside"), child);

  ASSERT_TRUE(hostA->DetachControl(follower));
  EXPECT_EQ(follower->GetManager(), nullptr);
  EXPECT_EQ(follower->GetParent(), nullptr);
  EXPECT_EQ(child->GetManager(), nullptr);
  EXPECT_EQ(pmA.FindControl(u"btn_inside"), nullptr);

  ASSERT_TRUE(hostB->AttachControl(follower));
  EXPECT_EQ(pmB.FindControl(u"btn_inside"), child);
  EXPECT_EQ(pmA.FindControl(u"btn_inside"), nullptr);
  EXPECT_EQ(child->GetManager(), &pmB);

  EXPECT_EQ(log, (std::vector<std::string>{"attach A host_a", "detach A", "attach B host_b"}));
}

TEST_F(AttachControl, LeavingAWindowClearsItsFocusOnTheControl) {
  ASSERT_TRUE(hostA->AttachControl(follower));
  pmA.SetFocus(child);
  ASSERT_EQ(pmA.GetFocus(), child);
  ASSERT_TRUE(hostA->DetachControl(follower));
  EXPECT_EQ(pmA.GetFocus(), nullptr);
}

TEST_F(AttachControl, AContainerWithoutManagerGivesOnlyTheParent) {
  CContainerUI loose;
  loose.SetName(u"loose");
  ASSERT_TRUE(loose.AttachControl(follower));
  EXPECT_EQ(follower->GetManager(), nullptr);
  EXPECT_EQ(follower->GetParent(), &loose);
  EXPECT_FALSE(loose.AttachControl(follower));  // held once
  EXPECT_FALSE(loose.AttachControl(nullptr));
  ASSERT_TRUE(loose.DetachControl(follower));
  EXPECT_FALSE(loose.DetachControl(follower));
  EXPECT_EQ(log, (std::vector<std::string>{"attach none loose", "detach none"}));
}

}  // namespace
