// The dialog builder from XML text: the tree, names, attributes, the window part, the
// callback's slots and their order, and refusals that leave nothing behind.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/ResourceLibrary.h"
#include "testing/Drawing.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"

using namespace DuiLib;

namespace {

// The element order here fixes the call log that BuildsTheTreeFromTextAndFillsTheWindowPart
// compares, so adding, moving or renaming an element means changing that list too. btn_ok gives no
// height and so shows the Button default of 24, while btn_cancel gives 28 and shows an element
// overriding it. TunedText is a tag that only the callback can answer.
const char16_t* kBuilderLayout =
    uR"(<?xml version="1.0" encoding="utf-8"?>
<Window size="400,300">
  <Font id="0" name="Segoe UI" size="12" />
  <Font id="2" name="Tahoma" size="14" bold="true" />
  <Default name="Button" value="height=&quot;24&quot; textcolor=&quot;#FF112233&quot;" />
  <VerticalLayout name="root" inset="4,4,4,4" bkcolor="#FFFFFFFF">
    <Label name="lb_title" text="Hello" font="2" />
    <HorizontalLayout name="panel_row" height="30" childpadding="6">
      <Button name="btn_ok" text="OK" width="80" />
      <Button name="btn_cancel" text="Cancel" width="80" height="28" />
      <TunedText name="custom" hightlightcolor="#FF00FF00" />
    </HorizontalLayout>
    <Edit name="edit_name" password="true" />
  </VerticalLayout>
</Window>)";

// A control only the callback knows.
class CTunedTextUI : public CLabelUI {
 public:
  // A name of its own lets the test tell that the callback's object, and not a plain label, ended
  // up in the tree.
  LPCTSTR GetClass() const override { return u"TunedTextUI"; }
};

// Logs the slots into one shared list, so a test can check the order across different slots and
// not just how often each was called.
class RecordingCallback : public IDialogBuilderCallback {
 public:
  // The request is logged before it is answered, so declined tags show up as well. A null return
  // passes the tag on: to CreateControlEx next, then to the builder's own classes.
  CControlUI* CreateControl(LPCTSTR cls) override {
    calls.push_back("CreateControl " + pt::Utf16ToUtf8(pt::WideView(cls)));
    // Wrapping cls in a view compares characters; a bare == on the two pointers would compare
    // addresses. Because this slot answers for TunedText, the expected log has no CreateControlEx
    // line for it.
    if (std::u16string_view(cls) == u"TunedText") return new CTunedTextUI;
    return nullptr;
  }
  // Declines every tag, so Button, Label and the other standard tags still come from the builder,
  // and the log shows when this second slot is asked.
  CControlUI* CreateControlEx(LPCTSTR cls, CPaintManagerUI*) override {
    calls.push_back("CreateControlEx " + pt::Utf16ToUtf8(pt::WideView(cls)));
    return nullptr;
  }
  void QelInitModuleEx(CControlUI* root, UINT layoutId, CPaintManagerUI* manager) override {
    calls.push_back("QelInitModuleEx " + pt::Utf16ToUtf8(root->GetName().View()) + " " +
                    std::to_string(layoutId));
    initRoot = root;
    initManager = manager;
    // The parent is read during the call, because only that shows the root had already joined its
    // container. A look after Create returns could not tell which came first.
    initParent = root->GetParent();
  }
  // Logs the control's name rather than its class, which works only if the name attribute has been
  // applied by the time this slot runs.
  void OnCreateControlDone(CControlUI* c, LPCTSTR) override {
    calls.push_back("Done " + pt::Utf16ToUtf8(c->GetName().View()));
  }
  std::vector<std::string> calls;
  // These three stay null until the module-init slot runs. In a build without a manager or parent,
  // null is also the expected value, so the count of logged calls is what proves that the slot
  // ran.
  CControlUI* initRoot = nullptr;
  CPaintManagerUI* initManager = nullptr;
  CControlUI* initParent = nullptr;
};

