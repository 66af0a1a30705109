#pragma once
// The image viewer's own window: a layered window whose layout holds the one container
// that hosts the viewer when it is shown outside a chat window. Closing it only hides it;
// the viewer owns it and destroys it with itself.

#include "skarn/KUIWindowBaseImpl.h"

class CImageViewerWnd : public Skarn::CKUIWindowBaseImpl {
 public:
  CImageViewerWnd() = default;
  ~CImageViewerWnd() override;

  // "container_img_viewer" of the layout; null until InitWindow found it.
  DuiLib::CContainerUI* GetHostContainer() const { return m_pHost; }

 protected:
  LPCTSTR GetWindowClassName() const override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void InitWindow() override;
  UINT GetSkinRes() override;

 private:
  DuiLib::CContainerUI* m_pHost = nullptr;
};
