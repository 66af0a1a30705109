#pragma once
// The Unicode emoji tab of the emoji picker: a search box, a bar of nine category options
// and a scrolling grid of every catalogue emoji by category under docked titles, the first
// category the recently used ones. While the emoji pack is missing a download pane takes
// the grid's place. The grid is built once per catalogue load; cells load their pictures
// lazily (when drawn inside the panel, and ten per tick in the background).
//
// Main list order, which the keyboard walk relies on: the recent title (0) and container
// (1), then each category's title at an even index and its container at the next odd one.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "duilib/VerticalLayoutUI.h"
#include "module/NotificationCenter.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CEmojiGifImageUI;
class CEmojiHelper;
class CListUIEx;
class CUnicodeEmojiCategoryContainerUI;
class CUnicodeEmojiCategoryTitleUI;
class CUnicodeEmojiItemUI;
class CUnicodeEmojiSkintoneSelectWindow;
class IEmojiItem;
class IEmojiPanelOwner;
struct EmojiPackProgress;

namespace DuiLib {
class CButtonUI;
class CLabelUI;
class COptionUI;
class CProgressUI;
class CRichEditUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

class CUnicodeEmojiPanelUI final : public DuiLib::CVerticalLayoutUI,
                                   public INotifcationHandler,
                                   public Vrel::CTimerProc {
 public:
  static constexpr int kCategoryCount = 9;
  // The keyboard walks the grid as eight cells a line.
  static constexpr int kColumns = 8;
  static constexpr int kMaxRecentCells = 16;
  static constexpr int kPreloadPerTick = 10;
  static constexpr UINT kPreloadMs = 100;
  static constexpr UINT kSearchFocusMs = 50;

  CUnicodeEmojiPanelUI(DuiLib::IDialogBuilderCallback* callback, DuiLib::CPaintManagerUI* manager);
  ~CUnicodeEmojiPanelUI() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void DoInit() override;
  void PaintBkColor(HDC hDC) override;
  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  void OnTimer(Vrel::CTimerID* timer) override;

  void BuildCategories();
  void Search(const Vrel::CStringW& text);
  void SelectEmoji(CUnicodeEmojiItemUI* cell);
  void SetSkinToneButton(CEmojiGifImageUI* button);
  void UpdateSkinToneButton();
  void UpdateDownloadPane();
  void Reset();
  void SetKeyboardPosition(int container, int cell);
  // Enter, Space and the four arrows (virtual-key codes); true when the key was one of them.
  bool OnKeyDown(UINT key);
  void OnItemHovered(CUnicodeEmojiItemUI* cell);
  // A docked title's text: the option of that tooltip is selected without notification.
  void SelectCategoryOption(const Vrel::CStringW& text);
  const Vrel::CStringW& GetCurrentSkinTone() const;
  void OnSkinToneChanged();
  void StartPreload();
  // Opens the skin-tone window above the skin-tone button (created on first use).
  void ShowSkinToneWindow();

 private:
  CUnicodeEmojiSkintoneSelectWindow* GetSkinToneWindow() const { return m_pSkinToneWindow.get(); }

 public:
  // The picker's window, which the panel's popups keep open; none without a picker.
  HWND GetPickerWindow() const;

  // The thumbs-up in the tone, under the catalogue's pictures; a tone other than the five
  // modifiers gives the plain thumbs-up, so no other text ever reaches a path.
  static Vrel::CStringW GetSkinToneButtonImagePath(const CEmojiHelper& catalogue,
                                                   const Vrel::CStringW& tone);

 private:
  friend class UnicodeEmojiPanelTestApi;

  void BindControls();
  bool OnControlNotify(void* param);
  bool OnDownloadButtonEvent(void* param);
  bool OnCategorySelectChanged(void* param);
  bool OnSkinToneButtonDestroy(void* param);
  void RunDownloadButton(DuiLib::CControlUI* button);
  void OnCatalogueLoaded();
  void OnDownloadProgress(const EmojiPackProgress* progress);
  void OnRecentEmojiAdded(const Vrel::CStringW& shortName, bool moved);
  void ClearSearch();
  void ApplySkinToneToItem(CEmojiHelper& catalogue, CUnicodeEmojiItemUI* cell);
  void PreloadImages();
  static bool IsHiddenCode(const CEmojiHelper& catalogue, IEmojiItem* emoji);
  // A new cell of the emoji appended to (or, at 0, put first in) the container, toned.
  CUnicodeEmojiItemUI* AddCell(CEmojiHelper& catalogue, CUnicodeEmojiCategoryContainerUI* container,
                               IEmojiItem* emoji, int at = -1);
  void ApplySkinToneToContainer(CEmojiHelper& catalogue, DuiLib::CControlUI* container);
  CUnicodeEmojiCategoryTitleUI* NewTitle();

  // The keyboard walk (its own file).
  CListUIEx* VisibleList() const;
  bool IsSearchListShown() const;
  bool IsRecentShown() const;
  CUnicodeEmojiCategoryContainerUI* ContainerAt(CListUIEx* list, int index) const;
  int CellCountAt(CListUIEx* list, int index) const;
  CUnicodeEmojiItemUI* GetCurrentItem() const;
  bool IsAtFirstItem() const;
  void LeaveCurrentItem();
  bool LocateItem(CUnicodeEmojiItemUI* cell, int& container, int& index) const;
  void ShowCurrentItem(bool scroll);
  int GetScrollOffsetToShow(CUnicodeEmojiItemUI* cell) const;
  void MoveUp();
  void MoveDown();
  void MoveLeft();
  void MoveRight();
  void DownFromOption(int option);
  int FocusedOptionIndex() const;
  void OnEnterOrSpace(bool space);

  DuiLib::IDialogBuilderCallback* m_pCallback = nullptr;
  IEmojiPanelOwner* m_pOwner = nullptr;
  DuiLib::CControlUI* m_pDownloadPane = nullptr;
  DuiLib::CLabelUI* m_pDownloadTip = nullptr;
  DuiLib::CProgressUI* m_pDownloadProgress = nullptr;
  DuiLib::CButtonUI* m_pDownloadStart = nullptr;
  DuiLib::CButtonUI* m_pDownloadCancel = nullptr;
  DuiLib::CButtonUI* m_pDownloadRetry = nullptr;
  DuiLib::CControlUI* m_pEmojiPane = nullptr;
  DuiLib::CRichEditUI* m_pSearchEdit = nullptr;
  DuiLib::CButtonUI* m_pSearchCancel = nullptr;
  CListUIEx* m_pMainList = nullptr;
  CListUIEx* m_pSearchList = nullptr;
  std::array<DuiLib::COptionUI*, kCategoryCount> m_options{};
  CUnicodeEmojiCategoryContainerUI* m_pSearchResults = nullptr;
  CUnicodeEmojiCategoryTitleUI* m_pRecentTitle = nullptr;
  CUnicodeEmojiCategoryContainerUI* m_pRecentContainer = nullptr;
  CEmojiGifImageUI* m_pSkinToneButton = nullptr;
  std::unique_ptr<CUnicodeEmojiSkintoneSelectWindow> m_pSkinToneWindow;
  Vrel::CTimerID m_preloadTimer;
  Vrel::CTimerID m_searchFocusTimer;
  int m_nContainerIndex = 0;
  int m_nCellIndex = 0;
  // The category cells whose emoji has tones, with its variant in each of the five tones
  // once looked up: a change of tone visits only these (every other category cell shows its
  // base emoji in any tone). Made with the grid, which alone removes category cells.
  struct TonableCell {
    CUnicodeEmojiItemUI* cell;
    std::array<IEmojiItem*, 5> variants;
    uint8_t looked;
  };
  std::vector<TonableCell> m_tonableCells;
  // The short names of the category cells' catalogue emojis, in grid order, side by side in
  // one text: a search reads this and touches only the cells that match. Made with the grid.
  struct SearchEntry {
    CUnicodeEmojiItemUI* cell;
    IEmojiItem* emoji;
    uint32_t offset;
    uint32_t length;
  };
  std::vector<SearchEntry> m_searchEntries;
  std::u16string m_searchNames;
};