// Finds part anywhere within a single log line. Lines stay until pt::ClearDebugLog, so a test
// clears the log before it builds; otherwise a line from an earlier build could satisfy the check.
bool BuilderLogHas(const std::string& part) {
  for (const std::string& line : pt::DebugLog())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// Reads one padding both ways: GetTextPadding() gives the numbers as written at any DPI, and
// GetTextPadding(true) gives them times dpi/96. At 144 DPI 2,4,6,8 becomes 3,6,9,12.
TEST(DialogBuilderScaleTest, ALabelsTextPaddingIsInDesignUnitsOrScaled) {
  const char16_t* xml = u"<Window><Label textpadding=\"2,4,6,8\"/></Window>";
  struct Row {
    const char* name;
    int dpi;
    RECT scaled;
  };
  // Each product is a whole number, so the expected values don't depend on how fractions are
  // rounded.
  for (const Row& row : {Row{"100 %", 96, {2, 4, 6, 8}}, Row{"150 %", 144, {3, 6, 9, 12}},
                         Row{"200 %", 192, {4, 8, 12, 16}}}) {
    SCOPED_TRACE(row.name);
    CPaintManagerUI pm;
    pm.SetDPI(row.dpi);
    CDialogBuilder builder;
    // Create returns the control inside the Window element, not an object for the window, so the
    // cast to a label holds.
    auto* label = static_cast<CLabelUI*>(builder.Create(xml, nullptr, nullptr, &pm));
    ASSERT_NE(label, nullptr);
    // Hands the label to the manager, which frees it with the tree; the test must not delete it.
    pm.AttachDialog(label);
    const RECT design = label->GetTextPadding();
    const RECT pixels = label->GetTextPadding(true);
    EXPECT_EQ(design.left, 2);
    EXPECT_EQ(design.bottom, 8);
    EXPECT_EQ(pixels.left, row.scaled.left);
    EXPECT_EQ(pixels.top, row.scaled.top);
    EXPECT_EQ(pixels.right, row.scaled.right);
    EXPECT_EQ(pixels.bottom, row.scaled.bottom);
  }
}

}  // namespace

