#pragma once
// One emoji the chat can show: a built-in emoji (type 2), whose text is a private code, or a
// catalogue emoji (type 8), a Unicode sequence with an image file of its own. Made and owned
// only by the emoji catalogue; every other user keeps plain pointers. The operations' order
// is part of the interface.

#include <cstdint>
#include <set>
#include <vector>

#include "vadorar/StringT.h"

namespace Skarn {
class ITKUIPicEx;
}  // namespace Skarn

class IEmojiItem {
 public:
  using DiversitySet = std::set<Vrel::CStringW>;

  virtual ~IEmojiItem() = default;

  // The picture of the image name among the resource library's pictures; kept (the item
  // releases it when it goes) and answered. Null when the library has no such picture.
  virtual Skarn::ITKUIPicEx* LoadPicture() = 0;
  // The same with the image name read as a file name.
  virtual Skarn::ITKUIPicEx* LoadPictureFromFile() = 0;
  // A catalogue emoji's image file, named by its code under the emoji folder; for other
  // types the path that was set.
  virtual Vrel::CStringW GetImagePath() = 0;
  virtual void SetImagePath(const Vrel::CStringW& path) = 0;
  virtual Vrel::CStringW GetImageName() = 0;
  virtual void SetImageName(const Vrel::CStringW& name) = 0;
  // Null until a picture was loaded.
  virtual Skarn::ITKUIPicEx* GetPicture() = 0;
  // A built-in emoji's text, one UTF-16 unit per element.
  virtual std::vector<uint32_t> GetCodePoints() = 0;
  // A catalogue emoji's text.
  virtual Vrel::CStringW GetText() = 0;
  virtual void SetCode(const Vrel::CStringW& code) = 0;
  // The hexadecimal code points of a catalogue emoji ("1f44d", "1f468-1f469-1f466").
  virtual Vrel::CStringW GetCode() = 0;
  // An empty text leaves the one kept.
  virtual void SetText(const Vrel::CStringW& text) = 0;
  virtual void SetCodePoints(const std::vector<uint32_t>& codePoints) = 0;
  // A built-in emoji's place in the built-in list; -1 for other types.
  virtual int GetPos() = 0;
  virtual void SetPos(int position) = 0;
  // ":smile:" for a built-in emoji, the short name for a catalogue emoji.
  virtual Vrel::CStringW GetShortCut() = 0;
  virtual void SetShortCut(const Vrel::CStringW& shortCut) = 0;
  virtual void SetType(int type) = 0;
  virtual int GetType() = 0;
  // The texts of the emoji's skin-tone variants.
  virtual void AddDiversity(const Vrel::CStringW& text) = 0;
  virtual DiversitySet* GetDiversities() = 0;
  // The skin-tone modifier of this variant ("1f3fb"); empty for a base emoji.
  virtual void SetDiversity(const Vrel::CStringW& diversity) = 0;
  virtual Vrel::CStringW GetDiversity() = 0;
  virtual void SetHasGenders(int hasGenders) = 0;
  virtual int HasGenders() = 0;
};
