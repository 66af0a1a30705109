// The image viewer's list, hosting and hub rows, in test host windows and in its own window,
// under the running module.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageViewerHost.h"
#include "controls/D2DImageUI.h"
#include "controls/ImageViewerUI.h"
#include "controls/ImageViewerWnd.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "skarn/WindowHelpers.h"
#include "support/module/ImageViewerTestApi.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiSnapshot.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using viewer_test::CViewerHost;
using viewer_test::kHostWithoutViewer;
using viewer_test::kHostWithViewer;
using ViewerApi = CImageViewerTestApi;

namespace {

using viewer_test::NotBlank;
using viewer_test::Sub;

// Works on the one viewer instance and its item list, which are reached through static calls
// rather than through an object of the test. Tests fill the list, show an item in a host or in the
// viewer's window, and read the result back through ViewerApi. Table tests clear the list at the
// start of a row, because it carries over from the row before.
class ImageViewerTest : public viewer_test::ViewerFixture {};

// The ids in list order, as UTF-8 so that a failed comparison prints them readably. Comparing the
// whole vector checks the order as well as the contents.
std::vector<std::string> Ids() {
  std::vector<std::string> ids;
  for (const tagViewerImageItem& item : ViewerApi::Images())
    ids.push_back(pt::Utf16ToUtf8(item.id.View()));
  return ids;
}

// A control that does not exist counts as not shown. A false result therefore doesn't prove that
// the control is there, while a true one does.
bool Shown(DuiLib::CControlUI* control) { return control && control->IsVisible(); }

}  // namespace

// The first call builds the viewer even with both arguments null, and a later call returns the
// same object.
TEST_F(ImageViewerTest, AFirstCreationWithoutACallbackStillBuildsTheImageAndTheAvatar) {
  CImageViewerUI* viewer = CImageViewerUI::GetInstance(nullptr, nullptr);
  ASSERT_TRUE(viewer);
  DuiLib::CControlUI* image = viewer->FindSubControl(u"d2d_pic");
  ASSERT_TRUE(image);
  // Asks the control for its interface, since a plain control with the right name would also be
  // found by the lookup above.
  EXPECT_TRUE(image->GetInterface(u"D2DImage"));
  EXPECT_TRUE(viewer->FindSubControl(u"sender_avatar"));
  EXPECT_EQ(CImageViewerUI::GetInstance(nullptr, nullptr), viewer);
}

