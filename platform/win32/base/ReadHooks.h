#pragma once
// What tests do to the reads of one file: hold them (each read waits before it touches the
// file until the test lets it go) or fail the next few. Files are known by native path.

#include <string>

namespace pt::reads {

// Called by every read of an open file first; false when this read is to fail.
bool BeforeRead(const std::string& native);

void SetHeld(const std::string& native, bool held);
// Waits until a read of the file waits in BeforeRead.
void WaitForHeld(const std::string& native);
void FailNext(const std::string& native, int count);
// Lets every held read go and forgets all hooks.
void Reset();

}  // namespace pt::reads
