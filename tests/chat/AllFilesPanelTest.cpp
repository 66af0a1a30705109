// The all-files page's view in a window of its own, with a recording stand-in for its
// controller: what reaches the controller while the view is built, when tabs and filters
// change and while filter lists are rebuilt; the tabs' presets; the keys over the list and
// the search box; the tab widths and the folding filter zone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/info/ChatMsgInfoSharedFileItem.h"
#include "chat/info/ChatMsgInfoSharedImageWall.h"
#include "chat/list/ChatAllFilesEventHandler.h"
#include "chat/list/ChatAllFilesPanel.h"
#include "controls/ListUIEx.h"
#include "search/widgets/ComboListItemUI.h"
#include "search/widgets/CustomTimeRangeItemUI.h"
#include "search/widgets/FilterViewUIWithCustomTimeRange.h"
#include "support/chat/AllFilesPanelTestApi.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiInput.h"
#include "support/module/FilterViewUIWithCustomTimeRangeTestApi.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using Calls = std::vector<std::string>;

namespace {

const char16_t kAfpTestMe[] = u"me@example.com";

// Answers as the page's controller does: view event 0 initialises the view and selects the
// first tab, event 2 selects a tab, and the filters' typed texts rebuild their choices.
class RecordingAllFilesController : public CChatAllFilesEventHandler {
 public:
  // The call is recorded before it is acted on, so the calls the view makes in return come after
  // it in the record. An entry is "ui", the event code and the first parameter: a click on the
  // whiteboards tab gives "ui 2 2".
  void OnUIEvent(int code, WPARAM p1, LPARAM, LRESULT*) override {
    calls.push_back("ui " + std::to_string(code) + " " + std::to_string(p1));
    // While no view is set the call is recorded and nothing else happens; the window sets the view
    // during its creation and TearDown clears it again.
    if (!view) return;
    if (code == 0) {
      view->InitControls();
      view->SelectTab(0);
    } else if (code == 2) {
      view->SelectTab(static_cast<int>(p1));
    }
  }
  void OnFilterChanged() override { calls.push_back("changed"); }
  // A nonzero session asks for the session choices, zero for the senders. The text "te" typed in
  // the session box is recorded as "text 1 te", and an empty text leaves the trailing space that
  // the expected calls show.
  void OnFilterSearchTextChanged(const Vrel::CStringW& text, int session) override {
    calls.push_back("text " + std::to_string(session) + " " + pt::Utf16ToUtf8(text.GetString()));
    if (!view) return;
    if (session) view->SetSessionChoices(sessionChoices);
    else view->SetSenderChoices(senderChoices);
  }
  void OnViewOrderChanged() override { calls.push_back("order"); }
  bool IsFilterItemValid(const Vrel::CStringW& id) override { return id != invalidId; }
  void GetFilterItemText(const Vrel::CStringW& id, Vrel::CStringW& text) override {
    text = Vrel::CStringW(u"Name of ") + id;
  }

  CChatAllFilesPanel* view = nullptr;
  Calls calls;
  Vrel::CStringW invalidId;
  // The positions matter: tests choose the team by index 2 here and the user by index 1 in the
  // sender list.
  std::vector<AllFilesFilterChoice> sessionChoices = {
      {u"All chats", u""}, {u"Starred", u"special_session_starred_msgs"}, {u"Team", u"team@g"}};
  std::vector<AllFilesFilterChoice> senderChoices = {{u"Anyone", u""}, {u"Me", kAfpTestMe}};
};

// Hosts the panel in a plain DuiLib window and serves as the builder callback that makes its
// custom controls. It must live on the heap, since it deletes itself once its window is gone.
class AllFilesTestWindow : public DuiLib::CWindowWnd, public DuiLib::IDialogBuilderCallback {
 public:
  explicit AllFilesTestWindow(RecordingAllFilesController* controller) : m_controller(controller) {}

  DuiLib::CPaintManagerUI pm;
  CChatAllFilesPanel* panel = nullptr;

