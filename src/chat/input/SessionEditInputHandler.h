#pragma once
// The compose box's input handler, as far as the chat data manager serves it: the ids of
// what an in-application copy carried, kept for the paste that follows.

#include <map>
#include <set>

#include "win32/WinTypes.h"

class ISessionEditInputHandler {
 public:
  class CopyPasteDelegate {
   public:
    using CopiedIdSet = std::set<UINT_PTR>;
    using CopiedIdMap = std::map<UINT_PTR, UINT_PTR>;

    virtual ~CopyPasteDelegate() = default;
    // Adds every nonzero key of the map.
    virtual void AddCopiedIds(const CopiedIdMap& ids) = 0;
    virtual void ClearCopiedIds() = 0;
    // Replaces the kept ids; true when some are kept afterwards.
    virtual bool SetCopiedIds(const CopiedIdSet& ids) = 0;
  };
};
