/*
 * Shows a code snippet message as a row with its text, code type, title and a label for the lines
 * left out. UpdateMessage is the centre: it derives file names from the message's title, finds or
 * unpacks the package, and then shows the content or the waiting or failed look, starting a
 * download under a fetch timer if asked. The timer's tick passes through DoEvent to OnNotify,
 * which calls UpdateMessage again with state 11. The constructor builds the body and binds the
 * controls, DoInit attaches the handlers and the destructor detaches them. Opening, previewing,
 * copying and saving all build their paths from m_basePath and m_extension, so UpdateMessage has
 * to run first.
 */
#include "chat/items/CodeSnippetMsgItemUI.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "chat/ResourceIds.h"
#include "chat/input/RichEditUIEx.h"
#include "chat/input/RtfLoader.h"
#include "chat/input/snippet/ClientDataFolder.h"
#include "chat/input/snippet/CodeSnippetEditWnd.h"
#include "chat/input/snippet/SnippetPackage.h"
#include "chat/input/snippet/SourceCodeEditMgr.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/FileMessageActions.h"
#include "chat/services/SaveFileHelpers.h"
#include "chat/threads/MsgCheckInfo.h"
#include "controls/DebugLine.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "skarn/Clipboard.h"
#include "vadorar/Convert.h"
#include "win32/Utf.h"
#include "win32/WideCrt.h"
#include "win32/Win32.h"
#include "win32/WinCommDlg.h"

namespace {

constexpr int kSnippetMinWidth = 180;
// The measuring width for cases where the view's own width must not wrap the lines.
constexpr int kFitWidth = 9999;
constexpr int kSpinnerGap = 10;
// Tells the context menu sink which kind of row is asking. Showing the menu and counting its items
// must pass the same value, or the two would disagree.
constexpr int kRowKind = 12;
// The virtual-key code of a letter key is its upper-case ASCII code, here 'C'.
constexpr UINT kKeyC = 67;
// Includes the ending null, so a name can take up at most 32,767 characters.
constexpr DWORD kSaveNameChars = 32768;

// The root is compared first and its descendants after it. The casts turn a control of another
// class into null, so a layout that does not match switches a feature off and never leads to a
// wrong pointer type.
template <class T>
T* SnippetFind(DuiLib::CControlUI* root, const WCHAR* name) {
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(root);
  if (!root) return nullptr;
  if (root->GetName() == name) return dynamic_cast<T*>(root);
  return container ? dynamic_cast<T*>(container->FindSubControl(name)) : nullptr;
}

// A folder with the expected name does not count as the file.
bool SnippetFileExists(const Vrel::CStringW& path) {
  if (path.IsEmpty()) return false;
  const DWORD attributes = GetFileAttributesW(path.GetString());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The part of the text that FindFileExtension reports for [begin, end).
WideRange ExtensionOf(const WCHAR* begin, const WCHAR* end, bool includeDot) {
  WideRange out;
  return FindFileExtension({begin, end}, out, includeDot);
}

Vrel::CStringW FolderOf(const Vrel::CStringW& path) {
  // The later of the two separators ends the folder. Both "not found" (-1) and a separator at the
  // very start (0) give an empty folder, while `C:\p\a.x` gives `C:\p`.
  const int slash = std::max(path.ReverseFind(u'\\'), path.ReverseFind(u'/'));
  return slash > 0 ? path.Left(slash) : Vrel::CStringW();
}

// Compared without case and with either separator: the data folder and a package path may
// spell them differently.
Vrel::CStringW ComparablePath(Vrel::CStringW path) {
  path.Replace(u"/", u"\\");
  path.MakeLower();
  return path;
}

// True when the folder lies inside the root (a folder ending in "\\") and names no step up.
bool IsInsideFolder(const Vrel::CStringW& folder, Vrel::CStringW root) {
  if (root.IsEmpty()) return false;
  root = ComparablePath(root);
  // The closing backslash keeps siblings apart: with the root `c:\data\` the folder `c:\database`
  // does not match. The candidate gets one too, so the root folder itself counts as inside.
  if (root.Right(1) != u"\\") root += u"\\";
  const Vrel::CStringW candidate = ComparablePath(folder) + u"\\";
  // The comparison is by text alone, so paths with step components are refused before it:
  // `c:\data\..\x` begins with the root but names a folder outside it.
  if (candidate.Find(u"\\..\\") >= 0 || candidate.Find(u"\\.\\") >= 0) return false;
  return candidate.GetLength() >= root.GetLength() && candidate.Left(root.GetLength()) == root;
}

// The package's folder is trusted when it lies under the client's per-user data folder or
// in the messenger's own file folder of the session; anything else came from elsewhere.
bool IsTrustedPackageFolder(const Vrel::CStringW& folder, const Vrel::CStringW& sessionId) {
  if (IsInsideFolder(folder, GetUserDataDir())) return true;
  // The session's file folder is asked for only when the data folder did not match; without a
  // messenger or a session id the answer is false.
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || sessionId.IsEmpty()) return false;
  std::u16string sessionFolder;
  messenger->GetSessionFileFolder(sessionFolder, sessionId.GetString());
  return !sessionFolder.empty() && IsInsideFolder(folder, Vrel::CStringW(sessionFolder.c_str()));
}

// sessionOut is written as soon as the session is found, even if the message is not in it, and is
// left untouched on the earlier returns. Callers therefore have to initialise it to null.
ns_kavo_messager::IMessengerMessage* FindBackendMessage(
    const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
    ns_kavo_messager::IMessengerSession** sessionOut = nullptr) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || sessionId.IsEmpty() || messageId.IsEmpty()) return nullptr;
  ns_kavo_messager::IMessengerSession* session = messenger->GetSessionById(sessionId.GetString());
  if (!session) return nullptr;
  if (sessionOut) *sessionOut = session;
  return session->GetMessageById(messageId.GetString());
}