  DuiLib::CControlUI* CreateControl(LPCTSTR className) override {
    const std::u16string_view name = pt::WideView(className);
    if (name == u"ListEx") return new CListUIEx;
    if (name == u"TCombo") return new CCustomizableItemComboUI;
    if (name == u"ComboListItem") return new TComboListItemUI(&pm, u"", 822);
    if (name == u"FilterView") return new CFilterViewUI(&pm, this);
    if (name == u"CFilterViewWithCustomTimeRange")
      return new CFilterViewUIWithCustomTimeRange(&pm, this);
    if (name == u"SearchImageWall") return new CChatMsgInfoSharedImageWall(&pm, this);
    return nullptr;
  }
  DuiLib::CControlUI* CreateControlEx(LPCTSTR className, DuiLib::CPaintManagerUI*) override {
    return CreateControl(className);
  }

 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtAllFilesTestWindow"; }
  // DuiLib calls this after the window's last message, so a pointer to the window object must not
  // be used once the window is destroyed.
  void OnFinalMessage(HWND) override { delete this; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The order matters: the manager gets its window before the builder uses it, and the root is
    // attached before the panel joins it. All this runs inside Create, so panel is set by the time
    // Create returns.
    if (message == WM_CREATE) {
      pm.Init(m_hWnd);
      DuiLib::CDialogBuilder builder;
      DuiLib::CControlUI* root = builder.Create(
          u"<Window size=\"900,700\"><Font id=\"0\" name=\"Segoe UI\" size=\"12\" bold=\"true\"/>"
          u"<Font id=\"1\" name=\"Segoe UI\" size=\"12\"/><Font id=\"2\" name=\"Segoe UI\" "
          u"size=\"11\"/><VerticalLayout name=\"host\"/></Window>",
          nullptr, this, &pm);
      // Returning -1 from WM_CREATE makes the creation fail, so the assertion on Create in SetUp
      // reports it.
      if (!root) return -1;
      pm.AttachDialog(root);
      panel = new CChatAllFilesPanel(&pm, this, m_controller);
      // Set before the panel is added, so that view event 0 finds a view to initialise. Without it
      // the event would only be recorded and no tab would be selected.
      m_controller->view = panel;
      // The builder returns the VerticalLayout inside the Window element, hence the container
      // cast. The container takes over the panel and frees it with its other controls.
      static_cast<DuiLib::CContainerUI*>(root)->Add(panel);
      return 0;
    }
    if (message == WM_CLOSE) {
      DestroyWindow(m_hWnd);
      return 0;
    }
    LRESULT result = 0;
    if (pm.MessageHandler(message, wParam, lParam, result)) return result;
    return CWindowWnd::HandleMessage(message, wParam, lParam);
  }

 private:
  RecordingAllFilesController* m_controller;
};

// Runs the real panel against the recording controller, so a test can compare the exact calls that
// a click or a key causes. Building the view already records calls, so later tests clear the
// record first or look at its last entry.
class AllFilesPanelTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    m_window = new AllFilesTestWindow(&m_controller);
    ASSERT_TRUE(
        m_window->Create(nullptr, u"all files", WS_POPUP | WS_VISIBLE, 0, RECT{0, 0, 900, 700}));
    m_hwnd = m_window->GetHWND();
    // Keys go to the focused window, so this one takes the foreground and the focus before a test
    // presses any.
    SetForegroundWindow(m_hwnd);
    SetFocus(m_hwnd);
    m_window->pm.UpdateLayout();
    pt::testing::PumpUntilIdle();
    panel = m_window->panel;
  }
  void TearDown() override {
    // Cleared first, so that calls made while the window comes down are recorded but no longer
    // reach the panel.
    m_controller.view = nullptr;
    if (IsWindow(m_hwnd)) DestroyWindow(m_hwnd);
    ModuleFixture::TearDown();
  }

  // The cast is unchecked: T has to be the control's real type or a base of it.
  template <class T = DuiLib::CControlUI>
  T* Find(LPCTSTR name) {
    return static_cast<T*>(m_window->pm.FindControl(name));
  }
  CFilterViewUI* Filter(LPCTSTR name) {
    DuiLib::CControlUI* c = m_window->pm.FindControl(name);
    return c ? static_cast<CFilterViewUI*>(c->GetInterface(u"FilterView")) : nullptr;
  }
  void Layout() {
    m_window->pm.UpdateLayout();
    pt::testing::PumpUntilIdle();
  }
  // Index -1 appends, so rows stand in the order they are added. EXPECT is used because a fatal
  // ASSERT cannot stand in a function that returns a value.
  CChatMsgInfoSharedFileItem* AddRow(const char16_t* fileId) {
    auto* row = new CChatMsgInfoSharedFileItem(&m_window->pm, m_window, nullptr);
    row->SetFileId(fileId);
    row->SetFixedHeight(40);
    EXPECT_TRUE(panel->InsertFileRow(row, -1));
    return row;
  }

  RecordingAllFilesController m_controller;
  AllFilesTestWindow* m_window = nullptr;
  HWND m_hwnd = nullptr;
  CChatAllFilesPanel* panel = nullptr;
};

