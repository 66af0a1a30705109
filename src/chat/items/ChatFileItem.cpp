#include "chat/items/ChatFileItem.h"

#include <algorithm>

#include "chat/ResourceIds.h"
#include "chat/items/FileStatusIcon.h"
#include "chat/items/MessageItemBase.h"
#include "chat/services/IPTUIChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "chat/services/SaveFileHelpers.h"
#include "chat/services/ShownFileName.h"
#include "controls/DebugLine.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerAttachment.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerMessage.h"
#include "host/MessageItemRecords.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "win32/Win32.h"

// What the size line adds to the size in a state: a text, after " - " or directly, and the
// line's colour.
struct FileCardSizeSuffix {
  int state;
  UINT text;
  bool dash;
  DWORD color;
};

namespace {

constexpr int kCardHeight = 72;
// Below this card width (logical) the size line makes room for the progress bar's buttons.
constexpr int kNarrowCardWidth = 240;
constexpr int kNameRightGap = 6;
constexpr RECT kBadgePos = {36, 36, 52, 52};
constexpr DWORD kSizeColor = 0xFF747487;
constexpr DWORD kErrorColor = 0xFFE02828;
constexpr DWORD kBarColor = 0xFF0E71EB;
constexpr DWORD kPausedBarColor = 0xFFBABACC;
constexpr const WCHAR* kDash = u" - ";

DuiLib::CLabelUI* AsLabel(DuiLib::CControlUI* control) {
  return control ? static_cast<DuiLib::CLabelUI*>(control->GetInterface(u"Label")) : nullptr;
}
DuiLib::CButtonUI* AsButton(DuiLib::CControlUI* control) {
  return control ? static_cast<DuiLib::CButtonUI*>(control->GetInterface(u"Button")) : nullptr;
}

bool IsUploadState(int s) { return s == 1 || s == 2 || s == 6; }
bool IsTransferState(int s) { return IsUploadState(s) || s == 8 || s == 9 || s == 13; }

void SetVisibleIfChanged(DuiLib::CControlUI* control, bool visible) {
  if (control && control->IsVisible() != visible) control->SetVisible(visible);
}

// Shown while the card is not hovered (and by every new state).
constexpr FileCardSizeSuffix kPlainSuffixes[] = {
    {5, chat_res::kStringFileUploadCanceled, true, kSizeColor},
    {4, chat_res::kStringFileUploadFailed, true, kErrorColor},
    {11, chat_res::kStringFileDownloadFailed, true, kErrorColor},
};
// Shown while hovered: what a click would do.
constexpr FileCardSizeSuffix kHoverSuffixes[] = {
    {0, chat_res::kStringFileDownload, true, kSizeColor},
    {4, chat_res::kStringFileTransferRetry, true, kErrorColor},
    {11, chat_res::kStringFileTransferRetry, true, kErrorColor},
    {3, chat_res::kStringFileTransferCompleted, false, kSizeColor},
    {10, chat_res::kStringFileTransferCompleted, false, kSizeColor},
    {5, chat_res::kStringFileUploadResend, true, kSizeColor},
};

template <size_t N>
const FileCardSizeSuffix* FindSuffix(const FileCardSizeSuffix (&table)[N], int state) {
  for (const FileCardSizeSuffix& suffix : table)
    if (suffix.state == state) return &suffix;
  return nullptr;
}

}  // namespace

CChatFileItem::CChatFileItem(DuiLib::CPaintManagerUI* pManager,
                             DuiLib::IDialogBuilderCallback* callback, IFileTransferItemSink* sink)
    : CMsgContainerElementBase(pManager, callback), m_pSink(sink) {
  EnableOutlineFocus();
  // Every card is this high; its width comes with the row's layout.
  SetFixedHeight(kCardHeight);
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutChatFileItem), u"XML", callback, pManager,
                      this))
    WriteDebugLine(u"CChatFileItem", u"the file card's layout is missing");
  // Bound at once, not in DoInit: the creator refreshes the card before the row reaches the
  // list, and that refresh shows the name and the state.
  BindControls();
}