// The lines of code the view holds, counted by paragraph: the display lines depend on the
// view's width, which it has only after a layout.
int64_t SourceLineCount(const DuiLib::CDuiString& text) {
  const std::u16string_view view(text.GetData(), static_cast<size_t>(text.GetLength()));
  // Each carriage return closes a line, and a last line without one is added below: "a", return,
  // "b" gives 1 + 1 = 2, the same text with a closing return also gives 2, and empty text gives 0.
  int64_t lines = std::count(view.begin(), view.end(), u'\r');
  if (!view.empty() && view.back() != u'\r') ++lines;
  return lines;
}

}  // namespace

// The body is created without a parent and handed over through SetBodyControl. If the layout is
// missing, BindControls finds nothing and the pointers stay null, which the rest of the class
// allows for.
CCodeSnippetMsgItemUI::CCodeSnippetMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                                             DuiLib::IDialogBuilderCallback* callback)
    : CMessageItemWithHeaderAndAvatar(pManager, callback) {
  CRowBuilderCallback builderCallback(callback);
  DuiLib::CDialogBuilder builder;
  DuiLib::CControlUI* body = builder.Create(DuiLib::STRINGorID(chat_res::kLayoutCodeSnippetItem),
                                            u"XML", &builderCallback, pManager);
  if (body) SetBodyControl(body);
  else WriteDebugLine(u"CCodeSnippetMsgItemUI", u"the snippet layout is missing");
  BindControls();
}

CCodeSnippetMsgItemUI::~CCodeSnippetMsgItemUI() {
  // Stopped first, so no tick can reach a row that is being taken apart.
  if (m_pManager) m_pManager->KillTimer(this, kFetchTimerId);
  // The five controls below and the row itself are the ones DoInit hooks. A control added to one
  // list has to be added to the other, or its delegate would outlive the row.
  auto drop = [this](DuiLib::CControlUI* control) {
    if (control) control->OnNotify -= DuiLib::MakeDelegate(this, &CCodeSnippetMsgItemUI::OnNotify);
  };
  drop(m_pWinClickArea);
  drop(m_pTextPromptDownload);
  drop(m_pBtnHideSnippet);
  drop(m_pEditMsg);
  drop(m_pLbViewMore);
  CControlUI::OnNotify -= DuiLib::MakeDelegate(this, &CCodeSnippetMsgItemUI::OnNotify);
  if (m_pCtrlLoadFail)
    m_pCtrlLoadFail->OnEvent -= DuiLib::MakeDelegate(this, &CCodeSnippetMsgItemUI::OnLoadFailEvent);
  if (m_pEditMsg) {
    m_pEditMsg->OnEvent -= DuiLib::MakeDelegate(this, &CCodeSnippetMsgItemUI::OnEditEvent);
    // The view was given this row as its message filter, so the pointer is cleared while both
    // still exist.
    m_pEditMsg->SetMessageFilterHook(nullptr);
  }
}

// Once, right after the body is built: the builder fills the row before the list shows it.
void CCodeSnippetMsgItemUI::BindControls() {
  // The constructor and DoInit both call this; the flag turns the second call into nothing.
  if (m_snippetBound) return;
  m_snippetBound = true;
  DuiLib::CControlUI* body = m_pBodyControl;
  m_pSnippetMsg = SnippetFind<DuiLib::CContainerUI>(body, u"win_msg");
  m_pSnippetMain = SnippetFind<DuiLib::CContainerUI>(body, u"win_main");
  m_pWinTitle = SnippetFind<DuiLib::CContainerUI>(body, u"win_title");
  m_pWinTextMsgBody = SnippetFind<DuiLib::CContainerUI>(body, u"win_text_msg_body");
  m_pWinClickArea = SnippetFind<DuiLib::CContainerUI>(body, u"win_click_area");
  // Names are matched exactly against the layout, so the spelling here can change only together
  // with the layout's.
  m_pTextPromptDownload = SnippetFind<DuiLib::CControlUI>(body, u"text_propmt_download");
  m_pWinWaiting = SnippetFind<DuiLib::CContainerUI>(body, u"win_waiting");
  m_pGifWaiting = SnippetFind<DuiLib::CGifImageUI>(body, u"gif_waiting");
  m_pWinLoadFail = SnippetFind<DuiLib::CContainerUI>(body, u"win_loadfail");
  m_pCtrlLoadFail = SnippetFind<DuiLib::CControlUI>(body, u"ctrl_loadfail");
  m_pLbCodeType = SnippetFind<DuiLib::CLabelUI>(body, u"lb_code_type");
  m_pLbSnippetTitle = SnippetFind<DuiLib::CLabelUI>(body, u"lb_snippet_title");
  m_pBtnHideSnippet = SnippetFind<DuiLib::COptionUI>(body, u"btn_hide_snipet");
  m_pEditMsg = SnippetFind<CRichEditUIEx>(body, u"edit_msg");
  m_pLbViewMore = SnippetFind<DuiLib::CLabelUI>(body, u"lb_view_more");
}

