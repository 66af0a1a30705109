// A container about to destroy a control it owns asks the control first: the control may let
// go of what it holds, and a control that answers true stays alive for its own owner.
#include <gtest/gtest.h>

#include <memory>

#include "duilib/UIlib.h"

namespace auto_destroy_test {

using namespace DuiLib;

struct Fate {
  int asked = 0;
  bool destroyed = false;
};

class CAskedControl : public CControlUI {
 public:
  CAskedControl(Fate& fate, bool keep) : m_fate(fate), m_keep(keep) {}
  ~CAskedControl() override { m_fate.destroyed = true; }
  bool DoNotAutoDestroyMe() override {
    ++m_fate.asked;
    return m_keep;
  }

 private:
  Fate& m_fate;
  bool m_keep;
};

TEST(AutoDestroy, EveryWayAContainerDestroysAChildAsksItFirst) {
  enum class Way { Remove, RemoveAll, Destroy, ListRemove, ListDestroy };
  for (Way way : {Way::Remove, Way::RemoveAll, Way::Destroy, Way::ListRemove, Way::ListDestroy}) {
    for (bool keep : {false, true}) {
      SCOPED_TRACE(static_cast<int>(way) * 2 + keep);
      Fate fate;
      auto* child = new CAskedControl(fate, keep);
      const bool list = way == Way::ListRemove || way == Way::ListDestroy;
      auto container =
          list ? std::unique_ptr<CContainerUI>(new CListUI) : std::make_unique<CVerticalLayoutUI>();
      ASSERT_TRUE(container->Add(child));
      if (way == Way::Remove || way == Way::ListRemove) container->Remove(child);
      else if (way == Way::RemoveAll) container->RemoveAll();
      else container.reset();
      EXPECT_EQ(fate.asked, 1);
      EXPECT_EQ(fate.destroyed, !keep);
      if (keep) delete child;
    }
  }
}

}  // namespace auto_destroy_test
