#pragma once
// The emoji picker's custom emoji tab: the user's own stickers as a grid of square tiles,
// four a line. A click sends the sticker into the chat (or thread) the picker was opened
// for; in the delete state a click chooses tiles instead. Without stickers the panel shows
// how to add some; while none of their pictures is on disk yet it says it is syncing.
//
// The panel keeps the grid in step with the app module's sticker service: it loads and
// orders the list, downloads missing pictures into the user's sticker folder (a missing
// file record is tried again once, 30 s later), uploads the files the user picks, deletes
// the chosen stickers and hears the service's events.

#include <map>
#include <string>
#include <vector>

#include "duilib/ContainerUI.h"
#include "duilib/VerticalLayoutUI.h"
#include "host/PrivateSticker.h"
#include "module/NotificationCenter.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CCustomEmojiPanelUI;
class CEmojiGifImageUI;
class CEmojiSelectWnd;
namespace DuiLib {
class CEditStyleLayoutUI;
class IDialogBuilderCallback;
class CPaintManagerUI;
}  // namespace DuiLib

class CCustomEmojiItemUI final : public DuiLib::CContainerUI, public Vrel::CTimerProc {
 public:
  static constexpr int kSize = 60;
  static constexpr UINT kPreviewDelayMs = 500;
  // The preview stands this far (logical) above the tile's top edge.
  static constexpr int kPreviewLift = 8;
  static constexpr UINT kStateHot = 0x08;
  static constexpr UINT kStatePushed = 0x10;
  static constexpr UINT kStateCaptured = 0x40;

  CCustomEmojiItemUI(DuiLib::IDialogBuilderCallback* callback, DuiLib::CPaintManagerUI* manager);
  ~CCustomEmojiItemUI() override;

  LPCTSTR GetClass() const override;
  bool Activate() override;
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  void OnTimer(Vrel::CTimerID* timer) override;

  void SetPanel(CCustomEmojiPanelUI* panel) { m_pPanel = panel; }
  // Binds the record: the tile shows once its picture is on disk. `ready` (may be null)
  // says whether the tile's picture question is settled (shown, or kept out by policy).
  void SetStickerData(const PrivateStickerInfo& sticker, bool* ready);
  const PrivateStickerInfo& GetSticker() const { return m_sticker; }
  void SetSelected(bool selected);
  bool IsSelected() const { return m_bSelected; }
  bool IsFocused() const override { return m_bFocused; }
  void UpdateBackground();
  // Loads the picture into the image control, fitted to the tile's 60 x 60 at the DPI.
  void LoadTileImage(bool resize);
  void ShowPreview();
  bool IsImageLoaded() const { return m_bImageLoaded; }
  CEmojiGifImageUI* GetImage() const { return m_pImage; }
  // A kind-1 sticker's own file, judged as a downloaded one is: an existing file with a
  // picture extension that the file-restriction policy lets through.
  static bool IsShowableLocalPicture(const std::u16string& path);

 private:
  friend class CustomEmojiPanelTestApi;

  // The tile's owner, pointer and picture state; only the panel's tests read them.
  CCustomEmojiPanelUI* GetPanel() const { return m_pPanel; }
  bool IsHovered() const { return m_bHovered; }
  const Vrel::CStringW& GetImagePath() const { return m_strImagePath; }
  bool IsPreviewPending() const { return m_previewTimer.IsRunning(); }

  bool OnTileNotify(void* param);

  UINT m_uButtonState = 0;
  CCustomEmojiPanelUI* m_pPanel = nullptr;
  bool m_bSelected = false;
  bool m_bHovered = false;
  PrivateStickerInfo m_sticker;
  DuiLib::CControlUI* m_pContainer = nullptr;
  CEmojiGifImageUI* m_pImage = nullptr;
  Vrel::CStringW m_strImagePath;
  bool m_bImageLoaded = false;
  bool m_bFocused = false;
  Vrel::CTimerID m_previewTimer;
};

