// The controller tree and the view's links to its controller.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/PTUIControllerBase.h"
#include "module/PTUIDataSourceBase.h"
#include "module/PTUIEventHandlerBase.h"
#include "module/PTUIViewBase.h"

namespace {

// A controller that writes its id into a shared log when it is deleted.
class LoggedController : public CPTUIControllerBase {
 public:
  LoggedController(CPTUIControllerBase* owner, UINT id, std::vector<UINT>* log)
      : CPTUIControllerBase(owner, id), m_log(log) {}
  ~LoggedController() override {
    if (m_log) m_log->push_back(GetControllerId());
  }
  CPTUIControllerBase* GetOrCreateChildController(UINT id) override {
    return FindChildController(id);
  }
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI*) override { return nullptr; }
  CPTUIViewBase* GetView() override { return nullptr; }

 private:
  std::vector<UINT>* m_log;
};

class RecordingHandler : public CPTUIEventHandlerBase {
 public:
  struct Event {
    int code;
    WPARAM value1;
    LPARAM value2;
    LRESULT resultOnEntry;
  };
  void OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) override {
    events.push_back({code, value1, value2, result ? *result : -99});
  }
  std::vector<Event> events;
};

TEST(ControllerTest, ChildrenAreFoundInTheOrderOfAddingAndRefusedTwice) {
  LoggedController root(nullptr, 1, nullptr);
  EXPECT_EQ(nullptr, root.FindChildController(3));
  EXPECT_EQ(0, root.AddChildController(nullptr));

  auto* chat = new LoggedController(&root, 3, nullptr);
  auto* meetings = new LoggedController(&root, 5, nullptr);
  EXPECT_EQ(1, root.AddChildController(chat));
  EXPECT_EQ(1, root.AddChildController(meetings));
  EXPECT_EQ(chat, root.FindChildController(3));
  EXPECT_EQ(meetings, root.FindChildController(5));
  EXPECT_EQ(nullptr, root.FindChildController(6));

  // A second child with an id already there is refused and stays the caller's.
  LoggedController duplicate(&root, 3, nullptr);
  EXPECT_EQ(0, root.AddChildController(&duplicate));
  EXPECT_EQ(chat, root.FindChildController(3));
}

TEST(ControllerTest, DestructorDeletesChildrenInTheOrderOfAddingWithTheirSubtrees) {
  std::vector<UINT> log;
  {
    auto* root = new LoggedController(nullptr, 1, &log);
    auto* first = new LoggedController(root, 12, &log);
    ASSERT_EQ(1, root->AddChildController(first));
    ASSERT_EQ(1, first->AddChildController(new LoggedController(first, 10014, &log)));
    ASSERT_EQ(1, root->AddChildController(new LoggedController(root, 5, &log)));
    CPTUIControllerBase* asBase = root;
    delete asBase;  // through the base, as owners delete their children
  }
  // The root's own body runs first, then its base deletes the children in order; each
  // child takes its own children with it.
  const std::vector<UINT> expected = {1, 12, 10014, 5};
  EXPECT_EQ(expected, log);
}

TEST(ControllerTest, NoCustomControlsByDefault) {
  LoggedController controller(nullptr, 1, nullptr);
  EXPECT_EQ(nullptr, controller.CreateControl(u"ImageViewer"));
  EXPECT_EQ(nullptr, controller.CreateControlEx(u"ImageViewer", nullptr));
}

TEST(ViewTest, InitAndDestroyReachTheEventHandlerWithTheirCodes) {
  CPTUIViewBase view;
  view.FireViewInit();  // without a handler: nothing happens
  view.FireViewDestroy();

  RecordingHandler handler;
  LoggedController controller(nullptr, 1, nullptr);
  CPTUIDataSourceBase source;
  view.SetController(&controller);
  view.SetEventHandler(&handler);
  view.SetDataSource(&source);
  view.FireViewInit();
  view.FireViewDestroy();

  ASSERT_EQ(2u, handler.events.size());
  EXPECT_EQ(0, handler.events[0].code);
  EXPECT_EQ(1, handler.events[1].code);
  for (const auto& e : handler.events) {
    EXPECT_EQ(0u, e.value1);
    EXPECT_EQ(0, e.value2);
    EXPECT_EQ(0, e.resultOnEntry);
  }
  EXPECT_EQ(&controller, view.GetController());
  EXPECT_EQ(&source, view.GetDataSource());
}

TEST(ViewTest, BaseFacesAnswerZero) {
  RecordingHandler handler;
  CPTUIDataSourceBase source;
  EXPECT_EQ(0, handler.OnUIEventEx(1, 2, 3, 4));
  EXPECT_EQ(0, source.QueryData1(1, 2));
  EXPECT_EQ(0, source.QueryData5(1, 2));
  EXPECT_EQ(0, source.QueryData6(1));
}

}  // namespace
