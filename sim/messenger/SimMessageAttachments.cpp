// What a message of the simulated messenger answers of its attachments (see SimMessage.h).

#include "sim/messenger/SimMessage.h"

#include <algorithm>
#include <map>

#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"

namespace sim {

SimAttachment* SimMessage::FindAttachment(LONGLONG key) {
  // Reads details_ directly, so that looking for an attachment does not call Edit on a message
  // that has no details. The pointer returned points into the vector and must not be kept across
  // RekeyAttachments, which replaces its contents.
  if (!details_) return nullptr;
  for (SimAttachment& attachment : details_->attachments)
    if (attachment.key == key) return &attachment;
  return nullptr;
}

const SimAttachment* SimMessage::FindAttachment(LONGLONG key) const {
  for (const SimAttachment& attachment : Read().attachments)
    if (attachment.key == key) return &attachment;
  return nullptr;
}

void SimMessage::GetAttachmentTargetPath(std::u16string& path, LONGLONG key) const {
  path.clear();
  const SimAttachment* attachment = FindAttachment(key);
  if (!attachment) return;
  // A target set on the attachment wins. Otherwise the path is built from the data root, the
  // session id and the file name. An unknown key has already returned with an empty path.
  if (!attachment->targetPath.empty()) {
    path = attachment->targetPath;
    return;
  }
  // The folder the messenger answers for the session (GetSessionFileFolder).
  path = pt::FromNativePath(pt::DataRoot() + "/sessions/" + pt::Utf16ToUtf8(sessionId) + "/" +
                            pt::Utf16ToUtf8(attachment->fileName));
}

void SimMessage::GetAttachmentFallbackPicture(std::u16string& path, LONGLONG key) const {
  const SimAttachment* attachment = FindAttachment(key);
  path = attachment ? attachment->fallbackPath : std::u16string();
}

BOOL SimMessage::IsAttachmentDownloaded(LONGLONG key) const {
  const SimAttachment* attachment = FindAttachment(key);
  return attachment && attachment->downloaded ? TRUE : FALSE;
}

BOOL SimMessage::HasAttachmentFallbackPicture(LONGLONG key) const {
  const SimAttachment* attachment = FindAttachment(key);
  return attachment && !attachment->fallbackPath.empty() ? TRUE : FALSE;
}

BOOL SimMessage::IsAttachmentOnServer(LONGLONG key) const {
  const SimAttachment* attachment = FindAttachment(key);
  return attachment && attachment->onServer ? TRUE : FALSE;
}

void SimMessage::GetAttachmentTransferInfo(ns_kavo_messager::AttachmentTransferInfo& info,
                                           LONGLONG key) const {
  // The reset comes before the lookup, so an unknown key gives default values and not what the
  // caller's record held before.
  info = ns_kavo_messager::AttachmentTransferInfo();
  const SimAttachment* attachment = FindAttachment(key);
  if (!attachment) return;
  info.state = attachment->transferState;
  info.failureReason = attachment->failureReason;
  // A percent that is set wins, 0 included. Next comes the share transferred, rounded down: 500 of
  // 1200 bytes gives 41. The size test also prevents a division by zero. Without a size, a
  // downloaded attachment counts as 100, and any other keeps the default.
  if (attachment->percent >= 0) info.percent = attachment->percent;
  else if (attachment->size > 0)
    info.percent = static_cast<int>(attachment->transferred * 100 / attachment->size);
  else if (attachment->downloaded) info.percent = 100;
}

// Rebuilds the attachment list from the ranges of a text and makes each range's start the key of
// its attachment. Attachments already held are recognised by file id, so they keep their state
// when their position changes.
void SimMessage::RekeyAttachments(const ns_kavo_messager::StyleRangeMap& ranges) {
  // The six masks a message carries its attachments under.
  static constexpr int64_t kAttachmentMasks[] = {0x100000,  0x800000,   0x1000000,
                                                 0x2000000, 0x20100000, 0x20800000};
  // Sorted by start, so the new list follows the text. emplace keeps the first range for a start;
  // one listed under several masks gives one attachment, taken from the earliest mask in the
  // array.
  std::map<int32_t, const ns_kavo_messager::StyleRange*> byStart;
  for (int64_t mask : kAttachmentMasks) {
    auto found = ranges.find(mask);
    if (found == ranges.end()) continue;
    for (const ns_kavo_messager::StyleRange& range : found->second)
      byStart.emplace(range.rangeStart, &range);
  }
  // With no ranges but with details, the code goes on and empties the list, which drops
  // attachments no longer in the text.
  if (byStart.empty() && !details_) return;
  std::vector<SimAttachment>& held = Edit().attachments;
  std::vector<SimAttachment> rekeyed;
  rekeyed.reserve(byStart.size());
  for (const auto& entry : byStart) {
    const int32_t start = entry.first;
    const ns_kavo_messager::StyleRange* range = entry.second;
    // An empty file id is not searched for, since it would match any held attachment that has no
    // id either.
    auto kept = range->rangeTextA.empty()
                    ? held.end()
                    : std::find_if(held.begin(), held.end(), [range](const SimAttachment& a) {
                        return a.fileId == range->rangeTextA;
                      });
    SimAttachment attachment;
    if (kept != held.end()) {
      // Copied and not moved, because two ranges may name the same file id and the second must
      // still find it whole.
      attachment = *kept;
    } else {
      attachment.localPath = range->rangeTextB;
      // Both kinds of slash end a folder: "a\b/c.txt" gives "c.txt". A path without a slash is the
      // name itself.
      const size_t slash = attachment.localPath.find_last_of(u"\\/");
      attachment.fileName = slash == std::u16string::npos ? attachment.localPath
                                                          : attachment.localPath.substr(slash + 1);
      attachment.downloaded = !attachment.localPath.empty();
      attachment.size = range->numbers[2];
    }
    attachment.key = start;
    rekeyed.push_back(std::move(attachment));
  }
  // Replaced after the loop, because `kept` points into `held` while the new list is being built.
  held = std::move(rekeyed);
}

}  // namespace sim