class CCustomEmojiPanelUI final : public DuiLib::CVerticalLayoutUI,
                                  public ns_kavo_messager::PrivateStickerUICallBack,
                                  public INotifcationHandler,
                                  public Vrel::CTimerProc {
 public:
  static constexpr int kStateEmpty = 0;
  static constexpr int kStateNormal = 1;
  static constexpr int kStateEdit = 2;
  static constexpr int kStateSyncing = 3;
  static constexpr int kColumns = 4;
  static constexpr UINT kRetryMs = 30000;
  // The largest file one upload takes.
  static constexpr LONGLONG kMaxUploadBytes = 8LL * 1024 * 1024;
  // A tile whose top is nearer the grid's bottom than this scrolls into view.
  static constexpr int kScrollMargin = 60;

  CCustomEmojiPanelUI(DuiLib::IDialogBuilderCallback* callback, DuiLib::CPaintManagerUI* manager);
  ~CCustomEmojiPanelUI() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void SetVisible(bool visible) override;
  void SetInternVisible(bool visible) override;
  void DoInit() override;
  void PaintBkColor(HDC hDC) override;

  // ---- what the picker calls ----
  void SetPanelState(int state);
  int GetPanelState() const { return m_nState; }
  void DeleteSelected();
  int GetSelectedCount() const;
  bool UploadStickers(const std::vector<Vrel::CStringW>& paths);
  void OnKeyDown(UINT key);
  void RefreshIfDirty();
  int GetItemCount() const;

  // ---- the grid ----
  bool AddItem(CCustomEmojiItemUI* item);
  CCustomEmojiItemUI* GetItem(int index) const;
  void ClearSelection();
  void OnItemClicked(CCustomEmojiItemUI* item);
  CCustomEmojiItemUI* FindItem(const PrivateStickerInfo& sticker) const;
  void Reload();
  bool SendSticker(const PrivateStickerInfo& sticker);
  // Arms the 30 s retry unless it runs: a sticker's file record was missing.
  void ArmRetry();
  bool IsRefreshPending() const { return m_bRefreshPending; }
  bool IsEditMode() const { return m_bEditMode; }
  void AddPendingDownload(const std::u16string& requestId, const PrivateStickerInfo& sticker) {
    m_pendingDownloads[requestId] = sticker;
  }

  // The user's sticker folder, created when missing; empty without the user. A downloaded
  // sticker's file name in it: a new GUID and the reported extension when that is sound.
  static Vrel::CStringW GetStickerFolder();
  static Vrel::CStringW StickerFolderFor(Vrel::CStringW jid);
  static Vrel::CStringW MakeStickerFilePath(const std::u16string& extension);

  // ---- PrivateStickerUICallBack ----
  void OnStickerAdded(const PrivateStickerInfo& sticker) override;
  void OnUploadStickerResult(int result, const PrivateStickerInfo& sticker) override;
  void OnStickerMessageSent(int result, const WCHAR* sessionId, const WCHAR* messageId) override;
  void OnStickersChanged() override;
  void OnStickerDownloaded(const WCHAR* requestId, int result) override;
  void OnStickerMessageAdded(const WCHAR* sessionId, const WCHAR* messageId) override;

  // ---- the hub ----
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

  void OnTimer(Vrel::CTimerID* timer) override;

 private:
  friend class CustomEmojiPanelTestApi;

  // The retry and the downloads in flight, the keyboard's tile and the grid: only the
  // panel's tests read them from outside.
  bool IsRetryPending() const { return m_retryTimer.IsRunning(); }
  size_t GetPendingDownloadCount() const { return m_pendingDownloads.size(); }
  int GetKeyboardIndex() const { return m_nKeyIndex; }
  DuiLib::CEditStyleLayoutUI* GetGrid() const { return m_pNormal; }

  void BindControls();
  bool OnListSize(void* param);
  void AdjustAddPane();
  void ApplyTileSize(CCustomEmojiItemUI* item) const;
  int TileSizeFor(int usableWidth) const;
  int UsableGridWidth() const;
  void RemoveAllItems();
  void AddStickerTile(const PrivateStickerInfo& sticker);
  void FocusTileAt(int index);
  bool IsOwnerShowing() const;
  void UpdatePickerDeleteButton(int count);

  DuiLib::IDialogBuilderCallback* m_pCallback = nullptr;
  CEmojiSelectWnd* m_pOwner = nullptr;
  DuiLib::CEditStyleLayoutUI* m_pNormal = nullptr;
  int m_nLastWidth = -1;
  DuiLib::CContainerUI* m_pAddPane = nullptr;
  DuiLib::CControlUI* m_pAddTips[4] = {nullptr, nullptr, nullptr, nullptr};
  DuiLib::CControlUI* m_pAddMorePane = nullptr;
  DuiLib::CControlUI* m_pAddMoreTip = nullptr;
  DuiLib::CControlUI* m_pSyncingPane = nullptr;
  DuiLib::CControlUI* m_pSyncingTip = nullptr;
  bool m_bEditMode = false;
  std::map<std::u16string, PrivateStickerInfo> m_pendingDownloads;
  bool m_bRefreshPending = false;
  int m_nState = kStateEmpty;
  int m_nKeyIndex = 0;
  bool m_bFirstKey = true;
  Vrel::CTimerID m_retryTimer;
};
