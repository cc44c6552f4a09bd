#include "ui/widgets/dthemedicon.h"

#include "app/dthemecolor.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr double kMarkContrast = 3.0;

QString imageButtonSheet(const QString &base)
{
    return QStringLiteral("QPushButton{border-image:url(%1Def.png);}"
                          "QPushButton:hover,QPushButton:pressed{border-image:url(%1Sel.png);}")
        .arg(base);
}

} // namespace

QColor DThemedIcon::strokeColour(const QPixmap &picture)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QRgb best = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) > qAlpha(best))
                best = line[x];
    }
    return QColor(qRed(best), qGreen(best), qBlue(best));
}

QPixmap DThemedIcon::tinted(const QPixmap &picture, const QColor &colour)
{
    QPixmap result(picture.size());
    result.setDevicePixelRatio(picture.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawPixmap(0, 0, picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), colour);
    return result;
}

bool DThemedIcon::readsOn(const QColor &icon, const QColor &background)
{
    return DThemeColor::contrast(icon, background) >= kMarkContrast;
}

void DThemedIcon::styleImageButton(QPushButton *button, const QString &base, const QColor &background,
                                   const QColor &textColour, const QColor &accent)
{
    const QPixmap normal(base + QStringLiteral("Def.png"));
    if (normal.isNull() || readsOn(strokeColour(normal), background)) {
        button->setIcon(QIcon());
        button->setStyleSheet(imageButtonSheet(base));
        return;
    }
    button->setIcon(QIcon(tinted(normal, textColour)));
    button->setIconSize(button->size());
    // A ring on hover: a filled accent would sit behind the icon's own text colour, which need not read on it.
    button->setStyleSheet(QStringLiteral("QPushButton{border:1px solid transparent;background:transparent;"
                                         "border-radius:4px;}"
                                         "QPushButton:hover,QPushButton:pressed{border-color:%1;}")
                              .arg(accent.name()));
}

void DThemedIcon::setReadableIcon(QAbstractButton *button, const QString &path, const QColor &background,
                                  const QColor &textColour)
{
    const QPixmap picture(path);
    if (picture.isNull() || readsOn(strokeColour(picture), background))
        button->setIcon(QIcon(picture));
    else
        button->setIcon(QIcon(tinted(picture, textColour)));
}
