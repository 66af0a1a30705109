#pragma once
// The DirectUI control library: controls, layouts, the paint manager, the dialog builder,
// DPI helpers and the window classes built on them.

#include "duilib/UIDefine.h"
#include "duilib/DuiString.h"
#include "duilib/Delegate.h"
#include "duilib/DrawInfo.h"
#include "duilib/HighDpi.h"
#include "duilib/NotifyUI.h"
#include "duilib/ControlUI.h"
#include "duilib/ContainerUI.h"
#include "duilib/VerticalLayoutUI.h"
#include "duilib/HorizontalLayoutUI.h"
#include "duilib/TabLayoutUI.h"
#include "duilib/LabelUI.h"
#include "duilib/ButtonUI.h"
#include "duilib/OptionUI.h"
#include "duilib/EditUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/DialogBuilderCallback.h"
#include "duilib/DialogBuilder.h"
#include "duilib/UIlibApp.h"
