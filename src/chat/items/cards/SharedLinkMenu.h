#pragma once
// The one link menu all app cards of the process share. A card (or a card's button element)
// counts as a user from its acquisition to its release: the first user creates the menu for
// its window, the last one destroys it. Every release closes a menu that is open, so a card
// that goes never leaves a menu acting for it. UI thread only.

#include "win32/WinTypes.h"

class CMarkdownSafeDrawMenu;

// The holder is the user's flag: 1 while it counts as a user. Acquiring again with a holder
// already at 1 changes nothing, as does releasing with a holder at 0.
void AcquireSharedLinkMenu(int& holder, HWND owner);
void ReleaseSharedLinkMenu(int& holder);
// Hides the menu when it exists, clears its sink and takes its parent window away.
void DetachSharedLinkMenu();
// The menu; null while no card holds it.
CMarkdownSafeDrawMenu* GetSharedLinkMenu();