CChatFileItem::~CChatFileItem() {
  if (!m_initialised) return;
  if (m_pCard) {
    m_pCard->OnNotify -= DuiLib::MakeDelegate(this, &CChatFileItem::OnCardNotify);
    m_pCard->OnSize -= DuiLib::MakeDelegate(this, &CChatFileItem::OnCardSize);
  }
  if (m_pSizeLabel)
    m_pSizeLabel->OnSize -= DuiLib::MakeDelegate(this, &CChatFileItem::OnSizeLabelSize);
  if (m_pMoreButton)
    m_pMoreButton->OnNotify -= DuiLib::MakeDelegate(this, &CChatFileItem::OnCardNotify);
  for (DuiLib::CButtonUI* button : {m_pPauseButton, m_pResumeButton, m_pCancelButton})
    if (button)
      button->OnNotify -= DuiLib::MakeDelegate(this, &CChatFileItem::OnTransferButtonClick);
}

void CChatFileItem::BindControls() {
  DuiLib::CControlUI* card = FindSubControl(u"win_filetransferinfo");
  m_pCard = card ? static_cast<DuiLib::CContainerUI*>(card->GetInterface(u"Container")) : nullptr;
  m_pTypeIcon = FindSubControl(u"win_fileicon");
  m_pNameLabel = AsLabel(FindSubControl(u"lb_filetransfername"));
  m_pInfoLabel = AsLabel(FindSubControl(u"lb_filetransferinfo"));
  m_pSizeLabel = AsLabel(FindSubControl(u"lb_tips"));
  DuiLib::CControlUI* progress = FindSubControl(u"progress");
  m_pProgress =
      progress ? static_cast<DuiLib::CProgressUI*>(progress->GetInterface(u"Progress")) : nullptr;
  m_pMoreButton = AsButton(FindSubControl(u"button_more"));
  m_pResumeButton = AsButton(FindSubControl(u"btn_resumefile"));
  m_pPauseButton = AsButton(FindSubControl(u"btn_pausefile"));
  m_pCancelButton = AsButton(FindSubControl(u"btn_cancelfile"));
  if (m_pCard && !m_pBadge) {
    auto* badge = new CFileStatusIcon;
    if (m_pCard->Add(badge)) {
      m_pBadge = badge;
      m_pBadge->SetState(m_transferState, false);
      m_pBadge->SetFloat(true);
      m_pBadge->SetFloatPos(kBadgePos);
    } else {
      delete badge;
    }
  }
}

void CChatFileItem::DoInit() {
  CMsgContainerElementBase::DoInit();
  if (m_initialised) return;
  if (m_pCard) {
    m_pCard->OnNotify += DuiLib::MakeDelegate(this, &CChatFileItem::OnCardNotify);
    m_pCard->OnSize += DuiLib::MakeDelegate(this, &CChatFileItem::OnCardSize);
  }
  if (m_pSizeLabel) {
    m_pSizeLabel->SetTextColor(kSizeColor);
    m_pSizeLabel->SetText(FormatFileSize(m_size).GetString());
    m_pSizeLabel->OnSize += DuiLib::MakeDelegate(this, &CChatFileItem::OnSizeLabelSize);
  }
  if (m_pMoreButton) {
    m_pMoreButton->OnNotify += DuiLib::MakeDelegate(this, &CChatFileItem::OnCardNotify);
    m_pMoreButton->GetAccProxyObject()->SetDisplayName(
        module_res::Text(chat_res::kStringAttachmentMore).GetString());
    // The file's menu comes with the list's attachment menus.
    m_pMoreButton->SetEnabled(false);
  }
  const struct {
    DuiLib::CButtonUI* button;
    UINT tooltip;
  } transferButtons[] = {{m_pPauseButton, chat_res::kStringFileTransferPause},
                         {m_pResumeButton, chat_res::kStringFileTransferResume},
                         {m_pCancelButton, chat_res::kStringFileTransferCancel}};
  for (const auto& entry : transferButtons) {
    if (!entry.button) continue;
    entry.button->OnNotify += DuiLib::MakeDelegate(this, &CChatFileItem::OnTransferButtonClick);
    entry.button->SetToolTip(module_res::Text(entry.tooltip).GetString());
    // The list runs no transfer command yet.
    entry.button->SetEnabled(false);
  }
  m_initialised = true;
}