void CCodeSnippetMsgItemUI::DoInit() {
  // Read up front, because the flag decides twice: the minimum width is set before the base
  // initialises, and the handlers are attached after it. SetInitialised at the end closes the
  // first run.
  const bool first = !IsInitialised();
  if (first) SetMinWidth(kSnippetMinWidth);
  CMessageItemWithHeaderAndAvatar::DoInit();
  if (!first) return;
  BindControls();
  // The code view takes the row's line: the line stays for rows without a body only.
  if (DuiLib::CControlUI* line = FindSubControl(u"lb_item_line")) line->SetVisible(false);
  auto notify = [this](DuiLib::CControlUI* control) {
    if (!control) return;
    // Removing before adding keeps a handler that is already there from being attached twice,
    // which would run OnNotify twice for one click.
    control->OnNotify -= DuiLib::MakeDelegate(this, &CCodeSnippetMsgItemUI::OnNotify);
    control->OnNotify += DuiLib::MakeDelegate(this, &CCodeSnippetMsgItemUI::OnNotify);
  };
  notify(m_pWinClickArea);
  notify(m_pTextPromptDownload);
  notify(m_pBtnHideSnippet);
  notify(m_pEditMsg);
  notify(m_pLbViewMore);
  notify(this);
  if (m_pCtrlLoadFail)
    m_pCtrlLoadFail->OnEvent += DuiLib::MakeDelegate(this, &CCodeSnippetMsgItemUI::OnLoadFailEvent);
  if (m_pTextPromptDownload) {
    m_pTextPromptDownload->SetText(module_res::Text(chat_res::kStringSnippetGetEditor).GetString());
    CChatDataManager* data = GetChatDataManager();
    // The prompt appears only when the editor cannot be loaded and snippets are enabled.
    // EnsureLoaded stands first in the condition, so loading is tried even where the feature is
    // off.
    m_pTextPromptDownload->SetVisible(!GetSourceCodeEditMgr().EnsureLoaded() && data &&
                                      data->IsCodeSnippetEnabled());
  }
  if (m_pEditMsg) {
    m_pEditMsg->OnEvent += DuiLib::MakeDelegate(this, &CCodeSnippetMsgItemUI::OnEditEvent);
    // With the hook set, MessageHandler sees the view's key messages and can take Ctrl+Shift+C
    // before the view does.
    m_pEditMsg->SetMessageFilterHook(this);
  }
  SetInitialised();
}

bool CCodeSnippetMsgItemUI::HasSnippetFiles() const {
  // All three files have to be there: for the base `D:\w\main` and the extension `.cpp` these are
  // `main.cpp`, `main._rtf` and `main._properties`. A package unpacked only in part counts as
  // missing, so UpdateMessage unpacks it again.
  if (m_basePath.IsEmpty()) return false;
  return SnippetFileExists(m_basePath + m_extension) && SnippetFileExists(m_basePath + u"._rtf") &&
         SnippetFileExists(m_basePath + u"._properties");
}

bool CCodeSnippetMsgItemUI::IsBackendSendFailed() const {
  // Someone else's message cannot have failed to send from here, so the backend is not asked about
  // it.
  if (!IsItemSentByMyself(this)) return false;
  return IsBackendMessageFailed(FindBackendMessage(GetSessionId(), GetMessageId()));
}

bool CCodeSnippetMsgItemUI::IsSendFailedMessage() const {
  // UpdateMessage records a failed send as state 4; testing that first spares the backend lookup.
  return m_state == 4 || IsBackendSendFailed();
}

// State 4 stands for a failed send and 11 for a failed fetch; 0 starts afresh. The files on disk
// are checked before state 11 has any effect, so a snippet that has arrived is shown even when the
// call reports a failure. m_state is set before the early return and so changes even without a
// message.
void CCodeSnippetMsgItemUI::UpdateMessage(bool download, int state) {
  m_state = state;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* session = nullptr;
  ns_kavo_messager::IMessengerMessage* message =
      FindBackendMessage(GetSessionId(), GetMessageId(), &session);
  if (!messenger || !message) return;
  if (IsBackendSendFailed() || m_state == 4) {
    m_state = 4;
    ShowFailedSendRow(true);
  }

  // The title comes from the sender: made a plain file name, it can name nothing outside
  // the package's folder.
  Vrel::CStringW title(message->GetCodeSnippetTitle());
  MakeValidFileName(title, false);
  const Vrel::CStringW package(message->GetFileReference(0, 0, 0).c_str());
  const Vrel::CStringW packageFolder = FolderOf(package);
  const WCHAR* begin = title.GetString();
  const WCHAR* end = begin + title.GetLength();
  // The title carries two extensions, the package's outside and the source's inside. For
  // `main.cpp.x` the first search finds `.x`, the second looks only at the part before it and
  // finds `.cpp`, and `main` is left as the name.
  const WideRange packageExt = ExtensionOf(begin, end, true);
  const WideRange sourceExt = ExtensionOf(begin, packageExt.begin, true);
  Vrel::CStringW name(begin, static_cast<int>(sourceExt.begin - begin));
  MakeValidFileName(name, false);
  m_title = name;
  // The ranges point into title's own buffer, so title must not change before the extension has
  // been copied out here.
  m_extension = Vrel::CStringW(sourceExt.begin, static_cast<int>(sourceExt.end - sourceExt.begin));
  const Vrel::CStringW folder = UnpackFolder(packageFolder);
  // Without a folder or a name, m_basePath keeps the value of an earlier call.
  if (!folder.IsEmpty() && !m_title.IsEmpty()) m_basePath = folder + u"\\" + m_title;

  if (SnippetFileExists(package)) {
    // Unpacking is skipped when the files are already there, so a refresh costs only file checks.
    // The second HasSnippetFiles call judges the result by the disk.
    if (!HasSnippetFiles() && !folder.IsEmpty()) ExtractSnippetPackage(package, folder);
    if (HasSnippetFiles()) {
      if (m_pWinWaiting) m_pWinWaiting->SetVisible(false);
      if (m_pGifWaiting) m_pGifWaiting->Stop();
      if (m_pWinLoadFail) m_pWinLoadFail->SetVisible(false);
      if (m_pSnippetMsg) m_pSnippetMsg->SetVisible(true);
      ShowSnippetContent(m_title, m_basePath + u"._rtf", m_basePath + u"._properties");
      // The row's height depends on the text just loaded, so the layout has to come after the
      // content.
      RelayoutItem();
      // A tick after this point would call UpdateMessage with state 11 and load the same content a
      // second time.
      if (m_pManager) m_pManager->KillTimer(this, kFetchTimerId);
      return;
    }
  }
  // Reached when the package is missing or did not yield the three files. State 11 gives the
  // failed look, any other state the waiting one.
  ShowWaitingLook(m_state == 11);
  RelayoutItem();

  // A file the messenger reports on this device is not fetched again.
  if (download && session && !message->IsFileOnDisk(0)) {
    const Vrel::CStringW reference(message->GetFileReference(0, 0, 0).c_str());
    if (session->DownloadMessageFile(reference.GetString(), GetMessageId().GetString())) {
      if (m_pManager) m_pManager->SetTimer(this, kFetchTimerId, kFetchTimeoutMs);
    } else {
      // A refused download becomes a failure at once, without waiting for the timer. The nested
      // call passes false for download, so it cannot reach this branch and the recursion ends
      // after one level.
      UpdateMessage(false, 11);
      return;
    }
  }
  // The tick that reported the timeout comes through here too, so the timer does not fire again.
  if (m_state == 11 && m_pManager) m_pManager->KillTimer(this, kFetchTimerId);
}

