// The page controllers below the main frame controller: each makes its panel once for the
// main window's layout, links itself into it, hears the panel's init and destruction, and
// forgets the panel when its tree destroys it; a panel that outlives its controller reports
// to nobody. The search detail panel keeps what the main window sets on it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/list/ChatPageController.h"
#include "chat/list/ChatPagePanel.h"
#include "contacts/page/ContactsPageController.h"
#include "contacts/page/ContactsPagePanel.h"
#include "duilib/UIlib.h"
#include "mainframe/home/HomePageController.h"
#include "mainframe/home/HomePagePanel.h"
#include "meetings/page/MeetingsPageController.h"
#include "meetings/page/MeetingsPagePanel.h"
#include "module/PTUIControllerBase.h"
#include "phone/PhonePageController.h"
#include "phone/PhonePagePanel.h"
#include "search/SearchDetailController.h"
#include "search/SearchDetailPanel.h"
#include "search/widgets/IFakePopupViewHost.h"
#include "mainframe/SearchDetailPanelTestApi.h"
#include "support/module/PTUIPageControllerTestApi.h"

namespace {

// The main frame controller's side, reduced to what a page needs: it owns the page
// controllers and answers the layout's page class with the page controller's panel.
class OwnerController : public CPTUIControllerBase {
 public:
  OwnerController() : CPTUIControllerBase(nullptr, 1) {}
  CPTUIControllerBase* GetOrCreateChildController(UINT id) override {
    return FindChildController(id);
  }
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI*) override { return nullptr; }
  CPTUIViewBase* GetView() override { return nullptr; }
};

template <class Controller>
struct PageTraits;
#define PT_PAGE(ControllerT, PanelT, id, layoutClass)      \
  template <>                                              \
  struct PageTraits<ControllerT> {                         \
    using Panel = PanelT;                                  \
    static constexpr UINT kId = id;                        \
    static constexpr const char16_t* kClass = layoutClass; \
  };
PT_PAGE(CHomePageController, CHomePagePanel, 2, u"HomePanel")
PT_PAGE(CChatPageController, CChatPagePanel, 3, u"ChatPanel")
PT_PAGE(CPhonePageController, CPhonePagePanel, 4, u"PhonePanel")
PT_PAGE(CMeetingsPageController, CMeetingsPagePanel, 5, u"MettingsPanel")
PT_PAGE(CContactsPageController, CContactsPagePanel, 6, u"ContactsPanel")
PT_PAGE(CSearchDetailController, CSearchDetailPanel, 10833, u"SearchDetailView")
#undef PT_PAGE

// Answers the page's layout class with its panel, as the main frame controller does.
template <class Controller>
struct PageBuilder : DuiLib::IDialogBuilderCallback {
  PageBuilder(Controller* c, DuiLib::CPaintManagerUI* pm) : controller(c), manager(pm) {}
  DuiLib::CControlUI* CreateControl(LPCTSTR cls) override {
    if (std::u16string_view(cls) != PageTraits<Controller>::kClass) return nullptr;
    return CPTUIPageControllerTestApi::CreatePanel(*controller, manager);
  }
  DuiLib::CControlUI* CreateControlEx(LPCTSTR, DuiLib::CPaintManagerUI*) override {
    return nullptr;
  }
  Controller* controller;
  DuiLib::CPaintManagerUI* manager;
};

template <class Controller>
class PageControllerTest : public ::testing::Test {
 protected:
  using Panel = typename PageTraits<Controller>::Panel;

  void SetUp() override {
    controller = new Controller(&owner);
    ASSERT_EQ(owner.AddChildController(controller), 1);
  }
  // A window's tree without its window: a layout with the page in a container.
  DuiLib::CControlUI* BuildLayout(DuiLib::CPaintManagerUI& pm, Controller* page = nullptr) {
    PageBuilder<Controller> callback(page ? page : controller, &pm);
    DuiLib::CDialogBuilder builder;
    std::u16string markup = u"<Window><VerticalLayout name=\"vl_mainframe\"><";
    markup += PageTraits<Controller>::kClass;
    markup += u" name=\"page\"/></VerticalLayout></Window>";
    return builder.Create(markup.c_str(), nullptr, &callback, &pm);
  }
  OwnerController owner;
  Controller* controller = nullptr;  // owned by owner
};

