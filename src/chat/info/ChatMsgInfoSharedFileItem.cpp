#include "chat/info/ChatMsgInfoSharedFileItem.h"

#include <new>

#include "chat/ResourceIds.h"
#include "chat/info/ISharePanel.h"
#include "chat/input/ChatFileNames.h"
#include "chat/services/ChatTimeHelpers.h"
#include "chat/services/ISessionService.h"
#include "chat/services/MessengerFileHelpers.h"
#include "duilib/HorizontalLayoutUI.h"
#include "duilib/LabelUI.h"
#include "duilib/VerticalLayoutUI.h"
#include "host/IWebFile.h"
#include "controls/UIHelpers.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"

namespace {

constexpr int kSharedFileRowHeight = 62;
constexpr char kSharedFileRtlOverride[] = "\xE2\x80\xAE";

DuiLib::CLabelUI* SharedFileLabel(DuiLib::CContainerUI* parent, const WCHAR* name) {
  auto* label = new (std::nothrow) DuiLib::CLabelUI();
  if (!label) return nullptr;
  label->SetName(name);
  if (!parent->Add(label)) {
    delete label;
    return nullptr;
  }
  return label;
}

}  // namespace

CChatMsgInfoSharedFileItem::CChatMsgInfoSharedFileItem(DuiLib::CPaintManagerUI* manager,
                                                       DuiLib::IDialogBuilderCallback*,
                                                       ISharePanel* sink)
    : m_sink(sink) {
  SetFixedHeight(kSharedFileRowHeight);
  // The name on its own line; who shared the file and when on a grey line under it.
  SetAttribute(u"inset", u"24,10,24,10");
  if (auto* body = new (std::nothrow) DuiLib::CVerticalLayoutUI()) {
    body->SetName(u"layout_file_body");
    if (Add(body)) {
      m_pName = SharedFileLabel(body, u"re_file_name");
      if (m_pName) m_pName->SetAttribute(u"height", u"22");
      auto* line = new (std::nothrow) DuiLib::CHorizontalLayoutUI();
      if (line && body->Add(line)) {
        line->SetAttribute(u"height", u"20");
        m_pOwner = SharedFileLabel(line, u"label_file_owner_name");
        m_pTime = SharedFileLabel(line, u"label_file_timestamp");
        for (DuiLib::CLabelUI* label : {m_pOwner, m_pTime}) {
          if (!label) continue;
          label->SetAttribute(u"textcolor", u"#FF6E7680");
        }
      } else {
        delete line;
      }
    } else {
      delete body;
    }
  }
  if (manager) SetManager(manager, nullptr, false);
}

CChatMsgInfoSharedFileItem::~CChatMsgInfoSharedFileItem() = default;

LPCTSTR CChatMsgInfoSharedFileItem::GetClass() const { return u"ChatMsgInfoSharedFileItem"; }

LPVOID CChatMsgInfoSharedFileItem::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CDuiString(name) == u"ChatMsgInfoSharedFileItem") return this;
  return DuiLib::CListContainerElementUI::GetInterface(name);
}

DuiLib::CDuiString CChatMsgInfoSharedFileItem::GetAccText() const {
  DuiLib::CDuiString text;
  for (const DuiLib::CLabelUI* label : {m_pName, m_pOwner, m_pTime})
    if (label) text += label->GetText() + u" ";
  return text;
}

void CChatMsgInfoSharedFileItem::SetFileData(IWebFile* file) {
  if (!file) return;
  Vrel::CStringW name;
  SetFileName(StripSequenceFromFileName(name, file->GetFileName(), kSharedFileRtlOverride));
  Vrel::CStringW owner;
  ISessionService* sessions = GetSessionService();
  const WCHAR* ownerJid = file->GetOwnerJid();
  if (sessions && ownerJid && sessions->GetMyJid().CompareNoCase(ownerJid) == 0)
    owner = module_res::Text(chat_res::kStringSenderSelf);
  else owner = GetFileOwnerName(file);
  m_ownerName = owner;
  m_shareTime = FindFileShareInSession(file, m_sessionId.GetString(), m_timeFrom, m_timeTo);
  ShowOwnerAndTime();
}

void CChatMsgInfoSharedFileItem::SetFileName(const Vrel::CStringW& name) {
  m_fileName = name;
  if (!m_pName) return;
  m_pName->SetText(name.GetString());
  m_pName->SetToolTip(name.GetString());
}

void CChatMsgInfoSharedFileItem::SetHighlightRanges(const SharedFileHighlights& ranges) {
  m_highlights = ranges;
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
  if (m_pOwner) {
    // The owner's label is as wide as the name, so the time follows it on the line.
    m_pOwner->SetText(m_ownerName.GetString());
    const int width = CalcLabelTextSize(m_pOwner, m_ownerName.GetString(), false);
    m_pOwner->SetVisible(width > 0);
    if (width > 0) m_pOwner->SetFixedWidth(width);
  }
  if (!m_pTime) return;
  Vrel::CStringW when;
  if (m_shareTime > 0) FormatMessageTimestamp(m_shareTime / 1000, when);
  m_pTime->SetText(when.IsEmpty() ? u"" : (Vrel::CStringW(u", ") + when).GetString());
}

void CChatMsgInfoSharedFileItem::OnTransferProgress(int failed, const tagFileEventInfo* event) {
  if (event) m_transfer.OnEvent(failed, *event, m_fileId, m_sink);
}
