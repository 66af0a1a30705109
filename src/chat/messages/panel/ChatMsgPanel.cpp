/*
 * Builds the page's controls from the layout, wires them up once, and carries the controller's
 * list requests to the add-message handler together with the panel's list and session id. The
 * constructor creates the controls, the handler and the window notifier; DoInit binds the
 * controls, and until then the list methods have no list to work on and do little or answer an
 * empty value. Notifications travel the other way: Notify hands the controller the asynchronous
 * operations raised by controls inside the panel. The remaining methods serve screen capture and
 * let readers query the compose box and the upload menu.
 */
#include "chat/messages/panel/ChatMsgPanel.h"

#include "chat/ResourceIds.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/services/ChatMessageInfo.h"
#include "skarn/DrawMenu.h"
#include "controls/DebugLine.h"
#include "controls/ListUIEx.h"
#include "duilib/DialogBuilder.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameWindow.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIDataSourceBase.h"
#include "module/PTUIEventHandlerBase.h"
#include "module/ResourceText.h"

namespace {

constexpr WCHAR kChatMsgPanelAsyncPrefix[] = u"asyncop_";
constexpr WPARAM kChatMsgPanelCaptureQuery = 53;

}  // namespace

CChatMsgPanel::CChatMsgPanel(DuiLib::CPaintManagerUI* pManager,
                             DuiLib::IDialogBuilderCallback* callback)
    : m_pPaintManager(pManager), m_pBuilderCallback(callback) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutChatMsgPanel), u"XML", callback, pManager,
                      this))
    WriteDebugLine(u"CChatMsgPanel", u"the page's layout is not built; the page stays empty");
  m_pAddMsgHandler = std::make_unique<CAddMessageHandler>(pManager, callback, this);
  m_pAddMsgHandler->SetDateLinesEnabled(true);
  m_nLoadCountA = 0;
  m_nLoadCountB = 0;
  m_rcGroupNameTextPadding = RECT{0, 0, 0, 0};
  if (m_pPaintManager) m_pPaintManager->AddNotifier(this);
  m_bNotifierMoves = true;
}

CChatMsgPanel::~CChatMsgPanel() {
  // The panel leaves the window's notifiers first, so that no notification reaches it while its
  // parts are being released.
  if (m_pPaintManager) m_pPaintManager->RemoveNotifier(this);
  ReleaseResources();
  RemoveDelegates();
  // The items go with the tree; the handler's index must not outlive them pointing anywhere.
  m_pTodayDivider = nullptr;
  m_pYesterdayDivider = nullptr;
}

void CChatMsgPanel::DoInit() {
  // A second run would add the delegates again and count this panel twice among the users of the
  // shared menus.
  if (m_bInited) return;
  m_pRoot = FindSubControl(u"chat_msg_panel_root");
  // Binding comes before the other steps because they work on the pointers it fills, among them
  // the compose box, its input handler and the files container handed to the compose helper below.
  BindControls();
  UpdateExternalIconLook();
  AddDelegates();
  InitMenus();
  UpdateInputPrompt();
  UpdateSessionControls();
  UpdateHeaderTooltips();
  m_inputBoxHelper.Init(m_pInput, m_pInputHandler, m_pFilesContainer);
  m_inputBoxHelper.SetEmojiButton(m_pBtnSendEmoji);
  // Set before the base class runs, so a DoInit call made from inside it returns at the guard
  // above.
  m_bInited = 1;
  CPTUIPagePanel::DoInit();
}

IAddMessageHandler* CChatMsgPanel::Handler() const {
  if (m_pHandlerOverride) return m_pHandlerOverride;
  return m_pAddMsgHandler.get();
}

// ---- the list ----

void CChatMsgPanel::AddMessagesFromHandler(const std::vector<Vrel::CStringW>& ids, int mode) {
  if (!m_pMsgList || !Handler()) return;
  Handler()->SyncMessages(m_pMsgList, ids, m_strSessionId, mode);
  // The separator is placed only after the sync, because its index depends on the rows the list
  // now holds. Here true keeps its shown state; in the next call true lets the work wait for the
  // list's next update.
  RefreshNewMessageHint(true);
  UpdateNewMessagesTip(true);
}

