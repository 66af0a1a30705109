#pragma once
// The emoji picker: a popup anchored above the button that opened it, with a tab for each
// kind of emoji (the Unicode emojis, the user's own stickers, GIFs) and the skin-tone bar.
// The window container keeps one picker and shows it for one sink at a time; the panels
// hand the chosen emoji to that sink, and the sink hears when the picker closes. The picker
// closes when it loses the activation, when its owner window moves, resizes, is clicked or
// typed in, on Escape, and half a second after the pointer leaves it unless it was opened
// to stay.

#include <vector>

#include "controls/PopupWindow.h"
#include "duilib/NotifyUI.h"
#include "emoji/picker/EmojiPanelOwner.h"
#include "emoji/picker/EmojiPickerFacts.h"
#include "skarn/DrawMenuSink.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CCustomEmojiPanelUI;
class CEmojiGifImageUI;
class CUnicodeEmojiPanelUI;
class IEmojiSelectWndSink;
namespace Skarn {
class CSafeDrawMenu;
}  // namespace Skarn
namespace DuiLib {
class CButtonUI;
class CControlUI;
class COptionUI;
class CPaintManagerUI;
}  // namespace DuiLib

class CEmojiSelectWnd final : public CPopupWindow,
                              public Skarn::IDrawMenuSink,
                              public DuiLib::IMessageFilterUI,
                              public IEmojiPanelOwner,
                              public IEmojiPickerFacts {
 public:
  // The timer that closes the picker after the pointer left it, and its delay.
  static constexpr UINT_PTR kAutoCloseTimerId = 5106;
  static constexpr UINT kAutoCloseMs = 500;
  // Posted to the picker by the first pointer move inside it (and by its own popups) to
  // keep it open.
  static constexpr UINT kKeepOpenMessage = 0x8005;
  // The picker's logical size: the emoji container's content width (plus its margins) and
  // the height.
  static constexpr int kContentWidth = 275;
  static constexpr int kContentHeight = 360;
  // The caller's modes: the full picker; any other mode offers neither custom emojis nor
  // GIFs, and the reactions' mode also hides the Unicode tab and sits differently.
  static constexpr int kModeFull = 0;
  static constexpr int kModeReaction = 2;

  explicit CEmojiSelectWnd(DuiLib::CPaintManagerUI* ownerManager);
  ~CEmojiSelectWnd() override;
  CEmojiSelectWnd(const CEmojiSelectWnd&) = delete;
  CEmojiSelectWnd& operator=(const CEmojiSelectWnd&) = delete;

  // ---- the popup ----
  // Layered, so the bubble's rounded corners and arrow show what lies behind them.
  HWND CreatePopup(HWND hParent, LPCWSTR pstrName, UINT uScaleFactor) override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  bool HidePopup() override;
  void OnBubblePostPaint(HDC hDC, const RECT& rc) override;
  void InitControls() override;
  SIZE GetContentSize() override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  DuiLib::CControlUI* CreateControlEx(LPCTSTR pstrClass, DuiLib::CPaintManagerUI* manager) override;
  // The owner window's messages: a move, a resize, a key, a click or the wheel hides a
  // visible picker. Nothing is consumed.
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

  // ---- what the window container and the panels call ----
  // Shows the picker above the anchor (screen pixels) for the sink; a sink shown before is
  // told it was closed first.
  void Show(const RECT& rcAnchor, int staysOpen, int mode, IEmojiSelectWndSink* sink);
  // Moves the filters to another owner's paint manager (null: only removes them), and lays
  // the picker out again at that owner's scale when it differs.
  void SetOwnerPaintManager(DuiLib::CPaintManagerUI* manager);

 private:
  DuiLib::CPaintManagerUI* GetOwnerPaintManager() const { return m_pOwnerManager; }

 public:
  // Whether the window is activated when shown (the container sets it for each show).
  void SetActivate(bool activate) { m_bActivate = activate ? 1 : 0; }
  Vrel::CStringW GetSinkSessionId() const;
  Vrel::CStringW GetSinkThreadId() const;
  IEmojiSelectWndSink* GetSink() const { return m_pSink; }
  // A sink that goes while the picker shows for it: it is told nothing more.
  void DetachSink(IEmojiSelectWndSink* sink) {
    if (m_pSink == sink) m_pSink = nullptr;
  }
  // The confirm button of the delete bar: its count, enabled only above 0.
  void UpdateDeleteButton(int selectedCount);
  // IEmojiPanelOwner.
  IEmojiSelectWndSink* GetEmojiSelectSink() override { return m_pSink; }
  // IEmojiPickerFacts.
  std::u16string GetPickerSessionId() const override {
    return std::u16string(GetSinkSessionId().View());
  }
  void UpdateSkinToneBar() override;
  std::vector<std::pair<std::u16string, int>> GetGiphyTiles() const override;
  bool IsCustomEmojiAvailable() const;
  bool IsGiphyAvailable() const;
  // Starts the close timer, unless the picker was opened to stay or is busy.
  void StartAutoCloseTimer();
  void StopAutoCloseTimer();
  bool IsVisible() const;
  bool IsBusy() const;

 private:
  int GetMode() const { return m_nMode; }
  CUnicodeEmojiPanelUI* GetUnicodePanel() const { return m_pUnicodePanel; }

 public:
  // ---- the custom emoji tab ----
  CCustomEmojiPanelUI* GetCustomPanel() const;
  // The option menu's items: add stickers from a file, and choose stickers to delete.
  static constexpr int kMenuAddSticker = 0;
  static constexpr int kMenuDeleteStickers = 1;
  void ShowOptionMenu();
  bool IsOptionMenuShown() const;
  // IDrawMenuSink: the option menu's choice.
  void OnMenuCommand(int id) override;
  void OnMenuItemClicked(int id);
  // The file dialog of the option menu's add: the chosen file's full path, or nothing for a
  // cancel. The list form keeps room for a dialog that returns several files.
  std::vector<Vrel::CStringW> PickImageFile();
  void EnterDeleteMode();
  void LeaveDeleteMode(bool refresh);
  bool IsDeleteMode() const { return m_bDeleteMode != 0; }

 protected:
  LPCTSTR GetWindowClassName() const override;

 private:
  friend class CEmojiSelectWndTestApi;

  void PreparePopup(const RECT& rcAnchor, int mode);
  void BindControls();
  void ClearControls();
  void OnTabSelected(DuiLib::CControlUI* tab);
  // True when the key was the picker's.
  bool OnKeyDown(WPARAM key);
  void RemoveOwnerFilters();
  void AddOwnerFilters();
  bool EditionHidesExtraTabs() const;
  bool IsExtraTabAllowed(bool* noSink) const;

  DuiLib::CPaintManagerUI* m_pOwnerManager = nullptr;
  DuiLib::CControlUI* m_pCustomPanel = nullptr;
  CUnicodeEmojiPanelUI* m_pUnicodePanel = nullptr;
  DuiLib::CControlUI* m_pGiphyPanel = nullptr;
  IEmojiSelectWndSink* m_pSink = nullptr;
  DuiLib::CControlUI* m_pEmojiContainer = nullptr;
  DuiLib::CControlUI* m_pTabContainer = nullptr;
  DuiLib::CControlUI* m_pTabBar = nullptr;
  DuiLib::COptionUI* m_pBuiltinTab = nullptr;
  DuiLib::COptionUI* m_pGiphyTab = nullptr;
  DuiLib::COptionUI* m_pCustomTab = nullptr;
  DuiLib::COptionUI* m_pUnicodeTab = nullptr;
  DuiLib::CControlUI* m_pCollapseButton = nullptr;
  DuiLib::CControlUI* m_pDeleteBar = nullptr;
  DuiLib::CControlUI* m_pDeleteCancel = nullptr;
  DuiLib::CControlUI* m_pDeleteConfirm = nullptr;
  DuiLib::CControlUI* m_pOptionButton = nullptr;
  DuiLib::CControlUI* m_pSkinToneBar = nullptr;
  DuiLib::CControlUI* m_pSkinToneLabel = nullptr;
  CEmojiGifImageUI* m_pSkinToneButton = nullptr;
  int m_bMouseInside = 0;
  int m_bFileDialogOpen = 0;
  int m_nMode = kModeFull;
  int m_bDeleteMode = 0;
  int m_bStaysOpen = 0;
  int m_bActivate = 1;
  Skarn::CSafeDrawMenu* m_pOptionMenu = nullptr;
};
