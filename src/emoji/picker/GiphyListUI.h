#pragma once
// The GIF tab's list: tiles flowed in wrapping lines, with a vertical scroll bar of its own
// that shows while the tiles reach past the bottom. The wheel and the bar scroll it; each
// change of the scroll position is told as "listscroll" from the bar, its value 1 at the top,
// 2 at the end and 3 between, so the panel knows when the end was reached. Layouts name it
// "GiphyList".

#include <memory>

#include "duilib/EditStyleLayoutUI.h"

namespace DuiLib {
class CScrollBarUI;
}

class CGiphyListUI final : public DuiLib::CEditStyleLayoutUI {
 public:
  CGiphyListUI();
  ~CGiphyListUI() override;
  CGiphyListUI(const CGiphyListUI&) = delete;
  CGiphyListUI& operator=(const CGiphyListUI&) = delete;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void SetScrollPos(SIZE pos, bool notify = true) override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  DuiLib::CControlUI* FindControl(DuiLib::FINDCONTROLPROC proc, LPVOID data, UINT flags) override;
  void SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                  bool init = true) override;

  DuiLib::CScrollBarUI* GetVerticalScrollBar() const { return m_pVScroll.get(); }
  // The bar's width in pixels while it shows, else 0.
  int GetVisibleScrollBarWidth() const;
  // The pixels one wheel line scrolls.
  static constexpr int kWheelLinePixels = 40;

 private:
  // The lowest bottom of the placed tiles less the content area's top (pixels).
  int ContentHeight() const;
  void SendScrollNotify();

  std::unique_ptr<DuiLib::CScrollBarUI> m_pVScroll;
};