Vrel::CStringW CCodeSnippetMsgItemUI::UnpackFolder(const Vrel::CStringW& packageFolder) {
  // A package in an accepted folder is unpacked beside itself. Anything else goes to a work folder
  // that is created once and remembered, so later refreshes find the files again. Without a data
  // manager the result is empty, and UpdateMessage then extracts nothing.
  if (!packageFolder.IsEmpty() && IsTrustedPackageFolder(packageFolder, GetSessionId()))
    return packageFolder;
  if (m_workFolder.IsEmpty()) {
    if (CChatDataManager* data = GetChatDataManager())
      m_workFolder = data->MakeCodeSnippetWorkDir();
  }
  return m_workFolder;
}

void CCodeSnippetMsgItemUI::ShowWaitingLook(bool failed) {
  // The waiting and the failure areas exclude each other, and the code is hidden under both.
  // GetContentSize and GetMediaStateName read the row's condition from these visibilities, so they
  // have to be switched together.
  if (m_pWinWaiting) m_pWinWaiting->SetVisible(!failed);
  if (m_pGifWaiting) {
    if (failed) m_pGifWaiting->Stop();
    else m_pGifWaiting->Play();
  }
  if (m_pWinLoadFail) m_pWinLoadFail->SetVisible(failed);
  if (m_pSnippetMsg) m_pSnippetMsg->SetVisible(false);
}

// m_extension is passed along, so UpdateMessage has to derive it from the title before calling
// this.
void CCodeSnippetMsgItemUI::ExtractSnippetPackage(const Vrel::CStringW& packagePath,
                                                  const Vrel::CStringW& folder) {
  // Whatever it answers, the caller looks for the files again.
  UnpackSnippetPackage(packagePath, folder, m_extension);
}

void CCodeSnippetMsgItemUI::ShowSnippetContent(const Vrel::CStringW& title,
                                               const Vrel::CStringW& rtfPath,
                                               const Vrel::CStringW& propertiesPath) {
  if (!m_pEditMsg) return;
  LoadRtfIntoRichEdit(m_pEditMsg, rtfPath.GetString(), kShownLines);
  // Read before the labels are filled: the type label needs m_properties.type, and the count of
  // remaining lines needs totalLines.
  ReadSnippetDescription(propertiesPath.GetString(), m_properties);
  if (m_pLbCodeType)
    m_pLbCodeType->SetText(
        module_res::Formatted(chat_res::kStringSnippetCodeType, m_properties.type).GetString());
  if (m_pLbSnippetTitle) {
    // The title comes from the sender; with HTML off, any markup in it is shown as plain
    // characters.
    m_pLbSnippetTitle->SetShowHtml(false);
    m_pLbSnippetTitle->SetText(title.GetString());
  }
  if (m_pLbViewMore) {
    const int64_t shown = SourceLineCount(m_pEditMsg->GetText());
    const int64_t total = m_properties.totalLines;
    // The view can also be cut short by its own character limit; a limit of 0 is treated as no
    // limit.
    const bool atLimit =
        m_pEditMsg->GetLimitText() > 0 && m_pEditMsg->GetTextLength() >= m_pEditMsg->GetLimitText();
    // In 64 bits: the count comes from the sender and may be any unsigned value.
    const int64_t more = total - shown;
    // With 50 lines in the view and a total of 120, more is 70 and the label appears as long as
    // 120 exceeds kShownLines. A total of 10 gives -40.
    const bool visible = (total > shown && total > kShownLines) || atLimit;
    // The limit alone can make visible true with nothing left to count, so a positive remainder is
    // required as well.
    m_pLbViewMore->SetVisible(visible && more > 0);
    if (visible && more > 0)
      m_pLbViewMore->SetText(
          module_res::Formatted(chat_res::kStringSnippetMoreLines, more).GetString());
  }
  // Comes last, because the widths are measured from the loaded text and from the labels.
  FitWidths();
  UpdateSendingIndicator();
}

