/*
 * Decides whether an attachment may be opened or shared, and puts its file name on a label. Both
 * decisions find the file record by session id, message id and attachment key, so these must be
 * set first. SetStyleItem supplies the key together with the range whose path gives the name.
 */
#include "chat/items/MsgContainerElementBase.h"

#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/SaveFileHelpers.h"
#include "duilib/LabelUI.h"
#include "host/IWebFile.h"
#include "module/ModuleAccessors.h"
#include "win32/WinGdi.h"

namespace {

constexpr int kAttachmentNameHeight = 24;
constexpr DWORD kAttachmentNameColor = 0xFF232333;

}  // namespace

CMsgContainerElementBase::CMsgContainerElementBase(DuiLib::CPaintManagerUI* pManager,
                                                   DuiLib::IDialogBuilderCallback* callback)
    : m_pPaintManager(pManager), m_pBuilderCallback(callback) {}
CMsgContainerElementBase::~CMsgContainerElementBase() = default;

void CMsgContainerElementBase::SetStyleItem(const MessageStyleItem& item) {
  m_range = item;
  m_attachmentKey = static_cast<int64_t>(item.rangeStart);
}

bool CMsgContainerElementBase::CanOpenAttachmentContent() const {
  CChatDataManager* data = GetChatDataManager();
  if (!data || !data->IsFileContentAvailable() || data->IsFileContentBlockedByMessenger() ||
      data->IsFileContentBlockedByApp() || m_openBlocked)
    return false;
  // The record is looked up only once the flags allow it. A null id and an empty one both count as
  // no file.
  ScopedFileObject file(m_sessionId.GetString(), m_messageId.GetString(), m_attachmentKey);
  const WCHAR* id = file ? file.Get()->GetFileIdText() : nullptr;
  return id && *id;
}

bool CMsgContainerElementBase::CanShareAttachment() const {
  CChatDataManager* data = GetChatDataManager();
  // Two of these conditions differ from those for opening, so an attachment can be open to one
  // action and closed to the other.
  if (!data || !data->IsFileContentAvailable() || data->IsMessengerStateTwo() ||
      data->IsFileSharingBlocked() || m_openBlocked)
    return false;
  ScopedFileObject file(m_sessionId.GetString(), m_messageId.GetString(), m_attachmentKey);
  const WCHAR* id = file ? file.Get()->GetFileIdText() : nullptr;
  return id && *id;
}

void CMsgContainerElementBase::ShowStyleItemName() {
  if (!m_pName) {
    auto* label = new DuiLib::CLabelUI;
    label->SetName(u"lb_attachment_name");
    label->SetTextColor(kAttachmentNameColor);
    label->SetTextStyle(DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    label->SetMouseEnabled(false);
    // Until Add succeeds nothing owns the label, so a refusal deletes it here. m_pName then stays
    // null and the next call tries again.
    if (!Add(label)) {
      delete label;
      return;
    }
    m_pName = label;
    // The element is as tall as its one line, so its container can stack it.
    label->SetFixedHeight(kAttachmentNameHeight);
    SetFixedHeight(kAttachmentNameHeight);
  }
  // Runs on later calls too, so a changed range renames the label already in place.
  const Vrel::CFileName name = GetFileNameOfPath(Vrel::CStringW(m_range.rangeTextB));
  m_pName->SetText(name.GetString());
}
