#include "controls/PopupWindowMaskView.h"

CPopupWindowMaskView::~CPopupWindowMaskView() = default;
