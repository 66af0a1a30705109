#include "module/PTUIDataSourceBase.h"

LRESULT CPTUIDataSourceBase::QueryData1(WPARAM, LPARAM) { return 0; }
LRESULT CPTUIDataSourceBase::QueryData2(WPARAM, LPARAM) { return 0; }
LRESULT CPTUIDataSourceBase::QueryData3(WPARAM, LPARAM) { return 0; }
LRESULT CPTUIDataSourceBase::QueryData4(WPARAM, LPARAM) { return 0; }
LRESULT CPTUIDataSourceBase::QueryData5(WPARAM, LPARAM) { return 0; }
LRESULT CPTUIDataSourceBase::QueryData6(WPARAM) { return 0; }