void CCodeSnippetMsgItemUI::FitWidths() {
  // Caps the click area and the whole block at the width their contents need, so a short snippet
  // gets a narrow box. Insets and fixed sizes are used here as the controls give them, whereas
  // GetContentSize converts them with ToPixel.
  int clickWidth = 0;
  if (m_pWinClickArea && m_pLbViewMore && m_pEditMsg) {
    const SIZE fit = m_pEditMsg->GetFitContentSize(kFitWidth, false);
    const RECT editInset = m_pEditMsg->GetTextPadding();
    const RECT editPad = m_pEditMsg->GetPadding();
    const RECT moreInset = m_pLbViewMore->GetPadding();
    // The wider of the code and the label decides. Code 300 wide with insets of 8 + 8 and no
    // padding needs 316; a label of 120 changes nothing, and area insets of 10 + 10 make the click
    // width 336 unless the minimum is larger.
    const int needed =
        std::max<int>(fit.cx + editInset.left + editInset.right + editPad.left + editPad.right,
                      m_pLbViewMore->GetFixedWidth() + moreInset.left + moreInset.right);
    const RECT areaInset = m_pWinClickArea->GetInset();
    clickWidth =
        std::max<int>(areaInset.left + areaInset.right + needed, m_pWinClickArea->GetMinWidth());
    m_pWinClickArea->SetMaxWidth(clickWidth);
  }
  if (m_pSnippetMain && m_pWinTitle) {
    const RECT titleInset = m_pWinTitle->GetInset();
    int titleWidth = titleInset.left + titleInset.right;
    for (int i = 0; i < m_pWinTitle->GetCount(); ++i) {
      DuiLib::CControlUI* child = m_pWinTitle->GetItemAt(i);
      const RECT pad = child->GetPadding();
      const int fixed = child->GetFixedWidth();
      // A child without a fixed width counts with its maximum width, the most it can take up.
      titleWidth += pad.left + pad.right + (fixed > 0 ? fixed : child->GetMaxWidth());
    }
    // When the click area could not be measured, clickWidth is still 0 and the title alone sets
    // the limit.
    m_pSnippetMain->SetMaxWidth(std::max(clickWidth, titleWidth));
  }
}

// Adds up, in pixels, the heights of the parts that are visible now, so a visibility change needs
// a new layout before the row has the right height. For a snippet body the width is reported as 0.
void CCodeSnippetMsgItemUI::GetContentSize(std::pair<int, int>& size) const {
  size = {0, 0};
  // With none of the three areas bound there is no snippet body to measure, and the base class
  // answers.
  if (!m_pSnippetMsg && !m_pWinWaiting && !m_pWinLoadFail) {
    CMessageItemWithHeaderAndAvatar::GetContentSize(size);
    return;
  }
  int height = 0;
  if (m_pSnippetMsg && m_pSnippetMsg->IsVisible()) {
    const RECT inset = ToPixel(m_pSnippetMsg->GetInset());
    height += inset.top + inset.bottom;
    if (m_pWinTitle && m_pWinTitle->IsVisible()) height += m_pWinTitle->GetFixedHeight(true);
    if (m_pWinTextMsgBody && m_pWinTextMsgBody->IsVisible()) {
      if (m_pEditMsg) {
        const RECT editInset = ToPixel(m_pEditMsg->GetTextPadding());
        // Wrapping decides the height, so the view is measured at the width its last layout gave
        // it, less its insets. Before the first layout this is 0, and kFitWidth is used below,
        // which measures the lines without wrapping them.
        const int width =
            std::max<int>(0, (m_pEditMsg->GetPos().right - m_pEditMsg->GetPos().left) -
                                 editInset.left - editInset.right);
        int edit = m_pEditMsg->GetFitContentSize(width > 0 ? width : kFitWidth).cy + editInset.top +
                   editInset.bottom;
        edit = std::max(edit, ToPixel(m_pEditMsg->GetMinHeight()));
        // The view is set to the height counted here, so that the layout and the row's total
        // agree. The method is const, but the view is a separate object behind a pointer.
        m_pEditMsg->SetFixedHeight(edit, true);
        const RECT pad = ToPixel(m_pEditMsg->GetPadding());
        const RECT areaInset =
            m_pWinClickArea ? ToPixel(m_pWinClickArea->GetInset()) : RECT{0, 0, 0, 0};
        height += edit + pad.top + pad.bottom + areaInset.top + areaInset.bottom;
        // The label stands under the code view, inside the click area.
        if (m_pLbViewMore && m_pLbViewMore->IsVisible()) {
          const RECT morePad = ToPixel(m_pLbViewMore->GetPadding());
          height += m_pLbViewMore->GetFixedHeight(true) + morePad.top + morePad.bottom;
        }
      }
      // The prompt takes up height only while it shows, which is why hiding it in
      // OnCodeEditorReady asks for a new layout.
      if (m_pTextPromptDownload && m_pTextPromptDownload->IsVisible()) {
        const RECT pad = ToPixel(m_pTextPromptDownload->GetPadding());
        height += pad.top + pad.bottom + m_pTextPromptDownload->GetFixedHeight(true);
      }
    }
  }
  if (m_pWinWaiting && m_pWinWaiting->IsVisible()) height += m_pWinWaiting->GetFixedHeight(true);
  if (m_pWinLoadFail && m_pWinLoadFail->IsVisible()) height += m_pWinLoadFail->GetFixedHeight(true);
  size = {0, height};
}

