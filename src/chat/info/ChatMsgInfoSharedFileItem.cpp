// The shared-file row's lines and states: built from its layout, filled from the backend
// file, its buttons shown while it is hot or selected, and a download's progress.

#include "chat/info/ChatMsgInfoSharedFileItem.h"

#include <algorithm>

#include "chat/ResourceIds.h"
#include "chat/info/ISharePanel.h"
#include "chat/input/ChatFileNames.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatTimeHelpers.h"
#include "chat/services/ISessionService.h"
#include "chat/services/MessengerFileHelpers.h"
#include "chat/services/SaveFileHelpers.h"
#include "controls/ControlBinding.h"
#include "controls/DebugLine.h"
#include "controls/UIHelpers.h"
#include "duilib/AccProxyObject.h"
#include "duilib/DialogBuilder.h"
#include "duilib/ProgressUI.h"
#include "duilib/UIlib.h"
#include "host/IWebFile.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"
#include "skarn/ClickGuard.h"

namespace {

constexpr int kSharedFileRowHeight = 62;
constexpr int kSharedFileDone = 10;
// A name wider than its box less the slack is cut at the character this far left of the
// box's right edge and this far below its top (logical pixels), to leave room for "...".
constexpr int kSharedFileNameSlack = 2;
constexpr int kSharedFileNameCutFromRight = 15;
constexpr int kSharedFileNameCutFromTop = 5;

void SfiSetAccName(DuiLib::CControlUI* control, UINT id) {
  if (!control) return;
  if (DuiLib::CAccProxyObject* acc = control->GetAccProxyObject())
    acc->SetDisplayName(module_res::Text(id));
}

}  // namespace

CChatMsgInfoSharedFileItem::CChatMsgInfoSharedFileItem(DuiLib::CPaintManagerUI* manager,
                                                       DuiLib::IDialogBuilderCallback* callback,
                                                       ISharePanel* sink)
    : m_sink(sink), m_menu(this) {
  SetFixedHeight(kSharedFileRowHeight);
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutSharedFileItem), u"XML", callback,
                      manager, this))
    WriteDebugLine(u"CChatMsgInfoSharedFileItem", u"the row's layout is missing; it shows nothing");
  BindControls();
  SubscribeControls(true);
}

CChatMsgInfoSharedFileItem::~CChatMsgInfoSharedFileItem() { SubscribeControls(false); }

void CChatMsgInfoSharedFileItem::BindControls() {
  m_pBody = FindSubControl(u"layout_file_body");
  m_pIcon = FindNamedControl<DuiLib::CButtonUI>(this, u"file_icon", u"Button");
  m_pName = FindNamedControl<DuiLib::CRichEditUI>(this, u"re_file_name", u"RichEdit");
  m_pOwnerLine = FindSubControl(u"hor_owner_and_time");
  m_pOwner = FindNamedControl<DuiLib::CLabelUI>(this, u"label_file_owner_name", u"Label");
  m_pTime = FindNamedControl<DuiLib::CLabelUI>(this, u"label_file_timestamp", u"Label");
  m_pInfo = FindNamedControl<DuiLib::CLabelUI>(this, u"label_file_info", u"Label");
  m_pSharedInfo = FindNamedControl<DuiLib::CButtonUI>(this, u"button_shared_info", u"Button");
  m_pDownload = FindNamedControl<DuiLib::CButtonUI>(this, u"button_download", u"Button");
  m_pShare = FindNamedControl<DuiLib::CButtonUI>(this, u"button_share", u"Button");
  m_pMore = FindNamedControl<DuiLib::CButtonUI>(this, u"button_more", u"Button");
  m_pDownloading = FindSubControl(u"hor_downloading");
  m_pProgress = FindNamedControl<DuiLib::CProgressUI>(this, u"progress_file_download", u"Progress");
  m_pCancel = FindNamedControl<DuiLib::CButtonUI>(this, u"btn_cancel_download", u"Button");
  m_pFailed = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_download_failed", u"Label");
  SfiSetAccName(m_pDownload, chat_res::kStringSharedFileDownload);
  SfiSetAccName(m_pShare, chat_res::kStringSharedFileShare);
  SfiSetAccName(m_pMore, chat_res::kStringSharedFileMore);
  // The chats' popup is not built yet: the button only names the chats.
  if (m_pSharedInfo) m_pSharedInfo->SetEnabled(false);
  // Sharing to chats needs the share window, which is not built yet.
  if (m_pShare) m_pShare->SetEnabled(false);
}

