// TEMPORARY: stands in for the catalogue load that is written in its own file, so that this
// branch links until it arrives. Deleted at its merge.
#include "emoji/EmojiHelper.h"

int CEmojiHelper::PostCatalogueLoad() { return 0; }
