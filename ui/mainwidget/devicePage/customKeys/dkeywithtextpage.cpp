/*
 * Edits the text a key types and stores it as UTF-8 in the key's record. Each change of the box
 * goes through the textChanged slot, which copies the box into m_keyText, cuts it to the character
 * limit and shows or hides the notice. The byte check, the notice and OK all work from m_keyText
 * rather than the box, so that slot has to stay connected for them to see what was typed.
 */
#include "ui/mainwidget/devicePage/customKeys/dkeywithtextpage.h"

#include "ui/mainwidget/devicePage/customKeys/customkeysformkit.h"
#include "ui/mainwidget/devicePage/customKeys/subpagestyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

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
    // Pasted formatting is dropped, as the record holds plain text only.
    m_text->setAcceptRichText(false);
    m_tooLong = make<QLabel>(textFrame, "label_TextTooLong");
    m_tooLong->setWordWrap(true);
    m_tooLong->hide();
    column->addWidget(m_title);
    column->addWidget(m_text);
    column->addWidget(m_tooLong);
    outer->addWidget(textFrame);
    addButtonRow(this, outer, 15, QMargins(0, -1, 0, 0), {{&m_ok, "pushButton_OK"}, {&m_cancel, "pushButton_Cancel"}},
                 QSize(120, 30));
    outer->addItem(verticalSpacer(10));
    connect(m_text, &QTextEdit::textChanged, this, &DKeyWithTextPage::on_textEdit_keyText_textChanged);
    connect(m_ok, &QPushButton::clicked, this, &DKeyWithTextPage::saveKeyFunction);
    connect(m_cancel, &QPushButton::clicked, this, &DKeyWithTextPage::sigClickedCancel);
    // Comes last because it writes to the widgets made above.
    retranslate();
}

void DKeyWithTextPage::retranslate()
{
    m_title->setText(tr("Text"));
    m_text->setPlaceholderText(tr("Enter text ..."));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
    // The notice is a translated sentence too, so it is built again in the new language.
    showWhetherItFits();
}

void DKeyWithTextPage::applyTheme()
{
    setStyleSheet(subpagestyle::textEditRule());
    subpagestyle::applyTitleLabel(m_title);
    subpagestyle::applyNoticeLabel(m_tooLong);
    subpagestyle::applyPushButtonRule(m_ok);
    subpagestyle::applyPushButtonRule(m_cancel);
    m_scrollBarSheet = subpagestyle::scrollBarRule();
    // The slot reads the sheet from the member, so after two quick theme changes both timers apply
    // the newer one.
    QTimer::singleShot(200, this, &DKeyWithTextPage::onScrollSheetSet);
}

void DKeyWithTextPage::onScrollSheetSet()
{
    m_text->setStyleSheet(m_scrollBarSheet);
}

void DKeyWithTextPage::loadKeyFunction()
{
    takeKeyFromHub();
    // Clearing also empties m_keyText through textChanged, so a key without a record of this type
    // does not keep the previous key's text.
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
    // Counts UTF-16 units, so an emoji outside the basic plane counts as two.
    const int excess = text.size() - MaxTextLength;
    if (excess <= 0) {
        showWhetherItFits();
        return;
    }
    // Keep what fits of the characters just typed or pasted before the cursor.
    QTextCursor cursor = m_text->textCursor();
    // Pasting 30 characters at position 100 of a 4990-character text gives 5020 with the cursor at
    // 130: the excess is 20, so 110 to 130 go and the first ten pasted characters stay.
    const int end = cursor.position();
    const int start = qMax(0, end - excess);
    QString shortened = text;
    shortened.remove(start, end - start);
    // With the cursor at 5 and an excess of 20 only five characters can go before it; the other 15
    // are cut from the end.
    if (shortened.size() > MaxTextLength)
        shortened.truncate(MaxTextLength);
    // This enters the slot again with a text that fits, and that inner call updates m_keyText and
    // the notice. It also resets the cursor, which is why it is put back below.
    m_text->setPlainText(shortened);
    cursor = m_text->textCursor();
    cursor.setPosition(qMin(start, shortened.size()));
    m_text->setTextCursor(cursor);
}

int DKeyWithTextPage::fittingCharacters(const QString &text)
{
    int characters = 0;
    int bytes = 0;
    for (int i = 0; i < text.size(); ++i, ++characters) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const uint code = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        bytes += code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        // Leaving here skips the increment, so the character that overflows is not counted: with a
        // limit of 10 bytes, three-byte characters give 3, since the fourth would make 12.
        if (bytes > MaxTextBytes)
            break;
        // A surrogate pair is one character in two units; the second unit is stepped over here.
        i += pair ? 1 : 0;
    }
    return characters;
}

bool DKeyWithTextPage::textFits() const
{
    // Bytes need their own check: 5000 characters of three bytes each take 15000.
    return m_keyText.toUtf8().size() <= MaxTextBytes;
}

QString DKeyWithTextPage::tooLongText() const
{
    return tr("The text is too long: a key holds at most %1 bytes of text, which is about %2 characters of "
              "this text. Please shorten it.")
        .arg(QString::number(MaxTextBytes), QString::number(fittingCharacters(m_keyText)));
}

void DKeyWithTextPage::showWhetherItFits()
{
    const bool fits = textFits();
    if (!fits)
        m_tooLong->setText(tooLongText());
    m_tooLong->setVisible(!fits);
}

void DKeyWithTextPage::saveKeyFunction()
{
    // An empty text is reported as a failed save and leaves the record as it was.
    if (m_keyText.isEmpty()) {
        emit sigCustomKeyInfoSaveFailed(6, 0);
        return;
    }
    // Stored whole or not at all: the record would cut the text's end off without a word.
    if (!textFits()) {
        qWarning() << "[CustomKeys] the Text of key" << m_keyCode
                   << "was not stored:" << m_keyText.toUtf8().size() << "bytes of UTF-8, the record keeps"
                   << MaxTextBytes;
        emit sigTextDoesNotFit(tooLongText());
        return;
    }
    saveRecord("1", "1", m_keyText.toUtf8());
}