void CChatMsgInfoSharedFileItem::SubscribeControls(bool subscribe) {
  if (subscribe == m_subscribed) return;
  m_subscribed = subscribe;
  if (m_pOwnerLine) {
    m_pOwnerLine->OnSize -=
        DuiLib::MakeDelegate(this, &CChatMsgInfoSharedFileItem::OnOwnerLineSized);
    if (subscribe)
      m_pOwnerLine->OnSize +=
          DuiLib::MakeDelegate(this, &CChatMsgInfoSharedFileItem::OnOwnerLineSized);
  }
  for (DuiLib::CControlUI* control :
       {static_cast<DuiLib::CControlUI*>(m_pIcon), static_cast<DuiLib::CControlUI*>(m_pDownload),
        static_cast<DuiLib::CControlUI*>(m_pMore), static_cast<DuiLib::CControlUI*>(m_pCancel)}) {
    if (!control) continue;
    control->OnNotify -= DuiLib::MakeDelegate(this, &CChatMsgInfoSharedFileItem::OnControlNotify);
    if (subscribe)
      control->OnNotify += DuiLib::MakeDelegate(this, &CChatMsgInfoSharedFileItem::OnControlNotify);
  }
}

LPCTSTR CChatMsgInfoSharedFileItem::GetClass() const { return u"ChatMsgInfoSharedFileItem"; }

LPVOID CChatMsgInfoSharedFileItem::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CDuiString(name) == u"ChatMsgInfoSharedFileItem") return this;
  return CChatMsgInfoItemBase::GetInterface(name);
}

DuiLib::CDuiString CChatMsgInfoSharedFileItem::GetAccText() const {
  // The whole name, also when its box shows it cut.
  DuiLib::CDuiString text = m_fileName.GetString();
  text += u" ";
  for (const DuiLib::CLabelUI* label : {m_pOwner, m_pTime, m_pInfo})
    if (label) text += label->GetText() + u" ";
  if (m_pDownload && m_pDownload->IsVisible())
    text += module_res::Text(chat_res::kStringSharedFileCanDownload).GetString();
  if (m_pDownloading && m_pDownloading->IsVisible() && m_pProgress) {
    text += u",";
    text += module_res::Text(chat_res::kStringSharedFileDownloading).GetString();
  }
  return text;
}

// ---- the lines ----

void CChatMsgInfoSharedFileItem::SetFileData(IWebFile* file) {
  if (!file) return;
  Vrel::CStringW name;
  SetFileIcon(file);
  SetFileName(StripDirectionMarksFromFileName(name, file->GetFileName()));
  SetOwnerAndTime(file);
  SetFileInfoText(file->GetFileSize());
  ShowSharedChats();
}

void CChatMsgInfoSharedFileItem::SetFileIcon(IWebFile* file) {
  if (!file) return;
  m_fileType = file->GetFileType();
  // Pictures show their type's icon too until the rows load previews.
  Vrel::CStringW markup;
  if (CChatDataManager* data = GetChatDataManager())
    data->GetFileIconMarkup(markup, file->GetFileName(), 0);
  if (m_pIcon && !markup.IsEmpty()) m_pIcon->SetBkImage(markup.GetString());
}

void CChatMsgInfoSharedFileItem::SetOwnerAndTime(IWebFile* file) {
  ISessionService* sessions = GetSessionService();
  if (!file || !sessions) return;
  const WCHAR* ownerJid = file->GetOwnerJid();
  m_ownerName = ownerJid && sessions->GetMyJid().CompareNoCase(ownerJid) == 0
                    ? module_res::Text(chat_res::kStringSenderSelf)
                    : GetFileOwnerName(file);
  m_shareTime = FindFileShareInSession(file, m_sessionId.GetString(), m_timeFrom, m_timeTo);
  ShowOwnerAndTime();
}

void CChatMsgInfoSharedFileItem::SetFileInfoText(int64_t size) {
  if (!m_pInfo || !GetSessionService()) return;
  const Vrel::CStringW text = FormatFileSize(static_cast<uint64_t>(std::max<int64_t>(size, 0)));
  m_pInfo->SetText(text.GetString());
  // A text cut by the label's width stays readable as its tooltip.
  const int width = CalcLabelTextSize(m_pInfo, text.GetString(), false);
  m_pInfo->SetToolTip(width > m_pInfo->GetMaxWidth() ? text.GetString() : u"");
}

void CChatMsgInfoSharedFileItem::SetFileName(const Vrel::CStringW& name) {
  m_fileName = name;
  if (!m_pName) return;
  m_pName->SetToolTip(name.GetString());
  LayoutFileName();
}

void CChatMsgInfoSharedFileItem::SetHighlightRanges(const SharedFileHighlights& ranges) {
  m_highlights = ranges;
  ApplyHighlights();
}