TEST(DialogBuilder, BuildsTheTreeFromTextAndFillsTheWindowPart) {
  CPaintManagerUI pm;
  RecordingCallback cb;
  CDialogBuilder builder;
  CControlUI* root = builder.Create(kBuilderLayout, nullptr, &cb, &pm);
  ASSERT_NE(root, nullptr) << pt::Utf16ToUtf8(builder.GetLastErrorMessage().View());
  ASSERT_TRUE(pm.AttachDialog(root));  // the manager owns the tree from here

  auto* ok = static_cast<CButtonUI*>(pm.FindControl(u"btn_ok"));
  ASSERT_NE(ok, nullptr);
  // The casts to CButtonUI are unchecked, so the class name is compared as well, ignoring case.
  EXPECT_EQ(CompareNoCase(ok->GetClass(), u"buttonui"), 0);
  EXPECT_EQ(ok->GetText(), u"OK");
  EXPECT_EQ(ok->GetParent(), pm.FindControl(u"panel_row"));
  EXPECT_EQ(ok->GetManager(), &pm);
  // The window's defaults apply first; the element's own attributes win over them.
  EXPECT_EQ(ok->GetFixedHeight(), 24);
  EXPECT_EQ(static_cast<CButtonUI*>(pm.FindControl(u"btn_cancel"))->GetFixedHeight(), 28);
  // The colour text is alpha, red, green, blue: #FF112233 is opaque and reads back as 0xFF112233.
  // It comes from the Default entry, since btn_ok sets no colour itself.
  EXPECT_EQ(ok->GetTextColor(), 0xFF112233u);
  EXPECT_TRUE(static_cast<CEditUI*>(pm.FindControl(u"edit_name"))->IsPasswordMode());
  EXPECT_EQ(pm.GetInitSize().cx, 400);
  EXPECT_EQ(pm.GetInitSize().cy, 300);
  EXPECT_EQ(pm.GetFontInfo(2)->sFontName, u"Tahoma");
  EXPECT_TRUE(pm.GetFontInfo(2)->bBold);
  EXPECT_EQ(pm.GetFontInfo(2)->iSize, 14);

  CControlUI* custom = pm.FindControl(u"custom");
  ASSERT_NE(custom, nullptr);
  EXPECT_EQ(std::u16string_view(custom->GetClass()), u"TunedTextUI");
  EXPECT_EQ(custom->GetCustomAttribute(u"hightlightcolor"), u"#FF00FF00");  // kept for the control

  // Built-in tags ask the callback first (both slots, in order); the callback's answer wins;
  // each control is done after its children; the root is reported once, last.
  std::vector<std::string> want = {"CreateControl VerticalLayout",
                                   "CreateControlEx VerticalLayout",
                                   "CreateControl Label",
                                   "CreateControlEx Label",
                                   "Done lb_title",
                                   "CreateControl HorizontalLayout",
                                   "CreateControlEx HorizontalLayout",
                                   "CreateControl Button",
                                   "CreateControlEx Button",
                                   "Done btn_ok",
                                   "CreateControl Button",
                                   "CreateControlEx Button",
                                   "Done btn_cancel",
                                   "CreateControl TunedText",
                                   "Done custom",
                                   "Done panel_row",
                                   "CreateControl Edit",
                                   "CreateControlEx Edit",
                                   "Done edit_name",
                                   "Done root",
                                   "QelInitModuleEx root 0"};
  // Comparing whole lists also catches extra, missing or repeated calls. Window, Font and Default
  // have no entries, as the callback is not asked about them.
  EXPECT_EQ(cb.calls, want);
  EXPECT_EQ(cb.initRoot, root);
  EXPECT_EQ(cb.initManager, &pm);
}

TEST(DialogBuilder, BuildsIntoAGivenContainer) {
  CPaintManagerUI pm;
  auto* host = new CVerticalLayoutUI;
  pm.AttachDialog(host);
  CDialogBuilder builder;
  // With host as the last argument the builder adds the new root to it. The manager already owns
  // host, so item needs neither AttachDialog nor delete.
  CControlUI* item = builder.Create(
      u"<HorizontalLayout name=\"row\"><Label name=\"lb_x\" text=\"x\"/></HorizontalLayout>",
      nullptr, nullptr, &pm, host);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(host->GetItemAt(0), item);
  // A name lookup through the manager must also reach controls that joined after the host was
  // attached.
  EXPECT_EQ(pm.FindControl(u"lb_x"), static_cast<CContainerUI*>(item)->GetItemAt(0));
}

// A panel's layout (no window of its own) names the default attribute lists its window's
// run-time controls take; its own children are built as they are written.
TEST(DialogBuilder, APanelsDefaultListsReachItsManager) {
  CPaintManagerUI pm;
  auto* host = new CVerticalLayoutUI;
  pm.AttachDialog(host);
  CDialogBuilder builder;
  CControlUI* panel = builder.Create(
      u"<VerticalLayout name=\"panel\"><Default name=\"RunTimeButton\" "
      u"value=\"height=&quot;28&quot;\"/>"
      u"<Label name=\"lb_y\"/><HorizontalLayout><Default name=\"Deeper\" value=\"x\"/>"
      u"</HorizontalLayout></VerticalLayout>",
      nullptr, nullptr, &pm, host);
  ASSERT_NE(panel, nullptr);
  // This has to be an ASSERT: the next line builds a string from the pointer, which is undefined
  // for null.
  ASSERT_NE(pm.GetDefaultAttributeList(u"RunTimeButton"), nullptr);
  EXPECT_EQ(std::u16string(pm.GetDefaultAttributeList(u"RunTimeButton")), u"height=\"28\"");
  // Only the root's own children name lists; a Default further in is no control either.
  EXPECT_EQ(pm.GetDefaultAttributeList(u"Deeper"), nullptr);
  // The two are the label and the inner HorizontalLayout. A Default element counted as a child
  // would make it three.
  EXPECT_EQ(static_cast<CContainerUI*>(panel)->GetCount(), 2);
  auto* button = new CButtonUI;
  button->ApplyAttributeList(pm.GetDefaultAttributeList(u"RunTimeButton"));
  EXPECT_EQ(button->GetFixedHeight(), 28);
  // This button was never added to a container or attached to a manager, so the test still owns
  // it.
  delete button;
}

