#pragma once
// Modal dialogs in tests: a timer answers the next one once it is up.
#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>

#include <functional>
#include <string>

// Answers the next modal dialog once it is up, after an optional look at it.
class DialogAnswer {
public:
    explicit DialogAnswer(bool accept, std::function<void(QDialog&)> before = {})
        : accept_(accept), before_(std::move(before))
    {
        QTimer::singleShot(0, &guard_, [this] { answer(200); });
    }

    // The class of the dialog that was answered, or empty if none came up.
    std::string dialogClass;

private:
    void answer(int triesLeft)
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (triesLeft > 0)
                QTimer::singleShot(10, &guard_, [this, triesLeft] { answer(triesLeft - 1); });
            return;
        }
        dialogClass = dialog->metaObject()->className();
        if (before_)
            before_(*dialog);
        if (accept_)
            dialog->accept();
        else
            dialog->reject();
    }

    bool accept_;
    std::function<void(QDialog&)> before_;
    QObject guard_; // drops the timers that are still waiting when the answer goes
};
