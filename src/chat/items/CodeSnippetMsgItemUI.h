#pragma once
// The row of a code-snippet message. A snippet travels as one package (a zip archive of the
// source file, its RTF and HTML renderings and a JSON description); the row fetches the
// package when it is not on this device, unpacks it beside itself and then shows the title,
// the code type and the first lines of the code. Three looks: waiting (spinner), failed
// (an icon that fetches again) and content.

#include <cstdint>
#include <utility>

#include "chat/input/snippet/SnippetDescription.h"
#include "chat/items/MediaRowFacts.h"
#include "chat/items/MessageItemSinks.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "duilib/NotifyUI.h"

class CRichEditUIEx;
namespace DuiLib {
class COptionUI;
}  // namespace DuiLib

class CCodeSnippetMsgItemUI : public CMessageItemWithHeaderAndAvatar,
                              public DuiLib::IMessageFilterUI,
                              public IMediaRowFacts {
 public:
  // How long a fetch may take before the row shows the failed look.
  static constexpr UINT kFetchTimerId = 153;
  static constexpr UINT kFetchTimeoutMs = 20000;
  // The code view shows this many lines; the rest is counted by the view-more label.
  static constexpr int kShownLines = 5;
  // An entry of the package may inflate to at most this (30 MiB).
  static constexpr uint32_t kLargestEntry = 31457280;
  static constexpr uint32_t kLargestEntryCount = 4;

  CCodeSnippetMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                        DuiLib::IDialogBuilderCallback* callback);
  ~CCodeSnippetMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"CodeSnippetMsgItemUI"; }
  LPVOID GetInterface(LPCTSTR name) override;
  int GetItemType() const override { return kItemCodeSnippet; }
  // Written by the item builder after construction; null until then.
  void SetSnippetSink(ICodeSnippetMessageItemSink* sink) { m_pSnippetSink = sink; }
  ICodeSnippetMessageItemSink* GetSnippetSink() const { return m_pSnippetSink; }

  // Fills or refreshes the row: the state is a file transfer state (4: the send failed,
  // 11: fetching the package failed); with download a missing package is fetched.
  void UpdateMessage(bool download, int state);
  // The list helper's copy and save-as commands; failures are silent.
  void CopySnippetText();
  void SaveSnippetAs();
  // The user's own snippet, while snippets are on: the list helper offers its edit entry.
  bool IsOwnSnippet() const;
  // The code editor component became available: its download link goes.
  void OnCodeEditorReady();
  // The list passes the component's arrival to every thread row; this one drops its link.
  void RefreshEditorContent() override;
  // Opens the snippet to change it in the edit window (with its source and description
  // files) when the code editor loads, else in the editor's download window, which opens it
  // once installed. Answers true.
  bool OpenSnippet();
  // Source, RTF and description files are all beside each other.
  bool HasSnippetFiles() const;

  bool IsSendFailedMessage() const override;
  bool IsFocusInside() const override;
  void SetThreadKeyboardEnabled(bool enabled) override;
  void ResendMessage() override;
  void GetContentSize(std::pair<int, int>& size) const override;

  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void HoverItem(bool hovered) override;
  DuiLib::CDuiString GetText() const override;
  DuiLib::CDuiString GetAccDisplayName() const override;
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

  // The row's menu through the sink: shown, or only counted.
  void ShowContextMenu(int source);
  int GetContextMenuItemCount(int source);

  // ---- IMediaRowFacts: the look shown ("Content", "Waiting", "Failed") and its texts ----
  std::u16string GetMediaKind() const override { return u"snippet"; }
  std::u16string GetMediaName() const override { return std::u16string(m_title.GetString()); }
  std::u16string GetMediaStateName() const override;
  std::u16string GetMediaShownText() const override;

  const Vrel::CStringW& GetBasePath() const { return m_basePath; }
  const Vrel::CStringW& GetTitle() const { return m_title; }

 private:
  friend class CodeSnippetItemTestApi;

  // The package's description, the source's extension and the row's state as it holds them,
  // read back through its test API.
  const CodeSnippetDescription& GetDescription() const { return m_properties; }
  const Vrel::CStringW& GetExtension() const { return m_extension; }
  int GetState() const { return m_state; }

  void BindControls();
  bool OnNotify(void* param);
  bool OnLoadFailEvent(void* param);
  bool OnEditEvent(void* param);
  void ExtractSnippetPackage(const Vrel::CStringW& packagePath, const Vrel::CStringW& folder);
  void ShowSnippetContent(const Vrel::CStringW& title, const Vrel::CStringW& rtfPath,
                          const Vrel::CStringW& propertiesPath);
  void FitWidths();
  void ShowWaitingLook(bool failed);
  bool IsBackendSendFailed() const;
  // Where the package is unpacked: its own folder when that lies under the user's data
  // folder, else a work folder made once for this row.
  Vrel::CStringW UnpackFolder(const Vrel::CStringW& packageFolder);
  HWND OwnerWindow() const;

  DuiLib::CContainerUI* m_pSnippetMsg = nullptr;
  DuiLib::CContainerUI* m_pSnippetMain = nullptr;
  DuiLib::CContainerUI* m_pWinTitle = nullptr;
  DuiLib::CContainerUI* m_pWinTextMsgBody = nullptr;
  DuiLib::CContainerUI* m_pWinClickArea = nullptr;
  DuiLib::CControlUI* m_pTextPromptDownload = nullptr;
  DuiLib::CContainerUI* m_pWinWaiting = nullptr;
  DuiLib::CGifImageUI* m_pGifWaiting = nullptr;
  DuiLib::CContainerUI* m_pWinLoadFail = nullptr;
  DuiLib::CControlUI* m_pCtrlLoadFail = nullptr;
  DuiLib::CLabelUI* m_pLbCodeType = nullptr;
  DuiLib::CLabelUI* m_pLbSnippetTitle = nullptr;
  DuiLib::COptionUI* m_pBtnHideSnippet = nullptr;
  CRichEditUIEx* m_pEditMsg = nullptr;
  DuiLib::CLabelUI* m_pLbViewMore = nullptr;

  Vrel::CStringW m_basePath;
  Vrel::CStringW m_title;
  Vrel::CStringW m_extension;
  Vrel::CStringW m_workFolder;
  int m_state = 3;
  mutable Vrel::CStringW m_accText;
  ICodeSnippetMessageItemSink* m_pSnippetSink = nullptr;
  CodeSnippetDescription m_properties;
  bool m_snippetBound = false;
  bool m_hoverShown = false;
};
