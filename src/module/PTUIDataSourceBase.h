#pragma once
// What a view asks its controller for. The base knows nothing; derived data sources give
// the queries their meaning.

#include "win32/WinTypes.h"

class CPTUIDataSourceBase {
 public:
  virtual ~CPTUIDataSourceBase() = default;
  virtual LRESULT QueryData1(WPARAM value1, LPARAM value2);
  virtual LRESULT QueryData2(WPARAM value1, LPARAM value2);
  virtual LRESULT QueryData3(WPARAM value1, LPARAM value2);
  virtual LRESULT QueryData4(WPARAM value1, LPARAM value2);
  virtual LRESULT QueryData5(WPARAM value1, LPARAM value2);
  virtual LRESULT QueryData6(WPARAM value);
};
