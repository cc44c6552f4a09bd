#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QMessageBox;

// What a box about one keyboard says (a question about its upgrade mode or its reset, the fetch of its
// firmware, why it gets none) holds only while the keyboard is there as the box speaks of it. Tied to that
// premise, a box that outlives it tells so in place of what it said, with OK alone; an answer given after
// the premise ended is no answer: the user is told why instead, and whoever asked hears only the end.
class DBoxPremise : public QObject
{
    Q_OBJECT
public:
    // Empty while the premise holds; otherwise what the user is told instead.
    using Premise = std::function<QString()>;
    // Runs once: with the box's result when the user answered while the premise held, or with
    // QMessageBox::NoButton when the premise ended first (or the box went without an answer).
    using Answer = std::function<void(int result)>;

    // The premise lives as long as the box: it is the box's child.
    static DBoxPremise *tie(QMessageBox *box, Premise premise, Answer answer = {});
    // Closes a box its owner is done with (what it showed is over, or the program ends): no answer is
    // heard and nothing is told.
    static void dismiss(QMessageBox *box);
    ~DBoxPremise() override;

    bool hasEnded() const { return m_ended; }

public slots:
    // Something changed about the keyboards: the box ends when its premise did.
    void recheck();

private:
    DBoxPremise(QMessageBox *box, Premise premise, Answer answer);
    void onFinished(int result);
    // Tells `why` in the box while it is open, otherwise in a box of its own.
    void end(const QString &why);
    void tellInPlace(const QString &why);
    void tellApart(const QString &why);
    // Has the open box take its new buttons and size as when it was shown.
    void refreshAsShown();
    void answer(int result);

    QMessageBox *m_box;
    Premise m_premise;
    Answer m_answer;
    bool m_ended = false;
};