void CChatMsgPanel::ResetMessageList() {
  // The remembered dividers are rows of the list, so they are forgotten before the handler removes
  // the rows; otherwise a later relabelling could reach a row that is gone.
  m_pTodayDivider = nullptr;
  m_pYesterdayDivider = nullptr;
  m_nAddedCount = 0;
  if (m_pMsgList && Handler()) Handler()->RemoveAll(m_pMsgList);
}

int CChatMsgPanel::RemoveMessage(const Vrel::CStringW& messageId) {
  if (!m_pMsgList || !Handler()) return 0;
  // The handler's answer is passed on unchanged; the 0 above means there was no list or handler to
  // ask.
  return Handler()->RemoveMessage(m_pMsgList, messageId, m_strSessionId);
}

int CChatMsgPanel::GetItemCount() const { return m_pMsgList ? m_pMsgList->GetCount() : 0; }

void CChatMsgPanel::ResortMessages() {
  if (!m_pMsgList || !Handler()) return;
  Handler()->RepositionAll(m_pMsgList);
  Handler()->LimitCommentsOfInactiveThreads(m_pMsgList);
}

void CChatMsgPanel::RequestRelayout(bool restoreList) {
  if (m_pMsgList) m_pMsgList->NeedUpdate();
  if (restoreList) CloseMessageContext();
}

Vrel::CStringW CChatMsgPanel::GetOldestMessageId() {
  if (!m_pMsgList || !Handler()) return Vrel::CStringW();
  return Handler()->GetOldestMessageId(m_pMsgList);
}

void CChatMsgPanel::TrimOldestItems(int count) {
  if (m_pMsgList && Handler() && count > 0) Handler()->TrimOldestItems(m_pMsgList, count);
}

void CChatMsgPanel::SetSortMode(int mode) {
  if (Handler()) Handler()->SetSortMode(mode);
}

bool CChatMsgPanel::IsRootVisible() const { return m_pRoot && m_pRoot->IsVisible(); }

// ---- screen capture ----

// The main window answers its query 53 through its data-source face: whether a capture
// from its pages should take the window out of the picture first.
int CChatMsgPanel::QueryCaptureOption() const {
  // Each link of this chain may be null, and any gap answers 0, which a caller cannot tell from a
  // main window that answered 0 itself.
  CMainFrameController* frame = GetMainFrameController();
  CMainFrameWindow* window = frame ? frame->GetMainFrameWindow() : nullptr;
  CPTUIDataSourceBase* source = window ? window->GetDataSource() : nullptr;
  return source ? static_cast<int>(source->QueryData1(kChatMsgPanelCaptureQuery, 0)) : 0;
}

void CChatMsgPanel::SetCaptureRequest(const Vrel::CStringW& text, int flag) {
  m_strCaptureText = text;
  m_nCaptureFlag = flag;
}

void CChatMsgPanel::MinimizeWindow() {
  HWND hwnd = m_pPaintManager ? m_pPaintManager->GetPaintWindow() : nullptr;
  if (!hwnd) return;
  ::ShowWindow(hwnd, SW_MINIMIZE);
  // Set only after a window was really there to minimise; without one the flag stays as it was.
  m_bMinimizedForCapture = true;
}

void CChatMsgPanel::RestoreLayeredWindow() {
  // The flag is cleared even when the page has no message controller, in which case the window's
  // style is not touched here.
  m_bMinimizedForCapture = false;
  if (auto* controller = dynamic_cast<CChatMsgController*>(GetController()))
    controller->RestoreLayeredWindow();
}

// Every listener of the window hears these: only an operation raised inside this panel is
// its own.
void CChatMsgPanel::Notify(DuiLib::TNotifyUI& msg) {
  if (!msg.sType.View().starts_with(kChatMsgPanelAsyncPrefix)) return;
  // The panel's own operations reach the controller through its OnNotify.
  if (msg.pSender == this) return;
  // Climbs from the sender through its parents until it meets this panel. A sender in another
  // panel climbs to the top of its tree and ends at null, and a null sender never enters the loop;
  // both are dropped.
  bool inside = false;
  for (DuiLib::CControlUI* at = msg.pSender; at && !inside; at = at->GetParent())
    inside = at == this;
  if (!inside) return;
  if (auto* controller = dynamic_cast<CChatMsgController*>(GetController()))
    controller->OnAsyncOperation(Vrel::CStringW(msg.sType.GetData()), msg.wParam, msg.lParam);
}

