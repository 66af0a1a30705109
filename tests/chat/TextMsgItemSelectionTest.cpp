// Text message rows laid out in a shown window, built by the item builder from the simulated
// messenger's records into an extended list: what a drag and a double click select, what a
// copy of whole rows gathers and counts, the menu on a highlighted link, catalogue emoji met
// before the catalogue is ready, the pictures' sizes, the details request of a message this
// client cannot show, and a bubble as tall as the lines it paints at every width.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "chat/ChatRecordsFixture.h"
#include "chat/ChatUIManager.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/services/ChatDataManager.h"
#include "controls/ListUIEx.h"
#include "duilib/HighDpi.h"
#include "duilib/ListUI.h"
#include "duilib/UIlib.h"
#include "emoji/EmojiHelper.h"
#include "module/ModuleAccessors.h"
#include "support/chat/TextMsgItemTestApi.h"
#include "support/module/EmojiHelperTestApi.h"
#include "support/module/LayoutTestWindow.h"
#include "win32/Path.h"
#include "win32/Win32.h"

namespace {

constexpr const char* kSelAlex = "alex@sim.local";
constexpr const char* kSelMe = "ada.quill@sim.local";
// The body the drag and word cases read: letters, blanks, punctuation and digits.
constexpr const char16_t* kSelWords = u"alpha beta,gamma 42x";
// A grinning face from the catalogue, within text.
constexpr const char* kSelCatalogueBody = "Smile \xF0\x9F\x98\x80 now";
constexpr int64_t kSelUnsupportedServerUs = 1700005000000000;

class SelectionRowsSink : public IAddMessageHandlerSink {
 public:
  IMessageContextMenuSink* GetContextMenuSink() override { return nullptr; }
  bool InsertDateLine(int64_t, DuiLib::CControlUI*) override { return false; }
  void OnItemRemoved(CMessageItemBase*, DuiLib::CControlUI*) override {}
};

class TextMsgItemSelectionTest : public pt::test::ChatRecordsFixture {
 protected:
  void AddData(Json::Value& root) override {
    // Senders alternate and times lie far apart, so that no row merges with the one above.
    AddMessage(root, kSelAlex, "s-words", kSelAlex, pt::Utf16ToUtf8(kSelWords).c_str(),
               1700001000000000);
    AddMessage(root, kSelAlex, "s-early", kSelMe, "earlier", 1700000000000000);
    AddMessage(root, kSelAlex, "s-mine", kSelMe, "two\nlines\n", 1700002000000000);
    Json::Value& emoji = AddMessage(root, kSelAlex, "s-emoji", kSelAlex,
                                    "Great \xF4\x80\x80\x90 work", 1700003000000000);
    // The built-in emoji at position 16 of its set, two units.
    emoji["spans"].append(TextRowSpanJson(6, 8, 0, 16));
    Json::Value alone = emoji;
    alone["id"] = "s-emoji-only";
    alone["body"] = "\xF4\x80\x80\x90";
    alone["spans"][0]["start"] = 0;
    alone["spans"][0]["end"] = 2;
    alone["time"] = Json::Int64(1700003500000000);
    root["messages"].append(alone);
    AddMessage(root, kSelAlex, "s-link", kSelAlex, "see https://example.com/a for it",
               1700004000000000)["allowsRichText"] = true;
    AddMessage(root, kSelAlex, "s-catalogue", kSelAlex, kSelCatalogueBody, 1700004500000000);
    Json::Value& unsupported = AddMessage(root, kSelAlex, "s-unsupported", kSelAlex, "new kind",
                                          kSelUnsupportedServerUs - 1000000);
    unsupported["unsupported"] = 1;
    unsupported["serverTime"] = Json::Int64(kSelUnsupportedServerUs);
    for (Json::Value& message : root["messages"])
      if (message["linkedId"].isNull()) message["linkedId"] = message["id"].asString() + "-s";
  }
  void SetUp() override {
    ChatRecordsFixture::SetUp();
    if (HasFatalFailure()) return;
    window =
        pt::test::CLayoutTestWindow::Open(u"<VerticalLayout name=\"host\"/>", {0, 0, 600, 800});
    ASSERT_NE(window, nullptr);
    auto* host = dynamic_cast<DuiLib::CContainerUI*>(window->Find(u"host"));
    ASSERT_NE(host, nullptr);
    list = new CListUIEx;
    ASSERT_TRUE(host->Add(list));
    handler = std::make_unique<CAddMessageHandler>(&window->pm, nullptr, &sink);
  }
  void TearDown() override {
    handler.reset();
    if (window) DestroyWindow(window->GetHWND());
    Pump();
    ChatRecordsFixture::TearDown();
  }

