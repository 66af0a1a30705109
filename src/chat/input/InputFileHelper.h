#pragma once
// The chat manager's answers to its attachment tiles: file-type icons, what the backend
// knows of a file of an existing message, and the window container's picture preview.

#include "chat/input/IInputFileNotifyHandler.h"

class CInputFileHelper final : public IInputFileNotifyHandler {
 public:
  UINT QueryMessageFile(CInputItemBase* item) override;
  Vrel::CStringW& QueryFileText(Vrel::CStringW& text, CInputItemBase* item) override;
  void ShowImagePreview(const Vrel::CStringW& path, POINT anchor, DuiLib::CPaintManagerUI* owner,
                        int value) override;
  void HideImagePreview() override;
  bool IsImagePreviewVisible() override;
  Vrel::CStringW& GetFileIconImage(Vrel::CStringW& markup, const WCHAR* fileName) override;
};
