#pragma once
// The maker's UI base library as the module uses it.

#include "skarn/DrawMenu.h"
#include "skarn/DrawMenuSink.h"
#include "skarn/Globals.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "skarn/KavoUserServiceSink.h"
#include "skarn/LabelRichEditUI.h"
#include "skarn/Language.h"
#include "skarn/LinkRichEditUI.h"
#include "skarn/LoadResString.h"
#include "skarn/MessageCmdEvent.h"
#include "skarn/NewAvatarUI.h"
#include "skarn/ScreenInfo.h"
#include "skarn/TKImage.h"
#include "skarn/TKPictureMgr.h"
#include "skarn/VerticalSideBarUI.h"
#include "skarn/WindowHelpers.h"
