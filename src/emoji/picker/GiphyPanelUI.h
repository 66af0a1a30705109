#pragma once
// The GIF tab of the emoji picker: a search box with its clear button and a list of GIF
// tiles, two to a row. An empty search box shows the GIF service's default list; typing
// searches half a second after the last change. Lists, GIF records and files come from the
// messenger, whose answers arrive as hub notifications; an answer to an older request or an
// older search text is dropped. Only the first six tiles of a list are made at once, the
// rest when the list is first scrolled to its end. Choosing a tile sends the GIF into the
// chat the picker was opened for and closes the picker.

#include <map>
#include <string>
#include <vector>

#include "duilib/VerticalLayoutUI.h"
#include "host/IKavoMessenger.h"
#include "module/NotificationCenter.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CEmojiSelectWnd;
class CGiphyItemUI;
class CGiphyListUI;
namespace DuiLib {
class CControlUI;
class CLabelUI;
class CRichEditUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

class CGiphyPanelUI final : public DuiLib::CVerticalLayoutUI,
                            public INotifcationHandler,
                            public Vrel::CTimerProc {
 public:
  static constexpr UINT kSearchDelayMs = 500;
  static constexpr UINT kFocusDelayMs = 50;
  // Tiles made when a list arrives; the others wait for the list's end.
  static constexpr int kFirstTiles = 6;
  // A tile's height (logical), and the rows' reach the keys keep in view (pixels).
  static constexpr int kTileHeight = 106;
  static constexpr int kScrollReach = 106;
  // The request's count and offset, and the rating GIFs may carry.
  static constexpr int kSearchCount = 8;
  static constexpr int kSearchOffset = 0;
  // The error texts by error kind.
  static constexpr int kErrorEmpty = 0;
  static constexpr int kErrorFailed = 1;
  static constexpr int kErrorService = 2;

  CGiphyPanelUI(DuiLib::IDialogBuilderCallback* callback, DuiLib::CPaintManagerUI* manager);
  ~CGiphyPanelUI() override;
  CGiphyPanelUI(const CGiphyPanelUI&) = delete;
  CGiphyPanelUI& operator=(const CGiphyPanelUI&) = delete;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void DoInit() override;
  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  void OnTimer(Vrel::CTimerID* timer) override;

  // The tab was selected or the picker shown on it: the first list is asked for, or every
  // tile looks for its files again.
  void Refresh();
  // Return, Space and the arrows (virtual-key codes), forwarded by the picker.
  void OnKeyDown(UINT key);
  void Search();
  void FillList(const ns_kavo_messager::IdList& ids);
  void LoadRemainingItems();
  void OnItemClicked(CGiphyItemUI* tile);

  int GetTileCount() const;
  CGiphyItemUI* GetTileAt(int index) const;
  bool IsMoreLoaded() const { return m_bMoreLoaded != 0; }

 private:
  friend class GiphyPanelTestApi;

  // The search's state and the panel's parts, which only its tests reach from outside.
  const std::map<std::u16string, bool>& GetIds() const { return m_ids; }
  const Vrel::CStringW& GetRequestId() const { return m_strRequestId; }
  int GetFocusIndex() const { return m_nFocusIndex; }
  CGiphyListUI* GetList() const { return m_pList; }
  DuiLib::CRichEditUI* GetSearchBox() const { return m_pSearchBox; }

  void BindControls();
  bool OnControlNotify(void* param);
  bool OnListResize(void* param);
  bool PickerWindowExists() const;
  Vrel::CStringW SearchText() const;
  void OnSearchResult(const ns_kavo_messager::GiphyListAnswer* answer);
  void OnGifDownloaded(const ns_kavo_messager::GiphyDownloadAnswer* answer);
  void ShowError(int kind);
  void CancelPendingDownloads();
  CGiphyItemUI* MakeTile(const std::u16string& id);
  void AddItem(CGiphyItemUI* tile);
  void SizeTile(CGiphyItemUI* tile) const;
  void SendGif(const Vrel::CStringW& gifId, const Vrel::CStringW& searchText);
  void FocusTile(int index);
  void ScrollUpTo(CGiphyItemUI* tile);
  void ScrollDownTo(CGiphyItemUI* tile);

  DuiLib::IDialogBuilderCallback* m_pCallback = nullptr;
  CEmojiSelectWnd* m_pPickerWnd = nullptr;
  DuiLib::CRichEditUI* m_pSearchBox = nullptr;
  DuiLib::CControlUI* m_pClearButton = nullptr;
  CGiphyListUI* m_pList = nullptr;
  DuiLib::CControlUI* m_pErrorArea = nullptr;
  DuiLib::CLabelUI* m_pErrorLabel = nullptr;
  Vrel::CStringW m_strRequestId;
  Vrel::CTimerID m_searchTimer;
  Vrel::CTimerID m_focusTimer;
  int m_bMoreLoaded = 0;
  std::map<std::u16string, bool> m_ids;
  int m_nListWidth = 0;
  int m_nFocusIndex = 0;
  int m_bFirstKey = 1;
};