void CCodeSnippetMsgItemUI::SetPos(RECT rc, bool needInvalidate) {
  CMessageItemWithHeaderAndAvatar::SetPos(rc, needInvalidate);
  // The base call comes first because it places m_pSnippetMain, which the sending animation is
  // aligned to. With main from top 100 to bottom 200 and an animation 20 high, its top is 100 +
  // (100 - 20) / 2 = 140.
  if (!m_pGifSending || !m_pSnippetMain || !m_pGifSending->IsVisible()) return;
  const RECT main = m_pSnippetMain->GetPos();
  const int width = m_pGifSending->GetFixedWidth(true);
  const int height = m_pGifSending->GetFixedHeight(true);
  const int left = main.right + ToPixel(kSpinnerGap);
  const int top = main.top + ((main.bottom - main.top) - height) / 2;
  m_pGifSending->SetPos({left, top, left + width, top + height}, needInvalidate);
}

// One handler serves the five hooked controls and the row itself; the message type and the sender
// tell the cases apart.
bool CCodeSnippetMsgItemUI::OnNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg) return true;
  if (msg->sType == DUI_MSGTYPE_MENU) {
    ShowContextMenu(0);
    return true;
  }
  if (msg->sType == DUI_MSGTYPE_SELECTCHANGED && msg->pSender == m_pBtnHideSnippet &&
      m_pWinTextMsgBody) {
    if (CListUIEx* list = GetOwnerList()) list->ReleaseAnchor();
    // The selected state of the button means that the code is folded away.
    const bool shown = !m_pBtnHideSnippet->IsSelected();
    // Taken before the body is shown or hidden, because EnsureVisibleAfterLayout needs the height
    // the row had before the change.
    const int before = GetPos().bottom - GetPos().top;
    m_pWinTextMsgBody->SetVisible(shown);
    RelayoutItem();
    // Shown again, the row grew: the list brings it into view once it is laid out.
    if (shown) EnsureVisibleAfterLayout(before);
    return true;
  }
  if (msg->sType == DUI_MSGTYPE_CLICK && msg->pSender == m_pLbViewMore && m_pManager) {
    const Vrel::CStringW source = m_basePath + m_extension;
    CYLWndContainer::GetInstance()->ShowCodeSnippetPreviewWnd(OwnerWindow(), source, source,
                                                              GetSessionId());
    return true;
  }
  if (msg->sType == DUI_MSGTYPE_LINK && msg->pSender == m_pTextPromptDownload) {
    // The editor may have arrived since the prompt was shown, so loading is tried once more before
    // the download window opens.
    if (GetSourceCodeEditMgr().EnsureLoaded()) OnCodeEditorReady();
    else
      CYLWndContainer::GetInstance()->ShowCodeSnippetDownloadWnd(
          OwnerWindow(), GetSessionId(), Vrel::CStringW(), Vrel::CStringW());
    return true;
  }
  if (msg->sType == u"timer" && msg->pSender == this && msg->wParam == kFetchTimerId) {
    // The fetch has run out of time. Files that have arrived meanwhile are still shown; otherwise
    // the row gets the failed look.
    if (GetKavoMessenger()) UpdateMessage(false, 11);
    return true;
  }
  return true;
}

bool CCodeSnippetMsgItemUI::OnLoadFailEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  // Releasing the button over the failure sign starts again from state 0 and asks for the download
  // once more.
  if (event && event->Type == DuiLib::UIEVENT_BUTTONUP) UpdateMessage(true, 0);
  return true;
}

bool CCodeSnippetMsgItemUI::OnEditEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (!event || !m_pEditMsg) return true;
  if (event->Type == DuiLib::UIEVENT_MOUSEENTER || event->Type == DuiLib::UIEVENT_MOUSELEAVE) {
    if (DuiLib::CControlUI* parent = m_pEditMsg->GetParent()) {
      // The parent would otherwise miss the pointer entering or leaving over the code view. A copy
      // is sent, so the sender in the original event stays right for whoever handles it next.
      DuiLib::TEventUI copy = *event;
      copy.pSender = parent;
      parent->DoEvent(copy);
    }
  }
  return true;
}

void CCodeSnippetMsgItemUI::DoEvent(DuiLib::TEventUI& event) {
  CMessageItemWithHeaderAndAvatar::DoEvent(event);
  // Passes the tick on as a notification from the row to itself; OnNotify receives it because
  // DoInit hooked the row's own OnNotify. Other timers' ticks pass this way too, and OnNotify
  // picks out kFetchTimerId.
  if (event.Type == DuiLib::UIEVENT_TIMER && GetSessionService() && m_pManager)
    m_pManager->SendNotify(this, u"timer", event.wParam, event.lParam);
}

HWND CCodeSnippetMsgItemUI::OwnerWindow() const {
  return m_pManager ? m_pManager->GetPaintWindow() : nullptr;
}

// Answers true in both cases, because the download window takes over when the editor cannot be
// loaded.
bool CCodeSnippetMsgItemUI::OpenSnippet() {
  if (GetSourceCodeEditMgr().EnsureLoaded()) {
    CYLWndContainer::GetInstance()->ShowCodeSnippetEditWnd(
        OwnerWindow(), CCodeSnippetEditWnd::kModeChange, GetSessionId(), Vrel::CStringW(),
        GetMessageId(), m_title, m_basePath + m_extension, m_basePath + u"._properties", nullptr);
  } else {
    // The download window opens the snippet once the component has arrived.
    CYLWndContainer::GetInstance()->ShowCodeSnippetDownloadWnd(OwnerWindow(), GetSessionId(),
                                                               Vrel::CStringW(), GetMessageId());
  }
  return true;
}