void CChatMsgInfoSharedFileItem::ApplyHighlights() {
  if (!m_pName) return;
  RichEditRangeList ranges;
  ranges.reserve(m_highlights.size());
  for (const SharedFileHighlight& range : m_highlights) ranges.emplace_back(range.start, range.end);
  HighlightRichEditRanges(m_pName, &ranges);
}

bool CChatMsgInfoSharedFileItem::OnOwnerLineSized(void*) {
  LayoutFileName();
  return true;
}

void CChatMsgInfoSharedFileItem::LayoutFileName() {
  // Setting the text can lay the row out again, which sizes the owner line again.
  if (!m_pName || m_layingOutName) return;
  m_layingOutName = true;
  m_pName->SetText(m_fileName.GetString());
  const RECT box = m_pName->GetPos();
  const int width = box.right - box.left;
  if (width > 0 && GetManager() && GetManager()->GetDPIObj()) {
    const DuiLib::CHighDpi* dpi = GetManager()->GetDPIObj();
    const long length = m_pName->GetTextLength();
    const POINT end = m_pName->GetCharPos(length);
    if (end.x - box.left > width - dpi->ToPixel(kSharedFileNameSlack)) {
      const POINT at{box.right - dpi->ToPixel(kSharedFileNameCutFromRight),
                     box.top + dpi->ToPixel(kSharedFileNameCutFromTop)};
      const long cut = m_pName->CharFromPos(at);
      if (cut > 0 && cut < length)
        m_pName->SetText((m_fileName.Left(static_cast<int>(cut)) + u"...").GetString());
    }
  }
  ApplyHighlights();
  m_layingOutName = false;
}

void CChatMsgInfoSharedFileItem::SetTimeRange(int64_t from, int64_t to) {
  m_timeFrom = from;
  m_timeTo = from == 0 && to == 0 ? kOpenRangeEnd : to;
}

void CChatMsgInfoSharedFileItem::SetOwnerName(const Vrel::CStringW& name) {
  m_ownerName = name;
  ShowOwnerAndTime();
}

void CChatMsgInfoSharedFileItem::ShowOwnerAndTime() {
  Vrel::CStringW when;
  if (m_shareTime > 0) FormatMessageTimestamp(m_shareTime / 1000, when);
  if (m_pTime) {
    const Vrel::CStringW text = when.IsEmpty() ? Vrel::CStringW() : Vrel::CStringW(u", ") + when;
    m_pTime->SetText(text.GetString());
    // The time keeps its whole width; the owner takes what is left of the line.
    const int width = CalcLabelTextSize(m_pTime, text.GetString(), false);
    if (width > 0) m_pTime->SetFixedWidth(width);
  }
  if (!m_pOwner) return;
  m_pOwner->SetText(m_ownerName.GetString());
  m_pOwner->SetToolTip(m_ownerName.GetString());
  const int width = CalcLabelTextSize(m_pOwner, m_ownerName.GetString(), false);
  m_pOwner->SetVisible(width > 0);
  if (width > 0) m_pOwner->SetMaxWidth(width);
}

void CChatMsgInfoSharedFileItem::ShowSharedChats() {
  if (!m_pSharedInfo) return;
  std::vector<Vrel::CStringW> chats;
  bool owner = false;
  ISessionService* sessions = GetSessionService();
  Vrel::CStringW names;
  if (sessions && GetSharedChats(chats, owner)) {
    for (const Vrel::CStringW& chat : chats) {
      Vrel::CStringW name;
      if (!sessions->GetSessionDisplayName(chat.GetString(), name, 0) || name.IsEmpty()) continue;
      if (!names.IsEmpty()) names += u", ";
      names += name;
    }
  }
  Vrel::CStringW text;
  if (!names.IsEmpty())
    text.Format(module_res::Text(chat_res::kStringSharedFileChats).GetString(), names.GetString());
  m_pSharedInfo->SetText(text.GetString());
  m_pSharedInfo->SetToolTip(names.GetString());
  m_pSharedInfo->SetVisible(!text.IsEmpty());
}

Vrel::CStringW CChatMsgInfoSharedFileItem::GetSizeText() const {
  return Vrel::CStringW(m_pInfo ? m_pInfo->GetText().GetData() : u"");
}

Vrel::CStringW CChatMsgInfoSharedFileItem::GetChatsText() const {
  return Vrel::CStringW(m_pSharedInfo ? m_pSharedInfo->GetText().GetData() : u"");
}

Vrel::CStringW CChatMsgInfoSharedFileItem::GetTimeText() const {
  return Vrel::CStringW(m_pTime ? m_pTime->GetText().GetData() : u"");
}

