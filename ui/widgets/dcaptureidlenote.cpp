/*
 * A wrapped label that starts hidden and gets its words, its colours and its place from separate
 * calls. The constructor sets words and colours once; both can be set again later without touching
 * whether the note is shown.
 */
#include "ui/widgets/dcaptureidlenote.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"

namespace {
// Between the anchor and a note shown below it.
constexpr int kGap = 2;
} // namespace

DCaptureIdleNote::DCaptureIdleNote(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
    hide();
    retranslate();
    applyTheme();
}

void DCaptureIdleNote::retranslate()
{
    setText(tr("No longer listening to the keyboard: click here to listen again"));
}

void DCaptureIdleNote::applyTheme(const QString &background)
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    const QString text = DThemeColor::opaqueCss(theme.TextCheckedColor);
    if (background.isEmpty()) {
        setStyleSheet(QStringLiteral("color: %1;").arg(text));
        setFont(DDataManager::instance()->getThemeFont(0));
        return;
    }
    setStyleSheet(QStringLiteral("color: %1; background-color: %2; border: 1px solid %1; border-radius: 4px;")
                      .arg(text, DThemeColor::opaqueCss(background)));
    setContentsMargins(6, 3, 6, 3);
}

void DCaptureIdleNote::showBelow(QWidget *anchor)
{
    QWidget *host = parentWidget();
    if (!host || !anchor)
        return;
    // mapTo() needs the host to be an ancestor of the anchor.
    const QPoint corner = anchor->mapTo(host, QPoint(0, 0));
    // The height counts the contents margins, so applyTheme() with a background has to come first.
    const int height = heightForWidth(anchor->width());
    int top = corner.y() + anchor->height() + kGap;
    // In a host 200 high, an anchor at 170 that is 24 high puts a note of 30 at 196; it would end
    // at 226, so it goes to 138 instead.
    if (top + height > host->height())
        top = corner.y() - kGap - height;
    setGeometry(corner.x(), top, anchor->width(), height);
    raise();
    show();
}
