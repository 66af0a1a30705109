// One text of an app card in a bare column of a test window after a sign-in, filled from
// test elements of the backend's interfaces: folding after 10 lines, links that are never
// editable and open from the keyboard, the user's own value highlighted, which items offer an
// edit, what the item keeps from a right click, and one download feeding two pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChatRecordsFixture.h"
#include "chat/items/cards/CardShellRequests.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/items/cards/AppTemplateContentItem.h"
#include "chat/items/cards/AppTemplateContentUI.h"
#include "host/IMessageTemplateField.h"
#include "host/IMessageTemplateMessage.h"
#include "host/IMessageTemplateStyle.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "support/module/LayoutTestWindow.h"

namespace {

using ns_kavo_messager::TemplateStyledSegment;
using pt::test::ChatRecordsFixture;

// What a test element answers; a read answers false when its text is unset.
struct ElementData {
  std::u16string text{}, key{}, url{}, id = u"msg-1";
  bool hasText = true, hasKey = true, editable = false;
  int highlight = -1;  // -1: the flag cannot be read
  std::vector<TemplateStyledSegment> pieces{};
};

bool Answer(const std::u16string& value, std::u16string& out) {
  if (value.empty()) return false;
  out = value;
  return true;
}

class CTestMessage : public ns_kavo_messager::IMessageTemplateMessage {
 public:
  explicit CTestMessage(ElementData d) : data(std::move(d)) {}
  int GetType() override { return ns_kavo_messager::TemplateElement_Message; }
  void GetFallbackText(std::u16string& text) override { text.clear(); }
  bool IsSupported() override { return true; }
  bool GetId(std::u16string& id) override { return Answer(data.id, id); }
  bool GetText(std::u16string& text) override { return data.hasText && Answer(data.text, text); }
  bool GetStyledSegments(std::vector<TemplateStyledSegment>& pieces) override {
    pieces = data.pieces;
    return !pieces.empty();
  }
  ns_kavo_messager::IMessageTemplateStyle* GetStyle() override { return nullptr; }
  bool IsEditable() override { return data.editable; }
  bool GetLinkUrl(std::u16string& url) override { return Answer(data.url, url); }
  ElementData data;
};

class CTestField : public ns_kavo_messager::IMessageTemplateField {
 public:
  explicit CTestField(ElementData d) : data(std::move(d)) {}
  virtual ~CTestField() = default;
  int IsShort() override { return 0; }
  bool GetKey(std::u16string& key) override { return data.hasKey && Answer(data.key, key); }
  bool GetValue(std::u16string& value) override { return data.hasText && Answer(data.text, value); }
  bool GetStyledSegments(std::vector<TemplateStyledSegment>& pieces) override {
    pieces = data.pieces;
    return !pieces.empty();
  }
  ns_kavo_messager::IMessageTemplateStyle* GetStyle() override { return nullptr; }
  bool IsEditable() override { return data.editable; }
  bool GetLinkUrl(std::u16string& url) override { return Answer(data.url, url); }
  bool GetHighlightIfMine(int& highlight) override {
    if (data.highlight < 0) return false;
    highlight = data.highlight;
    return true;
  }
  ElementData data;
};

// Takes the text "asyncop_shellexecute" hands over, as the message list's helper does.
class CShellRecorder : public DuiLib::INotifyUI {
 public:
  void Notify(DuiLib::TNotifyUI& msg) override {
    if (msg.sType != u"asyncop_shellexecute") return;
    std::unique_ptr<Vrel::CStringW> url = TakeCardShellRequest(msg.wParam);
    if (url) opened.push_back({std::u16string(url->View()), msg.lParam});
  }
  std::vector<std::pair<std::u16string, LPARAM>> opened;
};

std::u16string Lines(int count) {
  std::u16string text;
  for (int i = 0; i < count; ++i) text += (i ? u"\n" : u"") + std::u16string(u"line");
  return text;
}

}  // namespace

