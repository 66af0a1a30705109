// The dialog builder from XML text: the tree, names, attributes, the window part, the
// callback's slots and their order, and refusals that leave nothing behind.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"

using namespace DuiLib;

namespace {

const char16_t* kLayout = uR"(<?xml version="1.0" encoding="utf-8"?>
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
  LPCTSTR GetClass() const override { return u"TunedTextUI"; }
};

class RecordingCallback : public IDialogBuilderCallback {
 public:
  CControlUI* CreateControl(LPCTSTR cls) override {
    calls.push_back("CreateControl " + pt::Utf16ToUtf8(pt::WideView(cls)));
    if (std::u16string_view(cls) == u"TunedText") return new CTunedTextUI;
    return nullptr;
  }
  CControlUI* CreateControlEx(LPCTSTR cls, CPaintManagerUI*) override {
    calls.push_back("CreateControlEx " + pt::Utf16ToUtf8(pt::WideView(cls)));
    return nullptr;
  }
  void QelInitModuleEx(CControlUI* root) override {
    calls.push_back("QelInitModuleEx " + pt::Utf16ToUtf8(root->GetName().View()));
  }
  void OnCreateControlDone(CControlUI* c, LPCTSTR) override {
    calls.push_back("Done " + pt::Utf16ToUtf8(c->GetName().View()));
  }
  std::vector<std::string> calls;
};

bool LogHas(const std::string& part) {
  for (const std::string& line : pt::DebugLog())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(DialogBuilder, BuildsTheTreeFromTextAndFillsTheWindowPart) {
  CPaintManagerUI pm;
  RecordingCallback cb;
  CDialogBuilder builder;
  CControlUI* root = builder.Create(kLayout, nullptr, &cb, &pm);
  ASSERT_NE(root, nullptr) << pt::Utf16ToUtf8(builder.GetLastErrorMessage().View());
  ASSERT_TRUE(pm.AttachDialog(root));  // the manager owns the tree from here

  auto* ok = static_cast<CButtonUI*>(pm.FindControl(u"btn_ok"));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(CompareNoCase(ok->GetClass(), u"buttonui"), 0);
  EXPECT_EQ(ok->GetText(), u"OK");
  EXPECT_EQ(ok->GetParent(), pm.FindControl(u"panel_row"));
  EXPECT_EQ(ok->GetManager(), &pm);
  // The window's defaults apply first; the element's own attributes win over them.
  EXPECT_EQ(ok->GetFixedHeight(), 24);
  EXPECT_EQ(static_cast<CButtonUI*>(pm.FindControl(u"btn_cancel"))->GetFixedHeight(), 28);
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
  std::vector<std::string> want = {
      "CreateControl VerticalLayout", "CreateControlEx VerticalLayout",
      "CreateControl Label", "CreateControlEx Label", "Done lb_title",
      "CreateControl HorizontalLayout", "CreateControlEx HorizontalLayout",
      "CreateControl Button", "CreateControlEx Button", "Done btn_ok",
      "CreateControl Button", "CreateControlEx Button", "Done btn_cancel",
      "CreateControl TunedText", "Done custom",
      "Done panel_row",
      "CreateControl Edit", "CreateControlEx Edit", "Done edit_name",
      "Done root",
      "QelInitModuleEx root"};
  EXPECT_EQ(cb.calls, want);
}

TEST(DialogBuilder, BuildsIntoAGivenContainer) {
  CPaintManagerUI pm;
  auto* host = new CVerticalLayoutUI;
  pm.AttachDialog(host);
  CDialogBuilder builder;
  CControlUI* item = builder.Create(u"<HorizontalLayout name=\"row\"><Label name=\"lb_x\" text=\"x\"/></HorizontalLayout>",
                                    nullptr, nullptr, &pm, host);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(host->GetItemAt(0), item);
  EXPECT_EQ(pm.FindControl(u"lb_x"), static_cast<CContainerUI*>(item)->GetItemAt(0));
}

TEST(DialogBuilder, RefusesBadLayoutsWithAClearErrorAndNoTree) {
  struct Row {
    const char* name;
    const char16_t* xml;
    const char* logPart;
  };
  const Row rows[] = {
      {"malformed XML", u"<Window><VerticalLayout name=\"a\"></Window>", "malformed XML"},
      {"unknown class", u"<Window><VerticalLayout><Frobnicator name=\"f\"/></VerticalLayout></Window>",
       "unknown control class \"Frobnicator\" at line 1"},
      {"not XML at all", u"just words", "not XML"},
      {"window without a control", u"<Window><Font id=\"1\" name=\"x\"/></Window>", "has no control"},
      {"children under a leaf", u"<Label><Button/></Label>", "cannot hold children"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::ClearDebugLog();
    CPaintManagerUI pm;
    RecordingCallback cb;
    CDialogBuilder builder;
    EXPECT_EQ(builder.Create(row.xml, nullptr, &cb, &pm), nullptr);
    EXPECT_TRUE(LogHas(row.logPart)) << "log lacks: " << row.logPart;
    EXPECT_TRUE(LogHas("DirectUI: layout not built"));
    EXPECT_FALSE(builder.GetLastErrorMessage().IsEmpty());
    EXPECT_EQ(pm.GetRoot(), nullptr);
    for (const std::string& c : cb.calls) EXPECT_EQ(c.rfind("QelInitModuleEx", 0), std::string::npos);
  }
}

TEST(DialogBuilder, UnknownResourceIdIsRefused) {
  pt::ClearDebugLog();
  CDialogBuilder builder;
  EXPECT_EQ(builder.Create(65000u, u"XML"), nullptr);
  EXPECT_TRUE(LogHas("layout resource 65000 not found"));
}
