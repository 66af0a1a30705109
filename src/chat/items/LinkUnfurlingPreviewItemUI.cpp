#include "chat/items/LinkUnfurlingPreviewItemUI.h"

#include "duilib/ContainerUI.h"
#include "duilib/UIDefine.h"

namespace {

// The card stands under another row's bubble: the height its frame adds.
constexpr int kUnfurlExtraHeight = 8;

}  // namespace

CLinkUnfurlingPreviewItemUI::CLinkUnfurlingPreviewItemUI(DuiLib::CPaintManagerUI* pManager,
                                                         DuiLib::IDialogBuilderCallback* callback)
    : CAppTemplateMsgItemUI(pManager, callback) {}

CLinkUnfurlingPreviewItemUI::~CLinkUnfurlingPreviewItemUI() = default;

UINT CLinkUnfurlingPreviewItemUI::GetControlFlags() const {
  return UIFLAG_WANTRETURN | (IsTabStop() ? UIFLAG_TABSTOP : 0);
}

void CLinkUnfurlingPreviewItemUI::DoInit() {
  CAppTemplateMsgItemUI::DoInit();
  SetHeaderMode(3);
  if (auto* main = dynamic_cast<DuiLib::CContainerUI*>(FindSubControl(u"win_main")))
    main->SetInset({0, 0, 0, 0});
  if (DuiLib::CControlUI* body = FindSubControl(u"template_message_body")) body->SetMaxWidth(9999);
  if (DuiLib::CControlUI* avatar = FindSubControl(u"avatar")) {
    avatar->SetVisible(false);
    if (DuiLib::CControlUI* holder = avatar->GetParent()) {
      const RECT padding = avatar->GetPadding();
      holder->SetVisible(false);
      holder->SetFixedWidth(avatar->GetFixedWidth() + padding.left + padding.right);
    }
  }
  SetTabStop(true);
  SetFocusPadding({4, 0, 0, 0});
}

void CLinkUnfurlingPreviewItemUI::GetContentSize(std::pair<int, int>& size) const {
  CAppTemplateMsgItemUI::GetContentSize(size);
  size.second += ToPixel(kUnfurlExtraHeight);
}
