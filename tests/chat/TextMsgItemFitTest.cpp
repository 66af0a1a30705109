// A text row's bubble in a shown window of several widths: the body is as tall as the lines
// it paints, and a text that fits the row's width is laid out on one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "chat/ChatRecordsFixture.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/AddMessageHandler.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "support/module/LayoutTestWindow.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// Builds one text row at a time at a chosen window width and compares the body edit's laid-out
// rectangle with what the edit reports about its own text. The fixture stores four messages, opens
// a test window and hangs an extended list into it. Show then empties that list, resizes the
// window, adds one stored message through the handler and runs the layout. The handler works on
// the window's paint manager, so it is created after the window and released before it.
constexpr const char* kFitAlex = "alex@sim.local";

class FitRowsSink : public IAddMessageHandlerSink {
 public:
  IMessageContextMenuSink* GetContextMenuSink() override { return nullptr; }
  bool InsertDateLine(int64_t, DuiLib::CControlUI*) override { return false; }
  void OnItemRemoved(CMessageItemBase*, DuiLib::CControlUI*) override {}
};

class TextMsgItemFitTest : public pt::test::ChatRecordsFixture {
 protected:
  // The row texts cover the ways a line count can arise: "Hi" fits the narrowest case, two
  // sentences wrap or not depending on the width, and "two\nlines" has two lines however wide the
  // window is.
  void AddData(Json::Value& root) override {
    AddMessage(root, kFitAlex, "f-short", kFitAlex, "Hi", 1700001000000000);
    AddMessage(root, kFitAlex, "f-line", kFitAlex,
               "Slides from the quarterly review are in the shared folder.", 1700002000000000);
    AddMessage(root, kFitAlex, "f-long", kFitAlex,
               "A longer note that runs on past the width of a narrow window, so that it wraps "
               "onto a second and maybe a third line before it ends.",
               1700003000000000);
    AddMessage(root, kFitAlex, "f-breaks", kFitAlex, "two\nlines", 1700004000000000);
  }
  void SetUp() override {
    ChatRecordsFixture::SetUp();
    // A failed assertion in the base set-up only returns from that function, so it has to be asked
    // for here before anything is built on top.
    if (HasFatalFailure()) return;
    window =
        pt::test::CLayoutTestWindow::Open(u"<VerticalLayout name=\"host\"/>", {0, 0, 900, 600});
    ASSERT_NE(window, nullptr);
    auto* host = dynamic_cast<DuiLib::CContainerUI*>(window->Find(u"host"));
    ASSERT_NE(host, nullptr);
    list = new CListUIEx;
    ASSERT_TRUE(host->Add(list));
    handler = std::make_unique<CAddMessageHandler>(&window->pm, nullptr, &sink);
  }
  // The handler holds a pointer to the window's paint manager, so it goes first. Destroying the
  // window ends the object behind the pointer and takes the list with it, and Pump handles the
  // messages that causes. Set-up may have stopped before a window existed, hence the null check.
  void TearDown() override {
    handler.reset();
    if (window) DestroyWindow(window->GetHWND());
    Pump();
    ChatRecordsFixture::TearDown();
  }
  // Returns null when the record does not build a text row, which the caller asserts on. The
  // lookup uses EXPECT because a fatal assertion cannot return from a function that has a result.
  CTextMsgItemUI* Show(const char16_t* id, int width) {
    handler->RemoveAll(list);
    SetWindowPos(window->GetHWND(), nullptr, 0, 0, width, 600, SWP_NOZORDER | SWP_NOACTIVATE);
    ChatMessageInfo record;
    EXPECT_TRUE(Service()->GetMessageRecord(u"alex@sim.local", id, record));
    auto* row = dynamic_cast<CTextMsgItemUI*>(handler->AddMessage(record, list, false));
    // The row's height follows its body's: a second pass lays out what the first decided.
    window->Layout();
    window->Layout();
    return row;
  }

  int Px(int logical) const { return window->pm.ToPixel(logical); }

  pt::test::CLayoutTestWindow* window = nullptr;  // deletes itself
  CListUIEx* list = nullptr;                      // owned by the window's tree
  FitRowsSink sink;
  std::unique_ptr<CAddMessageHandler> handler;
};

TEST_F(TextMsgItemFitTest, TheBubbleIsAsTallAsThePaintedLinesAtEveryWidth) {
  struct Case {
    const char16_t* id;
    int width;
    // Zero stands for a wrapped text whose exact line count depends on font metrics; the test then
    // asks only for more than one line.
    int lines;  // 0: as many as the width needs, more than one
  };
  const Case cases[] = {
      {u"f-short", 300, 1},  {u"f-short", 900, 1},  {u"f-line", 300, 0}, {u"f-line", 520, 1},
      {u"f-line", 900, 1},   {u"f-long", 300, 0},   {u"f-long", 600, 0}, {u"f-long", 1400, 1},
      {u"f-breaks", 300, 2}, {u"f-breaks", 900, 2}, {u"f-line", 200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << pt::Utf16ToUtf8(c.id) << " at " << c.width);
    CTextMsgItemUI* row = Show(c.id, c.width);
    ASSERT_NE(row, nullptr);
    CTextLinkUIRichEdit* edit = row->GetBodyEdit();
    ASSERT_NE(edit, nullptr);
    // Insets, minimum height and maximum width are logical sizes, while the position and the
    // content height are in window pixels. The logical ones go through Px before they are added or
    // compared, otherwise the sums hold at 100% scaling only.
    const RECT insetLogic = edit->GetInset();
    const RECT inset = {Px(insetLogic.left), Px(insetLogic.top), Px(insetLogic.right),
                        Px(insetLogic.bottom)};
    const RECT pos = edit->GetPos();
    const int painted = edit->GetContentHeight();
    ASSERT_GT(painted, 0);
    EXPECT_EQ(pos.bottom - pos.top,
              std::max<int>(painted + inset.top + inset.bottom, Px(edit->GetMinHeight())))
        << "lines painted " << edit->GetLineCount();
    if (c.lines > 0) EXPECT_EQ(edit->GetLineCount(), c.lines);
    else EXPECT_GT(edit->GetLineCount(), 1);
    // A bubble narrower than it wants is one the row has no more room for.
    const int room = row->FindSubControl(u"win_text_msg_body")->GetWidth() -
                     row->FindSubControl(u"layout_locate")->GetWidth();
    const int wanted = Px(edit->GetMaxWidth());
    EXPECT_EQ(pos.right - pos.left, std::min(wanted, room));
  }
}

}  // namespace