// Each reset asks for the sessions first and the senders after them. Had a filter's own selection
// been passed on, an extra "changed" or "order" entry would stand in the list.
TEST_F(AllFilesPanelTest, BuildingTheViewPassesNoSelectionOfItsOwn) {
  ASSERT_NE(panel, nullptr);
  // Both resets (no tab yet, then the first tab) ask for the choices and search once each;
  // selecting the tab searches again. No "itemselect" of a filter reaches the controller.
  EXPECT_EQ(m_controller.calls, (Calls{"ui 0 0", "text 1 ", "text 0 ", "changed", "text 1 ",
                                       "text 0 ", "changed", "changed"}));
  EXPECT_EQ(panel->GetCurrentTab(), CChatAllFilesPanel::kTabMyFiles);
  EXPECT_TRUE(AllFilesPanelTestApi::AreFilterEventsEnabled(*panel));
  EXPECT_TRUE(panel->AreFiltersAtDefaults());
  EXPECT_EQ(panel->GetFileTypeIndex(), 0);
  // The view order is the controller's to set, from the stored order.
  EXPECT_EQ(panel->GetViewOrderIndex(), -1);
  // An index the list does not have is ignored: 2 leaves the filter at -1, and 1 is then accepted.
  panel->SetViewOrderIndex(2);
  EXPECT_EQ(panel->GetViewOrderIndex(), -1);
  panel->SetViewOrderIndex(1);
  EXPECT_EQ(panel->GetViewOrderIndex(), 1);
  EXPECT_EQ(panel->GetTimeIndex(), 0);
  EXPECT_EQ(Find(u"tbtn_all_files")->GetText(), u"All files");
  EXPECT_TRUE(Find(u"chat_search_files_whole")->IsVisible());
}

