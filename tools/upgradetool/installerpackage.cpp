/*
 * Installs one downloaded .deb through the system's package tool, working on a private copy and
 * not on the download. install() keeps a fixed order: old work folders are cleared, the package
 * and its signature are opened, the package is copied, the copy is checked, and that same copy is
 * handed to the tool. A step that fails ends the run with a text in error, and the result tells a
 * refused package (Unverified) from a step that broke (Failed).
 */
#include "installerpackage.h"

#include "plainfile.h"
#include "privateworkfolder.h"
#include "update/dsignatureverifier.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Copies what `in` holds into the new file `copy`, made by this step alone.
bool copyTo(int in, const QString &copy, QString *error)
{
    // O_EXCL makes the open fail when the name already exists, even as a link, so the bytes land
    // in a file created here.
    const int out =
        open(QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool ok = out >= 0 && PlainFile::copy(in, out);
    // close() can be the first call to report a failed write, so its failure counts as a failed
    // copy.
    if (out >= 0 && close(out) != 0)
        ok = false;
    if (!ok)
        *error = QStringLiteral("the package cannot be copied to %1: %2").arg(copy, systemError());
    return ok;
}
} // namespace

// The verifier is kept by reference and must outlive this object.
InstallerPackage::InstallerPackage(const DSignatureVerifier &verifier, QString packageTool,
                                   QStringList toolArguments, QString workParent)
    : m_verifier(verifier)
    , m_packageTool(std::move(packageTool))
    , m_toolArguments(std::move(toolArguments))
    , m_workParent(std::move(workParent))
{}

QString InstallerPackage::option()
{
    return QStringLiteral("--install-package");
}

DUpgradeOutcome::Result InstallerPackage::install(const QString &packagePath, QString *error)
{
    using Result = DUpgradeOutcome::Result;
    PrivateWorkFolder::removeLeftovers(m_workParent);
    int in = -1;
    QByteArray signature;
    if (!openDownload(packagePath, &in, &signature, error))
        return Result::Unverified;
    PrivateWorkFolder work(m_workParent);
    const bool made = work.create(error);
    // The copy keeps the download's file name and so its ".deb" ending; apt-get takes an argument
    // with a slash in it as a file, not as the name of a package.
    const QString copy = work.path() + QLatin1Char('/') + QFileInfo(packagePath).fileName();
    const bool copied = made && copyTo(in, copy, error);
    close(in);
    if (!copied)
        return Result::Failed;
    if (!m_verifier.verifyFile(copy, signature)) {
        *error =
            QStringLiteral("%1: its release signature does not hold; nothing was installed").arg(packagePath);
        return Result::Unverified;
    }
    if (!work.openForReading()) {
        *error =
            QStringLiteral("the private copy cannot be opened to the package tool: %1").arg(systemError());
        return Result::Failed;
    }
    return runPackageTool(copy, error) ? Result::Installed : Result::Failed;
}

bool InstallerPackage::openDownload(const QString &packagePath, int *package, QByteArray *signature,
                                    QString *error) const
{
    const QFileInfo download(packagePath);
    if (!download.isAbsolute() || !download.fileName().endsWith(QLatin1String(".deb"))) {
        *error = QStringLiteral("%1 is no installer package (an absolute path to a .deb)").arg(packagePath);
        return false;
    }
    // Both names are looked up in one opened folder, so the package and its signature come from
    // the same place even if the path is renamed in between. A missing signature is not reported
    // here; install() leaves that to verifyFile().
    const int folder = PlainFile::openFolder(download.path());
    *package = folder >= 0 ? PlainFile::openIn(folder, download.fileName()) : -1;
    *signature = PlainFile::readSignature(
        folder >= 0 ? PlainFile::openIn(folder, download.fileName() + QStringLiteral(".sig")) : -1);
    if (folder >= 0)
        close(folder);
    if (*package < 0) {
        *error = QStringLiteral("%1 is not a plain file reached without a link").arg(packagePath);
        return false;
    }
    return true;
}

bool InstallerPackage::runPackageTool(const QString &copy, QString *error) const
{
    qDebug().noquote() << "installing the checked copy" << copy << "with" << m_packageTool;
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    // Whatever environment this step was started with (pkexec leaves almost none): the package tool and
    // the helpers it runs (dpkg needs ldconfig from sbin) are found on the system's own path.
    QProcessEnvironment environment;
    // PATH is the only variable the tool gets; HOME or LANG, for instance, are not handed on.
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"));
    tool.setProcessEnvironment(environment);
    tool.start(m_packageTool, QStringList(m_toolArguments) << copy);
    // The limit is 30 * 60 * 1000 = 1,800,000 ms, half an hour. After kill() the second wait
    // collects the ended process.
    if (!tool.waitForStarted() || !tool.waitForFinished(kPackageToolMs)) {
        tool.kill();
        tool.waitForFinished();
        *error = QStringLiteral("%1 did not run to its end").arg(m_packageTool);
        return false;
    }
    // The exit code means something only after a normal exit, so a tool ended by a signal is
    // caught by its exit status.
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        *error = QStringLiteral("%1 failed (exit code %2)").arg(m_packageTool).arg(tool.exitCode());
        return false;
    }
    return true;
}
