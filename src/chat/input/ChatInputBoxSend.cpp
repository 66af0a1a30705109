// What the compose box gives the operations that send its content: the style and mention
// ranges fitted to what is left once a part of the text went out, the emoji objects as the
// message's emoji spans, the attachment tiles as the message's attachment ranges, the end of
// the typing notice, and a pasted file handed to the chat's page.

#include "chat/ChatUIManager.h"
#include "chat/input/ChatFileNames.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/InputItemBase.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatMessageInfo.h"
#include "duilib/ContainerUI.h"
#include "emoji/EmojiHelper.h"
#include "emoji/IEmojiItem.h"
#include "module/ModuleAccessors.h"

namespace {

// The message type of a message carrying several attachments, or attachments and text.
constexpr int kMixedMessageType = 17;

// The attachment masks of an outgoing message's style map.
constexpr int64_t kAttachmentMaskJpeg = 0x100000;
constexpr int64_t kAttachmentMaskPng = 0x800000;
constexpr int64_t kAttachmentMaskGif = 0x1000000;
constexpr int64_t kAttachmentMaskFile = 0x2000000;
// Added to the picture's mask for a picture that stood inside the text.
constexpr int64_t kAttachmentMaskInline = 0x20000000;

bool IsJpegFileName(const Vrel::CStringW& path) {
  const Vrel::CStringW name = LastPathComponent(path);
  const int dot = name.ReverseFind(u'.');
  if (dot < 0) return false;
  const Vrel::CStringW extension = name.Mid(dot + 1);
  return extension.CompareNoCase(u"jpg") == 0 || extension.CompareNoCase(u"jpeg") == 0;
}

// Where a range lands when `count` characters before it are gone; false when nothing of it is left.
// Both ends are inclusive.
bool MoveRangeBack(int32_t& start, int32_t& end, int count) {
  start -= count;
  if (start < 0) return false;
  end -= count;
  return end > start;
}

}  // namespace

int64_t CChatInputBoxHelper::AttachmentStyleKind(const CInputItemBase& item) {
  switch (item.GetKind()) {
    case kInputItemJpeg: return kAttachmentMaskJpeg;
    case kInputItemPng: return kAttachmentMaskPng;
    case kInputItemGif: return kAttachmentMaskGif;
    case kInputItemFile: return kAttachmentMaskFile;
    case kInputItemInlinePicture:
      return kAttachmentMaskInline |
             (IsJpegFileName(item.GetLocalPath()) ? kAttachmentMaskJpeg : kAttachmentMaskPng);
    default: return 0;
  }
}

// Every range is looked at once and the survivors are compacted in the same pass, so the cost
// follows the number of ranges however many of them go.
void CChatInputBoxHelper::ShiftFontStyleRanges(FontStyleRangeMap& map, int count, int position) {
  for (auto& [kind, ranges] : map) {
    size_t kept = 0;
    for (size_t i = 0; i < ranges.size(); ++i) {
      FontStyleRange& range = ranges[i];
      // A range that ends before the position, or reaches over it, keeps its place.
      const bool stays = range.rangeEnd <= position || range.rangeStart < position ||
                         MoveRangeBack(range.rangeStart, range.rangeEnd, count);
      if (!stays) continue;
      if (kept != i) ranges[kept] = std::move(range);
      ++kept;
    }
    ranges.resize(kept);
  }
}

void CChatInputBoxHelper::ShiftMentionRanges(std::vector<MentionRangeInfo>& mentions, int count,
                                             int position) {
  size_t kept = 0;
  for (size_t i = 0; i < mentions.size(); ++i) {
    MentionRangeInfo& mention = mentions[i];
    bool stays = mention.end <= position;
    // A mention the position cuts no longer names anybody as a whole.
    if (!stays && mention.start >= position)
      stays = MoveRangeBack(mention.start, mention.end, count);
    if (!stays) continue;
    if (kept != i) mentions[kept] = std::move(mention);
    ++kept;
  }
  mentions.resize(kept);
}

void CChatInputBoxHelper::DropMentionsOutsideText(const Vrel::CStringW& text,
                                                  std::vector<MentionRangeInfo>& mentions) {
  const int32_t length = text.GetLength();
  std::erase_if(mentions, [length](const MentionRangeInfo& mention) {
    return mention.start < 0 || mention.end < 0 || mention.start >= length || mention.end >= length;
  });
}

