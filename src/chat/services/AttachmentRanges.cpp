#include "chat/services/AttachmentRanges.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerMessageFile.h"
#include "module/ModuleAccessors.h"

namespace {

constexpr int64_t kAttachmentFileMask = 0x2000000;
constexpr int64_t kAttachmentMasks[] = {0x100000,  0x800000,   0x1000000,
                                        0x2000000, 0x20100000, 0x20800000};
constexpr int kFailedMessageType = 10;

void KeepFirstOfEachStart(const std::vector<ns_kavo_messager::StyleRange>& ranges,
                          AttachmentRangeMap& into) {
  for (const ns_kavo_messager::StyleRange& range : ranges) into.emplace(range.rangeStart, range);
}

}  // namespace

bool IsAttachmentMask(int64_t mask) {
  return std::find(std::begin(kAttachmentMasks), std::end(kAttachmentMasks), mask) !=
         std::end(kAttachmentMasks);
}

void SplitAttachmentRanges(AttachmentRangeMap& files, AttachmentRangeMap& pictures,
                           const ns_kavo_messager::StyleRangeMap& masks) {
  files.clear();
  pictures.clear();
  for (const auto& [mask, ranges] : masks) {
    if (!IsAttachmentMask(mask)) continue;
    KeepFirstOfEachStart(ranges, mask == kAttachmentFileMask ? files : pictures);
  }
}

void CollectAttachmentRanges(const ns_kavo_messager::StyleRangeMap& masks,
                             AttachmentRangeMap& ranges) {
  ranges.clear();
  for (const auto& [mask, list] : masks)
    if (IsAttachmentMask(mask)) KeepFirstOfEachStart(list, ranges);
}

bool IsMessageEditBlocked(ns_kavo_messager::IMessengerMessage* message) {
  if (!message) return false;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (messenger && messenger->GetChatValue(ns_kavo_messager::IKavoMessenger::Value_EditBlocked))
    return true;
  if (message->IsSending()) return true;
  if (message->GetMessageType() != kFailedMessageType) return false;
  ns_kavo_messager::IMessengerMessageFile* file = message->GetFile(0, 0);
  if (!file) return false;
  ns_kavo_messager::ChatFileInfo record;
  file->GetDescription(record);
  return record.fileKind == 1 || record.fileKind == 3;
}
