// What the library gives a combo and its drop-down: keyboard navigation among items, the
// search field's limit, switches, prompt and raw messages, resources borrowed from another
// window's manager, focus that stays out of a popup, the anti-aliased polyline and the
// floating-label frame.

#include <gtest/gtest.h>

#include <string>

#include "duilib/UIlib.h"
#include "support/platform/DesktopFixture.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"

using namespace DuiLib;
using pt::DisplayKind;

namespace {

// A container of five list items; the ones named in `disabled` and `hidden` cannot be reached.
struct Items {
  // Each digit in `disabled` or `hidden` is an item index. The loop looks for the character u'0' +
  // i, so u"2" touches item 2 and an empty string leaves all five reachable. One character per
  // item is enough because the indices stay below ten.
  Items(std::u16string_view disabled, std::u16string_view hidden) {
    for (int i = 0; i < 5; ++i) {
      auto* item = new CListContainerElementUI;
      item->SetEnabled(disabled.find(char16_t(u'0' + i)) == std::u16string_view::npos);
      item->SetVisible(hidden.find(char16_t(u'0' + i)) == std::u16string_view::npos);
      box.Add(item);
    }
    box.Add(new CLabelUI);  // index 5: not a list item
  }
  CContainerUI box;
};

}  // namespace

// The search begins at `from` itself and then steps in the given direction. With item 2 enabled,
// from 2 gives 2; with it disabled, forward gives 3. From 1 backward with item 1 disabled gives 0.
TEST(ContainerNextItem, SkipsWhatCannotBeSelected) {
  struct Row {
    const char* name;
    std::u16string_view disabled;
    std::u16string_view hidden;
    // The box holds indices 0 to 5, so the rows with 6 and -1 probe the first position outside at
    // either end.
    int from;
    bool forward;
    // -1 stands for no reachable item, whether the search ran out, began outside the box or met
    // only the label.
    int expected;
  };
  const Row rows[] = {
      {.name = "the item itself",
       .disabled = u"",
       .hidden = u"",
       .from = 2,
       .forward = true,
       .expected = 2},
      {.name = "a disabled one is passed",
       .disabled = u"2",
       .hidden = u"",
       .from = 2,
       .forward = true,
       .expected = 3},
      {.name = "a hidden one is passed",
       .disabled = u"",
       .hidden = u"3",
       .from = 3,
       .forward = true,
       .expected = 4},
      {.name = "backward",
       .disabled = u"1",
       .hidden = u"",
       .from = 1,
       .forward = false,
       .expected = 0},
      {.name = "not a list item",
       .disabled = u"",
       .hidden = u"",
       .from = 5,
       .forward = true,
       .expected = -1},
      {.name = "nothing before",
       .disabled = u"0",
       .hidden = u"",
       .from = 0,
       .forward = false,
       .expected = -1},
      {.name = "past the end",
       .disabled = u"",
       .hidden = u"",
       .from = 6,
       .forward = true,
       .expected = -1},
      {.name = "before the start",
       .disabled = u"",
       .hidden = u"",
       .from = -1,
       .forward = false,
       .expected = -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Items items(row.disabled, row.hidden);
    EXPECT_EQ(items.box.GetNextItem(row.from, row.forward), row.expected);
  }
}

// ---- the search field --------------------------------------------------------------------

namespace {

// A search field without a window: the XML is built against `pm`, and the struct registers itself
// as the notifier that counts text changes. Nothing here deletes `root`; it is handed to the
// manager by AttachDialog.
struct Field : INotifyUI {
  Field() {
    CDialogBuilder builder;
    root = builder.Create(
        u"<Window><HorizontalLayout><RichEdit name=\"re\" multiline=\"false\" "
        u"autohscroll=\"true\" rich=\"false\" wantreturn=\"false\"/></HorizontalLayout></Window>",
        nullptr, nullptr, &pm);
    // FindControl below searches the attached tree, so the root has to be attached before the edit
    // can be looked up by name.
    pm.AttachDialog(root);
    pm.AddNotifier(this);
    // With no window to size the tree, the layout is given by hand. It is as large as the
    // recording DCs that the paint test uses.
    root->SetPos({0, 0, 200, 30});
    edit = static_cast<CRichEditUI*>(pm.FindControl(u"re")->GetInterface(u"RichEdit"));
    // A rich edit reports text changes when its event mask asks for them. `changes` relies on this
    // mask.
    edit->SetEventMask(ENM_CHANGE);
  }
  void Notify(TNotifyUI& msg) override {
    if (msg.sType == DUI_MSGTYPE_TEXTCHANGED) ++changes;
  }
  CPaintManagerUI pm;
  CControlUI* root = nullptr;
  CRichEditUI* edit = nullptr;
  int changes = 0;
};

}  // namespace

// Text is entered behind what is already there and cut to the room left. With limit 5, "abc"
// leaves two units, so "defg" gives "abcde". The emoji takes two UTF-16 units; with limit 3 and
// "ab" one is left, and since half a pair would be broken text, nothing goes in.
TEST(SearchField, TheLimitAndTheSingleLineCutWhatIsEntered) {
  struct Row {
    const char* name;
    // 0 means no limit, which the row of 300 characters relies on.
    int limit;
    std::u16string start;
    std::u16string entered;
    std::u16string expected;
    // Counts what ReplaceSel raises. An entry that leaves the text as it was, such as one into a
    // full field, must raise none.
    int changes;
  };
  const Row rows[] = {
      {.name = "within the limit",
       .limit = 5,
       .start = u"ab",
       .entered = u"cd",
       .expected = u"abcd",
       .changes = 1},
      {.name = "cut at the limit",
       .limit = 5,
       .start = u"abc",
       .entered = u"defg",
       .expected = u"abcde",
       .changes = 1},
      {.name = "full: nothing changes",
       .limit = 3,
       .start = u"abc",
       .entered = u"d",
       .expected = u"abc",
       .changes = 0},
      {.name = "line breaks dropped",
       .limit = 0,
       .start = u"",
       .entered = u"a\r\nb",
       .expected = u"ab",
       .changes = 1},
      {.name = "a pair is not split",
       .limit = 3,
       .start = u"ab",
       .entered = u"\U0001F600",
       .expected = u"ab",
       .changes = 0},
      {.name = "no limit",
       .limit = 0,
       .start = u"",
       .entered = std::u16string(300, u'x'),
       .expected = std::u16string(300, u'x'),
       .changes = 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Field f;
    f.edit->SetLimitText(row.limit);
    f.edit->SetText(row.start.c_str());
    f.edit->SetSel(-1, -1);
    // An empty range at the end of the start text puts the caret there, so ReplaceSel appends. If
    // text were still selected, it would be overwritten and the limit would be measured against a
    // shorter text.
    f.edit->SetSel(static_cast<long>(row.start.size()), static_cast<long>(row.start.size()));
    // Setting up the start text may have counted as a change, so the counter starts again just
    // before the step under test.
    f.changes = 0;
    f.edit->ReplaceSel(row.entered.c_str());
    EXPECT_EQ(f.edit->GetText(), row.expected.c_str());
    EXPECT_EQ(f.changes, row.changes);
  }
}

// The four flags read back what the XML in Field set. The prompt is painted while the field is
// empty and gives way to the text afterwards, so both paints leave exactly one text item.
TEST(SearchField, AttributesAndPrompt) {
  Field f;
  EXPECT_FALSE(f.edit->IsMultiLine());
  EXPECT_TRUE(f.edit->IsAutoHScroll());
  EXPECT_FALSE(f.edit->IsRich());
  EXPECT_FALSE(f.edit->IsWantReturn());
  f.edit->SetPromptText(u"Search");
  HDC dc = pt::CreateRecordingDC(200, 30, 96);
  f.edit->PaintText(dc);
  auto texts = pt::testing::TextItems(dc);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, u"Search");
  DeleteDC(dc);
  // With text, only the text shows.
  f.edit->SetText(u"abc");
  // A new recording starts empty, so the single item found below can come from the second paint
  // alone.
  dc = pt::CreateRecordingDC(200, 30, 96);
  f.edit->PaintText(dc);
  texts = pt::testing::TextItems(dc);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, u"abc");
  DeleteDC(dc);
}