  CTextMsgItemUI* Add(const char16_t* id) {
    ChatMessageInfo record;
    EXPECT_TRUE(Service()->GetMessageRecord(kAlex, id, record));
    auto* row = dynamic_cast<CTextMsgItemUI*>(handler->AddMessage(record, list, false));
    EXPECT_NE(row, nullptr) << U8(std::u16string(id));
    window->Layout();
    return row;
  }
  // A point inside the body's character at the position.
  static POINT AtChar(CTextMsgItemUI* row, long position) {
    const POINT at = row->GetBodyEdit()->GetCharPos(position);
    return {at.x + 1, at.y + 2};
  }
  static std::u16string Label(CTextMsgItemUI* row, const char16_t* name) {
    return std::u16string(row->FindSubControl(name)->GetText().GetData());
  }
  static std::u16string Selected(CTextMsgItemUI* row) {
    DuiLib::tagSelectedContent content;
    row->GetSelectedContent(content);
    return std::u16string(content.sText.GetData());
  }
  void SelectRange(POINT start, POINT end, bool word) {
    DuiLib::tagContentSelect request;
    request.bWord = word;
    request.ptStart = start;
    request.ptEnd = end;
    list->SelectContentRange(request);
  }

  pt::test::CLayoutTestWindow* window = nullptr;  // deletes itself
  CListUIEx* list = nullptr;                      // owned by the window's tree
  SelectionRowsSink sink;
  std::unique_ptr<CAddMessageHandler> handler;
};

TEST_F(TextMsgItemSelectionTest, ADragSelectsTheHeaderLabelsItCrossesAndTheBodyUpToThePointer) {
  CTextMsgItemUI* above = Add(u"s-early");
  CTextMsgItemUI* row = Add(u"s-words");
  ASSERT_NE(above, nullptr);
  ASSERT_NE(row, nullptr);
  ASSERT_FALSE(row->IsMergedWithPrevious());
  const RECT body = row->GetBodyEdit()->GetPos();
  const RECT name = row->FindSubControl(u"lb_sendername")->GetPos();
  ASSERT_LT(above->GetPos().bottom, name.top);
  ASSERT_LE(name.bottom, body.top);
  const std::u16string header = Label(row, u"lb_sendername") + u" " + Label(row, u"lb_msgtime");
  const POINT inAbove = AtChar(above, 1);
  const POINT inHeader = {body.left + 4, name.bottom + (body.top - name.bottom) / 2};
  const POINT inName = {name.left + 2, (name.top + name.bottom) / 2};
  struct Case {
    const char* name;
    POINT start, end;
    std::u16string body;
    std::u16string text;
  };
  const Case cases[] = {
      {.name = "from the row above into the body",
       .start = inAbove,
       .end = AtChar(row, 8),
       .body = u"alpha be",
       .text = header + u"\r\nalpha be"},
      {.name = "from the body up into the row above",
       .start = AtChar(row, 8),
       .end = inAbove,
       .body = u"alpha be",
       .text = header + u"\r\nalpha be"},
      {.name = "within the body",
       .start = AtChar(row, 2),
       .end = AtChar(row, 8),
       .body = u"pha be",
       .text = u"pha be"},
      {.name = "from the row above into the header",
       .start = inAbove,
       .end = inHeader,
       .body = u"",
       .text = header},
      {.name = "from the name into the body",
       .start = inName,
       .end = AtChar(row, 8),
       .body = u"alpha be",
       .text = header + u"\r\nalpha be"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    list->ClearContentSelection();
    SelectRange(c.start, c.end, false);
    EXPECT_EQ(std::u16string(row->GetBodySelectedText().View()), c.body);
    EXPECT_EQ(Selected(row), c.text);
    EXPECT_EQ(row->HasContentSelection(), !c.text.empty());
  }
  // Clearing drops the labels with the body.
  list->ClearContentSelection();
  EXPECT_FALSE(row->HasContentSelection());
  EXPECT_EQ(Selected(row), u"");
}

TEST_F(TextMsgItemSelectionTest, ADoubleClickSelectsTheRunOfOneWordClassUnderThePointer) {
  CTextMsgItemUI* row = Add(u"s-words");
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(std::u16string(row->GetBodyEdit()->GetText().GetData()), kSelWords);
  struct Case {
    const char* name;
    long at;
    std::u16string word;
  };
  const Case cases[] = {
      {"inside a word", 7, u"beta"},
      {"the first letter of a word", 0, u"alpha"},
      {"punctuation between words", 10, u","},
      {"the word after punctuation", 13, u"gamma"},
      {"a blank", 5, u" "},
      {"digits and letters are one class", 18, u"42x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const POINT at = AtChar(row, c.at);
    SelectRange(at, at, true);
    EXPECT_EQ(std::u16string(row->GetBodySelectedText().View()), c.word);
  }
  // A double click on the header selects nothing of the body.
  const RECT name = row->FindSubControl(u"lb_sendername")->GetPos();
  const POINT header = {name.left + 2, name.top + 2};
  SelectRange(header, header, true);
  EXPECT_TRUE(row->GetBodySelectedText().IsEmpty());
}

TEST_F(TextMsgItemSelectionTest, ACopyOfWholeRowsCountsTheJoinsAndTheEmojiExtraUnits) {
  std::vector<CTextMsgItemUI*> rows = {Add(u"s-words"), Add(u"s-mine"), Add(u"s-emoji")};
  for (CTextMsgItemUI* row : rows) ASSERT_NE(row, nullptr);
  list->SelectAllContent();
  DuiLib::tagSelectedContent content;
  list->GetSelectedContent(content);
  std::u16string expected;
  for (CTextMsgItemUI* row : rows) {
    if (!expected.empty()) expected += u"\r\n";
    expected += Label(row, u"lb_sendername") + u" " + Label(row, u"lb_msgtime") + u"\r\n";
    expected += std::u16string(row->GetBodyText().View());
  }
  // The emoji is copied as its code, two units where the body shows one.
  EXPECT_EQ(std::u16string(content.sText.GetData()), expected);
  EXPECT_EQ(content.nFlags, 3);
  // A join before each body and before each later row's name (5), and one more for the
  // body that ends with a line break, whose last line is empty.
  EXPECT_EQ(content.nReserved1, 6);
  EXPECT_EQ(content.nReserved2, 1);
}

TEST_F(TextMsgItemSelectionTest, RightClickOnTheHighlightedLinkSelectsExactlyTheLink) {
  CTextMsgItemUI* first = Add(u"s-words");
  CTextMsgItemUI* row = Add(u"s-link");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(row, nullptr);
  CTextLinkUIRichEdit* edit = row->GetBodyEdit();
  ASSERT_EQ(edit->GetLinks().size(), 1u);
  const CHARRANGE link = edit->GetLinks()[0];
  TextRowMenuSinkDouble menus;
  TextMsgItemTestApi::SetMenuSink(*row, &menus);
  HWND hwnd = window->GetHWND();
  // The pointer moves there: the edit highlights the link under it, and the cursor is there.
  auto pointAt = [&](POINT at) {
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    POINT screen = at;
    ClientToScreen(hwnd, &screen);
    SetCursorPos(screen.x, screen.y);
  };
  const POINT onLink = AtChar(row, (link.cpMin + link.cpMax) / 2);
  const POINT offLink = AtChar(row, 1);
  const std::u16string linkText = u"https://example.com/a";
  const std::u16string all(edit->GetText().GetData());
  ASSERT_EQ(all.substr(link.cpMin, link.cpMax - link.cpMin), linkText);
  enum class Before { kClear, kKeep, kSelectAllRows };
  struct Case {
    const char* name;
    Before before;
    POINT pointer;
    int mode;
    std::u16string body;
    bool firstSelected;
  };
  const Case cases[] = {
      {.name = "no selection",
       .before = Before::kClear,
       .pointer = onLink,
       .mode = 2,
       .body = linkText,
       .firstSelected = false},
      {.name = "the row's own link selection",
       .before = Before::kKeep,
       .pointer = onLink,
       .mode = 2,
       .body = linkText,
       .firstSelected = false},
      {.name = "a selection across rows stays",
       .before = Before::kSelectAllRows,
       .pointer = onLink,
       .mode = 5,
       .body = all,
       .firstSelected = true},
      {.name = "off the link",
       .before = Before::kClear,
       .pointer = offLink,
       .mode = 5,
       .body = u"",
       .firstSelected = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.before != Before::kKeep) list->ClearContentSelection();
    if (c.before == Before::kSelectAllRows) list->SelectAllContent();
    pointAt(c.pointer);
    menus.shown.clear();
    window->pm.SendNotify(edit, u"menu", 5);
    ASSERT_EQ(menus.shown.size(), 1u);
    EXPECT_EQ(menus.shown[0].messageId, u"s-link");
    EXPECT_EQ(menus.shown[0].command, c.mode);
    EXPECT_EQ(std::u16string(row->GetBodySelectedText().View()), c.body);
    EXPECT_EQ(first->HasContentSelection(), c.firstSelected);
    // The link's selection is the row's own: the list keeps it anchored there.
    EXPECT_EQ(list->GetContentSelectionItemFlag(), c.mode == 2);
  }
}

// The data root holds the catalogue's pictures; the catalogue is not ready when rows come.
class TextMsgItemCatalogueTest : public TextMsgItemSelectionTest {
 protected:
  void SetUp() override {
    TextMsgItemSelectionTest::SetUp();
    if (HasFatalFailure()) return;
    helper = GetChatUIManager()->GetEmojiHelper();
    ASSERT_NE(helper, nullptr);
    grin = EmojiHelperTestApi::AddCatalogueEmoji(*helper, "1f600", {}, u":grinning:");
    EmojiHelperTestApi::SetLoaded(*helper, false);
    // The sign-in installed the emoji pack: its picture of the grin and the cached copy go,
    // so the row meets the catalogue before its pictures arrive.
    helper->ReleaseImageCache();
    std::filesystem::remove(pt::ToNativePath(grin->GetImagePath().View()));
  }
  // The picture goes where the catalogue keeps it, and the catalogue is ready.
  void MakeCatalogueReady() {
    const std::string file = pt::ToNativePath(grin->GetImagePath().View());
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
                           "<rect width=\"64\" height=\"64\" fill=\"#F0C020\"/></svg>";
    EmojiHelperTestApi::SetLoaded(*helper, true);
  }

  CEmojiHelper* helper = nullptr;
  IEmojiItem* grin = nullptr;
};

TEST_F(TextMsgItemCatalogueTest, CatalogueEmojiBeforeTheCatalogueMarkTheRowAndRenderOnceReady) {
  CTextMsgItemUI* row = Add(u"s-catalogue");
  CTextMsgItemUI* plain = Add(u"s-words");
  ASSERT_NE(row, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(row->IsCatalogueEmojiPending());
  EXPECT_TRUE(row->HasReactions()) << "a pending row keeps its place for the pictures";
  EXPECT_FALSE(plain->IsCatalogueEmojiPending());
  // The picture could not load: its place holds the missing mark.
  EXPECT_EQ(std::u16string(row->GetBodyEdit()->GetText().GetData()), u"Smile \u2BF0 now");
  EXPECT_TRUE(TextMsgItemTestApi::BodyObjects(*row).empty());

  MakeCatalogueReady();
  const int renders = row->GetRenderCount();
  const int plainRenders = plain->GetRenderCount();
  row->RefreshRendering();
  plain->RefreshRendering();
  EXPECT_FALSE(row->IsCatalogueEmojiPending());
  EXPECT_EQ(row->GetRenderCount(), renders + 1);
  EXPECT_EQ(plain->GetRenderCount(), plainRenders) << "a row with nothing pending stays";
  EXPECT_EQ(std::u16string(row->GetBodyEdit()->GetText().GetData()), u"Smile \uFFFC now");
  EXPECT_EQ(TextMsgItemTestApi::BodyObjects(*row), (std::vector<bool>{true}));
}

TEST_F(TextMsgItemSelectionTest, EmojiAloneAreDrawnLargerThanEmojiWithinText) {
  CTextMsgItemUI* alone = Add(u"s-emoji-only");
  CTextMsgItemUI* inText = Add(u"s-emoji");
  ASSERT_NE(alone, nullptr);
  ASSERT_NE(inText, nullptr);
  // The edit reports an object's extent in HIMETRIC units; back to pixels of the window.
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  auto pixels = [dpi](const TextMsgItemTestApi::BodyObject& object) {
    return std::pair<int, int>{DuiLib::CHighDpi::MulDivRound(object.extent.cx, dpi, 2540),
                               DuiLib::CHighDpi::MulDivRound(object.extent.cy, dpi, 2540)};
  };
  const auto aloneObjects = TextMsgItemTestApi::BodyObjectRecords(*alone);
  const auto inTextObjects = TextMsgItemTestApi::BodyObjectRecords(*inText);
  ASSERT_EQ(aloneObjects.size(), 1u);
  ASSERT_EQ(inTextObjects.size(), 1u);
  EXPECT_EQ(pixels(aloneObjects[0]),
            (std::pair<int, int>{window->pm.ToPixel(32), window->pm.ToPixel(32)}));
  EXPECT_EQ(pixels(inTextObjects[0]),
            (std::pair<int, int>{window->pm.ToPixel(20), window->pm.ToPixel(23)}));
}

TEST_F(TextMsgItemSelectionTest, DetailsAreAskedWhileConnectedAndHeldForLaterOtherwise) {
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(data, nullptr);
  handler->SetCommentListMode(true);
  CTextMsgItemUI* plain = Add(u"s-words");
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(Host().App().Unsupported().Calls().Lines().empty()) << "a message shown asks nothing";

  CTextMsgItemUI* connected = Add(u"s-unsupported");
  ASSERT_NE(connected, nullptr);
  EXPECT_EQ(Host().App().Unsupported().Calls().Lines(),
            (std::vector<std::string>{"RequestResolve(alex@sim.local," +
                                      std::to_string(kSelUnsupportedServerUs) + ")"}));
  EXPECT_EQ(data->GetIdPairs().count(u"s-unsupported-s"), 0u);

  handler->RemoveAll(list);
  Host().Script().LoseMessengerConnection();
  Pump();
  CTextMsgItemUI* offline = Add(u"s-unsupported");
  ASSERT_NE(offline, nullptr);
  EXPECT_EQ(Host().App().Unsupported().Calls().Lines().size(), 1u);
  ASSERT_EQ(data->GetIdPairs().count(u"s-unsupported-s"), 1u);
  EXPECT_EQ(std::u16string(data->GetIdPairs().at(u"s-unsupported-s").View()), kAlex);
}

// The same rows in windows of several widths, with texts of one and more lines.
class TextMsgItemFitTest : public TextMsgItemSelectionTest {
 protected:
  void AddData(Json::Value& root) override {
    TextMsgItemSelectionTest::AddData(root);
    AddMessage(root, kSelAlex, "f-short", kSelAlex, "Hi", 1700006000000000);
    AddMessage(root, kSelAlex, "f-line", kSelAlex,
               "Slides from the quarterly review are in the shared folder.", 1700007000000000);
    AddMessage(root, kSelAlex, "f-long", kSelAlex,
               "A longer note that runs on past the width of a narrow window, so that it wraps "
               "onto a second and maybe a third line before it ends.",
               1700008000000000);
    AddMessage(root, kSelAlex, "f-breaks", kSelAlex, "two\nlines", 1700009000000000);
  }
  CTextMsgItemUI* Show(const char16_t* id, int width) {
    handler->RemoveAll(list);
    SetWindowPos(window->GetHWND(), nullptr, 0, 0, width, 600, SWP_NOZORDER | SWP_NOACTIVATE);
    CTextMsgItemUI* row = Add(id);
    // The row's height follows its body's: a second pass lays out what the first decided.
    window->Layout();
    return row;
  }
  int Px(int logical) const { return window->pm.ToPixel(logical); }
};

TEST_F(TextMsgItemFitTest, TheBubbleIsAsTallAsThePaintedLinesAtEveryWidth) {
  struct Case {
    const char16_t* id;
    int width;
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
