#pragma once
// Whether the user's custom contact groups may be used now (the messenger's state of them is
// not 2); false without messenger.
bool IsCustomGroupAvailable();
