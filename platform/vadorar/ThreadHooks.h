#pragma once
// What tests do to the creation of Vrel::CThread threads.

namespace pt::vadorar {

// The next this many CThread::Create calls fail.
void FailThreadCreations(int count);
// True (and one failure fewer) when the current Create is to fail.
bool TakeThreadCreationFailure();
// Waits until no CThread body runs; false when one still runs after `milliseconds`.
bool WaitForThreadBodies(unsigned milliseconds);
// The count of running bodies, kept by CThread.
void BodyStarting();
void BodyEnded();

}  // namespace pt::vadorar