using PageControllers =
    ::testing::Types<CHomePageController, CChatPageController, CPhonePageController,
                     CMeetingsPageController, CContactsPageController, CSearchDetailController>;
TYPED_TEST_SUITE(PageControllerTest, PageControllers);

}  // namespace

TYPED_TEST(PageControllerTest, HasItsIdAndOwnerAndNoChildren) {
  EXPECT_EQ(TypeParam::kControllerId, PageTraits<TypeParam>::kId);
  EXPECT_EQ(this->controller->GetControllerId(), PageTraits<TypeParam>::kId);
  EXPECT_EQ(this->controller->GetOwner(), &this->owner);
  EXPECT_EQ(this->owner.FindChildController(PageTraits<TypeParam>::kId), this->controller);
  // The home page makes child 7, its upcoming-meeting card; no page makes child 8.
  EXPECT_EQ(this->controller->GetOrCreateChildController(8), nullptr);
  EXPECT_EQ(this->controller->GetView(), nullptr);
}

TYPED_TEST(PageControllerTest, TheLayoutGetsThePanelOnceLinkedToItsController) {
  DuiLib::CPaintManagerUI pm;
  DuiLib::CControlUI* root = this->BuildLayout(pm);
  ASSERT_NE(root, nullptr);
  DuiLib::CControlUI* placed = pm.FindSubControlByName(root, u"page");
  ASSERT_NE(placed, nullptr);

  CPTUIViewBase* view = this->controller->GetView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(dynamic_cast<DuiLib::CControlUI*>(view), placed);
  EXPECT_EQ(this->controller->GetPanel(), dynamic_cast<typename TestFixture::Panel*>(placed));
  // Every later call answers the same panel, by either face.
  EXPECT_EQ(this->controller->CreateView(&pm), view);
  EXPECT_EQ(CPTUIPageControllerTestApi::CreatePanel(*this->controller, &pm), placed);
  EXPECT_EQ(view->GetController(), this->controller);
  EXPECT_EQ(view->GetEventHandler(), static_cast<CPTUIEventHandlerBase*>(this->controller));
  EXPECT_EQ(view->GetDataSource(), static_cast<CPTUIDataSourceBase*>(this->controller));

  // The panel reports its init when its tree is initialised.
  EXPECT_FALSE(CPTUIPageControllerTestApi::IsViewReady(*this->controller));
  pm.AttachDialog(root);
  EXPECT_TRUE(CPTUIPageControllerTestApi::IsViewReady(*this->controller));
}

TYPED_TEST(PageControllerTest, APanelDestroyedWithItsTreeIsForgotten) {
  {
    DuiLib::CPaintManagerUI pm;
    DuiLib::CControlUI* root = this->BuildLayout(pm);
    ASSERT_NE(root, nullptr);
    pm.AttachDialog(root);
    ASSERT_NE(this->controller->GetView(), nullptr);
  }
  EXPECT_EQ(this->controller->GetView(), nullptr);
  EXPECT_EQ(this->controller->GetPanel(), nullptr);
  EXPECT_FALSE(CPTUIPageControllerTestApi::IsViewReady(*this->controller));

  // Removed from its container (no window: destroyed at once): forgotten as well; the next
  // layout gets a new panel.
  DuiLib::CPaintManagerUI pm;
  DuiLib::CControlUI* root = this->BuildLayout(pm);
  ASSERT_NE(root, nullptr);
  pm.AttachDialog(root);
  auto* container = static_cast<DuiLib::CContainerUI*>(root->GetInterface(u"Container"));
  ASSERT_NE(container, nullptr);
  ASSERT_TRUE(container->Remove(pm.FindSubControlByName(root, u"page")));
  EXPECT_EQ(this->controller->GetView(), nullptr);
}

