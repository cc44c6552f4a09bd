#pragma once

#include <QtGlobal>

namespace tovrel::test {

// How many times slower this build runs than a normal one: the sanitizer build's factor
// (cmake/TovrelSanitize.cmake, given to every test as TOVREL_TEST_TIME_FACTOR), 1 otherwise. A delay a test
// gives a keyboard or a server, so that the program meets it half-way, grows by it as the program does.
inline int timeFactor()
{
    bool ok = false;
    const int factor = qEnvironmentVariableIntValue("TOVREL_TEST_TIME_FACTOR", &ok);
    return ok && factor > 0 ? factor : 1;
}

// `ms` of this build's time.
inline int scaledMs(int ms)
{
    return ms * timeFactor();
}

} // namespace tovrel::test
