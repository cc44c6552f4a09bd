#pragma once

#include <QString>
#include <QStringList>

namespace tovrel::test {

// Points HOME, the XDG folders and the runtime folder of this process at a fresh temporary folder, so
// QStandardPaths, QSettings and local sockets never touch the user's data or another test's. Call it
// before the application object exists (TOVREL_TEST_MAIN does). The folder is removed at exit unless
// TOVREL_KEEP_TEST_DIRS is set.
void isolateEnvironment();

// The temporary home made by isolateEnvironment(); empty before it ran.
QString testHome();

// A new empty folder inside the test home, for one test case's files.
QString makeScratchDir(const QString &name);

// The build's binary folder (the program, the virtual keyboard, translations, keyboard photos).
QString binDir();

// The source tree, for test data kept beside the tests.
QString sourceDir();

// The sanitizer settings of this process as NAME=value (a sanitized build's suppression list among them),
// empty in a normal build. A child started in an environment cleared on purpose keeps them: without them
// LeakSanitizer reports what the libraries that are not ours keep for the life of the process.
QStringList sanitizerSettings();

} // namespace tovrel::test