void CChatInputBoxHelper::CollectEmojiObjects(const std::vector<UINT>& objectIds,
                                              std::vector<MessageSpanInfo>& out,
                                              const Vrel::CStringW& text) {
  out.clear();
  CChatUIManager* manager = GetChatUIManager();
  CEmojiHelper* emoji = manager ? manager->GetEmojiHelper() : nullptr;
  if (!emoji || !m_pInputHandler) return;
  const int32_t length = text.GetLength();
  for (UINT id : objectIds) {
    EmojiObjectRecord object;
    object.type = 1;
    object.value = static_cast<UINT_PTR>(-1);
    if (!m_pInputHandler->GetEmojiObject(id, object)) continue;
    const int set = CEmojiHelper::EmojiTypeToSetIndex(static_cast<int>(object.type));
    if (set < 0) continue;
    const int position = static_cast<int>(object.value);
    Vrel::CStringW emojiText;
    if (!emoji->GetBuiltinEmojiText(position, emojiText)) continue;
    IEmojiItem* item = emoji->GetEmojiItem(set, position);
    if (!item) continue;
    // An object whose place in this text was never set belongs to another part of it.
    if (object.start < 0 || object.end < 0 || object.end > length) continue;
    MessageSpanInfo span;
    span.start = static_cast<UINT>(object.start);
    span.end = static_cast<UINT>(object.end);
    span.styleKind = static_cast<UINT>(set);
    span.styleValue = static_cast<UINT>(position);
    span.textA = emojiText;
    span.textB = item->GetImageName();
    out.push_back(std::move(span));
  }
}

int CChatInputBoxHelper::GetAttachmentMessageType() const {
  if (!m_pAttachmentList) return 0;
  const auto* item = dynamic_cast<const CInputItemBase*>(m_pAttachmentList->GetItemAt(0));
  switch (item ? item->GetKind() : 0) {
    case kInputItemJpeg: return ChatKind_Picture;
    case kInputItemPng:
    case kInputItemInlinePicture: return ChatKind_PictureB;
    case kInputItemGif: return ChatKind_PictureC;
    default: return ChatKind_File;
  }
}

void CChatInputBoxHelper::AddAttachmentsToMessage(ChatMessageInfo& record) {
  if (!m_pAttachmentList || !m_pAttachmentList->IsVisible()) return;
  const int count = m_pAttachmentList->GetCount();
  if (count <= 0) return;
  const int32_t length = record.bodyText.GetLength();
  record.kind = count == 1 && length == 0 ? static_cast<UINT>(GetAttachmentMessageType())
                                          : static_cast<UINT>(kMixedMessageType);
  AppendAttachmentRanges(record.styleRanges, length);
}

void CChatInputBoxHelper::AppendAttachmentRanges(FontStyleMaskMap& masks, int32_t length) const {
  if (!m_pAttachmentList || !m_pAttachmentList->IsVisible()) return;
  // A child that is no tile, or of a kind without a mask, still takes its number.
  for (int i = 0; i < m_pAttachmentList->GetCount(); ++i) {
    auto* item = dynamic_cast<CInputItemBase*>(m_pAttachmentList->GetItemAt(i));
    const int64_t mask = item ? AttachmentStyleKind(*item) : 0;
    if (!mask) continue;
    // The attachments stand one after another past the end of the text; a file of a sent
    // message keeps its id.
    FontStyleRange range;
    SetStyleRangeBounds(range, length + i, length + i);
    range.rangeTextA = item->GetFileId().Str();
    range.rangeTextB = item->GetLocalPath().Str();
    range.numbers[2] = item->GetSize();
    const SIZE picture = item->GetImageSize();
    range.numbers[3] = static_cast<uint32_t>(picture.cx);
    range.numbers[4] = static_cast<uint32_t>(picture.cy);
    range.rangeStateA = 1;
    range.rangeStateB = 0;
    masks[mask].push_back(std::move(range));
  }
}

void CChatInputBoxHelper::SyncSendStyles(FontStyleRangeMap& styles) {
  if (m_pInputHandler) m_pInputHandler->SyncStyleRanges(styles);
}

void CChatInputBoxHelper::StopTypingNotice() {
  m_typingTimer.Kill();
  PostTypingState(kTypingSent);
}

// A file pasted into the box goes to the chat's page, which sends it as a message of its own.
int CChatInputBoxHelper::SendFileToHost(const Vrel::CStringW& path) {
  ISessionHost* host = m_nSendThrough ? GetSessionHost() : nullptr;
  if (!host) return 0;
  host->SendFiles(path.GetString(), 0);
  return 1;
}