// ---- the refresh ----

void CChatFileItem::UpdateFromMessage() {
  m_size = m_range.numbers[2];
  m_attachmentKey = static_cast<int64_t>(m_range.rangeStart);
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(m_sessionId.GetString(), m_messageId.GetString()) : nullptr;
  if (!message) return;
  ns_kavo_messager::AttachmentTransferInfo info;
  message->GetAttachmentTransferInfo(info, m_attachmentKey);
  ns_kavo_messager::IMessengerAttachment* attachment = message->GetAttachment(m_attachmentKey);
  if (!attachment) return;
  m_localPath = attachment->GetLocalPath() ? attachment->GetLocalPath() : u"";
  SetFileName(attachment->GetFileName());
  m_progress = info.percent;
  if (m_pProgress) m_pProgress->SetValue(m_progress);
  m_downloaded = attachment->IsDownloaded();
  m_onServer = message->IsAttachmentOnServer(m_attachmentKey) != FALSE;
  SetTransferState(MapTransferState(info.state, message), info.failureReason);
  m_openBlocked = message->IsContentOpenBlocked() != FALSE;
  if (m_pSizeLabel) m_pSizeLabel->SetText(FormatFileSize(m_size).GetString());
}

void CChatFileItem::SetFileName(const WCHAR* name) {
  m_displayName = ShownFileName(name);
  if (m_pNameLabel) {
    m_pNameLabel->SetText(m_displayName.GetString());
    m_pNameLabel->SetToolTip(m_displayName.GetString());
  }
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  if (m_pTypeIcon && data) {
    Vrel::CStringW icon;
    data->GetFileIconMarkup(icon, m_displayName.GetString(), 1);
    if (!icon.IsEmpty()) m_pTypeIcon->SetBkImage(icon.GetString());
  }
}

int CChatFileItem::MapTransferState(int b, ns_kavo_messager::IMessengerMessage* message) const {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = service ? service->GetMessenger() : nullptr;
  ns_kavo_messager::IMessengerBuddy* myself = messenger ? messenger->GetMyself() : nullptr;
  if (!message || !myself) return kNotOnDisk;
  const Vrel::CStringW sender(message->GetSenderId() ? message->GetSenderId() : u"");
  const bool own = sender.CompareNoCase(myself->GetJid() ? myself->GetJid() : u"") == 0;
  if (!own && m_downloaded) return kReceivedDone;
  if (own) {
    if (b == 2) return kFailed;
    if (m_onServer) {
      if (m_downloaded) return kOwnDone;
      switch (b) {
        case 12: return kDownloadPaused;
        case 10: return kDownloading;
        case 11: return kTransferFailed;
        default: return kNotOnDisk;
      }
    }
  }
  switch (b) {
    case 0: return own ? kFailed : kNotOnDisk;
    case 1: return kUploading;
    case 2: return kFailed;
    case 3: return kUploadPaused;
    case 4: return m_downloaded ? kOwnDone : kNotOnDisk;
    case 10: return kDownloading;
    case 11: return kTransferFailed;
    case 12: return kDownloadPaused;
    case 13: return kReceivedDone;
    case 18: return kNotOnDisk;
    default: return own ? kOwnOther : kNotOnDisk;
  }
}