Vrel::CStringW CChatMsgInfoSharedFileItem::GetIconImage() const {
  return Vrel::CStringW(m_pIcon ? m_pIcon->GetBkImage() : u"");
}

// ---- hover, selection and the buttons ----

void CChatMsgInfoSharedFileItem::HoverItem(bool hover) {
  CChatMsgInfoItemBase::HoverItem(hover);
  UpdateActionButtons(hover || IsSelected());
}

bool CChatMsgInfoSharedFileItem::Select(bool select) {
  const bool changed = CChatMsgInfoItemBase::Select(select);
  UpdateActionButtons(IsSelected() || IsHot());
  return changed;
}

void CChatMsgInfoSharedFileItem::DoEvent(DuiLib::TEventUI& event) {
  if (event.Type == DuiLib::UIEVENT_MOUSEENTER || event.Type == DuiLib::UIEVENT_MOUSELEAVE) {
    CChatMsgInfoItemBase::DoEvent(event);
    UpdateActionButtons(IsHot() || IsSelected());
    return;
  }
  CChatMsgInfoItemBase::DoEvent(event);
  // A click on the row itself opens the file; a second click right after it does not.
  if (event.Type == DuiLib::UIEVENT_BUTTONUP && IsEnabled() && !Skarn::ButtonJustClicked())
    OpenFile();
}

void CChatMsgInfoSharedFileItem::UpdateActionButtons(bool shown) {
  const bool downloaded = !GetDownloadedPath().IsEmpty();
  if (m_pDownload) m_pDownload->SetVisible(shown && !downloaded);
  if (m_pShare) m_pShare->SetVisible(shown);
  if (m_pMore) m_pMore->SetVisible(shown);
}

bool CChatMsgInfoSharedFileItem::OnControlNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->sType != DUI_MSGTYPE_CLICK) return true;
  if (msg->pSender == m_pMore && m_pMore) {
    POINT point{};
    if (GetControlPopupPoint(m_pMore, point, true)) ShowMoreMenu(point);
  } else if (msg->pSender == m_pDownload) {
    if (!GetDownloadedPath().IsEmpty()) {
      ShowInFolder();
    } else {
      m_pendingShowInFolder = true;
      StartDownload();
    }
  } else if (msg->pSender == m_pIcon) {
    OpenFile();
  } else if (msg->pSender == m_pCancel && m_sink) {
    if (m_sink->CancelDownload(m_transfer.transferId, m_fileId)) {
      m_transfer.transferId.Empty();
      m_pendingOpen = m_pendingShowInFolder = false;
      ShowDownloading(false);
    }
  }
  return true;
}

// ---- a download ----

void CChatMsgInfoSharedFileItem::ShowDownloading(bool shown) {
  if (m_pDownloading) m_pDownloading->SetVisible(shown);
  if (m_pOwnerLine) m_pOwnerLine->SetVisible(!shown && !m_transfer.failed);
}

void CChatMsgInfoSharedFileItem::ShowDownloadFailed(bool failed) {
  m_transfer.failed = failed;
  if (m_pFailed) m_pFailed->SetVisible(failed);
  if (m_pOwnerLine) m_pOwnerLine->SetVisible(!failed);
  if (failed && m_pDownloading) m_pDownloading->SetVisible(false);
}

void CChatMsgInfoSharedFileItem::OnTransferProgress(int failed, const tagFileEventInfo* event) {
  if (!event) return;
  // The download the event belongs to, adopted when the row followed none.
  const Vrel::CStringW rowTransfer =
      m_transfer.transferId.IsEmpty() && m_fileId.CompareNoCase(event->s2) == 0
          ? Vrel::CStringW(event->s1)
          : m_transfer.transferId;
  m_transfer.OnEvent(failed, *event, m_fileId, m_sink);
  if (failed) {
    m_pendingOpen = m_pendingShowInFolder = false;
    ShowDownloadFailed(true);
    return;
  }
  if (m_pFailed && m_pFailed->IsVisible()) ShowDownloadFailed(false);
  if (m_pProgress) {
    m_pProgress->SetValue(m_transfer.progress);
    ShowDownloading(true);
  }
  const bool finished = m_transfer.progress == 100 && event->kind == kSharedFileDone &&
                        rowTransfer.CompareNoCase(event->s1) == 0;
  if (!finished) return;
  ShowDownloading(false);
  UpdateActionButtons(IsHot() || IsSelected());
  if (m_pendingShowInFolder) {
    m_pendingShowInFolder = false;
    ShowInFolder();
  } else if (m_pendingOpen) {
    m_pendingOpen = false;
    OpenFile();
  }
}