// ---- the link items' sink ----

void CChatMsgPanel::OnLinkAction(CLinkActionItem* row) {
  // A null row is still reported, with kind 0.
  const int kind = row ? row->GetKind() : 0;
  if (CPTUIEventHandlerBase* handler = GetEventHandler())
    handler->OnUIEvent(kViewEventLinkClicked, 0, static_cast<LPARAM>(kind), nullptr);
}

// ---- what a reader of the controls may ask ----

LPVOID CChatMsgPanel::GetInterface(LPCTSTR name) {
  // The cast picks out the facts base before the pointer becomes untyped. With this many bases its
  // address can differ from the panel's own, so the caller must cast the result back to
  // IMessagePanelFacts and to nothing else.
  if (name && std::u16string_view(name) == kMessagePanelFacts)
    return static_cast<IMessagePanelFacts*>(this);
  return CPTUIPagePanel::GetInterface(name);
}

int CChatMsgPanel::GetFirstItemKind() const {
  // The answer is -1 both when there is no first row and when that row is not a message item.
  auto* item = dynamic_cast<CMessageItemBase*>(GetFirstItem());
  return item ? item->GetItemType() : -1;
}

std::vector<IMessagePanelFacts::ComposeStyle> CChatMsgPanel::GetComposeStyles() const {
  std::vector<ComposeStyle> styles;
  if (!m_pInputHandler) return styles;
  FontStyleRangeMap ranges;
  m_pInputHandler->GetStyleRanges(ranges);
  // Flattens the map to one entry per range: a kind with the ranges 0 to 4 and 9 to 12 gives two
  // entries of that kind.
  for (const auto& [kind, list] : ranges)
    for (const FontStyleRange& range : list)
      styles.push_back({kind, range.rangeStart, range.rangeEnd});
  return styles;
}

IMessagePanelFacts::ComposeObjects CChatMsgPanel::GetComposeObjects() const {
  ComposeObjects objects;
  if (!m_pInputHandler) return objects;
  Vrel::CStringW text;
  m_pInputHandler->GetPlainText(text);
  objects.plainText = std::u16string(text.View());
  objects.emoji = static_cast<int>(m_pInputHandler->GetEmojiObjectCount());
  objects.pictures = static_cast<int>(m_pInputHandler->GetPictureObjectCount());
  return objects;
}

std::vector<IMessagePanelFacts::ComposeMention> CChatMsgPanel::GetComposeMentions() const {
  std::vector<ComposeMention> mentions;
  if (!m_pInputHandler) return mentions;
  std::vector<MentionRangeInfo> ranges;
  m_pInputHandler->GetMentions(ranges);
  for (const MentionRangeInfo& range : ranges)
    mentions.push_back({std::u16string(range.id.View()), range.start, range.end, range.kind});
  return mentions;
}

int CChatMsgPanel::AttachComposeFile(const std::u16string& path) {
  m_inputBoxHelper.AddFileItem(Vrel::CStringW(path.c_str()), m_strSessionId, Vrel::CStringW(),
                               Vrel::CStringW(), 0, 0, 0, 1);
  // This counts everything attached to the compose box, earlier files included, not just the file
  // passed in.
  return m_inputBoxHelper.GetAttachmentCount();
}

std::vector<std::u16string> CChatMsgPanel::GetUploadMenuTexts() const {
  std::vector<std::u16string> texts;
  if (!g_pUploadMenu) return texts;
  // Null items are skipped, so a text's index in the result can be lower than its item's place in
  // the menu.
  for (int i = 0; i < g_pUploadMenu->GetMenuItemCount(); ++i)
    if (const Skarn::CDrawMenuItem* item = g_pUploadMenu->GetMenuItemAt(i))
      texts.emplace_back(item->strText.View());
  return texts;
}