void CCodeSnippetMsgItemUI::CopySnippetText() {
  // Copies from the source file and not from the view, since the view may hold only the first
  // lines of the code.
  if (!m_pEditMsg || !m_pManager || m_basePath.IsEmpty()) return;
  const Vrel::CStringW path = m_basePath + m_extension;
  if (!SnippetFileExists(path)) return;
  FILE* file = nullptr;
  // Binary mode keeps the byte count equal to the size measured below. In text mode line ends
  // would be translated, fread would return fewer bytes and the copy would be given up.
  if (_wfopen_s(&file, path.GetString(), u"rb") != 0 || !file) return;
  // Starts at -1, so a failed seek and a failed ftell both end in ok being false.
  long size = -1;
  if (fseek(file, 0, SEEK_END) == 0) size = ftell(file);
  bool ok = size >= 0 && fseek(file, 0, SEEK_SET) == 0;
  std::string bytes;
  if (ok) {
    bytes.resize(static_cast<size_t>(size));
    ok = fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
  }
  // fclose stands first in the condition, so the file is closed even when reading has already
  // failed.
  ok = fclose(file) == 0 && ok;
  if (!ok) return;
  const std::u16string text = pt::Utf8ToUtf16(bytes);
  Skarn::StringToClipboard(text.c_str(), OwnerWindow());
}

void CCodeSnippetMsgItemUI::SaveSnippetAs() {
  if (!m_pManager || m_basePath.IsEmpty()) return;
  // Filled with nulls, and the copy below leaves at least the last one in place, so the dialog
  // gets an ended string however long the preset is.
  std::u16string name(kSaveNameChars, u'\0');
  const int slash = std::max(m_basePath.ReverseFind(u'\\'), m_basePath.ReverseFind(u'/'));
  // For the base `D:\w\main` and the extension `.cpp` the dialog proposes `main.cpp`. Without any
  // separator slash is -1, and Mid(0) takes the whole base.
  const Vrel::CStringW preset = m_basePath.Mid(slash + 1) + m_extension;
  std::copy_n(preset.GetString(), std::min<size_t>(preset.GetLength(), kSaveNameChars - 1),
              name.begin());
  // One entry: a blank description and an empty pattern, each ended, then the list's end.
  static const WCHAR kFilter[] = u" \0\0";
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = OwnerWindow();
  dialog.lpstrFilter = kFilter;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = kSaveNameChars;
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_EXPLORER;
  // Returns here when the user cancels and also when the dialog fails; nothing is copied then.
  if (!GetSaveFileNameW(&dialog)) return;
  // The dialog asked before replacing, so a confirmed target is replaced.
  CopyFileW((m_basePath + m_extension).GetString(), name.c_str(), FALSE);
}

LRESULT CCodeSnippetMsgItemUI::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM, bool& bHandled) {
  // Ctrl+Shift+C copies the whole source. The high bit of GetKeyState says that a key is down. For
  // other messages bHandled is left as it came, so the view goes on to handle them.
  if (uMsg == WM_KEYDOWN && wParam == kKeyC && (GetKeyState(VK_CONTROL) & 0x8000) &&
      (GetKeyState(VK_SHIFT) & 0x8000)) {
    CopySnippetText();
    bHandled = true;
  }
  return 0;
}

void CCodeSnippetMsgItemUI::ResendMessage() {
  ISessionService* service = GetSessionService();
  CChatSessionService* chat = GetChatSessionService();
  if (!service || !chat) return;
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  // The send check, with its alert, runs only when the row carries a restriction code.
  if (GetRestrictionCode() != 0 && !chat->CheckSendAllowedOrAlert(sessionId.GetString())) return;
  // An answer of 0 means that nothing was sent again, so the row keeps its failed look.
  if (service->ResendMessage(sessionId.GetString(), messageId.GetString(), 1) == 0) return;
  UpdateMessage(false, 0);
  // Hidden after the refresh, because UpdateMessage shows this row again while the backend still
  // reports the failure.
  ShowFailedSendRow(false);
  SendHub<kNotifyMessageResent>(sessionId.GetString(), messageId.GetString());
  NotifySessionMessagesChanged();
}

void CCodeSnippetMsgItemUI::RefreshEditorContent() {
  CMessageItemWithHeaderAndAvatar::RefreshEditorContent();
  OnCodeEditorReady();
}

void CCodeSnippetMsgItemUI::OnCodeEditorReady() {
  if (m_pTextPromptDownload) m_pTextPromptDownload->SetVisible(false);
  // Without the prompt the row is shorter, so the parent has to lay it out again.
  NeedParentUpdate();
}

bool CCodeSnippetMsgItemUI::IsOwnSnippet() const {
  CChatDataManager* data = GetChatDataManager();
  // A row without an item id is not counted, nor is any row while the data manager is missing or
  // snippets are disabled.
  return !GetItemId().IsEmpty() && IsItemSentByMyself(this) && data && data->IsCodeSnippetEnabled();
}

bool CCodeSnippetMsgItemUI::IsFocusInside() const {
  if (CMessageItemWithHeaderAndAvatar::IsFocusInside()) return true;
  // The resend and cancel buttons are tested separately, so that focus on either of them counts as
  // focus inside the row.
  return (m_pBtnResendMsg && m_pBtnResendMsg->IsFocused()) ||
         (m_pBtnCancelMsg && m_pBtnCancelMsg->IsFocused());
}

