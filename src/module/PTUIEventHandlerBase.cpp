#include "module/PTUIEventHandlerBase.h"

LRESULT CPTUIEventHandlerBase::OnUIEventEx(int, WPARAM, LPARAM, LPARAM) { return 0; }
