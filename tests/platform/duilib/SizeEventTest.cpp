// The size event source of a control: raised by a placement that changes the width or height,
// never by a move alone or by the same rectangle again.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "duilib/UIlib.h"

using namespace DuiLib;

namespace {

// Records the name of each control whose size event arrives, in order.
class SizeEventLog {
 public:
  void Watch(CControlUI* control) { control->OnSize += MakeDelegate(this, &SizeEventLog::Add); }
  const std::vector<std::u16string>& Names() const { return m_names; }
  void Clear() { m_names.clear(); }

 private:
  bool Add(void* param) {
    m_names.emplace_back(static_cast<CControlUI*>(param)->GetName().GetData());
    return true;
  }
  std::vector<std::u16string> m_names;
};

TEST(SizeEvents, OnePerPlacementThatChangesTheSize) {
  struct Row {
    const char* name;
    std::vector<RECT> placements;
    int events;
  };
  const Row rows[] = {
      {"the first placement", {{0, 0, 40, 20}}, 1},
      {"the same rectangle twice", {{0, 0, 40, 20}, {0, 0, 40, 20}}, 1},
      {"moved, same size", {{0, 0, 40, 20}, {10, 5, 50, 25}, {-3, 7, 37, 27}}, 1},
      {"wider", {{0, 0, 40, 20}, {0, 0, 41, 20}}, 2},
      {"taller and moved", {{0, 0, 40, 20}, {5, 5, 45, 30}}, 2},
      {"narrower and back", {{0, 0, 40, 20}, {0, 0, 30, 20}, {0, 0, 40, 20}}, 3},
      {"an empty rectangle is the size it starts with", {{7, 7, 7, 7}}, 0},
      {"an inverted rectangle is empty: only the change to it counts",
       {{0, 0, 40, 20}, {10, 10, 0, 0}, {30, 30, 5, 5}},
       2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CControlUI control;
    control.SetName(u"c");
    SizeEventLog log;
    log.Watch(&control);
    for (const RECT& rc : row.placements) control.SetPos(rc, false);
    EXPECT_EQ(static_cast<int>(log.Names().size()), row.events);
  }
}

// A layout places every child again; only the children whose size changed hear of it.
TEST(SizeEvents, ALayoutAgainTellsOnlyTheChildrenItResized) {
  auto column = std::make_unique<CVerticalLayoutUI>();
  column->SetName(u"column");
  SizeEventLog log;
  std::vector<CControlUI*> children;
  for (const char16_t* name : {u"top", u"middle", u"rest"}) {
    auto* child = new CControlUI;
    child->SetName(name);
    if (children.size() < 2) child->SetFixedHeight(20);
    column->Add(child);
    log.Watch(child);
    children.push_back(child);
  }
  log.Watch(column.get());
  column->SetPos({0, 0, 100, 100}, false);
  EXPECT_EQ(log.Names(), (std::vector<std::u16string>{u"column", u"top", u"middle", u"rest"}));

  log.Clear();
  column->SetPos({0, 0, 100, 100}, false);
  column->SetPos({30, 40, 130, 140}, false);
  EXPECT_TRUE(log.Names().empty()) << "the same sizes again, then all moved together";
  EXPECT_EQ(children[2]->GetPos().top, 80);

  log.Clear();
  children[0]->SetFixedHeight(30);
  column->SetPos(column->GetPos(), false);
  EXPECT_EQ(log.Names(), (std::vector<std::u16string>{u"top", u"rest"}))
      << "the middle one only moved down";
  EXPECT_EQ(children[1]->GetPos().top, 70);
}

}  // namespace
