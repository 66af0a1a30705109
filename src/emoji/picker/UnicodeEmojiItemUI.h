#pragma once
// One 32 x 32 cell of the Unicode emoji panel's grid: an emoji (and its variant in the
// chosen skin tone) drawn 24 x 24 at rest and the full 32 x 32 under the pointer or the
// keyboard focus. Its picture loads once, when first drawn inside the panel or when the
// panel preloads it; a click or Enter chooses it.

#include "duilib/ContainerUI.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CEmojiGifImageUI;
class CUnicodeEmojiPanelUI;
class IEmojiItem;

namespace DuiLib {
class IDialogBuilderCallback;
}  // namespace DuiLib

class CUnicodeEmojiItemUI final : public DuiLib::CContainerUI, public Vrel::CTimerProc {
 public:
  static constexpr int kSize = 32;
  static constexpr int kRestPadding = 4;
  static constexpr UINT kTooltipDelayMs = 200;
  static constexpr UINT kStateHot = 0x08;
  static constexpr UINT kStatePushed = 0x10;
  static constexpr UINT kStateCaptured = 0x40;

  CUnicodeEmojiItemUI(DuiLib::IDialogBuilderCallback* callback, DuiLib::CPaintManagerUI* manager);
  ~CUnicodeEmojiItemUI() override;

  LPCTSTR GetClass() const override;
  bool Activate() override;
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  // A cell only moved (a scroll) carries its parts along instead of laying them out again.
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void ChildNeedsUpdate(DuiLib::CControlUI* child) override;
  void OnTimer(Vrel::CTimerID* timer) override;

  void SetPanel(CUnicodeEmojiPanelUI* panel) { m_pPanel = panel; }
  void SetEmojiItem(IEmojiItem* emoji);
  void SetSkinToneItem(IEmojiItem* variant);
  IEmojiItem* GetEmojiItem() const { return m_pEmoji; }
  IEmojiItem* GetSkinToneItem() const { return m_pSkinTone; }
  void LoadCellImage();
  bool IsImageLoaded() const { return m_bImageLoaded; }
  int GetEmojiType() const;
  bool IsShownInPanel() const;

 private:
  friend class CUnicodeEmojiItemUITestApi;

  bool IsHovered() const { return m_bHovered; }
  CEmojiGifImageUI* GetImage() const { return m_pImage; }

 public:
  // Drops the hover look (the keyboard left the cell).
  void OnKillFocus();
  // Hides the image's tooltip and stops its timer (the list scrolled under the pointer).
  void StopTooltip();

  // ":thumbs_up:" is read out as " thumbs up ".
  static Vrel::CStringW AccessibleNameOf(const Vrel::CStringW& shortName);

 private:
  bool OnCellNotify(void* param);
  void UpdateImagePadding();
  void UpdateTooltip();
  void MarkForLoad();
  bool ShiftParts(int dx, int dy);

  UINT m_uButtonState = 0;
  CUnicodeEmojiPanelUI* m_pPanel = nullptr;
  bool m_bHovered = false;
  IEmojiItem* m_pEmoji = nullptr;
  IEmojiItem* m_pSkinTone = nullptr;
  DuiLib::CControlUI* m_pContainer = nullptr;
  CEmojiGifImageUI* m_pImage = nullptr;
  bool m_bImageLoaded = false;
  Vrel::CTimerID m_tooltipTimer;
  // The parts stand where a layout of the cell at its present size put them.
  bool m_bPartsPlaced = false;
  DuiLib::CContainerUI* m_pParts = nullptr;
};