TEST(SearchField, RawMessagesTypeOnlyWhileFocused) {
  Field f;
  // Starts as true so that the false expected below must have been written by the handler.
  bool handled = true;
  f.edit->MessageHandler(WM_CHAR, u'a', 0, handled);
  EXPECT_FALSE(handled);
  EXPECT_EQ(f.edit->GetText(), u"");
  f.pm.SetFocus(f.edit);
  ASSERT_TRUE(f.edit->IsFocused());
  f.edit->MessageHandler(WM_CHAR, u'a', 0, handled);
  EXPECT_TRUE(handled);
  f.edit->MessageHandler(WM_CHAR, u'b', 0, handled);
  f.edit->MessageHandler(WM_CHAR, VK_BACK, 0, handled);
  // The backspace takes away the "b" and Return adds nothing to this single-line field, so "a" is
  // left.
  f.edit->MessageHandler(WM_CHAR, VK_RETURN, 0, handled);
  EXPECT_EQ(f.edit->GetText(), u"a");
  // Focus does not make the field claim whatever it is sent: a mouse move is still reported as not
  // handled.
  f.edit->MessageHandler(WM_MOUSEMOVE, 0, 0, handled);
  EXPECT_FALSE(handled);
}

// ---- a popup's manager ------------------------------------------------------------------