TEST(DialogBuilder, RefusesBadLayoutsWithAClearErrorAndNoTree) {
  struct Row {
    const char* name;
    const char16_t* xml;
    const char* logPart;
  };
  const Row rows[] = {
      {"malformed XML", u"<Window><VerticalLayout name=\"a\"></Window>", "malformed XML"},
      {"unknown class",
       u"<Window><VerticalLayout><Frobnicator name=\"f\"/></VerticalLayout></Window>",
       "unknown control class \"Frobnicator\" at line 1"},
      {"not XML at all", u"just words", "not XML"},
      {"window without a control", u"<Window><Font id=\"1\" name=\"x\"/></Window>",
       "has no control"},
      {"children under a leaf", u"<Label><Button/></Label>", "cannot hold children"},
  };
  // Each row gets a fresh manager and an empty log, so neither a root nor a message from the row
  // before can affect the result.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::ClearDebugLog();
    CPaintManagerUI pm;
    RecordingCallback cb;
    CDialogBuilder builder;
    EXPECT_EQ(builder.Create(row.xml, nullptr, &cb, &pm), nullptr);
    // Two messages are expected per refusal: one with the specific reason and one general line
    // saying that no layout was built.
    EXPECT_TRUE(BuilderLogHas(row.logPart)) << "log lacks: " << row.logPart;
    EXPECT_TRUE(BuilderLogHas("DirectUI: layout not built"));
    EXPECT_FALSE(builder.GetLastErrorMessage().IsEmpty());
    EXPECT_EQ(pm.GetRoot(), nullptr);
    // Other slots may have run before the fault was met; with Frobnicator, for instance, the outer
    // VerticalLayout comes first. Only module-init must be absent. rfind with position 0 can match
    // only at the start of the string, so it serves as a prefix test.
    for (const std::string& c : cb.calls)
      EXPECT_EQ(c.rfind("QelInitModuleEx", 0), std::string::npos);
  }
}

TEST(DialogBuilder, UnknownResourceIdIsRefused) {
  pt::ClearDebugLog();
  CDialogBuilder builder;
  EXPECT_EQ(builder.Create(65000u, u"XML"), nullptr);
  EXPECT_TRUE(BuilderLogHas("layout resource 65000 not found"));
}

