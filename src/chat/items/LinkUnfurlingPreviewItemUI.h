#pragma once
// An unfurled link shown under the text message that holds the link: the app card of the
// link's card message without its avatar and header, inside a preview wrapper.

#include "chat/items/AppTemplateMsgItemUI.h"

class CLinkUnfurlingPreviewItemUI : public CAppTemplateMsgItemUI {
 public:
  CLinkUnfurlingPreviewItemUI(DuiLib::CPaintManagerUI* pManager,
                              DuiLib::IDialogBuilderCallback* callback);
  ~CLinkUnfurlingPreviewItemUI() override;

  LPCTSTR GetClass() const override { return u"LinkUnfurlingPreviewItemUI"; }
  UINT GetControlFlags() const override;
  void DoInit() override;
  int GetItemType() const override { return kItemLinkPreview; }
  void GetContentSize(std::pair<int, int>& size) const override;
};
