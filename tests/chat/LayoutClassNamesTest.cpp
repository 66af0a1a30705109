// The chat builders' layouts name the module's rich edits and flow layout by class name: a
// layout that uses a name gets exactly the control of that name from each builder that
// knows it (the message page, starred messages, all files, the chat page and the compose
// box).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/input/RichEditUIEx.h"
#include "chat/input/TextEditStyleLayoutUI.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/list/ChatAllFilesController.h"
#include "chat/list/ChatPageController.h"
#include "chat/list/ChatStarredMsgController.h"
#include "chat/messages/ChatMsgController.h"
#include "duilib/ContainerUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/PaintManagerUI.h"
#include "support/module/ModuleFixture.h"
#include "win32/Utf.h"

namespace {

class LayoutClassNamesTest : public pt::test::ModuleFixture {
 protected:
  // The class of the one control a layout names, as the builder made it; empty when the
  // layout could not be built.
  std::string BuiltClass(DuiLib::IDialogBuilderCallback& builder, const std::u16string& name) {
    const std::u16string layout =
        u"<Window><VerticalLayout><" + name + u" name=\"made\"/></VerticalLayout></Window>";
    DuiLib::CDialogBuilder dialog;
    std::unique_ptr<DuiLib::CControlUI> root(dialog.Create(layout.c_str(), nullptr, &builder, &pm));
    auto* container = dynamic_cast<DuiLib::CContainerUI*>(root.get());
    DuiLib::CControlUI* made = container ? container->GetItemAt(0) : nullptr;
    return made ? typeid(*made).name() : std::string();
  }

  DuiLib::CPaintManagerUI pm;
};

TEST_F(LayoutClassNamesTest, EachBuilderMakesTheControlOfEveryNameItKnows) {
  CChatMsgController messages(nullptr, CChatMsgController::kFirstControllerId);
  CChatStarredMsgController starred(nullptr);
  CChatAllFilesController allFiles(nullptr);
  CChatPageController page(nullptr);
  CChatInputBoxHelper compose;
  const std::string richEditEx = typeid(CRichEditUIEx).name();
  const std::string markdown = typeid(CMarkdownUIRichEdit).name();
  const std::string textLink = typeid(CTextLinkUIRichEdit).name();
  const std::string flow = typeid(CTextEditStyleLayoutUI).name();
  struct Row {
    const char* builder;
    DuiLib::IDialogBuilderCallback& callback;
    const char16_t* name;
    const std::string& made;
  };
  const Row rows[] = {
      {"message page", messages, u"RichEditEx", richEditEx},
      {"message page", messages, u"MarkdownRichEdit", markdown},
      {"message page", messages, u"TextLinkRichEdit", textLink},
      {"message page", messages, u"TextEditStyleLayout", flow},
      {"starred messages", starred, u"RichEditEx", richEditEx},
      {"starred messages", starred, u"MarkdownRichEdit", markdown},
      {"starred messages", starred, u"TextLinkRichEdit", textLink},
      {"starred messages", starred, u"TextEditStyleLayout", flow},
      {"all files", allFiles, u"RichEditEx", richEditEx},
      {"chat page", page, u"TextEditStyleLayout", flow},
      {"compose box", compose, u"RichEditEx", richEditEx},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.builder) + ": " + pt::Utf16ToUtf8(row.name));
    EXPECT_EQ(BuiltClass(row.callback, row.name), row.made);
  }
}

}  // namespace