// The module-init slot, once per build: the root, the number of the layout resource (0 for
// text) and the manager the tree was built for; with a parent, after the root joined it.
TEST(DialogBuilder, ModuleInitSlotGetsTheRootTheLayoutNumberAndTheManager) {
  // The resource library is a static setting shared by all managers, so it is set once before the
  // loop and outlives each row's pm. Only the row with a numbered layout needs it.
  CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(pt::test::ResourceLibrary()));
  struct Row {
    const char* name;
    STRINGorID layout;
    bool withManager;
    bool intoParent;
    UINT wantId;
  };
  const Row rows[] = {
      {.name = "a layout resource by number",
       .layout = STRINGorID(60001u),
       .withManager = true,
       .intoParent = false,
       .wantId = 60001},
      {.name = "a layout given as text",
       .layout = STRINGorID(u"<VerticalLayout name=\"root\"/>"),
       .withManager = true,
       .intoParent = false,
       .wantId = 0},
      {.name = "text built into a parent",
       .layout = STRINGorID(u"<HorizontalLayout name=\"row\"/>"),
       .withManager = true,
       .intoParent = true,
       .wantId = 0},
      {.name = "text built without a manager",
       .layout = STRINGorID(u"<VerticalLayout name=\"root\"/>"),
       .withManager = false,
       .intoParent = false,
       .wantId = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CPaintManagerUI pm;
    CVerticalLayoutUI* host = nullptr;
    if (row.intoParent) {
      host = new CVerticalLayoutUI;
      pm.AttachDialog(host);
    }
    RecordingCallback cb;
    CDialogBuilder builder;
    CControlUI* root =
        builder.Create(row.layout, nullptr, &cb, row.withManager ? &pm : nullptr, host);
    ASSERT_NE(root, nullptr) << pt::Utf16ToUtf8(builder.GetLastErrorMessage().View());
    int initCalls = 0;
    // Each comparison yields 0 or 1, so the sum is the number of module-init calls. The checks
    // below need exactly one, in last place.
    for (const std::string& c : cb.calls) initCalls += c.rfind("QelInitModuleEx", 0) == 0;
    EXPECT_EQ(initCalls, 1);
    EXPECT_EQ(cb.calls.back().rfind("QelInitModuleEx", 0), 0u) << "the last call";
    EXPECT_EQ(cb.calls.back(), "QelInitModuleEx " + pt::Utf16ToUtf8(root->GetName().View()) + " " +
                                   std::to_string(row.wantId));
    EXPECT_EQ(cb.initRoot, root);
    EXPECT_EQ(cb.initManager, row.withManager ? &pm : nullptr);
    EXPECT_EQ(cb.initParent, host);
    // Who frees the root depends on the row. With a host it already belongs to the manager's tree;
    // with just a manager, attaching hands it over; with neither, the test deletes it.
    if (!host) {
      if (row.withManager) pm.AttachDialog(root);
      else delete root;
    }
  }
  // Clears the shared setting again so that later tests don't look up resources in this library.
  CPaintManagerUI::SetResourceDll(nullptr);
}

TEST(DialogBuilder, WindowPartNumbersThatDoNotFitAreRefused) {
  pt::ClearDebugLog();
  CPaintManagerUI pm;
  CDialogBuilder builder;
  // Each value fails in its own way: too large for an int, three numbers where two belong, nine
  // hex digits in a colour, a font size one above INT_MAX, a font id above 32 bits, and a font
  // size of 5000. Font 4 is valid and shows that one refusal doesn't stop its neighbours.
  CControlUI* root = builder.Create(
      u"<Window size=\"99999999999,10\" mininfo=\"1,2,3\" defaultfontcolor=\"#123456789\">"
      u"<Font id=\"1\" name=\"Tahoma\" size=\"2147483648\"/>"
      u"<Font id=\"4294967298\" name=\"Tahoma\" size=\"12\"/>"
      u"<Font id=\"3\" name=\"Tahoma\" size=\"5000\"/>"
      u"<Font id=\"4\" name=\"Tahoma\" size=\"14\" bold=\"true\"/>"
      u"<VerticalLayout name=\"root\"/></Window>",
      nullptr, nullptr, &pm);
  ASSERT_NE(root, nullptr) << "a refused attribute leaves the rest of the layout standing";
  pm.AttachDialog(root);
  EXPECT_EQ(pm.GetInitSize().cx, 0);
  EXPECT_EQ(pm.GetMinInfo().cx, 0);
  EXPECT_EQ(pm.GetDefaultFontColor(), 0xFF000000u);
  // A refused font falls back to the default font, as any font index the table lacks does.
  for (int id : {1, 2, 3}) {
    SCOPED_TRACE(id);
    // Compares pointers, so it must be the very same font entry and not merely one with equal
    // values. Id 2 is in the list because 4294967298 is 2^32 + 2 and would turn into 2 if cut to
    // 32 bits.
    EXPECT_EQ(pm.GetFontInfo(id), pm.GetFontInfo(-1));
  }
  EXPECT_EQ(pm.GetFontInfo(4)->iSize, 14);
  EXPECT_TRUE(BuilderLogHas("DirectUI: attribute size=\"99999999999,10\" refused"));
  EXPECT_TRUE(BuilderLogHas("DirectUI: attribute mininfo=\"1,2,3\" refused"));
  EXPECT_TRUE(BuilderLogHas("DirectUI: font at line 1 refused"));
}