class PopupManagerTest : public pt::testing::DesktopFixture {};

TEST_F(PopupManagerTest, ResourcesMissingHereComeFromTheParent) {
  // Declared before `popup`, so it is destroyed after the manager that borrows from it.
  CPaintManagerUI owner;
  owner.AddFont(3, u"Segoe UI", 17, true);
  owner.AddDefaultAttributeList(u"VerticalLayout", u"bkcolor=\"#FF112233\"");
  CPaintManagerUI popup;
  popup.AddFont(4, u"Tahoma", 9, false);
  EXPECT_EQ(popup.GetDefaultAttributeList(u"VerticalLayout"), nullptr);
  // From here a lookup that fails in `popup` goes on to `owner`: font 3 exists only there, font 4
  // only in the popup. The attribute list is found too, though it is asked for in lower case.
  popup.SetUseParentResource(&owner);
  EXPECT_EQ(popup.GetFontInfo(3)->iSize, 17);
  EXPECT_EQ(popup.GetFontInfo(4)->iSize, 9) << "its own fonts first";
  EXPECT_EQ(std::u16string(popup.GetDefaultAttributeList(u"verticallayout")),
            u"bkcolor=\"#FF112233\"");
  // A manager that was its own parent would send a failed lookup back to itself. The call leaves
  // no parent at all, not even the earlier `owner`.
  popup.SetUseParentResource(&popup);
  EXPECT_EQ(popup.GetParentResource(), nullptr) << "never its own parent";
}

