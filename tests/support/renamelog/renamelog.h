#pragma once

// A library taken before the C library by the tests that count renames (renamecounter.h): it tells every
// rename() renameat() and renameat2() of its process that succeeded, with the target's absolute path,
// to the function given here, and appends the path as a line to the file named by TOVREL_TEST_RENAME_LOG
// when the process began (a program started by a test, which preloads the library). Nothing else changes:
// each call is the C library's own.
extern "C" {

typedef void (*TovrelRenameSeen)(const char *target);

// The function told of every rename of this process from now on, from the thread that made it; null stops.
__attribute__((visibility("default"))) void tovrelTestOnRename(TovrelRenameSeen seen);

} // extern "C"