void CCodeSnippetMsgItemUI::SetThreadKeyboardEnabled(bool enabled) {
  CMessageItemWithHeaderAndAvatar::SetThreadKeyboardEnabled(enabled);
  // The casts give the list one element type; from differing pointer types the loop could not
  // deduce it. Controls that were not bound are null and are skipped.
  for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(m_pBtnHideSnippet),
                                      static_cast<DuiLib::CControlUI*>(m_pLbViewMore),
                                      static_cast<DuiLib::CControlUI*>(m_pBtnResendMsg),
                                      static_cast<DuiLib::CControlUI*>(m_pBtnCancelMsg)})
    if (control) control->SetKeyboardEnabled(enabled);
}

void CCodeSnippetMsgItemUI::ShowContextMenu(int source) {
  IMessageContextMenuSink* sink = m_pSnippetSink;
  // No menu opens until the sink has agreed to reset the previous one.
  if (!sink || !sink->ResetContextMenu()) return;
  sink->ShowContextMenu(GetSessionId(), GetItemId(), kRowKind, this, Vrel::CStringW(), source, this,
                        0, POINT{-1, -1});
}

int CCodeSnippetMsgItemUI::GetContextMenuItemCount(int source) {
  if (!m_pSnippetSink) return 0;
  // Passes the same ids and row kind as ShowContextMenu, so the count matches the menu that would
  // be shown.
  return m_pSnippetSink->CountContextMenuItems(GetSessionId(), GetItemId(), kRowKind, this,
                                               Vrel::CStringW(), source);
}

void CCodeSnippetMsgItemUI::HoverItem(bool hovered) {
  const bool changed = hovered != m_hoverShown;
  m_hoverShown = hovered;
  CMessageItemWithHeaderAndAvatar::HoverItem(hovered);
  // The sink hears only of the pointer's arrival, and once per arrival; m_hoverShown filters out
  // repeated calls.
  if (changed && hovered && m_pSnippetSink) m_pSnippetSink->ShowHoverOptions(this);
}

DuiLib::CDuiString CCodeSnippetMsgItemUI::GetText() const {
  // Rebuilt from the labels on each call, so it follows the name, time and reply count shown at
  // the moment. The parts run in this order: sender, an optional status, time, "code snippet" and
  // the replies summary.
  m_accText.Empty();
  if (!m_pLbSendername || !m_pLbMsgtime) return DuiLib::CDuiString();
  m_accText += m_pLbSendername->GetText().GetData();
  m_accText += u" ";
  if (m_pIconExternal && m_pIconExternal->IsVisible()) {
    // "External" is the starting value; a deactivated account replaces it, and a disabled one does
    // so only if the account is not deactivated.
    UINT tag = chat_res::kStringAccExternal;
    if (CChatSessionService* service = GetChatSessionService()) {
      const Vrel::CStringW sender = GetSenderJid();
      if (service->IsBuddyDeactivated(sender.GetString())) tag = chat_res::kStringAccDeactivated;
      else if (service->IsBuddyDisabled(sender.GetString())) tag = chat_res::kStringAccDisabled;
    }
    m_accText += module_res::Text(tag);
    m_accText += u" ";
  }
  m_accText += m_pLbMsgtime->GetText().GetData();
  m_accText += u", code snippet, ";
  m_accText += GetRepliesSummaryText();
  m_accText += u" ";
  return DuiLib::CDuiString(m_accText.GetString());
}

DuiLib::CDuiString CCodeSnippetMsgItemUI::GetAccDisplayName() const {
  Vrel::CStringW name;
  // The failure is spoken first, before the sender and the time.
  if (IsSendFailedMessage()) name = SendFailedAccPrefix();
  name += GetText().GetData();
  return DuiLib::CDuiString(name.GetString());
}

LPVOID CCodeSnippetMsgItemUI::GetInterface(LPCTSTR name) {
  // A null name is replaced by an empty one, since a string view cannot be built from a null
  // pointer. Names other than this one go to the base class.
  if (std::u16string_view(name ? name : u"") == kMediaRowFacts)
    return static_cast<IMediaRowFacts*>(this);
  return CMessageItemWithHeaderAndAvatar::GetInterface(name);
}

std::u16string CCodeSnippetMsgItemUI::GetMediaStateName() const {
  // Tested in this order, with "Waiting" as the rest, so a row whose layout is missing also
  // reports "Waiting".
  if (m_pSnippetMsg && m_pSnippetMsg->IsVisible()) return u"Content";
  if (m_pWinLoadFail && m_pWinLoadFail->IsVisible()) return u"Failed";
  return u"Waiting";
}

std::u16string CCodeSnippetMsgItemUI::GetMediaShownText() const {
  // Hidden and empty labels are left out and the others are joined by commas: labels reading A and
  // B with 50 lines in the view give "A, B, 50 lines".
  std::u16string shown;
  for (const DuiLib::CLabelUI* label : {m_pLbCodeType, m_pLbViewMore}) {
    if (!label || !label->IsVisible() || label->GetText().IsEmpty()) continue;
    if (!shown.empty()) shown += u", ";
    shown += label->GetText().GetData();
  }
  if (m_pEditMsg && m_pSnippetMsg && m_pSnippetMsg->IsVisible()) {
    // Counts the lines the view holds, not the total that the properties file gives.
    const int64_t lines = SourceLineCount(m_pEditMsg->GetText());
    shown += (shown.empty() ? u"" : u", ") + pt::Utf8ToUtf16(std::to_string(lines)) + u" lines";
  }
  return shown;
}
