#pragma once

#include <QLatin1String>

// How the virtual keyboard's log line of a report it refused begins; the tests' support looks for it.
inline const QLatin1String kProtocolErrorPrefix("tovrel-virtual-keyboard: protocol error: ");