// My files is the tab shown at the start, so the table begins with whiteboards and each click is a
// real change. All files then has to undo the locked type of whiteboards, and my files has to lock
// the sender.
TEST_F(AllFilesPanelTest, EachTabPresetsItsFilters) {
  struct Row {
    const char* name;
    const char16_t* tab;
    int tabIndex;
    int fileType;
    bool fileTypeEnabled;
    int sender;
    const char16_t* senderId;
    bool senderEnabled;
  };
  const Row rows[] = {
      {.name = "whiteboards fix the type",
       .tab = u"tbtn_whiteboards",
       .tabIndex = 2,
       .fileType = 6,
       .fileTypeEnabled = false,
       .sender = 0,
       .senderId = u"",
       .senderEnabled = true},
      {.name = "all files",
       .tab = u"tbtn_all_files",
       .tabIndex = 1,
       .fileType = 0,
       .fileTypeEnabled = true,
       .sender = 0,
       .senderId = u"",
       .senderEnabled = true},
      {.name = "my files fix the sender to the user",
       .tab = u"tbtn_my_files",
       .tabIndex = 0,
       .fileType = 0,
       .fileTypeEnabled = true,
       .sender = 1,
       .senderId = kAfpTestMe,
       .senderEnabled = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m_controller.calls.clear();
    ASSERT_TRUE(pt::test::UiClick(m_hwnd, row.tab));
    ASSERT_FALSE(m_controller.calls.empty());
    // The click goes to the controller first, which answers with SelectTab; the request to search
    // closes the sequence.
    EXPECT_EQ(m_controller.calls.front(), "ui 2 " + std::to_string(row.tabIndex));
    EXPECT_EQ(m_controller.calls.back(), "changed");
    EXPECT_EQ(panel->GetCurrentTab(), row.tabIndex);
    EXPECT_EQ(panel->GetFileTypeIndex(), row.fileType);
    EXPECT_EQ(Filter(u"filter_file_type")->IsEnabled(), row.fileTypeEnabled);
    EXPECT_EQ(panel->GetSenderIndex(), row.sender);
    EXPECT_EQ(panel->GetSenderValue(), Vrel::CStringW(row.senderId));
    EXPECT_EQ(Filter(u"filter_send_by")->IsEnabled(), row.senderEnabled);
    // A preset counts as the default, so my files passes this with the sender at index 1.
    EXPECT_TRUE(panel->AreFiltersAtDefaults());
    EXPECT_EQ(panel->IsWhiteboardsTab(), row.tabIndex == 2);
    EXPECT_EQ(panel->IsMyFilesTab(), row.tabIndex == 0);
  }
  panel->SelectTab(1);
  Filter(u"filter_when")->SelectItem(2);
  EXPECT_FALSE(panel->AreFiltersAtDefaults());
}

TEST_F(AllFilesPanelTest, FilterChoicesReachTheControllerOnlyWhileEventsAreOn) {
  panel->SelectTab(1);
  struct Row {
    const char* name;
    LPCTSTR filter;
    int index;
    Calls calls;
  };
  const Row rows[] = {
      {"file type", u"filter_file_type", 3, {"changed"}},
      {"view order", u"filter_view_order", 1, {"order", "changed"}},
      {"a session gathers the senders again", u"filter_session", 2, {"text 0 ", "changed"}},
      {"sender", u"filter_send_by", 1, {"changed"}},
      {"a period", u"filter_when", 3, {"changed"}},
      {"the custom range waits for a range", u"filter_when", 5, {}},
  };
  // Choices add up from row to row: the session chosen in the third row is still selected after
  // the loop.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m_controller.calls.clear();
    Filter(row.filter)->SelectItem(row.index);
    EXPECT_EQ(m_controller.calls, row.calls);
  }
  // Rebuilding a list whose chosen entry is gone moves to the first and tells nothing.
  m_controller.calls.clear();
  EXPECT_EQ(panel->GetSessionValue(), Vrel::CStringW(u"team@g"));
  // team@g is missing from the new list, so the choice falls back to index 0 and the call returns
  // true. With the same list again there is nothing to move, and it returns false.
  EXPECT_TRUE(panel->SetSessionChoices({{u"All chats", u""}, {u"Other", u"other@g"}}));
  EXPECT_EQ(panel->GetSessionIndex(), 0);
  EXPECT_FALSE(panel->SetSessionChoices({{u"All chats", u""}, {u"Other", u"other@g"}}));
  // Text typed into a filter's search box rebuilds its list through the controller, with
  // the filter events off meanwhile; the other filters' boxes ask nothing.
  CCustomizableItemComboUI* sessions = Filter(u"filter_session")->GetCombo();
  CCustomizableItemComboUI* senders = Filter(u"filter_send_by")->GetCombo();
  // The controller answers with its own full list, which replaces the session choices set above.
  // The record was not cleared after that rebuild, so the two entries expected below also prove
  // that the rebuild reported nothing.
  sessions->SetEditText(u"te");
  senders->SetEditText(u"bo");
  panel->OnTypedText(Vrel::CStringW(u"x"), Filter(u"filter_file_type")->GetCombo());
  EXPECT_EQ(m_controller.calls, (Calls{"text 1 te", "text 0 bo"}));
  EXPECT_TRUE(AllFilesPanelTestApi::AreFilterEventsEnabled(*panel));
  // A key the list lacks is appended with the controller's text; an id the controller
  // refuses is not selected again when the drop-down opens.
  sessions->SelectByUserData(u"new@g");
  EXPECT_EQ(sessions->GetItemAt(sessions->GetCount() - 1)->GetText(), u"Name of new@g");
  Vrel::CStringW text;
  panel->GetItemText(Vrel::CStringW(u"new@g"), text);
  EXPECT_EQ(text, u"Name of new@g");
  m_controller.invalidId = u"new@g";
  EXPECT_FALSE(panel->IsItemValid(Vrel::CStringW(u"new@g")));
  EXPECT_TRUE(panel->IsItemValid(Vrel::CStringW(u"other@g")));
  EXPECT_NE(panel->CheckSelectionKey(u"new@g"), 0);
}