void CChatFileItem::SetTransferState(int s, int r) {
  m_transferState = s;
  m_failureReason = r;
  if (!m_pBadge) return;
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  const bool pauseSupported = data && data->CanPauseFileTransfer(m_sessionId.GetString());
  if (s == kOwnDone && r != 0) s = kFailed;
  if (s == kDownloadPaused && !pauseSupported) s = kNotOnDisk;
  m_transferState = s;
  m_pBadge->SetState(s, false);
  // A received file the backend counts as done but that is not on disk acts as one to
  // download; the badge keeps the done look it was given.
  if (s == kReceivedDone && !m_downloaded) s = kNotOnDisk;
  m_transferState = s;

  const bool transfer = IsTransferState(s);
  const bool upload = IsUploadState(s);
  SetVisibleIfChanged(m_pCancelButton, transfer && !upload);
  if (m_pProgress) {
    SetVisibleIfChanged(m_pProgress, transfer);
    if (s == kUploadReset || s == kDownloadReset) m_pProgress->SetValue(0);
  }
  if (transfer) {
    const bool paused = s == kUploadPaused || s == kDownloadPaused;
    if (m_pProgress) m_pProgress->SetForeColor(paused ? kPausedBarColor : kBarColor);
    SetVisibleIfChanged(paused ? m_pPauseButton : m_pResumeButton, false);
    SetVisibleIfChanged(paused ? m_pResumeButton : m_pPauseButton, pauseSupported && !upload);
  } else {
    SetVisibleIfChanged(m_pPauseButton, false);
    SetVisibleIfChanged(m_pResumeButton, false);
  }

  if (m_pSizeLabel) {
    // A state with a suffix, and a done one, give up the line's own width.
    const bool plain = !ShowSizeSuffix(FindSuffix(kPlainSuffixes, s), false);
    if (plain)
      ShowSizeText(FormatFileSize(m_size), kSizeColor, s != kOwnDone && s != kReceivedDone);
  }
  UpdateTransferInfo();
  UpdateTipsVisibility();
}

void CChatFileItem::ShowSizeText(const Vrel::CStringW& text, DWORD color, bool autoWidth) {
  m_pSizeLabel->SetTextColor(color);
  m_pSizeLabel->SetAutoWidth(autoWidth);
  if (!autoWidth) m_pSizeLabel->SetFixedWidth(0);
  m_pSizeLabel->SetText(text.GetString());
}

bool CChatFileItem::ShowSizeSuffix(const FileCardSizeSuffix* suffix, bool autoWidth) {
  if (!suffix) return false;
  Vrel::CStringW line = FormatFileSize(m_size);
  if (suffix->dash) line += kDash;
  line += module_res::Text(suffix->text);
  ShowSizeText(line, suffix->color, autoWidth);
  return true;
}

void CChatFileItem::SetProgress(int percent) {
  m_progress = std::clamp(percent, 0, 100);
  if (m_pProgress) m_pProgress->SetValue(m_progress);
}

void CChatFileItem::SetTransferFigures(int fourth, int second, int third) {
  m_figures[0] = fourth;
  m_figures[1] = second;
  m_figures[2] = third;
}

void CChatFileItem::UpdateTransferInfo() {
  if (!GetSessionService() || !m_pInfoLabel) return;
  Vrel::CStringW text;
  switch (m_transferState) {
    case kUploadReset: text = module_res::Text(chat_res::kStringFileUploadPreparing); break;
    case kDownloadReset: text = module_res::Text(chat_res::kStringFileDownloadPreparing); break;
    case kFailed:
    case kTransferFailed: text = GetFailReasonText(); break;
    default: return;
  }
  m_pInfoLabel->SetText(text.GetString());
  // An empty label of its own width would take a share of the line from the size text.
  SetVisibleIfChanged(m_pInfoLabel, !text.IsEmpty());
}

Vrel::CStringW CChatFileItem::GetFailReasonText() const {
  switch (m_failureReason) {
    case 11: return module_res::Text(chat_res::kStringFileMissing);
    case 20: return module_res::Text(chat_res::kStringFileSaveFailed);
    case 21: return module_res::Text(chat_res::kStringFileCardReasonReadFailed);
    case 22: return module_res::Text(chat_res::kStringFileSendType);
    case 23: return module_res::Text(chat_res::kStringFileSendEmpty);
    case 24: return module_res::Text(chat_res::kStringFileSendInterrupted);
    case 25: return module_res::Text(chat_res::kStringFileSendNoSpace);
    default: return module_res::Formatted(chat_res::kStringFileSendFailedCode, m_failureReason);
  }
}

void CChatFileItem::UpdateTipsVisibility() {
  if (!m_pSizeLabel) return;
  if (!IsTransferState(m_transferState)) {
    SetVisibleIfChanged(m_pSizeLabel, true);
    return;
  }
  if (!m_pCard) return;
  const int width = m_pCard->GetPos().right - m_pCard->GetPos().left;
  SetVisibleIfChanged(m_pSizeLabel, width >= ToPixel(kNarrowCardWidth));
}

