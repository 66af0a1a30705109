#pragma once
// Reads back what a file row holds of its transfer: the error code, the percent, the
// storage service, the status badge and the progress figures.

#include "chat/items/FileTransferItemUI.h"

class FileTransferItemTestApi {
 public:
  static int GetErrorCode(const CFileTransferItemUI& row) { return row.GetErrorCode(); }
  static int GetPercent(const CFileTransferItemUI& row) { return row.GetPercent(); }
  static const Vrel::CStringW& GetStorageServiceName(const CFileTransferItemUI& row) {
    return row.GetStorageServiceName();
  }
  static CFileStatusIcon* GetStatusIcon(const CFileTransferItemUI& row) {
    return row.GetStatusIcon();
  }
  static int GetTransferFigure(const CFileTransferItemUI& row, int index) {
    return row.GetTransferFigure(index);
  }
};
