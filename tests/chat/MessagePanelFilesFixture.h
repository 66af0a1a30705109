#pragma once
// An open chat whose files are sent or dropped: files written under the data root as the
// paths the module sees, the tips the main window shows, the messenger's log and the chat
// page's warnings.

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/module/AutoCloseTooltipTestApi.h"
#include "MessagePanelFixture.h"
#include "chat/input/InputItemBase.h"
#include "chat/list/ChatPageController.h"
#include "chat/list/ChatPagePanel.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/TipXWndMgr.h"
#include "duilib/ContainerUI.h"
#include "module/ResourceText.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/ChatPagePanelTestApi.h"
#include "support/platform/BuildPaths.h"
#include "win32/Path.h"
#include "win32/Utf.h"

namespace pt::test {

struct FilesTip {
  std::u16string text;
  int kind;
  UINT timeoutMs;    // 0: stays until closed
  bool closeButton;  // a timed tip shows it when asked for
  bool operator==(const FilesTip&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const FilesTip& tip) {
  return out << "{" << pt::Utf16ToUtf8(tip.text) << ", kind " << tip.kind << ", " << tip.timeoutMs
             << " ms" << (tip.closeButton ? ", close button}" : "}");
}

inline std::u16string FilesText(UINT id) { return module_res::Text(id).GetString(); }
// The string with its one field ("%s", "%d", "%I64d") replaced.
inline std::u16string FilesText(UINT id, const std::u16string& field) {
  std::u16string text = FilesText(id);
  for (const char16_t* mark : {u"%I64d", u"%s", u"%d"}) {
    const size_t at = text.find(mark);
    if (at != std::u16string::npos) return text.replace(at, std::u16string(mark).size(), field);
  }
  return text;
}

class MessagePanelFilesFixture : public MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    tips->DestroyAll();
  }
  void TearDown() override {
    tips->DestroyAll();
    MessagePanelFixture::TearDown();
  }
  std::string Native(const std::string& name) const { return DataRootPath() + "/" + name; }
  Vrel::CStringW PathOf(const std::string& name) const {
    return Vrel::CStringW(pt::FromNativePath(Native(name)));
  }
  // A file of `size` bytes under the data root; the path the module sees.
  Vrel::CStringW WriteFile(const std::string& name, size_t size) {
    std::filesystem::create_directories(std::filesystem::path(Native(name)).parent_path());
    std::ofstream(Native(name), std::ios::binary) << std::string(size, 'x');
    return PathOf(name);
  }
  // A copy of one of the sim's demo files.
  Vrel::CStringW CopyDemoFile(const std::string& demo, const std::string& name) {
    std::filesystem::create_directories(std::filesystem::path(Native(name)).parent_path());
    std::filesystem::copy_file(SourceDir() + "/sim/data/files/" + demo, Native(name),
                               std::filesystem::copy_options::overwrite_existing);
    return PathOf(name);
  }
  // The local paths of a compose box's attachments, in order.
  static std::vector<std::u16string> AttachedPaths(DuiLib::CContainerUI* files) {
    std::vector<std::u16string> out;
    for (int i = 0; i < files->GetCount(); ++i)
      if (auto* item = dynamic_cast<CInputItemBase*>(files->GetItemAt(i)))
        out.push_back(item->GetLocalPath().GetString());
    return out;
  }
  std::vector<FilesTip> TakeTips() {
    std::vector<FilesTip> out;
    for (CAutoCloseTooltipWithXWnd* tip : tips->GetShownTips()) {
      const Vrel::CTimerID& timer = AutoCloseTooltipTestApi::GetAutoCloseTimer(*tip);
      out.push_back({tip->GetTipText().GetString(), AutoCloseTooltipTestApi::GetTipType(*tip),
                     timer.IsRunning() ? timer.GetElapse() : 0, tip->IsCloseButtonVisible()});
    }
    tips->DestroyAll();
    return out;
  }
  // The messenger's log from here on.
  void MarkCalls() { callMark = Host().Messenger().Calls().Lines().size(); }
  std::vector<std::string> Logged(const std::string& op) {
    std::vector<std::string> out;
    const auto& lines = Host().Messenger().Calls().Lines();
    for (size_t i = callMark; i < lines.size(); ++i)
      if (lines[i].rfind(op + "(", 0) == 0) out.push_back(lines[i]);
    return out;
  }
  std::vector<std::u16string> Warnings() const {
    CChatPageController* pages = GetChatPageController();
    auto* page = pages ? dynamic_cast<CChatPagePanel*>(pages->GetView()) : nullptr;
    return page ? ChatPagePanelTestApi::WarningTexts(*page) : std::vector<std::u16string>{};
  }

  CNewTipXWndMgr* tips = CNewTipXWndMgr::GetInstance();
  size_t callMark = 0;
};

}  // namespace pt::test