bool CChatFileItem::OnCardSize(void*) {
  UpdateTipsVisibility();
  return true;
}

bool CChatFileItem::OnSizeLabelSize(void*) {
  UpdateSizeTooltip();
  return true;
}

void CChatFileItem::UpdateSizeTooltip() {
  if (!m_pSizeLabel || !m_pSizeLabel->GetManager()) return;
  const UINT saved = m_pSizeLabel->GetTextStyle();
  m_pSizeLabel->SetTextStyle((saved & ~static_cast<UINT>(DT_WORDBREAK)) | DT_SINGLELINE);
  const SIZE measured = m_pSizeLabel->CalculateControlSize(
      {ToPixel(GetMaxWidth()), GetFixedHeight() > 0 ? ToPixel(GetFixedHeight()) : 0});
  m_pSizeLabel->SetTextStyle(saved);
  const RECT padding = m_pSizeLabel->GetTextPadding();
  const RECT pos = m_pSizeLabel->GetPos();
  if (ToLogic(measured.cx) + padding.left + padding.right > ToLogic(pos.right - pos.left))
    m_pSizeLabel->SetToolTip(m_pSizeLabel->GetText().GetData());
}

// ---- layout ----

void CChatFileItem::ApplyCardLayout() {
  if (!m_pNameLabel || !m_pTypeIcon || !m_pInfoLabel || !m_pManager) return;
  SetFixedWidth(m_cardWidth);
  SetFixedHeight(kCardHeight);
  const UINT saved = m_pNameLabel->GetTextStyle();
  m_pNameLabel->SetTextStyle((saved & ~static_cast<UINT>(DT_WORDBREAK)) | DT_SINGLELINE);
  const int h = ToLogic(m_pNameLabel->CalculateControlSize({0, 0}).cy);
  m_pNameLabel->SetTextStyle(saved);
  if (h == 0) return;
  const RECT iconPad = m_pTypeIcon->GetPadding();
  RECT namePad = m_pNameLabel->GetPadding();
  const int width = m_cardWidth - iconPad.left - iconPad.right - namePad.left - namePad.right -
                    m_pTypeIcon->GetFixedWidth() - kNameRightGap;
  m_pNameLabel->SetTextStyle((saved & ~static_cast<UINT>(DT_SINGLELINE)) | DT_WORDBREAK);
  const int wrapped =
      width > 0 ? ToLogic(m_pNameLabel->CalculateControlSize({ToPixel(width), 0}).cy) : 0;
  m_pNameLabel->SetTextStyle(saved);
  const bool twoLines = wrapped > h;
  if (!m_displayName.IsEmpty())
    m_pNameLabel->SetToolTip(wrapped > 2 * h ? m_displayName.GetString() : u"");
  const int nameHeight = twoLines ? 2 * h : h;
  const RECT infoPad = m_pInfoLabel->GetPadding();
  namePad.top =
      (kCardHeight - m_pInfoLabel->GetFixedHeight() - infoPad.top - infoPad.bottom - nameHeight) /
      2;
  m_pNameLabel->SetFixedHeight(nameHeight);
  m_pNameLabel->SetFixedWidth(width);
  m_pNameLabel->SetPadding(namePad);
  Invalidate();
}

// ---- what the user does ----

bool CChatFileItem::IsOwnerOfSendFailedType() const {
  return m_pOwnerItem && m_pOwnerItem->GetMessageType() == CMessageItemBase::kMessageTypeSendFailed;
}

void CChatFileItem::OnBodyClick() {
  if (!m_pSink || !m_pOwnerItem) return;
  const int before = m_transferState;
  UpdateFromMessage();
  if (m_transferState != before || m_transferState == kDownloading || IsOwnerOfSendFailedType())
    return;
  int command = 0;
  switch (m_transferState) {
    case kNotOnDisk: command = kDownload; break;
    case kFailed:
    case kTransferFailed:
    case kNotSent: command = kResume; break;
    case kReceivedDone:
    case kOwnDone: command = kOpen; break;
    default: return;
  }
  m_pSink->OnFileAction(m_sessionId, m_messageId, m_attachmentKey, command);
}

