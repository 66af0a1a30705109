#pragma once
// What tests do to the creation of Vrel::CThread threads.

namespace pt::vadorar {

// The next this many CThread::Create calls fail.
void FailThreadCreations(int count);
// True (and one failure fewer) when the current Create is to fail.
bool TakeThreadCreationFailure();

}  // namespace pt::vadorar
