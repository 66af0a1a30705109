#pragma once
// Small questions about backend buddies and files that every chat view asks: a buddy's
// name, a file's owner, when a file was shared into a session, its state and whether the
// administrator's file policy stops it. Nothing is kept; each call asks the backend again,
// and a missing backend object gives the neutral answer (empty, false or 0).

#include <cstdint>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class IWebFile;
namespace ns_kavo_messager {
class IMessengerBuddy;
}

// The first name the buddy has of its screen, second and third names, else its JID.
Vrel::CStringW GetBuddyDisplayName(ns_kavo_messager::IMessengerBuddy* buddy);
// The screen name of the buddy who owns the file.
Vrel::CStringW GetFileOwnerName(IWebFile* file);
// The file's owner is the signed-in user (JIDs compared without case).
bool IsFileOwnedByMe(const WCHAR* fileId);

// When the file was shared into the session (the backend's time), looking only at shares
// within [from, to]. In a one-to-one chat a share the peer made is recorded under the user's
// own JID and counts too. With an empty session id or the starred-messages session: the
// latest share in the range in any session, or the file's own time when it has no shares.
// 0 when nothing matches.
int64_t FindFileShareInSession(IWebFile* file, const WCHAR* sessionId, int64_t from, int64_t to);

// The file is in one of the store's states 1, 4 and 5.
bool IsFileStateBusy(const WCHAR* fileId);
bool GetFileStatusFlag(const WCHAR* fileId);

// The policy service answers by the file's local path. Blocked: restricted, and not only by
// the secondary rule. Restricted with the second test: both rules hold. False without the
// policy service.
bool IsFileBlockedByPolicy(const WCHAR* path);
bool IsFileRestrictedWithSecondTest(const WCHAR* path);

// The file's kind is a picture's (1, 4 or 5); false for a file the store does not know.
bool IsImageFile(const WCHAR* fileId);
// The store marks the file as a whiteboard.
bool IsWhiteboardFile(const WCHAR* fileId);
// A file of a session's shared list with its share time there (ms since 1970).
struct SharedFileOrderKey {
  int64_t shareTime = 0;
  Vrel::CStringW fileId;
};
// The order of a session's shared lists: newest share first; of equal times the file id that
// sorts later (no case) first.
bool CompareFilesByTimeThenName(const SharedFileOrderKey& a, const SharedFileOrderKey& b);