bool CChatFileItem::OnTransferButtonClick(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->sType != DUI_MSGTYPE_CLICK || !m_pSink) return false;
  int command = 0;
  if (msg->pSender == m_pCancelButton) command = kCancel;
  else if (msg->pSender == m_pPauseButton) command = kPause;
  else if (msg->pSender == m_pResumeButton) command = kResume;
  if (command != 0) m_pSink->OnFileAction(m_sessionId, m_messageId, m_attachmentKey, command);
  return false;
}

bool CChatFileItem::OnCardNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg) return true;
  if (msg->sType == DUI_MSGTYPE_MENU && msg->pSender == m_pCard) ShowFileMenu(0);
  else if (msg->sType == DUI_MSGTYPE_CLICK && msg->pSender == m_pMoreButton) ShowFileMenu(1);
  return true;
}

void CChatFileItem::ShowFileMenu(int mode) {
  if (m_pSink && m_pSink->ResetContextMenu())
    m_pSink->ShowAttachmentMenu(this, m_localPath, mode, this, 0);
}

void CChatFileItem::DoEvent(DuiLib::TEventUI& event) {
  const bool inCard = m_pCard && ::PtInRect(&m_pCard->GetPos(), event.ptMouse);
  switch (event.Type) {
    case DuiLib::UIEVENT_BUTTONUP:
      if (inCard) {
        OnBodyClick();
        return;
      }
      break;
    case DuiLib::UIEVENT_MOUSEMOVE:
      if (inCard) ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
      break;
    case DuiLib::UIEVENT_KEYDOWN:
      switch (event.chKey) {
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
          // The container moves between its cards.
          if (DuiLib::CControlUI* parent = GetParent()) {
            parent->SetFocus();
            parent->DoEvent(event);
          }
          return;
        default: break;
      }
      break;
    case DuiLib::UIEVENT_SYSKEY:
      if (event.chKey == VK_F10 && ::GetKeyState(VK_SHIFT) < 0 && IsSelected() && IsFocused())
        ShowFileMenu(1);
      break;
    default: break;
  }
  CMsgContainerElementBase::DoEvent(event);
}

bool CChatFileItem::Activate() {
  if (!CMsgContainerElementBase::Activate()) return false;
  if (m_pMoreButton && m_pMoreButton->IsFocused()) return true;
  OnBodyClick();
  return true;
}

bool CChatFileItem::Select(bool select) {
  if (!CMsgContainerElementBase::Select(select)) return false;
  HoverItem(select);
  if (select) SetFocus();
  return true;
}

void CChatFileItem::HoverItem(bool hover) {
  const bool before = IsItemHovered();
  CMsgContainerElementBase::HoverItem(hover);
  if (IsItemHovered() == before || !m_pOwnerItem) return;
  const bool hovered = IsItemHovered() && !IsOwnerOfSendFailedType();
  SetVisibleIfChanged(m_pMoreButton, hovered);
  if (!m_pSizeLabel) return;
  m_pSizeLabel->SetTextColor(kSizeColor);
  m_pSizeLabel->SetText(FormatFileSize(m_size).GetString());
  if (hovered) {
    if (m_pSink) m_pSink->ShowHoverOptions(m_pOwnerItem);
    if (m_pBadge) m_pBadge->SetState(m_transferState, true);
    ShowSizeSuffix(FindSuffix(kHoverSuffixes, m_transferState), false);
    return;
  }
  if (m_pSink) m_pSink->HideHoverOptions(m_pOwnerItem);
  ShowSizeSuffix(FindSuffix(kPlainSuffixes, m_transferState), true);
}

// ---- accessibility ----

Vrel::CStringW CChatFileItem::GetDescription() const {
  Vrel::CStringW text = u"File";
  text += u", ";
  text += m_displayName;
  if (m_pSizeLabel) {
    text += u", ";
    text += m_pSizeLabel->GetText().GetData();
  }
  return text;
}

DuiLib::CDuiString CChatFileItem::GetAccDisplayName() const {
  m_description = GetDescription();
  return DuiLib::CDuiString(m_description.GetString());
}
