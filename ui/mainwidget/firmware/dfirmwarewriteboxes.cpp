/*
 * Tells the user, in message boxes, how a firmware write that no dialog row shows is going and how
 * it ended. begin() stores the keyboard's name and opens the progress box, progress() rewrites
 * that box's text when the percentage changes, and succeeded() or failed() both lead to finish(),
 * which replaces it with a result box. The stored name doubles as the "still telling" state, so
 * begin() has to come first and drop() ends it.
 */
#include "ui/mainwidget/firmware/dfirmwarewriteboxes.h"

#include "app/dlanguagetranslator.h"
#include "ui/mainwidget/firmware/dupdatefirmwaredia.h"
#include "ui/widgets/dboxpremise.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QStringList>

namespace {
using Failure = DFirmwareUpgradeRunner::Failure;

// The firmware dialog's own words, in its translation contexts.
QString dialogText(const char *context, const char *text)
{
    // The lookup goes by context and source text together, so both must match the dialog's own
    // strings exactly; otherwise Qt hands back the untranslated text.
    return QCoreApplication::translate(context, text);
}

QString outcomeText(Failure why)
{
    // Whatever leaves this switch is told as a success, so a new Failure value needs a case of its
    // own that returns.
    switch (why) {
    case Failure::ImageRefused:
        return QCoreApplication::translate("DFirmwareWriteBoxes",
                                           "Update failed: the firmware was refused before "
                                           "anything was written to the keyboard.");
    case Failure::KeyboardLost:
        return QCoreApplication::translate(
            "DFirmwareWriteBoxes", "Update failed: the keyboard was lost. Once it is back in its firmware "
                                   "upgrade mode, it is offered the firmware again.");
    case Failure::WriteFailed:
    case Failure::NeverInUpgradeMode:
        // The first write counts as an attempt besides the retries: with kMaxRetries at 3 the text
        // says 4.
        return QCoreApplication::translate(
                   "DFirmwareWriteBoxes",
                   "Update failed: the keyboard did not take the firmware in %1 attempts. "
                   "It stays in its firmware upgrade mode.")
            .arg(DFirmwareUpgradeRunner::kMaxRetries + 1);
    case Failure::None:
        break;
    }
    return dialogText("DUpdateFirmwareDia", "Update successful");
}
// The box's lines; in a right-to-left language the keyboard's name, a line of its own, keeps the language's
// direction as the translated lines do.
QString boxText(const QStringList &lines)
{
    return DLanguageTranslator::keepRightToLeft(lines.join(QLatin1Char('\n')));
}
} // namespace

// Both callbacks are called without a check for an empty function, so the caller must supply them.
// The parent is asked for anew for each box, which lets it differ between the progress box and the
// result.
DFirmwareWriteBoxes::DFirmwareWriteBoxes(Parent parent, OpenBox openBox, QObject *owner)
    : QObject(owner)
    , m_parent(std::move(parent))
    , m_openBox(std::move(openBox))
{}

QString DFirmwareWriteBoxes::progressText(const QString &keyboardName, int percent)
{
    return boxText(
        {keyboardName,
         dialogText("UpdateFirmwareInfoItem", "Update progress:") + QStringLiteral(" %1%").arg(percent),
         dialogText("DUpdateFirmwareDia", "If the firmware is being updated, do not unplug the device!")});
}

QString DFirmwareWriteBoxes::resultText(const QString &keyboardName, Failure why)
{
    return boxText({keyboardName, outcomeText(why)});
}

void DFirmwareWriteBoxes::begin(const QString &keyboardName)
{
    m_keyboard = keyboardName;
    // Matches the 0% the new box is built with, so a first report of 0% changes nothing.
    m_percent = 0;
    auto *box = new QMessageBox(QMessageBox::Information, dialogText("DUpdateFirmwareDia", "Update Firmware"),
                                progressText(m_keyboard, m_percent), QMessageBox::Ok, m_parent());
    box->setObjectName(QStringLiteral("firmwareWriteProgress"));
    // Stored before the opener runs, so a report that comes in during that call already finds the
    // box. The QPointer turns null once the box is deleted, which is why later uses test it.
    m_progress = box;
    m_openBox(box);
}

void DFirmwareWriteBoxes::drop()
{
    if (m_progress)
        DBoxPremise::dismiss(m_progress);
    // Emptying the name is what makes isTelling() false.
    m_keyboard.clear();
}

void DFirmwareWriteBoxes::progress(int total, int done)
{
    // The fraction is cut off, so 3 of 8 gives 37; a total of zero or less gives -1 and is ignored
    // below.
    const int percent = DUpdateFirmwareDia::percentOf(total, done);
    // A retry starts from nothing again; the box shows where the write stands.
    if (percent < 0 || percent == m_percent)
        return;
    m_percent = percent;
    if (m_progress)
        m_progress->setText(progressText(m_keyboard, m_percent));
}

void DFirmwareWriteBoxes::succeeded()
{
    finish(Failure::None);
}

void DFirmwareWriteBoxes::failed(Failure why)
{
    // None would be worded as a success, so a failure reported without a reason is told as a
    // failed write.
    finish(why == Failure::None ? Failure::WriteFailed : why);
}

void DFirmwareWriteBoxes::finish(Failure why)
{
    // Built before drop(), which clears the name this text needs.
    const QString text = resultText(m_keyboard, why);
    qDebug().noquote() << "Firmware: told the user:" << text;
    drop();
    auto *box = new QMessageBox(why == Failure::None ? QMessageBox::Information : QMessageBox::Warning,
                                dialogText("DUpdateFirmwareDia", "Update Firmware"), text, QMessageBox::Ok,
                                m_parent());
    box->setObjectName(QStringLiteral("firmwareWriteResult"));
    m_openBox(box);
}