// Message items and file items never share the list. Adding an item of the other kind empties it
// first, and the new item then starts the list.
TEST_F(ImageViewerTest, ListRules) {
  struct Row {
    const char* name;
    std::vector<bool> kinds;  // message item flags, in the order added
    std::vector<std::string> expected;
  };
  const Row rows[] = {
      {"message items append", {true, true, true}, {"i0", "i1", "i2"}},
      {"a file item after message items empties the list", {true, true, false}, {"i2"}},
      {"a message item after file items empties it", {false, false, true, true}, {"i2", "i3"}},
      {"a first file item on a fresh list", {false, false}, {"i0", "i1"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CImageViewerUI::ClearImages();
    // The kind last added outlives ClearImages, so clearing alone would let one row influence the
    // next. Adding a message item and clearing again gives every row the same start: an empty list
    // whose last kind is message.
    CImageViewerUI::AddImage(true, false, u"reset", u"", 0);  // the last kind back to message
    CImageViewerUI::ClearImages();
    for (size_t i = 0; i < row.kinds.size(); ++i) {
      // Ids follow the position in the row, so the expected list shows which additions survived:
      // message, message, file leaves only i2.
      Vrel::CStringW id;
      id.Format(u"i%d", static_cast<int>(i));
      CImageViewerUI::AddImage(row.kinds[i], false, id, row.kinds[i] ? u"s" : u"", 0);
    }
    EXPECT_EQ(Ids(), row.expected);
    EXPECT_EQ(ViewerApi::Current(), 0);
  }
}

// Selection needs both the id, compared without case, and the file index to match. When nothing
// matches, the viewer still opens, on the item that was current before.
TEST_F(ImageViewerTest, ShowImageSelectsByIdWithoutCaseAndByIndex) {
  CViewerHost* host = OpenHost(kHostWithViewer, {0, 0, 900, 700});
  ASSERT_TRUE(host);
  struct Row {
    const char* name;
    const char16_t* id;
    int64_t index;
    int before;
    int expected;
  };
  // The list is a, b and two items c with file indexes 1 and 2. For c only the file index can tell
  // them apart: 2 selects position 3, while a match on the id alone would stop at position 2.
  const Row rows[] = {
      {.name = "the id in another case", .id = u"B", .index = 0, .before = 0, .expected = 1},
      {.name = "the id with its file index", .id = u"c", .index = 2, .before = 0, .expected = 3},
      {.name = "an index that does not match keeps the current one",
       .id = u"a",
       .index = 5,
       .before = 2,
       .expected = 2},
      {.name = "an id that no item has keeps the current one",
       .id = u"zz",
       .index = 0,
       .before = 1,
       .expected = 1},
      {.name = "an empty id keeps the current one",
       .id = u"",
       .index = 0,
       .before = 3,
       .expected = 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CImageViewerUI::ClearImages();
    CImageViewerUI::AddImage(true, false, u"a", u"s", 0);
    CImageViewerUI::AddImage(true, false, u"b", u"s", 0);
    CImageViewerUI::AddImage(true, true, u"c", u"s", 1);
    CImageViewerUI::AddImage(true, true, u"c", u"s", 2);
    // Starts from a known position, so a row that expects the current item to be kept can be told
    // from one that fell back to the first.
    ViewerApi::SetCurrent(row.before);
    CImageViewerUI::ShowImage(&host->pm, row.id, row.index, false);
    EXPECT_EQ(ViewerApi::Current(), row.expected);
    EXPECT_TRUE(ViewerApi::Viewer()->IsVisible());
  }
}

// Removing an item before the current one lowers the index, so the same picture stays current.
// Removing the current one keeps the index, which then names the item that followed. If none
// followed, the viewer closes.
TEST_F(ImageViewerTest, RemovalRules) {
  CViewerHost* host = OpenHost(kHostWithViewer, {0, 0, 900, 700});
  ASSERT_TRUE(host);
  struct Row {
    const char* name;
    int count;
    int current;
    const char16_t* removed;
    std::vector<std::string> left;
    int expectedCurrent;
    bool stillShown;
    bool previousShown;
    bool nextShown;
  };
  // In the first row m2 is current at 2, and without m0 it is at 1. In the second, M1 matches m1
  // without case, and index 1 then means m2. In the fourth, the index stays at 2 although two
  // items are left, and the viewer is closed.
  const Row rows[] = {
      {.name = "one before the current item shifts the index",
       .count = 4,
       .current = 2,
       .removed = u"m0",
       .left = {"m1", "m2", "m3"},
       .expectedCurrent = 1,
       .stillShown = true,
       .previousShown = true,
       .nextShown = true},
      {.name = "the current item in the middle",
       .count = 4,
       .current = 1,
       .removed = u"M1",
       .left = {"m0", "m2", "m3"},
       .expectedCurrent = 1,
       .stillShown = true,
       .previousShown = true,
       .nextShown = true},
      {.name = "one after the current item",
       .count = 3,
       .current = 0,
       .removed = u"m2",
       .left = {"m0", "m1"},
       .expectedCurrent = 0,
       .stillShown = true,
       .previousShown = false,
       .nextShown = true},
      {.name = "the current item that is the last closes",
       .count = 3,
       .current = 2,
       .removed = u"m2",
       .left = {"m0", "m1"},
       .expectedCurrent = 2,
       .stillShown = false,
       .previousShown = true,
       .nextShown = false},
      {.name = "the only item closes",
       .count = 1,
       .current = 0,
       .removed = u"m0",
       .left = {},
       .expectedCurrent = 0,
       .stillShown = false,
       .previousShown = false,
       .nextShown = false},
      {.name = "an id that no item has",
       .count = 2,
       .current = 1,
       .removed = u"x",
       .left = {"m0", "m1"},
       .expectedCurrent = 1,
       .stillShown = true,
       .previousShown = true,
       .nextShown = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CImageViewerUI::ClearImages();
    AddMessageItems(row.count);
    // The empty id opens the viewer without choosing an item; the row's own position is set
    // afterwards.
    CImageViewerUI::ShowImage(&host->pm, u"", 0, false);
    ViewerApi::SetCurrent(row.current);
    CImageViewerUI::RemoveImage(row.removed);
    EXPECT_EQ(Ids(), row.left);
    EXPECT_EQ(ViewerApi::Current(), row.expectedCurrent);
    EXPECT_EQ(ViewerApi::Viewer()->IsVisible(), row.stillShown);
    // The buttons are compared only while the viewer is open, so their expected values have no
    // effect in the rows that close it.
    if (row.stillShown) {
      EXPECT_EQ(Shown(Sub(u"btn_previous")), row.previousShown);
      EXPECT_EQ(Shown(Sub(u"btn_next")), row.nextShown);
    }
  }
}

TEST_F(ImageViewerTest, RemovingFromAnEmptyListDoesNothing) {
  // Makes sure the viewer exists, so the removal meets a real viewer with an empty list.
  CImageViewerUI::GetInstance(nullptr, nullptr);
  CImageViewerUI::RemoveImage(u"m0");
  EXPECT_TRUE(ViewerApi::Images().empty());
}

// In place, the viewer becomes a child of the host's area and hides the chat panel there. Closing
// must show the panel again, or the area would stay empty.
TEST_F(ImageViewerTest, ShownInPlaceItTakesThePlaceOfTheChatPanelAndGivesItBack) {
  CViewerHost* host = OpenHost(kHostWithViewer, {0, 0, 900, 700});
  ASSERT_TRUE(host);
  AddMessageItems(2);
  CImageViewerUI::ShowImage(&host->pm, u"m1", 0, false);
  EXPECT_EQ(ViewerApi::Viewer()->GetParent(), host->Area());
  EXPECT_FALSE(host->ChatPanel()->IsVisible());
  EXPECT_TRUE(ViewerApi::Viewer()->IsVisible());
  EXPECT_FALSE(ViewerApi::Viewer()->IsInWindow());
  CImageViewerUI::CloseViewer();
  EXPECT_TRUE(host->ChatPanel()->IsVisible());
  EXPECT_FALSE(ViewerApi::Viewer()->IsVisible());
}

// There is one viewer for all hosts, so showing it in another host takes it out of the first. Each
// move has to restore the chat panel of the host it leaves and hide that of the host it enters.
TEST_F(ImageViewerTest, MovesBetweenTwoHosts) {
  CViewerHost* first = OpenHost(kHostWithViewer, {0, 0, 900, 700});
  CViewerHost* second = OpenHost(kHostWithoutViewer, {100, 100, 800, 600});
  ASSERT_TRUE(first && second);
  AddMessageItems(3);
  CImageViewerUI::ShowImage(&first->pm, u"m0", 0, false);
  ASSERT_EQ(ViewerApi::Viewer()->GetParent(), first->Area());

  CImageViewerUI::ShowImage(&second->pm, u"m2", 0, false);
  EXPECT_EQ(ViewerApi::Viewer()->GetParent(), second->Area());
  // The paint manager has to change along with the parent, because layout, painting and
  // notifications go through it.
  EXPECT_EQ(ViewerApi::Viewer()->GetManager(), &second->pm);
  // An index of -1 means that the old area no longer lists the viewer. An entry left there would
  // put one control under two parents.
  EXPECT_EQ(first->Area()->GetItemIndex(ViewerApi::Viewer()), -1);
  EXPECT_TRUE(first->ChatPanel()->IsVisible()) << "the first host's chat panel comes back";
  EXPECT_FALSE(second->ChatPanel()->IsVisible());
  EXPECT_EQ(ViewerApi::Current(), 2);

  CImageViewerUI::ShowImage(&first->pm, u"m1", 0, false);
  EXPECT_EQ(ViewerApi::Viewer()->GetParent(), first->Area());
  EXPECT_TRUE(second->ChatPanel()->IsVisible());
  EXPECT_FALSE(first->ChatPanel()->IsVisible());
}

// Setting a null container withdraws a host whose window lives on. The viewer closes, loses its
// parent and gives the chat panel back.
TEST_F(ImageViewerTest, AHostRemovedWhileTheViewerSitsThereClosesIt) {
  CViewerHost* first = OpenHost(kHostWithViewer, {0, 0, 900, 700});
  CViewerHost* second = OpenHost(kHostWithoutViewer, {100, 100, 800, 600});
  ASSERT_TRUE(first && second);
  AddMessageItems(1);
  CImageViewerUI::ShowImage(&second->pm, u"m0", 0, false);
  CImageViewerUI::SetHostContainer(&second->pm, nullptr);
  EXPECT_FALSE(ViewerApi::Viewer()->IsVisible());
  EXPECT_EQ(ViewerApi::Viewer()->GetParent(), nullptr);
  EXPECT_TRUE(second->ChatPanel()->IsVisible());
  EXPECT_TRUE(ViewerApi::HasHost(&second->pm)) << "a removed host stays mapped to nothing";
  EXPECT_EQ(ViewerApi::Host(&second->pm), nullptr);
}

// A DuiLib container normally deletes its children when it is destroyed, so the viewer must be out
// of the tree before the window's controls go. This has to hold both for a viewer created with the
// host's layout and for one attached later.
TEST_F(ImageViewerTest, AHostWindowDestroyedWhileTheViewerSitsThereLetsItGoFirst) {
  struct Row {
    const char* name;
    bool viewerInLayout;  // built into the host's layout, else attached to its area
  };
  for (const Row& row : {Row{"built into its layout", true}, Row{"attached to it", false}}) {
    SCOPED_TRACE(row.name);
    CViewerHost* doomed =
        OpenHost(row.viewerInLayout ? kHostWithViewer : kHostWithoutViewer, {0, 0, 900, 700});
    ASSERT_TRUE(doomed);
    AddMessageItems(2);
    CImageViewerUI::ShowImage(&doomed->pm, u"m1", 0, false);
    CImageViewerUI* viewer = ViewerApi::Viewer();
    ASSERT_EQ(viewer->GetParent(), doomed->Area());
    // Taken while the host is alive. After the window is gone it serves only as a key to look up,
    // and is not followed.
    DuiLib::CPaintManagerUI* gone = &doomed->pm;
    DestroyWindow(doomed->GetHWND());
    Pump();

    ASSERT_EQ(ViewerApi::Viewer(), viewer) << "the viewer outlives its host";
    EXPECT_EQ(viewer->GetParent(), nullptr);
    // Unlike a host whose container was set to null, a destroyed one loses its entry altogether. A
    // later window could get the same address and would find the old entry.
    EXPECT_FALSE(ViewerApi::HasHost(gone));
    EXPECT_FALSE(viewer->IsVisible());

    // A new host shows that the viewer is still usable after losing its parent, and not merely
    // still allocated.
    CViewerHost* next = OpenHost(kHostWithoutViewer, {50, 50, 750, 550});
    ASSERT_TRUE(next);
    CImageViewerUI::ShowImage(&next->pm, u"m0", 0, false);
    EXPECT_EQ(viewer->GetParent(), next->Area());
    EXPECT_TRUE(viewer->IsVisible());
    // Destroys the second host as well, so the next row starts with the viewer attached to
    // nothing.
    DestroyWindow(next->GetHWND());
    Pump();
  }
}

// The viewer's window is created hidden, ahead of any use, and is then only shown and hidden. The
// test follows the viewer from the host into that window and back.
TEST_F(ImageViewerTest, OpensInItsOwnWindowAndComesBack) {
  CViewerHost* host = OpenHost(kHostWithViewer, {0, 0, 900, 700});
  ASSERT_TRUE(host);
  CImageViewerWnd* window = ViewerApi::Window();
  ASSERT_TRUE(window);
  HWND hwnd = window->GetHWND();
  ASSERT_TRUE(IsWindow(hwnd));
  EXPECT_FALSE(IsWindowVisible(hwnd));
  WCHAR className[64] = {};
  GetClassNameW(hwnd, className, 64);
  EXPECT_EQ(std::u16string(className), u"ImageViewerWnd");
  EXPECT_TRUE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED);
  EXPECT_TRUE(GetPropW(hwnd, Skarn::MagicWindowPropertyName()));
  // The window is registered like any other host, so the viewer moves into it by the same mapping.
  EXPECT_TRUE(ViewerApi::HasHost(window->GetPaintManager()));

  AddMessageItems(2);
  CImageViewerUI::ShowImage(&host->pm, u"m1", 0, true);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_TRUE(ViewerApi::Viewer()->IsInWindow());
  EXPECT_EQ(ViewerApi::Viewer()->GetParent(), window->GetHostContainer());
  // Inside its own window there is nothing left to dock out of, so the button is hidden.
  EXPECT_FALSE(Shown(Sub(u"btn_dock_out")));
  EXPECT_TRUE(host->ChatPanel()->IsVisible()) << "the chat panel is not the window's";

  // While the window is shown, opening from the host shows it there again.
  CImageViewerUI::ShowImage(&host->pm, u"m0", 0, false);
  EXPECT_TRUE(ViewerApi::Viewer()->IsInWindow());

  // Closing the window only hides it.
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
  Pump();
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_FALSE(IsWindowVisible(hwnd));

  // The same call as above with the opposite result: what decides is whether the viewer's window
  // is visible at that moment.
  CImageViewerUI::ShowImage(&host->pm, u"m0", 0, false);
  EXPECT_FALSE(ViewerApi::Viewer()->IsInWindow()) << "a hidden window gives the viewer back";
  EXPECT_EQ(ViewerApi::Viewer()->GetParent(), host->Area());
}

// The last argument of the second OpenHost leaves that host out of the mapping. With no container
// to sit in, the viewer opens in its own window although the call asked for in place.
TEST_F(ImageViewerTest, AHostThatIsNotMappedOpensTheViewerWindow) {
  CViewerHost* host = OpenHost(kHostWithViewer, {0, 0, 900, 700});
  CViewerHost* stranger = OpenHost(kHostWithoutViewer, {10, 10, 600, 400}, false);
  ASSERT_TRUE(host && stranger);
  AddMessageItems(1);
  CImageViewerUI::ShowImage(&stranger->pm, u"m0", 0, false);
  EXPECT_TRUE(ViewerApi::Viewer()->IsInWindow());
  EXPECT_TRUE(IsWindowVisible(ViewerApi::Window()->GetHWND()));
}

TEST_F(ImageViewerTest, TheDockOutButtonMovesTheViewerIntoItsWindowAndCloseHidesIt) {
  CViewerHost* host = OpenHost(kHostWithViewer, {0, 0, 900, 700});
  ASSERT_TRUE(host);
  AddMessageItems(3);
  CImageViewerUI::ShowImage(&host->pm, u"m1", 0, false);
  // Lays out the host so that the button is in place before it is used.
  host->Layout();
  ASSERT_TRUE(Sub(u"btn_dock_out"));
  host->pm.SendNotify(Sub(u"btn_dock_out"), DUI_MSGTYPE_CLICK);
  EXPECT_TRUE(ViewerApi::Viewer()->IsInWindow());

  // After docking out, the buttons belong to the window's paint manager, so the clicks must go
  // through that one and no longer through the host's.
  DuiLib::CPaintManagerUI* windowManager = ViewerApi::Window()->GetPaintManager();
  windowManager->SendNotify(Sub(u"btn_next"), DUI_MSGTYPE_CLICK);
  EXPECT_EQ(ViewerApi::Current(), 2);
  windowManager->SendNotify(Sub(u"btn_next"), DUI_MSGTYPE_CLICK);
  EXPECT_EQ(ViewerApi::Current(), 2) << "no step past the last item";
  // Three clicks from index 2 go to 1, to 0, and then nowhere. They follow each other without
  // advancing the clock, so the buttons have no pause such as the arrow keys have.
  windowManager->SendNotify(Sub(u"btn_previous"), DUI_MSGTYPE_CLICK);
  windowManager->SendNotify(Sub(u"btn_previous"), DUI_MSGTYPE_CLICK);
  windowManager->SendNotify(Sub(u"btn_previous"), DUI_MSGTYPE_CLICK);
  EXPECT_EQ(ViewerApi::Current(), 0) << "no step before the first item";

  windowManager->SendNotify(Sub(u"btn_close"), DUI_MSGTYPE_CLICK);
  EXPECT_FALSE(IsWindowVisible(ViewerApi::Window()->GetHWND()));
  EXPECT_FALSE(ViewerApi::Viewer()->IsVisible());
}

// Sends module notifications one block at a time and checks their effect on the list and on the
// shown state. Each block resets the viewer first, so blocks don't depend on each other.
TEST_F(ImageViewerTest, HubRows) {
  CViewerHost* host = OpenHost(kHostWithViewer, {0, 0, 900, 700});
  ASSERT_TRUE(host);
  // Builds either three message items with m1 current or two file items with w1 current. It then
  // puts the state controls into a neutral position.
  auto reset = [&](bool messageItems) {
    CImageViewerUI::ClearImages();
    if (messageItems) {
      AddMessageItems(3);
    } else {
      CImageViewerUI::AddImage(false, false, u"w0", u"", 0);
      CImageViewerUI::AddImage(false, false, u"w1", u"", 0);
    }
    CImageViewerUI::ShowImage(&host->pm, messageItems ? u"m1" : u"w1", 0, false);
    // Opening an item starts a load that can leave one of these panels showing. Hiding them here
    // means that a panel seen later comes from the notification under test.
    for (const char16_t* name : {u"win_loading", u"win_loadfail", u"win_waitingMask"})
      if (Sub(name)) Sub(name)->SetVisible(false);
    for (const char16_t* name : {u"d2d_pic", u"btn_download"})
      if (Sub(name)) Sub(name)->SetVisible(true);
  };

  {
    SCOPED_TRACE("301 with the wide layout does nothing, with the narrow one closes");
    reset(true);
    // The wParam tells whether the layout is wide. Only the narrow one, 0, closes the viewer and
    // brings the chat panel back.
    Send(kNotifyMainFrameWideLayout, 1, 0);
    EXPECT_TRUE(ViewerApi::Viewer()->IsVisible());
    Send(kNotifyMainFrameWideLayout, 0, 0);
    EXPECT_FALSE(ViewerApi::Viewer()->IsVisible());
    EXPECT_TRUE(host->ChatPanel()->IsVisible());
  }
  {
    SCOPED_TRACE("152 removes the message");
    reset(true);
    // The id differs in case from the item's m0. The current index goes from 1 to 0 because the
    // removed item stood before it.
    tagStringTriple triple{u"s", u"M0", u"", 0, 0};
    Send(kNotifyMessageDeleted, 0, reinterpret_cast<LPARAM>(&triple));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(ViewerApi::Current(), 0);
    // A notification without a record must be ignored, so both remaining items stay.
    Send(kNotifyMessageDeleted, 0, 0);
    EXPECT_EQ(ViewerApi::Images().size(), 2u);
  }
  {
    SCOPED_TRACE("222 removes the revoked message when its result is set");
    reset(true);
    ns_kavo_messager::MessageChangeInfo change;
    change.messageId = u"m2";
    change.sessionId = u"s";
    // A result of 0 means that the revocation did not take effect, so the message keeps its place
    // in the list.
    Send(kNotifyMessageRevoked, 0, reinterpret_cast<LPARAM>(&change));
    EXPECT_EQ(ViewerApi::Images().size(), 3u);
    Send(kNotifyMessageRevoked, 1, reinterpret_cast<LPARAM>(&change));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"m0", "m1"}));
  }
  {
    SCOPED_TRACE("177 removes a file item for kinds 4, 5, 7 and 8");
    for (int kind :
         {FileEvent_Shared, FileEvent_Uploaded, FileEvent_Removed, FileEvent_Downloaded}) {
      // The reset runs for each kind, since every pass removes w0 and the next one needs it back.
      reset(false);
      tagFileEventInfo event;
      event.kind = kind;
      // The id of the file travels in s2 and is matched without case.
      event.s2 = u"W0";
      Send(kNotifyFileEvent, 0, reinterpret_cast<LPARAM>(&event));
      EXPECT_EQ(Ids(), (std::vector<std::string>{"w1"})) << "kind " << kind;
    }
    reset(false);
    tagFileEventInfo other;
    other.kind = FileEvent_InfoUpdated;
    other.s2 = u"w0";
    Send(kNotifyFileEvent, 0, reinterpret_cast<LPARAM>(&other));
    EXPECT_EQ(ViewerApi::Images().size(), 2u) << "other kinds keep the item";
  }
  {
    SCOPED_TRACE("177 kind 0 on the current file item shows the busy state");
    reset(false);
    tagFileEventInfo event;
    event.kind = FileEvent_Progress;
    // Progress on an item that is not on screen must not cover the picture that is. The same
    // record is then sent again with the current item's id.
    event.s2 = u"w0";  // not the current one
    Send(kNotifyFileEvent, 0, reinterpret_cast<LPARAM>(&event));
    EXPECT_FALSE(Shown(Sub(u"win_loading")));
    event.s2 = u"W1";
    Send(kNotifyFileEvent, 0, reinterpret_cast<LPARAM>(&event));
    EXPECT_TRUE(Shown(Sub(u"win_loading")));
    EXPECT_TRUE(Shown(Sub(u"win_waitingMask")));
    EXPECT_FALSE(Shown(Sub(u"d2d_pic")));
  }
  {
    SCOPED_TRACE("177 kind 0 with a message item current does nothing");
    reset(true);
    tagFileEventInfo event;
    event.kind = FileEvent_Progress;
    // The id matches the current item, but that item is a message, so a file event must not touch
    // it.
    event.s2 = u"m1";
    Send(kNotifyFileEvent, 0, reinterpret_cast<LPARAM>(&event));
    EXPECT_FALSE(Shown(Sub(u"win_loading")));
  }
  {
    SCOPED_TRACE("148 with a failure on the current message shows the failed state");
    reset(true);
    // Session and id match, but the item has file index 0 and the record has 1, so the failure
    // belongs to another picture.
    tagStringTriple other{u"s", u"m1", u"", 1, 0};  // another file index
    Send(kNotifyMessageSendResult, kMessengerFailedResult, reinterpret_cast<LPARAM>(&other));
    EXPECT_FALSE(Shown(Sub(u"win_loadfail")));
    tagStringTriple ok{u"s", u"M1", u"", 0, 0};
    Send(kNotifyMessageSendResult, 0, reinterpret_cast<LPARAM>(&ok));
    EXPECT_FALSE(Shown(Sub(u"win_loadfail"))) << "a result of 0 is no failure";
    // The same record as before with a failing result, which shows that the result alone made the
    // difference.
    Send(kNotifyMessageSendResult, kMessengerFailedResult, reinterpret_cast<LPARAM>(&ok));
    EXPECT_TRUE(Shown(Sub(u"win_loadfail")));
    EXPECT_TRUE(Shown(Sub(u"win_waitingMask")));
    EXPECT_FALSE(Shown(Sub(u"win_loading")));
    EXPECT_FALSE(Shown(Sub(u"btn_download")));
    EXPECT_FALSE(Shown(Sub(u"d2d_pic")));
  }
  {
    SCOPED_TRACE("148 matches the file index from both halves");
    // The index 8589934599 is wider than 32 bits. The record carries it as two numbers, the low
    // half 7 and the high half 2.
    CImageViewerUI::ClearImages();
    CImageViewerUI::AddImage(true, true, u"big", u"s", (int64_t{2} << 32) | 7);
    CImageViewerUI::ShowImage(&host->pm, u"big", (int64_t{2} << 32) | 7, false);
    // Clears what the opening load may have left, so the check below sees only the notification.
    Sub(u"win_loadfail")->SetVisible(false);
    // Only the low half matches. A comparison cut to 32 bits would take this for the current item
    // and show the failure.
    tagStringTriple low{u"s", u"big", u"", 7, 0};
    Send(kNotifyMessageSendResult, 1, reinterpret_cast<LPARAM>(&low));
    EXPECT_FALSE(Shown(Sub(u"win_loadfail")));
    tagStringTriple both{u"s", u"big", u"", 7, 2};
    Send(kNotifyMessageSendResult, 1, reinterpret_cast<LPARAM>(&both));
    EXPECT_TRUE(Shown(Sub(u"win_loadfail")));
  }
  {
    SCOPED_TRACE("307 and 329 do nothing yet");
    // Both notifications are sent with empty arguments and must leave the open viewer and its
    // three items as they are.
    reset(true);
    Send(kNotifyStarredMessagesChanged, 0, 0);
    Send(kNotifyMessageImageDownloading, 0, 0);
    EXPECT_TRUE(ViewerApi::Viewer()->IsVisible());
    EXPECT_EQ(ViewerApi::Images().size(), 3u);
  }
}

