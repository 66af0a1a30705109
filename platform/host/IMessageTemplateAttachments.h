#pragma once
// An attachment element (type 4): one file with its extension, size (bytes), link and
// preview image address.

#include <string>

#include "host/IMessageTemplateBase.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class IMessageTemplateFileInfo;

class IMessageTemplateAttachments : public IMessageTemplateBase {
 public:
  virtual IMessageTemplateFileInfo* GetFileInfo() = 0;
  virtual bool GetFileExtension(std::u16string& extension) = 0;
  virtual bool GetFileSize(ULONGLONG& size) = 0;
  virtual bool GetLinkUrl(std::u16string& url) = 0;
  virtual bool GetPreviewUrl(std::u16string& url) = 0;
};

}  // namespace ns_kavo_messager
