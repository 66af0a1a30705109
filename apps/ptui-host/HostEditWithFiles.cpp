#include "HostEditWithFiles.h"

#include <cstdio>

#include "chat/messages/panel/MessagePanelFacts.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"

namespace host {

DuiLib::CContainerUI* ShownMessagePanel(const std::u16string& sessionId,
                                        IMessagePanelFacts** facts);

namespace {

DuiLib::CContainerUI* ShownRow(const std::u16string& sessionId, const std::u16string& messageId) {
  IMessagePanelFacts* facts = nullptr;
  if (!ShownMessagePanel(sessionId, &facts)) return nullptr;
  return dynamic_cast<DuiLib::CContainerUI*>(facts->GetMessageRow(messageId));
}

std::string TextOf(const DuiLib::CControlUI* control) {
  return control ? pt::Utf16ToUtf8(control->GetText().GetData()) : std::string();
}

const char* ButtonState(const DuiLib::CControlUI* button) {
  if (!button || !button->IsVisible()) return "not shown";
  return button->IsEnabled() ? "enabled" : "disabled";
}

int ShownChildren(DuiLib::CContainerUI* row, const char16_t* name) {
  auto* box = row ? dynamic_cast<DuiLib::CContainerUI*>(row->FindSubControl(name)) : nullptr;
  return box && box->IsVisible() ? box->GetCount() : 0;
}

}  // namespace

void PrintEditWithFiles(const std::u16string& sessionId, const std::u16string& messageId) {
  const std::string message = pt::Utf16ToUtf8(messageId);
  DuiLib::CContainerUI* row = ShownRow(sessionId, messageId);
  DuiLib::CControlUI* edit = row ? row->FindSubControl(u"textmsg_edit_input") : nullptr;
  if (!edit || !edit->IsVisible()) {
    std::printf("in-place edit of %s with files: none is open\n", message.c_str());
    return;
  }
  std::printf("in-place edit of %s with files: \"%s\", %d items, upload %s, screenshot %s%s\n",
              message.c_str(), TextOf(edit).c_str(), ShownChildren(row, u"file_container"),
              ButtonState(row->FindSubControl(u"textmsg_btn_uploadfile")),
              ButtonState(row->FindSubControl(u"textmsg_btn_screenshot")),
              edit->IsFocused() ? ", focused" : "");
}

void PrintRowAfterFilesEdit(const std::u16string& sessionId, const std::u16string& messageId) {
  const std::string session = pt::Utf16ToUtf8(sessionId);
  DuiLib::CContainerUI* row = ShownRow(sessionId, messageId);
  DuiLib::CControlUI* body = row ? row->FindSubControl(u"edit_msg") : nullptr;
  if (!body) {
    std::printf("message panel %s after the edit: no row of %s\n", session.c_str(),
                pt::Utf16ToUtf8(messageId).c_str());
    return;
  }
  DuiLib::CControlUI* editor = row->FindSubControl(u"textmsg_edit_input");
  const int pictures = ShownChildren(row, u"win_image_container");
  const int files = ShownChildren(row, u"win_file_container");
  std::printf("message panel %s after the edit: %s \"%s\", %d %s, %d %s%s\n", session.c_str(),
              pt::Utf16ToUtf8(messageId).c_str(), TextOf(body).c_str(), pictures,
              pictures == 1 ? "picture" : "pictures", files, files == 1 ? "file" : "files",
              editor && editor->IsVisible() ? ", still editing" : "");
}

}  // namespace host