// Outside input at its worst: every number at a limit. The tree builds (refusing what does
// not fit), lays out and paints without any arithmetic wrapping.
TEST(DialogBuilder, ExtremeNumbersBuildLayOutAndPaint) {
  const char16_t* xml =
      u"<Window size=\"2147483647,2147483647\"><Font id=\"0\" name=\"Segoe UI\" size=\"1000\"/>"
      u"<VerticalLayout name=\"root\" inset=\"2147483647,-2147483648,2147483647,-2147483648\" "
      u"childpadding=\"2147483647\" "
      u"bkcolor=\"#FFFFFFFF\" bordersize=\"2147483647\" bordercolor=\"#FF000000\">"
      u"<Label text=\"a\" font=\"0\" height=\"2147483647\" "
      u"padding=\"-2147483648,2147483647,-2147483648,2147483647\" "
      u"textpadding=\"2147483647,2147483647,-2147483648,-2147483648\" autowidth=\"true\" "
      u"bkcolor=\"#FF00FF00\"/>"
      u"<Button text=\"b\" float=\"true\" pos=\"-2147483648,-2147483648,2147483647,2147483647\" "
      u"bkimage=\"res='x.png' dest='-2147483648,-2147483648,2147483647,2147483647'\" "
      u"bordersize=\"-2147483648\" "
      u"bordercolor=\"#FF0000FF\"/>"
      u"<HorizontalLayout minwidth=\"2147483647\" maxwidth=\"0\" width=\"2147483647\" "
      u"childpadding=\"-2147483648\">"
      u"<Edit width=\"2147483647\" textpadding=\"-2147483648,0,2147483647,0\"/><Control "
      u"width=\"2147483647\"/>"
      u"</HorizontalLayout>"
      u"<Control width=\"99999999999999999999999\" height=\"-99999999999999999999\"/>"
      u"</VerticalLayout></Window>";
  // At 96 DPI the numbers stay as written, already at the limit. At 192 they double, and
  // 2147483647 becomes 4294967294, which no longer fits an int.
  for (int dpi : {96, 192}) {
    SCOPED_TRACE(dpi);
    CPaintManagerUI pm;
    pm.SetDPI(dpi);
    CDialogBuilder builder;
    CControlUI* root = builder.Create(xml, nullptr, nullptr, &pm);
    ASSERT_NE(root, nullptr) << pt::Utf16ToUtf8(builder.GetLastErrorMessage().View());
    pm.AttachDialog(root);
    // An ordinary rectangle, then one whose width of 4294967295 overflows an int, then one with
    // its edges swapped so that right lies below left. All three go to the same tree, so the later
    // ones also start from the scroll position left by the one before.
    for (RECT rc : {RECT{0, 0, 800, 600}, RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                    RECT{INT_MAX, INT_MAX, INT_MIN, INT_MIN}}) {
      root->SetPos(rc);
      auto* layout = static_cast<CContainerUI*>(root);
      for (int i = 0; i < layout->GetCount(); ++i)
        EXPECT_GE(layout->GetItemAt(i)->GetWidth(), 0) << i;
      // Scrolls to the limit before painting, so that the paint runs with whatever offset the
      // layout accepts from it.
      layout->SetScrollPos({INT_MAX, INT_MAX}, false);
      // A recording DC lets the tree paint without a window. Each rectangle gets its own, released
      // right after the paint.
      HDC dc = pt::CreateRecordingDC(800, 600, dpi);
      root->DoPaint(dc, {0, 0, 800, 600});
      DeleteDC(dc);
    }
  }
}
