#pragma once
// The attachment ranges of a message's style mask map and what the chat services answer of a
// message's attachments. An attachment range is one under the six attachment masks (high 32
// bits zero); its start names the attachment.

#include <cstdint>
#include <map>

#include "host/MessengerRecords.h"

namespace ns_kavo_messager {
class IMessengerMessage;
}

using AttachmentRangeMap = std::map<int32_t, ns_kavo_messager::StyleRange>;

// True for the six attachment masks.
bool IsAttachmentMask(int64_t mask);
// Empties both maps; ranges under the file mask go into the file map, those under the five
// picture masks into the picture map, each keyed by start with the first range of a start
// kept.
void SplitAttachmentRanges(AttachmentRangeMap& files, AttachmentRangeMap& pictures,
                           const ns_kavo_messager::StyleRangeMap& masks);
// The ranges of all six masks, keyed by start, the first range of a start kept.
void CollectAttachmentRanges(const ns_kavo_messager::StyleRangeMap& masks,
                             AttachmentRangeMap& ranges);
// Whether the message may not be edited now: false without a message; true while the
// messenger holds every message (its edit-blocked value); for a failed message
// (type 10), while it is sending or its file record is of kind 1 or 3; else while it is
// sending.
bool IsMessageEditBlocked(ns_kavo_messager::IMessengerMessage* message);
