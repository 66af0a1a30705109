#pragma once
// The folder of the signed-in user's header pictures for the home page's meeting card.

#include "vadorar/StringT.h"

// "<data folder>\<user folder>\UpcomingMeetingHeader\" (the user folder is the JID when the
// messenger knows the user, else the user id); empty when that name could lead out of the
// data folder or there is no user.
void GetUpcomingMeetingHeaderFolder(Vrel::CStringW& folder);