TEST_F(AllFilesPanelTest, TheCustomRangeIsKeptAndShownUnderItsOption) {
  auto* time = static_cast<CFilterViewUIWithCustomTimeRange*>(
      Find(u"filter_when")->GetInterface(u"FilterViewWithCustomTimeRange"));
  ASSERT_NE(time, nullptr);
  FilterTimeRange range;
  EXPECT_FALSE(panel->GetCustomTimeRange(range));
  ASSERT_NE(CFilterViewUIWithCustomTimeRangeTestApi::GetCustomOption(*time), nullptr);
  EXPECT_EQ(time->GetCombo()->GetItemAt(5),
            CFilterViewUIWithCustomTimeRangeTestApi::GetCustomOption(*time));
  EXPECT_EQ(CFilterViewUIWithCustomTimeRangeTestApi::GetCustomOption(*time)->GetText(),
            u"Custom range");
  FilterTimeRange chosen;
  // March 7 has one-digit parts, which the range text must pad to 03/07, month first.
  chosen.start.wYear = 2024, chosen.start.wMonth = 3, chosen.start.wDay = 7;
  chosen.end.wYear = 2024, chosen.end.wMonth = 11, chosen.end.wDay = 19;
  time->SetCustomTimeRange(chosen);
  ASSERT_TRUE(panel->GetCustomTimeRange(range));
  EXPECT_EQ(range.text, Vrel::CStringW(u"03/07/2024 - 11/19/2024"));
  EXPECT_TRUE(CFilterViewUIWithCustomTimeRangeTestApi::GetCustomOption(*time)->IsRangeShown());
  EXPECT_EQ(CFilterViewUIWithCustomTimeRangeTestApi::GetCustomOption(*time)->GetRangeText(),
            u"03/07/2024 - 11/19/2024");
  // Choosing a fixed period hides the range again, which is still kept.
  time->SelectItem(5);
  // Option 5 was selected just before, so this step really leaves the custom range; its text
  // disappears while the range itself stays.
  time->SelectItem(1);
  EXPECT_FALSE(CFilterViewUIWithCustomTimeRangeTestApi::GetCustomOption(*time)->IsRangeShown());
  EXPECT_TRUE(panel->GetCustomTimeRange(range));
}

TEST_F(AllFilesPanelTest, EscapeEmptiesTheSearchBoxOnlyWhileItHasTheFocus) {
  ASSERT_TRUE(pt::test::UiType(m_hwnd, u"edit_search_filter", u"plan"));
  EXPECT_EQ(panel->GetKeyword(), Vrel::CStringW(u"plan"));
  EXPECT_EQ(m_controller.calls.back(), "changed");
  Find(u"chat_search_files_msg_list")->SetFocus();
  ASSERT_TRUE(pt::test::UiPressKey(m_hwnd, VK_ESCAPE));
  EXPECT_EQ(panel->GetKeyword(), Vrel::CStringW(u"plan"));
  Find(u"edit_search_filter")->SetFocus();
  ASSERT_TRUE(pt::test::UiPressKey(m_hwnd, VK_ESCAPE));
  EXPECT_EQ(panel->GetKeyword(), Vrel::CStringW(u""));
}

TEST_F(AllFilesPanelTest, UpAndDownMoveOverTheFileRowsAndGoRound) {
  // Removes any status row, so that f1 gets index 0 and the selections below count file rows
  // alone.
  panel->ShowListStatus(false, u"");
  AddRow(u"f1");
  AddRow(u"f2");
  AddRow(u"f3");
  Layout();
  auto* list = Find<CListUIEx>(u"chat_search_files_msg_list");
  DuiLib::CControlUI* box = Find(u"edit_search_filter");
  struct Step {
    const char* name;
    DuiLib::CControlUI* focusFirst;
    UINT key;
    int selection;
    DuiLib::CControlUI* focusAfter;
  };
  // The steps run on from each other: the selection goes 0, 1, 0, 2, 0, 2 over three rows. A null
  // focusFirst leaves the focus where the step before had it. Keys pressed in the box move the
  // selection without taking the focus from it, so the user can go on typing.
  const Step steps[] = {
      {.name = "down from the box selects the first row",
       .focusFirst = box,
       .key = VK_DOWN,
       .selection = 0,
       .focusAfter = box},
      {.name = "down again",
       .focusFirst = nullptr,
       .key = VK_DOWN,
       .selection = 1,
       .focusAfter = box},
      {.name = "up from the box",
       .focusFirst = nullptr,
       .key = VK_UP,
       .selection = 0,
       .focusAfter = box},
      {.name = "up on the first goes round to the last",
       .focusFirst = nullptr,
       .key = VK_UP,
       .selection = 2,
       .focusAfter = box},
      {.name = "down on the last from the list goes round and keeps the list focused",
       .focusFirst = list,
       .key = VK_DOWN,
       .selection = 0,
       .focusAfter = list},
      {.name = "up from the list",
       .focusFirst = nullptr,
       .key = VK_UP,
       .selection = 2,
       .focusAfter = list},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.focusFirst) step.focusFirst->SetFocus();
    ASSERT_TRUE(pt::test::UiPressKey(m_hwnd, step.key));
    EXPECT_EQ(list->GetCurSel(), step.selection);
    EXPECT_EQ(m_window->pm.GetFocus(), step.focusAfter);
  }
  // A status row alone is nothing to move to.
  panel->ShowListStatus(true, u"");
  box->SetFocus();
  ASSERT_TRUE(pt::test::UiPressKey(m_hwnd, VK_DOWN));
  EXPECT_EQ(list->GetCurSel(), -1);
  EXPECT_EQ(list->GetCount(), 1);
  EXPECT_FALSE(panel->IsLastItemFileRow());
}

