#include "ui/mainwidget/devicePage/customKeys/dkeywithtextpage.h"

#include "ui/mainwidget/devicePage/customKeys/customkeysformkit.h"
#include "ui/mainwidget/devicePage/customKeys/subpagestyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace customkeysform;

DKeyWithTextPage::DKeyWithTextPage(QWidget *parent)
    : DKeyFunctionSubPage(6, parent)
{
    setObjectName(QStringLiteral("DKeyWithTextPage"));
    auto *outer = makeLayout<QVBoxLayout>(this, 3, 3, 3, 3, 3);
    outer->addItem(verticalSpacer(10));
    QFrame *textFrame = makePanel(this, "frame_10");
    auto *column = makeLayout<QVBoxLayout>(textFrame, 3);
    m_title = make<QLabel>(textFrame, "label_8");
    m_text = make<QTextEdit>(textFrame, "textEdit_keyText");
    m_text->setAcceptRichText(false);
    column->addWidget(m_title);
    column->addWidget(m_text);
    outer->addWidget(textFrame);
    addButtonRow(this, outer, 15, QMargins(0, -1, 0, 0), {{&m_ok, "pushButton_OK"}, {&m_cancel, "pushButton_Cancel"}},
                 QSize(120, 30));
    outer->addItem(verticalSpacer(10));
    connect(m_text, &QTextEdit::textChanged, this, &DKeyWithTextPage::on_textEdit_keyText_textChanged);
    connect(m_ok, &QPushButton::clicked, this, &DKeyWithTextPage::saveKeyFunction);
    connect(m_cancel, &QPushButton::clicked, this, &DKeyWithTextPage::sigClickedCancel);
    retranslate();
}

void DKeyWithTextPage::retranslate()
{
    m_title->setText(tr("Text"));
    m_text->setPlaceholderText(tr("Enter text ..."));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
}

void DKeyWithTextPage::applyTheme()
{
    setStyleSheet(subpagestyle::textEditRule());
    subpagestyle::applyTitleLabel(m_title);
    subpagestyle::applyPushButtonRule(m_ok);
    subpagestyle::applyPushButtonRule(m_cancel);
    m_scrollBarSheet = subpagestyle::scrollBarRule();
    QTimer::singleShot(200, this, &DKeyWithTextPage::onScrollSheetSet);
}

void DKeyWithTextPage::onScrollSheetSet()
{
    m_text->setStyleSheet(m_scrollBarSheet);
}

void DKeyWithTextPage::loadKeyFunction()
{
    takeKeyFromHub();
    m_text->clear();
    m_text->setFocus();
    keyOperateInfo record;
    if (!readOwnRecord(&record))
        return;
    m_text->setPlainText(KEY_FIELD_TEXT(record, value));
    m_text->moveCursor(QTextCursor::End);
}

void DKeyWithTextPage::on_textEdit_keyText_textChanged()
{
    const QString text = m_text->toPlainText();
    m_keyText = text;
    const int excess = text.size() - MaxTextLength;
    if (excess <= 0)
        return;
    // Keep what fits of the characters just typed or pasted before the cursor.
    QTextCursor cursor = m_text->textCursor();
    const int end = cursor.position();
    const int start = qMax(0, end - excess);
    QString shortened = text;
    shortened.remove(start, end - start);
    if (shortened.size() > MaxTextLength)
        shortened.truncate(MaxTextLength);
    m_text->setPlainText(shortened);
    cursor = m_text->textCursor();
    cursor.setPosition(qMin(start, shortened.size()));
    m_text->setTextCursor(cursor);
}

void DKeyWithTextPage::saveKeyFunction()
{
    if (m_keyText.isEmpty()) {
        emit sigCustomKeyInfoSaveFailed(6, 0);
        return;
    }
    saveRecord("1", "1", m_keyText.toUtf8());
}
