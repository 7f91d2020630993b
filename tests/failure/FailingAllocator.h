// This program's operator new counts, and fails on request. The libraries use it too.
#pragma once

#include <functional>

/// Blocks allocated and not yet freed.
long LiveAllocations();

/// Runs the action with its n-th allocation (from 1) failing. True if std::bad_alloc came out of
/// it, false if it needed fewer allocations; a swallowed failure fails the test.
bool FailsAtAllocation(int n, const std::function<void()>& action);
