// Exporting one macro to a file of its own and importing such a file as a new macro.
#include "dmacrofile.h"
#include "dmacropage.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/widgets/dfiledialogs.h"
#include "ui/widgets/dthemedmessagebox.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

// The folder comes from m_chooseExportFolder if that is set, otherwise from the dialog; both ways
// go on in exportMacroTo.
void DMacroPage::onExportMacroChildList(QString strMacroIndex, QString strMacroName)
{
    if (m_isRecording)
        return;
    if (m_chooseExportFolder) {
        exportMacroTo(m_chooseExportFolder(), strMacroIndex, strMacroName);
        return;
    }
    // The choice arrives through the callback, so the index and name are captured by value and do
    // not depend on this call still running.
    DFileDialogs::existingDirectory(this, QObject::tr("Save directory"), m_fileDialogDir,
                                    [this, strMacroIndex, strMacroName](const QString &folder) {
                                        exportMacroTo(folder, strMacroIndex, strMacroName);
                                    });
}

// An empty folder means that none was chosen. A file that already exists is replaced only after a
// yes, asked through m_confirmReplace if it is set and through the message box otherwise.
void DMacroPage::exportMacroTo(const QString &folder, const QString &macroIndex, const QString &macroName)
{
    if (folder.isEmpty()) {
        notice(QT_TR_NOOP("Please select save directory first"));
        return;
    }
    // A recording begun while the folder was chosen holds the store: the export waits for none.
    if (m_isRecording)
        return;
    const QString path = QDir(folder).filePath(DMacroFile::fileNameFor(macroName));
    if (!QFileInfo::exists(path)) {
        writeMacroFile(path, macroIndex, macroName);
        return;
    }
    if (m_confirmReplace) {
        if (m_confirmReplace(path))
            writeMacroFile(path, macroIndex, macroName);
        return;
    }
    DThemedMessageBox::question(this, QObject::tr("Export"), QObject::tr("The file already exists. Replace it?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton,
                                [this, path, macroIndex, macroName](QMessageBox::StandardButton answer) {
                                    // A recording can also begin while the question is open, so
                                    // the flag is tested again.
                                    if (answer == QMessageBox::Yes && !m_isRecording)
                                        writeMacroFile(path, macroIndex, macroName);
                                });
}

// The events come from the store through storedEvents and not from the rows on screen, so a macro
// that is not shown can be exported too. The detailed error goes to the log, while the user gets a
// message chosen by the system error.
void DMacroPage::writeMacroFile(const QString &path, const QString &macroIndex, const QString &macroName)
{
    QString error;
    int systemError = 0;
    if (!DMacroFile::write(path, macroIndex, macroName, storedEvents(macroIndex), &error, &systemError)) {
        qWarning() << "Macro editor: export to" << path << "failed:" << error;
        noticeText(DStoreSaveFailure::message(systemError, DStoreSaveFailure::Act::MacroExport));
        return;
    }
    notice(QT_TR_NOOP("Export macro successful"));
}

void DMacroPage::on_pushButton_Import_clicked()
{
    if (m_isRecording)
        return;
    if (m_chooseImportFile) {
        importMacroFrom(m_chooseImportFile());
        return;
    }
    DFileDialogs::openFileName(this, QObject::tr("Open macro file"), m_fileDialogDir,
                               QObject::tr("Macro files(*.xml)"),
                               [this](const QString &file) { importMacroFrom(file); });
}

// Adds the file's events as a new macro behind the existing ones: check the limit, read the file,
// create the node, store the events, reload the list. An empty file name ends the import without a
// notice.
void DMacroPage::importMacroFrom(const QString &file)
{
    if (file.isEmpty() || m_isRecording)
        return;
    // The list is needed twice: for the limit and for the index of the new macro.
    std::vector<macroNodeInfo> macros;
    if (!listMacrosBelowLimit(&macros))
        return;
    // The file is read and checked before anything is created, so a refused file leaves no empty macro.
    std::list<DMacroEvent> events;
    QString error;
    if (!DMacroFile::read(file, &events, &error)) {
        qWarning() << "Macro editor: import of" << file << "refused:" << error;
        noticeText(DStoreSaveFailure::failed(DStoreSaveFailure::Act::MacroImport));
        return;
    }
    // The new index is one above that of the last macro listed, so a last index of 7 gives 8, and
    // an empty list gives 1. The index is free only as long as the list ends with the highest one.
    const int index = macros.empty() ? 1 : QString::fromStdString(macros.back().index).toInt() + 1;
    const QString fileName = QFileInfo(file).fileName();
    // The file's name becomes the macro's: without what an exported file could not hold again.
    QString name = DMacroFile::xmlText(fileName.section(QLatin1Char('.'), 0, 0));
    // Only the part before the first dot is used, so "combo.v2.xml" becomes "combo". A name such
    // as ".xml" has nothing before its dot, and the whole file name is taken instead.
    if (name.isEmpty())
        name = DMacroFile::xmlText(fileName);
    // The bytes are kept in a variable of their own because the pointers from constData() need
    // them alive and takeAway captures a copy.
    const QByteArray indexText = QByteArray::number(index);
    const QString what = QStringLiteral("Macro editor: the import of a macro from %1").arg(file);
    constexpr DStoreSaveFailure::Act act = DStoreSaveFailure::Act::MacroImport;
    if (!CTovrelXML_CreateMacroXmlParentNode(m_xmlPath, indexText.constData(), name.toUtf8().constData())) {
        reportStoreFailure(what, act);
        return;
    }
    if (!storeEvents(QString::number(index), events)) {
        // The store's cause is read before the new macro, without its events, is taken away again.
        const auto takeAway = [this, indexText] {
            CTovrelXML_DeleteMacroNode(m_xmlPath, indexText.constData());
            showStoredMacros();
        };
        DStoreSaveFailure::report(what, takeAway, [this](const QString &text) { noticeText(text); }, act);
        return;
    }
    loadMacroList();
    notice(QT_TR_NOOP("Import macro successful"));
}
