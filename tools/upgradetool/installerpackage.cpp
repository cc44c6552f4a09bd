#include "installerpackage.h"

#include "plainfile.h"
#include "rootonlypath.h"
#include "update/dsignatureverifier.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}
} // namespace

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

int InstallerPackage::install(const QString &packagePath, QString *error)
{
    const QFileInfo package(packagePath);
    if (!package.isAbsolute() || !package.fileName().endsWith(QLatin1String(".deb"))) {
        *error = QStringLiteral("%1 is no installer package (an absolute path to a .deb)").arg(packagePath);
        return 2;
    }
    QByteArray pattern = QFile::encodeName(m_workParent + QStringLiteral("/tovrel-package.XXXXXX"));
    if (!mkdtemp(pattern.data())) {
        *error =
            QStringLiteral("no private folder for the package in %1: %2").arg(m_workParent, systemError());
        return 1;
    }
    const QString folder = QFile::decodeName(pattern);
    // The folder just made, and every one above it, must be out of other users' reach; a sticky parent
    // such as /tmp is, since nobody else can rename or remove what root made in it.
    if (!RootOnlyPath::check(folder, error)) {
        rmdir(pattern.constData());
        return 1;
    }
    const QString copy = folder + QLatin1Char('/') + package.fileName();
    QByteArray signature;
    int result = 1;
    if (!copyPrivately(packagePath, copy, &signature, error)) {
        result = 1;
    } else if (!m_verifier.verifyFile(copy, signature)) {
        *error =
            QStringLiteral("%1: its release signature does not hold; nothing was installed").arg(packagePath);
    } else {
        // Readable for the package tool's unprivileged download step; still written by root alone.
        chmod(pattern.constData(), 0755);
        result = runPackageTool(copy, error);
    }
    QDir(folder).removeRecursively();
    return result;
}

bool InstallerPackage::copyPrivately(const QString &packagePath, const QString &copy, QByteArray *signature,
                                     QString *error) const
{
    *signature = PlainFile::readSignature(PlainFile::open(packagePath + QStringLiteral(".sig")));
    const int in = PlainFile::open(packagePath);
    if (in < 0) {
        *error = QStringLiteral("%1 is not a plain file that can be read").arg(packagePath);
        return false;
    }
    const int out =
        open(QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool ok = out >= 0 && PlainFile::copy(in, out);
    if (out >= 0 && close(out) != 0)
        ok = false;
    close(in);
    if (!ok)
        *error = QStringLiteral("%1 cannot be copied: %2").arg(packagePath, systemError());
    return ok;
}

int InstallerPackage::runPackageTool(const QString &copy, QString *error) const
{
    qDebug().noquote() << "installing the checked copy" << copy << "with" << m_packageTool;
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    // Whatever environment this step was started with (pkexec leaves almost none): the package tool and
    // the helpers it runs (dpkg needs ldconfig from sbin) are found on the system's own path.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"));
    tool.setProcessEnvironment(environment);
    tool.start(m_packageTool, QStringList(m_toolArguments) << copy);
    if (!tool.waitForStarted() || !tool.waitForFinished(kPackageToolMs)) {
        tool.kill();
        tool.waitForFinished();
        *error = QStringLiteral("%1 did not run to its end").arg(m_packageTool);
        return 1;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        *error = QStringLiteral("%1 failed (exit code %2)").arg(m_packageTool).arg(tool.exitCode());
        return 1;
    }
    return 0;
}