class AppTemplateContentItemTestApi {
 public:
  static CMarkdownUIRichEdit* Value(CAppTemplateContentItem* item) { return item->m_pValueEdit; }
  static CMarkdownUIRichEdit* Key(CAppTemplateContentItem* item) { return item->m_pKeyEdit; }
  static DuiLib::CControlUI* EditAction(CAppTemplateContentItem* item) {
    return item->m_pEditAction;
  }
  static DuiLib::CButtonUI* ShowMore(CAppTemplateContentItem* item) { return item->m_pShowMore; }
  static size_t Pending(CAppTemplateContentItem* item) { return item->m_pendingImages.size(); }
};

namespace {

using Api = AppTemplateContentItemTestApi;

class AppCardContentItemTest : public ChatRecordsFixture {
 protected:
  void SetUp() override {
    ChatRecordsFixture::SetUp();
    if (HasFatalFailure()) return;
    window = std::make_unique<pt::test::CRichEditTestWindow>(
        u"<Window><VerticalLayout><AppTemplateContent name=\"col\" width=\"300\"/>"
        u"</VerticalLayout></Window>",
        &controls);
    hwnd = window->Open();
    ASSERT_NE(hwnd, nullptr);
    column = window->Find<CAppTemplateContentUI>(u"col");
    ASSERT_NE(column, nullptr);
    window->pm.AddNotifier(&shell);
  }
  void TearDown() override {
    if (hwnd) {
      window->pm.RemoveNotifier(&shell);
      DestroyWindow(hwnd);
    }
    window.reset();
    ChatRecordsFixture::TearDown();
  }

  CAppTemplateContentItem* NewItem(const char16_t* elementId = u"el-1") {
    auto* item = new CAppTemplateContentItem(&window->pm, &controls);
    item->SetElementId(elementId);
    item->m_strSessionId = kAlex;
    item->m_strMessageId = u"card-msg";
    column->Add(item);
    return item;
  }
  LONG HeightOf(CAppTemplateContentItem* item) { return item->EstimateSize({300, 0}).cy; }

