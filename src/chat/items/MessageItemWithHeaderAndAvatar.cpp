#include "chat/items/MessageItemWithHeaderAndAvatar.h"

#include "chat/services/ChatTimeHelpers.h"
#include "chat/services/FileMessageActions.h"
#include "chat/services/MessageSummaryText.h"
#include "emoji/EmojiReactionManager.h"

namespace {

// Between the parts of a header row's line: name, time and summary.
constexpr const char16_t* kHeaderLineSeparator = u" \u00B7 ";

}  // namespace

CMessageItemWithHeaderAndAvatar::CMessageItemWithHeaderAndAvatar(
    DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback)
    : CMessageThreadItem(pManager, callback),
      m_pReactionManager(std::make_unique<CEmojiReactionManager>(this)) {}
CMessageItemWithHeaderAndAvatar::~CMessageItemWithHeaderAndAvatar() = default;

void CMessageItemWithHeaderAndAvatar::DoInit() {
  CMessageThreadItem::DoInit();
  RefreshLine();
}

void CMessageItemWithHeaderAndAvatar::SetAvatar(Vrel::CStringW path, Vrel::CStringW name) {
  m_avatarPath = path;
  m_senderName = name;
  RefreshLine();
}

void CMessageItemWithHeaderAndAvatar::SetSenderName(Vrel::CStringW name) {
  m_senderName = name;
  RefreshLine();
}

void CMessageItemWithHeaderAndAvatar::SetTimes(int64_t sentTime, int64_t serverTime) {
  CMessageThreadItem::SetTimes(sentTime, serverTime);
  RefreshLine();
}

void CMessageItemWithHeaderAndAvatar::SetMergedWithPrevious(bool merged) {
  const bool changed = merged != IsMergedWithPrevious();
  CMessageThreadItem::SetMergedWithPrevious(merged);
  if (changed) RefreshLine();
}

bool CMessageItemWithHeaderAndAvatar::CanMergeWithPrevious() const { return true; }
bool CMessageItemWithHeaderAndAvatar::CanReply() const { return false; }

Vrel::CStringW CMessageItemWithHeaderAndAvatar::GetDisplayText() const {
  Vrel::CStringW line;
  auto append = [&line](const Vrel::CStringW& part) {
    if (part.IsEmpty()) return;
    if (!line.IsEmpty()) line += kHeaderLineSeparator;
    line += part;
  };
  // A row that continues the one before it belongs to the same sender, who is named there.
  if (!IsMergedWithPrevious()) append(m_senderName);
  if (GetTime() > 0) {
    Vrel::CStringW time;
    FormatMessageTimestamp(GetTime(), time);
    append(time);
  }
  append(GetLineSummary());
  return line;
}

void CMessageItemWithHeaderAndAvatar::SetMessageRecord(const ChatMessageInfo& record) {
  m_record = record;
  // Asked once per record: the summary reads the backend's message and its sender.
  m_lineSummary = GetMessageSummaryText(record);
  if (m_lineSummary.IsEmpty()) m_lineSummary = record.bodyText;
  if (IsMessageFailed(record)) SetMessageType(kMessageTypeSendFailed);
  else if (IsSendFailedMessage()) SetMessageType(0);
  RefreshLine();
}

void CMessageItemWithHeaderAndAvatar::RefreshHeader() { RefreshLine(); }

void CMessageItemWithHeaderAndAvatar::RefreshLine() { ShowLine(GetDisplayText()); }