TEST_F(AllFilesPanelTest, TabsAreAsWideAsTheWidestTextWithRoom) {
  HDC dc = m_window->pm.GetPaintDC();
  int widest = 0;
  for (LPCTSTR name : {u"tbtn_my_files", u"tbtn_all_files", u"tbtn_whiteboards"}) {
    auto* tab = Find<DuiLib::COptionUI>(name);
    const SIZE text = DuiLib::CRenderEngine::GetTextSize(dc, &m_window->pm, tab->GetText(),
                                                         tab->GetFont(), DT_SINGLELINE);
    // 24 is the room added to a tab's text, and 40 more goes on each tab's width below. If the
    // widest text measured 60, widest would be 84, each tab 124 and the bar 372.
    widest = std::max(widest, static_cast<int>(text.cx) + 24);
  }
  ASSERT_GT(widest, 24);
  for (LPCTSTR name : {u"tbtn_my_files", u"tbtn_all_files", u"tbtn_whiteboards"})
    EXPECT_EQ(Find(name)->GetFixedWidth(), widest + 40);
  EXPECT_EQ(Find(u"tab_bar")->GetFixedWidth(), 3 * (widest + 40));
}

TEST_F(AllFilesPanelTest, FoldingTheFiltersMovesTheFocusToTheOtherButton) {
  DuiLib::CControlUI* zone = Find(u"vl_filter_zone");
  DuiLib::CControlUI* expand = Find(u"btn_filter_expand");
  DuiLib::CControlUI* collapse = Find(u"btn_filter_collapse");
  EXPECT_TRUE(zone->IsVisible());
  EXPECT_FALSE(expand->IsVisible());
  ASSERT_TRUE(pt::test::UiClick(m_hwnd, u"btn_filter_collapse"));
  EXPECT_FALSE(zone->IsVisible());
  EXPECT_TRUE(Find(u"ctrl_filter_expand")->IsVisible());
  EXPECT_TRUE(expand->IsVisible());
  // The button just clicked goes out of use with the folded zone, so the focus moves to the one
  // that can undo the fold.
  EXPECT_EQ(m_window->pm.GetFocus(), expand);
  EXPECT_EQ(collapse->GetText(), u"Hide");
  // The expand button has only just become visible and needs a position before it can be clicked.
  Layout();
  ASSERT_TRUE(pt::test::UiClick(m_hwnd, u"btn_filter_expand"));
  EXPECT_TRUE(zone->IsVisible());
  EXPECT_FALSE(expand->IsVisible());
  EXPECT_EQ(m_window->pm.GetFocus(), collapse);
  // The focused hide button says what it does in full.
  EXPECT_EQ(collapse->GetText(), u"Hide filters");
}

TEST_F(AllFilesPanelTest, ImagesShowTheWallInTheListsPlace) {
  panel->SelectTab(1);
  Filter(u"filter_file_type")->SelectItem(CChatAllFilesPanel::kFileTypeImages);
  panel->SelectTab(1);
  EXPECT_TRUE(Find(u"image_wall")->IsVisible());
  EXPECT_FALSE(Find(u"chat_search_files_msg_list")->IsVisible());
  EXPECT_FALSE(panel->HasImageTiles());
  auto* tile = panel->GetOrCreateImageTile(u"img1", u"", nullptr);
  ASSERT_NE(tile, nullptr);
  // Tile ids are compared without regard to case, so a second spelling returns the same tile and
  // adds none.
  EXPECT_EQ(panel->GetOrCreateImageTile(u"IMG1", u"", nullptr), tile);
  EXPECT_TRUE(panel->HasImageTiles());
  // A status text is a row of the list, so the list comes back in the wall's place even with the
  // file type on images.
  panel->ShowListStatus(false, u"Nothing here");
  EXPECT_FALSE(Find(u"image_wall")->IsVisible());
  EXPECT_TRUE(Find(u"chat_search_files_msg_list")->IsVisible());
  EXPECT_EQ(Find<CListUIEx>(u"chat_search_files_msg_list")->GetCount(), 1);
}

}  // namespace
