/*
 * Walks the profiles of the given files and rewrites the macro's copy in those where a key uses
 * it.
 */
#include "ui/mainwidget/devicePage/customKeys/dmacrocopies.h"

#include "tovrelxml.h"
#include "ui/mainwidget/devicePage/customKeys/dmacrocmdpage.h"

#include <QtDebug>
#include <vector>

int DMacroCopies::refreshEverywhere(const QList<QByteArray> &profileFiles, const QByteArray &macroPath, int macroIndex)
{
    const QByteArray value = QByteArray::number(macroIndex);
    int refreshed = 0;
    for (const QByteArray &file : profileFiles) {
        std::vector<profileNodeItem> profiles;
        CTovrelXML_SelectProFileAllNodes(file.constData(), &profiles);
        for (const profileNodeItem &profile : profiles) {
            const QByteArray index = QByteArray::fromStdString(profile.index);
            // "1" is the macro function's type. Profiles without a key bound to this macro are
            // skipped, so they gain no copy.
            if (CTovrelXML_GetProFileValueNum(file.constData(), index.constData(), "1", value.constData()) < 1)
                continue;
            // A failed write is logged by the callee and left out of the count; the remaining
            // profiles are still tried.
            if (DMacroCmdPage::bindMacroToProfile(file, index.toInt(), macroPath, macroIndex))
                ++refreshed;
        }
    }
    qDebug() << "[Macro] copies of macro" << macroIndex << "refreshed in" << refreshed << "profiles";
    return refreshed;
}
