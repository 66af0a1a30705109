#pragma once
// The row of a GIF message: a header with the GIF's search key as a link and a button that
// collapses the picture (it reads "Powered By GIPHY" until the GIF's size is known), and the
// picture, which the row asks the messenger for: its record first, then its file.

#include "chat/items/MediaRowFacts.h"
#include "chat/items/MessageItemSinks.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"

class CChatImageUI;
namespace DuiLib {
class CButtonUI;
class CGifImageUI;
class CLabelUI;
}  // namespace DuiLib

// What the row shows (a mask over the picture, a spinner, the failed icon) and what a click
// does there.
enum class GifDisplayState : int {
  GifLoading = 0,
  GifLoadingMore = 1,
  GifInfoFailed = 2,
  GifDownloading = 3,
  GifReady = 4,
  GifDownloadFailed = 5,
  GifShownPlain = 6,
  GifSent = 7,
  GifSendFailed = 8,
};
const char16_t* GifDisplayStateName(GifDisplayState state);

class CSessionGiphyMsgItemUI : public CMessageItemWithHeaderAndAvatar, public IMediaRowFacts {
 public:
  // The body's height besides the picture, and the whole of it while collapsed (logical).
  static constexpr int kHeaderHeight = 46;
  // The states the list sets when the messenger answers.
  static constexpr int kGifShown = 4;
  static constexpr int kGifFailed = 5;

  CSessionGiphyMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                         DuiLib::IDialogBuilderCallback* callback, IGiphyMessageItemSink* sink);
  ~CSessionGiphyMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"SessionGiphyMsgItemUI"; }
  LPVOID GetInterface(LPCTSTR name) override;
  int GetItemType() const override { return kItemGif; }
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  DuiLib::CDuiString GetText() const override;
  DuiLib::CDuiString GetAccDisplayName() const override;
  IGiphyMessageItemSink* GetSink() const { return m_pSink; }

  // Fills the row from the message's GIF: its record, then its file.
  void UpdateMessage(const Vrel::CStringW& messageId, const Vrel::CStringW& gifId);
  // Stores and shows a state that changed; values outside the table change nothing.
  void SetGifState(int state);
  // The GIF's file arrived: the row shows the downloaded file of its record.
  void OnGifDownloaded(const Vrel::CStringW& sessionId, const Vrel::CStringW& gifId);
  // The key of the GIF record or file the row waits for; empty when it waits for none.
  void SetWaitingGifKey(const Vrel::CStringW& key) { m_waitingKey = key; }
  const Vrel::CStringW& GetWaitingGifKey() const { return m_waitingKey; }
  const Vrel::CStringW& GetGifId() const { return m_gifId; }

  Vrel::CStringW GetMessageId() const override { return m_messageId; }
  void SetSessionId(const Vrel::CStringW& id) override;
  bool IsSendFailedMessage() const override;
  void OnActiveChanged(bool active) override;
  bool IsFocusInside() const override;
  void SetThreadKeyboardEnabled(bool enabled) override;
  void GetContentSize(std::pair<int, int>& size) const override;
  void ResendMessage() override;
  void HoverItem(bool hovered) override;

  // ---- IMediaRowFacts ----
  std::u16string GetMediaKind() const override { return u"gif"; }
  std::u16string GetMediaName() const override { return std::u16string(m_gifId.GetString()); }
  std::u16string GetMediaStateName() const override { return GifDisplayStateName(m_state); }
  std::u16string GetMediaShownText() const override { return {}; }

 private:
  friend class GiphyMsgItemTestApi;

  // The state shown and whether the GIF is collapsed, read back through the row's test API.
  int GetGifState() const { return static_cast<int>(m_state); }
  bool IsCollapsed() const { return m_collapsed; }

  void BindControls();
  void ApplyState();
  bool RequestGifDownload();
  void ShowGifFile(const Vrel::CStringW& path);
  void UpdateHeaderTexts();
  void ToggleCollapse();
  void StartAnimationByViewport();
  bool OnCollapseNotify(void* param);
  bool OnKeyNotify(void* param);
  bool OnImageNotify(void* param);

  IGiphyMessageItemSink* m_pSink;
  DuiLib::CControlUI* m_pBody = nullptr;  // owned by the row's children
  DuiLib::CContainerUI* m_pGifMain = nullptr;
  DuiLib::CContainerUI* m_pHeader = nullptr;
  DuiLib::CLabelUI* m_pKeyHeader = nullptr;
  DuiLib::CButtonUI* m_pCollapse = nullptr;
  DuiLib::CContainerUI* m_pImageContainer = nullptr;
  DuiLib::CContainerUI* m_pImageFrame = nullptr;
  CChatImageUI* m_pImage = nullptr;
  DuiLib::CContainerUI* m_pWaitingMask = nullptr;
  DuiLib::CContainerUI* m_pLoading = nullptr;
  DuiLib::CGifImageUI* m_pGifWaiting = nullptr;
  DuiLib::CContainerUI* m_pLoadFail = nullptr;
  DuiLib::CContainerUI* m_pTail = nullptr;
  DuiLib::CControlUI* m_pLogo = nullptr;

  Vrel::CStringW m_messageId;
  mutable Vrel::CStringW m_accText;
  Vrel::CStringW m_searchKey;
  Vrel::CStringW m_retryText;
  Vrel::CStringW m_downloadRequestId;
  Vrel::CStringW m_gifId;
  Vrel::CStringW m_pageLink;
  Vrel::CStringW m_waitingKey;
  GifDisplayState m_state = GifDisplayState::GifLoading;
  bool m_collapsed = false;
  bool m_hovered = false;
};