// The tree may outlive the controller: the panel then goes without reporting to it.
TYPED_TEST(PageControllerTest, APanelThatOutlivesItsControllerReportsToNobody) {
  DuiLib::CPaintManagerUI pm;
  auto* alone = new TypeParam(nullptr);
  DuiLib::CControlUI* root = this->BuildLayout(pm, alone);
  ASSERT_NE(root, nullptr);
  pm.AttachDialog(root);
  CPTUIViewBase* view = alone->GetView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(CPTUIPageControllerTestApi::IsViewReady(*alone));
  delete alone;
  EXPECT_EQ(view->GetController(), nullptr);
  EXPECT_EQ(view->GetEventHandler(), nullptr);
  EXPECT_EQ(view->GetDataSource(), nullptr);
  // The manager's tree, the panel with it, goes at the end of the test.
}

namespace {

class RecordingHost : public IFakePopupViewHost {
 public:
  void OnFakePopupViewClose(CMaskControl* view) override { closed.push_back(view); }
  std::vector<CMaskControl*> closed;
};

}  // namespace

TEST(SearchDetailPanel, KeepsWhatTheMainWindowSets) {
  CSearchDetailPanel panel;
  EXPECT_EQ(panel.GetSelectedTab(), -1);
  struct Tab {
    int asked, selected;
  } tabs[] = {{2, 2}, {4, 2}, {-1, 2}, {0, 0}, {3, 3}};
  for (const Tab& t : tabs) {
    SCOPED_TRACE(t.asked);
    panel.SelectTab(t.asked);
    EXPECT_EQ(panel.GetSelectedTab(), t.selected);
  }

  panel.ResetToStart();
  EXPECT_TRUE(SearchDetailPanelTestApi::IsAtStart(panel));
  panel.SetKeyword(u"   ", false);
  EXPECT_EQ(panel.GetKeyword(), u"");
  EXPECT_TRUE(SearchDetailPanelTestApi::IsAtStart(panel)) << "blanks are no key word";
  panel.SetKeyword(u"  budget q3 \t", false);
  EXPECT_EQ(panel.GetKeyword(), u"budget q3");
  EXPECT_FALSE(SearchDetailPanelTestApi::IsAtStart(panel));

  EXPECT_TRUE(SearchDetailPanelTestApi::IsChannelTabShown(panel));
  panel.ShowChannelTab(false);
  EXPECT_FALSE(SearchDetailPanelTestApi::IsChannelTabShown(panel));

  EXPECT_EQ(panel.GetViewMinWidth(), 655);
  panel.SetMinWidth(700);
  EXPECT_EQ(panel.GetViewMinWidth(), 700);
  EXPECT_FALSE(panel.IsWideWindowWanted());
  SearchDetailPanelTestApi::SetWideWindowWanted(panel, true);
  EXPECT_TRUE(panel.IsWideWindowWanted());
}

TEST(SearchDetailPanel, EscapeAsksItsHostToCloseIt) {
  CSearchDetailPanel panel;
  EXPECT_TRUE(panel.OnKey(27)) << "without a host Escape is still the view's";
  RecordingHost host;
  panel.SetFakePopupViewHost(&host);
  EXPECT_EQ(SearchDetailPanelTestApi::GetFakePopupViewHost(panel), &host);
  EXPECT_FALSE(panel.OnKey(13));
  EXPECT_TRUE(host.closed.empty());
  EXPECT_TRUE(panel.OnKey(27));
  ASSERT_EQ(host.closed.size(), 1u);
  EXPECT_EQ(host.closed[0], &panel);
  panel.SetVisible(false);
  EXPECT_FALSE(panel.OnKey(27)) << "a hidden view takes no key";
  EXPECT_EQ(host.closed.size(), 1u);
  panel.SetFakePopupViewHost(nullptr);
}
