#pragma once
// One GIF tile of the picker's GIF tab. It shows the GIF's preview once the messenger has its
// file, fetching the preview first and then the full file; until the preview is there a
// mask with the waiting animation covers it, and a failed preview shows the failure mark
// until a click fetches it again. A click on a shown tile (or Return while it has the focus)
// sends the GIF. Built from its own layout; the panel sizes it.

#include "duilib/ContainerUI.h"
#include "vadorar/StringT.h"

class CEmojiGifImageUI;
class CGiphyPanelUI;
namespace DuiLib {
class CGifImageUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

class CGiphyItemUI final : public DuiLib::CContainerUI {
 public:
  // The tile's states. 0, 2 and 7 are never set here; UpdateLook takes them with their
  // neighbours.
  static constexpr int kStateCreated = 1;
  static constexpr int kStatePreviewDownloading = 3;
  static constexpr int kStatePreviewFailed = 4;
  static constexpr int kStatePreviewShown = 5;
  static constexpr int kStateFullDownloading = 6;
  static constexpr int kStateFullReady = 8;
  // The download kinds.
  static constexpr int kKindPreview = 0;
  static constexpr int kKindFull = 1;

  CGiphyItemUI(DuiLib::IDialogBuilderCallback* callback, DuiLib::CPaintManagerUI* manager);
  ~CGiphyItemUI() override;
  CGiphyItemUI(const CGiphyItemUI&) = delete;
  CGiphyItemUI& operator=(const CGiphyItemUI&) = delete;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  DuiLib::CControlUI* FindControl(DuiLib::FINDCONTROLPROC proc, LPVOID data, UINT flags) override;

  void SetPanel(CGiphyPanelUI* panel) { m_pPanel = panel; }
  void SetGifId(const Vrel::CStringW& id) { m_strGifId = id; }
  const Vrel::CStringW& GetGifId() const { return m_strGifId; }
  void SetSessionId(const Vrel::CStringW& id) { m_strSessionId = id; }
  const Vrel::CStringW& GetSessionId() const { return m_strSessionId; }
  void SetSearchText(const Vrel::CStringW& text) { m_strSearchText = text; }
  const Vrel::CStringW& GetSearchText() const { return m_strSearchText; }
  void SetState(int state) { m_nState = state; }
  int GetState() const { return m_nState; }
  const Vrel::CStringW& GetDownloadRequestId() const { return m_strDownloadRequestId; }

 private:
  friend class CGiphyItemUITestApi;

  bool IsItemFocused() const { return m_bFocused != 0; }

 public:
  // Shows the preview when the messenger has it, else fetches it; with the preview shown,
  // fetches the full file unless that is there too.
  void LoadGif();
  // Asks the messenger for one file of the GIF (kKindPreview or kKindFull).
  void Download(int kind);
  // Shows the controls of the current state.
  void UpdateLook();

 private:
  void BindControls();
  bool OnSelfNotify(void* param);
  void SetFocusFrame(bool focused);

  DuiLib::CControlUI* m_pFrame = nullptr;
  CEmojiGifImageUI* m_pGifImage = nullptr;
  DuiLib::CControlUI* m_pMask = nullptr;
  DuiLib::CControlUI* m_pLoadFail = nullptr;
  DuiLib::CControlUI* m_pLoading = nullptr;
  DuiLib::CGifImageUI* m_pWaiting = nullptr;
  CGiphyPanelUI* m_pPanel = nullptr;
  Vrel::CStringW m_strGifId;
  Vrel::CStringW m_strSessionId;
  Vrel::CStringW m_strSearchText;
  int m_nState = 0;
  Vrel::CStringW m_strDownloadRequestId;
  int m_bFocused = 0;
};
