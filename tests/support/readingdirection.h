#pragma once

#include <QApplication>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace tovrel::test {

// Whether the widget draws the very same picture when the application lays out right to left (as in Arabic)
// as when it lays out left to right: text it shows, such as a key caption, keeps its left-to-right order.
// Leaves the application left to right.
inline bool drawsAlikeInBothDirections(QWidget *widget)
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QApplication::processEvents();
    const QImage mirrored = widget->grab().toImage();
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QApplication::processEvents();
    return mirrored == widget->grab().toImage();
}

// `part` (a file's path, say) as the reader meets it when `text` is drawn in the direction `direction`, as a
// label or a painter of a widget laid out that way draws it: its characters from left to right on the line
// of the paragraph that holds it. Equal to `part` when it keeps its own order; empty when `text` does not
// hold it.
inline QString drawnLeftToRight(const QString &text, const QString &part, Qt::LayoutDirection direction,
                                const QFont &font = QFont())
{
    const int at = text.indexOf(part);
    if (at < 0 || part.isEmpty())
        return QString();
    const int paragraphStart = text.lastIndexOf(QLatin1Char('\n'), at) + 1;
    const int paragraphEnd = text.indexOf(QLatin1Char('\n'), at);
    QTextLayout layout(text.mid(paragraphStart, paragraphEnd < 0 ? -1 : paragraphEnd - paragraphStart), font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    std::vector<std::pair<qreal, QChar>> drawn;
    for (int i = 0; i < part.size(); ++i) {
        const QList<QGlyphRun> runs = layout.glyphRuns(at - paragraphStart + i, 1);
        if (!runs.isEmpty() && !runs.first().positions().isEmpty())
            drawn.emplace_back(runs.first().positions().first().x(), part.at(i));
    }
    std::stable_sort(drawn.begin(), drawn.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QString shown;
    for (const auto &glyph : drawn)
        shown += glyph.second;
    return shown;
}

} // namespace tovrel::test
