#pragma once
// A signed-in module with the built code editor component and the sim's property file
// staged in folder A, as the download window leaves them, and a DirectUI window to put code
// edit controls in. The window's notifications from the controls are recorded by name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chat/input/snippet/ClientDataFolder.h"
#include "chat/input/snippet/SourceCodeEdit.h"
#include "chat/input/snippet/SourceCodeEditMgr.h"
#include "chat/input/snippet/SourceCodeEditWnd.h"
#include "duilib/UIlib.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/LayoutTestWindow.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/BuildPaths.h"
#include "win32/Path.h"
#include "win32/Win32.h"

namespace pt::test {

class SourceCodeEditFixture : public ModuleFixture, public DuiLib::INotifyUI {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    DestroySourceCodeEditMgr();
    folderA = ToNativePath(GetUserDataDir().GetString());
    std::filesystem::create_directories(folderA);
    if (StagesComponent()) {
      const std::filesystem::path built = std::filesystem::path(BinDir()) / "SciLexer.dll";
      std::filesystem::copy_file(built, folderA / "SciLexer.dll",
                                 std::filesystem::copy_options::overwrite_existing);
      std::filesystem::copy_file(built.string() + ".p7s", folderA / "SciLexer.dll.p7s",
                                 std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::copy_file(SourceDir() + "/sim/data/files/Embedded.properties",
                               folderA / "Embedded.properties",
                               std::filesystem::copy_options::overwrite_existing);
    window = CLayoutTestWindow::Open(
        u"<Window><VerticalLayout name=\"root\" inset=\"10,10,10,10\"/></Window>",
        {0, 0, 420, 320});
    ASSERT_NE(window, nullptr);
    window->Layout();
    root = static_cast<DuiLib::CContainerUI*>(window->Find(u"root"));
    ASSERT_NE(root, nullptr);
    window->pm.AddNotifier(this);
  }
  void TearDown() override {
    if (window) {
      window->pm.RemoveNotifier(this);
      DestroyWindow(window->GetHWND());
    }
    DestroySourceCodeEditMgr();
    ModuleFixture::TearDown();
  }
  virtual bool StagesComponent() const { return true; }

  void Notify(DuiLib::TNotifyUI& msg) override {
    if (msg.pSender && msg.pSender->GetInterface(u"SourceCodeEdit"))
      heard.push_back(pt::Utf16ToUtf8(msg.sType.GetData()));
  }

  // A control put into the window, which initialises it; attributes are given before, as
  // a layout gives them.
  CSourceCodeEdit* AddEditor(
      const std::vector<std::pair<const char16_t*, const char16_t*>>& attributes = {}) {
    auto* edit = new CSourceCodeEdit;
    for (const auto& [name, value] : attributes) edit->SetAttribute(name, value);
    root->Add(edit);
    window->Layout();
    return edit;
  }
  static HWND EditorHwnd(const CSourceCodeEdit* edit) {
    return edit->GetEditorWindow() ? edit->GetEditorWindow()->GetHWND() : nullptr;
  }
  static std::string Text(CSourceCodeEdit* edit) {
    std::string text(static_cast<size_t>(edit->GetLength()) + 1, '\0');
    edit->SendPointer(SCI_GETTEXT, text.size(), text.data());
    text.resize(text.size() - 1);
    return text;
  }
  // The text set whole, with the caret at its end.
  static void SetText(CSourceCodeEdit* edit, const std::string& text) {
    edit->SendString(SCI_SETTEXT, 0, text.c_str());
    edit->Send(SCI_GOTOPOS, text.size());
  }
  static void Type(CSourceCodeEdit* edit, const std::u16string& keys) {
    for (char16_t key : keys) ::SendMessageW(EditorHwnd(edit), WM_CHAR, key, 0);
  }
  // What was heard since the last call, posted notifications delivered first.
  std::vector<std::string> Heard() {
    Pump();
    std::vector<std::string> out;
    out.swap(heard);
    return out;
  }

  std::filesystem::path folderA;
  CLayoutTestWindow* window = nullptr;
  DuiLib::CContainerUI* root = nullptr;
  std::vector<std::string> heard;
};

}  // namespace pt::test