// Two kinds of focus are told apart: the control that the manager regards as focused, and the
// window that has the keyboard. The manager's focus moves in both passes, the window's only when
// it is not asked to stay out.
TEST_F(PopupManagerTest, FocusMovesWithoutTheWindowWhenAsked) {
  HWND owner = pt::testing::PlainPopup({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  SetForegroundWindow(owner);
  SetFocus(owner);
  HWND popupWnd = pt::testing::PlainPopup({0, 100, 100, 200}, WS_POPUP | WS_VISIBLE);
  // Showing the second popup may have activated it, so the foreground and the focus go back to
  // `owner` before anything is measured.
  SetForegroundWindow(owner);
  SetFocus(owner);
  for (bool noWindowFocus : {true, false}) {
    SCOPED_TRACE(noWindowFocus ? "kept out" : "plain");
    CPaintManagerUI pm;
    pm.Init(popupWnd);
    pm.SetNoWindowFocus(noWindowFocus);
    CDialogBuilder builder;
    CControlUI* root =
        builder.Create(u"<Window><VerticalLayout><Edit name=\"e\"/></VerticalLayout></Window>",
                       nullptr, nullptr, &pm);
    pm.AttachDialog(root);
    pm.SetFocus(pm.FindControl(u"e"));
    EXPECT_EQ(pm.GetFocus(), pm.FindControl(u"e"));
    // Compares two truths: the owner still has the keyboard exactly when the manager was told to
    // keep the window out.
    EXPECT_EQ(GetFocus() == owner, noWindowFocus);
    // The plain pass takes the focus away from the owner, so it is given back before the next
    // step.
    SetFocus(owner);
  }
  DestroyWindow(popupWnd);
  DestroyWindow(owner);
}

// ---- drawing ----------------------------------------------------------------------------

TEST(ComboDrawing, PolylineIsOneAntialiasedFigureWithAFractionalPen) {
  // Of the three calls, the first alone may leave an item. Its three points must become one open
  // figure of two segments, since separate lines would not join at the corner, and the width of
  // 1.6 must not be rounded to whole pixels.
  HDC dc = pt::CreateRecordingDC(40, 40, 96);
  const TPointF points[] = {{5.4f, 7.4f}, {10.f, 12.6f}, {14.6f, 7.4f}};
  CRenderEngine::DrawLines(dc, points, 3, 1.6f, 0xFF232333);
  CRenderEngine::DrawLines(dc, points, 1, 1.6f, 0xFF232333);  // one point: nothing
  CRenderEngine::DrawLines(dc, points, 3, 1.6f, 0x00232333);  // transparent: nothing
  auto items = pt::testing::DisplayList(dc);
  ASSERT_EQ(items.size(), 1u);
  ASSERT_EQ(items[0].kind, DisplayKind::Shape);
  const pt::Shape& shape = items[0].shape;
  EXPECT_TRUE(shape.antialias);
  EXPECT_FALSE(shape.filled);
  EXPECT_NEAR(shape.penWidth, 1.6, 1e-6);
  EXPECT_EQ(shape.argb, 0xFF232333u);
  ASSERT_EQ(shape.figures.size(), 1u);
  ASSERT_EQ(shape.figures[0].segments.size(), 2u);
  EXPECT_FALSE(shape.figures[0].closed);
  // The last segment ends at the third point. The tolerance is there because 14.6f is not exactly
  // 14.6.
  EXPECT_NEAR(shape.figures[0].segments[1].to.x, 14.6, 1e-5);
  DeleteDC(dc);
}

// With 9999 to spare the text measures as it does without a limit. With 20 it is cut and reports
// exactly 20, while the height stays that of the whole line.
TEST(ComboDrawing, EllipsisMeasuringNeverPassesTheLimit) {
  CPaintManagerUI pm;
  // This DC is obtained from the manager and is not deleted here, unlike the recording DCs that
  // the other tests create.
  HDC dc = pm.GetPaintDC();
  const SIZE whole = CRenderEngine::GetTextSize(dc, &pm, u"Some option text", -1, DT_SINGLELINE);
  const SIZE fits = CRenderEngine::GetTextSizeEllipsis(dc, &pm, u"Some option text", -1, 9999);
  const SIZE cut = CRenderEngine::GetTextSizeEllipsis(dc, &pm, u"Some option text", -1, 20);
  EXPECT_EQ(fits.cx, whole.cx);
  EXPECT_EQ(cut.cx, 20);
  EXPECT_EQ(cut.cy, whole.cy);
}

// The label font has size 14, so the offset is 14 / 2 = 7 and the frame starts at y = 7 instead of
// at the control's top edge, 0. That leaves room for a label across the line.
TEST(ComboDrawing, FloatingLabelFrameIsLoweredByHalfTheLabelFont) {
  CPaintManagerUI pm;
  pm.AddFont(2, u"Segoe UI", 14, false);
  CControlUI control;
  control.SetManager(&pm, nullptr, false);
  control.SetPos({0, 0, 100, 40}, false);
  control.SetBorderColor(0xFF00FF00);
  control.SetFloatingLabelFont(2);
  control.SetFloatingLabelStyle(true);
  EXPECT_EQ(control.GetFloatingLabelOffset(), 7);
  HDC dc = pt::CreateRecordingDC(100, 40, 96);
  control.PaintFloatingLabelBorder(dc);
  auto items = pt::testing::DisplayList(dc);
  ASSERT_FALSE(items.empty());
  // Starts beyond the 40 pixel height, so the loop ends with the topmost edge of whatever was
  // drawn.
  int top = 1000;
  for (const auto& item : items) top = std::min<int>(top, item.rect.top);
  EXPECT_EQ(top, 7);
  DeleteDC(dc);
  control.SetManager(nullptr, nullptr, false);
}