// Renders the same item in both places. This catches a viewer that is in the right tree but paints
// nothing there.
TEST_F(ImageViewerTest, SnapshotsInPlaceAndInItsWindowAreNotBlank) {
  CViewerHost* host = OpenHost(kHostWithViewer, {0, 0, 900, 700});
  ASSERT_TRUE(host);
  AddMessageItems(2);
  CImageViewerUI::ShowImage(&host->pm, u"m0", 0, false);
  host->Layout();
  EXPECT_TRUE(NotBlank(pt::test::UiImage(host->GetHWND())));
  CImageViewerUI::ShowImage(&host->pm, u"m0", 0, true);
  // Handles the messages that showing the window has queued before the picture of it is taken.
  Pump();
  EXPECT_TRUE(NotBlank(pt::test::UiImage(ViewerApi::Window()->GetHWND())));
}

// Ends the module while the viewer is in its own window with timers pending, after the host has
// already gone.
TEST_F(ImageViewerTest, AfterTermModuleNoViewerWindowOrTimerIsLeft) {
  CViewerHost* host = OpenHost(kHostWithViewer, {0, 0, 900, 700});
  ASSERT_TRUE(host);
  AddMessageItems(2);
  CImageViewerUI::ShowImage(&host->pm, u"m0", 0, true);
  ViewerApi::MagnifyBy(0.5f);  // leaves the relayout and tip timers running
  DestroyWindow(host->GetHWND());
  Pump();
  StopModule();
  // GetInstance would build a new viewer here, so the check uses the call that only looks for one.
  EXPECT_EQ(CImageViewerUI::GetExisting(), nullptr);
  EXPECT_EQ(pt::test::UiCountWindowsByClass(u"ImageViewerWnd"), 0);
  // Longer than the two seconds of the tip and the 10 ms of the relayout, so both would have come
  // due by then.
  Advance(5000);  // a timer left behind would fire into a deleted viewer
}