  pt::test::CCommonControlsCallback controls;
  std::unique_ptr<pt::test::CRichEditTestWindow> window;
  HWND hwnd = nullptr;
  CAppTemplateContentUI* column = nullptr;
  CShellRecorder shell;
};

TEST_F(AppCardContentItemTest, LongValuesFoldAfterTenLinesAndExpandToAtMost399) {
  struct Row {
    const char* name;
    int lines;
    bool showMore;
  } rows[] = {{"ten lines", 10, false}, {"eleven lines", 11, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CAppTemplateContentItem* item = NewItem();
    item->SetContent(AppTemplateContentStyle_Plain, Vrel::CStringW(Lines(row.lines)));
    const LONG height = HeightOf(item);
    EXPECT_EQ(Api::ShowMore(item)->IsVisible(), row.showMore);
    CMarkdownUIRichEdit* value = Api::Value(item);
    const int tenLines = richtext::GetLineOffsetY(value, 10);
    if (row.showMore) EXPECT_EQ(height, tenLines + Api::ShowMore(item)->GetFixedHeight(true));
    else EXPECT_EQ(height, value->GetFixedHeight(true));
  }

  CAppTemplateContentItem* longer = NewItem();
  longer->SetContent(AppTemplateContentStyle_Plain, Vrel::CStringW(Lines(450)));
  const LONG folded = HeightOf(longer);
  window->pm.SendNotify(Api::ShowMore(longer), DUI_MSGTYPE_CLICK);
  EXPECT_EQ(Api::ShowMore(longer)->GetText().View(), u"Show less");
  const LONG expanded = HeightOf(longer);
  CMarkdownUIRichEdit* value = Api::Value(longer);
  EXPECT_GT(expanded, folded);
  EXPECT_EQ(expanded,
            richtext::GetLineOffsetY(value, 399) + Api::ShowMore(longer)->GetFixedHeight(true));
  EXPECT_LT(expanded - Api::ShowMore(longer)->GetFixedHeight(true), value->GetFixedHeight(true));
  window->pm.SendNotify(Api::ShowMore(longer), DUI_MSGTYPE_CLICK);
  EXPECT_EQ(Api::ShowMore(longer)->GetText().View(), u"Show more");
  EXPECT_EQ(HeightOf(longer), folded);
}

TEST_F(AppCardContentItemTest, ALinkMessageIsNeverEditableAndOpensFromTheKeyboard) {
  CTestMessage message(
      {.text = u"Open the board", .url = u"https://board.example.com/7", .editable = true});
  CAppTemplateContentItem* item = NewItem();
  item->SetContent(AppTemplateContentStyle_Message, Vrel::CStringW(), &message);
  CMarkdownUIRichEdit* value = Api::Value(item);
  EXPECT_FALSE(Api::EditAction(item)->IsVisible());
  EXPECT_EQ(value->GetToolTip().View(), u"https://board.example.com/7");
  EXPECT_EQ(value->GetAccRole(), ROLE_SYSTEM_LINK) << "announced as a link";
  ASSERT_EQ(value->GetSegments().size(), 1u);
  EXPECT_EQ(value->GetSegments()[0].end, 14);

  column->SetPos({0, 0, 300, 200});
  window->pm.SetFocus(value);
  // As the message loop hands a key to the window's managers before the window.
  auto press = [&](WPARAM key) {
    MSG msg = {};
    msg.hwnd = hwnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    return DuiLib::CPaintManagerUI::TranslateMessage(&msg);
  };
  EXPECT_TRUE(press(VK_RETURN));
  EXPECT_TRUE(press(VK_SPACE));
  EXPECT_FALSE(press('A'));
  Pump();
  ASSERT_EQ(shell.opened.size(), 2u);
  for (const auto& [url, mode] : shell.opened) {
    EXPECT_EQ(url, u"https://board.example.com/7");
    EXPECT_EQ(mode, 2);
  }
}

TEST_F(AppCardContentItemTest, WhoMayEditAndWhoIsHighlighted) {
  struct Row {
    const char* name;
    bool field;
    const char16_t* elementId;
    const char16_t* key;
    bool editAction;
  } rows[] = {
      {"message with an id", false, u"el-1", u"", true},
      {"message without an id", false, u"", u"", false},
      {"field with id and key", true, u"el-1", u"Due", true},
      {"field without a key", true, u"el-1", u"", false},
      {"field without an id", true, u"", u"Due", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CAppTemplateContentItem* item = NewItem(row.elementId);
    ElementData data{.text = u"Thursday", .key = row.key, .editable = true};
    CTestMessage message(data);
    CTestField field(data);
    if (row.field)
      item->SetContent(AppTemplateContentStyle_Field, Vrel::CStringW(), nullptr, &field);
    else item->SetContent(AppTemplateContentStyle_Message, Vrel::CStringW(), &message);
    EXPECT_EQ(Api::EditAction(item)->IsVisible(), row.editAction);
    EXPECT_EQ(Api::Key(item)->IsVisible(), row.field && *row.key);
  }

  CTestField mine({.text = u"ADA QUILL", .key = u"Owner", .highlight = 1});
  CTestField other({.text = u"bo chen", .key = u"Reviewer", .highlight = 1});
  CAppTemplateContentItem* highlighted = NewItem();
  highlighted->SetContent(AppTemplateContentStyle_Field, Vrel::CStringW(), nullptr, &mine);
  CAppTemplateContentItem* plain = NewItem();
  plain->SetContent(AppTemplateContentStyle_Field, Vrel::CStringW(), nullptr, &other);
  auto colorOf = [](CMarkdownUIRichEdit* edit) {
    edit->SetSel(0, 3);
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    edit->GetSelectionCharFormat(cf);
    edit->SetSelNone();
    return cf.crTextColor;
  };
  EXPECT_EQ(colorOf(Api::Value(highlighted)), 0x00FFFFFFu);
  EXPECT_NE(std::u16string(Api::Value(highlighted)->GetBkImage()).find(u"app_template_highlight"),
            std::u16string::npos);
  EXPECT_EQ(Api::Value(highlighted)->GetInset().bottom, 4);
  EXPECT_EQ(colorOf(Api::Value(plain)), 0x00332323u);
  EXPECT_TRUE(std::u16string(Api::Value(plain)->GetBkImage()).empty());
}

TEST_F(AppCardContentItemTest, UnreadableTextsHideTheirEditsAndARightClickOpensNoMenu) {
  CTestField noValue({.key = u"Due", .hasText = false});
  CAppTemplateContentItem* item = NewItem();
  item->SetContent(AppTemplateContentStyle_Field, Vrel::CStringW(), nullptr, &noValue);
  EXPECT_TRUE(Api::Key(item)->IsVisible());
  EXPECT_FALSE(Api::Value(item)->IsVisible());
  CTestMessage empty({.text = u""});
  CAppTemplateContentItem* none = NewItem();
  none->SetContent(AppTemplateContentStyle_Message, Vrel::CStringW(), &empty);
  EXPECT_FALSE(Api::Value(none)->IsVisible());
  CAppTemplateContentItem* nothing = NewItem();
  nothing->SetMessageElement(nullptr);
  nothing->SetFieldElement(nullptr);

  CAppTemplateContentItem* shown = NewItem();
  shown->SetContent(AppTemplateContentStyle_Plain, Vrel::CStringW(u"Right click me"));
  column->SetPos({0, 0, 300, 300});
  const RECT rc = Api::Value(shown)->GetPos();
  const LPARAM at = MAKELPARAM(rc.left + 2, rc.top + 2);
  bool handled = false;
  shown->MessageHandler(WM_RBUTTONDOWN, 0, at, handled);
  EXPECT_TRUE(handled);
  handled = true;
  shown->MessageHandler(WM_RBUTTONDOWN, 0, MAKELPARAM(rc.left + 2, rc.bottom + 400), handled);
  EXPECT_FALSE(handled) << "elsewhere the click goes on";
  Api::Value(shown)->SetSel(0, 5);
  shown->MessageHandler(WM_LBUTTONDOWN, 0, at, handled);
  EXPECT_FALSE(handled);
  long s = 0, e = 0;
  Api::Value(shown)->GetSel(s, e);
  EXPECT_EQ(s, e) << "a press clears the selection";
}

TEST_F(AppCardContentItemTest, OneDownloadFillsEveryPictureOfItsAddress) {
  TemplateStyledSegment picture;
  picture.imageUrl = u"https://files.example.com/picture.gif";
  picture.imageText = u"pic";
  TemplateStyledSegment words;
  words.text = u" and ";
  CTestMessage message({.text = u"two pictures", .pieces = {picture, words, picture}});
  CAppTemplateContentItem* item = NewItem();
  item->SetContent(AppTemplateContentStyle_Message, Vrel::CStringW(), &message);
  EXPECT_EQ(Api::Pending(item), 1u) << "one address, one download";
  for (int i = 0; i < 20; ++i) Pump();
  EXPECT_EQ(Api::Pending(item), 0u);
  // Only the picture's: the sign-in also downloaded the emoji pack.
  int downloads = 0;
  for (const std::string& line : Host().Messenger().Calls().Lines())
    downloads +=
        line.rfind("DownloadFileByUrl(", 0) == 0 && line.find("picture.gif") != std::string::npos;
  EXPECT_EQ(downloads, 1);
  Vrel::CStringW text;
  item->GetAccessibleText(text);
  EXPECT_EQ(text.View(), u"pic  and pic .\r\n");
}

TEST_F(AppCardContentItemTest, AnItemGoneBeforeItsDownloadEndsIsNeverReached) {
  TemplateStyledSegment picture;
  picture.imageUrl = u"https://files.example.com/picture.gif";
  CTestMessage message({.text = u"x", .pieces = {picture}});
  CAppTemplateContentItem* item = NewItem();
  item->SetContent(AppTemplateContentStyle_Message, Vrel::CStringW(), &message);
  ASSERT_EQ(Api::Pending(item), 1u);
  column->Remove(item);
  for (int i = 0; i < 20; ++i) Pump();
}

}  // namespace
